// The runtime may act after every single action of the game: a stop can fall
// between any two field changes or runtime calls, never inside one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/frame_drawing.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/run_game.h"
#include "headless/state_json.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;

// Keeps an error pending at every boundary and answers Yes, until the n-th
// boundary, where No stops the game thread on the spot.
class NoAtBoundary : public rt::Dialog {
 public:
  NoAtBoundary(rt::Events& events, int n) : events_(events), n_(n) { events_.ReportError(1, "probe"); }
  bool AskYesNo(const std::string&, const std::string&) override {
    if (++seen_ == n_) return false;
    events_.ReportError(1, "probe");
    return true;
  }
  void ShowCritical(const std::string&, const std::string&) override {}

 private:
  rt::Events& events_;
  int n_;
  int seen_ = 0;
};

// What one action may change: the fields, one by one, and the runtime calls that
// show on its side (screen changes, the screen mode included, and the full-screen request).
struct Observed {
  std::vector<std::string> fields;
  std::uint64_t calls = 0;
};

Observed Observe(const GameState& g, testing_support::TestRuntime& t) {
  Observed o;
  const std::string json = headless::StateJson(g);
  for (std::size_t from = 0;;) {
    const std::size_t to = json.find(", ", from);
    o.fields.push_back(json.substr(from, to - from));
    if (to == std::string::npos) break;
    from = to + 2;
  }
  o.calls = t.screen().ChangeCount() + static_cast<std::uint64_t>(t.display.fullScreenRequests);
  return o;
}

// Actions between two observations.
int Actions(const Observed& a, const Observed& b) {
  int n = static_cast<int>(b.calls - a.calls);
  for (std::size_t i = 0; i < a.fields.size(); ++i) n += a.fields[i] != b.fields[i];
  return n;
}

struct BoundaryCase {
  const char* name;
  std::function<void(GameState&)> setUp;
  std::function<void(GameState&)> act;
  int minimumChanges;  // actions the run makes at least, each one to be seen on its own
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class StepBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(StepBoundaryTest, AStopFallsBetweenAnyTwoActions) {
  const BoundaryCase& c = GetParam();
  std::vector<Observed> stops;  // what a stop at boundary 1, 2, ... leaves
  Observed before;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 1000) << "never ran to its end";
    testing_support::TestRuntime t;
    GameState g;
    c.setUp(g);
    if (n == 1) before = Observe(g, t);
    NoAtBoundary dialog(t.rt().events, n);
    t.rt().dialog = &dialog;
    bool stopped = false;
    try {
      c.act(g);
    } catch (const rt::GameThreadStop&) {
      stopped = true;
    }
    stops.push_back(Observe(g, t));
    if (!stopped) break;
  }
  int changes = 0;
  Observed previous = before;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const int d = Actions(previous, stops[i]);
    EXPECT_LE(d, 1) << "more than one action before boundary " << i + 1;
    changes += d;
    previous = stops[i];
  }
  EXPECT_GE(changes, c.minimumChanges);
}

void NoSetUp(GameState&) {}

void FlyingFigureOnPlatforms(GameState& g) {
  for (int i = 0; i < game::kPlatformCount; ++i) {
    g.platforms[i] = {static_cast<float>(30 + 10 * i), 10, 0, 300, static_cast<float>(i % 3)};
  }
  g.player = {200, 100, 9000, 0, 0, 0, 0, 0};
  g.shield = 1;
  g.acidAvailable = 1;
  g.flight = 1;
}

// Enemies on the field, a shot in flight, a burn about to tick, a heart on the
// field and the boots' level.
void BusyField(GameState& g) {
  FlyingFigureOnPlatforms(g);
  g.flight = 0;
  g.player.y = 18;
  g.pelletEnemy.state = 1;
  g.pelletEnemy.burning = 1;
  g.flameEnemy.state = 1;
  g.orbEnemy.state = 1;
  g.shot = {1, game::Left, 300, 40};
  g.acid = 3;
  g.burnActive = 1;
  g.burnTimer = 149;
  g.heartPickup = {1, 1, 200, 120};
  g.levelNumber = 40;
}

void KeyWhileFlying(GameState& g, char key) {
  g.player.x = 200;
  g.player.y = 100;
  g.player.slideDirection = 7;
  g.flight = 1;
  g.keyString = rt::KeyString::Char(key);
}

INSTANTIATE_TEST_SUITE_P(Actions, StepBoundaryTest,
                         ::testing::Values(
                             // mode, full screen, hp, x, y
                             BoundaryCase{"NewGame", NoSetUp, game::NewGame, 5},
                             // clear, 14 platforms, 7 status pieces, 4 body colours, 11 figure lines
                             BoundaryCase{"DrawFrame", FlyingFigureOnPlatforms, game::DrawFrame, 37},
                             BoundaryCase{"KeyLeft", [](GameState& g) { KeyWhileFlying(g, '4'); }, game::ApplyKey, 2},
                             BoundaryCase{"KeyRight", [](GameState& g) { KeyWhileFlying(g, '6'); }, game::ApplyKey, 2},
                             BoundaryCase{"KeyUp", [](GameState& g) { KeyWhileFlying(g, '8'); }, game::ApplyKey, 2},
                             BoundaryCase{"KeyDown", [](GameState& g) { KeyWhileFlying(g, '2'); }, game::ApplyKey, 2},
                             // the last poll of a loop: key string, count, reset
                             BoundaryCase{"LastPoll",
                                          [](GameState& g) {
                                            g.idlePolls = 9999;
                                            g.keyString = rt::KeyString::Char('4');
                                          },
                                          game::KeyPollLoop, 3},
                             BoundaryCase{"KeyFire", [](GameState& g) { KeyWhileFlying(g, 'a'); }, game::ApplyKey, 4},
                             BoundaryCase{"KeyAcidMode",
                                          [](GameState& g) {
                                            KeyWhileFlying(g, 's');
                                            g.acidAvailable = 1;
                                          },
                                          game::ApplyKey, 1},
                             // clear, level number, the start platform and 13 random ones
                             BoundaryCase{"LevelStart", NoSetUp, game::StartLevel, 60},
                             // steps 1 to 21 with every family busy
                             BoundaryCase{"FrameRules", BusyField, [](GameState& g) { game::RunFrameRules(g); }, 60}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& p) { return std::string(p.param.name); });

}  // namespace
