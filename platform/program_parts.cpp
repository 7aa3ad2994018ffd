/*
 * Builds the audio output first, then the parts around it, and wires them into the runtime as its
 * services.
 */
#include "platform/program_parts.h"

#include <memory>

namespace platform {

ProgramParts* ProgramParts::Open(const char* displayName, ProbeHooks* hooks, int& status) {
  auto audio = std::make_unique<AudioOutput>();
  status = audio->Open();
  if (status != 0) return nullptr;
  // Ownership ends here: nothing deletes the audio output, which only gets closed through the
  // stop's hook. On a failed open the unique_ptr frees it.
  return new ProgramParts(*audio.release(), displayName, hooks);
}

ProgramParts::ProgramParts(AudioOutput& openedAudio, const char* display, ProbeHooks* probeHooks)
    : audio(openedAudio),
      displayName(display),
      hooks(probeHooks),
      stop(runtime.events),
      frames(rt::kScreenWidth, rt::kScreenHeight),
      presentation(runtime, audio, frames, stop, hooks),
      dialogs(displayName, [this] { return runtime.events.StopRequested(); }) {
  rt::WireServices(runtime, {.host = hooks ? hooks->GameHost(host) : host,
                             .sound = audio,
                             .dialog = dialogs,
                             .display = presentation,
                             .process = stop});
  // Set during construction, before any thread can call Finish.
  stop.SetCloseHook([this] { audio.Close(); });
}

}  // namespace platform
