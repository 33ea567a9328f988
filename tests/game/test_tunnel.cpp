// The bonus tunnel: song lengths, tempo and note reading, the gate course,
// the clock against the music, judging and pay, and steering the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>

#include "game/actions.h"
#include "game/tunnel.h"

using game::Tunnel;
using game::TunnelGate;
using game::Vec2;

namespace {

constexpr double kEps = 1e-9;

// Runs ticks until the tunnel finishes; before every tick the ring is put
// at aim(next gate, its index). Returns the finished events seen.
int flyThrough(Tunnel& t, const std::function<Vec2(const TunnelGate&, std::size_t)>& aim) {
    int finished = 0;
    // A limit in ticks of 1/120 s: the song plus five seconds, about 7,680 for world 0. A tunnel
    // that never finished would end the loop here and fail the caller's check of the state.
    const int maxTicks = static_cast<int>(t.songLength * 120) + 600;
    for (int i = 0; i < maxTicks && t.state != 2; ++i) {
        if (t.nextGate < t.gates.size()) {
            const Vec2 p = aim(t.gates[t.nextGate], t.nextGate);
            t.ringX = p.x;
            t.ringY = p.y;
        }
        t.step(0);
        // events holds what the latest step produced, so it must be read on each tick. Kinds are 0
        // for a pass, 1 for a perfect one, 2 for a miss and 3 for the end.
        for (const Tunnel::Event& e : t.events) finished += e.kind == 3;
    }
    return finished;
}

// The resting centre is the right target, as a gate has stopped swaying by the time it is judged.
Vec2 dead(const TunnelGate& g, std::size_t) { return g.center; }

// Far enough from the gate on x that the clamp to the tunnel cannot
// bring the ring back inside.
Vec2 wide(const TunnelGate& g) { return {g.center.x >= 0 ? -420.0 : 420.0, g.center.y}; }

}  // namespace

TEST(TunnelSong, StepsAndTempo) {
    for (int w : {0, 2, 4, 5, 6, 8}) EXPECT_EQ(384, game::tunnelSteps(w)) << w;
    for (int w : {1, 3, 7, 9}) EXPECT_EQ(512, game::tunnelSteps(w)) << w;

    // Tempo rises evenly from 2/3 to 13/15, by the share of the song played and not by the step
    // alone: 0.76667, half way, comes at step 192 of 384 and at 256 of 512. Steps outside the song
    // take the value at the nearer end.
    EXPECT_DOUBLE_EQ(2.0 / 3.0, game::tunnelTempo(0, -1));
    EXPECT_NEAR(0.76667, game::tunnelTempo(0, 192), 1e-5);
    EXPECT_DOUBLE_EQ(13.0 / 15.0, game::tunnelTempo(0, 1000));
    // The rise is continuous at both ends and reaches its end at the last step.
    EXPECT_DOUBLE_EQ(2.0 / 3.0, game::tunnelTempo(1, 0));
    EXPECT_DOUBLE_EQ(13.0 / 15.0, game::tunnelTempo(1, 512));
    EXPECT_NEAR(0.76667, game::tunnelTempo(1, 256), 1e-5);

    // Out-of-range worlds are clamped.
    EXPECT_EQ(&game::tunnelSong(9), &game::tunnelSong(12));
    // Equal addresses show that both calls give the same table row. The constructor clamps as
    // well, and a negative loop becomes 0.
    EXPECT_EQ(&game::tunnelSong(0), &game::tunnelSong(-3));
    EXPECT_EQ(game::tunnelSteps(9), game::tunnelSteps(12));
    EXPECT_EQ(game::tunnelTempo(9, 300), game::tunnelTempo(12, 300));
    EXPECT_EQ(game::tunnelTempo(0, 300), game::tunnelTempo(-3, 300));
    EXPECT_EQ(9, Tunnel(12, 0).world);
    EXPECT_EQ(0, Tunnel(-3, -2).world);
    EXPECT_EQ(0, Tunnel(-3, -2).loop);
}

// Every melody fills exactly eight bars and every progression has eight
// chords: a slip in the table would shift the gates against the music.
TEST(TunnelSong, TextsSpanEightBars) {
    for (int w = 0; w < 10; ++w) {
        SCOPED_TRACE(w);
        const game::TunnelSong& s = game::tunnelSong(w);
        std::istringstream melody(s.melody);
        int steps = 0;
        for (std::string tok; melody >> tok;) {
            const std::size_t dot = tok.find('.');
            // The number after the dot is a length in steps, four to the beat; without one the
            // token lasts a whole beat. So D5.2 adds 2.
            steps += dot == std::string::npos ? 4 : std::stoi(tok.substr(dot + 1));
            if (tok[0] != 'r') {
                EXPECT_GE(game::tunnelNoteNum(tok.c_str(), static_cast<int>(dot)), 0) << tok;
            }
        }
        EXPECT_EQ(128, steps);
        std::istringstream chords(s.chords);
        int bars = 0;
        for (std::string tok; chords >> tok;) ++bars;
        EXPECT_EQ(8, bars);
        EXPECT_GT(s.bpm, 100);
    }
}

TEST(TunnelSong, NoteNumbers) {
    // Numbers are MIDI notes, 12 x (octave + 1) plus the semitone and the accidental: Bb5 is 72 +
    // 11 - 1 = 82, and Cb4 slips below its octave to 59. len limits what is read, so D5.2 with 2
    // is D5, but nothing within len may be left over: A45 is refused.
    struct Case {
        const char* text;
        int len;
        int note;
    };
    const Case cases[] = {
        {.text = "r.4", .len = 1, .note = -1},
        {.text = "Bb5", .len = 3, .note = 82},
        {.text = "C#6", .len = 3, .note = 85},
        {.text = "F#5", .len = 3, .note = 78},
        {.text = "A4", .len = 2, .note = 69},
        {.text = "C6", .len = 2, .note = 84},
        {.text = "D5.2", .len = 2, .note = 74},
        {.text = "Cb4", .len = 3, .note = 59},
        {.text = "A#5.8", .len = 3, .note = 82},
        {.text = "A4", .len = 0, .note = -1},
        {.text = "A4", .len = -2, .note = -1},
        {.text = "A4", .len = 1, .note = -1},   // no octave within len
        {.text = "H4", .len = 2, .note = -1},
        {.text = "a4", .len = 2, .note = -1},
        {.text = "A", .len = 5, .note = -1},    // not a note; text ends early
        {.text = "A45", .len = 3, .note = -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.note, game::tunnelNoteNum(c.text, c.len)) << c.text << " len " << c.len;
    }
    EXPECT_EQ(-1, game::tunnelNoteNum(nullptr, 3));
}

TEST(TunnelGates, CountsAndFirstGate) {
    // The counts depend on the world alone, as both loops are held to them. The first gate comes
    // after two free bars and sits where the ring starts, so a player who does nothing still
    // passes it.
    const std::size_t counts[10] = {79, 105, 75, 114, 65, 80, 82, 105, 60, 107};
    for (int loop : {0, 1}) {
        for (int w = 0; w < 10; ++w) {
            SCOPED_TRACE(testing::Message() << "world " << w << " loop " << loop);
            const Tunnel t(w, loop);
            ASSERT_EQ(counts[w], t.gates.size());
            const TunnelGate& g = t.gates[0];
            EXPECT_EQ(32, g.step);
            EXPECT_EQ(8, g.beat);
            EXPECT_EQ(0, g.center.x);
            EXPECT_EQ(0, g.center.y);
            EXPECT_EQ(t.stepTimes[32], g.time);
            EXPECT_EQ(0, t.state);
            EXPECT_EQ(60.0 / game::tunnelSong(w).bpm, t.beatLen);
        }
    }
    const Tunnel t(0, 0);
    EXPECT_NEAR(59.03, t.songLength, 0.005);
    EXPECT_NEAR(5.56, t.gates[0].time, 0.005);
    EXPECT_EQ(83, t.gates[0].note);
}

TEST(TunnelGates, CourseIsFlyable) {
    for (int loop : {0, 1}) {
        for (int w = 0; w < 10; ++w) {
            SCOPED_TRACE(testing::Message() << "world " << w << " loop " << loop);
            const Tunnel t(w, loop);
            const int steps = game::tunnelSteps(w);
            ASSERT_EQ(static_cast<std::size_t>(steps) + 1, t.stepTimes.size());
            EXPECT_EQ(0, t.stepTimes[0]);
            EXPECT_EQ(t.stepTimes.back(), t.songLength);
            // Times must rise strictly, or a moment could not be turned back into one step, as
            // beatsAt does.
            for (int i = 0; i < steps; ++i) ASSERT_LT(t.stepTimes[i], t.stepTimes[i + 1]);

            // Gates shrink by 6 per world and by a tenth after the first loop: 205 in world 0, 151
            // in world 9, and 135.9 there in loop 1.
            const double r = (205 - 6 * w) * (loop > 0 ? 0.9 : 1.0);
            // The ring starts at the centre at time 0, so the first gate is held to the same reach
            // as the others. The 235.6 units per second allowed below are 62 per cent of the
            // ring's top speed of 380.
            Vec2 prev;
            double prevTime = 0;
            int prevStep = -100;
            for (std::size_t i = 0; i < t.gates.size(); ++i) {
                const TunnelGate& g = t.gates[i];
                SCOPED_TRACE(i);
                EXPECT_GT(g.step, prevStep + 2);
                EXPECT_LT(g.step, steps - 8);
                EXPECT_EQ(g.step / 4, g.beat);
                EXPECT_EQ(t.stepTimes[g.step], g.time);
                EXPECT_DOUBLE_EQ(r, g.radiusX);
                EXPECT_DOUBLE_EQ(0.78 * r, g.radiusY);
                // The ring itself can reach 420 and 240. Centres stop short of that by part of the
                // radius: in world 0 at 317.5 and 158.
                EXPECT_LE(std::abs(g.center.x), 420 - 0.5 * r + kEps);
                EXPECT_LE(std::abs(g.center.y), 240 - 0.4 * r + kEps);
                // Never further from the last gate than the ring can follow.
                EXPECT_LE(game::length(g.center - prev), (g.time - prevTime) * 235.6 + 1e-6);
                EXPECT_FALSE(g.passed);
                prev = g.center;
                prevTime = g.time;
                prevStep = g.step;
            }
        }
    }
}

TEST(TunnelGates, TurnsByWorld) {
    struct Case {
        int world;
        double rot[4];
        double rotSpeed[2];
    };
    const Case cases[] = {
        {.world = 0, .rot = {0, 0, 0, 0}, .rotSpeed = {0, 0}},
        {.world = 4, .rot = {0, 0, 0, 0}, .rotSpeed = {0, 0}},
        {.world = 5, .rot = {-18, -6, 6, 18}, .rotSpeed = {0, 0}},
        {.world = 6, .rot = {-18, -6, 6, 18}, .rotSpeed = {0, 0}},
        {.world = 7, .rot = {-18, -6, 6, 18}, .rotSpeed = {-45, 45}},
        {.world = 9, .rot = {-18, -6, 6, 18}, .rotSpeed = {-45, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        const Tunnel t(c.world, 0);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_DOUBLE_EQ(c.rot[i % 4], t.gates[i].rot) << i;
            EXPECT_DOUBLE_EQ(c.rotSpeed[i % 2], t.gates[i].rotSpeed) << i;
        }
    }
    const Tunnel t(7, 0);
    const TunnelGate& g = t.gates[1];
    // The spin is added for the time still to go, so a gate stands at its own rot just when it is
    // due: two seconds early, gate 1 is at -6 + 90 = 84 degrees. Afterwards it stays put.
    EXPECT_DOUBLE_EQ(-6 + 2 * 45, t.gateRot(g, g.time - 2));
    EXPECT_DOUBLE_EQ(-6, t.gateRot(g, g.time));
    EXPECT_DOUBLE_EQ(-6, t.gateRot(g, g.time + 1));
}

TEST(TunnelClock, BeatsFollowTheSteps) {
    Tunnel t(0, 0);
    const std::vector<double>& st = t.stepTimes;
    // Four steps make a beat whatever the tempo, and time within a step is divided evenly. Outside
    // the song beats go on at beatLen each, so two seconds past the end is 96 + 2 / beatLen.
    for (int k : {0, 1, 4, 100, 383, 384}) EXPECT_NEAR(k / 4.0, t.beatsAt(st[k]), kEps) << k;
    EXPECT_NEAR(10.5 / 4, t.beatsAt((st[10] + st[11]) / 2), kEps);
    EXPECT_DOUBLE_EQ(-1 / t.beatLen, t.beatsAt(-1));
    EXPECT_NEAR(96 + 2 / t.beatLen, t.beatsAt(st.back() + 2), kEps);

    t.time = st[6];
    EXPECT_NEAR(0.5, t.beatPhase(), kEps);
    t.time = st[8];
    EXPECT_NEAR(0, t.beatPhase(), kEps);
}

TEST(TunnelClock, GatesSwayFarAndSettleNear) {
    const Tunnel t(0, 0);
    const double halfBeat = t.stepTimes[2];  // sin(pi x 0.5) = 1
    // Takes a gate at least eight seconds off, where the full sway applies; one close by would
    // already have settled.
    std::size_t i = 0;
    while (t.gates[i].time < halfBeat + 8) ++i;
    const TunnelGate& g = t.gates[i];
    ASSERT_NE(0, g.sway.x);

    const Vec2 far = t.gateCenter(g, halfBeat);
    EXPECT_NEAR(g.center.x + g.sway.x, far.x, kEps);
    EXPECT_NEAR(g.center.y + g.sway.y, far.y, kEps);
    const Vec2 onBeat = t.gateCenter(g, t.stepTimes[4]);
    EXPECT_NEAR(g.center.x, onBeat.x, 1e-6);
    EXPECT_NEAR(g.center.y, onBeat.y, 1e-6);
    // From 0.49 seconds before the gate the centre is exact, not merely close, since that is where
    // the ring will be judged.
    for (double before : {0.49, 0.2, 0.0, -1.0}) {
        const Vec2 near = t.gateCenter(g, g.time - before);
        EXPECT_EQ(g.center.x, near.x) << before;
        EXPECT_EQ(g.center.y, near.y) << before;
    }
}

TEST(TunnelClock, IntroThenGates) {
    Tunnel t(0, 0);
    int ticks = 0;
    while (t.state == 0) {
        const double before = t.time;
        t.step(0);
        ++ticks;
        // Keeps a stuck intro from looping for ever; step 32 is due after about 667 ticks.
        ASSERT_LT(ticks, 2000);
        // The tick that ends the intro also judges the first gate, due at the same moment, so
        // events and nextGate are checked only before it.
        if (t.state == 1) {
            EXPECT_LT(before, t.stepTimes[32]);
            EXPECT_GE(t.time, t.stepTimes[32]);
            EXPECT_EQ(0, t.stateTime);
        } else {
            EXPECT_TRUE(t.events.empty());
            EXPECT_EQ(0u, t.nextGate);
        }
    }
    EXPECT_NEAR(ticks / 120.0, t.time, 1e-9);
}

TEST(TunnelClock, SyncSnapsOrEases) {
    // A drift over 0.25 s is taken over at once; a smaller one closes by a tenth per call, so 10.2
    // moves the clock by 0.02. A negative song time leaves it alone.
    struct Case {
        double song, expected;
    };
    const Case cases[] = {
        {.song = -0.01, .expected = 10},     // no song playing
        {.song = 10.3, .expected = 10.3},    // late: snap
        {.song = 9.7, .expected = 9.7},      // the music is behind: snap back
        {.song = 10.2, .expected = 10.02},   // small drift closes by a tenth
        {.song = 9.8, .expected = 9.98},
        {.song = 10.25, .expected = 10.025}, // the limit itself still eases
    };
    for (const Case& c : cases) {
        Tunnel t(0, 0);
        t.time = 10;
        t.syncTo(c.song);
        EXPECT_NEAR(c.expected, t.time, 1e-12) << c.song;
    }
}

TEST(TunnelJudge, RingAgainstGate) {
    // A gate is a diamond: the offsets along its axes, as shares of the radii, may add up to 1, so
    // 0.5 + 0.5 passes and 0.6 + 0.6 misses. Pay is 100 x (world + 1), half as much again when
    // perfect: world 3 gives 400 x 1.5 = 600.
    struct Case {
        int world;
        double ax, ay;  // offset along the gate's own axes, in radiusX / radiusY
        int kind;
        std::int64_t points;
        const char* note;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 150, "dead centre"},
        {3, 0, 0, 1, 600, "pay grows with the world"},
        {0, 0.4, 0, 1, 150, "edge of perfect"},
        {0, 0.41, 0, 0, 100, "just outside perfect"},
        {0, 1, 0, 0, 100, "on the rim"},
        {0, 0, 1, 0, 100, "on the rim, vertically"},
        {0, 0.5, 0.5, 0, 100, "on the diamond's edge"},
        {0, 0.6, 0.6, 2, 0, "inside an ellipse but outside the diamond"},
        {0, 1.001, 0, 2, 0, "a little further"},
        {5, 0.95, 0, 0, 600, "along a turned gate's axis"},
        {5, 0, -0.95, 0, 600, "across a turned gate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Tunnel t(c.world, 0);
        const TunnelGate& g = t.gates[0];
        // Turns the offset from the gate's axes into tunnel coordinates. Gate 0 is tilted by -18
        // degrees in world 5 and not at all in world 0.
        const double a = g.rot * std::numbers::pi / 180;
        const double u = c.ax * g.radiusX;
        const double v = c.ay * g.radiusY;
        t.ringX = g.center.x + u * std::cos(a) - v * std::sin(a);
        t.ringY = g.center.y + u * std::sin(a) + v * std::cos(a);
        // Half a tick before the gate is due, so the step of 1/120 s crosses its time whatever the
        // rounding.
        t.time = g.time - 1.0 / 240;
        t.step(0);
        ASSERT_EQ(1u, t.events.size());
        const Tunnel::Event& e = t.events[0];
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.points, t.points);
        EXPECT_EQ(g.center, e.pos);
        // On a gate, passed means that it has been judged, so a miss sets it too; t.passed counts
        // only gates flown through.
        EXPECT_TRUE(g.passed);
        EXPECT_EQ(c.kind != 2, g.hit);
        EXPECT_EQ(c.kind == 1, g.perfect);
        EXPECT_EQ(c.kind != 2 ? 1 : 0, t.passed);
        EXPECT_EQ(c.kind == 1 ? 1 : 0, t.perfect);
        EXPECT_EQ(c.kind != 2 ? 1 : 0, e.combo);
        EXPECT_EQ(c.kind != 2 ? g.note : 0, e.note);
        EXPECT_EQ(c.kind != 2 ? g.radiusX : 0, e.size);
        EXPECT_EQ(1u, t.nextGate);
    }
    // The sense of the turn matters: mirrored, the same offset misses.
    Tunnel t(5, 0);
    const TunnelGate& g = t.gates[0];
    // With the sign reversed the offset lies 36 degrees off the gate's axis, and its shares come
    // to about 0.77 + 0.72, well over 1.
    const double a = -g.rot * std::numbers::pi / 180;
    t.ringX = 0.95 * g.radiusX * std::cos(a);
    t.ringY = 0.95 * g.radiusX * std::sin(a);
    t.time = g.time - 1.0 / 240;
    t.step(0);
    ASSERT_EQ(1u, t.events.size());
    EXPECT_EQ(2, t.events[0].kind);
}

TEST(TunnelJudge, ComboPay) {
    // The gate itself counts before it is paid, so 9 before makes a combo of 10: 100 x 2, and x
    // 1.5 when perfect gives 300.
    struct Case {
        int world, comboBefore;
        bool perfect;
        std::int64_t points;
    };
    const Case cases[] = {
        {.world = 0, .comboBefore = 8, .perfect = false, .points = 100},    // combo 9: plain pay
        {.world = 0, .comboBefore = 9, .perfect = false, .points = 200},    // combo 10: twice
        {.world = 0, .comboBefore = 9, .perfect = true, .points = 300},
        {.world = 0, .comboBefore = 29, .perfect = true, .points = 600},    // combo 30: four times, perfect half again
        {.world = 0, .comboBefore = 29, .perfect = false, .points = 400},
        {.world = 2, .comboBefore = 40, .perfect = false, .points = 1200},  // the multiplier stops at 30
        {.world = 2, .comboBefore = 40, .perfect = true, .points = 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " combo " << c.comboBefore);
        Tunnel t(c.world, 0);
        t.combo = c.comboBefore;
        t.bestCombo = 50;
        // 0.7 is inside the diamond but outside the perfect band, which ends at 0.4.
        t.ringX = c.perfect ? 0 : 0.7 * t.gates[0].radiusX;
        t.time = t.gates[0].time - 1.0 / 240;
        t.step(0);
        EXPECT_EQ(c.points, t.points);
        EXPECT_EQ(c.comboBefore + 1, t.combo);
        EXPECT_EQ(std::max(50, c.comboBefore + 1), t.bestCombo);
    }
    // A miss ends the combo but keeps the best.
    Tunnel t(0, 0);
    t.combo = 12;
    t.bestCombo = 12;
    t.ringX = 420;
    t.time = t.gates[0].time - 1.0 / 240;
    t.step(0);
    EXPECT_EQ(0, t.combo);
    EXPECT_EQ(12, t.bestCombo);
    EXPECT_EQ(0, t.points);
}

TEST(TunnelJudge, LateClockJudgesEveryDueGateInOrder) {
    Tunnel t(0, 0);
    // The clock is at 0 and the gap is over 0.25 s, so syncTo jumps. One step must then end the
    // intro and judge gates 0 to 3.
    t.syncTo(t.gates[3].time);
    t.time -= 1.0 / 240;
    t.step(0);
    EXPECT_EQ(1, t.state);
    ASSERT_EQ(4u, t.events.size());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.gates[i].center, t.events[i].pos) << i;
    EXPECT_EQ(1, t.events[0].kind);  // the first gate is at the ring's start
    EXPECT_EQ(4u, t.nextGate);
}

TEST(TunnelBonus, Payouts) {
    struct Case {
        int world, loop;
        std::function<Vec2(const TunnelGate&, std::size_t)> aim;
        int passed, perfect, bestCombo, finalCombo;
        std::int64_t score, credits;
        const char* note;
    };
    // World 0 has no tilted gates, so a shift on x alone runs along the gate's axis: a pass, but
    // not a perfect one.
    const auto rim = [](const TunnelGate& g, std::size_t) {
        return Vec2{g.center.x + 0.7 * g.radiusX, g.center.y};
    };
    const auto firstForty = [](const TunnelGate& g, std::size_t i) { return i < 40 ? g.center : wide(g); };
    // The score is 5000 times the share of gates passed, cut to a whole number, plus 200 for each
    // perfect one: 5000 + 79 x 200 = 20800. The second loop doubles only the 5000. Its credits are
    // half as much again: 85 x 1.5 = 127.5, paid as 128.
    const Case cases[] = {
        {.world = 0, .loop = 0, .aim = dead, .passed = 79, .perfect = 79, .bestCombo = 79,
         .finalCombo = 79, .score = 20800, .credits = 85, .note = "all perfect"},
        {.world = 0, .loop = 1, .aim = dead, .passed = 79, .perfect = 79, .bestCombo = 79,
         .finalCombo = 79, .score = 25800, .credits = 128, .note = "all perfect, second loop"},
        {.world = 0, .loop = 0, .aim = rim, .passed = 79, .perfect = 0, .bestCombo = 79,
         .finalCombo = 79, .score = 5000, .credits = 55, .note = "all passed, none perfect"},
        // share 40/79: trunc(2531.6) + 40 x 200; credits trunc(20.25 + 0.5)
        {.world = 0, .loop = 0, .aim = firstForty, .passed = 40, .perfect = 40, .bestCombo = 40,
         .finalCombo = 0, .score = 10531, .credits = 20, .note = "half the course"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Tunnel t(c.world, c.loop);
        EXPECT_EQ(1, flyThrough(t, c.aim));
        ASSERT_EQ(2, t.state);
        EXPECT_EQ(c.passed, t.passed);
        EXPECT_EQ(c.perfect, t.perfect);
        EXPECT_EQ(c.bestCombo, t.bestCombo);
        EXPECT_EQ(c.finalCombo, t.combo);
        EXPECT_EQ(c.score, t.bonusScore());
        EXPECT_EQ(c.credits, t.bonusCredits());
        ASSERT_FALSE(t.events.empty());
        const Tunnel::Event& fin = t.events.back();
        EXPECT_EQ(3, fin.kind);
        EXPECT_EQ(c.finalCombo, fin.combo);
        EXPECT_EQ(t.ringX, fin.pos.x);
        EXPECT_EQ(t.ringY, fin.pos.y);
        for (const TunnelGate& g : t.gates) EXPECT_TRUE(g.passed);
    }
}

TEST(TunnelBonus, NothingBeforeTheEnd) {
    Tunnel t(0, 0);
    // Stops with one gate left, so 78 of 79 are judged. The share is kept up to date on the way,
    // while both bonuses stay at 0 until state 2.
    while (t.nextGate + 1 < t.gates.size()) {
        t.ringX = t.gates[t.nextGate].center.x;
        t.ringY = t.gates[t.nextGate].center.y;
        t.step(0);
    }
    EXPECT_EQ(78, t.perfect);
    EXPECT_EQ(1, t.state);
    EXPECT_EQ(0, t.bonusScore());
    EXPECT_EQ(0, t.bonusCredits());
    EXPECT_NEAR(78.0 / 79, t.share(), kEps);
}

TEST(TunnelSteering, OneTick) {
    using enum game::Action;
    // Speed moves 2/15 of the way to its target in a tick: from rest towards 380 that is 50.67. A
    // diagonal target has the same length, split over both axes, and focus halves it.
    const double v = 380 * 2.0 / 15;
    const double d = v / std::sqrt(2.0);
    struct Case {
        unsigned bits;
        double vx, vy;
    };
    const Case cases[] = {
        {.bits = 0, .vx = 0, .vy = 0},
        {.bits = ActRight, .vx = v, .vy = 0},
        {.bits = ActLeft, .vx = -v, .vy = 0},
        {.bits = ActUp, .vx = 0, .vy = -v},
        {.bits = ActDown | ActRight, .vx = d, .vy = d},  // diagonals are no faster
        {.bits = ActLeft | ActRight, .vx = 0, .vy = 0},
        {.bits = ActUp | ActFocus, .vx = 0, .vy = -v / 2},
        {.bits = ActFire | ActBomb | ActHyper, .vx = 0, .vy = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        Tunnel t(0, 0);
        t.step(c.bits);
        EXPECT_NEAR(c.vx, t.ringVel.x, kEps);
        EXPECT_NEAR(c.vy, t.ringVel.y, kEps);
        EXPECT_NEAR(c.vx / 120, t.ringX, kEps);
        EXPECT_NEAR(c.vy / 120, t.ringY, kEps);
        // bank closes a fifteenth of its distance to ringVel.x / 380 per tick, after the speed has
        // changed: 2/15 / 15 for ActRight.
        EXPECT_NEAR(c.vx / 380 / 15, t.bank, kEps);
    }
}

TEST(TunnelSteering, HeldToTheWallAndAfterTheEnd) {
    Tunnel t(0, 0);
    // Five seconds are more than enough to reach the corner. The wall holds the position but not
    // the speed, so ringVel and bank still get to their full diagonal values.
    for (int i = 0; i < 600; ++i) t.step(game::ActRight | game::ActDown);
    EXPECT_EQ(420, t.ringX);
    EXPECT_EQ(240, t.ringY);
    EXPECT_NEAR(380 / std::sqrt(2.0), t.ringVel.x, 1e-6);
    EXPECT_NEAR(1 / std::sqrt(2.0), t.bank, 1e-6);
    for (int i = 0; i < 600; ++i) t.step(game::ActLeft);
    EXPECT_EQ(-420, t.ringX);
    EXPECT_NEAR(-1, t.bank, 1e-6);

    flyThrough(t, dead);
    ASSERT_EQ(2, t.state);
    const double y = t.ringY;
    // Keys still steer after the end, and up is the negative y direction.
    t.step(game::ActUp);
    EXPECT_LT(t.ringY, y);
    EXPECT_TRUE(t.events.empty());  // finished only once
    EXPECT_EQ(2, t.state);
}
