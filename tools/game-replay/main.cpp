// Runs the game headless from a scenario on standard input and prints one JSON
// line per Frame; see scenario.h for the commands.
#include <iostream>

#include "headless/scenario.h"
#include "headless/session.h"

int main() {
  std::ios::sync_with_stdio(false);
  headless::Session session;
  return headless::RunScenario(session, std::cin, std::cout, std::cerr);
}
