/*
 * Decides how the player falls, stands, slides, takes heat and wraps round. player.onGround links
 * the steps: ClearGroundOutsideSpans drops it, ApplyStandingRules sets it again where a platform
 * carries the player, and ApplyGravity reads it. The setting has to come between the clearing and
 * the next gravity step, or a standing player sinks. LiesOnPlatform also serves the flame and orb
 * rules in heat_and_orb.cpp, so changing it moves where projectiles affect platforms.
 */
#include "game/player_rules.h"

#include "game/action_numbers.h"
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

void SlideStep(Player& player, float step, const SlideStepActions& actions) {
  Boundary(actions.testHeld);
  player.x = player.x + step;
  Boundary(actions.moved);
  player.slideSteps = player.slideSteps + 1;
  Boundary(actions.counted);
}

// Moves one column per call and ends after ten, so direction 1 from column 300 stops at 290. With
// slideDirection at 0 neither test holds and the player stays put.
void Slide(Player& player) {
  Boundary(kStandingActions.sliding);
  if (player.slideDirection == kSlideLeft) SlideStep(player, -1, kStandingActions.slideLeft);
  if (player.slideDirection == kSlideRight) SlideStep(player, 1, kStandingActions.slideRight);
  if (player.slideSteps == kSlideLength) {
    Boundary(kStandingActions.slideEnds);
    player.slideDirection = 0;
    Boundary(kStandingActions.slideDirectionCleared);
    player.slideSteps = 0;
    Boundary(kStandingActions.slideStepsCleared);
  }
}

// Every sixth tick costs one hp. Ticks are not cleared when the player steps off, so four from one
// hot platform leave only two for the next.
void Heat(Player& player) {
  Boundary(kStandingActions.heating);
  player.heatTicks = player.heatTicks + 1;
  Boundary(kStandingActions.heatCounted);
  if (player.heatTicks == kHeatPeriod) {
    Boundary(kStandingActions.heatPeriodReached);
    player.hp = player.hp - 1;
    Boundary(kStandingActions.hpLost);
    player.heatTicks = 0;
    Boundary(kStandingActions.heatCleared);
  }
}

void MoveToTopRowIfActive(Enemy& enemy, const ReentryActions& actions) {
  if (enemy.state == 1) {
    Boundary(actions.active);
    enemy.y = kReentryRow;
    Boundary(actions.rowSet);
  }
}

}  // namespace

// The row must match exactly: the start platform on row 21 carries a player on row 9, from column
// 150 to 250 inclusive. Gravity's single-row steps keep a fall from skipping that row.
bool LiesOnPlatform(float px, float py, const Platform& p) {
  return py == p.y - kStandingOffset && px >= p.x1 && px <= p.x2;
}

void ApplyGravity(GameState& g) {
  if (g.flight == 1) {
    Boundary(kGravityActions.flying);
    return;
  }
  if (g.player.onGround == 0) {
    Boundary(kGravityActions.falling);
    g.player.y = g.player.y + 1;
    Boundary(kGravityActions.movedDown);
  }
}

void ClearGroundOutsideSpans(GameState& g) {
  // All 28 tests run; x is not changed here, so their order cannot matter.
  for (const Platform& p : g.platforms) {
    Boundary(kGroundActions.leftOfSpan.looked);
    // Being left of even one platform clears the flag, whichever platform the player is on.
    if (g.player.x < p.x1) {
      Boundary(kGroundActions.leftOfSpan.outside);
      g.player.onGround = 0;
      Boundary(kGroundActions.leftOfSpan.groundCleared);
    }
  }
  for (const Platform& p : g.platforms) {
    Boundary(kGroundActions.rightOfSpan.looked);
    if (g.player.x > p.x2) {
      Boundary(kGroundActions.rightOfSpan.outside);
      g.player.onGround = 0;
      Boundary(kGroundActions.rightOfSpan.groundCleared);
    }
  }
}

void ApplyStandingRules(GameState& g) {
  Player& player = g.player;
  // Later platforms see x as moved by the slide steps of earlier ones.
  for (int i = 0; i < kPlatformCount; ++i) {
    Boundary(kStandingActions.looked);
    const Platform& p = g.platforms[i];
    if (!LiesOnPlatform(player.x, player.y, p)) continue;
    Boundary(kStandingActions.onPlatform);
    player.onGround = 1;
    Boundary(kStandingActions.groundSet);
    if (HasSlidePart(i) && p.kind == AsField(Slippery)) Slide(player);
    if (g.heatProof == 0 && p.kind == AsField(Hot)) Heat(player);
  }
}

// The edges themselves still count as inside: 611 stays, 612 becomes 1 and -12 becomes 600. Both
// landing columns lie between the edges, so the second test cannot undo the first.
void WrapPlayer(GameState& g) {
  if (g.player.x > kFieldRightEdge) {
    Boundary(kWrapActions.pastRight);
    g.player.x = kRightLanding;
    Boundary(kWrapActions.landedLeft);
  }
  if (g.player.x < kFieldLeftEdge) {
    Boundary(kWrapActions.pastLeft);
    g.player.x = kLeftLanding;
    Boundary(kWrapActions.landedRight);
  }
}

// Row 312 is still in play and 313 is a fall. The player's column is kept, and enemies that are
// not active keep their row.
bool CheckFall(GameState& g) {
  if (g.player.y <= kFallLimit) return false;
  Boundary(kFallActions.fell);
  g.player.y = kReentryRow;
  Boundary(kFallActions.rowSet);
  for (int i = 0; i < 3; ++i) MoveToTopRowIfActive(g.*kEnemiesInOrder[i], kFallActions.reentry[i]);
  return true;
}

}  // namespace game
