/*
 * Runs whole scenarios through RunReplay and checks the reported states and the final picture.
 * Frame commands yield the printed lines, and an optional callback edits the game state before the
 * first frame is played. A frame draws before it applies the rules, so the picture lags one frame
 * behind the state: after one frame the figure is seen at row 8 while the state already says 9.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/replay_support.h"
#include "support/screen_checks.h"

namespace {

using testing_support::ReplayRun;
using testing_support::RunReplay;

// The lambda keeps a reference to the run, so the run must outlive it.
auto PixelsOf(const ReplayRun& run) {
  return [&run](int x, int y) { return static_cast<int>(run.Pixel(x, y)); };
}

TEST(ReplayFramesTest, FirstFrameFallsOneRowOntoTheStartPlatformAndStaysThere) {
  // The frames command prints one line, for its last frame, hence three lines for seven frames.
  auto run = RunReplay("frame\nframe\nframes 5\n");
  ASSERT_EQ(run.lines.size(), 3u);
  for (const auto& line : run.lines) {
    EXPECT_EQ(line.end, "next");
    EXPECT_EQ(line.state.player.y, 9) << line.frame;
    EXPECT_EQ(line.state.player.x, 200) << line.frame;
    EXPECT_EQ(line.state.player.onGround, 1) << line.frame;
    EXPECT_EQ(line.state.levelNumber, 1);
    EXPECT_EQ(line.state.idlePolls, 0);
    EXPECT_TRUE(line.state.keyString.empty());
  }
}

TEST(ReplayFramesTest, FirstPictureShowsTheFigureAtRow8OverTheStatusLine) {
  auto run = RunReplay("frame\n");
  testing_support::ExpectFigure(PixelsOf(run), 200, 8, 7);
  testing_support::ExpectStatusText(PixelsOf(run), "hp: 9000  |emenies left: 0  |acid left: 0 ",
                                    [](int x, int y) { return testing_support::FigureColourAt(200, 8, x, y, 7) >= 0; });
}

TEST(ReplayFramesTest, StandingFigureHasItsLegsOnTheStartPlatformRow) {
  auto run = RunReplay("frame\nframe\n");
  testing_support::ExpectFigure(PixelsOf(run), 200, 9, 7);
  // Row 21 is the figure's y plus 12. The legs are drawn over the platform, so colour 15 replaces
  // its 7 at these two columns.
  EXPECT_EQ(run.Pixel(197, 21), 15);
  EXPECT_EQ(run.Pixel(206, 21), 15);
  EXPECT_EQ(run.Pixel(150, 21), 7);  // the start platform's left end
}

struct KeysCase {
  const char* name;
  std::string keys;
  float flight;
  float x, y, slideDirection;  // after the Frame that read the keys
};

class ReplayKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ReplayKeysTest, KeysReadInOneFrameAddUp) {
  const KeysCase& c = GetParam();
  const float flight = c.flight;
  // Without flight the figure stands at (200, 9) from the first Frame on; in
  // flight it hangs at (200, 8).
  auto run = RunReplay("frame\nframe " + c.keys + "\nframe\n", [flight](game::GameState& g) { g.flight = flight; });
  // Frame one lands the figure, frame two reads the keys and frame three draws the result, so the
  // state to compare is on the second line.
  ASSERT_EQ(run.lines.size(), 3u) << run.errors;
  const game::GameState& s = run.lines[1].state;
  EXPECT_EQ(s.player.x, c.x);
  EXPECT_EQ(s.player.y, c.y);
  EXPECT_EQ(s.player.slideDirection, c.slideDirection);
  // The next picture shows the figure where the keys left it.
  const int body = flight == 1 ? 5 : 7;
  testing_support::ExpectFigure(PixelsOf(run), static_cast<int>(run.lines[2].state.player.x), static_cast<int>(c.y),
                                body);
}

// Sixteen lefts move only 15 columns, 200 to 185, since the last key is dropped. Left then right
// cancels out in x, but the direction stays that of the last key, 2. The upper-case letters move
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReplayKeysTest,
    ::testing::Values(KeysCase{"ThreeLefts", "444", 0, 197, 9, 1}, KeysCase{"LeftThenRight", "46", 0, 200, 9, 2},
                      KeysCase{"UpWithoutFlight", "8", 0, 200, 9, 0}, KeysCase{"DownWithoutFlight", "2", 0, 200, 9, 0},
                      KeysCase{"UpperCase", "SADWX", 0, 200, 9, 0},
                      KeysCase{"SixteenthKeyDropped", "4444444444444444", 0, 185, 9, 1},
                      KeysCase{"UpFlying", "88", 1, 200, 6, 0}, KeysCase{"DownFlying", "2", 1, 200, 9, 0}),
    [](const ::testing::TestParamInfo<KeysCase>& param) { return std::string(param.param.name); });

TEST(ReplayFramesTest, KeysTypedInAFallFrameWaitForTheNextLevelsFirstFrame) {
  // Row 313 makes the first frame a fall, which ends before any key is read; the two lefts then
  // act in the next frame, 200 to 198.
  auto run = RunReplay("frame 44\nframe\n", [](game::GameState& g) { g.player.y = 313; });
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0].end, "fall");
  EXPECT_EQ(run.lines[0].state.levelNumber, 2);  // the level start ran within the command
  EXPECT_EQ(run.lines[0].state.player.y, 1);
  EXPECT_EQ(run.lines[0].state.player.x, 200);  // no key read
  EXPECT_EQ(run.lines[1].end, "next");
  EXPECT_EQ(run.lines[1].state.player.x, 198);
}

struct EndCase {
  const char* name;
  float hp, kills;
  const char* end;
  const char* text;
  const char* tune;
};

class ReplayEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ReplayEndTest, EndScreenReportsTextAndTuneAndStopsReading) {
  const EndCase& c = GetParam();
  const float hp = c.hp, kills = c.kills;
  // Neither later command may run: the bad third line would otherwise give an error status.
  auto run = RunReplay("frame\nframes 3\nnot a command\n", [hp, kills](game::GameState& g) {
    g.player.hp = hp;
    g.kills = kills;
  });
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 1u);
  const auto& line = run.Last();
  EXPECT_EQ(line.end, c.end);
  EXPECT_EQ(line.text, c.text);
  EXPECT_EQ(line.tune, c.tune);
  EXPECT_TRUE(run.ended);
  const std::string head = std::string("{\"frame\": 1, \"end\": \"") + c.end + "\", \"text\": \"" + c.text +
                           "\", \"tune\": \"" + c.tune + "\", \"state\": {";
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(line.json.rfind(head, 0), 0u) << line.json;
}

// The hp test comes before the win test, so 0 hp with 180 kills still loses; a negative hp counts
// like 0.
INSTANTIATE_TEST_SUITE_P(Ends, ReplayEndTest,
                         ::testing::Values(EndCase{"HpZero", 0, 0, "gameover", "game over :(", "cbf"},
                                           EndCase{"HpNegative", -7, 12, "gameover", "game over :(", "cbf"},
                                           EndCase{"Won", 9000, 180, "win", "all emenies were defeated you win !! :)",
                                                   "bbcdcbbgg"},
                                           EndCase{"LostAndWonAtOnce", 0, 180, "gameover", "game over :(", "cbf"}),
                         [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

TEST(ReplayFramesTest, OneHitPointPlaysOnAndPastTheWinNoEnd) {
  // The win needs exactly 180 kills: 181 plays on.
  auto run = RunReplay("frame\nframes 3\n", [](game::GameState& g) {
    g.player.hp = 1;
    g.kills = 181;
  });
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.Last().end, "next");
  EXPECT_EQ(run.Last().frame, 4);
}

TEST(ReplayFramesTest, FramesStopsAtTheFrameThatEndsTheGame) {
  auto run = RunReplay("frames 50\n", [](game::GameState& g) {
    g.player.y = 313;
    g.player.hp = 0;
  });
  ASSERT_EQ(run.lines.size(), 1u);
  // The fall frame makes no end test; the next one does.
  EXPECT_EQ(run.Last().frame, 2);
  EXPECT_EQ(run.Last().end, "gameover");
}

TEST(ReplayFramesTest, EndScreenLeavesOnlyItsLineOnTheScreen) {
  auto run = RunReplay("frame\n", [](game::GameState& g) { g.player.hp = 0; });
  testing_support::ExpectStatusText(PixelsOf(run), "game over :(", [](int, int) { return false; });
  // The check above deals with the text; from row 14 down the screen must be blank, with nothing
  // left of the game picture.
  for (int y = 14; y < rt::kScreenHeight; ++y) {
    for (int x = 0; x < rt::kScreenWidth; ++x) ASSERT_EQ(run.Pixel(x, y), 0) << x << "," << y;
  }
}

}  // namespace
