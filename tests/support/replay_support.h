#pragma once
// Runs a game-replay scenario in-process, for golden traces:
//   auto run = testing_support::RunReplay("clock 1000\nframe 44\nframes 20\n");
//   EXPECT_EQ(run.lines.back().state.player.x, 198);
//   EXPECT_EQ(run.Pixel(200, 9), 7);
//   auto lost = testing_support::RunReplay("frame\n", [](game::GameState& g) { g.player.hp = 0; });
// Every line the tool would print comes back as its JSON text and as the
// GameState it shows; the screen is the one the run left behind.
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "headless/scenario.h"
#include "headless/session.h"
#include "headless/state_json.h"
#include "runtime/screen.h"

namespace testing_support {

struct ReplayLine {
  std::string json;  // exactly as the tool prints it
  std::int64_t frame = 0;
  std::string end;        // "next", "fall", "gameover" or "win"
  std::string text;       // end screens only
  std::string tune;       // end screens only
  game::GameState state;  // the state the line shows
};

struct ReplayRun {
  int status = 0;      // the tool's exit status
  std::string output;  // everything written to standard output
  std::string errors;  // everything written to standard error
  std::vector<ReplayLine> lines;
  game::GameState finalState;
  std::vector<std::uint8_t> screen;  // 640 x 350 palette indices, row by row from the top
  bool ended = false;                // an end screen was entered

  std::uint8_t Pixel(int x, int y) const { return screen.at(static_cast<std::size_t>(y * rt::kScreenWidth + x)); }
  const ReplayLine& Last() const { return lines.at(lines.size() - 1); }
};

// `setUp` (optional) changes the state once the game has started, right before the first Frame.
inline ReplayRun RunReplay(std::string_view scenario, std::function<void(game::GameState&)> setUp = {}) {
  ReplayRun run;
  headless::Session session;
  session.SetStartHook(std::move(setUp));
  std::istringstream in{std::string(scenario)};
  std::ostringstream out, err;
  run.status = headless::RunScenario(
      session, in, out, err,
      [&](const headless::FrameReport& report, const game::GameState& state, const std::string& json) {
        run.lines.push_back(
            {json, report.frame, std::string(headless::OutcomeName(report.outcome)), report.text, report.tune, state});
      });
  run.output = out.str();
  run.errors = err.str();
  run.finalState = session.State();
  run.ended = session.Ended();
  run.screen.resize(static_cast<std::size_t>(rt::kScreenWidth * rt::kScreenHeight));
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    for (int x = 0; x < rt::kScreenWidth; ++x) {
      run.screen[static_cast<std::size_t>(y * rt::kScreenWidth + x)] = session.Screen().Pixel(x, y);
    }
  }
  return run;
}

}  // namespace testing_support
