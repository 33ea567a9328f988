// The music player: five wavetable voices and a noise drum kit driven by a
// step clock, with fades between songs.
#include "audio/music.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>

#include "audio/compose.h"
#include "game/tunnel.h"

namespace audio::music {

namespace {

constexpr double kRate = 48000;
constexpr double kDt = 1 / kRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kPublishEvery = 64;  // frames: about 1.33 ms
constexpr int kFirstTunnel = static_cast<int>(Song::Tunnel0);

using Table = std::array<double, 32>;

// Snapped to sixteenths of the range, which gives the voices their
// slightly gritty chip colour.
double quant(double v) { return std::round(std::clamp(v, -1.0, 1.0) * 15) / 15; }

struct Tables {
    Table t[6];
};

// Six single-cycle waves: 0 square-saw lead, 1 quarter-duty pulse,
// 2 triangle, 3 near-sine, 4 organ, 5 bright organ.
Tables buildTables() {
    Tables w{};
    for (int i = 0; i < 32; ++i) {
        const double x = i / 32.0;
        const double sq = x < 0.5 ? 1 : -1;
        const double s1 = std::sin(kTwoPi * x);
        w.t[0][i] = quant(0.36 * sq + 0.55 * (2 * x - 1));
        w.t[1][i] = x < 0.25 ? 14.0 / 15 : -1.0 / 3;
        w.t[2][i] = x < 0.5 ? quant(4 * x - 1) : quant(3 - 4 * x);
        w.t[3][i] = quant(0.9 * s1 + 0.1 * std::sin(3 * kTwoPi * x));
        w.t[4][i] = quant(0.6 * s1 + 0.3 * std::sin(2 * kTwoPi * x) + 0.2 * std::sin(4 * kTwoPi * x));
        w.t[5][i] = quant(0.7 * s1 + 0.25 * std::sin(2 * kTwoPi * x) + 0.2 * std::sin(5 * kTwoPi * x));
    }
    return w;
}

const Tables& tables() {
    static const Tables t = buildTables();
    return t;
}

struct VoiceSetting {
    int table;
    double gain;
    double pan;  // > 0 lowers the left side, < 0 the right
    bool vibrato;
    double release;  // seconds
    bool plucked;    // restarts its phase and dies away quickly
};

// Voices 1..4; the melody voice (0) depends on the song's lead.
constexpr VoiceSetting kAccompaniment[4] = {
    {4, 0.1, -0.35, true, 0.07, false},   // harmony: organ
    {1, 0.055, 0.45, false, 0.02, true},  // arpeggio: plucked pulse
    {2, 0.24, 0, false, 0.07, false},     // bass: triangle
    {3, 0.08, -0.5, false, 0.07, false},  // pad: soft sine
};

VoiceSetting melodySetting(int lead, bool tunnel) {
    static constexpr int kLeadTable[5] = {0, 4, 1, 3, 5};
    const double gain = (lead == 3 ? 0.24 : 0.2) * (tunnel ? 0.5 : 1.0);
    return {kLeadTable[std::clamp(lead, 0, 4)], gain, 0, lead != 4, 0.07, false};
}

struct MusicVoice {
    double phase = 0;  // cycles 0..1
    double freq = 0;   // Hz
    double age = 0;    // seconds since the note began
    double dur = 0;    // note length, seconds
    bool active = false;
    double vibDelay = 0.18;  // seconds before the vibrato sets in
    std::size_t next = 0;    // next note of its track
};

constexpr double kDrumLen[4] = {0.25, 0.2, 0.05, 0.25};  // kick, snare, closed hat, open hat

struct Player {
    int playing = 0;
    const PreparedSong* song = nullptr;  // null for silence
    VoiceSetting melody = melodySetting(0, false);
    double pos = 0;
    double gain = 1;
    double target = 1;
    MusicVoice voices[kTrackCount];
    std::uint32_t noise = 0x7FFF;
    double drumAge[4] = {9, 9, 9, 9};
    double kickPhase = 0;
    double hatHigh = 0;
    double hatLow = 0;
    bool stopped = false;
    std::int64_t frames = 0;  // of the playing song; its seconds are frames / 48000
    double beats = 0;
};

Player g;
// The song asked for: written after composing (release), read by the
// renderer (acquire), so the slot it names is complete when seen.
std::atomic<int> gCurrent{0};
// The last publication in one word, so no reader pairs one song with
// another's time: (song + 1) << 48 | frames; 0 before any.
std::atomic<std::uint64_t> gPublished{0};
constexpr std::uint64_t kFrameMask = (std::uint64_t{1} << 48) - 1;

void publish() {
    const std::uint64_t word = (static_cast<std::uint64_t>(g.playing) + 1) << 48 |
                               (static_cast<std::uint64_t>(g.frames) & kFrameMask);
    gPublished.store(word, std::memory_order_release);
}

bool isTunnel(int song) { return song >= kFirstTunnel && song < kSongCount; }

void switchTo(int song) {
    g.playing = song;
    g.song = song == 0 ? nullptr : readySlot(static_cast<Song>(song));
    if (g.song) g.melody = melodySetting(g.song->lead, isTunnel(song));
    g.pos = 0;
    for (MusicVoice& v : g.voices) v = MusicVoice{};
    g.stopped = false;
    g.frames = 0;
    g.beats = 0;
    g.target = 1;
    g.gain = 1.0 / 2400;
}

// The 15-bit noise register of the drums: +1 or -1.
double drumNoise() {
    g.noise = (g.noise >> 1) | (((g.noise ^ (g.noise >> 1)) & 1u) << 14);
    return (g.noise & 1u) ? 1.0 : -1.0;
}

void strike(int track, const Note& n) {
    if (track == Drums) {
        const int drum = n.pitch & 3;
        g.drumAge[drum] = 0;
        if (drum == 0) g.kickPhase = 0;
        return;
    }
    MusicVoice& v = g.voices[track];
    v.active = true;
    v.age = 0;
    v.dur = n.len * g.song->stepLen;
    v.freq = 440 * std::pow(2.0, (n.pitch - 69) / 12.0);
    if (track == Arpeggio) v.phase = 0;
}

// Starts the notes of step s; false once a song that plays once has ended.
bool playStep(int s) {
    const PreparedSong& song = *g.song;
    if (s >= song.total) {
        if (!song.loop) {
            g.stopped = true;
            return false;
        }
        for (MusicVoice& v : g.voices) v.next = 0;
        g.pos -= song.total;
        s = static_cast<int>(g.pos);
    }
    for (int k = 0; k < kTrackCount; ++k) {
        const std::vector<Note>& notes = song.tracks[k];
        std::size_t& i = g.voices[k].next;
        while (i < notes.size() && notes[i].start < s) ++i;
        for (; i < notes.size() && notes[i].start == s; ++i) strike(k, notes[i]);
    }
    return true;
}

double envelope(const MusicVoice& v, const VoiceSetting& set) {
    double e;
    if (v.age < 0.004) {
        e = v.age / 0.004;
    } else if (v.age < v.dur) {
        e = 0.7 + 0.3 * std::exp(-9 * (v.age - 0.004));
    } else {
        e = 0.7 * std::max(0.0, 1 - (v.age - v.dur) / set.release);
    }
    if (set.plucked) e *= std::exp(-14 * v.age);
    return e;
}

void renderVoice(MusicVoice& v, const VoiceSetting& set, double& left, double& right) {
    v.age += kDt;
    const double e = envelope(v, set);
    if (e <= 0 && v.age > v.dur) {
        v.active = false;
        return;
    }
    double f = v.freq;
    if (set.vibrato && v.age > v.vibDelay) f *= 1 + 0.007 * std::sin(34.5575 * v.age);  // 5.5 Hz
    v.phase += f * kDt;
    v.phase -= std::floor(v.phase);
    const Table& t = tables().t[set.table];
    const double x = 32 * v.phase;
    const int i = static_cast<int>(x);
    const double a = x - i;
    const double y = (t[i & 31] * (1 - a) + t[(i + 1) & 31] * a) * e * set.gain;
    left += set.pan > 0 ? y * (1 - set.pan) : y;
    right += set.pan < 0 ? y * (1 + set.pan) : y;
}

double renderDrums() {
    double d = 0;
    if (g.drumAge[0] < kDrumLen[0]) {
        const double a = g.drumAge[0];
        g.kickPhase += (45 + 110 * std::exp(-30 * a)) * kDt;  // sweeps from 155 Hz toward 45 Hz
        d += 0.42 * std::sin(kTwoPi * g.kickPhase) * std::exp(-13 * a);
    }
    if (g.drumAge[1] < kDrumLen[1]) {
        const double a = g.drumAge[1];
        const double n = drumNoise();
        d += 0.16 * n * std::exp(-22 * a) + 0.12 * std::sin(kTwoPi * 190 * a) * std::exp(-30 * a);
    }
    if (g.drumAge[2] < kDrumLen[2]) {
        const double n = drumNoise();
        g.hatHigh = n - g.hatLow;
        g.hatLow += 0.3 * g.hatHigh;
        d += 0.06 * g.hatHigh * std::exp(-90 * g.drumAge[2]);
    }
    if (g.drumAge[3] < kDrumLen[3]) {
        const double n = drumNoise();
        d += 0.05 * (n - g.hatLow) * std::exp(-14 * g.drumAge[3]);
    }
    for (double& a : g.drumAge) a += kDt;
    return d;
}

}  // namespace

void request(Song song) {
    int n = static_cast<int>(song);
    if (n < 0 || n >= kSongCount) n = 0;
    tables();  // built here rather than on the audio thread
    prepared(static_cast<Song>(n));
    gCurrent.store(n, std::memory_order_release);
}

Song current() { return static_cast<Song>(gCurrent.load(std::memory_order_acquire)); }

double elapsed(Song song) {
    const std::uint64_t word = gPublished.load(std::memory_order_acquire);
    if (word == 0 || static_cast<int>(word >> 48) - 1 != static_cast<int>(song)) return -1;
    return static_cast<double>(word & kFrameMask) / kRate;
}

void render(float* left, float* right) {
    const int want = gCurrent.load(std::memory_order_acquire);
    if (want == g.playing) {
        // A request for the playing song during its fade-out brings it back.
        g.target = 1;
        g.gain += (g.target - g.gain) / (g.target > g.gain ? 2400.0 : 5760.0);
    } else {
        g.target = 0;
        if (g.gain <= 0.001 || !g.song) {
            switchTo(want);
        } else {
            g.gain -= g.gain / 5760;
        }
    }
    if (!g.song || g.stopped) return;

    ++g.frames;
    if (g.frames % kPublishEvery == 0) publish();

    const double tempo = isTunnel(g.playing) ? game::tunnelTempo(g.playing - kFirstTunnel, g.beats) : 1.0;
    const double inc = kDt / g.song->stepLen * tempo;
    const double oldPos = g.pos;
    g.beats += inc;
    g.pos += inc;
    const int s = static_cast<int>(g.pos);
    if ((s != static_cast<int>(oldPos) || oldPos <= 0) && !playStep(s)) return;

    double l = 0, r = 0;
    for (int k = 0; k < Drums; ++k) {
        MusicVoice& v = g.voices[k];
        if (v.active) renderVoice(v, k == Melody ? g.melody : kAccompaniment[k - 1], l, r);
    }
    const double d = renderDrums();
    *left += static_cast<float>((l + d) * g.gain);
    *right += static_cast<float>((r + d) * g.gain);
}

PlayerState inspect() {
    return {g.playing, g.pos, g.beats, g.gain, g.target, g.kickPhase, g.stopped, g.frames};
}

void reset() {
    g = Player{};
    gCurrent.store(0, std::memory_order_release);
    gPublished.store(0, std::memory_order_release);
}

}  // namespace audio::music
