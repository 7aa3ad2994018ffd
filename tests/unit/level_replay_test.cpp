// Whole-Frame traces of levels and the player's movement through the replay tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/level.h"
#include "support/replay_support.h"
#include "support/test_runtime.h"

namespace {

using testing_support::ReplayRun;
using testing_support::RunReplay;

// At this clock reading no spawn roll of an enemy or a pickup can come out
// as 1, whatever the draw count, so nothing but the player moves in these traces.
constexpr std::int64_t kQuietClockMs = 29000;

// The traces below rest on this: from every low state byte, the draw at
// this clock misses 1 for each spawn range (enemies 200, 1000, 800; pickups 7000).
TEST(LevelReplayTest, QuietClockNeverRollsASpawn) {
  testing_support::TestRuntime runtime;
  runtime.host.millisSinceMidnight = kQuietClockMs;
  for (std::uint32_t low = 0; low < 256; ++low) {
    for (float k : {200.0f, 1000.0f, 800.0f, 7000.0f}) {
      runtime.rt().random.SetState(low);
      EXPECT_NE(game::RandomWhole(k), 1) << "low " << low << " k " << k;
    }
  }
}

class Scenario {
 public:
  explicit Scenario(std::int64_t clockMs) : text_("clock " + std::to_string(clockMs) + "\n") {}
  Scenario& Frame(const std::string& keys = "") {
    text_ += "frame " + keys + "\n";
    return *this;
  }
  Scenario& Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
    return *this;
  }
  // A key repeated across Frames, at most 15 per Frame (the key buffer's size).
  Scenario& Keys(char key, int count) {
    for (; count > 0; count -= 15) Frame(std::string(static_cast<std::size_t>(std::min(count, 15)), key));
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

struct Expected {
  int frame;
  const char* end;
  float level, x, y, onGround, slideDirection, slideSteps;
};

void ExpectTrace(const ReplayRun& run, std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    ASSERT_LE(e.frame, static_cast<int>(run.lines.size()));
    const auto& line = run.lines[static_cast<std::size_t>(e.frame - 1)];
    const game::Player& p = line.state.player;
    SCOPED_TRACE("frame " + std::to_string(e.frame));
    EXPECT_EQ(line.frame, e.frame);
    EXPECT_EQ(line.end, e.end);
    EXPECT_EQ(line.state.levelNumber, e.level);
    EXPECT_EQ(p.x, e.x);
    EXPECT_EQ(p.y, e.y);
    EXPECT_EQ(p.onGround, e.onGround);
    EXPECT_EQ(p.slideDirection, e.slideDirection);
    EXPECT_EQ(p.slideSteps, e.slideSteps);
  }
}

TEST(LevelReplayTest, MidnightClockGivesTheKnownFirstLayout) {
  const ReplayRun run = RunReplay("clock 0\nframe\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const game::GameState& g = run.lines.at(0).state;
  EXPECT_EQ(g.levelNumber, 1);
  const game::Platform& first = g.platforms[1];
  const game::Platform& last = g.platforms[13];
  EXPECT_EQ(first.y, 229);
  EXPECT_EQ(first.x1, 340);
  EXPECT_EQ(first.length, 138);
  EXPECT_EQ(first.kind, 1);  // slippery
  EXPECT_EQ(first.x2, 478);
  EXPECT_EQ(last.y, 265);
  EXPECT_EQ(last.x1, 426);
  EXPECT_EQ(last.length, 284);
  EXPECT_EQ(last.kind, 1);
  EXPECT_EQ(last.x2, 710);
}

// Off the start platform's right end onto a slippery ledge, a full slide, a
// slide broken off at the ledge's end and finished on the next slippery
// platform, and the fall below the field into level 2.
TEST(LevelReplayTest, FallSlideAndLevelStartInOneJourney) {
  Scenario s(kQuietClockMs);
  s.Keys('6', 51)
      .Frames(76)  // frames 1-80: x 251, down to the ledge at row 68
      .Keys('6', 15)
      .Frames(69)  // frames 81-150: the second slide runs off the ledge
      .Keys('4', 153)
      .Frames(119)  // frames 151-280: onto the slippery platform at row 229
      .Keys('4', 9)
      .Frames(90);  // frames 281-371: off its left end, below the field
  const ReplayRun run = RunReplay(s.Text());
  ASSERT_EQ(run.status, 0) << run.errors;
  ExpectTrace(run, {
                       {1, "next", 1, 215, 9, 1, 2, 0},  // landed on the start platform in frame 1
                       {4, "next", 1, 251, 9, 1, 2, 0},
                       {5, "next", 1, 251, 9, 0, 2, 0},  // one Frame late: still at its row
                       {6, "next", 1, 251, 10, 0, 2, 0},
                       {63, "next", 1, 251, 67, 0, 2, 0},
                       {64, "next", 1, 252, 68, 1, 2, 1},  // lands and slides in the same Frame
                       {72, "next", 1, 260, 68, 1, 2, 9},
                       {73, "next", 1, 261, 68, 1, 0, 0},  // ten steps: the slide is over
                       {80, "next", 1, 261, 68, 1, 0, 0},
                       {81, "next", 1, 276, 68, 1, 2, 0},
                       {86, "next", 1, 281, 68, 1, 2, 5},
                       {87, "next", 1, 282, 68, 1, 2, 6},  // the sixth step leaves the ledge
                       {88, "next", 1, 282, 68, 0, 2, 6},
                       {146, "next", 1, 282, 126, 1, 2, 6},  // plain ground: no slide, count kept
                       {150, "next", 1, 282, 126, 1, 2, 6},
                       {161, "next", 1, 129, 126, 1, 1, 6},
                       {162, "next", 1, 129, 126, 0, 1, 6},
                       {265, "next", 1, 128, 229, 1, 1, 7},  // the broken-off slide goes on
                       {268, "next", 1, 125, 229, 1, 0, 0},
                       {281, "next", 1, 116, 229, 1, 1, 0},
                       {282, "next", 1, 116, 229, 0, 1, 0},
                       {365, "next", 1, 116, 312, 0, 1, 0},
                       {366, "fall", 2, 116, 1, 0, 1, 0},  // below the field: level 2 from row 1
                       {367, "next", 2, 116, 2, 0, 1, 0},
                   });
  const game::Platform& start = run.lines.at(365).state.platforms[0];
  EXPECT_EQ(start.y, 21);
  EXPECT_EQ(start.x1, 150);
  EXPECT_EQ(start.x2, 250);
}

TEST(LevelReplayTest, WrapLimitsOnBothSides) {
  Scenario s(kQuietClockMs);
  s.Keys('4', 212)                  // frames 1-15: x -12
      .Frame()                      // 16: -12 becomes 600
      .Frame(std::string(11, '6'))  // 17: 611
      .Frame()                      // 18: 611 stays
      .Frame("6")                   // 19: 612
      .Frame()                      // 20: 612 becomes 1
      .Frame(std::string(12, '4'))  // 21: -11
      .Frame()                      // 22: -11 stays
      .Frame("4")                   // 23: -12
      .Frame();                     // 24: 600
  const ReplayRun run = RunReplay(s.Text());
  ASSERT_EQ(run.status, 0) << run.errors;
  ExpectTrace(run, {
                       {15, "next", 1, -12, 19, 0, 1, 0},
                       {16, "next", 1, 600, 20, 0, 1, 0},
                       {17, "next", 1, 611, 21, 0, 2, 0},
                       {18, "next", 1, 611, 22, 0, 2, 0},
                       {19, "next", 1, 612, 23, 0, 2, 0},
                       {20, "next", 1, 1, 24, 0, 2, 0},
                       {21, "next", 1, -11, 25, 0, 1, 0},
                       {22, "next", 1, -11, 26, 0, 1, 0},
                       {23, "next", 1, -12, 27, 0, 1, 0},
                       {24, "next", 1, 600, 28, 0, 1, 0},
                   });
}

}  // namespace
