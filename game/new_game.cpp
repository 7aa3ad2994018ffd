#include "game/new_game.h"

#include "game/runtime_calls.h"

namespace game {

namespace {

enum NewGameAction { kScreenModeSet = 2, kFullScreenAsked = 3, kHpSet = 4, kXSet = 5, kYSet = 6 };

}  // namespace

void NewGame(GameState& g) {
  // Single precision holds every value the game makes exactly, so the
  // arithmetic is done in float and double; nothing to select here.
  SetScreenMode();
  Boundary(kScreenModeSet);
  RequestFullScreen();
  Boundary(kFullScreenAsked);
  g.player.hp = 9000;
  Boundary(kHpSet);
  g.player.x = 200;
  Boundary(kXSet);
  g.player.y = 8;
  Boundary(kYSet);
}

}  // namespace game
