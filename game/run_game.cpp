/*
 * Drives the game thread: one NewGame, then a level start and a run of Frames until one ends at
 * its fall, over and over. A Frame applies its rules in a fixed order and then polls keys until
 * enough polls have come back empty, so idle polling sets its length. Keys change the GameState
 * after the rules have run, so their effect is drawn in the next Frame. The Boundary calls between
 * the actions are where pending events get handled.
 */
#include "game/run_game.h"

#include "game/action_numbers.h"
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

// Whole numbers this small are exact in a float, so a count going up by 1 from 0 meets this value
// exactly and == can end the loop.
constexpr float kIdlePollsPerFrame = 10000;

// Works in flight and out of it. slideDirection becomes 1 after a step left and 2 after a step
// right; FlyY sets it to 0.
void MoveX(GameState& g, float dx, float slideDirection) {
  g.player.x = g.player.x + dx;
  Boundary(kKeyPollActions.movedX);
  g.player.slideDirection = slideDirection;
  Boundary(kKeyPollActions.slideSet);
}

// Outside flight the key changes nothing, and slideDirection keeps its value too.
void FlyY(GameState& g, float dy) {
  if (g.flight == 1) {
    Boundary(kKeyPollActions.inFlight);
    g.player.y = g.player.y + dy;
    Boundary(kKeyPollActions.movedY);
    g.player.slideDirection = 0;
    Boundary(kKeyPollActions.slideSet);
  }
}

}  // namespace

// A fall leads back to StartLevel but not to NewGame, so whatever BuildLevel leaves alone carries
// over into the restarted level.
void RunGame(GameState& g) {
  NewGame(g);
  for (;;) {
    StartLevel(g);
    while (RunFrame(g) == FrameEnd::Next) {
    }
  }
}

void StartLevel(GameState& g) {
  Boundary(kLevelStartActions.begins);
  BuildLevel(g);
}

// A Frame that fell skips the key polling, so it returns without waiting for idle polls.
FrameEnd RunFrame(GameState& g) {
  if (RunFrameRules(g) == FrameEnd::Fell) return FrameEnd::Fell;
  KeyPollLoop(g);
  Boundary(kFrameActions.pollLoopDone);
  return FrameEnd::Next;
}

FrameEnd RunFrameRules(GameState& g) {
  Boundary(kFrameActions.begins);
  DrawFrame(g);  // steps 1 to 4
  ApplyProjectileDamage(g);
  Boundary(kFrameActions.damageDone);
  ApplyGravity(g);
  Boundary(kFrameActions.gravityDone);
  ClearGroundOutsideSpans(g);
  Boundary(kFrameActions.groundDone);
  ApplyStandingRules(g);
  Boundary(kFrameActions.standingDone);
  ApplyFlameHeat(g);
  Boundary(kFrameActions.flameHeatDone);
  ApplyOrbSinking(g);
  Boundary(kFrameActions.orbSinkingDone);
  WrapPlayer(g);
  Boundary(kFrameActions.wrapDone);
  // A fall leaves here, so enemies, burn, shot, pickups and the game end test do not run in that
  // Frame.
  if (CheckFall(g)) {
    Boundary(kFrameActions.endsAtFall);
    return FrameEnd::Fell;
  }
  Boundary(kFrameActions.fallTested);
  UpdateEnemies(g);
  Boundary(kFrameActions.enemiesDone);
  ApplyBurn(g);
  Boundary(kFrameActions.burnDone);
  // This may clear acidAvailable, while acidMode stays set until ClearAcidModeWithoutAcid further
  // down. UpdateShot, in between, therefore still treats a shot as acid in the Frame that finds
  // the acid used up.
  CheckAcidExhausted(g);
  Boundary(kFrameActions.acidTested);
  UpdateShot(g);
  Boundary(kFrameActions.shotDone);
  UpdatePickups(g);
  Boundary(kFrameActions.pickupsDone);
  UpdatePowerUpTimers(g);
  Boundary(kFrameActions.powerUpsDone);
  UpdateBoots(g);
  Boundary(kFrameActions.bootsDone);
  ClearAcidModeWithoutAcid(g);
  Boundary(kFrameActions.acidModeDone);
  CheckGameEnd(g);
  Boundary(kFrameActions.gameEndTested);
  return FrameEnd::Next;
}

// Any number of keys can be applied in one Frame. The empty polls need not follow each other: 4000
// empty ones, a key and 6000 more end the loop just the same.
void KeyPollLoop(GameState& g) {
  for (;;) {
    Boundary(kKeyPollActions.polling);
    g.keyString = ReadKey();
    Boundary(kKeyPollActions.polled);
    if (g.keyString.empty()) {
      Boundary(kKeyPollActions.pollWasEmpty);
      g.idlePolls = g.idlePolls + 1;
      Boundary(kKeyPollActions.idleCounted);
    } else {
      ApplyKey(g);
      Boundary(kKeyPollActions.keyApplied);
    }
    // Only empty polls count, so a poll that read a key never ends the loop.
    if (g.idlePolls == kIdlePollsPerFrame) {
      Boundary(kKeyPollActions.loopEnds);
      // Cleared on the way out, so the next Frame counts a full 10000 again.
      g.idlePolls = 0;
      Boundary(kKeyPollActions.idleReset);
      return;
    }
  }
}

void ApplyKey(GameState& g) {
  // Exact string compares: upper case and the two-character special keys match nothing.
  const rt::KeyString& key = g.keyString;
  if (key == "4") {
    Boundary(kKeyPollActions.keyMatched);
    MoveX(g, -1, 1);
  } else if (key == "6") {
    Boundary(kKeyPollActions.keyMatched);
    MoveX(g, 1, 2);
  } else if (key == "8") {
    Boundary(kKeyPollActions.keyMatched);
    FlyY(g, -1);
  } else if (key == "2") {
    Boundary(kKeyPollActions.keyMatched);
    FlyY(g, 1);
  } else {
    if (key == "s") {
      Boundary(kKeyPollActions.keyMatched);
      // When nothing was switched, control goes on to the tests below, which "s" cannot match.
      if (ToggleAcidMode(g)) return;
    }
    if (key == "a") {
      Boundary(kKeyPollActions.keyMatched);
      FireShot(g, Left);
    } else if (key == "d") {
      Boundary(kKeyPollActions.keyMatched);
      FireShot(g, Right);
    } else if (key == "w") {
      Boundary(kKeyPollActions.keyMatched);
      FireShot(g, Up);
    } else if (key == "x") {
      Boundary(kKeyPollActions.keyMatched);
      FireShot(g, Down);
    }
  }
}

}  // namespace game
