#pragma once
#include <string>

namespace platform {

// Asks on the terminal; No when standard input is not a terminal or ends.
bool AskOnTerminal(const std::string& title, const std::string& text);
void TellOnTerminal(const std::string& title, const std::string& text);

}  // namespace platform
