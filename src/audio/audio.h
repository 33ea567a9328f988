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

// The kind of a beast's cry.
enum class Call : int { Hurt = 0, Attack, Special, Phase, Enter, Death };

// Effects pause: while on, only the tally, buy and tick sounds start, no
// beast calls, and the music plays at 0.35 of its volume. Voices already
// sounding play on.
void pauseSfx(bool on);

// Rendering without a device, for tests and tools: after offlineBegin()
// cues start as if a device were open, and offlineRender() mixes `frames`
// stereo frames (interleaved left, right) into out on the calling thread.
// Refused (out zeroed, false returned, an error logged) while a device is
// open, whose callback mixes the same voices.
void offlineBegin();
bool offlineRender(float* out, int frames);

// Sound-effect cues. Each starts at most one voice; without a device (and
// offline mode) they do nothing.
void shot(int type);           // player fire; types 0..2 have their own sound, the rest share one
void enemyShot();
void missile();
void hit();
void explosion(double size);   // size 0.15..1.2 (clamped): bigger is longer and deeper
void pickup(int itemKind);     // crystals 9 and 10 chirp at two pitches; the medal item 8 is silent here
void powerUp();
void bomb();
void playerDown();
void respawn();
void shieldBreak();
void graze();
void medal(int chain);         // chain 0..6 raises the pitch by sixths of an octave
void extend();                 // extra life, pilot level-up
void warning();                // boss warning horn
void bossDown();
void bossPhase();
void hyper(bool on);           // overdrive on or off
void beamCharge();
void cancel();                 // bullets cancelled
void tally();                  // these three also sound while the effects are paused
void buy();
void tick();
void chime(int note, double gain);  // tuned bell; note 72 (C5) is 523.25 Hz
void splash(double size);      // size 0.2..1.2 (clamped)

// A beast's cry: key with or without the "beast." prefix (an unknown one
// still cries, in a voice of its own); size in field units (260 is the
// reference, clamped to 120..420); intensity 0..1 counts for Hurt only.
void beastCall(const char* key, double size, Call call, double intensity);

}  // namespace audio
