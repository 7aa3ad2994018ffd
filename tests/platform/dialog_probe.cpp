// dialog-probe ask|critical TITLE TEXT: shows one of the game's failure dialogs
// and exits 10 for Yes, 11 for No, 12 once the critical one is dismissed.
#include <cstdio>
#include <string>

#include "platform/dialogs.h"

int main(int argc, char** argv) {
  std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "ask" && mode != "critical") {
    std::fprintf(stderr, "usage: dialog-probe ask|critical TITLE TEXT\n");
    return 2;
  }
  platform::Dialogs dialogs(nullptr, [] { return false; });
  if (mode == "critical") {
    dialogs.ShowCritical(argv[2], argv[3]);
    return 12;
  }
  return dialogs.AskYesNo(argv[2], argv[3]) ? 10 : 11;
}
