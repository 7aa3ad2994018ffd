#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/program_stop.h"
#include "platform/worker_threads.h"
#include "runtime/events.h"

namespace platform {
namespace {

// The game sets no timers, so the timer thread has nothing to do; it is kept
// all the same and has to stop with the others when the program ends.
TEST(TimerThreadDeathTest, WaitsOnlyForTheStopAndStopsWithTheOthers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        rt::Events events;
        ProgramStop stop(events);
        std::thread([&stop] { RunTimerThread(stop); }).detach();
        stop.GameThreadStopped();
        stop.RequestProgramEnd();
        stop.Finish();
      },
      testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("did not stop")));
}

}  // namespace
}  // namespace platform
