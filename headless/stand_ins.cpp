/*
 * Records each dialog before telling its listener, then answers at once; Exited carries the exit
 * status both in its message and as a number.
 */
#include "headless/stand_ins.h"

namespace headless {

bool ScriptedDialog::AskYesNo(const std::string& title, const std::string& text) {
  asked.push_back({title, text});
  // The listener gets the stored entry, already part of `asked`.
  if (onShown) onShown(asked.back());
  return answerYes;
}

void ScriptedDialog::ShowCritical(const std::string& title, const std::string& text) {
  critical.push_back({title, text});
  if (onShown) onShown(critical.back());
}

RecordingProcess::Exited::Exited(int exitStatus)
    : std::runtime_error("the runtime ended the process with status " + std::to_string(exitStatus)),
      status(exitStatus) {}

}  // namespace headless
