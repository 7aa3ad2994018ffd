/*
 * Passes the command line straight to platform::RunProgram, whose result becomes the exit code.
 */
#include "platform/platform_main.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv); }
