#pragma once
// A runtime wired to the headless stand-ins and bound for the game code while
// it lives; what was bound before is bound again when it goes, so one can be
// made inside another's lifetime.
#include <memory>

#include "game/runtime_calls.h"
#include "headless/stand_ins.h"
#include "runtime/runtime.h"

namespace headless {

struct BoundRuntime {
  // `observer`, when given, sees what the game prints and plays.
  explicit BoundRuntime(game::RuntimeObserver* observer = nullptr);
  ~BoundRuntime();
  BoundRuntime(const BoundRuntime&) = delete;
  BoundRuntime& operator=(const BoundRuntime&) = delete;

  ScriptedHost host;
  RecordingSound sound;
  ScriptedDialog dialog;
  CountingDisplay display;
  RecordingProcess process;
  std::unique_ptr<rt::Runtime> runtime;

 private:
  rt::Runtime* previousRuntime_;
  game::RuntimeObserver* previousObserver_;
};

}  // namespace headless
