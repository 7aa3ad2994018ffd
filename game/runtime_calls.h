#pragma once
// The one place through which the game calls the runtime.
#include <string>
#include <string_view>

#include "runtime/runtime.h"

namespace game {

// Lets a test tool see what an end screen printed and played, and end the run there.
class RuntimeObserver {
 public:
  virtual ~RuntimeObserver() = default;
  virtual void OnPrintText(std::string_view text, bool endOfLine) = 0;
  virtual void OnPlayMusic(std::string_view notes) = 0;
  virtual void OnEndProgram() = 0;
};

namespace detail {
extern rt::Runtime* activeRuntime;
extern RuntimeObserver* activeObserver;
}  // namespace detail

// The runtime the game thread calls; bound before RunGame.
void BindRuntime(rt::Runtime* runtime, RuntimeObserver* observer = nullptr);
inline rt::Runtime& ActiveRuntime() { return *detail::activeRuntime; }

// A step boundary: one relaxed load while nothing is pending. `action`, a
// number from game/action_numbers.h, names the action in the failure dialog.
inline void Boundary(int action) {
  rt::Runtime& r = ActiveRuntime();
  if (r.events.Pending()) rt::CheckEvents(r, action);
}

inline void SetScreenMode() { rt::SetScreenMode(ActiveRuntime()); }
inline void RequestFullScreen() { rt::RequestFullScreen(ActiveRuntime()); }
inline void ClearScreen() { ActiveRuntime().screen.Clear(); }
inline void DrawLine(float x1, float y1, float x2, float y2) { ActiveRuntime().screen.DrawLine(x1, y1, x2, y2); }
inline void DrawLine(float x1, float y1, float x2, float y2, int colour) {
  ActiveRuntime().screen.DrawLine(x1, y1, x2, y2, colour);
}
inline void SetPixel(float x, float y) { ActiveRuntime().screen.SetPixel(x, y); }
inline void DrawCircle(float x, float y, float r, int colour) { ActiveRuntime().screen.DrawCircle(x, y, r, colour); }
void PrintText(std::string_view text, bool endOfLine);
inline std::string FormatNumber(float value) { return rt::FormatNumber(value); }
inline float RoundToInteger(float value) { return rt::RoundToInteger(value); }

inline rt::KeyString ReadKey() { return rt::ReadKey(ActiveRuntime()); }
inline float TimeOfDay() { return rt::TimeOfDay(ActiveRuntime()); }
inline void ReseedRandom(double value) { ActiveRuntime().random.Reseed(value); }
inline float RandomFraction() { return ActiveRuntime().random.Fraction(); }
void PlayMusic(std::string_view notes);
[[noreturn]] void EndProgram();

}  // namespace game
