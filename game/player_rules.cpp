#include "game/player_rules.h"

#include "game/field.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kStandingOffset = 12;
constexpr float kSlideLength = 10;
constexpr float kHeatPeriod = 6;
constexpr float kRightLanding = 1;
constexpr float kLeftLanding = 600;
constexpr float kFallLimit = 312;
constexpr float kReentryRow = 1;

constexpr float kSlideLeft = 1;
constexpr float kSlideRight = 2;

// Index 0 is the start platform; only the random ones have a slide part.
bool HasSlidePart(int index) { return index != 0; }

void SlideStep(Player& player, float step, int action) {
  Boundary(action);
  player.x = player.x + step;
  Boundary(action + 1);
  player.slideSteps = player.slideSteps + 1;
  Boundary(action + 2);
}

void Slide(Player& player) {
  Boundary(820);
  if (player.slideDirection == kSlideLeft) SlideStep(player, -1, 821);
  if (player.slideDirection == kSlideRight) SlideStep(player, 1, 824);
  if (player.slideSteps == kSlideLength) {
    Boundary(827);
    player.slideDirection = 0;
    Boundary(828);
    player.slideSteps = 0;
    Boundary(829);
  }
}

void Heat(Player& player) {
  Boundary(830);
  player.heatTicks = player.heatTicks + 1;
  Boundary(831);
  if (player.heatTicks == kHeatPeriod) {
    Boundary(832);
    player.hp = player.hp - 1;
    Boundary(833);
    player.heatTicks = 0;
    Boundary(834);
  }
}

void MoveToTopRowIfActive(Enemy& enemy, int action) {
  if (enemy.state == 1) {
    Boundary(action);
    enemy.y = kReentryRow;
    Boundary(action + 1);
  }
}

}  // namespace

bool LiesOnPlatform(float px, float py, const Platform& p) {
  return py == p.y - kStandingOffset && px >= p.x1 && px <= p.x2;
}

void ApplyGravity(GameState& g) {
  if (g.flight == 1) {
    Boundary(601);
    return;
  }
  if (g.player.onGround == 0) {
    Boundary(602);
    g.player.y = g.player.y + 1;
    Boundary(603);
  }
}

void ClearGroundOutsideSpans(GameState& g) {
  // All 28 tests run; x is not changed here, so their order cannot matter.
  for (const Platform& p : g.platforms) {
    Boundary(701);
    if (g.player.x < p.x1) {
      Boundary(702);
      g.player.onGround = 0;
      Boundary(703);
    }
  }
  for (const Platform& p : g.platforms) {
    Boundary(711);
    if (g.player.x > p.x2) {
      Boundary(712);
      g.player.onGround = 0;
      Boundary(713);
    }
  }
}

void ApplyStandingRules(GameState& g) {
  Player& player = g.player;
  // Later platforms see x as moved by the slide steps of earlier ones.
  for (int i = 0; i < kPlatformCount; ++i) {
    Boundary(801);
    const Platform& p = g.platforms[i];
    if (!LiesOnPlatform(player.x, player.y, p)) continue;
    Boundary(802);
    player.onGround = 1;
    Boundary(803);
    if (HasSlidePart(i) && p.kind == AsField(Slippery)) Slide(player);
    if (g.heatProof == 0 && p.kind == AsField(Hot)) Heat(player);
  }
}

void WrapPlayer(GameState& g) {
  if (g.player.x > kFieldRightEdge) {
    Boundary(1101);
    g.player.x = kRightLanding;
    Boundary(1102);
  }
  if (g.player.x < kFieldLeftEdge) {
    Boundary(1103);
    g.player.x = kLeftLanding;
    Boundary(1104);
  }
}

bool CheckFall(GameState& g) {
  if (g.player.y <= kFallLimit) return false;
  Boundary(1201);
  g.player.y = kReentryRow;
  Boundary(1202);
  for (int i = 0; i < 3; ++i) MoveToTopRowIfActive(g.*kEnemiesInOrder[i], 1203 + 2 * i);
  return true;
}

}  // namespace game
