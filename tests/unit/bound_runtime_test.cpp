#include <gtest/gtest.h>

#include "game/runtime_calls.h"
#include "headless/session.h"
#include "support/test_runtime.h"

namespace {

// A test runtime made and dropped while a session runs leaves the session's
// runtime bound, not none.
TEST(BoundRuntimeTest, GivesBackWhatWasBoundBefore) {
  headless::Session session;
  const rt::Runtime* sessionRuntime = &game::Runtime();
  {
    testing_support::TestRuntime inner;
    EXPECT_EQ(&game::Runtime(), &inner.rt());
  }
  EXPECT_EQ(&game::Runtime(), sessionRuntime);
  EXPECT_EQ(session.RunFrame().frame, 1);
}

}  // namespace
