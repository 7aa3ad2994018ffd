#pragma once

namespace rt {

enum ExitStatus : int {
  kExitNormal = 0,
  kExitNoDisplayMode = 1,  // no suitable OpenGL mode, or a fatal window-library error
  kExitAfterFailure = 3,   // a reported failure ended the run (critical error, or No in the error dialog)
  kExitNoAudioDevice = 111,
  kExitNoAudioContext = 222,
};

}  // namespace rt
