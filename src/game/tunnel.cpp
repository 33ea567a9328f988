// The tunnel's song table and note reading, the course built from a song,
// and the ring's flight and judging.
#include "game/tunnel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "game/actions.h"
#include "game/field.h"

namespace game {

namespace {

constexpr int kIntroSteps = 32;  // two bars before the first gate
constexpr double kRingMaxX = 420;
constexpr double kRingMaxY = 240;
constexpr double kSteerSpeed = 380;  // units per second, halved on focus
constexpr double kReachSpeed = 235.6;  // a gate never moves faster than the ring can follow

int clampWorld(int world) { return std::clamp(world, 0, 9); }

// Semitone of a note letter, -1 for anything else.
int semitone(char c) {
    switch (c) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Letter and accidentals at the front of text; the semitone goes to *semi
// (may leave 0..11), the characters used are returned, 0 when no letter.
int parsePitch(std::string_view text, int* semi) {
    if (text.empty() || semitone(text[0]) < 0) return 0;
    int s = semitone(text[0]);
    std::size_t i = 1;
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) s += text[i] == '#' ? 1 : -1;
    *semi = s;
    return static_cast<int>(i);
}

// Blank-separated tokens of a constant text, without allocating.
template <class F>
void forEachToken(const char* text, F&& f) {
    const std::string_view all(text ? text : "");
    std::size_t i = 0;
    while (i < all.size()) {
        while (i < all.size() && all[i] == ' ') ++i;
        std::size_t j = i;
        while (j < all.size() && all[j] != ' ') ++j;
        if (j > i) f(all.substr(i, j - i));
        i = j;
    }
}

struct MelodyNote {
    int step;
    int note;
};

std::vector<MelodyNote> parseMelody(const char* melody) {
    std::vector<MelodyNote> notes;
    int pos = 0;
    forEachToken(melody, [&](std::string_view tok) {
        const std::size_t dot = tok.find('.');
        int len = 4;
        if (dot != std::string_view::npos) {
            len = 0;
            for (std::size_t k = dot + 1; k < tok.size() && tok[k] >= '0' && tok[k] <= '9'; ++k) {
                len = std::min(len * 10 + (tok[k] - '0'), 1 << 20);
            }
        }
        len = std::max(len, 1);
        const int nameLen = static_cast<int>(dot == std::string_view::npos ? tok.size() : dot);
        const int note = tunnelNoteNum(tok.data(), nameLen);
        if (note >= 0) notes.push_back({pos, note});
        pos += len;
    });
    return notes;
}

// Pitch class of every chord's root, padded to the eight bars of a block.
std::vector<int> parseRoots(const char* chords) {
    std::vector<int> roots;
    forEachToken(chords, [&](std::string_view tok) {
        int semi = 0;
        if (parsePitch(tok, &semi) == 0) {
            roots.push_back(-1);  // a rest or an unknown symbol
        } else {
            roots.push_back((semi % 12 + 12) % 12);  // flats may go below C
        }
    });
    while (roots.size() < 8) roots.push_back(roots.empty() ? 0 : roots.back());
    return roots;
}

}  // namespace

const TunnelSong& tunnelSong(int world) {
    // constexpr, so the table is constant-initialised: no first-use guard
    // for the audio thread to contend on.
    static constexpr TunnelSong kSongs[10] = {
        {"G D Em C G D C D",
         "D5.2 G5.2 B5.4 A5.2 G5.2 D5.4 F#5.4 A5.4 D6.6 C6.2 B5.4 G5.2 E5.2 G5.4 B5.4 C6.6 B5.2 "
         "A5.4 G5.4 D5.2 G5.2 B5.4 D6.2 B5.2 G5.4 A5.4 F#5.4 A5.4 D6.4 E6.4 D6.2 C6.2 G5.4 E5.4 "
         "F#5.4 A5.4 D5.8",
         128, {0, 0, 0, 0}},
        {"Dm C Bb A Dm C Bb A",
         "D5.2 E5.2 F5.2 A5.4 F5.2 E5.2 D5.2 E5.4 G5.4 C6.6 Bb5.2 D6.4 Bb5.2 F5.2 D5.4 F5.4 E5.2 "
         "C#5.2 E5.2 A5.4 G5.2 F5.2 E5.2 A5.4 D6.4 C6.2 A5.2 F5.4 G5.2 E5.2 C5.4 D5.2 E5.2 G5.4 "
         "Bb5.4 A5.2 G5.2 F5.4 D5.4 C#5.4 E5.4 A5.8",
         168, {1, 1, 2, 4}},
        {"Am Am F G Am Am F E",
         "A5.2 A5.2 r.2 E5.2 A5.2 C6.2 B5.2 A5.2 E5.4 G5.2 A5.6 r.4 F5.2 A5.2 G5.2 C6.4 A5.2 F5.4 "
         "D5.2 G5.2 B5.4 D6.4 B5.4 A5.2 C6.2 E6.4 D6.2 C6.2 B5.4 A5.4 E5.4 C5.4 E5.4 F5.4 A5.4 "
         "C6.4 F6.4 E6.4 D6.2 B5.2 G#5.8",
         120, {3, 1, 1, 1}},
        {"Em G D A Em G D B7",
         "E5.4 B4.2 E5.2 G5.4 B5.4 D6.4 B5.2 G5.2 D5.4 G5.4 F#5.2 A5.2 D6.4 A5.2 F#5.2 D5.4 E5.4 "
         "A5.4 C#6.8 B5.2 G5.2 E5.4 G5.2 B5.2 E6.4 D6.4 B5.4 G5.4 B5.4 A5.4 F#5.2 A5.2 D6.4 F#6.4 "
         "D#6.4 B5.4 F#5.4 A5.4",
         176, {0, 1, 2, 2}},
        {"Fmaj7 Am7 Dm7 G Fmaj7 Am7 Dm7 C",
         "A5.6 C6.2 E6.8 G5.4 E5.4 C6.8 F5.6 A5.2 C6.4 D6.4 B5.8 G5.4 D5.4 C6.4 E6.4 F6.6 E6.2 "
         "C6.4 A5.4 G5.8 A5.4 F5.4 D5.4 F5.4 E5.8 G5.4 C6.4",
         112, {2, 3, 4, 3}},
        {"Cm Ab Bb G Cm Ab Bb G",
         "C5.2 Eb5.2 G5.2 C6.4 G5.2 Eb5.2 C5.2 Ab5.4 C6.4 Eb6.6 C6.2 D6.4 Bb5.2 F5.2 D5.4 F5.4 "
         "B5.2 D6.2 G6.4 F6.2 D6.2 B5.4 C6.4 G5.4 Eb5.4 G5.4 Ab5.2 C6.2 Eb6.4 Ab6.4 G6.4 F6.4 "
         "D6.2 Bb5.2 F5.4 D5.4 B4.4 D5.4 G5.8",
         150, {1, 0, 0, 2}},
        {"A F#m D E A F#m D E",
         "A5.4 G#5.2 A5.2 E6.4 C#6.2 B5.2 F#5.4 A5.2 C#6.6 A5.4 D6.2 F#6.2 A5.4 F#5.2 A5.2 D5.4 "
         "E5.4 G#5.4 B5.4 E6.4 C#6.2 E6.2 A5.4 C#6.4 E5.4 A5.4 F#5.4 C#5.4 F#5.4 F#5.2 A5.2 D6.4 "
         "E6.2 F#6.2 D6.4 B5.4 G#5.4 E5.8",
         124, {2, 2, 3, 0}},
        {"Bm G D A Bm G Em F#",
         "B4.2 D5.2 F#5.2 B5.4 F#5.2 D5.2 B4.2 G5.4 B5.4 D6.6 B5.2 A5.2 F#5.2 D5.4 F#5.2 A5.2 "
         "D6.4 C#6.4 E6.4 A5.8 D6.2 B5.2 F#5.4 B5.4 D6.4 G6.4 F#6.2 D6.2 E6.4 B5.4 E6.2 D6.2 "
         "B5.4 G5.2 A5.2 B5.4 F#6.4 C#6.4 A#5.8",
         160, {0, 1, 1, 4}},
        {"Cmaj7 Am7 Fmaj7 G Cmaj7 Am7 Fmaj7 G",
         "E5.4 G5.4 B5.8 C6.6 A5.2 E5.8 A5.4 C6.4 E6.8 D6.6 B5.2 G5.8 G5.4 B5.4 E6.6 D6.2 C6.4 "
         "A5.4 G5.8 F5.4 A5.4 C6.4 E6.4 D6.8 B5.8",
         116, {3, 3, 4, 1}},
        {"F#m D A E F#m D B C#",
         "F#5.2 F#5.2 A5.2 C#6.2 F#6.4 C#6.4 D6.2 A5.2 F#5.2 A5.2 D6.4 F#6.4 E6.4 C#6.2 A5.2 "
         "E5.4 A5.4 G#5.2 B5.2 E6.4 D6.2 B5.2 G#5.4 A5.4 C#6.4 F#6.6 E6.2 D6.4 F#6.4 A6.8 F#6.4 "
         "D#6.4 B5.4 D#6.4 F6.4 C#6.4 G#5.8",
         172, {1, 1, 2, 0}},
    };
    return kSongs[clampWorld(world)];
}

int tunnelSteps(int world) {
    // A block played at the average tempo (2/3 rising evenly to 13/15
    // averages 23/30); three to five blocks, whichever comes closest to 55 s.
    const double block = 128.0 * (15.0 / tunnelSong(world).bpm) / (23.0 / 30.0);
    const int blocks = std::clamp(static_cast<int>(std::round(55.0 / block)), 3, 5);
    return 128 * blocks;
}

double tunnelTempo(int world, double step) {
    const double x = step / tunnelSteps(world);
    if (x < 0) return 2.0 / 3.0;
    if (x > 1) return 13.0 / 15.0;
    return (1 + 0.3 * x) * 2.0 / 3.0;
}

int tunnelNoteNum(const char* text, int len) {
    if (!text || len <= 0) return -1;
    std::size_t n = 0;  // the text may end before len characters
    while (n < static_cast<std::size_t>(len) && text[n] != '\0') ++n;
    const std::string_view tok(text, n);
    int semi = 0;
    const int used = parsePitch(tok, &semi);
    if (used == 0) return -1;  // rests ("r") and anything else
    // One octave digit; two allow nothing the songs need and would let a
    // stray token reach absurd pitches.
    if (static_cast<std::size_t>(used) + 1 != tok.size()) return -1;
    const char d = tok[used];
    if (d < '0' || d > '9') return -1;
    return semi + 12 * (d - '0') + 12;
}

Tunnel::Tunnel(int world_, int loop_) : world(clampWorld(world_)), loop(std::max(loop_, 0)) {
    const TunnelSong& song = tunnelSong(world);
    beatLen = 60.0 / song.bpm;
    const std::vector<MelodyNote> notes = parseMelody(song.melody);
    const std::vector<int> roots = parseRoots(song.chords);

    const int steps = tunnelSteps(world);
    stepTimes.resize(static_cast<std::size_t>(steps) + 1);
    stepTimes[0] = 0;
    for (int i = 0; i < steps; ++i) {
        stepTimes[i + 1] = stepTimes[i] + (beatLen / 4) / tunnelTempo(world, i + 0.5);
    }
    songLength = stepTimes[steps];

    double r = 205 - 6 * world;
    if (loop > 0) r *= 0.9;

    // A gate on every note of the melody, block after block, except in the
    // intro and the last half bar; a note within two steps of the last gate
    // gets none, so that gates never crowd each other.
    std::vector<MelodyNote> chosen;
    int last = -1000;
    for (int offset = 0; offset < steps; offset += 128) {
        for (const MelodyNote& n : notes) {
            const int at = offset + n.step;
            if (at < kIntroSteps) continue;
            if (at >= steps - 8) break;
            if (at - last <= 2) continue;
            chosen.push_back({at, n.note});
            last = at;
        }
    }

    using std::numbers::pi;
    gates.reserve(chosen.size());
    Vec2 prevCenter;
    double prevTime = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int at = chosen[i].step;
        const int note = chosen[i].note;
        const double n = 2 * pi * at / 16;
        TunnelGate g;
        g.time = stepTimes[at];
        Vec2 c;
        if (i > 0) {
            const int root = roots[(at / 16) % 8];
            const int fifths = ((root * 7) % 12 + 12) % 12;  // circle of fifths
            double x = (fifths / 11.0 - 0.5) * 60 + 290 * std::sin(n / 8 + 1.3 * world) +
                       100 * std::sin(n / 3 + 2.1 * world);
            x = std::clamp(x, 0.5 * r - kRingMaxX, kRingMaxX - 0.5 * r);
            double y = 40 * std::sin(n / 2 + 0.7 * world) - (note - 77) * 17.0;
            y = std::clamp(y, 0.4 * r - kRingMaxY, kRingMaxY - 0.4 * r);
            c = {x, y};
        }
        const double dist = length(c - prevCenter);
        const double reach = (g.time - prevTime) * kReachSpeed;
        if (dist > reach) c = prevCenter + (c - prevCenter) * (reach / dist);
        g.center = c;
        g.radiusX = r;
        g.radiusY = 0.78 * r;
        const int k = static_cast<int>(i);
        if (world >= 5) g.rot = ((k % 4) - 1.5) * 12;
        if (world >= 7) g.rotSpeed = (k % 2) ? 45 : -45;
        g.sway = {16 * std::sin(1.3 * k), 12 * std::cos(0.9 * k)};
        g.beat = at / 4;
        g.step = at;
        g.note = note;
        gates.push_back(g);
        prevCenter = c;
        prevTime = g.time;
    }
}

void Tunnel::step(unsigned input) {
    events.clear();
    time += kTick;
    stateTime += kTick;

    if (state == 0 && stepTimes.size() > kIntroSteps && time >= stepTimes[kIntroSteps]) {
        state = 1;
        stateTime = 0;
    }

    const double dx = ((input & ActRight) ? 1.0 : 0.0) - ((input & ActLeft) ? 1.0 : 0.0);
    const double dy = ((input & ActDown) ? 1.0 : 0.0) - ((input & ActUp) ? 1.0 : 0.0);
    Vec2 target;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > 0) {
        const double speed = (input & ActFocus) ? kSteerSpeed / 2 : kSteerSpeed;
        target = {dx / len * speed, dy / len * speed};
    }
    ringVel += (target - ringVel) * (2.0 / 15.0);
    ringX = std::clamp(ringX + ringVel.x / 120, -kRingMaxX, kRingMaxX);
    ringY = std::clamp(ringY + ringVel.y / 120, -kRingMaxY, kRingMaxY);
    bank += (std::clamp(ringVel.x / kSteerSpeed, -1.0, 1.0) - bank) * (1.0 / 15.0);

    if (state == 2) return;

    while (nextGate < gates.size() && time >= gates[nextGate].time) {
        judge(gates[nextGate++]);
    }
    if (!gates.empty() && nextGate == gates.size()) {
        state = 2;
        stateTime = 0;
        Event e;
        e.kind = 3;
        e.pos = {ringX, ringY};
        e.combo = combo;
        events.push_back(e);
    }
}

void Tunnel::judge(TunnelGate& g) {
    g.passed = true;
    const double a = -g.rot * std::numbers::pi / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double dx = ringX - g.center.x;
    const double dy = ringY - g.center.y;
    // Diamond-shaped gate: the sum of the scaled distances along its axes.
    const double e = std::abs(c * dx - s * dy) / g.radiusX + std::abs(s * dx + c * dy) / g.radiusY;
    Event ev;
    ev.pos = g.center;
    if (e > 1) {
        combo = 0;
        ev.kind = 2;
        events.push_back(ev);
        return;
    }
    g.hit = true;
    ++combo;
    bestCombo = std::max(bestCombo, combo);
    ++passed;
    g.perfect = e <= 0.4;
    // Whole steps of ten in the combo raise the pay, up to four times at 30.
    double pay = (world + 1) * 100 * (std::min(combo, 30) / 10 + 1);
    if (g.perfect) {
        pay *= 1.5;
        ++perfect;
    }
    points += static_cast<std::int64_t>(pay);
    ev.kind = g.perfect ? 1 : 0;
    ev.combo = combo;
    ev.note = g.note;
    ev.size = g.radiusX;
    events.push_back(ev);
}

void Tunnel::syncTo(double songTime) {
    if (songTime < 0) return;
    if (std::abs(songTime - time) > 0.25) {
        time = songTime;
    } else {
        time += (songTime - time) * 0.1;
    }
}

double Tunnel::beatsAt(double t) const {
    if (stepTimes.size() < 2) return t / beatLen;
    const double last = stepTimes.back();
    if (t >= last) return (t - last) / beatLen + (stepTimes.size() - 1) / 4.0;
    if (t <= 0) return t / beatLen;
    const auto it = std::upper_bound(stepTimes.begin(), stepTimes.end(), t);
    const std::size_t k = static_cast<std::size_t>(it - stepTimes.begin()) - 1;
    return ((t - stepTimes[k]) / (stepTimes[k + 1] - stepTimes[k]) + k) / 4;
}

double Tunnel::beatPhase() const {
    const double b = beatsAt(time);
    return b - std::floor(b);
}

Vec2 Tunnel::gateCenter(const TunnelGate& g, double t) const {
    // Sways with the beat while far off and settles half a second before it
    // arrives, so the ring aims at where it will be judged.
    const double far = std::clamp((g.time - t - 0.5) / 7.5, 0.0, 1.0);
    return g.center + g.sway * (std::sin(std::numbers::pi * beatsAt(t)) * far);
}

double Tunnel::gateRot(const TunnelGate& g, double t) const {
    return g.rot + std::max(g.time - t, 0.0) * g.rotSpeed;
}

double Tunnel::share() const {
    if (gates.empty()) return 0;
    return static_cast<double>(passed) / static_cast<double>(gates.size());
}

std::int64_t Tunnel::bonusScore() const {
    if (state != 2) return 0;
    return static_cast<std::int64_t>((loop + 1) * (world + 1) * 5000.0 * share()) +
           static_cast<std::int64_t>(perfect) * (world + 1) * 200;
}

std::int64_t Tunnel::bonusCredits() const {
    if (state != 2) return 0;
    const std::size_t g = gates.size();
    double c = (25.0 * world + 40) * share();
    if (static_cast<std::size_t>(passed) == g) c += 5 * world + 15;
    if (static_cast<std::size_t>(perfect) == g) c += 10 * world + 30;
    if (loop >= 1) c *= 1.5;
    return static_cast<std::int64_t>(c + 0.5);
}

}  // namespace game
