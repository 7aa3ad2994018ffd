#include "platform/out_of_memory.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include "runtime/exit_status.h"

namespace platform {

namespace {

std::atomic<rt::Runtime*> reportTo{nullptr};
std::atomic<bool> reporting{false};
thread_local bool reportingHere = false;

void OnOutOfMemory() {
  if (reportingHere) _exit(rt::kExitAfterFailure);  // the dialog itself found no memory
  if (reporting.exchange(true, std::memory_order_acq_rel)) {
    // Another thread is already reporting it and will end the process.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  reportingHere = true;
  rt::ReportOutOfMemory(*reportTo.load(std::memory_order_acquire));
}

}  // namespace

void InstallOutOfMemoryHandler(rt::Runtime& runtime) {
  reportTo.store(&runtime, std::memory_order_release);
  std::set_new_handler(OnOutOfMemory);
}

}  // namespace platform
