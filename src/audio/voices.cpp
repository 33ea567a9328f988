// The sound-effect voices: one short formula per kind, computed per sample
// on the mixing thread, and the cues that start them.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio.h"
#include "audio/voice.h"

namespace audio {

namespace {

// Length of one sample in seconds. voiceSample adds it to a voice's age after each sample, so a
// formula first runs at t = 0.
constexpr double kDt = 1 / kSampleRate;
using std::numbers::pi;
constexpr double kTwoPi = 2 * pi;

// One-pole low-pass coefficients 1 - exp(-2 pi F / 48000) of the fixed
// corner frequencies.
constexpr double k300Hz = 0.0385088;
// These values hold only at 48000 samples a second. Unlike lowPassCoef they do not follow
// kSampleRate, so a change of rate means working them out again.
constexpr double k500Hz = 0.0633540;
constexpr double k900Hz = 0.1111348;
constexpr double k1800Hz = 0.2099187;
constexpr double k2500Hz = 0.2790960;
constexpr double k3000Hz = 0.3247681;
constexpr double k4000Hz = 0.4076152;
constexpr double k5000Hz = 0.4802974;

// For corners that move during a sound; it costs an exponential per call. The corner must stay
// above 0 Hz, or the coefficient turns negative and the filter grows instead of settling. Example:
// 600 Hz gives 1 - exp(-0.0785), about 0.0755.
double lowPassCoef(double hz) { return 1 - std::exp(-kTwoPi * hz / kSampleRate); }
// The state is also the output: each call moves it the fraction coef of the way to x, so it must
// run exactly once per sample for each filter.
void lowPass(double& s, double x, double coef) { s += coef * (x - s); }
// Advances a phase (cycles) by one sample at hz.
void advance(double& phase, double hz) { phase += hz / kSampleRate; }
// Not sin(x)/x. Besides oscillators it also makes swells: sinc(0.5 * t / T) is half a sine cycle,
// 0 at t = 0, 1 at T / 2 and 0 again at T.
double sinc(double phase) { return sin2pi(phase); }  // sine of a phase in cycles
// Takes the fractional part itself because phases are not wrapped: 2.75 becomes 0.75, the low
// half, and gives -1.
double sq(double phase) { return phase - std::floor(phase) < 0.5 ? 1 : -1; }

// A short organ-like tone with a 4 ms attack, a sagging body and a 50 ms
// release; callers use it from start to start + length + 0.05.
double toneAt(double t, double start, double length, double hz, double& phase) {
    const double tau = t - start;
    // The phase moves on with each call, so a note must be computed once per sample, and notes
    // that overlap need a phase each.
    advance(phase, hz);
    const double attack = std::min(tau / 0.004, 1.0);
    const double body = tau < length ? 1 - 0.3 * tau / length : std::max(1 - (tau - length) / 0.05, 0.0);
    const double wave = 0.4 * sinc(phase) + (phase - std::floor(phase) < 0.5 ? 0.6 : -0.6);
    return wave * attack * body;
}

// Each formula gets the voice (t = its age, p = its param) and returns the
// sample before the gain.
using Formula = double (*)(Voice& v, double t);

namespace formula {

double shotA(Voice& v, double t) {
    // At param 1 the pitch falls from 1400 Hz to 860 Hz at the 0.06 s end.
    advance(v.phase[0], (1400 - 9000 * t) * v.param);
    return 0.25 * noise() * std::exp(-120 * t) + 0.35 * std::exp(-70 * t) * sq(v.phase[0]);
}

double shotB(Voice& v, double t) {
    advance(v.phase[0], 2200 * std::exp(-20 * t) + 500);
    return 0.45 * std::exp(-35 * t) * sinc(v.phase[0]);
}

double shotC(Voice& v, double t) {
    // sinc counts in cycles, so the division by 2 pi makes 120 a rate in radians per second, about
    // 19 Hz. The pitch swings between 100 and 500 Hz.
    advance(v.phase[0], 300 + 200 * sinc(120 * t / kTwoPi));
    lowPass(v.filter[0], 0.28 * std::exp(-28 * t) * sq(v.phase[0]), k1800Hz);
    return 1.4 * v.filter[0];
}

double shotD(Voice& v, double t) {
    // The pitch jumps at 35 ms but the phase carries on from where it was, so the wave itself has
    // no break there.
    advance(v.phase[0], t < 0.035 ? 1700 : 2300);
    return 0.22 * std::exp(-45 * t) * sq(v.phase[0]);
}

double enemyShot(Voice& v, double t) {
    advance(v.phase[0], 900 - 4000 * t);
    return 0.22 * std::exp(-45 * t) * sinc(v.phase[0]);
}

double missile(Voice& v, double t) {
    lowPass(v.filter[0], noise(), lowPassCoef(600 + 4000 * t));
    // The swell spans 0.3 s, the same length as the missile's entry in kKinds; change both
    // together or the sound is cut off or swells again inverted.
    return 0.5 * v.filter[0] * sinc(0.5 * t / 0.3);
}

double hit(Voice& v, double t) {
    // The ramp reaches 0 at 0.025 s, the end in kKinds. A longer end there would make the factor
    // negative and the noise louder again.
    lowPass(v.filter[0], 0.18 * noise() * (1 - t / 0.025), k5000Hz);
    return v.filter[0];
}

double explosion(Voice& v, double t) {
    const double p = v.param;
    // The corner falls during the first 0.25 s and then holds. At size 1 it goes from 2600 to 800
    // Hz; at 1.2, the largest that explosion() lets through, it stops at 440 Hz and so stays
    // positive.
    lowPass(v.filter[0], noise(), lowPassCoef(2600 - 1800 * p * std::min(4 * t, 1.0)));
    lowPass(v.filter[1], v.filter[0], k900Hz);
    advance(v.phase[0], 80 * std::exp(-20 * t) + 60);
    return 0.8 * ((0.7 * v.filter[0] + 0.9 * v.filter[1]) * std::exp(-6 * t / (0.3 + p)) +
                  0.6 * p * sinc(v.phase[0]) * std::exp(-10 * t));
}

double pickup(Voice& v, double t) {
    static constexpr double kNotes[4] = {1.0, 1.26, 1.5, 2.0};  // a rising major arpeggio
    // Each note lasts 50 ms, and the cap holds the last one until the end at 0.24 s. At t = 0.12,
    // k is 2: the pitch is 880 * 1.5 = 1320 Hz and the decay, counted from 0.10 s, stands at
    // exp(-0.5).
    const int k = std::min(static_cast<int>(t / 0.05), 3);
    advance(v.phase[0], 880 * kNotes[k] * v.param);
    return 0.3 * std::exp(-25 * (t - 0.05 * k)) * (0.5 * sq(v.phase[0]) + 0.5 * sinc(v.phase[0]));
}

double gem(Voice& v, double t) {
    advance(v.phase[0], 2400 * v.param);
    advance(v.phase[1], 3600 * v.param);
    return 0.12 * std::exp(-40 * t) * (sinc(v.phase[0]) + 0.5 * sinc(v.phase[1]));
}

double powerUp(Voice& v, double t) {
    // Both sweeps keep the ratio 2 to 3, so the interval stays a fifth while the pitch climbs from
    // 400 to 1600 Hz.
    advance(v.phase[0], 400 + 2400 * t);
    advance(v.phase[1], 600 + 3600 * t);
    lowPass(v.filter[0], 0.3 * std::exp(-4 * t) * (0.5 * sq(v.phase[0]) + 0.3 * sq(v.phase[1])), k4000Hz);
    return v.filter[0];
}

double bomb(Voice& v, double t) {
    lowPass(v.filter[0], noise(), lowPassCoef(3000 * std::exp(-2 * t) + 150));
    advance(v.phase[0], 220 * std::exp(-2.5 * t) + 30);
    return 0.7 * std::exp(-2 * t) * sinc(v.phase[0]) + v.filter[0] * std::exp(-1.6 * t);
}

double playerDown(Voice& v, double t) {
    lowPass(v.filter[0], noise(), lowPassCoef(1600 * std::exp(-2 * t) + 100));
    advance(v.phase[0], 700 * std::exp(-2.2 * t));
    return 0.9 * v.filter[0] * std::exp(-2.2 * t) + 0.25 * std::exp(-2.5 * t) * sq(v.phase[0]);
}

double respawn(Voice& v, double t) {
    advance(v.phase[0], 200 + 1400 * t);
    return 0.25 * sinc(0.5 * t / 0.6) * sinc(v.phase[0]);
}

double shieldBreak(Voice& v, double t) {
    advance(v.phase[0], 3100);
    advance(v.phase[1], 4700);
    // One draw serves both uses below: subtracting the low-passed copy from the same noise leaves
    // its high part. A second noise() call would only mix in unrelated noise.
    const double n = noise();
    lowPass(v.aux, n, k3000Hz);
    return 0.5 * (n - v.aux) * std::exp(-9 * t) + 0.12 * (sinc(v.phase[0]) + sinc(v.phase[1])) * std::exp(-12 * t);
}

double graze(Voice& v, double t) {
    advance(v.phase[0], 5200);
    return 0.07 * (1 - t / 0.03) * sinc(v.phase[0]);
}

double medal(Voice& v, double t) {
    // A struck bell: inharmonic partials at 2.76 and 5.4 times the fundamental.
    advance(v.phase[0], 1046.5 * v.param);
    advance(v.phase[1], 2.76 * 1046.5 * v.param);
    advance(v.phase[2], 5.4 * 1046.5 * v.param);
    return 0.32 * std::exp(-7 * t) *
           (0.6 * sinc(v.phase[0]) + 0.25 * sinc(v.phase[1]) + 0.12 * sinc(v.phase[2]));
}

double extend(Voice& v, double t) {
    static constexpr double kHz[6] = {523.3, 659.3, 784.0, 1046.5, 784.0, 1046.5};  // C E G C' G C'
    double sum = 0;
    for (int i = 0; i < 6; ++i) {
        const double start = 0.09 * i;
        const double length = i == 5 ? 0.3 : 0.07;
        // Six notes share three phases. A note sounds for 0.12 s and the next user of its phase
        // starts 0.27 s after it did, so two notes never advance the same phase at once.
        if (t >= start && t <= start + length + 0.05) sum += toneAt(t, start, length, kHz[i], v.phase[i % 3]);
    }
    return 0.22 * sum;
}

double warning(Voice& v, double t) {
    static constexpr double kHz[3] = {293.66, 440.0, 587.33};  // D4, A4, D5
    static constexpr double kAt[3] = {0.0, 0.42, 0.84};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        if (t < kAt[i]) continue;
        const double tau = t - kAt[i];
        advance(v.phase[i], kHz[i]);
        // The overtones are multiples of this one phase, which keeps them locked to the note.
        const double ph = v.phase[i];
        const double decay = i == 2 ? 1.6 : 2.6;  // the last note rings on
        sum += (sinc(ph) + 0.28 * sinc(2 * ph) + 0.1 * sinc(3 * ph)) * std::min(tau / 0.07, 1.0) *
               std::exp(-tau * decay);
    }
    lowPass(v.filter[0], 0.16 * sum, k1800Hz);
    return v.filter[0];
}

double bossDown(Voice& v, double t) {
    lowPass(v.filter[0], noise(), lowPassCoef(1200 * std::exp(-0.8 * t) + 120));
    lowPass(v.filter[1], v.filter[0], k300Hz);
    advance(v.phase[0], 50 * std::exp(-4 * t) + 40);
    // Flickering rumble, then the final boom at 2.4 s and a fade.
    const double flicker = t < 2.3 ? 0.6 * (0.5 * sinc(6 * t) + 0.5) + 0.4 : 0.7;
    const double fade = t > 2.3 ? std::exp(-2.2 * (t - 2.3)) : 1.0;
    // Rises and falls evenly around 2.4 s: nearly nothing at the start, 0.67 at 2.3 s, 1 at the
    // peak and about 0.04 at the 3.2 s end.
    const double boom = std::exp(-4 * std::fabs(t - 2.4));
    return 0.75 * (0.9 * boom * sinc(v.phase[0]) + (0.8 * v.filter[0] + 1.4 * v.filter[1]) * flicker * fade);
}

double bossPhase(Voice& v, double t) {
    advance(v.phase[0], 340);
    advance(v.phase[1], 917);
    advance(v.phase[2], 1513);
    return 0.25 * std::exp(-5 * t) * (sinc(v.phase[0]) + 0.6 * sinc(v.phase[1]) + 0.4 * sinc(v.phase[2]));
}

double hyperOn(Voice& v, double t) {
    // The three sweeps stay at 1 : 1.5 : 2 throughout, from 200, 300 and 400 Hz to 1100, 1650 and
    // 2200 Hz at 0.9 s.
    advance(v.phase[2], 400 + 2000 * t);
    advance(v.phase[0], 200 + 1000 * t);
    advance(v.phase[1], 300 + 1500 * t);
    const double x = 0.14 * sinc(0.5 * t / 0.9) *
                     (0.7 * sq(v.phase[1]) + sq(v.phase[0]) + 0.5 * sq(v.phase[2]));
    lowPass(v.filter[0], x, k3000Hz);
    return 1.3 * v.filter[0];
}

double hyperOff(Voice& v, double t) {
    advance(v.phase[0], 900 * std::exp(-4 * t));
    return 0.18 * std::exp(-6 * t) * sq(v.phase[0]);
}

double beamCharge(Voice& v, double t) {
    advance(v.phase[0], 300 + 1600 * t * t);
    // The factor 1.5 relies on the phase not being wrapped: dropping a whole cycle would shift
    // this sine by half a cycle and click.
    const double x = 0.25 * (t / 1.1) * (0.4 * sinc(1.5 * v.phase[0]) + 0.4 * sq(v.phase[0]));
    lowPass(v.filter[0], x, k2500Hz);
    return 1.3 * v.filter[0];
}

double cancel(Voice& v, double t) {
    advance(v.phase[0], 3000 - 4000 * t);
    const double y = 0.12 * std::exp(-10 * t) * sinc(v.phase[0]);
    // One gate period is 25 ms: full level for the first half, a fifth of it for the second.
    const double gate = 40 * t;
    return gate - std::floor(gate) < 0.5 ? y : 0.2 * y;  // a 40 Hz stutter
}

double tally(Voice& v, double t) {
    advance(v.phase[0], 1318.5 * v.param);
    return 0.18 * std::exp(-40 * t) * sq(v.phase[0]);
}

double buy(Voice& v, double t) {
    // E6 then B6, overlapping.
    const double first = t <= 0.11 ? toneAt(t, 0, 0.06, 1318.5, v.phase[0]) : 0;
    // The limits are toneAt's start + length + 0.05, here 0.07 + 0.2 + 0.05 = 0.32. Both notes
    // sound from 0.07 to 0.11 s, hence the separate phases.
    const double second = t >= 0.07 && t <= 0.32 ? toneAt(t, 0.07, 0.2, 1975.5, v.phase[1]) : 0;
    return 0.2 * (first + second);
}

double tick(Voice& v, double t) {
    advance(v.phase[0], 2000);
    return 0.1 * (1 - t / 0.02) * sq(v.phase[0]);
}

double chime(Voice& v, double t) {
    const double f = 523.25 * v.param;
    advance(v.phase[0], f);
    advance(v.phase[1], 2 * f);
    // Slightly off the third harmonic, so this partial drifts against the others. Higher partials
    // also die away sooner.
    advance(v.phase[2], 3.01 * f);
    return 0.2 * std::min(t / 0.004, 1.0) *
           (sinc(v.phase[0]) * std::exp(-3.2 * t) + 0.45 * sinc(v.phase[1]) * std::exp(-6 * t) +
            0.18 * sinc(v.phase[2]) * std::exp(-11 * t));
}

// Used for the filter sweep and by endOf, so the sweep finishes just as the voice ends. Size 1
// gives 0.6 s.
double splashLength(double p) { return 0.35 * p + 0.25; }

double splash(Voice& v, double t) {
    const double p = v.param;
    const double len = splashLength(p);
    lowPass(v.filter[0], noise(), lowPassCoef(t < len ? 3400 - 2600 * t / len : 800));
    lowPass(v.filter[1], v.filter[0], k500Hz);
    // The plop rises over 90 ms; a second, later bubble from 80 ms on.
    advance(v.phase[0], t < 0.09 ? 260 + 900 * t / 0.09 : 1160);
    // Negative until the second bubble begins. Its term below is skipped until then, as exp(-30 *
    // tau) would be about 11 at t = 0.
    const double tau = t - 0.08;
    advance(v.phase[1], tau <= 0 ? 420 : tau < 0.07 ? 420 + 1300 * tau / 0.07 : 1720);
    double y = 0.55 * (v.filter[0] - 0.6 * v.filter[1]) * std::exp(-7 * t / (p + 0.4)) +
               0.16 * std::exp(-26 * t) * sinc(v.phase[0]);
    if (t > 0.08) y += 0.1 * sinc(v.phase[1]) * std::exp(-30 * tau);
    return y * std::min(t / 0.006, 1.0);
}

}  // namespace formula

// The table is indexed by kind without names, so a new kind must take the same place in
// Voice::Kind and in kKinds.
struct KindInfo {
    Formula formula;
    double end;  // seconds; kinds sized by their param work it out below
};

// Indexed by Voice::Kind; the beast call is computed apart.
constexpr KindInfo kKinds[32] = {
    {nullptr, 0},      {formula::shotA, 0.06},       {formula::shotB, 0.09},     {formula::shotC, 0.12},      {formula::shotD, 0.07},
    {formula::enemyShot, 0.07}, {formula::missile, 0.3},      {formula::hit, 0.025},      {formula::explosion, 0},     {formula::pickup, 0.24},
    {formula::gem, 0.12},       {formula::powerUp, 0.5},      {formula::bomb, 1.8},       {formula::playerDown, 1.4},  {formula::respawn, 0.6},
    {formula::shieldBreak, 0.5}, {formula::graze, 0.03},      {formula::medal, 0.5},      {formula::extend, 0.9},      {formula::warning, 2.4},
    {formula::bossDown, 3.2},   {formula::bossPhase, 0.8},    {formula::hyperOn, 0.9},    {formula::hyperOff, 0.5},    {formula::beamCharge, 1.1},
    {formula::cancel, 0.35},    {formula::tally, 0.08},       {formula::buy, 0.35},       {formula::tick, 0.02},       {formula::chime, 1.1},
    {nullptr, 0},      {formula::splash, 0},
};

// The kind must be within the table, which voiceSample checks first. An explosion of size 1 lasts
// 0.9 + 0.25 = 1.15 s.
double endOf(const Voice& v) {
    switch (v.kind) {
    case Voice::Explosion: return 0.9 * v.param + 0.25;
    case Voice::Splash: return formula::splashLength(v.param);
    default: return kKinds[v.kind].end;
    }
}

}  // namespace

bool voiceSample(Voice& v, double& left, double& right) {
    // Also guards the table lookups below, where Free has no formula to call.
    if (v.kind <= Voice::Free || v.kind > Voice::Splash) return false;
    double y = 0;
    if (v.kind == Voice::Beast) {
        if (!beastValue(v, y)) return false;
    } else {
        // Tested before the formula runs, so the linear fades that reach 0 at the end are not
        // carried below it.
        if (v.age > endOf(v)) return false;
        y = kKinds[v.kind].formula(v, v.age);
    }
    y *= v.gain;
    // The enemy shot alone sits off centre, so it stands apart from the
    // player's own fire.
    left += v.kind == Voice::EnemyShot ? 0.85 * y : y;
    // The factors add up to 2, so the sound leans right without a change in the sum of both sides.
    right += v.kind == Voice::EnemyShot ? 1.15 * y : y;
    v.age += kDt;
    return true;
}

void shot(int type) {
    switch (type) {
    case 0: start(Voice::ShotA, 0.55); break;
    case 1: start(Voice::ShotB, 0.5); break;
    case 2: start(Voice::ShotC, 0.6); break;
    default: start(Voice::ShotD, 0.5); break;  // weapons 3..7 share one voice
    }
}

void enemyShot() { start(Voice::EnemyShot, 0.6); }
void missile() { start(Voice::Missile, 0.45); }
void hit() { start(Voice::Hit, 0.7); }
// The limits bound both the length, 0.385 to 1.33 s, and the filter sweep, which would reach
// negative corners for sizes above about 1.44.
void explosion(double size) { start(Voice::Explosion, 0.9, std::clamp(size, 0.15, 1.2)); }

void pickup(int itemKind) {
    switch (itemKind) {
    case 8: break;  // the medal sounds through audio::medal with its chain
    case 9: start(Voice::Gem, 0.8, 1.0); break;
    case 10: start(Voice::Gem, 0.8, 0.75); break;
    default: start(Voice::Pickup, 0.9); break;
    }
}

void powerUp() { start(Voice::PowerUp, 0.9); }
void bomb() { start(Voice::Bomb, 1.0); }
void playerDown() { start(Voice::PlayerDown, 1.0); }
void respawn() { start(Voice::Respawn, 0.8); }
void shieldBreak() { start(Voice::ShieldBreak, 0.9); }
void graze() { start(Voice::Graze, 1.0); }
// Each step raises the pitch by a sixth of an octave, a whole tone. n = 3 gives a ratio of about
// 1.41, and from 6 on it stays one octave up.
void medal(int n) { start(Voice::Medal, 0.9, std::exp2(std::clamp(n, 0, 6) / 6.0)); }
void extend() { start(Voice::Extend, 1.0); }
void warning() { start(Voice::Warning, 1.0); }
void bossDown() { start(Voice::BossDown, 1.0); }
void bossPhase() { start(Voice::BossPhase, 1.0); }
void hyper(bool on) { start(on ? Voice::HyperOn : Voice::HyperOff, 1.0); }
void beamCharge() { start(Voice::BeamCharge, 0.8); }
void cancel() { start(Voice::Cancel, 0.9); }
void tally() { start(Voice::Tally, 0.8); }
void buy() { start(Voice::Buy, 0.9); }
void tick() { start(Voice::Tick, 0.8); }
// Note 72 is ratio 1, 523.25 Hz, and twelve notes make an octave: 84 gives 1046.5 Hz. Neither the
// note nor the gain is clamped here.
void chime(int note, double gain) { start(Voice::Chime, gain, std::exp2((note - 72) / 12.0)); }
void splash(double size) { start(Voice::Splash, 0.8, std::clamp(size, 0.2, 1.2)); }

}  // namespace audio
