#include "audio/audio.h"

namespace audio {

// stub: no device, no synthesiser, no music; the game is silent.
void init() {}
void setMasterVolume(double) {}
void setMusicVolume(double) {}
void shutdown() {}

}  // namespace audio
