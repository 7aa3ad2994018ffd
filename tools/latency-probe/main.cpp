// latency-probe [KEYS] [freeglut options]: runs the real program on $DISPLAY,
// types KEYS keys (default 30, "4" and "6" in turn) at its window one at a
// time, prints how long each took to reach the picture and how much CPU the
// presentation thread used meanwhile, then ends the program (status 0).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/platform_main.h"
#include "tools/latency-probe/latency_probe.h"

namespace {
constexpr int kDefaultKeys = 30;
constexpr int kMaxKeys = 10000;

bool IsNumber(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }
}  // namespace

int main(int argc, char** argv) {
  int keys = kDefaultKeys;
  if (argc > 1 && IsNumber(argv[1])) {
    keys = std::atoi(argv[1]);
    argv[1] = argv[0];  // the rest is the program's own command line
    ++argv;
    --argc;
  }
  if (keys < 1 || keys > kMaxKeys) {
    std::fprintf(stderr, "usage: latency-probe [KEYS 1-%d] [freeglut options]\n", kMaxKeys);
    return 2;
  }
  auto* probe = new LatencyProbe(keys);  // used by the program's threads until the process ends
  return platform::RunProgram(argc, argv, probe);
}
