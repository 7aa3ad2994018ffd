#pragma once
// Names the calling thread, so that top -H, ps -L and debuggers tell the threads apart.
#include <pthread.h>

namespace platform {

// Linux keeps at most 15 characters; the primary thread's name is also the process's.
inline constexpr const char* kGameThreadName = "game-loop";
inline constexpr const char* kTimerThreadName = "game-timer";
inline constexpr const char* kPresentationThreadName = "game-present";
inline constexpr const char* kWindowThreadName = "game-window";

inline void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace platform
