/*
 * Holds the bound runtime and observer, and passes printing, music and the program's end to the
 * observer first, if there is one, and then to the runtime. BindRuntime has to run before any of
 * the other calls.
 */
#include "game/runtime_calls.h"

namespace game {

namespace detail {
rt::Runtime* activeRuntime = nullptr;
RuntimeObserver* activeObserver = nullptr;
}  // namespace detail

void BindRuntime(rt::Runtime* runtime, RuntimeObserver* observer) {
  detail::activeRuntime = runtime;
  detail::activeObserver = observer;
}

void PrintText(std::string_view text, bool endOfLine) {
  if (detail::activeObserver) detail::activeObserver->OnPrintText(text, endOfLine);
  ActiveRuntime().screen.PrintText(text, endOfLine);
}

void PlayMusic(std::string_view notes) {
  if (detail::activeObserver) detail::activeObserver->OnPlayMusic(notes);
  rt::PlayMusic(ActiveRuntime(), notes);
}

void EndProgram() {
  // The observer may throw here, as Session does, and the runtime's own EndProgram is then not
  // reached.
  if (detail::activeObserver) detail::activeObserver->OnEndProgram();
  rt::EndProgram(ActiveRuntime());
}

}  // namespace game
