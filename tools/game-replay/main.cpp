// Runs the game headless from a scenario on standard input and prints one JSON
// line per Frame; see scenario.h for the commands.
#include <iostream>

#include "tools/game-replay/replay_session.h"
#include "tools/game-replay/scenario.h"
#include "tools/tool-args/tool_args.h"

int main(int argc, char** argv) {
  tool_args::Reader args(argc, argv, "game-replay < SCENARIO");
  if (!args.Good()) return args.Usage();
  std::ios::sync_with_stdio(false);
  replay::Session session;
  const int status = replay::RunScenario(session, std::cin, std::cout, std::cerr);
  // Each line is flushed as it is printed; whatever is still held must get out too.
  if (status == replay::kScenarioDone && !std::cout.flush()) {
    std::cerr << "game-replay: cannot write the standard output\n";
    return replay::kScenarioFailed;
  }
  return status;
}
