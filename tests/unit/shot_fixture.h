#pragma once
// Shared set-up for the shot, acid and burn tests: a bound test runtime and a
// state whose enemies stand far from every shot unless a test places them.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/run_game.h"
#include "game/shot.h"
#include "support/test_runtime.h"

namespace shot_testing {

class ShotFixture : public ::testing::Test {
 protected:
  ShotFixture() { ResetState(); }

  void ResetState() {
    g = game::GameState{};
    g.player.hp = 9000;
    for (game::Enemy* e : {&g.pelletEnemy, &g.flameEnemy, &g.orbEnemy}) {
      e->x = -1000;
      e->y = -1000;
    }
  }

  // An enemy on the field at (x, y) with the given health.
  static void Place(game::Enemy& e, float x, float y, float health) {
    e.state = 1;
    e.initialised = 1;
    e.x = x;
    e.y = y;
    e.health = health;
  }

  void Fire(game::ShotDirection direction, float playerX, float playerY) {
    g.player.x = playerX;
    g.player.y = playerY;
    game::FireShot(g, direction);
  }

  // One key as the poll loop applies it.
  void Press(char key) {
    g.keyString = rt::KeyString::Char(key);
    game::ApplyKey(g);
  }

  // This family's steps of one Frame, in the Frame's order.
  void RunShotSteps() {
    game::ApplyBurn(g);
    game::CheckAcidExhausted(g);
    game::UpdateShot(g);
    game::ClearAcidModeWithoutAcid(g);
  }
  void RunShotSteps(int frames) {
    for (int i = 0; i < frames; ++i) RunShotSteps();
  }

  testing_support::TestRuntime runtime;
  game::GameState g;
};

}  // namespace shot_testing
