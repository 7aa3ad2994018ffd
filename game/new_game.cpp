#include "game/new_game.h"

#include "game/runtime_calls.h"

namespace game {

void NewGame(GameState& g) {
  // Single precision holds every value the game makes exactly, so the
  // arithmetic is done in float and double; nothing to select here.
  SetScreenMode();
  Boundary(2);
  RequestFullScreen();
  Boundary(3);
  g.player.hp = 9000;
  Boundary(4);
  g.player.x = 200;
  Boundary(5);
  g.player.y = 8;
  Boundary(6);
}

}  // namespace game
