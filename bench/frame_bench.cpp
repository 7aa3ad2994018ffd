// Steps 1 to 21 of a Frame in a busy mid-game state.
#include <benchmark/benchmark.h>

#include "game/new_game.h"
#include "game/run_game.h"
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

void BM_FrameSteps(benchmark::State& state) {
  testing_support::TestRuntime t;
  const game::GameState busy = BusyState();
  game::GameState g = busy;
  for (auto _ : state) {
    // Starts each pass from the same state, since the rules change g; the copy is part of the
    // measured time.
    g = busy;
    benchmark::DoNotOptimize(game::RunFrameRules(g));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameSteps);

}  // namespace
