#pragma once
// The game thread and the idle timer-event thread.
#include "platform/program_stop.h"
#include "runtime/runtime.h"

namespace platform {

// Runs the game until it stops at a step boundary, then reports it stopped.
void RunGameThread(rt::Runtime& runtime, ProgramStop& stop);
// The game sets no timers: this thread only waits for the stop.
void RunTimerThread(ProgramStop& stop);

}  // namespace platform
