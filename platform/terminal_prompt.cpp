/*
 * Writes messages to standard error and reads yes or no answers from standard input.
 */
#include "platform/terminal_prompt.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace platform {

bool AskOnTerminal(const std::string& title, const std::string& text) {
  TellOnTerminal(title, text);
  if (!isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "(no one to answer: No)\n");
    return false;
  }
  // Any other reply, even "Yes" or an empty line, brings the prompt again.
  for (;;) {
    std::fprintf(stderr, "[y/n] ");
    std::fflush(stderr);
    std::string answer;
    // Without this exit, ended input would repeat the prompt forever.
    if (!std::getline(std::cin, answer)) return false;
    if (answer == "y" || answer == "Y" || answer == "yes") return true;
    if (answer == "n" || answer == "N" || answer == "no") return false;
  }
}

void TellOnTerminal(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
}

}  // namespace platform
