#include "game/run_game.h"

#include "game/boots.h"
#include "game/end_screens.h"
#include "game/enemies.h"
#include "game/frame_drawing.h"
#include "game/heat_and_orb.h"
#include "game/level.h"
#include "game/new_game.h"
#include "game/pickups.h"
#include "game/player_rules.h"
#include "game/runtime_calls.h"
#include "game/shot.h"

namespace game {

namespace {

constexpr float kIdlePollsPerFrame = 10000;

// Action numbers: 100 x Frame step, plus a number within the step.
enum SpineAction {
  kLevelStartBegins = 10,
  kFrameBegins = 100,
  kFell = 1201,
  kPollBegins = 2201,
  kPolled = 2202,
  kPollWasEmpty = 2203,
  kIdleCounted = 2204,
  kKeyApplied = 2205,
  kLoopEnds = 2206,
  kIdleReset = 2207,
  kKeyMatched = 2210,
  kKeyInFlight = 2211,
  kKeyMovedX = 2212,
  kKeyMovedY = 2213,
  kKeySetSlide = 2214,
};

void MoveX(GameState& g, float dx, float slideDirection) {
  g.player.x = g.player.x + dx;
  Boundary(kKeyMovedX);
  g.player.slideDirection = slideDirection;
  Boundary(kKeySetSlide);
}

void FlyY(GameState& g, float dy) {
  if (g.flight == 1) {
    Boundary(kKeyInFlight);
    g.player.y = g.player.y + dy;
    Boundary(kKeyMovedY);
    g.player.slideDirection = 0;
    Boundary(kKeySetSlide);
  }
}

}  // namespace

void RunGame(GameState& g) {
  NewGame(g);
  for (;;) {
    StartLevel(g);
    while (RunFrame(g) == FrameEnd::Next) {
    }
  }
}

void StartLevel(GameState& g) {
  Boundary(kLevelStartBegins);
  BuildLevel(g);
}

FrameEnd RunFrame(GameState& g) {
  if (RunFrameRules(g) == FrameEnd::Fell) return FrameEnd::Fell;
  KeyPollLoop(g);
  Boundary(2200);
  return FrameEnd::Next;
}

FrameEnd RunFrameRules(GameState& g) {
  Boundary(kFrameBegins);
  DrawFrame(g);  // steps 1 to 4
  ApplyProjectileDamage(g);
  Boundary(500);
  ApplyGravity(g);
  Boundary(600);
  ClearGroundOutsideSpans(g);
  Boundary(700);
  ApplyStandingRules(g);
  Boundary(800);
  ApplyFlameHeat(g);
  Boundary(900);
  ApplyOrbSinking(g);
  Boundary(1000);
  WrapPlayer(g);
  Boundary(1100);
  if (CheckFall(g)) {
    Boundary(kFell);
    return FrameEnd::Fell;
  }
  Boundary(1200);
  UpdateEnemies(g);
  Boundary(1300);
  ApplyBurn(g);
  Boundary(1400);
  CheckAcidExhausted(g);
  Boundary(1500);
  UpdateShot(g);
  Boundary(1600);
  UpdatePickups(g);
  Boundary(1700);
  UpdatePowerUpTimers(g);
  Boundary(1800);
  UpdateBoots(g);
  Boundary(1900);
  ClearAcidModeWithoutAcid(g);
  Boundary(2000);
  CheckGameEnd(g);
  Boundary(2100);
  return FrameEnd::Next;
}

void KeyPollLoop(GameState& g) {
  for (;;) {
    Boundary(kPollBegins);
    g.keyString = ReadKey();
    Boundary(kPolled);
    if (g.keyString.empty()) {
      Boundary(kPollWasEmpty);
      g.idlePolls = g.idlePolls + 1;
      Boundary(kIdleCounted);
    } else {
      ApplyKey(g);
      Boundary(kKeyApplied);
    }
    // Only empty polls count, so a poll that read a key never ends the loop.
    if (g.idlePolls == kIdlePollsPerFrame) {
      Boundary(kLoopEnds);
      g.idlePolls = 0;
      Boundary(kIdleReset);
      return;
    }
  }
}

void ApplyKey(GameState& g) {
  // Exact string compares: upper case and the two-character special keys match nothing.
  const rt::KeyString& key = g.keyString;
  if (key == "4") {
    Boundary(kKeyMatched);
    MoveX(g, -1, 1);
  } else if (key == "6") {
    Boundary(kKeyMatched);
    MoveX(g, 1, 2);
  } else if (key == "8") {
    Boundary(kKeyMatched);
    FlyY(g, -1);
  } else if (key == "2") {
    Boundary(kKeyMatched);
    FlyY(g, 1);
  } else {
    if (key == "s") {
      Boundary(kKeyMatched);
      if (ToggleAcidMode(g)) return;
    }
    if (key == "a") {
      Boundary(kKeyMatched);
      FireShot(g, Left);
    } else if (key == "d") {
      Boundary(kKeyMatched);
      FireShot(g, Right);
    } else if (key == "w") {
      Boundary(kKeyMatched);
      FireShot(g, Up);
    } else if (key == "x") {
      Boundary(kKeyMatched);
      FireShot(g, Down);
    }
  }
}

}  // namespace game
