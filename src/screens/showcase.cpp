// Groups of insects over the main menu. The deck is shuffled once per run
// and dealt round and round, so every look comes up in time; a group that
// needs a certain role swaps the next card of that role forward.
#include "screens/showcase.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>

#include "app/ctx.h"
#include "gfx/core/view.h"
#include "gfx/play/insect.h"
#include "screens/screens.h"

namespace screens {

namespace showcase {

namespace {

using game::Vec2;

// 0 facing up, clockwise; a zero direction faces right (90).
double faceOf(Vec2 d) { return game::headingOf(d) + 90; }

// The direction is taken from the point a hundredth of the path further on. Beyond f = 0.99 that
// step shrinks, and at f = 1 it is zero, which faceOf turns into 90.
double headingAlong(const std::vector<Vec2>& path, double f) {
    const Vec2 p = curve(path, f);
    return faceOf(curve(path, std::min(f + 0.01, 1.0)) - p);
}

// The five shapes of a Path group, mirrored for one entering from the right.
struct Mirror {
    // True for a group entering from the left. Otherwise x is reflected: with W = 1000 the entry
    // at -60 becomes 1060, just past the right edge.
    bool left = true;
    double W = 1000;
    double operator()(double x) const { return left ? x : W - x; }
};

// Nine points 45 degrees apart run from the top of the circle (-90) round to the top again (270),
// so the loop closes. The point before them lies at the same height, cy - R, which brings the path
// in level. The calls to unit() are separate statements because their order decides what a fixed
// seed paints.
std::vector<Vec2> loopShape(Show& s, const Mirror& m, double a) {
    const double W = m.W;
    const double cy = 260 + 160 * s.unit();
    const double R = 80 + 50 * s.unit();
    const double entryY = 80 + 120 * s.unit();
    const double exitY = 120 + 480 * s.unit();
    const double c = 0.35 + 0.3 * a;
    std::vector<Vec2> p{{m(-0.06 * W), entryY}, {m((c - 0.12) * W), cy - R}};
    for (int k = 0; k < 9; ++k) {
        const double g = (-90 + 45 * k) * std::numbers::pi / 180;
        p.push_back({m(c * W + R * std::cos(g)), cy + R * std::sin(g)});
    }
    p.push_back({m(1.08 * W), exitY});
    return p;
}

// Comes in above the view and leaves below it, since 880 is past the 800 units of height. The
// swings of 0.2 W stay within the field even at the ends of the range: a = 0 gives 0.2 W, 0.4 W,
// 0, 0.4 W, 0.2 W.
std::vector<Vec2> weaveShape(const Mirror& m, double a) {
    const double W = m.W, c = 0.2 + 0.6 * a;
    return {{m(c * W), -60}, {m((c + 0.2) * W), 220}, {m((c - 0.2) * W), 420}, {m((c + 0.2) * W), 620}, {m(c * W), 880}};
}

// The spiral's offsets are not mirrored: it turns the same way from both sides.
std::vector<Vec2> spiralShape(Show& s, const Mirror& m, double a) {
    const double W = m.W;
    const double cy = 300 + 120 * s.unit();
    const double entryY = 60 + 100 * s.unit();
    const double c = 0.3 + 0.4 * a;
    std::vector<Vec2> p{{m(-0.06 * W), entryY}};
    // The radius shrinks from 260 to 62 while the angle advances 0.9 radians a point, 9.9 in all,
    // or a little over one and a half turns. The factor 0.7 flattens the spiral.
    for (int k = 0; k < 12; ++k) {
        const double r = 260 - 18 * k;
        p.push_back({m(c * W) + r * std::cos(0.9 * k), cy + 0.7 * r * std::sin(0.9 * k)});
    }
    const double exitY = 80 + 220 * s.unit();
    p.push_back({m(1.08 * W), exitY});
    return p;
}

// The path passes 0.3 W, dips, passes 0.7 W, returns over the top and repeats the first half
// before leaving, so the insects go round the middle one and a half times.
std::vector<Vec2> figureShape(const Mirror& m, double a) {
    const double W = m.W, y0 = 260 + 200 * a;
    return {{m(-0.06 * W), y0 - 120}, {m(0.3 * W), y0},       {m(0.5 * W), y0 + 110},
            {m(0.7 * W), y0},         {m(0.5 * W), y0 - 110}, {m(0.3 * W), y0},
            {m(0.5 * W), y0 + 110},   {m(0.7 * W), y0},       {m(1.08 * W), y0 - 140}};
}

// A dive from above the view down to 600 and back out over the top edge. Both ends have a negative
// y, so the group can appear and vanish there even where their x lies inside the field.
std::vector<Vec2> swoopShape(const Mirror& m, double a) {
    const double W = m.W, c = 0.25 + 0.5 * a;
    return {{m((c - 0.3) * W), -60}, {m(c * W), 420},          {m((c + 0.1) * W), 600},
            {m((c + 0.25) * W), 460}, {m((c + 0.35) * W), 120}, {m((c + 0.6) * W), -80}};
}

}  // namespace

// Each shift step and each multiplication by an odd constant can be undone modulo 2^32, so
// different inputs give different results. Zero maps to zero, which is why unit() adds a constant
// before mixing.
std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

Vec2 curve(const std::vector<Vec2>& points, double f) {
    const int n = static_cast<int>(points.size());
    if (n == 1) return points[0];
    f = std::clamp(f, 0.0, 1.0);
    // Every segment gets an equal share of f, so insects fly faster where the points lie further
    // apart. With 5 points, f = 0.6 gives q = 2.4: segment 2, 0.4 of the way along.
    const double q = (n - 1) * f;
    // At f = 1, q is n - 1, which has no segment after it. The limit keeps i at n - 2 with u = 1,
    // which lands on the last point.
    const int i = std::min(n - 2, static_cast<int>(q));
    const double u = q - i;
    // The end segments lack an outer neighbour, so the end point itself is used twice.
    const Vec2 p0 = points[std::max(i - 1, 0)], p1 = points[i], p2 = points[i + 1];
    const Vec2 p3 = points[std::min(n - 1, i + 2)];
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (u * u) +
            (p1 * 3 - p0 - p2 * 3 + p3) * (u * u * u)) *
           0.5;
}

// Keeps the low 24 bits, so the largest result is 1 - 2^-24 and 1 is never returned. The mixed
// value is also the next state.
double Show::unit() {
    rng = mix(rng + 0x6D2B79F5u);
    return static_cast<double>(rng & 0xFFFFFFu) / 16777216.0;
}

// n must be positive. As unit() stays below 1, the result runs from 0 to n - 1.
int Show::pick(int n) { return static_cast<int>(n * unit()) % n; }

// The scan covers the deck at most once, wrapping past its end. With 120 cards and dealt = 3, a
// match at 7 changes places with the card at 3, which then waits at 7 and is not lost. An empty
// deck skips the loop, so no remainder by zero is taken.
int Show::deal(int role) {
    const std::size_t n = deck.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (dealt + k) % n;
        const int c = deck[i];
        // This is the test for skipping a card: without a wanted role the big ones are passed
        // over, otherwise every card of another role.
        if (role < 0 ? c % 5 == 2 : c % 5 != role) continue;
        std::swap(deck[i], deck[dealt % n]);
        ++dealt;
        return c;
    }
    return 0;
}

// Roles 0-3 of every world; role 4 (indexes 4, 9, 14) never flies here.
void Show::shuffleDeck(std::uint32_t seedValue) {
    rng = mix(seedValue);
    deck.clear();
    for (int w = 0; w < 10; ++w)
        for (int k : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}) deck.push_back(15 * w + k);
    // Fisher-Yates from the back: pick(m) may choose the last place itself, so a card can also
    // stay where it is. It needs the generator seeded above, and the same seed gives the same
    // order.
    for (int m = static_cast<int>(deck.size()); m >= 2; --m) {
        const int j = pick(m);
        std::swap(deck[m - 1], deck[j]);
    }
    dealt = 0;
}

Flight Show::pathFlight() {
    Flight f;
    f.kind = Path;
    f.looks[0] = deal(-1);
    f.count = 4 + pick(2);
    const Mirror m{.left = unit() < 0.5, .W = fieldW};
    const int shape = pick(5);
    const double a = unit();
    switch (shape) {
        case 0: f.path = loopShape(*this, m, a); break;
        case 1: f.path = weaveShape(m, a); break;
        case 2: f.path = spiralShape(*this, m, a); break;
        case 3: f.path = figureShape(m, a); break;
        default: f.path = swoopShape(m, a); break;
    }
    f.rate = 5.5 + 1.5 * unit();
    // Long enough for the last insect at the slowest rate: with 5 insects it sets off at 1.28 s
    // and needs at most 7 s, done by 8.28 s of a life of 9 s.
    f.life = 7.5 + 0.3 * f.count;
    return f;
}

Flight Show::squadFlight() {
    Flight f;
    f.kind = Squad;
    // Each row's role is 0 or 1. When both are equal the second deal still moves on to another
    // deck position, because dealt has advanced.
    const int first = pick(2);
    const int second = pick(2);
    f.looks[0] = deal(first);
    f.looks[1] = deal(second);
    f.homeX = unit() < 0.5 ? 0.2 * fieldW : 0.8 * fieldW;
    f.homeY = 200 + 120 * unit();
    f.count = 6;
    // The last insect starts to leave at 9.35 s and flies out for 3.2 s, so when the group is
    // dropped it is already below the view.
    f.life = 12.5;
    return f;
}

Flight Show::ringFlight() {
    Flight f;
    f.kind = Ring;
    f.looks[0] = deal(-1);
    f.count = 2 + pick(2);
    f.rate = unit() < 0.5 ? 1 : -1;
    f.level = 140 + 420 * unit();
    f.life = 9;
    return f;
}

Flight Show::lineFlight() {
    Flight f;
    f.kind = Line;
    f.looks[0] = deal(0);
    f.looks[1] = deal(1);
    f.rate = unit() < 0.5 ? 1 : -1;
    // A slope between -0.35 and 0.35 about the middle of the field: at 0.35 an insect 500 units to
    // the right of it flies 175 units lower.
    f.level = 0.7 * unit() - 0.35;
    f.count = 7;
    f.life = 7;
    return f;
}

Flight Show::escortFlight() {
    Flight f;
    f.kind = Escort;
    f.looks[0] = deal(2);
    f.looks[1] = deal(0);
    f.rate = unit() < 0.5 ? 1 : -1;
    f.level = 200 + 320 * unit();
    f.count = 6;
    f.life = 13;
    return f;
}

// At most two groups: a new one only into an empty sky or beside one in
// its last 35 %, and never sooner than 2.5 s after the previous start.
void Show::launch(double now) {
    const bool room = flights.empty() || (flights.size() == 1 && now - flights[0].start > 0.65 * flights[0].life);
    if (!room || now < nextAt) return;
    // Ten equal chances: three for a path, two each for squad, ring and line, one for the escort.
    const int b = pick(10);
    Flight f = b <= 2 ? pathFlight() : b <= 4 ? squadFlight() : b <= 6 ? ringFlight() : b <= 8 ? lineFlight() : escortFlight();
    // The builders leave start at 0, so it has to be set before the group is stored and its age is
    // measured.
    f.start = now;
    flights.push_back(std::move(f));
    nextAt = now + 2.5;
}

void Show::insect(int card, Vec2 pos, double heading, double time, double scale) {
    drawn.push_back({.card = card, .pos = pos, .heading = heading, .time = time, .scale = scale});
}

// Works out each position afresh from age and the flight's fixed values, and keeps nothing between
// frames. Frame rate therefore does not change the motion.
void Show::fly(const Flight& f, double age) {
    const double W = fieldW;
    switch (f.kind) {
        case Path:
            for (int i = 0; i < f.count; ++i) {
                // Insects follow each other 0.32 s apart. At age 1 with a rate of 6, the third is
                // at (1 - 0.64) / 6 = 0.06 of the path. Outside 0..1 it has not set off or has
                // already left.
                const double k = (age - 0.32 * i) / f.rate;
                if (k < 0 || k > 1) continue;
                insect(f.looks[0], curve(f.path, k), headingAlong(f.path, k), age + 0.31 * i, 1);
            }
            break;
        case Squad: {
            const int half = f.count / 2;
            const double sway = 40 * std::sin(0.9 * age);
            const double spread = 1 + 0.12 * std::sin(1.7 * age);
            for (int i = 0; i < f.count; ++i) {
                // Six insects make two rows of three: the row chooses the look, the column the
                // place beside homeX.
                const int row = i / half, k = i % half;
                const double d = age - 0.14 * i;
                if (d < 0) continue;
                const double x = f.homeX + sway + (k - 0.5 * (half - 1)) * 58 * spread;
                const double y = f.homeY + 56 * row;
                const int card = f.looks[row % 2];
                const double t = age + 0.2 * i;
                // The entry takes 3 s. Its path is rebuilt each frame to end at the current,
                // swaying x, so the insect meets its hovering place without a jump in position.
                if (d < 3) {
                    // Column 0 comes in from the upper left, the others from the upper right.
                    const std::vector<Vec2> in =
                        k < f.count / 4
                            ? std::vector<Vec2>{{-80, -40}, {0.3 * W, 300}, {x - 90, y + 140}, {x, y + 70}, {x, y}}
                            : std::vector<Vec2>{{W + 80, -40}, {0.7 * W, 300}, {x + 90, y + 140}, {x, y + 70}, {x, y}};
                    insect(card, curve(in, d / 3), headingAlong(in, d / 3), t, 1);
                    continue;
                }
                // Negative while hovering. Departure begins at 8.5 s with column 0 of the first
                // row and spreads by 0.35 s a column and 0.15 s a row.
                const double e = age - 8.5 - 0.35 * k - 0.15 * row;
                if (e < 0) {
                    insect(card, {x, y}, 180 + 8 * std::sin(3 * age + i), t, 1);
                    continue;
                }
                // The outer columns peel off to the left and the middle one to the right, rising
                // 50 units before the dive.
                const double sgn = k % 2 == 0 ? 1 : -1;
                const std::vector<Vec2> out{
                    {x, y}, {x - 50 * sgn, y - 50}, {x - 100 * sgn, y + 10}, {x - 60 * sgn, y + 260}, {x + 40 * sgn, y + 900}};
                const double q = e / 3.2;
                if (q <= 1) insect(card, curve(out, q), headingAlong(out, q), t, 1);
            }
            break;
        }
        case Ring: {
            // The centre travels from 80 units outside one edge to 80 outside the other. The
            // ring's radius is at most 60, so the insects' positions start and end off the field.
            const double g = age / f.life * (160 + W);
            const double cx = f.rate > 0 ? g - 80 : W + 80 - g;
            const double cy = f.level + 60 * std::sin(1.3 * age);
            const double R = 46 + 14 * std::sin(2.1 * age);
            const double spin = 3.2 * age;
            auto at = [&](double q) { return Vec2{cx + R * std::cos(q), cy + 0.7 * R * std::sin(q)}; };
            for (int j = 0; j < f.count; ++j) {
                // Spaces the insects evenly round the ring. Each faces the point 0.05 radians
                // ahead on the flattened circle.
                const double q = 2 * std::numbers::pi * j / f.count + spin;
                insect(f.looks[0], at(q), faceOf(at(q + 0.05) - at(q)), age + 0.5 * j, 1);
            }
            break;
        }
        case Line:
            for (int i = 0; i < 7; ++i) {
                // Each insect's own delay, fixed by the group's start.
                const std::uint32_t key = static_cast<std::uint32_t>(static_cast<std::int64_t>(7 * f.start)) +
                                          static_cast<std::uint32_t>(i) * 2654435761u;
                // The delay is below 0.25, and k reaches 1.25 minus it at the end of life, so
                // every insect finishes its crossing. A delay of 0.1 with a life of 7 means flying
                // from 0.56 s to 6.16 s.
                const double delay = 0.25 * (mix(key) & 0xFFFFu) / 65536.0;
                const double k = 1.25 * age / f.life - delay;
                if (k < 0 || k > 1) continue;
                const double a = 4 * age + 1.7 * i;
                const double lane = 60 * (i % 7) - 180;
                const double travelled = (120 + W) * k;
                const double x = f.rate > 0 ? travelled - 60 : W + 60 - travelled;
                const double base = f.rate > 0 ? 0 : 180;
                const double y = 400 + lane + f.level * (x - W / 2) + 26 * std::sin(a);
                insect(f.looks[i & 1], {x, y}, 90 + base + 25 * std::cos(a), age + 0.23 * i, 0.85);
            }
            break;
        case Escort: {
            const double g = age / f.life * (W + 240);
            const double x = f.rate > 0 ? g - 120 : W + 120 - g;
            const double base = f.rate > 0 ? 0 : 180;
            const double y = f.level + 30 * std::sin(0.8 * age);
            insect(f.looks[0], {x, y}, 90 + base + 6 * std::sin(1.1 * age), age, 1.6);
            auto at = [&](double q) { return Vec2{x + 110 * std::cos(q), y + 70 * std::sin(q)}; };
            for (int e = 0; e < 2; ++e) {
                // The two escorts stay half a turn apart on an ellipse round the big insect.
                const double q = std::numbers::pi * e + 1.8 * age;
                insect(f.looks[1], at(q), faceOf(at(q + 0.05) - at(q)), age + 0.4 * e, 0.8);
            }
            break;
        }
        default: break;
    }
}

void Show::draw(app::Ctx& ctx) {
    const double now = ctx.time;
    const double s = ctx.h / 800;
    // Must be set before launch(), whose builders place paths and homes by it. A window of 1600 x
    // 1000 gives s = 1.25 and W = 1280.
    fieldW = ctx.w / s;
    drawn.clear();
    if (deck.empty())
        shuffleDeck(seed ? *seed : static_cast<std::uint32_t>(SDL_GetTicks() ^ static_cast<std::uint32_t>(std::time(nullptr))));
    launch(now);
    for (Flight& f : flights) {
        const double age = now - f.start;
        if (age > f.life)
            f.dead = true;
        else
            fly(f, age);
    }
    // Remembered before the erase, so that only the frame in which the sky empties brings the next
    // start forward, to between 0.4 and 1 s from now. An earlier nextAt is kept.
    const bool hadFlights = !flights.empty();
    std::erase_if(flights, [](const Flight& f) { return f.dead; });
    if (hadFlights && flights.empty()) nextAt = std::min(nextAt, now + 0.4 + 0.6 * unit());

    gfx::View v;
    v.scale = s;
    v.time = now;
    v.detail = 2;
    for (const Sighting& i : drawn)
        gfx::drawInsect(v, i.pos, gfx::insectLook(i.card / 15, i.card % 15), i.heading, i.time, 0, 1, i.scale, 0);
}

}  // namespace showcase

namespace {

// The one show of the run, built on first use.
showcase::Show& menuShow() {
    static showcase::Show show;
    return show;
}

}  // namespace

void drawShowcase(app::Ctx& ctx) { menuShow().draw(ctx); }

namespace testing {

const showcase::Show& restartShowcase(std::uint32_t seed) {
    showcase::Show& show = menuShow();
    // Assigns into the same object, so references returned earlier stay valid. The empty deck
    // makes the next draw() shuffle from the new seed.
    show = showcase::Show{};
    show.seed = seed;
    return show;
}

}  // namespace testing

}  // namespace screens
