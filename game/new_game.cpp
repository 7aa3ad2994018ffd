#include "game/new_game.h"

#include "game/action_numbers.h"
#include "game/runtime_calls.h"

namespace game {

void NewGame(GameState& g) {
  // Single precision holds every value the game makes exactly, so the
  // arithmetic is done in float and double; nothing to select here.
  SetScreenMode();
  Boundary(kNewGameActions.screenModeSet);
  RequestFullScreen();
  Boundary(kNewGameActions.fullScreenAsked);
  g.player.hp = 9000;
  Boundary(kNewGameActions.hpSet);
  g.player.x = 200;
  Boundary(kNewGameActions.xSet);
  g.player.y = 8;
  Boundary(kNewGameActions.ySet);
}

}  // namespace game
