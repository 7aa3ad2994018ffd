#pragma once
#include "platform/probe_hooks.h"

namespace platform {

// The whole real program: audio, threads, window, event loop. Returns the exit status.
// `hooks`: a measuring tool's view of the running program; the game passes none.
int RunProgram(int argc, char** argv, ProbeHooks* hooks = nullptr);

}  // namespace platform
