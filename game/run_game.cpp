#include "game/run_game.h"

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

void RunGame(GameState& g) {
  NewGame(g);
  for (;;) {
    Boundary(1);
    BuildLevel(g);
    while (RunFrame(g) == FrameEnd::Next) {
    }
  }
}

FrameEnd RunFrame(GameState& g) {
  Boundary(100);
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
    Boundary(1200);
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
  KeyPollLoop(g);
  Boundary(2200);
  return FrameEnd::Next;
}

void KeyPollLoop(GameState& g) {
  for (;;) {
    Boundary(2201);
    g.keyString = ReadKey();
    Boundary(2202);
    if (g.keyString.empty()) {
      g.idlePolls = g.idlePolls + 1;
      Boundary(2203);
    } else {
      ApplyKey(g);
      Boundary(2204);
    }
    if (g.idlePolls == kIdlePollsPerFrame) {
      g.idlePolls = 0;
      Boundary(2205);
      return;
    }
  }
}

void ApplyKey(GameState& g) {
  const rt::KeyString& key = g.keyString;
  if (key == "4") {
    g.player.x = g.player.x - 1;
    Boundary(2211);
    g.player.slideDirection = 1;
  } else if (key == "6") {
    g.player.x = g.player.x + 1;
    Boundary(2212);
    g.player.slideDirection = 2;
  } else if (key == "8") {
    if (g.flight == 1) {
      g.player.y = g.player.y - 1;
      Boundary(2213);
      g.player.slideDirection = 0;
    }
  } else if (key == "2") {
    if (g.flight == 1) {
      g.player.y = g.player.y + 1;
      Boundary(2214);
      g.player.slideDirection = 0;
    }
  } else {
    if (key == "s" && ToggleAcidMode(g)) return;
    if (key == "a") {
      FireShot(g, Left);
    } else if (key == "d") {
      FireShot(g, Right);
    } else if (key == "w") {
      FireShot(g, Up);
    } else if (key == "x") {
      FireShot(g, Down);
    }
  }
}

}  // namespace game
