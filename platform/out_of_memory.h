#pragma once
#include "runtime/runtime.h"

namespace platform {

// An exhausted allocation on any thread shows the critical-error dialog and ends the process.
void InstallOutOfMemoryHandler(rt::Runtime& runtime);

}  // namespace platform
