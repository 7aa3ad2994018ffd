/*
 * Walks argv with one cursor, next_, and turns each argument into a range-checked number or a
 * string. A failure does not stop the walk: it goes through Reject, and the caller gets `least` or
 * the text as it stands. Good() closes the walk, and Usage() prints what problem_ holds.
 */
#include "cli/tool_args.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace tool_args {

std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t least, std::uint64_t most) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: 18446744073709551616 makes from_chars report an error, so it
  // is refused even when `most` is UINT64_MAX.
  if (ec != std::errc{} || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
  return value;
}

Reader::Reader(int argc, const char* const* argv, std::string usage)
    : argc_(argc), argv_(argv), usage_(std::move(usage)) {}

std::uint64_t Reader::Number(std::string_view name, std::uint64_t least, std::uint64_t most) {
  if (!More()) {
    Reject(std::string(name) + " is missing");
    return least;
  }
  // The cursor moves past a bad number too, so later arguments still line up with their names.
  const auto value = WholeNumber(argv_[next_++], least, most);
  if (!value) {
    Reject(std::string(name) + " must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return least;
  }
  return *value;
}

const char* Reader::Text(std::string_view name) {
  if (!More()) {
    Reject(std::string(name) + " is missing");
    return "";
  }
  const char* text = argv_[next_++];
  if (*text == '\0') Reject(std::string(name) + " must not be empty");
  return text;
}

void Reader::Reject(std::string why) {
  if (problem_.empty()) problem_ = std::move(why);
}

bool Reader::Good() {
  // Leftover arguments become the problem only if nothing was recorded before.
  if (More()) Reject("too many arguments");
  return problem_.empty();
}

int Reader::Usage() const {
  const std::string program = usage_.substr(0, usage_.find(' '));
  std::fprintf(stderr, "%s: %s\nusage: %s\n", program.c_str(), problem_.c_str(), usage_.c_str());
  return kBadArguments;
}

}  // namespace tool_args
