#pragma once

namespace platform {

// The whole real program: audio, threads, window, event loop. Returns the exit status.
int RunProgram(int argc, char** argv);

}  // namespace platform
