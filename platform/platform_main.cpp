#include "platform/platform_main.h"

namespace platform {

// Not yet built.
int RunProgram(int, char**) { return 0; }

}  // namespace platform
