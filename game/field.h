#pragma once

namespace game {

// The columns at which the field ends: the player wraps round past them, and a
// shot that reaches one ends there.
inline constexpr float kFieldLeftEdge = -11;
inline constexpr float kFieldRightEdge = 611;

}  // namespace game
