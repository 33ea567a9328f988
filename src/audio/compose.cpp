// Song texts and the arranger that turns them into note tracks.
#include "audio/compose.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "game/tunnel.h"

namespace audio::music {

namespace {

// Turns short chord and melody texts plus a few arrangement numbers into PreparedSong note tracks
// measured in sixteenth steps. A song number is folded to a slot, looked up as a SongDef, and
// handed to arrange(), which parses both texts, lays out one or two passes bar by bar and sorts
// the tracks by start. compose() returns the result directly, while prepared() stores it in a
// process-wide cache whose ready flags let readySlot() look without locking or composing. A song
// therefore has to go through prepared() before readySlot() can return it.
struct SongDef {
    const char* chords;  // one chord per bar
    const char* melody;  // note tokens ("E5.6"), rests ("r.4")
    double bpm;          // quarter notes per minute
    int bass;            // pattern 0..3; 4: no bass and no arpeggio
    int drums;           // pattern 0..3; 4: none
    bool loop;           // repeats, and is arranged in two passes
    int bars;            // bars of 16 steps per pass
    int lead;            // melody timbre 0..4
    int arp;             // arpeggio figure (row of kOrders); 3: none
};

constexpr SongDef kNone{.chords = "C C C C C C C C", .melody = "r.128", .bpm = 120, .bass = 4, .drums = 4,
                        .loop = true, .bars = 8, .lead = 0, .arp = 0};

// Songs 1..16 in the order of audio::Song.
constexpr SongDef kSongs[16] = {
    // Title
    {.chords = "Em C D B7 Em C Am B",
     .melody = "E5.6 B4.2 E5.4 G5.4 G5.6 F#5.2 E5.4 C5.4 D5.6 F#5.2 A5.4 F#5.4 D#5.8 F#5.4 B4.4 E5.4 "
               "G5.4 B5.6 A5.2 G5.4 E5.4 C6.6 B5.2 A5.4 C6.4 E6.4 D6.4 B5.12 r.4",
     .bpm = 128, .bass = 3, .drums = 2, .loop = true, .bars = 8, .lead = 0, .arp = 0},
    // StageA
    {.chords = "D Bm G A D Bm G A",
     .melody = "A4.2 D5.2 F#5.2 A5.6 F#5.2 A5.2 B5.6 A5.2 F#5.4 D5.4 G5.4 B5.4 D6.6 B5.2 A5.8 E5.4 C#5.4 "
               "D6.4 C#6.2 B5.2 A5.4 F#5.4 B5.4 D6.2 C#6.2 B5.8 E5.2 F#5.2 G5.4 B5.4 A5.4 A5.12 r.4",
     .bpm = 150, .bass = 2, .drums = 0, .loop = true, .bars = 8, .lead = 3, .arp = 4},
    // StageB
    {.chords = "Am F C G Am F G E",
     .melody = "A4.2 C5.2 E5.2 A5.4 G5.2 E5.2 C5.2 F5.6 E5.2 C5.4 A4.4 G4.2 C5.2 E5.2 G5.6 E5.4 D5.6 "
               "B4.2 G4.4 B4.4 E5.4 A5.4 C6.6 B5.2 A5.4 F5.4 C6.4 A5.4 B5.4 D6.4 G5.4 B5.4 G#5.8 B5.4 E5.4",
     .bpm = 150, .bass = 3, .drums = 1, .loop = true, .bars = 8, .lead = 2, .arp = 2},
    // StageC
    {.chords = "C#m A F#m G# C#m A F#m G#",
     .melody = "C#5.4 E5.2 G#5.6 E5.4 A5.4 G#5.2 E5.2 C#5.8 F#5.4 A5.2 C#6.6 B5.4 G#5.8 C6.4 D#6.4 E6.4 "
               "D#6.2 C#6.2 G#5.8 A5.4 B5.4 C#6.4 E6.4 F#6.6 E6.2 C#6.4 A5.4 G#5.12 r.4",
     .bpm = 158, .bass = 0, .drums = 0, .loop = true, .bars = 8, .lead = 1, .arp = 1},
    // StageD
    {.chords = "Bm G D A Bm G Em F#",
     .melody = "F#5.6 D5.2 B4.4 C#5.4 D5.4 G5.6 F#5.2 E5.4 A5.8 F#5.4 D5.4 E5.6 C#5.2 A4.4 E5.4 B5.6 "
               "A5.2 F#5.4 D5.4 G5.4 B5.2 D6.6 B5.4 E5.4 G5.4 B5.6 G5.2 A#5.8 C#6.4 F#5.4",
     .bpm = 156, .bass = 0, .drums = 0, .loop = true, .bars = 8, .lead = 4, .arp = 1},
    // StageE
    {.chords = "Em Cmaj7 Am7 B7 Em Cmaj7 Am7 B7",
     .melody = "B5.8 G5.4 E5.4 E6.6 D6.2 B5.8 C6.4 A5.4 E5.6 G5.2 F#5.8 D#5.4 B4.4 G5.6 B5.2 E6.8 D6.4 "
               "C6.4 G5.8 A5.6 C6.2 E6.4 D6.4 D#6.12 r.4",
     .bpm = 150, .bass = 1, .drums = 1, .loop = true, .bars = 8, .lead = 3, .arp = 2},
    // StageF
    {.chords = "Dm A Bb C Dm A Gm A",
     .melody = "D5.2 D5.2 A5.4 F5.2 D5.2 E5.4 C#5.4 E5.2 A5.6 G5.4 F5.2 Bb5.2 D6.4 C6.4 Bb5.4 C6.6 G5.2 "
               "E5.4 C5.4 A5.2 F5.2 D5.4 A5.4 F5.4 E5.4 A5.2 C#6.6 E6.4 D6.4 Bb5.4 G5.2 D5.2 G5.4 A5.6 "
               "E5.2 C#6.8",
     .bpm = 172, .bass = 1, .drums = 1, .loop = true, .bars = 8, .lead = 2, .arp = 0},
    // StageG
    {.chords = "G Em C D G Em Am D",
     .melody = "D5.3 B4.1 G4.4 D5.2 G5.6 E5.3 G5.1 B5.4 G5.4 E5.4 C6.6 G5.2 E5.4 G5.4 F#5.4 A5.4 D6.8 "
               "B5.3 G5.1 D5.4 G5.4 B5.4 E6.6 D6.2 B5.4 G5.4 A5.4 C6.2 E6.2 C6.4 A5.4 F#5.6 E5.2 D5.8",
     .bpm = 152, .bass = 0, .drums = 0, .loop = true, .bars = 8, .lead = 1, .arp = 4},
    // StageH
    {.chords = "Am E Am E F C Dm E",
     .melody = "A4.2 r.2 E5.2 r.2 C5.4 A5.4 G#5.4 E5.4 B4.2 r.2 E5.4 C5.2 E5.2 A5.4 E5.4 C5.4 B4.4 D5.4 "
               "G#5.8 A5.2 r.2 F5.2 r.2 C6.8 G5.4 E5.4 C5.4 E5.4 F5.4 A5.2 D6.6 A5.4 B5.6 G#5.2 E5.8",
     .bpm = 156, .bass = 0, .drums = 1, .loop = true, .bars = 8, .lead = 2, .arp = 1},
    // StageI
    {.chords = "F C Dm Bb F C Bb C",
     .melody = "C6.8 A5.4 F5.4 G5.6 E5.2 C6.8 D6.6 A5.2 F5.4 A5.4 Bb5.8 F5.4 D6.4 A5.6 C6.2 F6.8 E6.4 "
               "C6.4 G5.8 F5.4 D6.4 Bb5.6 A5.2 G5.12 r.4",
     .bpm = 152, .bass = 2, .drums = 0, .loop = true, .bars = 8, .lead = 4, .arp = 0},
    // StageJ
    {.chords = "F#m D E C# F#m D Bm C#",
     .melody = "C#6.2 A5.2 F#5.2 A5.2 C#6.4 F#6.4 D6.2 F#5.2 A5.4 D6.4 A5.4 E6.2 B5.2 G#5.4 B5.2 E6.6 "
               "F6.4 C#6.4 G#5.8 F#5.2 A5.2 C#6.4 A5.2 F#5.2 E5.4 D5.4 F#5.2 A5.2 F#5.8 B5.2 D6.2 F#6.4 "
               "D6.4 B5.4 C#6.6 G#5.2 F6.8",
     .bpm = 164, .bass = 1, .drums = 1, .loop = true, .bars = 8, .lead = 0, .arp = 2},
    // Boss
    {.chords = "Em F Em D Em F G B",
     .melody = "E5.2 E5.2 G5.2 E5.2 B5.4 A5.4 A5.2 G5.2 F5.4 C6.4 A5.4 B5.6 G5.2 E5.4 G5.4 F#5.6 A5.2 "
               "D6.8 E6.4 D6.2 B5.2 G5.4 B5.4 C6.4 A5.4 F5.4 A5.4 B5.4 D6.4 G6.4 F#6.4 D#6.8 F#6.4 B5.4",
     .bpm = 170, .bass = 1, .drums = 1, .loop = true, .bars = 8, .lead = 0, .arp = 0},
    // FinalBoss
    {.chords = "Dm Bb C A Dm Bb Gm A",
     .melody = "D5.2 F5.2 A5.4 D6.4 C6.4 Bb5.6 A5.2 F5.4 D5.4 C6.4 E6.4 G6.6 E6.2 C#6.8 E6.4 A5.4 F6.4 "
               "E6.2 D6.2 A5.8 Bb5.4 D6.4 F6.4 D6.4 G5.4 Bb5.4 D6.4 G6.4 A6.8 G6.2 F6.2 E6.2 C#6.2",
     .bpm = 176, .bass = 1, .drums = 1, .loop = true, .bars = 8, .lead = 0, .arp = 0},
    // Clear: four bars, once; its notes end at step 48 and the rest runs
    // past the pass.
    {.chords = "C C F G C C C C",
     .melody = "G4.2 C5.2 E5.2 G5.4 E5.2 G5.4 A5.2 C6.2 A5.2 F5.2 B5.4 D6.4 C6.16 r.64",
     .bpm = 140, .bass = 3, .drums = 2, .loop = false, .bars = 4, .lead = 0, .arp = 0},
    // Over: once, no drums
    {.chords = "Am Dm Am E Fmaj7 Dm E Am",
     .melody = "E5.8 D5.4 C5.4 F5.8 E5.4 D5.4 C5.6 B4.2 A4.8 G#4.8 B4.4 A5.8 E5.4 F5.4 D5.6 E5.2 C5.8 "
               "B4.8 D5.4 C5.4 B4.4 G#4.4 A4.12",
     .bpm = 62, .bass = 3, .drums = 4, .loop = false, .bars = 8, .lead = 0, .arp = 0},
    // Hangar
    {.chords = "Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 Cmaj7",
     .melody = "A5.6 C6.2 E6.8 D6.6 B5.2 G5.8 F5.4 A5.4 C6.6 A5.2 G5.12 r.4 A5.4 C6.4 F6.4 E6.4 D6.6 "
               "E6.2 B5.8 C6.4 A5.4 F5.4 D5.4 E5.12 r.4",
     .bpm = 108, .bass = 2, .drums = 3, .loop = true, .bars = 8, .lead = 0, .arp = 0},
};

// Numbers from 1 up to this one index kSongs after subtracting 1, so a song added before Tunnel0
// needs an entry there or the lookup runs past the array.
constexpr int kFirstTunnel = static_cast<int>(Song::Tunnel0);

// The tunnel songs come from the game's table, which also lays the gates
// on their melodies; its four arrangement numbers pick bass, drums, lead
// and arpeggio.
std::array<SongDef, 10> buildTunnelDefs() {
    // Only the text pointers are copied here, so the chord and melody strings behind them must
    // outlive every later lookup.
    std::array<SongDef, 10> defs{};
    for (int w = 0; w < 10; ++w) {
        // The modulo keeps bass and drums away from 4, the value that means none, so a tunnel song
        // has both parts and its arpeggio depends on its fourth number alone.
        const game::TunnelSong& t = game::tunnelSong(w);
        defs[w] = {.chords = t.chords, .melody = t.melody, .bpm = t.bpm, .bass = t.arrangement[0] % 4,
                   .drums = t.arrangement[1] % 4, .loop = true, .bars = 8, .lead = t.arrangement[2],
                   .arp = t.arrangement[3]};
    }
    return defs;
}

// Zero and numbers outside the list fall through to kNone, so the returned reference is valid for
// every input.
const SongDef& songDef(int song) {
    // Built on the first call, whatever song is asked for. The language makes this initialisation
    // thread-safe, which matters because compose() gets here without holding the cache lock.
    static const std::array<SongDef, 10> tunnel = buildTunnelDefs();
    if (song >= 1 && song < kFirstTunnel) return kSongs[song - 1];
    if (song >= kFirstTunnel && song < kSongCount) return tunnel[song - kFirstTunnel];
    return kNone;
}

// Blank-separated tokens; runs of blanks are skipped.
template <class F>
void forEachToken(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        // With trailing blanks i already stands at the end of the text and j equals i, so no empty
        // token is handed out. The tokens are views into the text and live no longer than it does.
        if (j > i) f(text.substr(i, j - i));
        i = j;
    }
}

// Arpeggio figures as indices into a chord's intervals; row 4 is played in
// eighths, row 3 is never played (figure 3 means no arpeggio).
constexpr int kOrders[5][8] = {
    {0, 1, 2, 3, 2, 1, 0, 2},
    {0, 1, 2, 3, 0, 1, 2, 3},
    {0, 3, 0, 3, 1, 3, 2, 3},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {3, 2, 1, 0, 3, 2, 1, 0},
};

// One note of a bass figure: its pitch is the root (octave 3) plus `shift`,
// or, with `degree` 0..3, the root an octave down plus that chord interval
// folded into one octave.
struct BassStep {
    // Added to the chord root: with C (48), -12 gives 36, -5 gives 43, the fifth above that low
    // root, and 0 gives 48.
    int shift = 0;    // semitones from the root in octave 3
    // Folding turns the octave 12 of a triad into 0 but leaves the seventh 10 of a "7" chord
    // alone, so the same step plays the root or the seventh depending on the chord.
    int degree = -1;  // chord interval 0..3 added, folded into one octave; -1: none
    int step = 0;     // sixteenth within the bar
    int len = 1;      // sixteenths
};

// Eighth notes jumping between the low root and its octave; each lasts until the next begins, so
// the bar has no gaps.
constexpr BassStep kBass0[] = {
    {.shift = -12, .step = 0, .len = 2}, {.shift = 0, .step = 2, .len = 2},
    {.shift = -12, .step = 4, .len = 2}, {.shift = 0, .step = 6, .len = 2},
    {.shift = -12, .step = 8, .len = 2}, {.shift = 0, .step = 10, .len = 2},
    {.shift = -12, .step = 12, .len = 2}, {.shift = 0, .step = 14, .len = 2},
};
// An eighth and two sixteenths on each beat. The last sixteenth plays the fifth instead of the
// octave and leads into the next bar.
constexpr BassStep kBass1[] = {
    {.shift = -12, .step = 0, .len = 2}, {.shift = -12, .step = 2, .len = 1},
    {.shift = 0, .step = 3, .len = 1}, {.shift = -12, .step = 4, .len = 2},
    {.shift = -12, .step = 6, .len = 1}, {.shift = 0, .step = 7, .len = 1},
    {.shift = -12, .step = 8, .len = 2}, {.shift = -12, .step = 10, .len = 1},
    {.shift = 0, .step = 11, .len = 1}, {.shift = -12, .step = 12, .len = 2},
    {.shift = -12, .step = 14, .len = 1}, {.shift = -5, .step = 15, .len = 1},
};
// The top note sits an octave above the others.
constexpr BassStep kBass2[] = {
    {.shift = -12, .degree = 0, .step = 0, .len = 3},
    {.shift = -12, .degree = 1, .step = 4, .len = 3},
    {.shift = -12, .degree = 2, .step = 8, .len = 3},
    {.shift = 0, .degree = 3, .step = 12, .len = 3},
};
// Low root for six steps and again for two, then the fifth and a short high root. The -5 ignores
// the chord quality, so it is a perfect fifth even over a "dim" chord.
constexpr BassStep kBass3[] = {
    {.shift = -12, .step = 0, .len = 6}, {.shift = -12, .step = 6, .len = 2},
    {.shift = -5, .step = 8, .len = 6}, {.shift = 0, .step = 14, .len = 2},
};

void addBassBar(int pattern, const Chord& c, int barStart, std::vector<Note>& out) {
    // Generic because the figures are arrays of different lengths, each its own type.
    auto add = [&](const auto& steps) {
        for (const BassStep& b : steps) {
            // For C major (root 48, intervals 0 4 7 12) pattern 2 gives 36, 40, 43 and 48. Over B7
            // (root 59, last interval 10) its top note is 59 + 0 + 10 = 69.
            const int pitch = c.root + b.shift + (b.degree >= 0 ? c.intervals[b.degree] % 12 : 0);
            out.push_back({pitch, barStart + b.step, b.len});
        }
    };
    switch (pattern) {
    case 0: add(kBass0); break;
    case 1: add(kBass1); break;
    case 2: add(kBass2); break;
    case 3: add(kBass3); break;
    default: break;
    }
}

// These values are stored in Note::pitch on the drum track, so they must match the numbering
// documented there.
enum Drum { Kick = 0, Snare = 1, ClosedHat = 2, OpenHat = 3 };

void addDrumBar(int pattern, int pass, int bar, int barStart, std::vector<Note>& out) {
    auto hits = [&](int drum, std::initializer_list<int> steps) {
        // Hits are appended drum by drum, not in time order; arrange() sorts the track afterwards.
        for (int s : steps) out.push_back({drum, barStart + s, 1});
    };
    switch (pattern) {
    case 0:
        hits(Kick, {0, 6, 8});
        hits(Snare, {4, 12});
        hits(ClosedHat, {0, 2, 4, 6, 8, 10, 12});
        hits(OpenHat, {14});
        // Snare fill in bars 1, 3, 5 and 7 of the second pass. A song that plays once has only
        // pass 0 and does not get it.
        if (pass == 1 && bar % 2 == 1) hits(Snare, {14, 15});
        break;
    case 1:
        hits(Kick, {0, 3, 8, 10});
        hits(Snare, {4, 12});
        for (int s = 0; s < 16; ++s) hits(ClosedHat, {s});
        // Fill at the end of each group of four bars, that is bars 3 and 7, in both passes.
        if (bar % 4 == 3) hits(Snare, {13, 14, 15});
        break;
    case 2:
        hits(Kick, {0, 8});
        hits(Snare, {4, 12, 14});
        hits(ClosedHat, {2, 6, 10, 14});
        break;
    case 3:
        hits(Kick, {0, 10});
        hits(Snare, {4, 12});
        hits(ClosedHat, {0, 2, 4, 6, 8, 10, 12, 14});
        break;
    default: break;
    }
}

// One chord per bar, padded to eight bars with the last chord (C major when
// there is none).
std::vector<Chord> parseChords(std::string_view text) {
    // arrange() indexes this list by bar, so a song of more than eight bars needs a chord written
    // for each of them. Surplus chords are not read: with four bars, "C C F G C C C C" uses only
    // the first four.
    std::vector<Chord> chords;
    forEachToken(text, [&](std::string_view tok) { chords.push_back(parseChord(tok)); });
    while (chords.size() < 8) chords.push_back(chords.empty() ? Chord{} : chords.back());
    return chords;
}

// Harmony a third to a sixth below the melody: the first chord tone (in any
// octave) from 3 to 9 semitones down; -1 when none fits.
int harmonyBelow(int note, const Chord& c) {
    // Nearest candidate first: E5 (76) over C tries 73, which is no chord tone, then returns 72.
    // The seven candidates span more than the widest gap between chord tones, 5 semitones from 7
    // to 12, so the chords parseChord() builds always yield one. For a very low note that result
    // can itself be negative.
    for (int cand = note - 3; cand >= note - 9; --cand) {
        for (int iv : c.intervals) {
            // The remainder keeps the sign of its operand in C++, so 12 is added and the remainder
            // taken again to make candidates below the root compare correctly.
            if (((cand - c.root - iv) % 12 + 12) % 12 == 0) return cand;
        }
    }
    return -1;
}

// Builds one arrangement without touching shared state, so it needs no lock. The first pass is the
// plain version; the second adds harmony and pad and lifts the arpeggio an octave.
PreparedSong arrange(const SongDef& d) {
    PreparedSong p;
    // A step is a quarter of a quarter note: at 150 bpm 60 / 150 / 4 = 0.1 seconds. The tempo must
    // not be zero.
    p.stepLen = 60.0 / d.bpm / 4;
    const int passes = d.loop ? 2 : 1;
    // Eight bars make 128 steps per pass, so a looping song has a total of 256.
    const int passSteps = d.bars * 16;
    p.total = passes * passSteps;
    p.loop = d.loop;
    p.lead = d.lead;
    const std::vector<Chord> chords = parseChords(d.chords);
    const std::vector<Note> melody = parseMelody(d.melody);
    const bool bass = d.bass != 4;
    const bool arp = bass && d.arp != 3;
    // The clamp keeps the row index inside the table whatever number the song carries. Row 3 may
    // be picked here, but its notes are not written because arp is false.
    const int* row = kOrders[std::clamp(d.arp, 0, 4)];
    // Steps per arpeggio note: figure 4 runs once through its row as eight notes of two steps, the
    // others run twice through theirs as sixteen notes of one step.
    const int k = d.arp == 4 ? 2 : 1;

    for (int pass = 0; pass < passes; ++pass) {
        const int offset = pass * passSteps;
        for (const Note& n : melody) {
            // Drops notes that begin after the pass, which would otherwise overlap the next one. A
            // note that begins inside keeps its full length even if it reaches past the end.
            if (n.start >= passSteps) continue;
            p.tracks[Melody].push_back({n.pitch, n.start + offset, n.len});
            if (pass != 1) continue;
            // The chord of the bar where the note starts decides its harmony, also when the note
            // is held across the bar line.
            const Chord& c = chords[std::min(d.bars - 1, n.start / 16)];
            const int h = harmonyBelow(n.pitch, c);
            // Negative results are dropped, because they mark no fit or a pitch below the MIDI
            // range.
            if (h >= 0) p.tracks[Harmony].push_back({h, n.start + offset, n.len});
        }
        for (int b = 0; b < d.bars; ++b) {
            const Chord& c = chords[b];
            const int s = offset + 16 * b;
            if (arp) {
                const int lift = pass == 0 ? 12 : 24;
                for (int j = 0; j < 16; j += k) {
                    // Figure 0 over C in the first pass gives 60, 64, 67, 72, 67, 64, 60, 67; the
                    // second pass plays the same notes 12 higher.
                    p.tracks[Arpeggio].push_back({c.root + c.intervals[row[(j / k) % 8]] + lift, s + j, k});
                }
            }
            if (bass) addBassBar(d.bass, c, s, p.tracks[Bass]);
            // Bass pattern 2 brings the pad in from the first pass; with other patterns it waits
            // for the second. Each bar holds the chord's second tone for eight steps, then its
            // third: 64 and 67 over C.
            if (pass == 1 || d.bass == 2) {
                p.tracks[Pad].push_back({c.root + 12 + c.intervals[1], s, 8});
                p.tracks[Pad].push_back({c.root + 12 + c.intervals[2], s + 8, 8});
            }
            addDrumBar(d.drums, pass, b, s, p.tracks[Drums]);
        }
    }
    for (auto& t : p.tracks) {
        // Needed most for drums, which arrive grouped by instrument. Being stable, the sort keeps
        // insertion order for equal starts, so a kick stays ahead of a hat on the same step.
        std::stable_sort(t.begin(), t.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
    }
    return p;
}

// Slots are indexed by the song number. A slot is written once, before its
// ready flag is raised with release; the audio thread reads only raised
// slots.
struct Cache {
    // Indexed by slotOf() without a further check, so kSongCount must not exceed the 32 entries
    // here and in the flags.
    std::array<PreparedSong, 32> slots;
    std::array<std::atomic<bool>, 32> ready{};
    std::mutex composing;
    std::atomic<int> composed{0};
};

Cache& cache() {
    static Cache c;
    return c;
}

// Numbers outside the list share slot 0 with song 0, which songDef() answers with kNone.
int slotOf(Song song) {
    const int n = static_cast<int>(song);
    return n >= 0 && n < kSongCount ? n : 0;
}

}  // namespace

int noteNum(std::string_view name) {
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int n = kBase[name[0] - 'A'];
    std::size_t i = 1;
    // Accidentals add up, so "C##4" is 62, and they do not wrap the octave: "Cb4" is 59.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) n += name[i] == '#' ? 1 : -1;
    // The octave is a whole decimal number ("D10"), not one digit.
    if (i == name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        octave = octave * 10 + (name[i] - '0');
        if (octave > 1000) return -1;  // far beyond hearing; keeps the sum in range
    }
    // The extra 12 puts C of octave 0 at 12: "A4" is 9 + 48 + 12 = 69 and "Bb5" is 11 - 1 + 60 +
    // 12 = 82.
    return n + 12 * octave + 12;
}

std::vector<Note> parseMelody(std::string_view text) {
    std::vector<Note> notes;
    int cursor = 0;
    forEachToken(text, [&](std::string_view tok) {
        const std::size_t dot = tok.find('.');
        const std::string_view name = tok.substr(0, dot);
        // Length of a token without a dot. With a dot but no digits the length becomes 0 and is
        // raised to 1 below.
        int len = 4;
        if (dot != std::string_view::npos) {
            len = 0;
            for (std::size_t i = dot + 1; i < tok.size() && tok[i] >= '0' && tok[i] <= '9'; ++i) {
                len = std::min(len * 10 + (tok[i] - '0'), 1 << 16);  // no overflow on a stray token
            }
        }
        len = std::max(len, 1);
        // Rests start with "r"; anything else that is no note rests as well.
        const int pitch = name.empty() || name[0] == 'r' ? -1 : noteNum(name);
        if (pitch >= 0) notes.push_back({pitch, cursor, len});
        // Moves on even when no note was stored, so an unreadable token leaves a gap of its own
        // length and later notes stay in time. "E5.6 r.2 G5" puts G5 at step 8 with length 4.
        cursor += len;
    });
    return notes;
}

Chord parseChord(std::string_view symbol) {
    // Only the second character can extend the root: "Bb" has a root of two characters, "B7" one,
    // leaving "7" as the quality.
    const std::size_t rootLen = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    const std::string root = std::string(symbol.substr(0, rootLen)) + "3";
    // The minimum matters for an empty symbol, where substr(1) would throw; such a symbol ends up
    // as the default C major.
    const std::string_view quality = symbol.substr(std::min(rootLen, symbol.size()));
    Chord c;
    const int n = noteNum(root);
    if (n >= 0) c.root = n;
    struct Quality {
        std::string_view name;
        int intervals[4];
    };
    static constexpr Quality kQualities[] = {
        {"m", {0, 3, 7, 12}},  {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
        {"dim", {0, 3, 6, 9}}, {"sus", {0, 5, 7, 12}},
    };
    for (const Quality& q : kQualities) {
        // The whole suffix must match, so "m" does not catch "maj7". A bare root matches nothing
        // and keeps the major triad that Chord starts with. Triads repeat the root at 12, so index
        // 3 is usable for every chord.
        if (q.name == quality) std::copy(std::begin(q.intervals), std::end(q.intervals), c.intervals);
    }
    return c;
}

PreparedSong compose(Song song) { return arrange(songDef(slotOf(song))); }

// The reference stays valid and its contents unchanged until exit, because a slot is not written
// again once its flag is up.
const PreparedSong& prepared(Song song) {
    Cache& c = cache();
    const int i = slotOf(song);
    // Fast path without the lock; the acquire pairs with the release below, so a raised flag means
    // the whole slot is visible.
    if (c.ready[i].load(std::memory_order_acquire)) return c.slots[i];
    std::lock_guard<std::mutex> lock(c.composing);
    // Checked again because another thread may have composed the song while this one waited. The
    // mutex already orders the two, so relaxed is enough.
    if (!c.ready[i].load(std::memory_order_relaxed)) {
        c.slots[i] = arrange(songDef(i));
        c.composed.fetch_add(1, std::memory_order_relaxed);
        // Must come last: raised earlier, it would let readySlot() hand out tracks still being
        // filled. If arrange() throws, the flag stays down and the next call tries again.
        c.ready[i].store(true, std::memory_order_release);
    }
    return c.slots[i];
}

// Takes no lock, so it does not wait for a song being composed; until that one is finished the
// answer is null.
const PreparedSong* readySlot(Song song) {
    Cache& c = cache();
    const int i = slotOf(song);
    return c.ready[i].load(std::memory_order_acquire) ? &c.slots[i] : nullptr;
}

// Counts filled slots, each once. Calls to compose() do not change it.
int composedCount() { return cache().composed.load(std::memory_order_relaxed); }

}  // namespace audio::music
