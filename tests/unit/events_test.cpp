#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "game/action_numbers.h"
#include "runtime/exit_status.h"
#include "runtime/runtime.h"
#include "support/test_runtime.h"

namespace {

using rt::KeyString;

// A host that lets something happen on the other threads after a given sleep.
class HookedHost : public headless::ScriptedHost {
 public:
  void SleepMs(int ms) override {
    ScriptedHost::SleepMs(ms);
    if (sleeps == atSleep && then) then();
    if (sleeps == laterAtSleep && later) later();
  }
  std::int64_t atSleep = 0;
  std::function<void()> then;
  std::int64_t laterAtSleep = 0;
  std::function<void()> later;
};

class EventsTest : public ::testing::Test {
 protected:
  // Puts the scripted host in place of the runtime's own, so that the waits under test reach the
  // hooks.
  EventsTest() { t.rt().host = &host; }
  rt::Runtime& rt() { return t.rt(); }

  testing_support::TestRuntime t;
  HookedHost host;
};

TEST_F(EventsTest, NothingPendingAtTheStart) {
  EXPECT_FALSE(rt().events.Pending());
  EXPECT_EQ(rt().events.ExitStatus(), rt::kExitNormal);
}

TEST_F(EventsTest, AStopEndsTheGameThreadAtThisAndEveryLaterBoundary) {
  rt().events.RequestStop();
  ASSERT_TRUE(rt().events.Pending());
  EXPECT_THROW(rt::CheckEvents(rt(), game::kFrameActions.groundDone), rt::GameThreadStop);
  EXPECT_THROW(rt::CheckEvents(rt(), game::kFrameActions.standingDone), rt::GameThreadStop);
  EXPECT_EQ(rt().events.ExitStatus(), rt::kExitNormal);
  EXPECT_TRUE(t.dialog.asked.empty());
}

TEST_F(EventsTest, PauseHoldsUntilAKeyArrivesAndSwallowsIt) {
  rt::PressPause(rt());
  host.atSleep = 3;
  host.then = [this] { rt().keys.Push(KeyString::Char('4')); };
  rt::CheckEvents(rt(), game::kKeyPollActions.polling);
  EXPECT_EQ(host.sleeps, 3);
  EXPECT_EQ(host.monotonicMs, 30);  // looked every 10 ms
  EXPECT_TRUE(rt().keys.Empty());   // the key that ended the pause is gone
  EXPECT_FALSE(rt().events.Pending());
  rt().keys.Push(KeyString::Char('6'));
  rt::CheckEvents(rt(), game::kKeyPollActions.polled);  // no pause any more: the next key stays for the game
  EXPECT_EQ(rt::ReadKey(rt()), "6");
}

TEST_F(EventsTest, PausePressedAgainWhilePausedChangesNothing) {
  rt::PressPause(rt());
  host.atSleep = 2;
  host.then = [this] { rt::PressPause(rt()); };
  host.laterAtSleep = 4;
  host.later = [this] { rt().keys.Push(KeyString::Char('4')); };
  rt::CheckEvents(rt(), game::kKeyPollActions.polling);
  EXPECT_EQ(host.sleeps, 4);  // the second Pause did not end the hold
  EXPECT_TRUE(rt().keys.Empty());
  EXPECT_FALSE(rt().events.Pending());  // one key ends it: no second pause follows
}

// Keys and Pauses ('P') typed before the boundary, and while the game holds
// there; the pause ends on the first key typed after its Pause.
TEST(PauseTest, EndsOnTheFirstKeyAfterThePauseAndKeepsTheKeysBeforeIt) {
  struct Case {
    const char* before;    // typed before the boundary
    const char* atSleep2;  // typed during the second look
    const char* atSleep4;  // typed during the fourth look
    int sleeps;            // looks until the pause ended
    const char* left;      // the keys then waiting, in order
  };
  const Case cases[] = {
      {"abP", "c", "", 2, "ab"},                            // keys waiting before the Pause do not end it
      {"abPc", "", "", 0, "ab"},                            // the key after the Pause came before the boundary
      {"aPbc", "", "", 0, "ac"},                            // only that key is consumed
      {"abP", "cd", "e", 2, "abde"},                        // keys after the ending one stay for the game
      {"PP", "", "c", 4, ""},                               // a second Pause before the boundary changes nothing
      {"abcdefghijklmnoP", "", "p", 4, "abcdefghijklmno"},  // a full buffer still ends the pause
  };
  for (const Case& c : cases) {
    testing_support::TestRuntime t;
    auto type = [&t](const char* typed) {
      for (const char* k = typed; *k; ++k) {
        if (*k == 'P') {
          rt::PressPause(t.rt());
        } else {
          t.rt().keys.Push(KeyString::Char(*k));
        }
      }
    };
    HookedHost host;
    host.atSleep = 2;
    host.then = [&] { type(c.atSleep2); };
    host.laterAtSleep = 4;
    host.later = [&] { type(c.atSleep4); };
    t.rt().host = &host;
    type(c.before);
    ASSERT_TRUE(t.rt().events.Pending()) << c.before;
    rt::CheckEvents(t.rt(), game::kKeyPollActions.polling);
    EXPECT_EQ(host.sleeps, c.sleeps) << c.before;
    if (host.sleeps < 4) type(c.atSleep4);  // typed after the pause instead
    std::string left;
    while (auto key = t.rt().keys.Pop()) left += key->view();
    EXPECT_EQ(left, c.left) << c.before;
    EXPECT_FALSE(t.rt().events.Pending()) << c.before;
  }
}

// A Pause after the key that ended the last one is a new pause, even when the
// game has not yet seen that key.
TEST(PauseTest, APauseAfterTheEndingKeyHoldsAgain) {
  testing_support::TestRuntime t;
  HookedHost host;
  t.rt().host = &host;
  rt::PressPause(t.rt());
  t.rt().keys.Push(KeyString::Char('a'));
  rt::PressPause(t.rt());
  host.atSleep = 3;
  host.then = [&] { t.rt().keys.Push(KeyString::Char('b')); };
  rt::CheckEvents(t.rt(), game::kKeyPollActions.polling);
  EXPECT_EQ(host.sleeps, 3);
  EXPECT_TRUE(t.rt().keys.Empty());
  EXPECT_FALSE(t.rt().events.Pending());
}

TEST_F(EventsTest, EndProgramEndsOnAKeyThatEndsAPause) {
  host.atSleep = 2;
  host.then = [this] {
    rt::PressPause(rt());
    rt().keys.Push(KeyString::Char('z'));
  };
  EXPECT_THROW(rt::EndProgram(rt()), rt::GameThreadStop);
  EXPECT_EQ(host.sleeps, 2);
  EXPECT_EQ(t.process.endRequests, 1);
}

TEST_F(EventsTest, AStopDuringAPauseEndsItAsAStop) {
  rt::PressPause(rt());
  host.atSleep = 5;
  host.then = [this] { rt().events.RequestStop(); };
  EXPECT_THROW(rt::CheckEvents(rt(), game::kKeyPollActions.polling), rt::GameThreadStop);
  EXPECT_EQ(host.sleeps, 5);
}

TEST_F(EventsTest, ErrorDialogNamesTheStepAndTheMessage) {
  struct Case {
    bool yes;
    bool stops;
    int status;
    int endRequests;
  };
  const int step = game::kFallActions.reentry[0].active;
  for (Case c : {Case{true, false, rt::kExitNormal, 0}, Case{false, true, rt::kExitAfterFailure, 1}}) {
    testing_support::TestRuntime r;
    r.dialog.answerYes = c.yes;
    r.rt().events.ReportError(5, "Illegal function call");
    bool stopped = false;
    try {
      rt::CheckEvents(r.rt(), step);
    } catch (const rt::GameThreadStop&) {
      stopped = true;
    }
    ASSERT_EQ(r.dialog.asked.size(), 1u);
    EXPECT_EQ(r.dialog.asked[0].title, "Unhandled Error #5");
    const std::string& text = r.dialog.asked[0].text;
    EXPECT_NE(text.find(std::to_string(step)), std::string::npos) << text;
    EXPECT_NE(text.find("Illegal function call"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Continue?")) << text;
    EXPECT_EQ(stopped, c.stops) << "yes " << c.yes;
    EXPECT_EQ(r.rt().events.StopRequested(), c.stops) << "yes " << c.yes;
    EXPECT_EQ(r.rt().events.Pending(), c.stops) << "yes " << c.yes;  // Yes clears it
    EXPECT_EQ(r.rt().events.ExitStatus(), c.status) << "yes " << c.yes;
    EXPECT_EQ(r.process.endRequests, c.endRequests) << "yes " << c.yes;
  }
}

// Reported on another thread, seen through the relaxed flag on the game thread
// (run under TSan in CI: the message must come across whole).
TEST_F(EventsTest, AnErrorReportedOnAnotherThreadReachesTheDialog) {
  std::thread other([this] { rt().events.ReportError(61, "Disk full"); });
  while (!rt().events.Pending()) std::this_thread::yield();
  // The check runs before the join on purpose of the test: joining first would itself order the
  // two threads and hide a missing hand-over of the message.
  rt::CheckEvents(rt(), 42);
  other.join();
  ASSERT_EQ(t.dialog.asked.size(), 1u);
  EXPECT_EQ(t.dialog.asked[0].title, "Unhandled Error #61");
  EXPECT_NE(t.dialog.asked[0].text.find("Disk full"), std::string::npos);
}

TEST_F(EventsTest, OutOfMemoryShowsTheCriticalDialogAndEndsWithTheFailureStatus) {
  try {
    rt::ReportOutOfMemory(rt());
    FAIL() << "returned";
  } catch (const headless::RecordingProcess::Exited& exited) {
    EXPECT_EQ(exited.status, rt::kExitAfterFailure);
  }
  ASSERT_EQ(t.dialog.critical.size(), 1u);
  EXPECT_EQ(t.dialog.critical[0].title, "Critical Error #7");
  EXPECT_EQ(t.dialog.critical[0].text, "Out of memory");
  EXPECT_EQ(rt().events.ExitStatus(), rt::kExitAfterFailure);
}

// Row 25 is pixel rows 336 to 349; its first 25 cells are columns 0 to 199.
TEST_F(EventsTest, EndProgramPutsItsMessageOnTheClearedBottomRow) {
  rt::Screen& screen = t.screen();
  screen.SetPixel(5, 5);      // the end screen's own line stays
  screen.SetPixel(600, 340);  // whatever stood on the bottom row goes
  // This key is already waiting and must not end the program; the one pushed at the first sleep
  // does.
  rt().keys.Push(KeyString::Char('q'));
  host.atSleep = 1;
  host.then = [this] { rt().keys.Push(KeyString::Char('z')); };
  EXPECT_THROW(rt::EndProgram(rt()), rt::GameThreadStop);
  // The message fills cells 1 to 25, which leaves the cursor on cell 26.
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 26);
  EXPECT_EQ(screen.Pixel(5, 5), rt::kDefaultColour);
  int litInMessage = 0;
  // The scan starts below the first text row, 14 pixels high, where the kept pixel (5, 5) lies.
  // The pixel set at (600, 340) would fail the x < 200 check if the row had not been cleared.
  for (int y = 14; y < rt::kScreenHeight; ++y) {
    for (int x = 0; x < rt::kScreenWidth; ++x) {
      if (screen.Pixel(x, y) == 0) continue;
      ASSERT_TRUE(y >= 336 && x < 200) << x << "," << y;
      ++litInMessage;
    }
  }
  EXPECT_GT(litInMessage, 100);
}

TEST_F(EventsTest, EndProgramDiscardsWaitingKeysAndEndsOnTheNextOne) {
  for (char c : {'a', 'b', 'c'}) rt().keys.Push(KeyString::Char(c));
  // Had one of the three waiting keys counted, the wait would have ended before the fourth sleep.
  // Four looks 100 ms apart give the 400 ms below.
  host.atSleep = 4;
  host.then = [this] { rt().keys.Push(KeyString::Char('z')); };
  EXPECT_THROW(rt::EndProgram(rt()), rt::GameThreadStop);
  EXPECT_EQ(host.sleeps, 4);
  EXPECT_EQ(host.monotonicMs, 400);  // a look every 100 ms
  EXPECT_TRUE(rt().keys.Empty());
  EXPECT_EQ(t.process.endRequests, 1);
  EXPECT_EQ(rt().events.ExitStatus(), rt::kExitNormal);
}

TEST_F(EventsTest, EndProgramEndsOnAStopRequestToo) {
  host.atSleep = 2;
  host.then = [this] { rt().events.RequestStop(); };
  EXPECT_THROW(rt::EndProgram(rt()), rt::GameThreadStop);
  EXPECT_EQ(host.sleeps, 2);
  // A stop leads to the same single end request as a key.
  EXPECT_EQ(t.process.endRequests, 1);
}

TEST_F(EventsTest, ScreenModeWaitsForThePresentationAndFullScreenIsAsked) {
  // A lit pixel, so that the check after the mode change can tell a cleared screen from one that
  // was blank anyway.
  t.screen().SetPixel(3, 3);
  rt::SetScreenMode(rt());
  EXPECT_EQ(t.screen().Pixel(3, 3), 0);
  EXPECT_EQ(t.display.modeChanges, 1);
  rt::RequestFullScreen(rt());
  EXPECT_EQ(t.display.fullScreenRequests, 1);
}

}  // namespace
