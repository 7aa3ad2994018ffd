// Numbers as the game prints them: sign or space, then up to 7 significant digits.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/rounding.h"
#include "runtime/screen.h"

namespace rt {

namespace {

constexpr int kSignificantDigits = 7;

// 123.5 is held as digits "1235" with exponent 2.
struct Decimal {
  std::string digits;  // no trailing zeros, first digit not 0
  int exponent;        // value = d.ddd x 10^exponent
};

// |value| rounded to 7 significant digits from its exact binary value.
Decimal ToDecimal(float magnitude) {
  char buf[32];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  const std::string text(buf, res.ptr);  // d.dddddde[+-]xx
  const std::size_t e = text.find('e');
  Decimal d{text.substr(0, 1) + text.substr(2, e - 2), std::atoi(text.c_str() + e + 1)};
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string Fixed(const Decimal& d) {
  const int n = static_cast<int>(d.digits.size());
  // Appending rather than "literal" + string: GCC 12 at -O3 sees a false overlap in the latter.
  if (d.exponent < 0) {
    std::string out = ".";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  const int whole = d.exponent + 1;
  if (n <= whole) return d.digits + std::string(static_cast<std::size_t>(whole - n), '0');
  return d.digits.substr(0, static_cast<std::size_t>(whole)) + "." + d.digits.substr(static_cast<std::size_t>(whole));
}

std::string Scientific(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
  out += d.exponent < 0 ? "E-" : "E+";
  const std::string exp = std::to_string(std::abs(d.exponent));
  if (exp.size() < 2) out += '0';
  out += exp;
  return out;
}

}  // namespace

std::string FormatNumber(float value) {
  const std::string sign = value < 0 ? "-" : " ";
  // Negative zero compares equal too, so it also prints without a minus.
  if (value == 0) return " 0";
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return sign + "INF";
  const Decimal d = ToDecimal(std::fabs(value));
  const int n = static_cast<int>(d.digits.size());
  // Fixed form needs n - exponent - 1 places for a fraction, and at most 7 are allowed: 1e-7
  // prints as ".0000001", 1e-8 as "1E-08".
  const bool scientific = d.exponent >= kSignificantDigits || d.exponent < n - 8;
  return sign + (scientific ? Scientific(d) : Fixed(d));
}

float RoundToInteger(float value) { return static_cast<float>(RoundHalfEven(value)); }

}  // namespace rt
