/*
 * Checks what the pellet, flame and orb cost the player in health, and that a projectile's
 * position decides it as long as no shield is up. A parameterised table places the three
 * projectiles by hand and calls the damage step once. The later tests repeat the step, some after
 * the enemy step has placed a projectile, to show that the loss recurs on each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies_fixture.h"
#include "game/enemies.h"

namespace {

using enemies_testing::EnemiesFixture;

struct DamageCase {
  const char* name;
  // A projectile left at (0, 0) cannot hit, since the player stands elsewhere.
  float pelletX, pelletY, flameX, flameY, orbX, orbY;
  float shield;
  float hpLost;
};

class ProjectileDamageTest : public EnemiesFixture, public ::testing::WithParamInterface<DamageCase> {};

// The player stands at (300, 150).
const DamageCase kDamageCases[] = {
    {"pellet", 300, 150, 0, 0, 0, 0, 0, 3},
    {"flame", 0, 0, 300, 150, 0, 0, 0, 5},
    {"orb", 0, 0, 0, 0, 300, 150, 0, 8},
    {"all three on the pixel", 300, 150, 300, 150, 300, 150, 0, 16},
    {"pellet and orb", 300, 150, 1, 1, 300, 150, 0, 11},
    {"one column off", 301, 150, 299, 150, 300, 149, 0, 0},
    {"shielded", 300, 150, 300, 150, 300, 150, 1, 0},
};

TEST_P(ProjectileDamageTest, CostsTheMembersDamageAtTheExactPixel) {
  const DamageCase& c = GetParam();
  // The flame is marked as in flight and the other two as at rest, so the table covers both values
  // of the flag.
  g.pelletEnemy.projectile = {c.pelletX, c.pelletY, 0};
  g.flameEnemy.projectile = {c.flameX, c.flameY, 1};
  g.orbEnemy.projectile = {c.orbX, c.orbY, 0};
  g.shield = c.shield;
  game::ApplyProjectileDamage(g);
  EXPECT_EQ(g.player.hp, 9000 - c.hpLost);
}

std::string CaseName(const ::testing::TestParamInfo<DamageCase>& param) {
  std::string name = param.param.name;
  // The test framework accepts only letters, digits and underscores here: "pellet and orb" becomes
  // "pellet_and_orb".
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Members, ProjectileDamageTest, ::testing::ValuesIn(kDamageCases), CaseName);

// At a new game all three projectiles rest at (0, 0) and no enemy has come.
TEST_F(EnemiesFixture, UnshieldedPlayerAtTheOriginLoses16EveryFrame) {
  g.player.x = 0;
  g.player.y = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    game::ApplyProjectileDamage(g);
    EXPECT_EQ(g.player.hp, 9000 - 16 * frame);
  }
}

// Only the stored position counts: not the enemy, not the flight flag.
TEST_F(EnemiesFixture, RestingPelletOfAKilledEnemyHurtsEveryFrame) {
  Active(g.pelletEnemy, 300, 150);
  RunEnemySteps(1);  // launched onto the player's column: at rest at once
  ASSERT_EQ(g.pelletEnemy.projectile.x, 300);
  ASSERT_EQ(g.pelletEnemy.projectile.inFlight, 0);
  g.pelletEnemy.state = 0;  // killed
  g.pelletEnemy.initialised = 0;
  for (int frame = 1; frame <= 4; ++frame) {
    game::ApplyProjectileDamage(g);
    EXPECT_EQ(g.player.hp, 9000 - 3 * frame);
  }
}

TEST_F(EnemiesFixture, ProjectileRestingOnThePlayerHurtsInTheFirstFrameAfterTheShield) {
  Active(g.flameEnemy, 300, 150);
  g.shield = 1;
  // Damage comes before the enemy step, so the first pass still finds the flame at (0, 0); the
  // second and third find it on the player, with the shield up.
  for (int frame = 0; frame < 3; ++frame) {
    game::ApplyProjectileDamage(g);
    game::UpdateEnemies(g);
  }
  EXPECT_EQ(g.player.hp, 9000);
  EXPECT_EQ(g.flameEnemy.projectile.x, 300);
  EXPECT_EQ(g.flameEnemy.projectile.y, 150);
  g.shield = 0;
  game::ApplyProjectileDamage(g);
  EXPECT_EQ(g.player.hp, 8995);
}

}  // namespace
