/*
 * Tables of key events and the result each must give, for three functions: MapCharacter for typed
 * characters, MapSpecialKey for freeglut's special keys and MapUnreportedKey for X keysyms. A
 * result either pushes a key string or names an action, whose key string is expected empty.
 * Several rows come again with the Num Lock bit added, which must not change the outcome.
 */
#include <GL/freeglut.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/key_mapping.h"

namespace platform {
namespace {

constexpr int kNumLockOn = 8;  // freeglut adds it while Num Lock is on

KeyResult Pushed(rt::KeyString k) { return {KeyAction::Push, k}; }
KeyResult Action(KeyAction a) { return {a, {}}; }

TEST(KeyMapping, CharactersAreTypedAsTheyCome) {
  struct Case {
    unsigned char c;
    int modifiers;
    KeyResult want;
  };
  // Enter is typed as '\r' without modifiers but toggles full screen with Alt. In the kAlt |
  // kNumLockOn row a mapping that compared the modifiers with kAlt for equality would fail.
  // Character 127 must give the same key string as GLUT_KEY_DELETE does in the next test.
  const Case cases[] = {
      {'4', 0, Pushed(rt::KeyString::Char('4'))},
      {'4', kNumLockOn, Pushed(rt::KeyString::Char('4'))},
      {'A', kShift, Pushed(rt::KeyString::Char('A'))},  // upper case matches no game key, but is typed
      {'\r', 0, Pushed(rt::KeyString::Char('\r'))},
      {27, 0, Pushed(rt::KeyString::Char(27))},
      {127, 0, Pushed(rt::KeyString::Extended(rt::scan::kDelete))},  // X11 gives Delete as a character
      {'\r', kAlt, Action(KeyAction::ToggleFullScreen)},
      {'\r', kAlt | kNumLockOn, Action(KeyAction::ToggleFullScreen)},
  };
  for (const Case& c : cases) EXPECT_EQ(MapCharacter(c.c, c.modifiers), c.want) << int(c.c) << " mods " << c.modifiers;
}

TEST(KeyMapping, SpecialKeysBecomeScanCodesOrActions) {
  struct Case {
    int key;
    int modifiers;
    KeyResult want;
  };
  // Modifiers decide two keys here: F4 is pushed alone but stops with Alt, and Num Lock is ignored
  // alone but pauses with Ctrl.
  const Case cases[] = {
      {GLUT_KEY_LEFT, 0, Pushed(rt::KeyString::Extended(rt::scan::kLeft))},
      {GLUT_KEY_UP, kNumLockOn, Pushed(rt::KeyString::Extended(rt::scan::kUp))},
      {GLUT_KEY_PAGE_DOWN, 0, Pushed(rt::KeyString::Extended(rt::scan::kPageDown))},
      {GLUT_KEY_DELETE, 0, Pushed(rt::KeyString::Extended(rt::scan::kDelete))},
      {GLUT_KEY_F1, 0, Pushed(rt::KeyString::Extended(rt::scan::FunctionKey(1)))},
      {GLUT_KEY_F10, 0, Pushed(rt::KeyString::Extended(rt::scan::FunctionKey(10)))},
      {GLUT_KEY_F12, 0, Pushed(rt::KeyString::Extended(rt::scan::FunctionKey(12)))},
      {GLUT_KEY_F4, 0, Pushed(rt::KeyString::Extended(rt::scan::FunctionKey(4)))},
      {GLUT_KEY_F4, kAlt, Action(KeyAction::Stop)},
      {GLUT_KEY_F4, kAlt | kNumLockOn, Action(KeyAction::Stop)},
      {GLUT_KEY_NUM_LOCK, 0, Action(KeyAction::Ignore)},
      {GLUT_KEY_NUM_LOCK, kCtrl, Action(KeyAction::Pause)},
      {GLUT_KEY_NUM_LOCK, kCtrl | kNumLockOn, Action(KeyAction::Pause)},
      {GLUT_KEY_SHIFT_L, kShift, Action(KeyAction::Ignore)},
  };
  for (const Case& c : cases) EXPECT_EQ(MapSpecialKey(c.key, c.modifiers), c.want) << c.key << " mods " << c.modifiers;
}

// The second argument turns XK_Pause from a pause into a stop, and XK_Scroll_Lock from ignored
// into a stop. The XK_a row shows that it stops nothing by itself.
TEST(KeyMapping, PauseBreakAndScrollLock) {
  EXPECT_EQ(MapUnreportedKey(XK_Pause, false), Action(KeyAction::Pause));
  EXPECT_EQ(MapUnreportedKey(XK_Pause, true), Action(KeyAction::Stop));
  EXPECT_EQ(MapUnreportedKey(XK_Break, true), Action(KeyAction::Stop));
  EXPECT_EQ(MapUnreportedKey(XK_Scroll_Lock, true), Action(KeyAction::Stop));
  EXPECT_EQ(MapUnreportedKey(XK_Scroll_Lock, false), Action(KeyAction::Ignore));
  EXPECT_EQ(MapUnreportedKey(XK_a, true), Action(KeyAction::Ignore));
}

}  // namespace
}  // namespace platform
