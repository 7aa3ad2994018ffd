#include "headless/bound_runtime.h"

namespace headless {

BoundRuntime::BoundRuntime(game::RuntimeObserver* observer)
    : runtime(std::make_unique<rt::Runtime>()),
      previousRuntime_(game::detail::activeRuntime),
      previousObserver_(game::detail::activeObserver) {
  rt::WireServices(*runtime, {.host = host, .sound = sound, .dialog = dialog, .display = display, .process = process});
  game::BindRuntime(runtime.get(), observer);
}

BoundRuntime::~BoundRuntime() { game::BindRuntime(previousRuntime_, previousObserver_); }

}  // namespace headless
