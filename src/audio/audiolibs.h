#pragma once

#include <SDL.h>
#include <mpg123.h>

namespace mirvel {

// The sound libraries and the functions the program calls in them. They are
// loaded when the first sound is decoded or played, not at start-up: the
// output library alone brings some thirty libraries of its own.
struct AudioLibs {
#define MIRVEL_AUDIO_FUNCTION(name) decltype(&::name) name = nullptr;
#include "audio/audiofunctions.inc"
#undef MIRVEL_AUDIO_FUNCTION
};

// The loaded libraries, or nullptr when either cannot be loaded or lacks a
// function (the program then stays silent, as without a sound device).
const AudioLibs* Audio();

}  // namespace mirvel
