/*
 * Shows a question or failure message in a window over the owner window, and turns to the terminal
 * when RunDialogWindow returns nothing.
 */
#include "platform/dialogs.h"

#include "platform/dialog_window.h"
#include "platform/terminal_prompt.h"

namespace platform {

bool Dialogs::AskYesNo(const std::string& title, const std::string& text) {
  DialogRequest request{title, text, {"Yes", "No"}, owner_.load(std::memory_order_relaxed)};
  std::optional<int> chosen = RunDialogWindow(displayName_, request, abandon_);
  if (!chosen) return AskOnTerminal(title, text);
  // Closing the window or a program stop yields index 1, the last button, so both count as No.
  return *chosen == 0;
}

void Dialogs::ShowCritical(const std::string& title, const std::string& text) {
  DialogRequest request{title, text, {"OK"}, owner_.load(std::memory_order_relaxed)};
  if (!RunDialogWindow(displayName_, request, abandon_)) TellOnTerminal(title, text);
}

}  // namespace platform
