#include "game/heat_and_orb.h"

#include "game/player_rules.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kFlameDwellLimit = 200;  // the kind steps up on the match after this
constexpr float kOrbDwellLimit = 50;
constexpr int kStartPlatform = 0;
constexpr int kLastPlatform = kPlatformCount - 1;

void StepUpKind(GameState& g, Platform& p, float from, float to, int action) {
  if (g.flameDwell > kFlameDwellLimit && p.kind == from) {
    Boundary(action);
    p.kind = to;
    Boundary(action + 1);
    g.flameDwell = 0;
    Boundary(action + 2);
  }
}

// The tests run one after another on the values the one before left, so a
// slippery platform needs two full runs of the count to become hot.
void HeatRandomPlatform(GameState& g, Platform& p) {
  StepUpKind(g, p, AsField(Slippery), AsField(Plain), 910);
  StepUpKind(g, p, AsField(Plain), AsField(Hot), 913);
  if (g.flameDwell > kFlameDwellLimit) {
    Boundary(916);
    g.flameDwell = 0;
    Boundary(917);
  }
}

void HeatStartPlatform(GameState& g, Platform& p) {
  if (g.flameDwell > kFlameDwellLimit) {
    Boundary(920);
    p.kind = AsField(Hot);
    Boundary(921);
    g.flameDwell = 0;
    Boundary(922);
  }
}

void HeatPlatform(GameState& g, int index) {
  Platform& p = g.platforms[index];
  Boundary(901);
  if (!LiesOnPlatform(g.flameEnemy.projectile.x, g.flameEnemy.projectile.y, p)) return;
  Boundary(902);
  g.flameDwell = g.flameDwell + 1;
  Boundary(903);
  if (index == kStartPlatform) {
    HeatStartPlatform(g, p);
  } else {
    HeatRandomPlatform(g, p);
  }
}

void SinkPlatform(GameState& g, Platform& p) {
  Boundary(1001);
  if (!LiesOnPlatform(g.orbEnemy.projectile.x, g.orbEnemy.projectile.y, p)) return;
  Boundary(1002);
  if (g.orbPressed != 1) {
    Boundary(1003);
    g.orbPressed = 1;
    Boundary(1004);
    p.y = p.y + 1;
    Boundary(1005);
  }
  g.orbDwell = g.orbDwell + 1;
  Boundary(1006);
  if (g.orbDwell == kOrbDwellLimit) {
    Boundary(1007);
    g.orbPressed = 0;
    Boundary(1008);
    g.orbDwell = 0;
    Boundary(1009);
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
