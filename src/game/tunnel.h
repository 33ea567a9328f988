// The bonus tunnel between worlds: one song per world (the music plays the
// same table) and the course of gates the ring flies through on its notes.
//
// Positions are across the tube, centred on its axis, x right and y down;
// the ring can reach 420 sideways and 240 up or down. Times count seconds
// from the song's start; melody positions count sixteenth-note steps, so a
// beat is four steps.
//
// Threads: tunnelSong, tunnelSteps, tunnelTempo and tunnelNoteNum read only
// a constant-initialised table and hold no state, so the audio callback may
// call them without a lock; they never allocate. A Tunnel belongs to the
// main thread (the tunnel screen owns one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/vec2.h"

namespace game {

// One world's tunnel song.
struct TunnelSong {
    const char* chords;  // one chord symbol per 16-step bar, blank-separated
    const char* melody;  // tokens such as "D5.2" (note, "." steps) or "r.4"
    double bpm;          // nominal tempo
    int arrangement[4];  // read only by the music composer
};

// A world's song, worlds outside 0..9 taking the nearest; static storage.
const TunnelSong& tunnelSong(int world);
// Steps the song of world (clamped) lasts: 384 or 512.
int tunnelSteps(int world);
// How fast the song plays at a position in steps, as a factor on its bpm:
// 2/3 at the start up to 13/15 at the end in a straight line, and held at
// those values before and after.
double tunnelTempo(int world, double step);
// MIDI number of the note spelt by text[0..len) (letter, accidentals, one
// octave digit: "F#5" gives 78). -1 for rests, empty lengths and anything
// else that is not a note.
int tunnelNoteNum(const char* text, int len);

struct TunnelGate {
    double time = 0;  // song second at which it reaches the ring
    Vec2 center;      // position on arrival
    Vec2 sway;        // swaying amplitude while far away
    double radiusX = 100;
    double radiusY = 80;
    double rot = 0;       // degrees on arrival
    double rotSpeed = 0;  // degrees per second while approaching
    int beat = 0;         // step / 4
    int step = 0;         // step index of its melody note
    int note = 72;        // MIDI note, the chime's pitch
    bool passed = false;  // judged
    bool hit = false;     // the ring was inside
    bool perfect = false; // the ring was well inside
};

class Tunnel {
public:
    struct Event {
        int kind = 0;  // 0 pass, 1 perfect pass, 2 miss, 3 finished
        Vec2 pos;      // gate centre; the ring for finished
        int combo = 0; // combo after a pass, 0 on a miss, final for finished
        int note = 0;  // gate's note on a pass
        double size = 0;  // gate's radiusX on a pass
    };

    // world is clamped to 0..9, a negative loop becomes 0.
    Tunnel(int world, int loop);

    // One 1/120 s tick with the held game::Action bits (arrows and focus).
    void step(unsigned input);
    // Keeps the tunnel's clock with the music: a large gap is jumped, a
    // small one closed gradually. A negative time (no song playing) is
    // ignored.
    void syncTo(double songTime);

    // Beats at song time t, following the rising tempo inside the song.
    double beatsAt(double t) const;
    // Fraction of the current beat, 0..1.
    double beatPhase() const;
    // Where a gate is and how it is turned (degrees) at song time t.
    Vec2 gateCenter(const TunnelGate& g, double t) const;
    double gateRot(const TunnelGate& g, double t) const;

    // Fraction of gates hit; 0 without gates.
    double share() const;
    // The reward; both 0 until the tunnel has finished.
    std::int64_t bonusScore() const;
    std::int64_t bonusCredits() const;

    int world = 0;
    int loop = 0;
    double time = 0;
    double stateTime = 0;
    double beatLen = 0.5;
    double songLength = 60;
    int state = 0;  // 0 intro, 1 gates, 2 finished
    std::vector<TunnelGate> gates;
    std::vector<double> stepTimes;  // start of every step, plus the end
    std::size_t nextGate = 0;
    double ringX = 0;
    double ringY = 0;
    Vec2 ringVel;
    double bank = 0;  // -1..1 tilt for drawing
    std::int64_t points = 0;
    int combo = 0;
    int bestCombo = 0;
    int passed = 0;
    int perfect = 0;
    std::vector<Event> events;  // of the last tick

private:
    void judge(TunnelGate& g);
};

}  // namespace game
