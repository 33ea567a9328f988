// The insect showcase behind the main menu: small groups of the game's
// insects fly across the sky in five kinds of flight (a string along a
// smooth path, a squad that flies in, hovers and peels off, a spinning
// ring, a staggered line, a big insect with two escorts). Their looks are
// dealt from a shuffled deck of 120 cards drawn from all ten worlds, so
// over time the menu shows the whole bestiary. screens::drawShowcase
// (screens.h) keeps one Show for the run; tests make their own with a
// fixed seed. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/vec2.h"

namespace app {
struct Ctx;
}

namespace screens::showcase {

enum Kind : int { Path = 0, Squad = 1, Ring = 2, Line = 3, Escort = 4 };

// One group in the air. Positions are in the showcase view: 800 units to
// the window height, W = w / (h / 800) across.
struct Flight {
    int kind = Path;
    double start = 0;        // ctx time the group was made
    double life = 0;         // seconds; dropped once its age passes this
    int looks[2] = {0, 0};   // cards; the second 0 for kinds with one look
    int count = 0;           // insects
    std::vector<game::Vec2> path;  // Path: control points
    double homeX = 0, homeY = 0;   // Squad: where it hovers
    double rate = 0;   // Path: seconds along the whole path; Ring, Line, Escort: +1 rightward, -1 leftward
    double level = 0;  // Ring, Escort: height of the flight; Line: its slope
    bool dead = false;
};

// One insect drawn this frame.
struct Sighting {
    int card = 0;
    game::Vec2 pos;
    double heading = 0;  // degrees, 0 facing up, clockwise
    double time = 0;     // animation time
    double scale = 1;
};

// Uniform Catmull-Rom through the points at f (clamped to 0..1); one point
// gives that point. Never called with none.
game::Vec2 curve(const std::vector<game::Vec2>& points, double f);
// The generator's 32-bit mixing step.
std::uint32_t mix(std::uint32_t x);

struct Show {
    std::uint32_t rng = 0x9E3779B9u;
    std::vector<Flight> flights;  // oldest first
    std::vector<int> deck;        // card c: world c / 15, insect c mod 15
    std::uint64_t dealt = 0;      // deals so far; the next scan starts at dealt mod size
    double nextAt = 1.5;          // earliest start of the next group, ctx time
    double fieldW = 1000;         // W of the current frame
    // Set: the seed of the first frame instead of the clock's.
    std::optional<std::uint32_t> seed;
    std::vector<Sighting> drawn;  // this frame's insects, in drawing order

    // One frame: deck on the first, perhaps a new group, every group drawn
    // through the insect drawer, finished ones dropped.
    void draw(app::Ctx& ctx);
    // The first card at or after the deal position whose role (card mod 5)
    // matches, swapped to that position: role -1 takes any but role 2 (the
    // big ones). Card 0, nothing dealt, when none matches.
    int deal(int role);
    // The next draw of the generator: a unit value in [0, 1) and a pick
    // from n.
    double unit();
    int pick(int n);

private:
    void shuffleDeck(std::uint32_t seedValue);
    void launch(double now);
    Flight pathFlight();
    Flight squadFlight();
    Flight ringFlight();
    Flight lineFlight();
    Flight escortFlight();
    void fly(const Flight& f, double age);
    void insect(int card, game::Vec2 pos, double heading, double time, double scale);
};

}  // namespace screens::showcase

namespace screens::testing {

// Starts the menu's show afresh with a fixed seed instead of the clock's, so
// that two runs of the same frames paint the same insects. Returns the show
// screens::drawShowcase draws from then on.
const showcase::Show& restartShowcase(std::uint32_t seed);

}  // namespace screens::testing
