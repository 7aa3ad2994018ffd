#include <gtest/gtest.h>

#include <type_traits>

#include "game/game_state.h"

namespace {

// Every number of the game is a 32-bit float, flags, kinds and counters too,
// and the rules compare them as floats: none of them is to become a bool or an int.
TEST(GameStateNumbersTest, FlagsKindsAndCountersAreFloats) {
  using game::GameState;
  static_assert(std::is_same_v<decltype(game::Player::onGround), float>);
  static_assert(std::is_same_v<decltype(game::Player::slideSteps), float>);
  static_assert(std::is_same_v<decltype(game::Platform::kind), float>);
  static_assert(std::is_same_v<decltype(game::Enemy::state), float>);
  static_assert(std::is_same_v<decltype(game::Projectile::inFlight), float>);
  static_assert(std::is_same_v<decltype(game::Shot::direction), float>);
  static_assert(std::is_same_v<decltype(game::Pickup::placed), float>);
  static_assert(std::is_same_v<decltype(GameState::kills), float>);
  static_assert(std::is_same_v<decltype(GameState::levelNumber), float>);
  static_assert(std::is_same_v<decltype(GameState::burnTick), float>);
  static_assert(std::is_same_v<decltype(GameState::shield), float>);
  static_assert(std::is_same_v<decltype(GameState::idlePolls), float>);
}

}  // namespace
