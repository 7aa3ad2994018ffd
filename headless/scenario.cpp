/*
 * Turns scenario text into calls on a Session and prints one JSON line for each frame or frames
 * command. ParseLine only checks and splits a line; RunScenario acts on the result before it reads
 * the next one. Failures, thrown or returned, become a message with the line number and a status.
 * An end screen stops the run, and the remaining lines are not read.
 */
#include "headless/scenario.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "cli/tool_args.h"
#include "headless/replace_file.h"
#include "headless/screen_pgm.h"
#include "headless/state_json.h"

namespace headless {

namespace {

// A piece of a line for a message, quoted: about 60 characters at most, so a
// huge line gives a short message; bytes outside printable ASCII, quotes and
// backslashes escaped; "..." after the quote when it was cut.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kMostChars = 60;
  std::string quoted = "\"";
  for (const char c : text) {
    // A plain char may be negative, which would break the range test and the hex digits below.
    const auto byte = static_cast<unsigned char>(c);
    // Five bytes hold the longest piece, such as \x0a, and its closing zero.
    char piece[5] = {c};  // the rest zero
    if (byte == '"' || byte == '\\') {
      piece[0] = '\\';
      piece[1] = c;
    } else if (byte < 0x20 || byte > 0x7e) {
      std::snprintf(piece, sizeof piece, "\\x%02x", byte);
    }
    // The - 1 leaves out the opening quote. An escape is never split: after 58 characters a
    // four-character one would make 62, so the text is cut before it.
    if (quoted.size() - 1 + std::strlen(piece) > kMostChars) return quoted + "\"...";
    quoted += piece;
  }
  return quoted + '"';
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

ParsedLine Malformed(std::string why) { return {ParsedLine::Kind::Malformed, 0, std::move(why)}; }

ParsedLine ParseClock(bool hasArgument, std::string_view argument) {
  const auto ms = tool_args::WholeNumber(argument, 0, rt::kLastMillisOfDay);
  if (!hasArgument || !ms) {
    return Malformed("clock needs a whole number of milliseconds from 0 to " + std::to_string(rt::kLastMillisOfDay) +
                     ", got " + Quoted(argument));
  }
  return {ParsedLine::Kind::Clock, static_cast<std::int64_t>(*ms), {}};
}

ParsedLine ParseFrames(bool hasArgument, std::string_view argument) {
  // The upper limit keeps the cast to the signed number field in range, and the lower one means
  // that a parsed count runs at least one Frame.
  const auto count = tool_args::WholeNumber(argument, 1, INT64_MAX);
  if (!hasArgument || !count) {
    return Malformed("frames needs a whole number of Frames, 1 or more, got " + Quoted(argument));
  }
  return {ParsedLine::Kind::Frames, static_cast<std::int64_t>(*count), {}};
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF scenario files
  // An empty line counts as blank, so front() is reached only when there is a character to read.
  if (IsBlank(line) || line.front() == '#') return {};
  // Only the first space separates: "frame  a" pushes a space and then "a". A tab does not
  // separate, so "frame", a tab and "a" make an unknown command.
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const bool hasArgument = space != std::string_view::npos;
  const std::string_view argument = hasArgument ? line.substr(space + 1) : std::string_view{};

  if (word == "frame") return {ParsedLine::Kind::Frame, 0, std::string(argument)};
  if (word == "frames") return ParseFrames(hasArgument, argument);
  if (word == "clock") return ParseClock(hasArgument, argument);
  if (word == "screen") {
    const std::string_view path = argument.substr(0, argument.find_last_not_of(" \t") + 1);  // npos + 1 is 0
    if (path.empty()) return Malformed("screen needs a file path");
    // The C calls that open and rename files stop at a NUL, so they would use a shorter path than
    // the one given.
    if (path.find('\0') != std::string_view::npos) return Malformed("a file path cannot hold a NUL byte");
    return {ParsedLine::Kind::Screen, 0, std::string(path)};
  }
  return Malformed("unknown command " + Quoted(word));
}

int RunScenario(Session& session, std::istream& in, std::ostream& out, std::ostream& err,
                const PrintedLineListener& listener) {
  auto print = [&](const FrameReport& report) {
    const std::string json = FrameLineJson(report, session.State());
    // Cleared first, so that an old errno is not reported as the reason; a stream can fail without
    // setting it.
    errno = 0;
    out << json << '\n';
    // Flushing makes a failed write show up at this line, and not at some later one.
    out.flush();
    if (!out) {
      const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
      // Caught by the handler around the switch, which adds the line number.
      throw std::runtime_error("cannot write the standard output" + reason);
    }
    if (listener) listener(report, session.State(), json);
  };
  auto fail = [&](std::int64_t lineNumber, const std::string& why, int status) {
    err << "game-replay: line " << lineNumber << ": " << why << '\n';
    return status;
  };

  std::string line;
  for (std::int64_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
    const ParsedLine parsed = ParseLine(line);
    try {
      switch (parsed.kind) {
        case ParsedLine::Kind::Skip:
          break;
        case ParsedLine::Kind::Malformed:
          return fail(lineNumber, parsed.text, kScenarioMalformed);
        case ParsedLine::Kind::Clock:
          session.SetClock(parsed.number);
          break;
        case ParsedLine::Kind::Frame:
          session.PushKeys(parsed.text);
          // The Frame polls keys after its rules, so the printed state already holds the moves of
          // the keys it read, while the screen shows them one Frame later.
          print(session.RunFrame());
          break;
        case ParsedLine::Kind::Frames: {
          FrameReport report;
          // Stops early at an end screen, whose report is then the one printed. At least one Frame
          // runs, since the count is 1 or more and an ended session has already left the outer
          // loop.
          for (std::int64_t i = 0; i < parsed.number && !session.Ended(); ++i) report = session.RunFrame();
          print(report);
          break;
        }
        case ParsedLine::Kind::Screen: {
          const std::string problem = ReplaceRegularFile(parsed.text, ScreenPgm(session.Screen()));
          if (!problem.empty()) {
            return fail(lineNumber, "cannot write " + Quoted(parsed.text) + ": " + problem, kScenarioFailed);
          }
          break;
        }
      }
    } catch (const std::exception& e) {
      return fail(lineNumber, e.what(), kScenarioFailed);
    } catch (...) {
      return fail(lineNumber, "the game thread stopped", kScenarioFailed);
    }
    if (session.Ended()) return kScenarioDone;
  }
  // getline also stops on a read error, and bad() tells that from the normal end. No single line
  // is to blame, hence 0.
  if (in.bad()) return fail(0, "cannot read the scenario", kScenarioFailed);
  return kScenarioDone;
}

}  // namespace headless
