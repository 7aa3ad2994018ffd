#pragma once
// The JSON lines the replay tool prints: every field of the state under its
// own name, numbers in the shortest form that reads back as the same float.
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "headless/session.h"

namespace headless {

std::string JsonNumber(float value);
// Quotes and escapes; control characters and bytes from 0x7F up become \u00XX.
std::string JsonString(std::string_view bytes);
std::string StateJson(const game::GameState& g);
// {"frame": N, "end": E, ["text": T, "tune": U,] "state": S}
std::string FrameLineJson(const FrameReport& report, const game::GameState& g);
std::string_view OutcomeName(FrameOutcome outcome);

}  // namespace headless
