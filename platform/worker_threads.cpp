/*
 * Holds the bodies of the game and timer threads, each of which ends by reporting itself stopped
 * to ProgramStop.
 */
#include "platform/worker_threads.h"

#include <chrono>
#include <memory>
#include <thread>

#include "game/game_state.h"
#include "game/run_game.h"
#include "game/runtime_calls.h"
#include "platform/thread_name.h"

namespace platform {

void RunGameThread(rt::Runtime& runtime, ProgramStop& stop) {
  NameThisThread(kGameThreadName);
  stop.SetGameThread(std::this_thread::get_id());
  try {
    game::BindRuntime(&runtime);
    auto state = std::make_unique<game::GameState>();
    game::RunGame(*state);
  } catch (const rt::GameThreadStop&) {
  }
  // Reached after a normal return as well as a GameThreadStop, with the game state already
  // destroyed; Finish waits for this report.
  stop.GameThreadStopped();
}

void RunTimerThread(ProgramStop& stop) {
  NameThisThread(kTimerThreadName);
  while (!stop.TimerShouldStop()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stop.TimerThreadStopped();
}

}  // namespace platform
