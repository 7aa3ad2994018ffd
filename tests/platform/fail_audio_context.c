/* Preloaded into the game: every audio context fails to be made. */
#include <AL/alc.h>

ALCcontext* alcCreateContext(ALCdevice* device, const ALCint* attributes) {
  (void)device;
  (void)attributes;
  return 0;
}
