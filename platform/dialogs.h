#pragma once
// The failure dialogs: a small window of our own on the game's display, or a
// prompt on the terminal where no display can show it. Never a wait that nobody
// can end: without a display or a terminal the answer is No.
#include <atomic>
#include <functional>
#include <string>

#include "runtime/host.h"

namespace platform {

class Dialogs : public rt::Dialog {
 public:
  // `displayName`: as given to the window (null: $DISPLAY). `abandon`: true once
  // the program is stopping, which closes an open dialog with No.
  Dialogs(const char* displayName, std::function<bool()> abandon)
      : displayName_(displayName), abandon_(std::move(abandon)) {}

  bool AskYesNo(const std::string& title, const std::string& text) override;
  void ShowCritical(const std::string& title, const std::string& text) override;

  // Any thread: the game's window, which the dialogs sit over.
  void SetOwnerWindow(unsigned long window) { owner_.store(window, std::memory_order_relaxed); }

 private:
  const char* displayName_;
  std::function<bool()> abandon_;
  std::atomic<unsigned long> owner_{0};
};

}  // namespace platform
