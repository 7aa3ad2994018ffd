/*
 * Plays queued tunes back to back through one streaming source. Queue pushes a tune onto an atomic
 * list; Pump empties that list into one run of samples, cuts the run into blocks for whichever
 * buffers are free, and restarts the source if it ran dry. Counts of the tunes queued and played
 * out tell Drained when all has been heard. Pump does nothing until Open has succeeded, and must
 * be called repeatedly for the sound to go on.
 */
#include "platform/audio_output.h"

#include <AL/alext.h>

#include <algorithm>
#include <cstdio>

#include "runtime/exit_status.h"
#include "runtime/music.h"

#ifndef AL_DIRECT_CHANNELS_SOFT
#define AL_DIRECT_CHANNELS_SOFT 0x1033
#endif

namespace platform {

AudioOutput::~AudioOutput() {
  Close();
  Tune* tune = incoming_.exchange(nullptr, std::memory_order_acquire);
  while (tune) {
    Tune* next = tune->next;
    delete tune;
    tune = next;
  }
}

int AudioOutput::Open() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    std::fprintf(stderr, "No audio device could be opened.\n");
    return rt::kExitNoAudioDevice;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    std::fprintf(stderr, "No audio context could be made.\n");
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    // A null device_ makes a later Close or Pump return at once.
    device_ = nullptr;
    return rt::kExitNoAudioContext;
  }
  alGenSources(1, &source_);
  alGenBuffers(kBufferCount, buffers_);
  // The tune's channels go straight to the speakers, unpanned, so the samples arrive as made.
  if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  freeBuffers_.assign(buffers_, buffers_ + kBufferCount);
  // Without the extension a lost device cannot be told: it is taken as there.
  canTellLoss_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect");
  return 0;
}

void AudioOutput::Close() {
  if (!device_) return;
  // Buffers still queued on a source cannot be deleted, so the source is stopped and lets go of
  // them first.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBufferCount, buffers_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

void AudioOutput::Queue(std::vector<std::int16_t> samples) {
  if (samples.empty()) return;
  // Counted before it is pushed, so played_ cannot run ahead of queued_.
  queued_.fetch_add(1, std::memory_order_relaxed);
  Tune* tune = new Tune{std::move(samples), incoming_.load(std::memory_order_relaxed)};
  // A failed exchange puts the current head into tune->next, so the empty loop simply tries again;
  // release makes the samples visible to the pump's acquire.
  while (!incoming_.compare_exchange_weak(tune->next, tune, std::memory_order_release, std::memory_order_relaxed)) {
  }
}

// Drops the samples already copied into blocks, then reverses the newest-first list so that tunes
// are joined in the order they came: C, B, A becomes A, B, C.
void AudioOutput::TakeIncoming() {
  if (nextSample_ > 0) {
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(nextSample_));
    nextSample_ = 0;
  }
  Tune* newestFirst = incoming_.exchange(nullptr, std::memory_order_acquire);
  Tune* oldestFirst = nullptr;
  while (newestFirst) {
    Tune* next = newestFirst->next;
    newestFirst->next = oldestFirst;
    oldestFirst = newestFirst;
    newestFirst = next;
  }
  while (oldestFirst) {
    waiting_.insert(waiting_.end(), oldestFirst->samples.begin(), oldestFirst->samples.end());
    Tune* next = oldestFirst->next;
    delete oldestFirst;
    ++taken_;
    oldestFirst = next;
  }
}

bool AudioOutput::FillBlock(ALuint buffer) {
  // Counted in single samples, two to a frame: 10000 waiting samples give one block of 8192 and
  // one of 1808.
  std::size_t count = std::min(waiting_.size() - nextSample_, kBlockFrames * 2);
  if (count == 0) return false;
  alBufferData(buffer, AL_FORMAT_STEREO16, waiting_.data() + nextSample_,
               static_cast<ALsizei>(count * sizeof(std::int16_t)), rt::kSampleRate);
  nextSample_ += count;
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

bool AudioOutput::StillConnected() const {
  if (!canTellLoss_) return true;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

void AudioOutput::Pump() {
  if (!device_) return;
  TakeIncoming();
  if (!lost_.load(std::memory_order_relaxed) && !StillConnected()) {
    std::fprintf(stderr, "The audio device was lost: no more sound.\n");
    lost_.store(true, std::memory_order_release);
  }
  if (lost_.load(std::memory_order_relaxed)) {
    // Nothing plays any more: what waits would only pile up.
    waiting_.clear();
    nextSample_ = 0;
    played_.store(taken_, std::memory_order_release);
    return;
  }

  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // Played buffers are unqueued before any restart, since a stopped source played again would
  // begin with them.
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    freeBuffers_.push_back(buffer);
  }
  while (!freeBuffers_.empty() && FillBlock(freeBuffers_.back())) freeBuffers_.pop_back();

  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  ALint queued = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  // The source stops by itself when it runs out of blocks, so new ones need another start.
  if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
  if (queued == 0 && nextSample_ == waiting_.size()) played_.store(taken_, std::memory_order_release);
}

}  // namespace platform
