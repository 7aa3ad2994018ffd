#pragma once
// A plain Xlib dialog: title, text lines and a row of buttons.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DialogRequest {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;  // the first is the default (Enter), the last the cancel (Escape)
  unsigned long owner = 0;           // the window to stay over, 0 for none
};

// The index of the button chosen; the last button when `abandon` turns true or the
// window is closed; nothing when the display cannot be opened.
std::optional<int> RunDialogWindow(const char* displayName, const DialogRequest& request,
                                   const std::function<bool()>& abandon);

}  // namespace platform
