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

// Length of one sample in seconds. A phase that grows by f * kDt per sample counts cycles at f Hz,
// so the phases here are in cycles and not in radians.
constexpr double kDt = 1 / kSampleRate;
using std::numbers::pi;
// Needed only in the growl, where dividing by it turns radians into the cycles that sinc expects.
constexpr double kTwoPi = 2 * pi;

using M = BeastModel;

// A field a row leaves out is off: no noise, wobble, vibrato, stutter or
// crackle, one oscillator.
struct BeastVoice {
    // Compared whole and case-sensitively by beastVoiceRow. The prefix has to be left out here,
    // since it is stripped from the caller's key before the search.
    const char* key = "";                      // beast key without "beast."
    // Picks the branch in source(), the pitch bend and final mix in beastValue, and in beastCall
    // the shorter length and the syllable count.
    BeastModel model = M::Growl;
    // Pitch for a beast of size 260, before beastCall applies the size and the key's own factor of
    // 0.88 to 1.12.
    double pitch = 0;                          // Hz
    // Centres of the two band-pass filters at size 260. They move with size by the square root of
    // the pitch's factor, and again per sample with the contour.
    double formant1 = 0, formant2 = 0;         // Hz
    // Each model weighs it differently. The plain saw models mix (1 - breath) of saw with 1.6 *
    // breath of noise, so 0.15 gives 0.85 saw and 0.24 noise.
    double breath = 0;                         // noise share of the source
    // At 0.5 the source swings between half and full level.
    double growl = 0;                          // amplitude wobble
    double vibratoDepth = 0, vibratoRate = 0;  // relative, Hz
    // Each period is open for 45% and drops to 8% of its level for the rest; 0 leaves the gate
    // open.
    double chop = 0;                           // stutter rate, Hz
    // Clamped to 1..3 by beastCall. The third saw runs on phase[2], which Screech, Bubbles,
    // Machine and Moan advance for their own second tone, so a row of those models must stay below
    // three.
    int oscillators = 1;                       // detuned saws
    // Level of the sparks, which are added after the formant filters and so keep their full
    // brightness.
    double crackle = 0;                        // fire beasts' sparks
};

// An unknown key still cries: a mid-sized growl.
constexpr BeastVoice kFallback =
    {.key = "", .model = M::Growl, .pitch = 140, .formant1 = 600, .formant2 = 1400,
     .breath = 0.4, .growl = 0.5};

// One row per beast in beast index order (world x 10 + level). Pitches and
// formants follow each animal's size and kind within its model's range;
// only the two many-headed beasts get three oscillators, and the fire and
// storm beasts crackle.
constexpr BeastVoice kBeastVoices[100] = {
    // world 0: the shore
    {.key = "hedgehog", .model = M::Squeak, .pitch = 1500, .formant1 = 2400, .formant2 = 3800,
     .breath = 0.15, .vibratoDepth = 0.03, .vibratoRate = 18},
    {.key = "toad", .model = M::Croak, .pitch = 120, .formant1 = 450, .formant2 = 1300,
     .breath = 0.12, .growl = 0.25, .chop = 16},
    {.key = "crab", .model = M::Click, .pitch = 55, .formant1 = 2600, .formant2 = 5200},
    {.key = "seahorse", .model = M::Bubbles, .pitch = 420, .formant1 = 700, .formant2 = 1600,
     .breath = 0.08, .growl = 0.1, .vibratoDepth = 0.02, .vibratoRate = 5},
    {.key = "pelican", .model = M::Screech, .pitch = 480, .formant1 = 1200, .formant2 = 2300,
     .breath = 0.45, .growl = 0.35},
    {.key = "seaturtle", .model = M::Moan, .pitch = 180, .formant1 = 450, .formant2 = 950,
     .breath = 0.2, .growl = 0.05, .vibratoDepth = 0.02, .vibratoRate = 1.5},
    {.key = "pufferfish", .model = M::Bubbles, .pitch = 300, .formant1 = 520, .formant2 = 1200,
     .breath = 0.15, .growl = 0.2},
    {.key = "starfish", .model = M::Bubbles, .pitch = 520, .formant1 = 800, .formant2 = 1900,
     .breath = 0.05, .vibratoDepth = 0.03, .vibratoRate = 3},
    {.key = "lobster", .model = M::Click, .pitch = 70, .formant1 = 2200, .formant2 = 4600,
     .breath = 0.05},
    {.key = "kraken", .model = M::Bubbles, .pitch = 160, .formant1 = 380, .formant2 = 900,
     .breath = 0.1, .growl = 0.4},
    // world 1: the desert
    {.key = "fennec", .model = M::Bark, .pitch = 700, .formant1 = 1100, .formant2 = 2600,
     .breath = 0.15, .growl = 0.05, .vibratoDepth = 0.08, .vibratoRate = 8},
    {.key = "armadillo", .model = M::Squeak, .pitch = 900, .formant1 = 1800, .formant2 = 3200,
     .breath = 0.25, .growl = 0.1, .vibratoDepth = 0.02, .vibratoRate = 12},
    {.key = "rattlesnake", .model = M::Hiss, .pitch = 200, .formant1 = 4200, .formant2 = 7200,
     .breath = 0.85, .chop = 46},
    {.key = "vulture", .model = M::Screech, .pitch = 420, .formant1 = 1100, .formant2 = 2200,
     .breath = 0.55, .growl = 0.45},
    {.key = "thornydevil", .model = M::Hiss, .pitch = 320, .formant1 = 3600, .formant2 = 6400,
     .breath = 0.75, .growl = 0.05, .chop = 24},
    {.key = "camel", .model = M::Bellow, .pitch = 130, .formant1 = 480, .formant2 = 1100,
     .breath = 0.35, .growl = 0.45, .vibratoDepth = 0.02, .vibratoRate = 3},
    {.key = "meerkat", .model = M::Squeak, .pitch = 1300, .formant1 = 2100, .formant2 = 3600,
     .breath = 0.1, .vibratoDepth = 0.04, .vibratoRate = 14},
    {.key = "hyena", .model = M::Bark, .pitch = 520, .formant1 = 900, .formant2 = 2100,
     .breath = 0.2, .growl = 0.1, .vibratoDepth = 0.12, .vibratoRate = 7},
    {.key = "buffalo", .model = M::Bellow, .pitch = 95, .formant1 = 420, .formant2 = 950,
     .breath = 0.3, .growl = 0.5},
    {.key = "scorpion", .model = M::Click, .pitch = 90, .formant1 = 3000, .formant2 = 6000,
     .breath = 0.1, .chop = 12},
    // world 2: the city
    {.key = "rat", .model = M::Squeak, .pitch = 1800, .formant1 = 2700, .formant2 = 4200,
     .breath = 0.12, .vibratoDepth = 0.04, .vibratoRate = 20},
    {.key = "raccoon", .model = M::Squeak, .pitch = 1100, .formant1 = 1900, .formant2 = 3400,
     .breath = 0.2, .growl = 0.15, .vibratoDepth = 0.03, .vibratoRate = 10},
    {.key = "pigeon", .model = M::Coo, .pitch = 360, .formant1 = 520, .formant2 = 1100,
     .breath = 0.1, .growl = 0.25, .vibratoDepth = 0.05, .vibratoRate = 6},
    {.key = "alleycat", .model = M::Bark, .pitch = 600, .formant1 = 1000, .formant2 = 2600,
     .breath = 0.25, .growl = 0.15, .vibratoDepth = 0.1, .vibratoRate = 6},
    {.key = "bat", .model = M::Chirp, .pitch = 2600, .formant1 = 3800, .formant2 = 6200,
     .breath = 0.05, .chop = 14},
    {.key = "crow", .model = M::Screech, .pitch = 560, .formant1 = 1400, .formant2 = 2500,
     .breath = 0.5, .growl = 0.55},
    {.key = "gecko", .model = M::Chirp, .pitch = 2200, .formant1 = 3200, .formant2 = 5400,
     .breath = 0.1, .chop = 22},
    {.key = "opossum", .model = M::Hiss, .pitch = 260, .formant1 = 3000, .formant2 = 5800,
     .breath = 0.7, .growl = 0.1},
    {.key = "bulldog", .model = M::Bark, .pitch = 240, .formant1 = 600, .formant2 = 1500,
     .breath = 0.3, .growl = 0.5},
    {.key = "neondragon", .model = M::Growl, .pitch = 150, .formant1 = 600, .formant2 = 1500,
     .breath = 0.4, .growl = 0.5, .crackle = 0.3},
    // world 3: space
    {.key = "starjelly", .model = M::Bubbles, .pitch = 700, .formant1 = 900, .formant2 = 2200,
     .breath = 0.05, .vibratoDepth = 0.04, .vibratoRate = 2},
    {.key = "moonhare", .model = M::Squeak, .pitch = 1200, .formant1 = 2000, .formant2 = 3600,
     .breath = 0.1, .vibratoDepth = 0.05, .vibratoRate = 16},
    {.key = "cometsnail", .model = M::Bubbles, .pitch = 240, .formant1 = 450, .formant2 = 1100,
     .breath = 0.2, .growl = 0.15, .vibratoDepth = 0.02, .vibratoRate = 1.5},
    {.key = "starurchin", .model = M::Click, .pitch = 110, .formant1 = 2400, .formant2 = 4800,
     .breath = 0.05, .chop = 8},
    {.key = "spaceotter", .model = M::Squeak, .pitch = 1000, .formant1 = 1700, .formant2 = 3000,
     .breath = 0.1, .growl = 0.05, .vibratoDepth = 0.06, .vibratoRate = 9},
    {.key = "tardigrade", .model = M::Moan, .pitch = 160, .formant1 = 420, .formant2 = 900,
     .breath = 0.2, .growl = 0.1, .vibratoDepth = 0.02, .vibratoRate = 1},
    {.key = "nautilus", .model = M::Song, .pitch = 200, .formant1 = 380, .formant2 = 1000,
     .breath = 0.05, .vibratoDepth = 0.04, .vibratoRate = 1.5},
    {.key = "meteorrhino", .model = M::Bellow, .pitch = 85, .formant1 = 400, .formant2 = 900,
     .breath = 0.35, .growl = 0.55, .crackle = 0.15},
    {.key = "starstag", .model = M::Bellow, .pitch = 150, .formant1 = 520, .formant2 = 1300,
     .breath = 0.25, .growl = 0.3, .vibratoDepth = 0.03, .vibratoRate = 4},
    {.key = "spacewhale", .model = M::Song, .pitch = 110, .formant1 = 320, .formant2 = 800,
     .breath = 0.05, .vibratoDepth = 0.05, .vibratoRate = 1.2},
    // world 4: the ice
    {.key = "penguin", .model = M::Bark, .pitch = 560, .formant1 = 850, .formant2 = 2000,
     .breath = 0.2, .growl = 0.2, .vibratoDepth = 0.06, .vibratoRate = 9},
    {.key = "snowowl", .model = M::Coo, .pitch = 420, .formant1 = 600, .formant2 = 1300,
     .breath = 0.12, .growl = 0.05, .vibratoDepth = 0.04, .vibratoRate = 4},
    {.key = "seal", .model = M::Bark, .pitch = 400, .formant1 = 750, .formant2 = 1800,
     .breath = 0.15, .growl = 0.25, .vibratoDepth = 0.05, .vibratoRate = 5},
    {.key = "snowleopard", .model = M::Growl, .pitch = 190, .formant1 = 650, .formant2 = 1600,
     .breath = 0.45, .growl = 0.45},
    {.key = "walrus", .model = M::Bellow, .pitch = 100, .formant1 = 400, .formant2 = 950,
     .breath = 0.3, .growl = 0.4, .vibratoDepth = 0.02, .vibratoRate = 2},
    {.key = "polarbear", .model = M::Growl, .pitch = 110, .formant1 = 520, .formant2 = 1250,
     .breath = 0.4, .growl = 0.6},
    {.key = "ermine", .model = M::Squeak, .pitch = 1600, .formant1 = 2600, .formant2 = 4000,
     .breath = 0.12, .vibratoDepth = 0.03, .vibratoRate = 20},
    {.key = "narwhal", .model = M::Song, .pitch = 160, .formant1 = 420, .formant2 = 1100,
     .breath = 0.05, .vibratoDepth = 0.06, .vibratoRate = 2},
    {.key = "yak", .model = M::Bellow, .pitch = 90, .formant1 = 400, .formant2 = 900,
     .breath = 0.3, .growl = 0.45},
    {.key = "mammoth", .model = M::Trumpet, .pitch = 260, .formant1 = 750, .formant2 = 2000,
     .breath = 0.2, .growl = 0.25, .vibratoDepth = 0.04, .vibratoRate = 5},
    // world 5: fire
    {.key = "salamander", .model = M::Hiss, .pitch = 300, .formant1 = 3400, .formant2 = 6200,
     .breath = 0.7, .growl = 0.05, .chop = 20, .crackle = 0.4},
    {.key = "firefalcon", .model = M::Screech, .pitch = 760, .formant1 = 1800, .formant2 = 3300,
     .breath = 0.4, .growl = 0.3, .vibratoDepth = 0.02, .vibratoRate = 8, .crackle = 0.3},
    {.key = "lavacroc", .model = M::Growl, .pitch = 100, .formant1 = 480, .formant2 = 1200,
     .breath = 0.45, .growl = 0.6, .crackle = 0.35},
    {.key = "emberwolf", .model = M::Bark, .pitch = 420, .formant1 = 800, .formant2 = 1900,
     .breath = 0.3, .growl = 0.3, .vibratoDepth = 0.08, .vibratoRate = 6, .crackle = 0.35},
    {.key = "basilisk", .model = M::Hiss, .pitch = 220, .formant1 = 3800, .formant2 = 6800,
     .breath = 0.8, .growl = 0.1, .chop = 34, .crackle = 0.2},
    {.key = "firebull", .model = M::Bellow, .pitch = 100, .formant1 = 450, .formant2 = 1000,
     .breath = 0.35, .growl = 0.5, .crackle = 0.35},
    {.key = "komodo", .model = M::Hiss, .pitch = 180, .formant1 = 3200, .formant2 = 6000,
     .breath = 0.75, .growl = 0.15},
    {.key = "cerberus", .model = M::Bark, .pitch = 300, .formant1 = 650, .formant2 = 1600,
     .breath = 0.3, .growl = 0.45, .oscillators = 3, .crackle = 0.3},
    {.key = "firepanther", .model = M::Growl, .pitch = 170, .formant1 = 620, .formant2 = 1500,
     .breath = 0.45, .growl = 0.5, .crackle = 0.35},
    {.key = "phoenix", .model = M::Screech, .pitch = 820, .formant1 = 2000, .formant2 = 3600,
     .breath = 0.4, .growl = 0.2, .vibratoDepth = 0.03, .vibratoRate = 6, .crackle = 0.5},
    // world 6: the jungle
    {.key = "monkey", .model = M::Hoot, .pitch = 620, .formant1 = 800, .formant2 = 1700,
     .breath = 0.12, .vibratoDepth = 0.05, .vibratoRate = 8},
    {.key = "toucan", .model = M::Chirp, .pitch = 1800, .formant1 = 2800, .formant2 = 4800,
     .breath = 0.1, .growl = 0.05, .vibratoDepth = 0.05, .vibratoRate = 10, .chop = 18},
    {.key = "sloth", .model = M::Moan, .pitch = 230, .formant1 = 500, .formant2 = 1000,
     .breath = 0.15, .vibratoDepth = 0.03, .vibratoRate = 2},
    {.key = "iguana", .model = M::Hiss, .pitch = 240, .formant1 = 3500, .formant2 = 6600,
     .breath = 0.75, .chop = 28},
    {.key = "jaguar", .model = M::Growl, .pitch = 160, .formant1 = 600, .formant2 = 1500,
     .breath = 0.4, .growl = 0.55},
    {.key = "anaconda", .model = M::Hiss, .pitch = 150, .formant1 = 3000, .formant2 = 6000,
     .breath = 0.85},
    {.key = "parrot", .model = M::Chirp, .pitch = 1400, .formant1 = 2400, .formant2 = 4400,
     .breath = 0.15, .growl = 0.05, .vibratoDepth = 0.08, .vibratoRate = 12, .chop = 10},
    {.key = "gorilla", .model = M::Hoot, .pitch = 280, .formant1 = 600, .formant2 = 1300,
     .breath = 0.2, .growl = 0.35, .vibratoDepth = 0.03, .vibratoRate = 5},
    {.key = "elephant", .model = M::Trumpet, .pitch = 380, .formant1 = 950, .formant2 = 2500,
     .breath = 0.15, .growl = 0.15, .vibratoDepth = 0.05, .vibratoRate = 7},
    {.key = "chameleon", .model = M::Hiss, .pitch = 340, .formant1 = 3800, .formant2 = 7000,
     .breath = 0.65, .vibratoDepth = 0.04, .vibratoRate = 8, .chop = 40},
    // world 7: the machines
    {.key = "mechamole", .model = M::Machine, .pitch = 140, .formant1 = 2000, .formant2 = 4400,
     .breath = 0.35, .growl = 0.1, .chop = 22},
    {.key = "clockowl", .model = M::Machine, .pitch = 520, .formant1 = 2600, .formant2 = 5000,
     .breath = 0.15, .vibratoDepth = 0.03, .vibratoRate = 4, .chop = 12},
    {.key = "steambeaver", .model = M::Machine, .pitch = 200, .formant1 = 2400, .formant2 = 4800,
     .breath = 0.6, .growl = 0.05, .chop = 18},
    {.key = "mechashark", .model = M::Machine, .pitch = 120, .formant1 = 1800, .formant2 = 4000,
     .breath = 0.3, .growl = 0.2, .chop = 26},
    {.key = "mechamoose", .model = M::Machine, .pitch = 110, .formant1 = 1600, .formant2 = 3600,
     .breath = 0.3, .growl = 0.25, .chop = 14},
    {.key = "mechastallion", .model = M::Machine, .pitch = 380, .formant1 = 2200, .formant2 = 4600,
     .breath = 0.25, .growl = 0.1, .vibratoDepth = 0.08, .vibratoRate = 9, .chop = 20},
    {.key = "clockcrane", .model = M::Machine, .pitch = 620, .formant1 = 3000, .formant2 = 5800,
     .breath = 0.2, .vibratoDepth = 0.04, .vibratoRate = 6, .chop = 16},
    {.key = "mechapeacock", .model = M::Machine, .pitch = 760, .formant1 = 3200, .formant2 = 6200,
     .breath = 0.25, .growl = 0.05, .vibratoDepth = 0.06, .vibratoRate = 8, .chop = 24},
    {.key = "mechalion", .model = M::Machine, .pitch = 180, .formant1 = 1900, .formant2 = 4200,
     .breath = 0.35, .growl = 0.4, .chop = 18},
    {.key = "mechaspider", .model = M::Machine, .pitch = 260, .formant1 = 2800, .formant2 = 5600,
     .breath = 0.3, .chop = 30},
    // world 8: the sky
    {.key = "albatross", .model = M::Screech, .pitch = 500, .formant1 = 1300, .formant2 = 2400,
     .breath = 0.4, .growl = 0.3, .vibratoDepth = 0.02, .vibratoRate = 5},
    {.key = "flyingsquirrel", .model = M::Squeak, .pitch = 1400, .formant1 = 2300, .formant2 = 3900,
     .breath = 0.12, .vibratoDepth = 0.05, .vibratoRate = 16},
    {.key = "hummingbird", .model = M::Chirp, .pitch = 3000, .formant1 = 4000, .formant2 = 6800,
     .breath = 0.05, .vibratoDepth = 0.02, .vibratoRate = 25, .chop = 36},
    {.key = "eagle", .model = M::Screech, .pitch = 700, .formant1 = 1700, .formant2 = 3200,
     .breath = 0.45, .growl = 0.25, .vibratoDepth = 0.04, .vibratoRate = 7},
    {.key = "skyfish", .model = M::Bubbles, .pitch = 380, .formant1 = 620, .formant2 = 1500,
     .breath = 0.08, .growl = 0.05, .vibratoDepth = 0.03, .vibratoRate = 3},
    {.key = "cloudsheep", .model = M::Bellow, .pitch = 200, .formant1 = 620, .formant2 = 1500,
     .breath = 0.2, .growl = 0.2, .vibratoDepth = 0.06, .vibratoRate = 5},
    {.key = "pegasus", .model = M::Whinny, .pitch = 620, .formant1 = 1000, .formant2 = 2400,
     .breath = 0.15, .growl = 0.1, .vibratoDepth = 0.14, .vibratoRate = 9},
    {.key = "griffin", .model = M::Screech, .pitch = 380, .formant1 = 1000, .formant2 = 2100,
     .breath = 0.5, .growl = 0.5},
    {.key = "thunderbird", .model = M::Screech, .pitch = 600, .formant1 = 1600, .formant2 = 3000,
     .breath = 0.55, .growl = 0.35, .vibratoDepth = 0.02, .vibratoRate = 6, .crackle = 0.3},
    {.key = "stormray", .model = M::Song, .pitch = 130, .formant1 = 340, .formant2 = 900,
     .breath = 0.1, .growl = 0.05, .vibratoDepth = 0.05, .vibratoRate = 1.5, .crackle = 0.2},
    // world 9: the hive
    {.key = "anteater", .model = M::Moan, .pitch = 200, .formant1 = 480, .formant2 = 980,
     .breath = 0.25, .growl = 0.05, .vibratoDepth = 0.02, .vibratoRate = 2},
    {.key = "shrew", .model = M::Squeak, .pitch = 2200, .formant1 = 3000, .formant2 = 4800,
     .breath = 0.1, .vibratoDepth = 0.04, .vibratoRate = 24},
    {.key = "woodpecker", .model = M::Chirp, .pitch = 1200, .formant1 = 2200, .formant2 = 4200,
     .breath = 0.1, .chop = 20},
    {.key = "swallow", .model = M::Chirp, .pitch = 2400, .formant1 = 3400, .formant2 = 5800,
     .breath = 0.05, .vibratoDepth = 0.06, .vibratoRate = 14},
    {.key = "mantisshrimp", .model = M::Click, .pitch = 65, .formant1 = 2800, .formant2 = 5600,
     .breath = 0.05, .chop = 6},
    {.key = "pangolin", .model = M::Squeak, .pitch = 1000, .formant1 = 1600, .formant2 = 3000,
     .breath = 0.3, .growl = 0.1, .vibratoDepth = 0.02, .vibratoRate = 8},
    {.key = "aardvark", .model = M::Moan, .pitch = 190, .formant1 = 460, .formant2 = 950,
     .breath = 0.3, .growl = 0.1, .vibratoDepth = 0.02, .vibratoRate = 1.5},
    {.key = "hydra", .model = M::Growl, .pitch = 120, .formant1 = 520, .formant2 = 1300,
     .breath = 0.4, .growl = 0.5, .oscillators = 3},
    {.key = "frogking", .model = M::Croak, .pitch = 90, .formant1 = 380, .formant2 = 1100,
     .breath = 0.15, .growl = 0.35, .chop = 12},
    {.key = "swarmqueen", .model = M::Buzz, .pitch = 150, .formant1 = 1500, .formant2 = 3200,
     .breath = 0.2, .growl = 0.55},
};

// Base length (seconds) and gain of each call; a hurt cry's gain grows
// with its intensity.
constexpr double kCallLength[6] = {0.24, 0.5, 0.75, 1.15, 1.5, 1.9};
// Indexed by Call, like the lengths. beastCall works out the Hurt gain from its own 0.55 and reads
// this table for the other five calls.
constexpr double kCallGain[6] = {0.55, 0.7, 0.85, 1.0, 0.95, 1.0};

// Syllable pitch patterns by variant.
constexpr double kSteps[4][3] = {{1.0, 0.86, 0.74}, {0.86, 1.0, 1.16}, {1.0, 0.8, 1.05}, {1.0, 1.0, 1.0}};

// 32-bit FNV-1a: the same name gives the same hash on each call, so a beast keeps its voice
// without stored state. The cast to unsigned char matters for bytes above 127, which a signed char
// would extend into the upper bits. The product wraps modulo 2^32 by design.
std::uint32_t fnv1a(const char* s) {
    std::uint32_t h = 2166136261u;
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
    return h;
}

// Fraction in 0..1, also for negative input: floor makes -0.25 into 0.75. It lets the phases run
// on without being wrapped.
double frac(double x) { return x - std::floor(x); }
// Not the sin(x)/x of signal processing. sinc(0.5 * x) is used throughout as an arch that starts
// at 0, peaks at 1 for x = 0.5 and is back to 0 at x = 1.
double sinc(double phase) { return sin2pi(phase); }  // sine of a phase in cycles

// What a call imposes on the row's voice at one moment. beastValue multiplies both by its syllable
// pattern, and a bark can lift the envelope above 1.
struct Shape {
    double contour;   // pitch factor
    double envelope;  // 0..1
};

// t is the age in seconds and x the same as a share of the cry, 0..1. Attack ramps use t, so a
// long cry starts as sharply as a short one, while the rest stretches with x. x must not pass 1,
// or pow(1 - x, ...) would take a negative base and return NaN.
Shape callShape(int call, double t, double x) {
    switch (static_cast<Call>(call)) {
    case Call::Hurt:
        // A yelp: the pitch jumps to 1.36 in the first 12% and then sinks to about 0.88. The two
        // pieces meet at x = 0.12, so there is no step in pitch. The 8 ms ramp avoids a click at
        // the start.
        return {x < 0.12 ? 1 + 3 * x : 1.36 - 0.55 * (x - 0.12), std::min(t / 0.008, 1.0) * std::pow(1 - x, 1.4)};
    case Call::Attack:
        // The pitch climbs from 0.82 to 1.14. The power 0.7 pulls the loudest point forward, to x
        // of about 0.37 instead of the middle.
        return {0.82 + 0.32 * x, std::min(t / 0.03, 1.0) * sinc(0.5 * std::pow(x, 0.7))};
    case Call::Special:
        // Pitch and loudness swell together and fall back: 0.8 at both ends, 1.1 in the middle.
        return {0.8 + 0.3 * sinc(0.5 * x), std::min(t / 0.03, 1.0) * sinc(0.5 * x)};
    case Call::Phase:
        // The same swell with a 7 Hz quaver on top. The power 0.6 in the envelope flattens the
        // arch, so the cry stays loud for more of its length.
        return {0.9 + 0.22 * sinc(0.5 * x) + 0.04 * sinc(7 * t),
                std::min(t / 0.05, 1.0) * std::pow(sinc(0.5 * x), 0.6)};
    // Of the base 1.5 s, each cry takes 0.675 s and the gap 0.15 s. beastValue leaves this call
    // out of the syllable split, which would cut the two cries up again.
    case Call::Enter:
        // Two cries with a short gap, the second higher and louder.
        if (x < 0.45) {
            // Dividing by 0.45 stretches this part to a whole arch, so it ends at zero where the
            // gap begins.
            const double s = sinc(0.5 * x / 0.45);
            return {0.95 + 0.15 * s, 0.85 * s};
        }
        // The contour stays at 1 during the gap: the oscillators run on silently, and the second
        // cry does not start from a stopped phase.
        if (x <= 0.55) return {1, 0};
        {
            // Peaks at pitch 1.27 and full level, against 1.10 and 0.85 for the first cry.
            const double s = sinc(0.5 * (x - 0.55) / 0.45);
            return {1.12 + 0.15 * s, s};
        }
    case Call::Death:
        // The pitch falls steadily from 1.15 to 0.55 of the voice while the level fades almost in
        // a straight line.
        return {1.15 - 0.6 * x, std::min(t / 0.04, 1.0) * std::pow(1 - x, 0.9)};
    }
    // A call value outside the enum stays silent.
    return {1, 0};
}

// The sound source of a model before the formant filters.
double source(Voice& v, double t, double f, double avg, double r, double e) {
    // The caller has already advanced phase[0] by this sample, so it can be read directly. avg is
    // the mean of the saws, r this sample's noise in -1..1, and e the envelope after the syllable
    // shaping.
    const double br = v.breath;
    switch (static_cast<BeastModel>(v.model)) {
    case M::Screech:
        // A tone an octave below the pitch wobbles the saws between 0.4 and 1.0, which roughens
        // the scream.
        v.phase[2] += 0.5 * f * kDt;
        return (0.7 + 0.3 * sinc(v.phase[2])) * avg * (1 - 0.6 * br) + 1.9 * br * r;
    case M::Coo:
    // Almost a pure sine with a little second harmonic. The saws are not used, so these voices
    // stay soft.
    case M::Song:
        return 1.4 * sinc(v.phase[0]) + 0.25 * sinc(2 * v.phase[0]) + br * r;
    case M::Croak: {
        const double a = frac(v.phase[0]);
        // One falling pulse per cycle, from 3 to 0 in the first 12%, then rest. At 120 Hz that is
        // 1 ms of every 8.3 ms, so single pulses can be heard in the croak.
        return 3 * (a < 0.12 ? 1 - a / 0.12 : 0) - 0.4 + br * r;
    }
    case M::Click:
        // The phase moves f * kDt per sample, so a window of 1.5 steps catches one or two samples
        // of each cycle at any pitch. A window narrower than one step would drop some clicks.
        return (frac(v.phase[0]) < 1.5 * f * kDt ? 4 : 0) + 0.15 * r;
    case M::Bubbles: {
        // Bubbles: short chirping grains at random pitches above the voice.
        if (t >= v.grainNext) {
            // Restarting the age also restarts the decay and the chirp below. The phase is kept,
            // so the tone itself does not jump.
            v.grainAge = 0;
            // noise() steps one generator shared by all voices. Adding, dropping or reordering
            // draws changes the noise that follows, and with it the output of an offline render.
            const double a = noise();
            const double b = noise();
            // a runs from -1 to 1, so the next grain comes after 30 to 80 ms.
            v.grainNext = t + 0.03 + 0.05 * (a + 1) / 2;
            // The pitch is fixed for the whole grain, at 1.5 to 3 times the voice's pitch at its
            // start.
            v.grainPitch = f * (1.5 + 1.5 * (b + 1) / 2);
        }
        v.grainAge += kDt;
        // The grain's pitch rises as it ages: after 50 ms it is 1.6 times where it began, which
        // gives the "bloop".
        v.phase[2] += (1 + 12 * v.grainAge) * v.grainPitch * kDt;
        // The grain has faded to about a quarter after 30 ms, the shortest spacing. The quiet sine
        // of the voice itself fills the space between grains.
        return 2.2 * sinc(v.phase[2]) * std::exp(-45 * v.grainAge) + 0.4 * sinc(v.phase[0]);
    }
    case M::Trumpet: {
        // A brass tone whose upper partials open with the envelope.
        // sin(j a) by the recurrence sin((j+1)a) = 2 cos(a) sin(j a) - sin((j-1)a).
        const double bright = 0.35 + 0.5 * e;
        // Cosine is sine a quarter cycle ahead, hence the 0.25 below. The six partials then need
        // two sine calls instead of six.
        const double s1 = sinc(v.phase[0]);
        const double twoCos = 2 * sinc(v.phase[0] + 0.25);
        double prev = 0, cur = s1, sum = 0, amp = 1;
        for (int j = 1; j <= 6; ++j) {
            // Partial j gets the weight bright^(j-1) / j. At full envelope bright is 0.85 and the
            // sixth partial still has 0.074; near silence bright is 0.35 and it is under 0.001.
            // Loud moments are therefore brassy and the edges dull.
            sum += amp * cur / j;
            amp *= bright;
            const double next = twoCos * cur - prev;
            prev = cur;
            cur = next;
        }
        return 1.6 * sum + 0.5 * br * r;
    }
    case M::Bellow:
        // The sine carries the weight of the low voice, and the saws give the formants some
        // overtones to work on.
        return 1.1 * sinc(v.phase[0]) + 0.35 * avg + 0.6 * br * r;
    case M::Buzz: {
        const double a = frac(v.phase[0]);
        // A narrow pulse, high for 28% of the cycle. The levels 1.2 and -0.5 nearly cancel over a
        // cycle, which keeps the offset small. The 90 Hz flutter moves the level between 0.4 and
        // 1.0.
        return (0.7 + 0.3 * sinc(90 * t)) * (a < 0.28 ? 1.2 : -0.5) + br * r;
    }
    case M::Machine: {
        // Gears: a ticking noise burst every 45 ms over a square tone.
        v.phase[2] += 2.71 * f * kDt;
        const double a = frac(v.phase[0]);
        // The tone at 2.71 times the pitch changes sign with each half cycle of the voice. As 2.71
        // is no whole number, the overtones are out of tune and sound metallic. The ticks last 2
        // ms.
        return br * r + (std::fmod(t, 0.045) < 0.002 ? 2.5 * r : 0) + 1.2 * sinc(v.phase[2]) * (a < 0.5 ? 1 : -1);
    }
    case M::Moan:
        v.phase[2] += 1.007 * f * kDt;  // a slow beat against the main tone
        // The two sines are 0.7% apart: at 180 Hz they swell and fade about 1.3 times a second.
        return (0.5 * br + 0.15) * r + 0.8 * (sinc(v.phase[2]) + sinc(v.phase[0]));
    default:  // growl, bark, squeak, chirp, hiss, whinny and hoot: the saws and breath
        return (1 - br) * avg + 1.6 * br * r;
    }
}

// tanh through one exponential, cheaper than the library's tanh in the
// per-sample path; saturated outside +-20.
double softClip(double x) {
    // Beyond 20 the result is 1 to double precision. Without the two limits a very large x would
    // make exp overflow, and infinity over infinity is NaN, which would then stay in the low-pass
    // state.
    if (x > 20) return 1;
    if (x < -20) return -1;
    const double e2 = std::exp(2 * x);
    return (e2 - 1) / (e2 + 1);
}

// One band-pass of a formant: a state-variable filter around hz.
double formant(double& low, double& band, double s, double hz, double damping) {
    // Above 10560 Hz the coefficient would leave the filter's stable range.
    const double g = hz > 10560 ? 1.2748479794973793 : 2 * sin2pi(hz / (2 * kSampleRate));
    // low is updated first and band then uses the new value. This order belongs to the filter:
    // with both taken from the old values it would lose its stability. low and band are the
    // voice's own state and must carry over between samples.
    low += g * band;
    band += g * (s - low - damping * band);
    // The band output peaks at hz. A smaller damping gives a narrower, more ringing peak.
    return band;
}

}  // namespace

// Computes one sample into y and moves the voice's oscillators, grains and filters on by one step,
// so it must be called once per sample. v.age is only read here. Once the cry is over it returns
// false and leaves y alone. The voice's gain is not applied here.
bool beastValue(Voice& v, double& y) {
    const double t = v.age;
    // Keeps x within 0..1 for the powers in callShape and for the syllable index.
    if (t > v.length) return false;
    const double x = t / v.length;
    const Shape shape = callShape(v.call, t, x);
    double c = shape.contour;
    double e = shape.envelope;

    // m is the position within the current syllable and k its number. With one syllable, or for
    // Enter, m runs over the whole cry and k stays 0.
    double m = x;
    int k = 0;
    if (v.call != static_cast<int>(Call::Enter) && v.syllables > 1) {
        const int s = v.syllables;
        // With three syllables, x = 0.5 gives 1.5, so k = 1 and m = 0.5. At x = 1 the floor would
        // give 3, and the min keeps it at the last syllable.
        k = std::min(s - 1, static_cast<int>(std::floor(s * x)));
        m = s * x - k;
        // The steps multiply the call's contour, so a three-syllable cry of variant 0 goes down by
        // 1, 0.86 and 0.74 on top of its own curve.
        c *= kSteps[v.variant & 3][k % 3];
        // A 0.5 s attack in two syllables sounds for 205 ms and rests for 45 ms, twice. The square
        // root makes the arch fuller, so syllables come in quickly.
        e *= m < 0.82 ? std::sqrt(sinc(0.5 * m / 0.82)) : 0;  // a gap closes each syllable
    }

    const BeastModel model = static_cast<BeastModel>(v.model);
    double vib = 1, bend = 1;
    if (model == M::Whinny) {
        // An 11 Hz trill, 10% deep at the start and 4% at the end, takes the place of the row's
        // vibrato for this model.
        vib = 1 + 0.1 * (1 - 0.6 * x) * sinc(11 * t);  // the whinny's fading trill
    } else {
        if (v.vibratoDepth != 0) vib = 1 + v.vibratoDepth * sinc(v.vibratoRate * t);
        switch (model) {
        case M::Bark:
            // The pitch drops from 1.25 to 0.8 within each syllable.
            bend = 1.25 - 0.45 * m;
            // The level peaks at about 1.7 after 3% of the syllable and then falls off fast. The
            // factor 1.8 makes up for how little of the syllable is loud.
            e *= 1.8 * std::min(m / 0.03, 1.0) * std::pow(1 - m, 1.8);  // a sharp bark per syllable
            break;
        case M::Screech: bend = 0.85 + 0.5 * m; break;
        case M::Bellow: bend = 1.05 - 0.25 * x; break;
        case M::Moan: bend = 1 + 0.18 * sinc(0.75 * x); break;
        default: break;
        }
    }
    // The final pitch in Hz for this sample. The saws and the second tones in source() all follow
    // it, so they glide together.
    const double f = c * v.pitch * vib * bend;

    double sum = 0;
    for (int i = 0; i < v.oscillators; ++i) {
        // Each further saw is 6% of the pitch higher: three at 300 Hz run at 300, 318 and 336.
        // This has to come before source(), which reads phase[0], and it runs for models that
        // ignore the saws too.
        v.phase[i] += (1 + 0.06 * i) * f * kDt;
        sum += 2 * frac(v.phase[i]) - 1;
    }
    // The mean keeps the level of several saws within that of one. beastCall's clamp rules out a
    // division by zero.
    const double avg = sum / v.oscillators;
    // One draw serves the source and the hiss below, so both share the same noise.
    const double r = noise();
    double s = source(v, t, f, avg, r, e);

    // The wobble starts near 27 Hz, and its rate is itself swayed about twice a second so that it
    // does not sound mechanical. As that rate multiplies t, the sway widens as the cry goes on.
    if (v.growl > 0) s *= 1 - v.growl * (0.5 + 0.5 * sinc(t * (27 + 9 * sinc(13 * t / kTwoPi))));
    // At 46 Hz a period is 21.7 ms, of which the first 9.8 ms are open. The result is kept because
    // the hiss needs it again after the filters.
    const bool gateClosed = v.chop > 0 && frac(v.chop * t) >= 0.45;
    // Done before the formant filters, whose ringing rounds off the hard edges of the gate.
    if (gateClosed) s *= 0.08;

    double w = 0.92 + 0.16 * c;  // formants rise a little with the pitch
    // The first and third syllables open from 0.7 to 1.2 of the formants, and the second sits at
    // 1.45.
    if (model == M::Hoot) w *= k % 2 == 1 ? 1.45 : 0.7 + 0.5 * m;  // the hoot's "oo-ah"
    // Both filters hear the same source side by side, each with its own pair of state values. The
    // first formant is louder and rings more sharply.
    double out = 0.9 * formant(v.svf[0], v.svf[1], s, v.formant1 * w, 0.35) +
                 0.55 * formant(v.svf[2], v.svf[3], s, v.formant2 * w, 0.45);

    switch (model) {
    // The raw noise r goes around the gated source, so it has to be turned down here as well, or
    // the rattle would be filled in between its beats.
    case M::Hiss: out = 0.7 * out + 0.35 * r * (gateClosed ? 0.1 : 1); break;
    case M::Squeak:
    // A sine at the voice's pitch is mixed in after the filters, since the formants lie well above
    // the pitch and would weaken it. Growl and chop shape only the filtered part.
    case M::Chirp: out = 0.45 * sinc(v.phase[0]) + 0.6 * out; break;
    // The source is near silent for all but one or two samples per cycle, so little comes through
    // the filters and it needs the boost.
    case M::Click: out *= 2.6; break;
    default: break;
    }
    if (v.crackle > 0) {
        const double a = noise();
        // a passes 0.9985 for about 0.075% of the samples, some 36 sparks a second at 48 kHz. Each
        // starts near 1 and halves about every 86 samples, or 1.8 ms.
        v.aux = a > 0.9985 ? 0.992 : v.aux * 0.992;
        const double b = noise();
        out += b * v.aux * v.crackle;
    }
    // A gentle 9 kHz low-pass takes the edge off the saws.
    v.filter[0] += 0.6921360 * (0.42 * e * softClip(1.3 * out) - v.filter[0]);
    // The soft clip comes before the envelope, so a loud source keeps its colour while the cry
    // fades. The level stays within 0.42 times the envelope.
    y = v.filter[0];
    return true;
}

// Row number, which is also the beast index, or -1 for a null or unknown key. The key may carry
// the prefix or not. It searches the table from the start, which is cheap enough once per cry but
// not per sample.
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
    // The prefix goes before hashing, so "beast.toad" and "toad" get the same voice.
    const char* name = std::strncmp(key, "beast.", 6) == 0 ? key + 6 : key;
    const int index = beastVoiceRow(name);
    const BeastVoice& row = index >= 0 ? kBeastVoices[index] : kFallback;
    // All the personal variation below comes from bits of this hash, so it repeats from cry to
    // cry. Unknown keys share the fallback row but still differ in pitch, formants and syllables.
    const std::uint32_t h = fnv1a(name);
    // The value indexes the two tables of six, so a cast from a stray number must not reach them.
    const int c = std::clamp(static_cast<int>(call), 0, 5);
    const bool hurt = c == static_cast<int>(Call::Hurt);

    const double u = 0.88 + 0.24 * (h & 0xFFFF) / 65535.0;  // each beast its own pitch
    // Bigger beasts sound deeper. Size 260 gives 1, 120 gives 1.47 and 420 gives 0.79.
    const double bodyScale = std::sqrt(260 / std::clamp(size, 120.0, 420.0));
    // Formants move less than the pitch, from 1.21 down to 0.89 over the same sizes, so the
    // animal's character stays recognisable.
    const double formantScale = std::sqrt(bodyScale);
    const bool short_ = row.model == M::Squeak || row.model == M::Chirp || row.model == M::Click;
    double length = kCallLength[c] * (short_ ? 0.75 : 1.0);
    // Hurt cries differ in length by up to 15% either way from beast to beast: 0.204 to 0.276 s,
    // or three quarters of that for the short models.
    if (hurt) length *= 0.85 + 0.3 * ((h >> 16) & 0xFF) / 255.0;
    // A hurt cry has a gain of 0.30 at intensity 0 and 0.55 at 1, so even a light hit is heard.
    const double gain = hurt ? 0.55 * (0.55 + 0.45 * std::clamp(intensity, 0.0, 1.0)) : kCallGain[c];

    startWith(Voice::Beast, gain, 1.0, [&](Voice& v) {
        v.length = length;
        v.model = static_cast<int>(row.model);
        v.call = c;
        // Guards the division by the count and the index into phase in beastValue.
        v.oscillators = std::clamp(row.oscillators, 1, 3);
        // For the toad's 120 Hz at size 260, the key's factor u puts the result between 105.6 and
        // 134.4 Hz.
        v.pitch = u * row.pitch * bodyScale;
        // Each formant is shifted by up to 6% either way, from its own byte of the hash, so the
        // two do not move in step.
        v.formant1 = (0.94 + 0.12 * ((h >> 8) & 0xFF) / 255.0) * row.formant1 * formantScale;
        v.formant2 = (0.94 + 0.12 * (h >> 24) / 255.0) * row.formant2 * formantScale;
        v.breath = row.breath;
        v.growl = row.growl;
        v.vibratoDepth = row.vibratoDepth;
        v.vibratoRate = row.vibratoRate;
        v.chop = row.chop;
        v.crackle = row.crackle;
        const bool oneCry = hurt || c == static_cast<int>(Call::Death);
        const bool chatty = row.model == M::Bark || row.model == M::Croak || row.model == M::Hoot;
        // Hurt and death are one cry. Bark, croak and hoot repeat two or three times, and the
        // others have one to three syllables. An Enter call stores a count too, but beastValue
        // does not split it.
        v.syllables = oneCry ? 1 : chatty ? 2 + static_cast<int>((h >> 5) % 2) : 1 + static_cast<int>((h >> 5) % 3);
        // Two bits of the hash, 0..3, choose the row of kSteps, so a beast keeps the same melody
        // in all its calls with several syllables.
        v.variant = static_cast<int>((h >> 3) & 3);
    });
}

}  // namespace audio
