#pragma once
// Shared set-up for the enemy and projectile tests: a bound test runtime, a
// player away from (0, 0), and a way to make the next random draw come out
// as wanted.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/enemies.h"
#include "game/game_state.h"
#include "game/level.h"
#include "support/test_runtime.h"

namespace enemies_testing {

class EnemiesFixture : public ::testing::Test {
 protected:
  EnemiesFixture() {
    g.player.x = 300;
    g.player.y = 150;
    g.player.hp = 9000;
  }

  static void Active(game::Enemy& e, float x, float y) {
    e.state = 1;
    e.initialised = 1;
    e.x = x;
    e.y = y;
  }

  // Sets the clock and the generator so that the next RandomWhole(range)
  // returns `wanted`. Returns false if no such set-up was found.
  bool ForceNextDraw(float range, float wanted) {
    rt::RandomGenerator& random = runtime.rt().random;
    for (std::int64_t ms = 0; ms < 600000; ms += 55) {
      runtime.host.millisSinceMidnight = ms;
      for (std::uint32_t low = 0; low < 256; ++low) {
        random.SetState(low);
        if (game::RandomWhole(range) == wanted) {
          random.SetState(low);
          return true;
        }
      }
    }
    return false;
  }

  // The next draws over `ranges`, in order, without using them up.
  std::vector<float> PeekDraws(std::initializer_list<float> ranges) {
    rt::RandomGenerator& random = runtime.rt().random;
    const std::uint32_t saved = random.State();
    std::vector<float> values;
    for (float range : ranges) values.push_back(game::RandomWhole(range));
    random.SetState(saved);
    return values;
  }

  void RunEnemySteps(int frames) {
    for (int i = 0; i < frames; ++i) game::UpdateEnemies(g);
  }

  testing_support::TestRuntime runtime;
  game::GameState g;
};

}  // namespace enemies_testing
