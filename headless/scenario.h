#pragma once
// Scenario text: one command a line; blank lines and lines starting with '#'
// are skipped.
//   clock MS      the clock reads MS ms since local midnight from now on
//   frame [KEYS]  one Frame, each character of KEYS a key pushed before it
//   frames N      N Frames with no keys; only the last one is printed
//   screen PATH   the screen as a binary PGM of palette indices; a PATH that
//                 exists must be a regular file (trailing blanks are no part of it)
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "headless/session.h"

namespace headless {

enum ScenarioStatus : int { kScenarioDone = 0, kScenarioFailed = 1, kScenarioMalformed = 2 };

struct ParsedLine {
  enum class Kind { Skip, Clock, Frame, Frames, Screen, Malformed };
  Kind kind = Kind::Skip;
  std::int64_t number = 0;  // clock, frames
  std::string text;         // frame: the keys; screen: the path; malformed: why
};

ParsedLine ParseLine(std::string_view line);

// Called for every line printed, with the state it shows.
using PrintedLineListener =
    std::function<void(const FrameReport& report, const game::GameState& state, const std::string& json)>;

// Runs the scenario on `session` until its end or an end screen. Every line
// is checked before it acts; a malformed one stops the run with a message
// naming it on `err`. Returns a ScenarioStatus.
int RunScenario(Session& session, std::istream& in, std::ostream& out, std::ostream& err,
                const PrintedLineListener& listener = {});

}  // namespace headless
