#pragma once
#include <string>

#include "runtime/screen.h"

namespace headless {

// "P5\n640 350\n15\n", then one byte per pixel (its palette index), row by row from the top.
std::string ScreenPgm(const rt::Screen& screen);

}  // namespace headless
