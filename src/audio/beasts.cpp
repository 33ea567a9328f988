// Beast calls: one voice row per beast, shaped per call into a cry of one
// to three syllables and computed per sample as a voice of its own kind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "audio/audio.h"
#include "audio/voice.h"

namespace audio {

namespace {

constexpr double kDt = 1 / kSampleRate;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

struct BeastVoice {
    const char* key;  // beast key without "beast."
    int model;        // 0 growl, 1 bark, 2 squeak, 3 screech, 4 chirp, 5 coo, 6 croak, 7 hiss,
                      // 8 click, 9 bubbles, 10 song, 11 trumpet, 12 bellow, 13 whinny, 14 hoot,
                      // 15 buzz, 16 machine, 17 moan
    double pitch;     // Hz
    double formant1, formant2;  // Hz
    double breath;    // noise share of the source
    double growl;     // amplitude wobble
    double vibratoDepth, vibratoRate;  // relative, Hz
    double chop;      // stutter rate, Hz
    int oscillators;  // detuned saws
    double crackle;   // fire beasts' sparks
};

// An unknown key still cries: a mid-sized growl.
constexpr BeastVoice kFallback = {"", 0, 140, 600, 1400, 0.4, 0.5, 0, 0, 0, 1, 0};

// One row per beast in beast index order (world x 10 + level). Pitches and
// formants follow each animal's size and kind within its model's range;
// only the two many-headed beasts get three oscillators, and the fire and
// storm beasts crackle.
constexpr BeastVoice kBeastVoices[100] = {
    // world 0: the shore
    {"hedgehog", 2, 1500, 2400, 3800, 0.15, 0, 0.03, 18, 0, 1, 0},
    {"toad", 6, 120, 450, 1300, 0.12, 0.25, 0, 0, 16, 1, 0},
    {"crab", 8, 55, 2600, 5200, 0, 0, 0, 0, 0, 1, 0},
    {"seahorse", 9, 420, 700, 1600, 0.08, 0.1, 0.02, 5, 0, 1, 0},
    {"pelican", 3, 480, 1200, 2300, 0.45, 0.35, 0, 0, 0, 1, 0},
    {"seaturtle", 17, 180, 450, 950, 0.2, 0.05, 0.02, 1.5, 0, 1, 0},
    {"pufferfish", 9, 300, 520, 1200, 0.15, 0.2, 0, 0, 0, 1, 0},
    {"starfish", 9, 520, 800, 1900, 0.05, 0, 0.03, 3, 0, 1, 0},
    {"lobster", 8, 70, 2200, 4600, 0.05, 0, 0, 0, 0, 1, 0},
    {"kraken", 9, 160, 380, 900, 0.1, 0.4, 0, 0, 0, 1, 0},
    // world 1: the desert
    {"fennec", 1, 700, 1100, 2600, 0.15, 0.05, 0.08, 8, 0, 1, 0},
    {"armadillo", 2, 900, 1800, 3200, 0.25, 0.1, 0.02, 12, 0, 1, 0},
    {"rattlesnake", 7, 200, 4200, 7200, 0.85, 0, 0, 0, 46, 1, 0},
    {"vulture", 3, 420, 1100, 2200, 0.55, 0.45, 0, 0, 0, 1, 0},
    {"thornydevil", 7, 320, 3600, 6400, 0.75, 0.05, 0, 0, 24, 1, 0},
    {"camel", 12, 130, 480, 1100, 0.35, 0.45, 0.02, 3, 0, 1, 0},
    {"meerkat", 2, 1300, 2100, 3600, 0.1, 0, 0.04, 14, 0, 1, 0},
    {"hyena", 1, 520, 900, 2100, 0.2, 0.1, 0.12, 7, 0, 1, 0},
    {"buffalo", 12, 95, 420, 950, 0.3, 0.5, 0, 0, 0, 1, 0},
    {"scorpion", 8, 90, 3000, 6000, 0.1, 0, 0, 0, 12, 1, 0},
    // world 2: the city
    {"rat", 2, 1800, 2700, 4200, 0.12, 0, 0.04, 20, 0, 1, 0},
    {"raccoon", 2, 1100, 1900, 3400, 0.2, 0.15, 0.03, 10, 0, 1, 0},
    {"pigeon", 5, 360, 520, 1100, 0.1, 0.25, 0.05, 6, 0, 1, 0},
    {"alleycat", 1, 600, 1000, 2600, 0.25, 0.15, 0.1, 6, 0, 1, 0},
    {"bat", 4, 2600, 3800, 6200, 0.05, 0, 0, 0, 14, 1, 0},
    {"crow", 3, 560, 1400, 2500, 0.5, 0.55, 0, 0, 0, 1, 0},
    {"gecko", 4, 2200, 3200, 5400, 0.1, 0, 0, 0, 22, 1, 0},
    {"opossum", 7, 260, 3000, 5800, 0.7, 0.1, 0, 0, 0, 1, 0},
    {"bulldog", 1, 240, 600, 1500, 0.3, 0.5, 0, 0, 0, 1, 0},
    {"neondragon", 0, 150, 600, 1500, 0.4, 0.5, 0, 0, 0, 1, 0.3},
    // world 3: space
    {"starjelly", 9, 700, 900, 2200, 0.05, 0, 0.04, 2, 0, 1, 0},
    {"moonhare", 2, 1200, 2000, 3600, 0.1, 0, 0.05, 16, 0, 1, 0},
    {"cometsnail", 9, 240, 450, 1100, 0.2, 0.15, 0.02, 1.5, 0, 1, 0},
    {"starurchin", 8, 110, 2400, 4800, 0.05, 0, 0, 0, 8, 1, 0},
    {"spaceotter", 2, 1000, 1700, 3000, 0.1, 0.05, 0.06, 9, 0, 1, 0},
    {"tardigrade", 17, 160, 420, 900, 0.2, 0.1, 0.02, 1, 0, 1, 0},
    {"nautilus", 10, 200, 380, 1000, 0.05, 0, 0.04, 1.5, 0, 1, 0},
    {"meteorrhino", 12, 85, 400, 900, 0.35, 0.55, 0, 0, 0, 1, 0.15},
    {"starstag", 12, 150, 520, 1300, 0.25, 0.3, 0.03, 4, 0, 1, 0},
    {"spacewhale", 10, 110, 320, 800, 0.05, 0, 0.05, 1.2, 0, 1, 0},
    // world 4: the ice
    {"penguin", 1, 560, 850, 2000, 0.2, 0.2, 0.06, 9, 0, 1, 0},
    {"snowowl", 5, 420, 600, 1300, 0.12, 0.05, 0.04, 4, 0, 1, 0},
    {"seal", 1, 400, 750, 1800, 0.15, 0.25, 0.05, 5, 0, 1, 0},
    {"snowleopard", 0, 190, 650, 1600, 0.45, 0.45, 0, 0, 0, 1, 0},
    {"walrus", 12, 100, 400, 950, 0.3, 0.4, 0.02, 2, 0, 1, 0},
    {"polarbear", 0, 110, 520, 1250, 0.4, 0.6, 0, 0, 0, 1, 0},
    {"ermine", 2, 1600, 2600, 4000, 0.12, 0, 0.03, 20, 0, 1, 0},
    {"narwhal", 10, 160, 420, 1100, 0.05, 0, 0.06, 2, 0, 1, 0},
    {"yak", 12, 90, 400, 900, 0.3, 0.45, 0, 0, 0, 1, 0},
    {"mammoth", 11, 260, 750, 2000, 0.2, 0.25, 0.04, 5, 0, 1, 0},
    // world 5: fire
    {"salamander", 7, 300, 3400, 6200, 0.7, 0.05, 0, 0, 20, 1, 0.4},
    {"firefalcon", 3, 760, 1800, 3300, 0.4, 0.3, 0.02, 8, 0, 1, 0.3},
    {"lavacroc", 0, 100, 480, 1200, 0.45, 0.6, 0, 0, 0, 1, 0.35},
    {"emberwolf", 1, 420, 800, 1900, 0.3, 0.3, 0.08, 6, 0, 1, 0.35},
    {"basilisk", 7, 220, 3800, 6800, 0.8, 0.1, 0, 0, 34, 1, 0.2},
    {"firebull", 12, 100, 450, 1000, 0.35, 0.5, 0, 0, 0, 1, 0.35},
    {"komodo", 7, 180, 3200, 6000, 0.75, 0.15, 0, 0, 0, 1, 0},
    {"cerberus", 1, 300, 650, 1600, 0.3, 0.45, 0, 0, 0, 3, 0.3},
    {"firepanther", 0, 170, 620, 1500, 0.45, 0.5, 0, 0, 0, 1, 0.35},
    {"phoenix", 3, 820, 2000, 3600, 0.4, 0.2, 0.03, 6, 0, 1, 0.5},
    // world 6: the jungle
    {"monkey", 14, 620, 800, 1700, 0.12, 0, 0.05, 8, 0, 1, 0},
    {"toucan", 4, 1800, 2800, 4800, 0.1, 0.05, 0.05, 10, 18, 1, 0},
    {"sloth", 17, 230, 500, 1000, 0.15, 0, 0.03, 2, 0, 1, 0},
    {"iguana", 7, 240, 3500, 6600, 0.75, 0, 0, 0, 28, 1, 0},
    {"jaguar", 0, 160, 600, 1500, 0.4, 0.55, 0, 0, 0, 1, 0},
    {"anaconda", 7, 150, 3000, 6000, 0.85, 0, 0, 0, 0, 1, 0},
    {"parrot", 4, 1400, 2400, 4400, 0.15, 0.05, 0.08, 12, 10, 1, 0},
    {"gorilla", 14, 280, 600, 1300, 0.2, 0.35, 0.03, 5, 0, 1, 0},
    {"elephant", 11, 380, 950, 2500, 0.15, 0.15, 0.05, 7, 0, 1, 0},
    {"chameleon", 7, 340, 3800, 7000, 0.65, 0, 0.04, 8, 40, 1, 0},
    // world 7: the machines
    {"mechamole", 16, 140, 2000, 4400, 0.35, 0.1, 0, 0, 22, 1, 0},
    {"clockowl", 16, 520, 2600, 5000, 0.15, 0, 0.03, 4, 12, 1, 0},
    {"steambeaver", 16, 200, 2400, 4800, 0.6, 0.05, 0, 0, 18, 1, 0},
    {"mechashark", 16, 120, 1800, 4000, 0.3, 0.2, 0, 0, 26, 1, 0},
    {"mechamoose", 16, 110, 1600, 3600, 0.3, 0.25, 0, 0, 14, 1, 0},
    {"mechastallion", 16, 380, 2200, 4600, 0.25, 0.1, 0.08, 9, 20, 1, 0},
    {"clockcrane", 16, 620, 3000, 5800, 0.2, 0, 0.04, 6, 16, 1, 0},
    {"mechapeacock", 16, 760, 3200, 6200, 0.25, 0.05, 0.06, 8, 24, 1, 0},
    {"mechalion", 16, 180, 1900, 4200, 0.35, 0.4, 0, 0, 18, 1, 0},
    {"mechaspider", 16, 260, 2800, 5600, 0.3, 0, 0, 0, 30, 1, 0},
    // world 8: the sky
    {"albatross", 3, 500, 1300, 2400, 0.4, 0.3, 0.02, 5, 0, 1, 0},
    {"flyingsquirrel", 2, 1400, 2300, 3900, 0.12, 0, 0.05, 16, 0, 1, 0},
    {"hummingbird", 4, 3000, 4000, 6800, 0.05, 0, 0.02, 25, 36, 1, 0},
    {"eagle", 3, 700, 1700, 3200, 0.45, 0.25, 0.04, 7, 0, 1, 0},
    {"skyfish", 9, 380, 620, 1500, 0.08, 0.05, 0.03, 3, 0, 1, 0},
    {"cloudsheep", 12, 200, 620, 1500, 0.2, 0.2, 0.06, 5, 0, 1, 0},
    {"pegasus", 13, 620, 1000, 2400, 0.15, 0.1, 0.14, 9, 0, 1, 0},
    {"griffin", 3, 380, 1000, 2100, 0.5, 0.5, 0, 0, 0, 1, 0},
    {"thunderbird", 3, 600, 1600, 3000, 0.55, 0.35, 0.02, 6, 0, 1, 0.3},
    {"stormray", 10, 130, 340, 900, 0.1, 0.05, 0.05, 1.5, 0, 1, 0.2},
    // world 9: the hive
    {"anteater", 17, 200, 480, 980, 0.25, 0.05, 0.02, 2, 0, 1, 0},
    {"shrew", 2, 2200, 3000, 4800, 0.1, 0, 0.04, 24, 0, 1, 0},
    {"woodpecker", 4, 1200, 2200, 4200, 0.1, 0, 0, 0, 20, 1, 0},
    {"swallow", 4, 2400, 3400, 5800, 0.05, 0, 0.06, 14, 0, 1, 0},
    {"mantisshrimp", 8, 65, 2800, 5600, 0.05, 0, 0, 0, 6, 1, 0},
    {"pangolin", 2, 1000, 1600, 3000, 0.3, 0.1, 0.02, 8, 0, 1, 0},
    {"aardvark", 17, 190, 460, 950, 0.3, 0.1, 0.02, 1.5, 0, 1, 0},
    {"hydra", 0, 120, 520, 1300, 0.4, 0.5, 0, 0, 0, 3, 0},
    {"frogking", 6, 90, 380, 1100, 0.15, 0.35, 0, 0, 12, 1, 0},
    {"swarmqueen", 15, 150, 1500, 3200, 0.2, 0.55, 0, 0, 0, 1, 0},
};

// Base length (seconds) and gain of each call; a hurt cry's gain grows
// with its intensity.
constexpr double kCallLength[6] = {0.24, 0.5, 0.75, 1.15, 1.5, 1.9};
constexpr double kCallGain[6] = {0.55, 0.7, 0.85, 1.0, 0.95, 1.0};

// Syllable pitch patterns by variant.
constexpr double kSteps[4][3] = {{1.0, 0.86, 0.74}, {0.86, 1.0, 1.16}, {1.0, 0.8, 1.05}, {1.0, 1.0, 1.0}};

std::uint32_t fnv1a(const char* s) {
    std::uint32_t h = 2166136261u;
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
    return h;
}

double frac(double x) { return x - std::floor(x); }
double sinc(double phase) { return sin2pi(phase); }  // sine of a phase in cycles

struct Shape {
    double contour;   // pitch factor
    double envelope;  // 0..1
};

Shape callShape(int call, double t, double x) {
    switch (static_cast<Call>(call)) {
    case Call::Hurt:
        return {x < 0.12 ? 1 + 3 * x : 1.36 - 0.55 * (x - 0.12), std::min(t / 0.008, 1.0) * std::pow(1 - x, 1.4)};
    case Call::Attack:
        return {0.82 + 0.32 * x, std::min(t / 0.03, 1.0) * sinc(0.5 * std::pow(x, 0.7))};
    case Call::Special:
        return {0.8 + 0.3 * sinc(0.5 * x), std::min(t / 0.03, 1.0) * sinc(0.5 * x)};
    case Call::Phase:
        return {0.9 + 0.22 * sinc(0.5 * x) + 0.04 * sinc(7 * t),
                std::min(t / 0.05, 1.0) * std::pow(sinc(0.5 * x), 0.6)};
    case Call::Enter:
        // Two cries with a short gap, the second higher and louder.
        if (x < 0.45) {
            const double s = sinc(0.5 * x / 0.45);
            return {0.95 + 0.15 * s, 0.85 * s};
        }
        if (x <= 0.55) return {1, 0};
        {
            const double s = sinc(0.5 * (x - 0.55) / 0.45);
            return {1.12 + 0.15 * s, s};
        }
    case Call::Death:
        return {1.15 - 0.6 * x, std::min(t / 0.04, 1.0) * std::pow(1 - x, 0.9)};
    }
    return {1, 0};
}

// The sound source of a model before the formant filters.
double source(Voice& v, double t, double f, double avg, double r, double e) {
    const double br = v.breath;
    switch (v.model) {
    case 3:
        v.phase[2] += 0.5 * f * kDt;
        return (0.7 + 0.3 * sinc(v.phase[2])) * avg * (1 - 0.6 * br) + 1.9 * br * r;
    case 5:
    case 10:
        return 1.4 * sinc(v.phase[0]) + 0.25 * sinc(2 * v.phase[0]) + br * r;
    case 6: {
        const double a = frac(v.phase[0]);
        return 3 * (a < 0.12 ? 1 - a / 0.12 : 0) - 0.4 + br * r;
    }
    case 8:
        return (frac(v.phase[0]) < 1.5 * f * kDt ? 4 : 0) + 0.15 * r;
    case 9: {
        // Bubbles: short chirping grains at random pitches above the voice.
        if (t >= v.grainNext) {
            v.grainAge = 0;
            const double a = noise();
            const double b = noise();
            v.grainNext = t + 0.03 + 0.05 * (a + 1) / 2;
            v.grainPitch = f * (1.5 + 1.5 * (b + 1) / 2);
        }
        v.grainAge += kDt;
        v.phase[2] += (1 + 12 * v.grainAge) * v.grainPitch * kDt;
        return 2.2 * sinc(v.phase[2]) * std::exp(-45 * v.grainAge) + 0.4 * sinc(v.phase[0]);
    }
    case 11: {
        // A brass tone whose upper partials open with the envelope.
        // sin(j a) by the recurrence sin((j+1)a) = 2 cos(a) sin(j a) - sin((j-1)a).
        const double bright = 0.35 + 0.5 * e;
        const double s1 = sinc(v.phase[0]);
        const double twoCos = 2 * sinc(v.phase[0] + 0.25);
        double prev = 0, cur = s1, sum = 0, amp = 1;
        for (int j = 1; j <= 6; ++j) {
            sum += amp * cur / j;
            amp *= bright;
            const double next = twoCos * cur - prev;
            prev = cur;
            cur = next;
        }
        return 1.6 * sum + 0.5 * br * r;
    }
    case 12:
        return 1.1 * sinc(v.phase[0]) + 0.35 * avg + 0.6 * br * r;
    case 15: {
        const double a = frac(v.phase[0]);
        return (0.7 + 0.3 * sinc(90 * t)) * (a < 0.28 ? 1.2 : -0.5) + br * r;
    }
    case 16: {
        // Gears: a ticking noise burst every 45 ms over a square tone.
        v.phase[2] += 2.71 * f * kDt;
        const double a = frac(v.phase[0]);
        return br * r + (std::fmod(t, 0.045) < 0.002 ? 2.5 * r : 0) + 1.2 * sinc(v.phase[2]) * (a < 0.5 ? 1 : -1);
    }
    case 17:
        v.phase[2] += 1.007 * f * kDt;  // a slow beat against the main tone
        return (0.5 * br + 0.15) * r + 0.8 * (sinc(v.phase[2]) + sinc(v.phase[0]));
    default:
        return (1 - br) * avg + 1.6 * br * r;
    }
}

// tanh through one exponential, cheaper than the library's tanh in the
// per-sample path; saturated outside +-20.
double softClip(double x) {
    if (x > 20) return 1;
    if (x < -20) return -1;
    const double e2 = std::exp(2 * x);
    return (e2 - 1) / (e2 + 1);
}

// One band-pass of a formant: a state-variable filter around hz.
double formant(double& low, double& band, double s, double hz, double damping) {
    // Above 10560 Hz the coefficient would leave the filter's stable range.
    const double g = hz > 10560 ? 1.2748479794973793 : 2 * sin2pi(hz / (2 * kSampleRate));
    low += g * band;
    band += g * (s - low - damping * band);
    return band;
}

}  // namespace

bool beastValue(Voice& v, double& y) {
    const double t = v.age;
    if (t > v.length) return false;
    const double x = t / v.length;
    const Shape shape = callShape(v.call, t, x);
    double c = shape.contour;
    double e = shape.envelope;

    double m = x;
    int k = 0;
    if (v.call != static_cast<int>(Call::Enter) && v.syllables > 1) {
        const int s = v.syllables;
        k = std::min(s - 1, static_cast<int>(std::floor(s * x)));
        m = s * x - k;
        c *= kSteps[v.variant & 3][k % 3];
        e *= m < 0.82 ? std::sqrt(sinc(0.5 * m / 0.82)) : 0;  // a gap closes each syllable
    }

    double vib = 1, bend = 1;
    if (v.model == 13) {
        vib = 1 + 0.1 * (1 - 0.6 * x) * sinc(11 * t);  // the whinny's fading trill
    } else {
        if (v.vibratoDepth != 0) vib = 1 + v.vibratoDepth * sinc(v.vibratoRate * t);
        switch (v.model) {
        case 1:
            bend = 1.25 - 0.45 * m;
            e *= 1.8 * std::min(m / 0.03, 1.0) * std::pow(1 - m, 1.8);  // a sharp bark per syllable
            break;
        case 3: bend = 0.85 + 0.5 * m; break;
        case 12: bend = 1.05 - 0.25 * x; break;
        case 17: bend = 1 + 0.18 * sinc(0.75 * x); break;
        default: break;
        }
    }
    const double f = c * v.pitch * vib * bend;

    double sum = 0;
    for (int i = 0; i < v.oscillators; ++i) {
        v.phase[i] += (1 + 0.06 * i) * f * kDt;
        sum += 2 * frac(v.phase[i]) - 1;
    }
    const double avg = sum / v.oscillators;
    const double r = noise();
    double s = source(v, t, f, avg, r, e);

    if (v.growl > 0) s *= 1 - v.growl * (0.5 + 0.5 * sinc(t * (27 + 9 * sinc(13 * t / kTwoPi))));
    const bool gateClosed = v.chop > 0 && frac(v.chop * t) >= 0.45;
    if (gateClosed) s *= 0.08;

    double w = 0.92 + 0.16 * c;  // formants rise a little with the pitch
    if (v.model == 14) w *= k % 2 == 1 ? 1.45 : 0.7 + 0.5 * m;  // the hoot's "oo-ah"
    double out = 0.9 * formant(v.svf[0], v.svf[1], s, v.formant1 * w, 0.35) +
                 0.55 * formant(v.svf[2], v.svf[3], s, v.formant2 * w, 0.45);

    switch (v.model) {
    case 7: out = 0.7 * out + 0.35 * r * (gateClosed ? 0.1 : 1); break;
    case 2:
    case 4: out = 0.45 * sinc(v.phase[0]) + 0.6 * out; break;
    case 8: out *= 2.6; break;
    default: break;
    }
    if (v.crackle > 0) {
        const double a = noise();
        v.aux = a > 0.9985 ? 0.992 : v.aux * 0.992;
        const double b = noise();
        out += b * v.aux * v.crackle;
    }
    // A gentle 9 kHz low-pass takes the edge off the saws.
    v.filter[0] += 0.6921360 * (0.42 * e * softClip(1.3 * out) - v.filter[0]);
    y = v.filter[0];
    return true;
}

int beastVoiceRow(const char* key) {
    if (!key) return -1;
    const char* name = std::strncmp(key, "beast.", 6) == 0 ? key + 6 : key;
    for (int i = 0; i < 100; ++i) {
        if (std::strcmp(kBeastVoices[i].key, name) == 0) return i;
    }
    return -1;
}

void beastCall(const char* key, double size, Call call, double intensity) {
    if (!key) return;
    const char* name = std::strncmp(key, "beast.", 6) == 0 ? key + 6 : key;
    const int index = beastVoiceRow(name);
    const BeastVoice& row = index >= 0 ? kBeastVoices[index] : kFallback;
    const std::uint32_t h = fnv1a(name);
    const int c = std::clamp(static_cast<int>(call), 0, 5);
    const bool hurt = c == static_cast<int>(Call::Hurt);

    const double u = 0.88 + 0.24 * (h & 0xFFFF) / 65535.0;  // each beast its own pitch
    const double bodyScale = std::sqrt(260 / std::clamp(size, 120.0, 420.0));
    const double formantScale = std::sqrt(bodyScale);
    const bool short_ = row.model == 2 || row.model == 4 || row.model == 8;
    double length = kCallLength[c] * (short_ ? 0.75 : 1.0);
    if (hurt) length *= 0.85 + 0.3 * ((h >> 16) & 0xFF) / 255.0;
    const double gain = hurt ? 0.55 * (0.55 + 0.45 * std::clamp(intensity, 0.0, 1.0)) : kCallGain[c];

    startWith(Voice::Beast, gain, 1.0, [&](Voice& v) {
        v.length = length;
        v.model = row.model;
        v.call = c;
        v.oscillators = std::clamp(row.oscillators, 1, 3);
        v.pitch = u * row.pitch * bodyScale;
        v.formant1 = (0.94 + 0.12 * ((h >> 8) & 0xFF) / 255.0) * row.formant1 * formantScale;
        v.formant2 = (0.94 + 0.12 * (h >> 24) / 255.0) * row.formant2 * formantScale;
        v.breath = row.breath;
        v.growl = row.growl;
        v.vibratoDepth = row.vibratoDepth;
        v.vibratoRate = row.vibratoRate;
        v.chop = row.chop;
        v.crackle = row.crackle;
        const bool oneCry = hurt || c == static_cast<int>(Call::Death);
        const bool chatty = row.model == 1 || row.model == 6 || row.model == 14;
        v.syllables = oneCry ? 1 : chatty ? 2 + static_cast<int>((h >> 5) % 2) : 1 + static_cast<int>((h >> 5) % 3);
        v.variant = static_cast<int>((h >> 3) & 3);
    });
}

}  // namespace audio
