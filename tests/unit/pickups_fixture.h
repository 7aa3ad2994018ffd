#pragma once
// Shared set-up for the pickup tests: a bound test runtime whose clock can be
// scripted so that each RandomWhole call gives a chosen value.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <stdexcept>

#include "game/boots.h"
#include "game/game_state.h"
#include "game/level.h"
#include "game/pickups.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "support/test_runtime.h"

namespace pickups_testing {

// Hands out one queued clock reading per call, then the fixed one. Counts the
// readings, and gives up past `readLimit` so that a draw loop that never ends
// fails instead of hanging.
class ScriptedClock : public headless::ScriptedHost {
 public:
  std::int64_t MillisSinceMidnight() override {
    if (++reads > readLimit) throw std::runtime_error("the clock was read too often");
    if (queue.empty()) return millisSinceMidnight;
    const std::int64_t ms = queue.front();
    queue.pop_front();
    return ms;
  }
  std::deque<std::int64_t> queue;
  std::int64_t reads = 0;
  std::int64_t readLimit = INT64_MAX;
};

class PickupsFixture : public ::testing::Test {
 protected:
  PickupsFixture() {
    runtime.rt().host = &clock;
    g.player.hp = 9000;
    // Out of the way unless a test moves the player.
    g.player.x = 600;
    g.player.y = 100;
  }

  // Queues the clock reading that makes the next unscripted RandomWhole(k)
  // give `value`, following the generator as the queued draws will leave it.
  void NextDraw(float k, float value) {
    if (!planned) {
      plan = runtime.rt().random;
      planned = true;
    }
    for (std::int64_t ms = 0; ms < 86400000; ms += 50) {
      rt::RandomGenerator trial = plan;
      trial.Reseed(static_cast<double>(rt::TimeOfDayFromMillis(ms)));
      if (game::WholeOfScaledFraction(trial.Fraction(), k) == value) {
        plan = trial;
        clock.queue.push_back(ms);
        return;
      }
    }
    throw std::runtime_error("no clock reading gives that draw");
  }

  // A pickup already lying at (x, y).
  static void Lay(game::Pickup& p, float x, float y) {
    p.placed = 1;
    p.spawnRoll = 1;
    p.x = x;
    p.y = y;
  }

  // Every random pickup lying far from the player, so none rolls or is taken.
  void LayAllAside() {
    for (game::Pickup* p : {&g.heartPickup, &g.shieldPickup, &g.flightPickup, &g.acidPickup}) Lay(*p, 400, 299);
  }

  void PutPlayer(float x, float y) {
    g.player.x = x;
    g.player.y = y;
  }

  // The three steps in the Frame's order.
  void RunPickupSteps() {
    game::UpdatePickups(g);
    game::UpdatePowerUpTimers(g);
    game::UpdateBoots(g);
  }

  testing_support::TestRuntime runtime;
  ScriptedClock clock;
  game::GameState g;
  rt::RandomGenerator plan;
  bool planned = false;
};

}  // namespace pickups_testing
