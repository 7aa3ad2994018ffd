// Steps 1 to 21 of a Frame, and the copy of the picture a Frame draws.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/new_game.h"
#include "game/run_game.h"
#include "platform/real_host.h"
#include "support/test_runtime.h"

namespace {

// With state and initialised both 1, UpdateEnemy skips the spawn roll and SetUp, so the enemy
// keeps the position given here.
void Activate(game::Enemy& e, float x, float y, float projectileX) {
  e.state = 1;
  e.initialised = 1;
  e.health = 3;
  e.x = x;
  e.y = y;
  e.projectile = {projectileX, y, 1};
}

void Place(game::Pickup& p, float x, float y) {
  p.placed = 1;
  p.spawnRoll = 1;
  p.x = x;
  p.y = y;
}

game::GameState BusyState() {
  game::GameState g;
  game::NewGame(g);
  game::StartLevel(g);
  // The legs end 12 rows below the reference point: 9 + 12 = 21, the start platform's row.
  g.player.y = 9;  // standing on the start platform
  g.player.onGround = 1;
  Activate(g.pelletEnemy, 40, 9, 120);
  Activate(g.flameEnemy, 500, 9, 400);
  // The orb enemy aims 100 rows above the player, and 9 - 100 = -91 is already its target row.
  Activate(g.orbEnemy, 300, -91, 260);
  g.shot = {1, game::Right, 210, 14};
  Place(g.heartPickup, 50, 220);
  Place(g.shieldPickup, 150, 240);
  Place(g.flightPickup, 350, 260);
  Place(g.acidPickup, 450, 280);
  return g;
}

game::GameState FreshLevel() {
  game::GameState g;
  game::NewGame(g);
  game::StartLevel(g);
  return g;
}

// Steps 1 to 21 of a Frame, each iteration from the state `make` builds; `host` replaces the scripted one.
void RunSteps(benchmark::State& state, game::GameState (*make)(), rt::Host* host) {
  testing_support::TestRuntime t;
  if (host) t.rt().host = host;
  const game::GameState start = make();
  game::GameState g = start;
  for (auto _ : state) {
    g = start;
    benchmark::DoNotOptimize(game::RunFrameRules(g));
    benchmark::ClobberMemory();
  }
}

// A fresh level: no enemy or pickup yet, so every one rolls, reseeding from the real clock.
void BM_FrameSteps(benchmark::State& state) {
  platform::RealHost clock;
  RunSteps(state, FreshLevel, &clock);
}
BENCHMARK(BM_FrameSteps);

// Everything present: the most drawing, but no roll and no clock read.
void BM_FrameStepsBusy(benchmark::State& state) { RunSteps(state, BusyState, nullptr); }
BENCHMARK(BM_FrameStepsBusy);

// The picture of a busy Frame: most of the screen is left blank by the clear.
void BM_PresentCopyPlay(benchmark::State& state) {
  testing_support::TestRuntime t;
  game::GameState g = BusyState();
  game::RunFrameRules(g);
  std::vector<std::uint32_t> frame(rt::kScreenWidth * rt::kScreenHeight);
  for (auto _ : state) {
    t.screen().CopyToRgba(frame.data());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentCopyPlay);

}  // namespace
