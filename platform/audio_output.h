#pragma once
// The sound output: one OpenAL Soft source fed with 16-bit stereo 44100 Hz
// blocks through four queued buffers. Any thread queues whole tunes (no lock);
// one pump thread moves them into OpenAL.
#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/host.h"

namespace platform {

class AudioOutput : public rt::SoundSink {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() override;

  // Opens the default device and its context: 0, or the exit status of the failure.
  int Open();
  void Close();

  // Any thread.
  void Queue(std::vector<std::int16_t> samples) override;
  // True once the device was found lost (unplugged, its output failing): from
  // then on tunes are dropped as they come, and count as played out.
  bool DeviceLost() const { return lost_.load(std::memory_order_acquire); }
  // True once everything queued so far has been played out.
  bool Drained() const { return played_.load(std::memory_order_acquire) == queued_.load(std::memory_order_relaxed); }

  // Pump thread only: refills the played buffers from the waiting samples, and
  // says once on standard error when the device is lost.
  void Pump();

 private:
  static constexpr int kBufferCount = 4;
  // 4096 stereo frames (about 93 ms) a block: four of them outlast any pump delay we expect.
  static constexpr std::size_t kBlockFrames = 4096;

  struct Tune {
    std::vector<std::int16_t> samples;
    Tune* next;
  };

  void TakeIncoming();
  bool FillBlock(ALuint buffer);
  bool StillConnected() const;

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool canTellLoss_ = false;  // ALC_EXT_disconnect, looked up once at Open
  ALuint source_ = 0;
  ALuint buffers_[kBufferCount] = {};

  // Tunes queued and not yet taken by the pump: a lock-free stack, newest first.
  std::atomic<Tune*> incoming_{nullptr};
  // Tunes queued, and tunes played out to their end (counted by the pump).
  std::atomic<std::uint64_t> queued_{0};
  std::atomic<std::uint64_t> played_{0};
  std::atomic<bool> lost_{false};

  // Pump thread only. OpenAL copies a block's samples, so they go straight from here.
  std::vector<std::int16_t> waiting_;
  std::size_t nextSample_ = 0;  // the first of waiting_ not yet in a block
  std::vector<ALuint> freeBuffers_;
  std::uint64_t taken_ = 0;
};

}  // namespace platform
