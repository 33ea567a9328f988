// Note and chord texts, and the six tracks the composer makes of a song.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/compose.h"
#include "game/tunnel.h"

using audio::Song;
using audio::music::Chord;
using audio::music::Note;
using audio::music::PreparedSong;

namespace {

// Returns the stored song itself, not a copy, so tests can compare addresses to see whether two
// requests share one slot.
const PreparedSong& song(Song s) { return audio::music::prepared(s); }

const std::vector<Note>& track(Song s, audio::music::Track t) { return song(s).tracks[t]; }

// Notes of a track that start inside [from, to).
std::vector<Note> within(const std::vector<Note>& notes, int from, int to) {
    std::vector<Note> out;
    for (const Note& n : notes) {
        // Only the start decides: a note that starts at 126 and lasts 4 steps belongs to the first
        // pass although it ends in the second.
        if (n.start >= from && n.start < to) out.push_back(n);
    }
    return out;
}

struct MelodyCase {
    const char* text;
    std::vector<Note> expect;
};

}  // namespace

TEST(Notation, NoteNames) {
    struct Case {
        const char* name;
        int note;
    };
    // The number is 12 times the octave plus one, plus the semitone, then one up or down per
    // accidental. Bb5 is 72 + 11 - 1 = 82, and Bbb4 is 60 + 11 - 2 = 69. Results may pass 127, as
    // A12 does with 165.
    const Case cases[] = {
        {"C4", 60}, {"A4", 69}, {"E5", 76}, {"Bb5", 82}, {"F#5", 78}, {"C0", 12},
        {"D10", 134},   // the octave is a decimal number, not one digit
        {"A12", 165},   {"C#10", 133}, {"Bbb4", 69}, {"G##3", 57},  // accidentals stack
        {"D05", 74},                                                 // a leading zero is still octave 5
        {"", -1},       {"H4", -1},    {"c4", -1},   {"r", -1},   {"D", -1},  {"D#", -1},
        {"D5x", -1},    {"D1 0", -1},  {"D-1", -1},  {"D99999999999", -1},
    };
    // Text that is not wholly a note gives -1: a lower-case letter, a missing octave, trailing
    // characters, a sign, or an octave too large to hold.
    for (const Case& c : cases) EXPECT_EQ(c.note, audio::music::noteNum(c.name)) << c.name;
}

TEST(Notation, Melodies) {
    // Each word is a name, a dot and a length in steps. Without a length the note lasts 4 steps,
    // and a length of 0 becomes 1. A rest, or a word with no name such as ".3", only moves time
    // on: after G4.2 and .3 the A4 starts at 2 + 3 = 5.
    const MelodyCase cases[] = {
        {.text = "F#5.6", .expect = {{.pitch = 78, .start = 0, .len = 6}}},
        {.text = "E5", .expect = {{.pitch = 76, .start = 0, .len = 4}}},
        {.text = "r.4 C4.2", .expect = {{.pitch = 60, .start = 4, .len = 2}}},
        {.text = "A4.0 Bb5.1", .expect = {{.pitch = 69, .start = 0, .len = 1}, {.pitch = 82, .start = 1, .len = 1}}},
        {.text = "  G4.2   .3 A4 ", .expect = {{.pitch = 67, .start = 0, .len = 2}, {.pitch = 69, .start = 5, .len = 4}}},
        {.text = "D10.2 C4", .expect = {{.pitch = 134, .start = 0, .len = 2}, {.pitch = 60, .start = 2, .len = 4}}},
        {.text = "", .expect = {}},
    };
    for (const MelodyCase& c : cases) {
        const std::vector<Note> got = audio::music::parseMelody(c.text);
        // The sizes must match before the loop indexes both lists with one counter.
        ASSERT_EQ(c.expect.size(), got.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.expect[i].pitch, got[i].pitch) << c.text << " note " << i;
            EXPECT_EQ(c.expect[i].start, got[i].start) << c.text << " note " << i;
            EXPECT_EQ(c.expect[i].len, got[i].len) << c.text << " note " << i;
        }
    }
}

TEST(Notation, Chords) {
    struct Case {
        const char* symbol;
        int root;
        int intervals[4];
    };
    // Roots lie in octave 3, from C at 48 to B at 59. There are always four intervals: a plain
    // triad fills the last with the octave, 12, while sevenths use 10 or 11 and the diminished
    // chord 9.
    const Case cases[] = {
        {.symbol = "Bb", .root = 58, .intervals = {0, 4, 7, 12}},
        {.symbol = "B7", .root = 59, .intervals = {0, 4, 7, 10}},
        {.symbol = "C#m", .root = 49, .intervals = {0, 3, 7, 12}},
        {.symbol = "Fmaj7", .root = 53, .intervals = {0, 4, 7, 11}},
        {.symbol = "Am7", .root = 57, .intervals = {0, 3, 7, 10}},
        {.symbol = "Bdim", .root = 59, .intervals = {0, 3, 6, 9}},
        {.symbol = "Dsus", .root = 50, .intervals = {0, 5, 7, 12}},
        {.symbol = "Gadd9", .root = 55, .intervals = {0, 4, 7, 12}},  // unknown quality: major
        {.symbol = "C", .root = 48, .intervals = {0, 4, 7, 12}},
    };
    for (const Case& c : cases) {
        const Chord got = audio::music::parseChord(c.symbol);
        EXPECT_EQ(c.root, got.root) << c.symbol;
        EXPECT_TRUE(std::equal(std::begin(c.intervals), std::end(c.intervals), got.intervals)) << c.symbol;
    }
}

TEST(Composer, TitlePlaysTwoPassesWithHarmonyAndPadInTheSecond) {
    const PreparedSong& t = song(Song::Title);
    // Two passes of 128 steps each; the windows below split the tracks at step 128.
    EXPECT_EQ(256, t.total);
    EXPECT_TRUE(t.loop);
    // This 128 is the tempo in beats per minute, not the length of a pass. A step is a quarter of
    // a beat, 0.1171875 seconds, so the whole song lasts 30 seconds.
    EXPECT_DOUBLE_EQ(60.0 / 128 / 4, t.stepLen);
    EXPECT_TRUE(within(track(Song::Title, audio::music::Harmony), 0, 128).empty());
    EXPECT_FALSE(within(track(Song::Title, audio::music::Harmony), 128, 256).empty());
    EXPECT_TRUE(within(track(Song::Title, audio::music::Pad), 0, 128).empty());
    EXPECT_EQ(16u, within(track(Song::Title, audio::music::Pad), 128, 256).size());
    // The melody repeats unchanged; the arpeggio rises by an octave.
    const auto mel0 = within(track(Song::Title, audio::music::Melody), 0, 128);
    const auto mel1 = within(track(Song::Title, audio::music::Melody), 128, 256);
    ASSERT_EQ(mel0.size(), mel1.size());
    const auto arp0 = within(track(Song::Title, audio::music::Arpeggio), 0, 128);
    const auto arp1 = within(track(Song::Title, audio::music::Arpeggio), 128, 256);
    // As many notes as steps: this arpeggio runs in sixteenths, where StageA's has 8 notes in 16
    // steps.
    ASSERT_EQ(128u, arp0.size());
    ASSERT_EQ(arp0.size(), arp1.size());
    for (std::size_t i = 0; i < arp0.size(); ++i) {
        // Notes can be paired by index because both passes hold the same number of notes in order
        // of start.
        EXPECT_EQ(arp0[i].pitch + 12, arp1[i].pitch) << i;
        EXPECT_EQ(arp0[i].start + 128, arp1[i].start) << i;
    }
    // E5 over E minor: 73 and 72 are no chord tones, 71 (B4, the fifth) is.
    const auto harm = within(track(Song::Title, audio::music::Harmony), 128, 129);
    // The window covers only step 128, the first of the second pass, so the one note in it sounds
    // together with the melody's first note there.
    ASSERT_EQ(1u, harm.size());
    EXPECT_EQ(76, mel1[0].pitch);
    // The candidates go down from three semitones below the melody: 76 - 3 and 76 - 4 miss the
    // chord, and 76 - 5 = 71 fits.
    EXPECT_EQ(71, harm[0].pitch);
    EXPECT_EQ(6, harm[0].len);
}

TEST(Composer, SongsThatPlayOnceHaveOnePassAndNoHarmony) {
    struct Case {
        Song song;
        int total;
        int melodyEnd;  // step where the last note ends
    };
    // Clear's notes add up to 48 steps; its closing rest runs past the pass.
    const Case cases[] = {
        {.song = Song::Clear, .total = 64, .melodyEnd = 48},
        {.song = Song::Over, .total = 128, .melodyEnd = 128},
    };
    for (const Case& c : cases) {
        const PreparedSong& s = song(c.song);
        EXPECT_FALSE(s.loop);
        EXPECT_EQ(c.total, s.total);
        EXPECT_TRUE(s.tracks[audio::music::Harmony].empty());
        EXPECT_TRUE(s.tracks[audio::music::Pad].empty());
        // The tracks are sorted by start, so the back of the list is the last note to begin. Both
        // songs have a melody, so the list is not empty.
        const Note& last = s.tracks[audio::music::Melody].back();
        EXPECT_EQ(c.melodyEnd, last.start + last.len);
    }
    EXPECT_TRUE(track(Song::Over, audio::music::Drums).empty());
}

TEST(Composer, ArpeggioFiguresAndPad) {
    // StageA: figure 4 walks the chord downward in eighths; bar 0 is D major.
    const auto bar0 = within(track(Song::StageA, audio::music::Arpeggio), 0, 16);
    // 50 is the D that parseChord gives as a root, and the arpeggio plays an octave above it. The
    // figure is therefore 74, 69, 66, 62, played twice in the bar.
    const int d = 50 + 12;
    const std::vector<int> expect = {d + 12, d + 7, d + 4, d, d + 12, d + 7, d + 4, d};
    ASSERT_EQ(expect.size(), bar0.size());
    for (std::size_t i = 0; i < bar0.size(); ++i) {
        EXPECT_EQ(expect[i], bar0[i].pitch) << i;
        // One note every second step, each 2 steps long, fills the 16 steps of the bar without
        // gaps.
        EXPECT_EQ(static_cast<int>(2 * i), bar0[i].start);
        EXPECT_EQ(2, bar0[i].len);
    }
    // Hangar's bass figure 2 brings the pad into both passes.
    EXPECT_EQ(16u, within(track(Song::Hangar, audio::music::Pad), 0, 128).size());
    // Title, in contrast, keeps its pad for the second pass.
    EXPECT_EQ(16u, within(track(Song::Hangar, audio::music::Pad), 128, 256).size());
    // StageE's figure 2 alternates the root with the top (E minor).
    const auto e0 = within(track(Song::StageE, audio::music::Arpeggio), 0, 4);
    // Four notes in four steps, so this figure moves in sixteenths: 64, then 76.
    ASSERT_EQ(4u, e0.size());
    EXPECT_EQ(52 + 12, e0[0].pitch);
    EXPECT_EQ(52 + 12 + 12, e0[1].pitch);
}

TEST(Composer, EverySongComposesWithSortedTracks) {
    for (int s = 0; s < audio::kSongCount; ++s) {
        SCOPED_TRACE(s);
        const PreparedSong& p = song(static_cast<Song>(s));
        EXPECT_GT(p.total, 0);
        for (const auto& t : p.tracks) {
            // The strict comparison accepts notes that share a start, so several may begin on the
            // same step.
            EXPECT_TRUE(std::is_sorted(t.begin(), t.end(),
                                       [](const Note& a, const Note& b) { return a.start < b.start; }));
            for (const Note& n : t) {
                EXPECT_GE(n.len, 1);
                EXPECT_GE(n.start, 0);
                // Only the start is bound to the song's length; a note may still ring past the
                // end.
                EXPECT_LT(n.start, p.total);
            }
        }
        // Only silence has no melody.
        EXPECT_EQ(s == 0, p.tracks[audio::music::Melody].empty());
    }
    // Values outside the list are silence.
    EXPECT_EQ(&song(Song::None), &song(static_cast<Song>(99)));
}

TEST(Composer, ASongIsComposedOnce) {
    // Boss may or may not have been composed by an earlier test. Asking for it once before reading
    // the counter makes the result independent of test order.
    song(Song::Boss);
    const int before = audio::music::composedCount();
    const PreparedSong* first = &song(Song::Boss);
    EXPECT_EQ(first, &song(Song::Boss));
    // Once a song is composed, readySlot must hand out the same object as prepared.
    EXPECT_EQ(first, audio::music::readySlot(Song::Boss));
    EXPECT_EQ(before, audio::music::composedCount());
}

// The tunnel's gates are laid on the same melody the music plays: each
// gate's note is the melody note at its step.
TEST(Composer, TunnelGatesSitOnTheTunnelSongsNotes) {
    for (int w = 0; w < 10; ++w) {
        SCOPED_TRACE(w);
        const auto& mel = track(audio::songForTunnel(w), audio::music::Melody);
        const game::Tunnel tunnel(w, 0);
        // With no gates the loop below would pass without checking anything.
        ASSERT_FALSE(tunnel.gates.empty());
        for (const game::TunnelGate& g : tunnel.gates) {
            // The melody repeats every 128 steps, so a gate's step is folded into the first pass:
            // step 300 is looked up at 300 - 256 = 44.
            const auto at = std::find_if(mel.begin(), mel.end(), [&](const Note& n) { return n.start == g.step % 128; });
            ASSERT_NE(at, mel.end()) << "step " << g.step;
            EXPECT_EQ(at->pitch, g.note) << "step " << g.step;
        }
        const game::TunnelSong& row = game::tunnelSong(w);
        // Tempo and lead must come from the same row the game uses. Otherwise gates and music
        // would drift apart even with matching notes.
        EXPECT_DOUBLE_EQ(60.0 / row.bpm / 4, song(audio::songForTunnel(w)).stepLen);
        EXPECT_EQ(row.arrangement[2], song(audio::songForTunnel(w)).lead);
    }
}
