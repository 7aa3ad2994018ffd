/*
 * Gives the game's services fixed answers: no key is ever waiting, numbers come back as 0 and
 * tunes as no samples. The one state that carries through is the stop request: RequestStop sets a
 * bit in pending_, StopRequested reads it, and CheckEvents turns it into GameThreadStop, which
 * EndProgram throws without asking.
 */
#include "runtime/clock.h"
#include "runtime/music.h"
#include "runtime/runtime.h"

namespace rt {

// Not yet built.
bool KeyBuffer::Push(KeyString) { return false; }
std::optional<KeyString> KeyBuffer::Pop() { return std::nullopt; }
bool KeyBuffer::Empty() const { return true; }
void RandomGenerator::Reseed(double) {}
float RandomGenerator::Fraction() { return 0; }
float TimeOfDayFromMillis(std::int64_t) { return 0; }
std::vector<std::int16_t> SynthesizeTune(std::string_view) { return {}; }
std::int64_t TuneWaitMs(std::string_view) { return 0; }
void Events::RequestStop() { pending_ |= kStop; }
void Events::RequestPause() {}
void Events::ReportError(int, std::string) {}
bool Events::StopRequested() const { return (pending_.load() & kStop) != 0; }
void SetScreenMode(Runtime& rt) { rt.screen.SetMode(); }
void RequestFullScreen(Runtime&) {}
KeyString ReadKey(Runtime& rt) { rt.host->Yield(); return {}; }
float TimeOfDay(Runtime&) { return 0; }
void PlayMusic(Runtime&, std::string_view) {}
void EndProgram(Runtime&) { throw GameThreadStop{}; }
void CheckEvents(Runtime& rt, int) { if (rt.events.StopRequested()) throw GameThreadStop{}; }

}  // namespace rt
