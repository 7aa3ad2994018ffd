#include <gtest/gtest.h>

#include "game/runtime_calls.h"
#include "headless/session.h"
#include "support/test_runtime.h"

namespace {

// A test runtime made and dropped while a session runs leaves the session's
// runtime bound, not none.
TEST(BoundRuntimeTest, GivesBackWhatWasBoundBefore) {
  headless::Session session;
  const rt::Runtime* sessionRuntime = &game::ActiveRuntime();
  {
    testing_support::TestRuntime inner;
    EXPECT_EQ(&game::ActiveRuntime(), &inner.rt());
  }
  EXPECT_EQ(&game::ActiveRuntime(), sessionRuntime);
  EXPECT_EQ(session.RunFrame().frame, 1);
}

}  // namespace
