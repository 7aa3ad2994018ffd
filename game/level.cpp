#include "game/level.h"

#include <cmath>

#include "game/action_numbers.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr int kFirstRandomPlatform = 1;

}  // namespace

float WholeOfScaledFraction(float fraction, float k) {
  // The product must be rounded to float before the floor: just below a whole
  // number the rounding lifts it onto that number. volatile keeps a compiler
  // from carrying the product in a wider register.
  volatile float product = fraction * k;
  return std::floor(product);
}

float RandomWhole(float k) {
  const float seconds = TimeOfDay();
  ReseedRandom(static_cast<double>(seconds));
  return WholeOfScaledFraction(RandomFraction(), k);
}

void BuildLevel(GameState& g) {
  ClearScreen();
  Boundary(kLevelStartActions.cleared);
  g.levelNumber = g.levelNumber + 1;
  Boundary(kLevelStartActions.counted);

  Platform& start = g.platforms[0];
  start.y = 21;
  Boundary(kLevelStartActions.startYSet);
  start.x1 = 150;
  Boundary(kLevelStartActions.startX1Set);
  start.x2 = 250;
  Boundary(kLevelStartActions.startX2Set);
  start.kind = AsField(Plain);
  Boundary(kLevelStartActions.startKindSet);

  for (int i = kFirstRandomPlatform; i < kPlatformCount; ++i) {
    Platform& p = g.platforms[i];
    p.y = RandomWhole(300);
    Boundary(kLevelStartActions.yDrawn);
    p.x1 = RandomWhole(500);
    Boundary(kLevelStartActions.x1Drawn);
    p.length = RandomWhole(300);
    Boundary(kLevelStartActions.lengthDrawn);
    p.kind = RandomWhole(2);
    Boundary(kLevelStartActions.kindDrawn);
  }
  // x2 only once all 52 draws are made.
  for (int i = kFirstRandomPlatform; i < kPlatformCount; ++i) {
    Platform& p = g.platforms[i];
    p.x2 = p.x1 + p.length;
    Boundary(kLevelStartActions.x2Set);
  }
}

}  // namespace game
