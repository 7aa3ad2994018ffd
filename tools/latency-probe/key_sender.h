#pragma once
// Types keys at one window through an X connection of its own: key events sent
// straight to the window, so neither the focus nor the pointer matters.
struct _XDisplay;

class KeySender {
 public:
  KeySender() = default;
  KeySender(const KeySender&) = delete;
  KeySender& operator=(const KeySender&) = delete;
  ~KeySender();

  // $DISPLAY; false when it cannot be reached.
  bool Open(unsigned long window);
  // A press and a release of the key with this keysym, without modifiers.
  void Type(unsigned long keysym);

 private:
  void Send(int type, unsigned keycode);

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};
