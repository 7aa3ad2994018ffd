// Drives the real game code headless for many Frames with random keys and an
// irregular clock, checking the state's invariants after every Frame.
//   game-soak SEED FRAMES [SCENARIO_OUT]
// On a failure it prints the seed and Frame; SCENARIO_OUT receives the run so
// far as a game-replay scenario (special keys written as '~', which acts alike).
// It runs on the replay tool's own session, so that scenario replays the run.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "cli/tool_args.h"
#include "headless/session.h"
#include "invariants.h"

namespace {

constexpr std::int64_t kDayMs = 86400000;

class KeyMaker {
 public:
  explicit KeyMaker(std::mt19937_64& rng) : rng_(rng) {}

  // Pushes this Frame's keys and appends them to `line` as the scenario writes them.
  void Feed(headless::Session& session, std::string& line) {
    int count = Pick(10) < 7 ? 0 : (Pick(10) < 8 ? static_cast<int>(Pick(4)) + 1 : static_cast<int>(Pick(30)));
    for (int i = 0; i < count; ++i) {
      rt::KeyString k = Next();
      session.PushKey(k);
      line += k.size() == 1 ? k.view()[0] : '~';
    }
  }

 private:
  std::uint64_t Pick(std::uint64_t n) { return rng_() % n; }
  rt::KeyString Next() {
    static const char kGameKeys[] = "4682sadwx";
    static const char kOthers[] = "SADWX13579qz .-";
    std::uint64_t kind = Pick(20);
    if (kind < 14) return rt::KeyString::Char(kGameKeys[Pick(9)]);
    if (kind < 18) return rt::KeyString::Char(kOthers[Pick(sizeof kOthers - 1)]);
    return rt::KeyString::Extended(static_cast<std::uint8_t>(0x3B + Pick(0x53 - 0x3B + 1)));
  }
  std::mt19937_64& rng_;
};

void AppendClock(std::string& scenario, std::int64_t ms) { scenario += "clock " + std::to_string(ms) + "\n"; }

}  // namespace

int main(int argc, char** argv) {
  tool_args::Reader args(argc, argv, "game-soak SEED FRAMES [SCENARIO_OUT]");
  const std::uint64_t seed = args.Number("SEED", 0, UINT64_MAX);
  const auto frames = static_cast<long long>(args.Number("FRAMES", 1, INT64_MAX));
  const char* scenarioOut = args.More() ? args.Text("SCENARIO_OUT") : nullptr;
  if (!args.Good()) return args.Usage();
  std::mt19937_64 rng(seed);
  KeyMaker keyMaker(rng);
  long long frame = 0;
  int games = 0;
  float maxLevelsSeen = 0;

  while (frame < frames) {
    ++games;
    headless::Session session;
    std::int64_t clockMs = static_cast<std::int64_t>(rng() % kDayMs);
    session.SetClock(clockMs);
    std::string scenario;
    AppendClock(scenario, clockMs);
    soak::History history;
    long long gameFrame = 0;
    try {
      while (frame < frames) {
        // The clock moves irregularly, sometimes not at all, sometimes far (also past midnight).
        std::uint64_t roll = rng() % 100;
        std::int64_t step = roll < 20   ? 0
                            : roll < 95 ? static_cast<std::int64_t>(rng() % 120)
                                        : static_cast<std::int64_t>(rng() % kDayMs);
        if (step) {
          clockMs = (clockMs + step) % kDayMs;
          session.SetClock(clockMs);
          AppendClock(scenario, clockMs);
        }
        std::string keys;
        keyMaker.Feed(session, keys);
        scenario += keys.empty() ? "frame\n" : "frame " + keys + "\n";
        ++frame;
        ++gameFrame;
        const headless::FrameReport report = session.RunFrame();
        if (session.Ended()) break;
        const game::GameState& g = session.State();
        if (g.levelNumber > maxLevelsSeen) maxLevelsSeen = g.levelNumber;
        auto broken = soak::CheckInvariants(g, report.outcome != headless::FrameOutcome::Fall, history);
        if (!broken.empty()) {
          std::fprintf(stderr, "invariant broken: seed %llu, game %d, Frame %lld of that game (run Frame %lld)\n",
                       static_cast<unsigned long long>(seed), games, gameFrame, frame);
          for (const auto& b : broken) std::fprintf(stderr, "  %s\n", b.c_str());
          if (scenarioOut) {
            std::ofstream file(scenarioOut);
            file << scenario;
            file.close();
            if (file) {
              std::fprintf(stderr, "replay: build/bin/game-replay < %s\n", scenarioOut);
            } else {
              std::fprintf(stderr, "cannot write the scenario to %s\n", scenarioOut);
            }
          }
          return 1;
        }
      }
    } catch (const rt::GameThreadStop&) {
    }
  }
  std::printf("soak: %lld Frames in %d games, highest level %g\n", frame, games, static_cast<double>(maxLevelsSeen));
  return 0;
}
