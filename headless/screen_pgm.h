#pragma once
#include <string>

#include "runtime/screen.h"

namespace headless {

// "P5\n640 350\n15\n", then one byte per pixel (its palette index), row by row from the top.
std::string ScreenPgm(const rt::Screen& screen);
// Writes beside the target first and renames it into place, so a failed write
// leaves no half-written picture. Empty on success, else what went wrong.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace headless
