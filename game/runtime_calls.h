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
inline rt::Runtime& BoundRuntime() { return *detail::activeRuntime; }

// A step boundary: one relaxed load while nothing is pending. `action`, a
// number from game/action_numbers.h, names the action in the failure dialog.
inline void Boundary(int action) {
  rt::Runtime& r = BoundRuntime();
  if (r.events.Pending()) rt::CheckEvents(r, action);
}

inline void SetScreenMode() { rt::SetScreenMode(BoundRuntime()); }
inline void RequestFullScreen() { rt::RequestFullScreen(BoundRuntime()); }
inline void ClearScreen() { BoundRuntime().screen.Clear(); }
inline void DrawLine(float x1, float y1, float x2, float y2) { BoundRuntime().screen.DrawLine(x1, y1, x2, y2); }
inline void DrawLine(float x1, float y1, float x2, float y2, int colour) {
  BoundRuntime().screen.DrawLine(x1, y1, x2, y2, colour);
}
inline void SetPixel(float x, float y) { BoundRuntime().screen.SetPixel(x, y); }
inline void DrawCircle(float x, float y, float r, int colour) { BoundRuntime().screen.DrawCircle(x, y, r, colour); }
void PrintText(std::string_view text, bool endOfLine);
inline std::string FormatNumber(float value) { return rt::FormatNumber(value); }
inline float RoundToInteger(float value) { return rt::RoundToInteger(value); }

inline rt::KeyString ReadKey() { return rt::ReadKey(BoundRuntime()); }
inline float TimeOfDay() { return rt::TimeOfDay(BoundRuntime()); }
inline void ReseedRandom(double value) { BoundRuntime().random.Reseed(value); }
inline float RandomFraction() { return BoundRuntime().random.Fraction(); }
void PlayMusic(std::string_view notes);
[[noreturn]] void EndProgram();

}  // namespace game
