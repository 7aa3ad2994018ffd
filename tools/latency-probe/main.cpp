// latency-probe [KEYS] [freeglut options]: runs the real program on $DISPLAY,
// types KEYS keys (default 30, "4" and "6" in turn) at its window one at a
// time, prints how long each took to reach the picture and how much CPU the
// presentation thread used meanwhile, then ends the program (status 0).
#include <string_view>

#include "cli/tool_args.h"
#include "platform/platform_main.h"
#include "tools/latency-probe/latency_probe.h"

namespace {
constexpr int kDefaultKeys = 30;
constexpr int kMaxKeys = 10000;

bool IsFreeglutFlag(std::string_view s) {
  return s == "-direct" || s == "-indirect" || s == "-iconic" || s == "-gldebug" || s == "-sync";
}
}  // namespace

int main(int argc, char** argv) {
  tool_args::Reader args(argc, argv,
                         "latency-probe [KEYS 1-10000] [-display DISPLAY] [-geometry WxH+X+Y] [-direct] "
                         "[-indirect] [-iconic] [-gldebug] [-sync]");
  const bool keysGiven = args.More() && !args.Peek().starts_with('-');
  const int keys = keysGiven ? static_cast<int>(args.Number("KEYS", 1, kMaxKeys)) : kDefaultKeys;
  // The rest goes to freeglut, which would pass over what it does not know.
  while (args.More()) {
    const std::string_view option = args.Text("an option");
    if (option == "-display") {
      args.Text("DISPLAY after -display");
    } else if (option == "-geometry") {
      args.Text("WxH+X+Y after -geometry");
    } else if (!IsFreeglutFlag(option)) {
      args.Reject("an argument is neither KEYS nor a freeglut option");
    }
  }
  if (!args.Good()) return args.Usage();
  if (keysGiven) {
    argv[1] = argv[0];  // the rest is the program's own command line
    ++argv;
    --argc;
  }
  auto* probe = new LatencyProbe(keys);  // used by the program's threads until the process ends
  return platform::RunProgram(argc, argv, probe);
}
