// Inside the sound module: the synthesiser's voice slots, how a cue claims
// one, and the per-sample formula of every voice kind.
//
// Threads: start() and startWith() run on the main thread and write a slot
// only under the device lock; voiceSample() and noise() run on the mixing
// thread (SDL's audio thread, or the caller of audio::offlineRender).
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace audio {

constexpr int kVoiceSlots = 32;
constexpr double kSampleRate = 48000;  // the synthesis counts in these, whatever the device runs at

// How a beast's voice makes its sound: the source before the formant
// filters and the shaping of pitch and loudness (a beast call's `model`).
enum class BeastModel : int {
    Growl, Bark, Squeak, Screech, Chirp, Coo, Croak, Hiss, Click, Bubbles, Song, Trumpet, Bellow,
    Whinny, Hoot, Buzz, Machine, Moan
};

// One synthesiser voice. A start clears the slot and writes the defaults
// below before the cue's own values.
struct Voice {
    enum Kind : int {
        Free = 0,
        ShotA, ShotB, ShotC, ShotD, EnemyShot, Missile, Hit, Explosion, Pickup, Gem,
        PowerUp, Bomb, PlayerDown, Respawn, ShieldBreak, Graze, Medal, Extend, Warning, BossDown,
        BossPhase, HyperOn, HyperOff, BeamCharge, Cancel, Tally, Buy, Tick, Chime, Beast, Splash,
    };

    int kind = Free;
    double param = 1.0;  // pitch ratio or size of the cue
    double age = 0;      // seconds since the start
    double gain = 0;
    double length = 1.0;  // beast calls: seconds
    double phase[3] = {};   // oscillator phases in cycles, not wrapped
    double filter[2] = {};  // one-pole filter states
    double aux = 0;         // filtered noise, crackle envelope

    // Beast calls only (kind Beast).
    int model = 0;        // audio::BeastModel
    int call = 0;         // audio::Call
    int oscillators = 1;  // detuned saws, 1..3
    double pitch = 0;     // Hz
    double formant1 = 0, formant2 = 0;  // Hz
    double breath = 0, growl = 0, vibratoDepth = 0, vibratoRate = 0, chop = 0, crackle = 0;
    double svf[4] = {};   // low and band states of the two formant filters
    double grainNext = 0, grainPitch = 0;  // Bubbles: next grain (s), its pitch (Hz)
    double grainAge = 1.0;                 // Bubbles: seconds into the grain
    int syllables = 1;
    int variant = 0;  // syllable pitch pattern 0..3
};

// A claimed slot, cleared and holding the cue's kind, gain and param; the
// device stays locked until the claim goes out of scope. `voice` is null
// when the start was refused: no device (and not offline), or the effects
// are paused and the kind is not one of the tally, buy and tick sounds.
class Claim {
public:
    Claim(int kind, double gain, double param);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    Voice* voice = nullptr;

private:
    std::uint32_t locked_ = 0;  // device held locked
};

inline void start(int kind, double gain, double param = 1.0) { Claim c(kind, gain, param); }

// Starts a voice and lets fill() write its own fields under the lock.
template <class F>
void startWith(int kind, double gain, double param, const F& fill) {
    Claim c(kind, gain, param);
    if (c.voice) fill(*c.voice);
}

// sin(2 pi x): a phase in cycles, folded to a quarter wave and summed as a
// Taylor series to the 15th power (error below 1e-11). The mixer calls it
// several times per voice and sample, where the library's sine costs most
// of the time; it is deterministic like the rest of the synthesis.
inline double sin2pi(double x) {
    double y = x - std::floor(x + 0.5);  // -0.5..0.5
    if (y > 0.25) y = 0.5 - y;
    if (y < -0.25) y = -0.5 - y;
    const double t = 2 * std::numbers::pi * y;  // -pi/2..pi/2
    const double t2 = t * t;
    double p = -1.0 / 1307674368000.0;  // -1/15!
    p = p * t2 + 1.0 / 6227020800.0;
    p = p * t2 - 1.0 / 39916800.0;
    p = p * t2 + 1.0 / 362880.0;
    p = p * t2 - 1.0 / 5040.0;
    p = p * t2 + 1.0 / 120.0;
    p = p * t2 - 1.0 / 6.0;
    p = p * t2 + 1.0;
    return t * p;
}

// One value of the shared noise generator, in [-1, 1).
double noise();

// Adds one sample of the voice to the sums; false (adding nothing) once it
// has ended, which frees its slot.
bool voiceSample(Voice& v, double& left, double& right);
// The beast call's value before its gain, or false when it has ended.
bool beastValue(Voice& v, double& y);

// The row of a beast's voice (its beast index), -1 for a key that has none.
int beastVoiceRow(const char* key);

// The mixer as SDL calls it: len bytes of interleaved stereo floats.
void callback(void* unused, unsigned char* stream, int len);

// For tests and benchmarks: a slot as the mixer sees it (only while no
// device plays), and a return to the state of start-up (no voices, no
// offline mode, default volumes, noise reseeded).
Voice& voiceSlot(int i);
void resetSynth();

}  // namespace audio
