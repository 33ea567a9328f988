// The composer: every song is written as a chord text, a melody text and a
// few arrangement numbers, and turned once into six note tracks measured in
// sixteenth-note steps.
//
// Threads: prepared() composes on the calling thread (the main thread, via
// audio::playSong) under a lock of its own; readySlot() never composes and
// is what the audio thread uses. Slots live until exit.
#pragma once

#include <string_view>
#include <vector>

#include "audio/audio.h"

namespace audio::music {

struct Note {
    int pitch = 0;  // MIDI-style (69 = A4 = 440 Hz); drums: 0 kick, 1 snare, 2 closed hat, 3 open hat
    int start = 0;  // step from the song start
    int len = 1;    // steps, at least 1
};

struct Chord {
    int root = 48;                  // MIDI number in octave 3
    int intervals[4] = {0, 4, 7, 12};  // semitones above the root
};

enum Track { Melody, Harmony, Arpeggio, Bass, Pad, Drums, kTrackCount };

struct PreparedSong {
    double stepLen = 0.1;  // seconds per step at the nominal tempo
    int total = 128;       // steps of the whole arrangement
    bool loop = true;
    int lead = 0;          // timbre of the melody voice
    std::vector<Note> tracks[kTrackCount];  // each sorted by start
};

// MIDI number of a note name ("C4" 60, "Bb5" 82); -1 when it is none.
int noteNum(std::string_view name);
// The notes of a melody text in order; rests move the cursor only.
std::vector<Note> parseMelody(std::string_view text);
// One chord symbol ("C#m", "Fmaj7"); an unknown quality is a major triad.
Chord parseChord(std::string_view symbol);

// A fresh arrangement of the song, uncached.
PreparedSong compose(Song song);
// The song's tracks, composed on first use. Values outside the song list
// are silence.
const PreparedSong& prepared(Song song);
// The slot of a song composed before, or null; never composes.
const PreparedSong* readySlot(Song song);
// Songs composed so far in this process.
int composedCount();

}  // namespace audio::music
