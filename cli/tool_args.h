#pragma once
// Strict reading of a tool's command line, left to right:
//   tool_args::Reader args(argc, argv, "game-soak SEED FRAMES [SCENARIO_OUT]");
//   const std::uint64_t seed = args.Number("SEED", 0, UINT64_MAX);
//   const char* out = args.More() ? args.Text("SCENARIO_OUT") : nullptr;
//   if (!args.Good()) return args.Usage();
// The first problem is kept; what is read after it is a placeholder and must
// not be used, so every tool checks Good() before it starts anything.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tool_args {

inline constexpr int kBadArguments = 2;

// Decimal digits only (no sign, blank, prefix or anything after them), from `least` to `most`.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t least, std::uint64_t most);

class Reader {
 public:
  // `usage` starts with the program's name.
  Reader(int argc, const char* const* argv, std::string usage);

  bool More() const { return next_ < argc_; }
  // The next argument, not yet read; More() must hold.
  std::string_view Peek() const { return argv_[next_]; }

  // The next argument as a WholeNumber; `least` when missing or bad.
  std::uint64_t Number(std::string_view name, std::uint64_t least, std::uint64_t most);
  // The next argument, which must not be empty; "" when missing.
  const char* Text(std::string_view name);
  // Records a problem the tool found itself.
  void Reject(std::string why);

  // Every argument read and none bad.
  bool Good();
  // The first problem, "" while there is none.
  const std::string& Problem() const { return problem_; }
  // "PROGRAM: PROBLEM" and "usage: USAGE" on standard error; returns kBadArguments.
  int Usage() const;

 private:
  const int argc_;
  const char* const* argv_;
  int next_ = 1;
  const std::string usage_;
  std::string problem_;
};

}  // namespace tool_args
