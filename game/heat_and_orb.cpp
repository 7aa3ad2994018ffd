#include "game/heat_and_orb.h"

#include "game/action_numbers.h"
#include "game/player_rules.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kFlameDwellLimit = 200;  // the kind steps up on the match after this
constexpr float kOrbDwellLimit = 50;
constexpr int kStartPlatform = 0;
constexpr int kLastPlatform = kPlatformCount - 1;

void StepUpKind(GameState& g, Platform& p, float from, float to, const KindStepActions& actions) {
  if (g.flameDwell > kFlameDwellLimit && p.kind == from) {
    Boundary(actions.testHeld);
    p.kind = to;
    Boundary(actions.kindSet);
    g.flameDwell = 0;
    Boundary(actions.dwellCleared);
  }
}

// The tests run one after another on the values the one before left, so a
// slippery platform needs two full runs of the count to become hot.
void HeatRandomPlatform(GameState& g, Platform& p) {
  StepUpKind(g, p, AsField(Slippery), AsField(Plain), kFlameHeatActions.slipperyToPlain);
  StepUpKind(g, p, AsField(Plain), AsField(Hot), kFlameHeatActions.plainToHot);
  if (g.flameDwell > kFlameDwellLimit) {
    Boundary(kFlameHeatActions.dwellOverLimit);
    g.flameDwell = 0;
    Boundary(kFlameHeatActions.dwellCleared);
  }
}

void HeatStartPlatform(GameState& g, Platform& p) {
  if (g.flameDwell > kFlameDwellLimit) {
    Boundary(kFlameHeatActions.startPlatformHeats);
    p.kind = AsField(Hot);
    Boundary(kFlameHeatActions.startKindSet);
    g.flameDwell = 0;
    Boundary(kFlameHeatActions.startDwellCleared);
  }
}

void HeatPlatform(GameState& g, int index) {
  Platform& p = g.platforms[index];
  Boundary(kFlameHeatActions.looked);
  if (!LiesOnPlatform(g.flameEnemy.projectile.x, g.flameEnemy.projectile.y, p)) return;
  Boundary(kFlameHeatActions.flameOnPlatform);
  g.flameDwell = g.flameDwell + 1;
  Boundary(kFlameHeatActions.dwellCounted);
  if (index == kStartPlatform) {
    HeatStartPlatform(g, p);
  } else {
    HeatRandomPlatform(g, p);
  }
}

void SinkPlatform(GameState& g, Platform& p) {
  Boundary(kOrbSinkingActions.looked);
  if (!LiesOnPlatform(g.orbEnemy.projectile.x, g.orbEnemy.projectile.y, p)) return;
  Boundary(kOrbSinkingActions.orbOnPlatform);
  if (g.orbPressed != 1) {
    Boundary(kOrbSinkingActions.notPressed);
    g.orbPressed = 1;
    Boundary(kOrbSinkingActions.pressedSet);
    p.y = p.y + 1;
    Boundary(kOrbSinkingActions.platformSunk);
  }
  g.orbDwell = g.orbDwell + 1;
  Boundary(kOrbSinkingActions.dwellCounted);
  if (g.orbDwell == kOrbDwellLimit) {
    Boundary(kOrbSinkingActions.dwellLimitReached);
    g.orbPressed = 0;
    Boundary(kOrbSinkingActions.pressedCleared);
    g.orbDwell = 0;
    Boundary(kOrbSinkingActions.dwellCleared);
  }
}

}  // namespace

// Highest number first, the start platform last: with the shared count the
// order decides which platform a change falls on.
void ApplyFlameHeat(GameState& g) {
  for (int i = kLastPlatform; i >= 1; --i) HeatPlatform(g, i);
  HeatPlatform(g, kStartPlatform);
}

// The orb never presses the start platform.
void ApplyOrbSinking(GameState& g) {
  for (int i = kLastPlatform; i >= 1; --i) SinkPlatform(g, g.platforms[i]);
}

}  // namespace game
