/* Preloaded into the game: once the audio context is current (OpenAL has
 * started its own threads), the Nth thread started after that fails, N from
 * $FAIL_THREAD_START (1 if unset). */
#define _GNU_SOURCE
#include <AL/alc.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>

static atomic_int audioReady;
static atomic_int startsSinceAudio;

ALCboolean alcMakeContextCurrent(ALCcontext* context) {
  ALCboolean (*real)(ALCcontext*);
  *(void**)&real = dlsym(RTLD_NEXT, "alcMakeContextCurrent"); /* the POSIX way to take a function */
  ALCboolean made = real(context);
  if (made && context) atomic_store(&audioReady, 1);
  return made;
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*body)(void*), void* argument) {
  typedef int (*Create)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  Create real;
  *(void**)&real = dlsym(RTLD_NEXT, "pthread_create");
  if (atomic_load(&audioReady)) {
    const char* which = getenv("FAIL_THREAD_START");
    int failing = which ? atoi(which) : 1;
    if (atomic_fetch_add(&startsSinceAudio, 1) + 1 == failing) return EAGAIN;
  }
  return real(thread, attributes, body, argument);
}
