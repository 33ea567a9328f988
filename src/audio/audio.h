// Sound output: the synthesiser on SDL's audio callback, the sound-effect
// cues and the music requests.
//
// Threads: everything here is called from the main thread; the mixer and
// the music player run on SDL's audio thread. Volumes and the effects pause
// are atomics, and songs are composed on the calling thread before the
// audio thread may see them.
#pragma once

namespace audio {

// The songs of the game, in the order of the composer's tables.
enum class Song : int {
    None = 0,  // silence
    Title = 1,
    StageA, StageB, StageC, StageD, StageE, StageF, StageG, StageH, StageI, StageJ,  // worlds 0..9
    Boss = 12,
    FinalBoss = 13,
    Clear = 14,   // plays once
    Over = 15,    // plays once
    Hangar = 16,
    Tunnel0 = 17, Tunnel1, Tunnel2, Tunnel3, Tunnel4, Tunnel5, Tunnel6, Tunnel7, Tunnel8, Tunnel9,
};
inline constexpr int kSongCount = 27;

// Opens the default device once; a second call does nothing. Failures are
// printed and leave the game silent.
void init();
// 0..1, clamped; safe while the device plays.
void setMasterVolume(double v);
void setMusicVolume(double v);
// Closes the device when one is open.
void shutdown();

// Fades to the song (composing it first, on this thread); asking for the
// song already playing changes nothing.
void playSong(Song song);
// Seconds played of that song, -1 while another one plays (or none yet).
double songTime(Song song);
// The stage song of a world and its tunnel song; worlds outside 0..9 take
// the nearest.
Song songForStage(int world);
Song songForTunnel(int world);

}  // namespace audio
