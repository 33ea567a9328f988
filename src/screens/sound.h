// The sound requests of the screens (cues, songs, the mixer's volumes),
// passed to the audio module through one function per kind of request. Without a
// device the audio module is silent, so tests install a recorder here to
// see which cues a screen asked for, in order. Main thread only.
#pragma once

#include <vector>

#include "audio/audio.h"

namespace screens {

// One cue of the audio module; value and arg carry its argument where it
// has one (see cue()).
enum class Cue : int {
    Explosion,   // value: size
    Hit,
    Shot,        // arg: weapon
    EnemyShot,
    Missile,
    Pickup,      // arg: item kind
    PowerUp,
    Bomb,
    PlayerDown,
    Respawn,
    ShieldBreak,
    Graze,
    Medal,       // arg: chain
    Extend,
    Warning,
    BossDown,
    BossPhase,
    Hyper,       // arg: 1 on, 0 off
    BeamCharge,
    Cancel,
    Splash,      // value: size
    Tally,
    Buy,
    Tick,
    Song,        // arg: audio::Song
    PauseSfx,    // arg: 1 paused
    BeastCall,   // arg: audio::Call, value: intensity
    Chime,       // arg: note, value: gain
    EffectsVolume,  // value: 0..1
    MusicVolume,    // value: 0..1
};

struct CueCall {
    Cue cue;
    double value = 0;
    int arg = 0;
};

// Plays the cue (or records it while a recorder is installed).
void cue(Cue c, double value = 0, int arg = 0);
void song(audio::Song s);
void pauseSfx(bool on);
// A cry of the beast with that key and size (field units).
void beastCry(const char* key, double size, audio::Call call, double intensity);

// Seconds played of that song (audio::songTime): -1 while it is not
// audible, or what the test's clock says while one is installed.
double songTime(audio::Song s);

namespace testing {
// While log is not null every request is appended to it instead of being
// played.
void recordCues(std::vector<CueCall>* log);
// While clock is not null songTime asks it instead of the audio module.
void setSongClock(double (*clock)(audio::Song));
}  // namespace testing

}  // namespace screens
