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
  // Each line is flushed and checked as it is printed.
  return headless::RunScenario(session, std::cin, std::cout, std::cerr);
}
