/*
 * Turns a freeglut key or an X keysym, with its modifiers, into a KeyResult: a key string to push
 * or an action to take. Function keys compute their code from a base per modifier, navigation keys
 * look theirs up in a table, and an unlisted special key or keysym yields Ignore.
 */
#include "platform/key_mapping.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>

namespace platform {

namespace {

constexpr int kModifierMask = kShift | kCtrl | kAlt;  // freeglut adds 8 while Num Lock is on

KeyResult Push(rt::KeyString key) { return {KeyAction::Push, key}; }
KeyResult Act(KeyAction action) { return {action, {}}; }

// PC scan codes of F1 to F12: plain, with Shift, with Ctrl, with Alt.
std::uint8_t FunctionKeyCode(int number, int modifiers) {
  // One base code per variant, and the key's number counts up from it: Shift+F3 is 0x54 + 3 - 1 =
  // 0x56. F11 and F12 do not continue the F10 run, so they have their own bases: Ctrl+F12 is 0x89
  // + 12 - 11 = 0x8A.
  static constexpr std::uint8_t kF1ToF10[4] = {0x3B, 0x54, 0x5E, 0x68};
  static constexpr std::uint8_t kF11[4] = {0x85, 0x87, 0x89, 0x8B};
  // With several modifiers held, Alt wins over Ctrl and Ctrl over Shift.
  int variant = (modifiers & kAlt) ? 3 : (modifiers & kCtrl) ? 2 : (modifiers & kShift) ? 1 : 0;
  if (number <= 10) return static_cast<std::uint8_t>(kF1ToF10[variant] + number - 1);
  return static_cast<std::uint8_t>(kF11[variant] + number - 11);
}

struct NavigationKey {
  int glutKey;
  std::uint8_t plain;
  std::uint8_t withCtrl;
};
constexpr NavigationKey kNavigationKeys[] = {
    {GLUT_KEY_LEFT, 0x4B, 0x73},   {GLUT_KEY_RIGHT, 0x4D, 0x74},   {GLUT_KEY_UP, 0x48, 0x8D},
    {GLUT_KEY_DOWN, 0x50, 0x91},   {GLUT_KEY_PAGE_UP, 0x49, 0x84}, {GLUT_KEY_PAGE_DOWN, 0x51, 0x76},
    {GLUT_KEY_HOME, 0x47, 0x77},   {GLUT_KEY_END, 0x4F, 0x75},     {GLUT_KEY_INSERT, 0x52, 0x92},
    {GLUT_KEY_DELETE, 0x53, 0x93}, {GLUT_KEY_BEGIN, 0x4C, 0x8F},
};

}  // namespace

KeyResult MapCharacter(unsigned char c, int modifiers) {
  modifiers &= kModifierMask;
  if (c == '\r' && (modifiers & kAlt)) return Act(KeyAction::ToggleFullScreen);
  if (c == 127) return MapSpecialKey(GLUT_KEY_DELETE, modifiers);  // X11's Delete comes as a character
  return Push(rt::KeyString::Char(static_cast<char>(c)));
}

KeyResult MapSpecialKey(int key, int modifiers) {
  modifiers &= kModifierMask;
  if (key >= GLUT_KEY_F1 && key <= GLUT_KEY_F12) {
    // Tested before the code is computed, or Alt+F4 would be pushed to the game as 0x6B.
    if (key == GLUT_KEY_F4 && (modifiers & kAlt)) return Act(KeyAction::Stop);
    return Push(rt::KeyString::Extended(FunctionKeyCode(key - GLUT_KEY_F1 + 1, modifiers)));
  }
  if (key == GLUT_KEY_NUM_LOCK) return (modifiers & kCtrl) ? Act(KeyAction::Pause) : Act(KeyAction::Ignore);
  for (const NavigationKey& k : kNavigationKeys) {
    // Only Ctrl selects another code here: Ctrl+Left gives 0x73, Shift+Left and Alt+Left the plain
    // 0x4B.
    if (k.glutKey == key) return Push(rt::KeyString::Extended((modifiers & kCtrl) ? k.withCtrl : k.plain));
  }
  // Shift, Ctrl, Alt and the like on their own type nothing.
  return Act(KeyAction::Ignore);
}

KeyResult MapUnreportedKey(unsigned long keysym, bool ctrl) {
  switch (keysym) {
    case XK_Pause:
    case XK_Break:
      return Act(ctrl ? KeyAction::Stop : KeyAction::Pause);
    case XK_Scroll_Lock:
      return Act(ctrl ? KeyAction::Stop : KeyAction::Ignore);
    default:
      return Act(KeyAction::Ignore);
  }
}

}  // namespace platform
