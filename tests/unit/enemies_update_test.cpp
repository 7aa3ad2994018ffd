#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies_fixture.h"
#include "game/enemies.h"

namespace {

using enemies_testing::EnemiesFixture;
using game::Enemy;
using game::GameState;

struct MemberCase {
  const char* name;
  Enemy GameState::*enemy;
  float spawnRange;
  float health;
  float targetOffset;
};

const MemberCase kMemberCases[] = {
    {"pellet", &GameState::pelletEnemy, 200, 3, 0},
    {"flame", &GameState::flameEnemy, 1000, 3, 0},
    {"orb", &GameState::orbEnemy, 800, 5, -100},
};

class EnemyMemberTest : public EnemiesFixture, public ::testing::WithParamInterface<MemberCase> {
 protected:
  Enemy& enemy() { return g.*GetParam().enemy; }
  float target() { return g.player.y + GetParam().targetOffset; }
  // Puts the other members on the field, so that this member's roll is the
  // next random draw.
  void OnlyThisOneRolls() {
    for (const MemberCase& other : kMemberCases)
      if (other.enemy != GetParam().enemy) Active(g.*other.enemy, 500, 200);
  }
};

// Only a roll of exactly 1 brings the enemy; any other value is kept as its state.
TEST_P(EnemyMemberTest, RollOtherThanOneKeepsTheEnemyAwayAndFrozen) {
  for (float roll : {0.0f, 2.0f, GetParam().spawnRange - 1}) {
    Enemy& e = enemy();
    e.y = 20;
    e.projectile = {40, 50, 1};
    OnlyThisOneRolls();
    ASSERT_TRUE(ForceNextDraw(GetParam().spawnRange, roll)) << roll;
    game::UpdateEnemies(g);
    EXPECT_EQ(e.state, roll);
    EXPECT_EQ(e.initialised, 0) << roll;
    EXPECT_EQ(e.y, 20) << roll;
    EXPECT_EQ(e.projectile.x, 40) << roll;
    EXPECT_EQ(e.projectile.y, 50) << roll;
    EXPECT_EQ(e.projectile.inFlight, 1) << roll;
  }
}

// A new enemy keeps the row where the last one of its kind stood and takes
// its first tracking step in the frame it comes.
TEST_P(EnemyMemberTest, ComesOntoTheFieldAtTheRowOfTheLastOne) {
  Enemy& e = enemy();
  e.y = 37;
  e.health = -0.25f;
  e.projectile = {40, 50, 0};
  OnlyThisOneRolls();
  ASSERT_TRUE(ForceNextDraw(GetParam().spawnRange, 1));
  const float column = PeekDraws({GetParam().spawnRange, 600}).at(1);
  game::UpdateEnemies(g);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.initialised, 1);
  EXPECT_EQ(e.health, GetParam().health);
  EXPECT_EQ(e.x, column);
  EXPECT_TRUE(column >= 0 && column < 600 && std::floor(column) == column);
  EXPECT_EQ(e.y, 37 + (target() > 37 ? 1 : -1));
  EXPECT_EQ(e.projectile.x, 40);  // not at its target row: nothing launched
  EXPECT_EQ(e.projectile.inFlight, 0);
}

TEST_P(EnemyMemberTest, ActiveEnemyIsNotSetUpAgain) {
  Enemy& e = enemy();
  Active(e, 123, 10);
  e.health = 0.5f;
  game::UpdateEnemies(g);
  EXPECT_EQ(e.x, 123);
  EXPECT_EQ(e.health, 0.5f);
}

struct TrackCase {
  float fromOffset;  // enemy row relative to its target row
  float toOffset;
};

TEST_P(EnemyMemberTest, TracksOneRowPerFrameTowardsItsTargetRow) {
  const TrackCase cases[] = {{-50, -49}, {-1, 0}, {0, 0}, {1, 0}, {80, 79}};
  for (const TrackCase& c : cases) {
    Enemy& e = enemy();
    Active(e, 500, target() + c.fromOffset);
    e.projectile = {500, 0, 1};
    game::UpdateEnemies(g);
    EXPECT_EQ(e.y, target() + c.toOffset) << "from " << c.fromOffset;
  }
}

// On reaching its row the enemy launches from its own place and the projectile
// makes its first step in the same turn.
TEST_P(EnemyMemberTest, LaunchesFromItsPlaceOnReachingItsRow) {
  Enemy& e = enemy();
  Active(e, 320, target() - 1);
  e.projectile = {7, 8, 0};
  game::UpdateEnemies(g);
  EXPECT_EQ(e.projectile.inFlight, 1);
  EXPECT_EQ(e.projectile.x, 319);
  const bool homing = GetParam().targetOffset != 0;
  EXPECT_EQ(e.projectile.y, homing ? target() + 1 : target());
}

TEST_P(EnemyMemberTest, ProjectileInFlightFreezesWhileTheEnemyIsOffItsRow) {
  Enemy& e = enemy();
  Active(e, 320, target() - 5);
  e.projectile = {310, 60, 1};
  game::UpdateEnemies(g);
  EXPECT_EQ(e.projectile.x, 310);
  EXPECT_EQ(e.projectile.y, 60);
  EXPECT_EQ(e.projectile.inFlight, 1);
}

// A kill leaves the old projectile in flight; the next enemy at its row moves
// it on from where it froze instead of launching.
TEST_P(EnemyMemberTest, NextEnemyCarriesOnTheFrozenProjectile) {
  Enemy& e = enemy();
  Active(e, 500, target());
  e.projectile = {310, 60, 1};
  game::UpdateEnemies(g);
  EXPECT_EQ(e.projectile.x, 309);
  const bool homing = GetParam().targetOffset != 0;
  EXPECT_EQ(e.projectile.y, homing ? 61 : 60);
}

TEST_P(EnemyMemberTest, AtThePlayersColumnItRestsAtOnceAndIsLaunchedAnewEachFrame) {
  Enemy& e = enemy();
  Active(e, g.player.x, target());
  for (int frame = 0; frame < 3; ++frame) {
    game::UpdateEnemies(g);
    EXPECT_EQ(e.projectile.x, g.player.x);
    const bool homing = GetParam().targetOffset != 0;
    EXPECT_EQ(e.projectile.y, homing ? target() + 1 : target());
    EXPECT_EQ(e.projectile.inFlight, homing ? 1 : 0);
    if (homing) e.projectile.inFlight = 0;  // let the orb start again from its enemy
  }
}

std::string MemberName(const ::testing::TestParamInfo<MemberCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Members, EnemyMemberTest, ::testing::ValuesIn(kMemberCases), MemberName);

// Launched at x 310 on the player's row 150, the pellet comes to rest at 300
// after ten frames and is launched again from its enemy in the next one.
TEST_F(EnemiesFixture, PelletFliesAlongItsRowAndComesToRest) {
  Active(g.pelletEnemy, 310, 150);
  for (int frame = 1; frame <= 10; ++frame) {
    game::UpdateEnemies(g);
    EXPECT_EQ(g.pelletEnemy.projectile.x, 310 - frame);
    EXPECT_EQ(g.pelletEnemy.projectile.inFlight, frame < 10 ? 1 : 0) << frame;
  }
  game::UpdateEnemies(g);
  EXPECT_EQ(g.pelletEnemy.projectile.x, 309);
  EXPECT_EQ(g.pelletEnemy.projectile.inFlight, 1);
}

// The player falls a row per frame; the enemy follows and stays at its row,
// but the pellet keeps its launch row and comes to rest above the player.
TEST_F(EnemiesFixture, PelletKeepsItsLaunchRowWhileThePlayerFalls) {
  Active(g.pelletEnemy, 303, 150);
  game::UpdateEnemies(g);  // launched from (303, 150), one step to 302
  for (int frame = 0; frame < 2; ++frame) {
    g.player.y = g.player.y + 1;
    game::UpdateEnemies(g);
  }
  EXPECT_EQ(g.pelletEnemy.y, 152);
  EXPECT_EQ(g.pelletEnemy.projectile.x, 300);
  EXPECT_EQ(g.pelletEnemy.projectile.y, 150);
  EXPECT_EQ(g.pelletEnemy.projectile.inFlight, 0);
  g.player.y = g.player.y + 1;
  game::UpdateEnemies(g);  // relaunched from the enemy's new row
  EXPECT_EQ(g.pelletEnemy.projectile.x, 302);
  EXPECT_EQ(g.pelletEnemy.projectile.y, 153);
}

// From (320, 50) towards the player at (300, 150): diagonal until the columns
// match after 20 frames, then straight down, at rest only when both match.
TEST_F(EnemiesFixture, OrbMovesDiagonallyThenAlongTheRemainingAxis) {
  Active(g.orbEnemy, 320, 50);
  for (int frame = 1; frame <= 100; ++frame) {
    game::UpdateEnemies(g);
    const game::Projectile& orb = g.orbEnemy.projectile;
    EXPECT_EQ(orb.x, frame <= 20 ? 320 - frame : 300) << frame;
    EXPECT_EQ(orb.y, 50 + frame) << frame;
    EXPECT_EQ(orb.inFlight, frame < 100 ? 1 : 0) << frame;
  }
}

TEST_F(EnemiesFixture, OrbAtThePlayersRowMovesAlongTheColumnsAlone) {
  Active(g.orbEnemy, 500, 50);
  g.orbEnemy.projectile = {290, 150, 1};
  for (int frame = 1; frame <= 10; ++frame) {
    game::UpdateEnemies(g);
    EXPECT_EQ(g.orbEnemy.projectile.x, 290 + frame);
    EXPECT_EQ(g.orbEnemy.projectile.y, 150);
  }
  EXPECT_EQ(g.orbEnemy.projectile.inFlight, 0);
}

}  // namespace
