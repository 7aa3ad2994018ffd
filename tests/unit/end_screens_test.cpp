/*
 * Runs game::CheckGameEnd on small made-up states and checks the order of its calls, the queued
 * sound and waiting time, and the picture left on the screen. The fixture binds a headless runtime
 * with an EndRecorder as observer; its hooks log into one list, and its end hook throws to get out
 * of the game code. RunCheck catches that throw, so one test can run several cases. Those cases
 * share the runtime, so clock, screen and sound queue carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/end_screens.h"
#include "game/game_state.h"
#include "game/runtime_calls.h"
#include "runtime/music.h"
#include "support/screen_checks.h"
#include "support/test_runtime.h"

namespace {

// Records what an end screen prints and plays, and ends the run at the
// program's end instead of waiting for a key.
class EndRecorder : public game::RuntimeObserver {
 public:
  struct Ended {};
  void OnPrintText(std::string_view text, bool endOfLine) override {
    // The " |" marks a print that ended its line, so a missing line end shows up in the compared
    // text.
    calls.push_back("text " + std::string(text) + (endOfLine ? " |" : ""));
  }
  void OnPlayMusic(std::string_view notes) override { calls.push_back("tune " + std::string(notes)); }
  void OnEndProgram() override {
    calls.push_back("end");
    // Clock and cursor are noted before the throw, as they stand when the game asks for the end.
    if (host) msAtEnd = host->monotonicMs;
    if (screen) cursorAtEnd = {screen->CursorRow(), screen->CursorColumn()};
    throw Ended{};
  }
  std::vector<std::string> calls;
  const headless::ScriptedHost* host = nullptr;
  std::int64_t msAtEnd = -1;
  const rt::Screen* screen = nullptr;
  std::pair<int, int> cursorAtEnd{0, 0};
};

class EndScreensTest : public ::testing::Test {
 protected:
  // Binds the runtime again, this time with the recorder as observer; the hooks are reached
  // through this binding.
  EndScreensTest() {
    recorder.host = &runtime.host;
    recorder.screen = &runtime.screen();
    game::BindRuntime(&runtime.rt(), &recorder);
  }

  // The calls the step made; empty when the game goes on.
  std::vector<std::string> RunCheck(float hp, float kills) {
    game::GameState g;
    g.player.hp = hp;
    g.kills = kills;
    // Drops the calls of the case before, so an empty result means that this step made none.
    recorder.calls.clear();
    try {
      game::CheckGameEnd(g);
    } catch (const EndRecorder::Ended&) {
    }
    return recorder.calls;
  }

  testing_support::TestRuntime runtime;
  EndRecorder recorder;
};

const std::vector<std::string> kGameOver = {"text game over :( |", "tune cbf", "end"};
const std::vector<std::string> kWin = {"text all emenies were defeated you win !! :) |", "tune bbcdcbbgg", "end"};
const std::vector<std::string> kPlayOn = {};

TEST_F(EndScreensTest, DefeatBelowOneHpFirstThenVictoryAtExactly180Kills) {
  struct Case {
    float hp, kills;
    const std::vector<std::string>& expected;
  };
  // 0.75 shows that defeat starts below 1, not at 0. 181 plays on because victory needs exactly
  // 180, and hp 0 with 180 kills shows that defeat is tested first.
  const Case cases[] = {
      {1, 0, kPlayOn},   {0.75f, 0, kGameOver}, {0, 0, kGameOver}, {-3, 0, kGameOver},  {9000, 179, kPlayOn},
      {9000, 180, kWin}, {9000, 181, kPlayOn},  {1, 180, kWin},    {0, 180, kGameOver},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunCheck(c.hp, c.kills), c.expected) << "hp " << c.hp << " kills " << c.kills;
  }
}

// The tune plays in the foreground: queued whole, and most of it waited out
// before the program's end is asked for.
TEST_F(EndScreensTest, TuneIsQueuedAndWaitedForBeforeTheEnd) {
  struct Case {
    float hp, kills;
    std::string_view tune;
  };
  const Case cases[] = {{0, 0, "cbf"}, {9000, 180, "bbcdcbbgg"}};
  for (const Case& c : cases) {
    // Without this the second case would find two queued tunes and fail the size check.
    runtime.sound.queued.clear();
    const std::int64_t start = runtime.host.monotonicMs;
    RunCheck(c.hp, c.kills);
    ASSERT_EQ(runtime.sound.queued.size(), 1u) << c.tune;
    EXPECT_EQ(runtime.sound.queued[0], rt::SynthesizeTune(c.tune)) << c.tune;
    // Sleeps advance the scripted clock, so the difference is the time waited in this case, with
    // no real delay.
    EXPECT_GE(recorder.msAtEnd - start, rt::TuneWaitMs(c.tune)) << c.tune;
  }
}

TEST_F(EndScreensTest, PictureHoldsOnlyTheTextOnTheTopRow) {
  struct Case {
    float hp, kills;
    std::string text;
  };
  const Case cases[] = {{0, 0, "game over :("}, {9000, 180, "all emenies were defeated you win !! :)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // What a frame left: a status line, a platform, a shot.
    runtime.screen().SetCursor(1, 1);
    // Without something on the screen first, the check for black pixels would pass even if nothing
    // were cleared.
    runtime.screen().PrintText("hp: 9000 ", true);
    runtime.screen().DrawLine(150, 21, 250, 21, 7);
    runtime.screen().DrawLine(300, 200, 305, 200);
    RunCheck(c.hp, c.kills);

    auto pixel = [this](int x, int y) { return static_cast<int>(runtime.screen().Pixel(x, y)); };
    testing_support::ExpectStatusText(pixel, c.text, [](int, int) { return false; });
    const int textEnd = static_cast<int>(c.text.size()) * rt::kCellWidth;
    for (int y = 0; y < rt::kScreenHeight; ++y) {
      // Rows of the text cell are checked from the end of the text on, lower rows from column 0.
      // "game over :(" has 12 characters, so its textEnd is 12 cell widths.
      for (int x = y < rt::kCellHeight ? textEnd : 0; x < rt::kScreenWidth; ++x) {
        ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
      }
    }
    EXPECT_EQ(recorder.cursorAtEnd, std::make_pair(2, 1)) << "the line was ended";
  }
}

}  // namespace
