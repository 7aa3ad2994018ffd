#pragma once
// The result of one key poll: "" (no key), one character, or a zero character
// followed by a scan code for an extended key.
#include <cstdint>
#include <string_view>

namespace rt {

class KeyString {
 public:
  constexpr KeyString() = default;
  static constexpr KeyString Char(char c) { KeyString k; k.chars_[0] = c; k.length_ = 1; return k; }
  static constexpr KeyString Extended(std::uint8_t scanCode) {
    KeyString k; k.chars_[0] = '\0'; k.chars_[1] = static_cast<char>(scanCode); k.length_ = 2; return k;
  }
  constexpr bool empty() const { return length_ == 0; }
  constexpr std::size_t size() const { return length_; }
  constexpr std::string_view view() const { return {chars_, length_}; }
  friend constexpr bool operator==(const KeyString& a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(const KeyString& a, const KeyString& b) { return a.view() == b.view(); }

 private:
  char chars_[2] = {0, 0};
  std::uint8_t length_ = 0;
};

}  // namespace rt
