#pragma once
// The result of one key poll: "" (no key), one character, or a zero character
// followed by a scan code for an extended key.
#include <cstdint>
#include <string_view>

namespace rt {

class KeyString {
 public:
  constexpr KeyString() = default;
  static constexpr KeyString Char(char c) {
    KeyString k;
    k.chars_[0] = c;
    k.length_ = 1;
    return k;
  }
  static constexpr KeyString Extended(std::uint8_t scanCode) {
    KeyString k;
    k.chars_[0] = '\0';
    k.chars_[1] = static_cast<char>(scanCode);
    k.length_ = 2;
    return k;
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

// PC scan codes of the extended keys, the second character of their key string.
namespace scan {
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kInsert = 0x52;
inline constexpr std::uint8_t kDelete = 0x53;
// F1 to F12; 0 for any other number.
constexpr std::uint8_t FunctionKey(int n) {
  if (n >= 1 && n <= 10) return static_cast<std::uint8_t>(0x3A + n);
  if (n == 11 || n == 12) return static_cast<std::uint8_t>(0x85 + n - 11);
  return 0;
}
}  // namespace scan

}  // namespace rt
