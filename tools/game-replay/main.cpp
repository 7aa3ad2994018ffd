// Runs the game headless from a scenario on standard input and prints one JSON
// line per Frame; see scenario.h for the commands.
#include <iostream>

#include "cli/tool_args.h"
#include "headless/scenario.h"
#include "headless/session.h"

int main(int argc, char** argv) {
  tool_args::Reader args(argc, argv, "game-replay < SCENARIO");
  if (!args.Good()) return args.Usage();
  std::ios::sync_with_stdio(false);
  headless::Session session;
  const int status = headless::RunScenario(session, std::cin, std::cout, std::cerr);
  // Each line is flushed as it is printed; whatever is still held must get out too.
  if (status == headless::kScenarioDone && !std::cout.flush()) {
    std::cerr << "game-replay: cannot write the standard output\n";
    return headless::kScenarioFailed;
  }
  return status;
}
