/*
 * Turns scenario text into calls on a Session, line by line, until input runs out, a line fails or
 * the game ends. ParseLine judges a line by its text alone and returns a kind with a number or
 * text; RunScenario switches on that kind and drives the session. Errors go to their own stream
 * with the line number, so the output stream holds only JSON lines.
 */
#include "tools/game-replay/scenario.h"

#include <charconv>
#include <exception>
#include <istream>
#include <ostream>

#include "tools/game-replay/screen_pgm.h"
#include "tools/game-replay/state_json.h"

namespace replay {

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// A whole number written as digits only: no sign, no spaces.
bool ParseWhole(std::string_view text, std::int64_t& value) {
  // from_chars would accept a leading minus, so the digit check comes first. A number too large
  // for 64 bits passes that check and fails on ec. "007" gives 7.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

ParsedLine Malformed(std::string why) { return {ParsedLine::Kind::Malformed, 0, std::move(why)}; }

ParsedLine ParseClock(bool hasArgument, std::string_view argument) {
  std::int64_t ms = 0;
  if (!hasArgument || !ParseWhole(argument, ms) || ms > rt::kLastMillisOfDay) {
    return Malformed("clock needs a whole number of milliseconds from 0 to " + std::to_string(rt::kLastMillisOfDay) +
                     ", got \"" + std::string(argument) + "\"");
  }
  return {ParsedLine::Kind::Clock, ms, {}};
}

ParsedLine ParseFrames(bool hasArgument, std::string_view argument) {
  std::int64_t count = 0;
  if (!hasArgument || !ParseWhole(argument, count) || count < 1) {
    return Malformed("frames needs a whole number of Frames, 1 or more, got \"" + std::string(argument) + "\"");
  }
  return {ParsedLine::Kind::Frames, count, {}};
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF scenario files
  // The blank test also catches the empty line, on which front() would be undefined. A # counts
  // only in the first column: " # x" splits into an empty word and ends as an unknown command.
  if (IsBlank(line) || line.front() == '#') return {};
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const bool hasArgument = space != std::string_view::npos;
  // Only the first space separates; later ones belong to the argument, so a screen path may
  // contain spaces and the keys of a frame may too.
  const std::string_view argument = hasArgument ? line.substr(space + 1) : std::string_view{};

  if (word == "frame") return {ParsedLine::Kind::Frame, 0, std::string(argument)};
  if (word == "frames") return ParseFrames(hasArgument, argument);
  if (word == "clock") return ParseClock(hasArgument, argument);
  if (word == "screen") {
    if (argument.empty()) return Malformed("screen needs a file path");
    return {ParsedLine::Kind::Screen, 0, std::string(argument)};
  }
  return Malformed("unknown command \"" + std::string(word) + "\"");
}

int RunScenario(Session& session, std::istream& in, std::ostream& out, std::ostream& err,
                const PrintedLineListener& listener) {
  auto print = [&](const FrameReport& report) {
    const std::string json = FrameLineJson(report, session.State());
    out << json << '\n';
    out.flush();
    // The listener gets the same text that was printed, after the flush.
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
          print(session.RunFrame());
          break;
        case ParsedLine::Kind::Frames: {
          FrameReport report;
          // Stops early when the game ends, and only the last report is printed: if the game ends
          // in the third Frame of "frames 100", one line appears, for that third Frame.
          for (std::int64_t i = 0; i < parsed.number && !session.Ended(); ++i) report = session.RunFrame();
          print(report);
          break;
        }
        case ParsedLine::Kind::Screen: {
          const std::string problem = WriteFileAtomically(parsed.text, ScreenPgm(session.Screen()));
          if (!problem.empty()) return fail(lineNumber, problem, kScenarioFailed);
          break;
        }
      }
    } catch (const std::exception& e) {
      return fail(lineNumber, e.what(), kScenarioFailed);
    } catch (...) {
      return fail(lineNumber, "the game thread stopped", kScenarioFailed);
    }
    // Lines after the one that ended the game are not read, so even a malformed one there leaves
    // the status at kScenarioDone.
    if (session.Ended()) return kScenarioDone;
  }
  if (in.bad()) return fail(0, "cannot read the scenario", kScenarioFailed);
  return kScenarioDone;
}

}  // namespace replay
