/*
 * Loads the output and decoding libraries at run time with dlopen and fills one static AudioLibs
 * table from their symbols; Audio() runs this once and caches the outcome, so every later call
 * returns the same table or nullptr.
 */
#include "audio/audiolibs.h"

#include <dlfcn.h>

#include <cstdio>

namespace mirvel {

namespace {

// The symbol's name after the headers' renaming (large-file variants).
#define MIRVEL_SYMBOL_NAME(name) MIRVEL_SYMBOL_TEXT(name)
#define MIRVEL_SYMBOL_TEXT(name) #name

AudioLibs* Load() {
  static AudioLibs libs;
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  void* mpg = dlopen("libmpg123.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!sdl || !mpg) {
    std::fprintf(stderr, "Mirvel: zvukové knižnice sa nepodarilo načítať (%s), program bude bez zvuku\n", dlerror());
    return nullptr;
  }
  bool complete = true;
  // A missing symbol is reported and clears complete, but the lookups go on so every missing
  // function gets listed.
  auto find = [&complete](void* lib, const char* symbol) {
    void* f = dlsym(lib, symbol);
    if (!f) {
      std::fprintf(stderr, "Mirvel: zvukovej knižnici chýba funkcia %s, program bude bez zvuku\n", symbol);
      complete = false;
    }
    return f;
  };
// A function whose name starts with S is looked up in the output library, any other in the
// decoding library.
#define MIRVEL_AUDIO_FUNCTION(name)                                                                      \
  libs.name = reinterpret_cast<decltype(libs.name)>(                                                     \
      find(MIRVEL_SYMBOL_NAME(name)[0] == 'S' ? sdl : mpg, MIRVEL_SYMBOL_NAME(name)));
#include "audio/audiofunctions.inc"
#undef MIRVEL_AUDIO_FUNCTION
  return complete ? &libs : nullptr;
}

}  // namespace

const AudioLibs* Audio() {
  static const AudioLibs* libs = Load();
  return libs;
}

}  // namespace mirvel
