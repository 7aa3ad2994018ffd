// Any byte stream given to the replay tool either runs or ends with its clear,
// short error; never a crash or a sanitizer report. Every line goes through the
// parser; then the scenario runs with its Frame count bounded and screen
// pictures written to one scratch file, so the fuzzer stays fast and writes
// nowhere else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "headless/scenario.h"
#include "headless/session.h"

namespace {

constexpr std::int64_t kFrameBudget = 6;

std::string ScratchPicture() {
  static const std::string path = [] {
    char name[] = "/tmp/scenario-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) return std::string("/dev/null");
    return std::string(name) + "/screen.pgm";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string bounded;
  std::int64_t frames = 0;
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    const headless::ParsedLine parsed = headless::ParseLine(line);
    using Kind = headless::ParsedLine::Kind;
    if (parsed.kind == Kind::Frame) frames += 1;
    if (parsed.kind == Kind::Frames) frames += parsed.number;
    if (frames > kFrameBudget) return 0;
    if (parsed.kind == Kind::Screen) {
      bounded += "screen " + ScratchPicture() + "\n";
    } else {
      bounded.append(line);
      if (end < input.size()) bounded += '\n';
    }
    start = end + 1;
  }
  headless::Session session;
  std::istringstream in(bounded);
  std::ostringstream out, err;
  const int status = headless::RunScenario(session, in, out, err);
  const std::string message = err.str();
  if (status != headless::kScenarioDone && message.empty()) __builtin_trap();  // an error must say why
  // ... in a short line of printable text, whatever the input held.
  if (message.size() > 300) __builtin_trap();
  for (const char c : message) {
    if (c != '\n' && (c < ' ' || c > '~')) __builtin_trap();
  }
  return 0;
}
