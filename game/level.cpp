#include "game/level.h"

#include <cmath>

#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr int kFirstRandomPlatform = 1;

// Level-start action numbers, ahead of the Frame's hundreds.
enum LevelAction {
  kCleared = 11,
  kCounted = 12,
  kStartY = 13,
  kStartX1 = 14,
  kStartX2 = 15,
  kStartKind = 16,
  kDrewY = 21,
  kDrewX1 = 22,
  kDrewLength = 23,
  kDrewKind = 24,
  kSetX2 = 25,
};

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
  Boundary(kCleared);
  g.levelNumber = g.levelNumber + 1;
  Boundary(kCounted);

  Platform& start = g.platforms[0];
  start.y = 21;
  Boundary(kStartY);
  start.x1 = 150;
  Boundary(kStartX1);
  start.x2 = 250;
  Boundary(kStartX2);
  start.kind = AsField(Plain);
  Boundary(kStartKind);

  for (int i = kFirstRandomPlatform; i < kPlatformCount; ++i) {
    Platform& p = g.platforms[i];
    p.y = RandomWhole(300);
    Boundary(kDrewY);
    p.x1 = RandomWhole(500);
    Boundary(kDrewX1);
    p.length = RandomWhole(300);
    Boundary(kDrewLength);
    p.kind = RandomWhole(2);
    Boundary(kDrewKind);
  }
  // x2 only once all 52 draws are made.
  for (int i = kFirstRandomPlatform; i < kPlatformCount; ++i) {
    Platform& p = g.platforms[i];
    p.x2 = p.x1 + p.length;
    Boundary(kSetX2);
  }
}

}  // namespace game
