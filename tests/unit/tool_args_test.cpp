/*
 * Checks how command line words become numbers and texts. WholeNumber accepts nothing but digits
 * whose value lies within the given range and otherwise gives no value. Reader takes the words in
 * order, keeps going after a bad one and remembers only the first problem.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/tool_args.h"

namespace {

using tool_args::WholeNumber;

TEST(ToolArgsTest, WholeNumberTakesDigitsOnlyWithinTheRange) {
  const struct {
    const char* text;
    std::uint64_t least, most;
    std::optional<std::uint64_t> value;
  } cases[] = {
      {"0", 0, 10, 0},
      {"10", 1, 10, 10},
      {"007", 1, 10, 7},
      {"18446744073709551615", 0, UINT64_MAX, UINT64_MAX},
      {"18446744073709551616", 0, UINT64_MAX, std::nullopt},  // one past: no wrap to 0
      {"4294967298", 1, 10000, std::nullopt},                 // would wrap to 2 in 32 bits
      {"11", 1, 10, std::nullopt},
      {"0", 1, 10, std::nullopt},
      {"", 0, 10, std::nullopt},
      {"abc", 0, 10, std::nullopt},
      {"5x", 0, 10, std::nullopt},
      {"5 ", 0, 10, std::nullopt},
      {" 5", 0, 10, std::nullopt},
      {"-1", 0, 10, std::nullopt},
      {"+5", 0, 10, std::nullopt},
      {"0x5", 0, 10, std::nullopt},
      {"5.0", 0, 10, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeNumber(c.text, c.least, c.most), c.value) << '"' << c.text << '"';
  }
}

// Reads "tool N [TEXT]" with N from 1 to 9; `problem` is what it reports, "" when good.
struct CommandLineCase {
  std::vector<const char*> argv;
  // After a missing or refused N this is 1, the least value allowed, so the caller still gets a
  // number within the range.
  std::uint64_t number;
  std::string text;
  const char* problem;
};

TEST(ToolArgsTest, ReaderKeepsTheFirstProblemAndRefusesLeftovers) {
  const CommandLineCase cases[] = {
      {{"tool", "3"}, 3, "", ""},
      {{"tool", "3", "out"}, 3, "out", ""},
      {{"tool"}, 1, "", "N is missing"},
      {{"tool", "x", "out"}, 1, "out", "N must be a whole number from 1 to 9"},
      {{"tool", "10", ""}, 1, "", "N must be a whole number from 1 to 9"},
      {{"tool", "3", ""}, 3, "", "TEXT must not be empty"},
      {{"tool", "3", "out", "more"}, 3, "out", "too many arguments"},
  };
  for (const auto& c : cases) {
    tool_args::Reader args(static_cast<int>(c.argv.size()), c.argv.data(), "tool N [TEXT]");
    // A refused word is used up all the same: in "tool x out" the next read gives "out", not "x".
    EXPECT_EQ(args.Number("N", 1, 9), c.number);
    // TEXT is optional, so it is read only if a word is left; an empty word counts as one and is
    // reported.
    const std::string text = args.More() ? args.Text("TEXT") : "";
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(args.Good(), std::string(c.problem).empty());
    // In the case with "10" and an empty TEXT both words are bad, and the complaint about N must
    // remain.
    EXPECT_EQ(args.Problem(), c.problem) << c.argv.size() << " arguments";
  }
}

}  // namespace
