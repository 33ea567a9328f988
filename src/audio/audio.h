// Sound output: the synthesiser on SDL's audio callback. Main thread calls.
#pragma once

namespace audio {

// Opens the default device once; a second call does nothing. Failures are
// printed and leave the game silent.
void init();
// 0..1, clamped; safe while the device plays.
void setMasterVolume(double v);
void setMusicVolume(double v);
// Closes the device when one is open.
void shutdown();

}  // namespace audio
