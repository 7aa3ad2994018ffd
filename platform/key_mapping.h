#pragma once
// What a key press on the window means: a key for the game's buffer, or one of
// the program's own combinations. Pure functions of the key and its modifiers.
#include <cstdint>

#include "runtime/key_string.h"

namespace platform {

enum class KeyAction { Ignore, Push, ToggleFullScreen, Pause, Stop };

struct KeyResult {
  KeyAction action = KeyAction::Ignore;
  rt::KeyString key;
  friend bool operator==(const KeyResult&, const KeyResult&) = default;
};

// Modifier bits as freeglut reports them.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;

// A character from freeglut's keyboard callback.
KeyResult MapCharacter(unsigned char c, int modifiers);
// A key from freeglut's special-key callback.
KeyResult MapSpecialKey(int key, int modifiers);
// A key freeglut never reports (Pause, Break, Scroll Lock), seen through our own
// X connection: its unshifted keysym and whether Ctrl is held.
KeyResult MapUnreportedKey(unsigned long keysym, bool ctrl);

}  // namespace platform
