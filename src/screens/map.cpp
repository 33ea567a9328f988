/*
 * Draws two maps and flies the player's dragonfly across them: a world's path of ten stations on
 * the play field, and a star map of ten planets in window pixels. The code given to the
 * constructor picks a mode, and the mode decides which map is drawn, whether clicks and keys
 * choose something, and which screen follows. Nearly everything that moves is a function of
 * elapsed or ctx.time, so the first update can rehearse the flight and get its sprites painted
 * early. Each update then advances the clock, draws, takes clicks, runs the widgets and, on a
 * flight, warms up the next screen and leaves when due.
 */
#include "screens/map.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

#include "app/clock.h"
#include "app/ctx.h"
#include "app/nav.h"
#include "art/beasts/beasts.h"
#include "game/bestiary.h"
#include "game/field.h"
#include "game/progress.h"
#include "game/run.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/insect.h"
#include "gfx/play/motion.h"
#include "gfx/play/stagebg.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/ahead.h"
#include "screens/nest.h"
#include "screens/planets.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;
using game::Vec2;

namespace {

constexpr Vec2 kEntry{300, 715};  // where every world's path begins

// Clamps its argument first, so callers can pass (elapsed - start) / length at any time: it gives
// 0 before the start, 1 after the end and an eased rise between, such as 0.156 at a quarter of the
// way.
double smoothstep(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v * v * (3 - 2 * v);
}

// A quadratic curve that starts at a, ends at b and is pulled towards c without touching it. With
// c set off from the midpoint of a and b by some distance, the curve passes half that distance
// from the midpoint at e = 0.5.
Vec2 bezier(Vec2 a, Vec2 c, Vec2 b, double e) {
    const double k = 1 - e;
    return a * (k * k) + c * (2 * k * e) + b * (e * e);
}

// Field units to window pixels. The camera shift is added before scaling, so it is in field units,
// while ox and oy are pixels. Click tests and overlay text go through here to land on what the
// view draws.
Vec2 toScreen(const gfx::View& v, Vec2 p) { return {(p.x + v.camX) * v.scale + v.ox, (p.y + v.camY) * v.scale + v.oy}; }

// For the star map and the side planet, whose positions are already window pixels; only the time
// is filled in.
gfx::View identityView(double t) {
    gfx::View v;
    v.time = t;
    return v;
}

// The translation itself is the format string, so each text used here must hold a single int
// conversion such as %d. Longer results are cut at 255 bytes.
std::string worldNumber(const char* key, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, i18n::T(key), n);
    return buf;
}

// k counts from 1, unlike the world indices elsewhere: world index 0 reads the key "world.1".
std::string worldName(int k) {
    char key[24];
    std::snprintf(key, sizeof key, "world.%d", k);
    return i18n::T(key);
}

// "World 2  ·  Red Canyon" for world index 1.
std::string worldTitle(int w) { return worldNumber("map.world", w + 1) + "  \u00b7  " + worldName(w + 1); }

// The full-width band of short captions.
void banner(app::Ctx& ctx, const std::string& text) {
    // Draws on the overlay without testing it, so both map painters check for one before they call
    // this.
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, y = 0.84 * ctx.h;
    gfx::fillRect(cr, {0, y - 30 * u, w, 60 * u}, 0x000000, 0.55);
    gfx::drawLine(cr, 0, y - 30 * u, w, y - 30 * u, 2 * u, 0xe8c060, 0.9);
    gfx::drawLine(cr, 0, y + 30 * u, w, y + 30 * u, 2 * u, 0xe8c060, 0.9);
    orn::text(cr, 0.5 * w, y, text, 30 * u, w - 80 * u, gfx::Align::Center, orn::inkGold(u));
}

orn::Ink plainInk(double u, unsigned colour, double outline) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.outlineWidth = outline;
    return ink;
}

// The dragonfly's weapon and weapon level: the run's while one is active.
game::Loadout shipLoadout(const game::Progress& p) {
    return p.runActive ? p.runLoadout : game::startLoadout(p, 0);
}

// The dragonfly as it flies in play, wings beating; scale 1 is its size
// on the field.
void drawDragonfly(const gfx::View& v, Vec2 pos, const game::Loadout& l, double angleDeg, double scale,
                   double t) {
    // Loadout levels count from 1 and looks from 0: level 1 takes look 0, and level 8 and above
    // share look 7.
    const gfx::InsectLook look = gfx::dragonflyLook(std::clamp(l.level - 1, 0, 7), l.weapon);
    gfx::drawInsect(v, pos, look, angleDeg, t, 0, 1, scale, 0);
}

// ---- painters ------------------------------------------------------------------

// A station disc; state 0 ahead, 1 cleared, 2 current; big for a world's
// last level, which wears a crown.
void paintStation(cairo_t* cr, int state, int big) {
    // The origin is the disc's centre. States other than 1 and 2 are drawn as ahead: dark, with a
    // dull rim and a faint inner ring.
    const double d = big ? 30 : 24;
    const unsigned c = state == 1 ? 0x2a2018 : state == 2 ? 0x3a2a58 : 0x1a1a26;
    const bool ahead = state != 1 && state != 2;
    gfx::pk::src(cr, 0x000000, 0.45);
    cairo_arc(cr, 0, 2, d + 3, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The inner circle sits up and to the left of the centre, which puts the highlight there and
    // makes the flat disc look domed.
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.3 * d, -0.35 * d, 0.1 * d, 0, 0, d);
    gfx::pk::stop(g, 0, gfx::pk::light(c, 0.35), 1);
    gfx::pk::stop(g, 1, c, 1);
    cairo_arc(cr, 0, 0, d, 0, 2 * std::numbers::pi);
    cairo_set_source(cr, g);
    // Keeps the circle's path, which the rim's stroke below uses again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    gfx::pk::src(cr, ahead ? 0x7a7060 : 0xe8c060, 1);
    cairo_set_line_width(cr, big ? 4.2 : 3.2);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, d - 3.5, 0, 2 * std::numbers::pi);
    gfx::pk::src(cr, 0xfff0c0, ahead ? 0.2 : 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (!big) return;
    // A closed outline with three points, the middle one 3 units taller, standing on the disc's
    // top edge.
    cairo_move_to(cr, -12, -d - 2);
    cairo_line_to(cr, -12, -d - 12);
    cairo_line_to(cr, -6, -d - 6);
    cairo_line_to(cr, 0, -d - 15);
    cairo_line_to(cr, 6, -d - 6);
    cairo_line_to(cr, 12, -d - 12);
    cairo_line_to(cr, 12, -d - 2);
    cairo_close_path(cr);
    gfx::pk::metal(cr, 0xe8c060, -12, -d - 15, 12, -d - 2, 0.8);
}

// The padlock on worlds not yet discovered (ints unused).
void paintLock(cairo_t* cr, int, int) {
    // The y axis points down, so going from 0 to pi in the negative direction passes over the top:
    // this is the shackle's arch. The body is drawn after it and covers the ends.
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, -6, 11, 0, std::numbers::pi);
    gfx::pk::src(cr, 0xb8b0a0, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -16, -6, 32, 26);
    gfx::pk::metal(cr, 0xd8b050, -16, -6, 16, 20, 1.2);
    gfx::pk::src(cr, 0x2a1a08, 1);
    cairo_arc(cr, 0, 4, 4, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_rectangle(cr, -1.6, 4, 3.2, 9);
    cairo_fill(cr);
}

// Indexed by world; planetRadius multiplies its base radius by these.
constexpr double kPlanetSize[10] = {0.95, 1.0, 1.1, 0.9, 1.0, 1.15, 1.05, 1.0, 1.2, 1.3};

// Station layouts of the ten worlds, raw, before the field limits.
Vec2 stationRaw(int layout, int i) {
    // Used by layout 7. Rows of three run right, then left, then right, so that consecutive
    // stations stay neighbours, and the last station stands alone at the top.
    static constexpr Vec2 kGrid[10] = {{120, 720}, {300, 720}, {480, 720}, {480, 560}, {300, 560},
                                       {120, 560}, {120, 400}, {300, 400}, {480, 400}, {300, 190}};
    // a runs from 0 at the first station to 1 at the last. The index must be 0 to 9, which
    // stationAt ensures; kGrid is read with it directly.
    const double f = i, a = i / 9.0;
    switch (layout) {
    // A sine weave climbing 66 units a station, from y 712 to 118. The top value lies beyond the
    // limit of 150 that stationAt applies.
    case 0: return {300 + 165 * std::sin(1.3 * f + 0.5), 712 - 66 * f};
    case 1: return {i % 2 ? 470.0 : 130.0, 715 - 66 * f};
    // A spiral of 0.95 of a turn. It starts at the bottom, at about (300, 700), and its radius
    // shrinks from 235 to about 89, so the path winds inwards.
    case 2: {
        const double r = 235 * (1 - 0.62 * a), phi = 1.9 * std::numbers::pi * a + std::numbers::pi / 2;
        return {300 + r * std::cos(phi), 430 + 1.15 * r * std::sin(phi)};
    }
    // Three strokes: stations 0 to 3 climb the left side, 4 and 5 cross to the right, and 6 to 9
    // climb the right side.
    case 3:
        if (i <= 3) return {130, 720 - 110 * f};
        if (i <= 5) return {130 + 113.0 * (i - 3), 390 - 20.0 * (i - 4)};
        return {470, 350 - 90.0 * (i - 6)};
    // A quarter-wave rise over a half-wave sweep: from the lower right (520, 720) over the middle
    // to the upper left (80, 120).
    case 4: return {300 + 220 * std::cos(std::numbers::pi * a), 720 - 600 * std::sin(0.5 * std::numbers::pi * a)};
    // Rows of four whose direction flips with each row, so station 4 stands at x 491 straight
    // above station 3. The height still grows by 66 a station, which makes the rows slant.
    case 5: {
        const int col = i % 4;
        return {(i / 4) % 2 ? 491 - 127.0 * col : 110 + 127.0 * col, 720 - 66 * f};
    }
    case 6: return {300 + 190 * std::sin(2.1 * f) * std::cos(0.7 * f), 720 - 66 * f};
    case 7: return kGrid[i];
    // Nine tenths of a turn round (300, 440) from the bottom; the last term lifts the end by 60 so
    // that it does not close on the start.
    case 8: {
        const double phi = 1.8 * std::numbers::pi * a + std::numbers::pi / 2;
        return {300 + 210 * std::cos(phi), 440 + 250 * std::sin(phi) - 60 * a};
    }
    // Stations alternate sides. The sine is 0 at both ends, so the first and last stand on the
    // centre line at x 300.
    default: {
        const double side = i % 2 ? 200 : -200;
        return {300 + (1 - 0.5 * a) * side * std::sin((1 - a) * std::numbers::pi), 720 - 560 * a};
    }
    }
}

}  // namespace

// ---- progress figures and the star map's layout -----------------------------------

MapReach mapReach(const game::Progress& p) {
    // reached is the first level not yet cleared, counted from 0, and levels below it show as
    // cleared. A finished loop sets it to 100, past the last level, so that each station counts as
    // cleared. A run that has got further than the recorded stages moves it forward.
    MapReach r;
    r.reached = p.loopsCleared > 0 ? 100 : std::max(p.stagesCleared, p.runActive ? p.runStage : 0);
    // Level index 39 is the last one that can be chosen. It has to agree with worldOpen, which
    // opens worlds 0 to 3, that is levels 0 to 39.
    r.selectable = std::min(r.reached, 39);
    const int s = p.runActive ? p.runStage : p.stagesCleared;
    // Stage 23 gives world 2. Division rounds towards zero, so stages -9 to -1 also give world 0;
    // the two guards hold the rest within 0 to 9.
    r.runWorld = s < -9 ? 0 : s > 99 ? 9 : s / 10;
    return r;
}

// World 3 needs 40 levels and is open; world 4 would need 50 and is not.
bool worldOpen(int world) { return 10 * (world + 1) <= 40; }

Vec2 planetCentre(int k, double w, double h) {
    return {(0.091 * k + 0.09) * w, (0.2 * std::sin(0.95 * k + 0.4) + 0.56) * h};
}

// Bound by both sides of the window so that planets fit narrow and low ones. At 1920 by 1080 the
// width decides: 69.12 pixels, times 0.95 for world 0, gives about 66.
double planetRadius(int k, double w, double h) {
    return std::min(0.075 * h, 0.036 * w) * kPlanetSize[std::clamp(k, 0, 9)];
}

// Leg a joins planet a to planet a + 1, with e from 0 to 1. Even legs bow upwards and odd ones
// downwards, by 0.03h at the middle, half the control point's offset. Leg 9 has no next planet: it
// leaves planet 9, dips and comes back to it.
Vec2 routePoint(int a, double e, double w, double h) {
    a = std::clamp(a, 0, 9);
    const Vec2 from = planetCentre(a, w, h);
    const Vec2 to = planetCentre(std::min(a + 1, 9), w, h);
    const double swing = a % 2 ? 1 : -1;
    const Vec2 control = (from + to) * 0.5 + Vec2{0, swing * 0.06 * h};
    return bezier(from, control, to, e);
}

// Computes the ship from the elapsed time alone, with no state kept between frames, so the
// rehearsal and the real flight agree. e is the place on the leg, c how far the ship is settled at
// a planet, s its size and g how far the gate is open. Modes without a flight keep the starting
// values: the ship rests at its own world.
StarShip starShip(int mode, int world, double elapsed, double w, double h, double u, double t) {
    const int next = std::min(world + 1, 9);
    double e = 0, c = 1, s = 1, g = 0;
    int rest = world;
    if (mode == WorldCleared) {
        // Leaves its planet at 0.3 s, reaches the gate at 2.3 s, shrinks into it.
        g = smoothstep((elapsed - 1.6) / 0.8);
        // A flight of 2 s that stops at e = 0.5, where drawStarMap puts the gate. At 1.3 s v is
        // 0.5 and e is 0.25.
        const double v = 0.5 * (elapsed - 0.3);
        e = v < 0 ? 0 : v > 1 ? 0.5 : 0.5 * smoothstep(v);
        c = elapsed < 0.3 ? 1 : elapsed < 0.6 ? 1 - (elapsed - 0.3) / 0.3 : 0;
        // Shrinks from 2.1 s to 2.9 s down to 0.15, the size from which StarFlight starts to grow.
        s = elapsed < 2.1 ? 1 : 1 - 0.85 * smoothstep((elapsed - 2.1) / 0.8);
    } else if (mode == StarFlight) {
        // Grows out of the gate and reaches the next planet at 2.5 s.
        g = elapsed < 0.6 ? 1 : 1 - smoothstep((elapsed - 0.6) / 0.8);
        // Takes up the leg at the gate, e = 0.5, and ends on the next planet at 2.5 s; only then
        // does c start to rise, settling the ship by 3.0 s.
        e = 0.5 + 0.5 * smoothstep((elapsed - 0.2) / 2.3);
        s = 0.15 + 0.85 * smoothstep(elapsed / 0.6);
        c = smoothstep(2 * (elapsed - 2.5));
        rest = next;
    }
    StarShip ship;
    // The leg's ends are the planets' centres, so changing between the two formulas does not make
    // the ship jump.
    ship.pos = c > 0.99 ? planetCentre(rest, w, h) : routePoint(world, e, w, h);
    // A settled ship hovers 1.25 radii above the planet's centre and bobs. Both shifts are
    // weighted by c, so they blend in and out with the arrival and departure.
    ship.pos.y -= 1.25 * planetRadius(rest, w, h) * c;
    ship.pos.y += 4 * u * std::sin(2.2 * t) * c;
    if (c > 0.5) {
        ship.heading = -90;
    } else {
        const Vec2 here = routePoint(world, e, w, h);
        // At the end of the leg there is no point further on to aim at, so the ship faces right,
        // as it does in StarFlight from 2.5 s until c passes 0.5.
        const Vec2 ahead = e >= 1 ? here + Vec2{1, 0} : routePoint(world, std::min(e + 0.02, 1.0), w, h);
        ship.heading = std::atan2(ahead.y - here.y, ahead.x - here.x) / game::kRad;
    }
    ship.size = s;
    ship.gate = g;
    ship.atPlanet = c;
    return ship;
}

// ---- the screen ---------------------------------------------------------------------

Map::Map(int code, Preview) {
    // Only reads the progress: it saves, logs and ends nothing, which is what lets paintAheadMap
    // build a map just to rehearse it.
    const game::Progress& p = store::progress();
    const MapCode c = mapCodeOf(code);
    mode = c.mode;
    world = c.world;
    loop = c.loop ? 1 : 0;
    if (mode == FlyToLevel) {
        // The run's stage decides both level and world here, whatever world the code names: stage
        // 23 is level 23 in world 2. Without a starting level in the code the ship comes from the
        // level before; for level 0 that is -1, which shipPath takes as the entry.
        level = std::clamp(p.runStage, 0, 99);
        world = level / 10;
        fromLevel = c.fromLevel >= 0 ? c.fromLevel : level - 1;
    } else if (mode == BrowseStars) {
        world = mapReach(p).runWorld;
    }
    // Codes never asked for keep to the star map's ten worlds.
    world = std::clamp(world, 0, 9);
}

// Sets up the fields through the preview constructor first, since the steps below depend on mode
// and world. Creating a map this way has lasting effects in MoreSoon mode: it closes the run and
// saves.
Map::Map(int code) : Map(code, Preview{}) {
    game::Progress& p = store::progress();
    if (mode == MoreSoon) {
        // The released campaign ends here. The run's score is recorded as
        // a finished run's would be, before the run is closed: ending it
        // without that lost the score for good.
        if (p.runActive)
            scoreRank = game::recordRunScore(p, 10 * (world + 1), static_cast<std::int64_t>(std::time(nullptr)));
        game::endRun(p);
        store::saveProgress();
    }
    platform::logInfo("screen", "map");
    platform::logInfo("map", "mode %d world %d level %d", mode, world + 1, level + 1);
    if (scoreRank >= 0)
        platform::logInfo("map", "score %lld takes place %d", static_cast<long long>(p.runScore), scoreRank + 1);
}

// Field coordinates of station i, held 95 units off the sides. Heights are limited to 150 to 720
// and then squeezed from a span of 570 to 480: 720 becomes 630, 435 becomes 390 and 150 stays. The
// lowest station is thus well above kEntry.
Vec2 Map::stationAt(int i) const {
    Vec2 p = stationRaw(world % 10, std::clamp(i, 0, 9));
    p.x = std::clamp(p.x, 95.0, game::kBaseFieldW - 95);
    p.y = 150 + (std::clamp(p.y, 150.0, 720.0) - 150) * 16 / 19;
    return p;
}

// Gives the ship's place and direction in field units and returns whether to show it. The
// direction defaults to straight up, for a ship that rests.
bool Map::shipPath(const MapReach& r, Vec2* pos, Vec2* dir) const {
    const int b = 10 * world;
    if (mode == BrowseWorld) {
        *pos = stationAt(std::clamp(r.reached - b, 0, 9));
        *dir = {0, -1};
        // The ship is shown on the map of the world the run is in and on the one that holds the
        // next uncleared level; elsewhere the clamped position goes unused.
        return r.runWorld == world || (b <= r.reached && r.reached <= b + 9);
    }
    *dir = {0, -1};
    if (fromLevel == level) {  // Continue: the dragonfly waits at its station
        *pos = stationAt(level - b);
        return true;
    }
    // A start outside this world becomes the entry at the bottom: flying from level 19 to 20 gives
    // from = -1 in world 2.
    const int from = fromLevel - b;
    const Vec2 p0 = from >= 0 && from <= 9 ? stationAt(from) : kEntry;
    const Vec2 p2 = stationAt(level - b);
    // Bows the path 25 units to one side at its middle, the side depending on whether the
    // destination is odd or even.
    const Vec2 control = (p0 + p2) * 0.5 + Vec2{(level - b) % 2 ? 50.0 : -50.0, 0};
    // The ship waits 0.5 s and arrives at 2.1 s; the rest of the 3.1 s is spent at the
    // destination.
    const double v = std::clamp((elapsed - 0.5) / 1.6, 0.0, 1.0);
    const double e = v * v * (3 - 2 * v);
    *pos = bezier(p0, control, p2, e);
    // The direction is the step over the next 2% of the curve, about 3.6 units midway between
    // stations 180 apart. Close to the end, or when the step is almost nothing, the upward default
    // stays, so the heading is not taken from a zero vector.
    if (e + 0.02 < 1) {
        const Vec2 d = bezier(p0, control, p2, e + 0.02) - *pos;
        if (d.x * d.x + d.y * d.y >= 1e-6) *dir = d;
    }
    return true;
}

// With 12 levels reached, world 1 leaves its first two stations blank, since beasts stand there,
// marks the third "13" and the later ones "?".
std::string Map::stationLabel(int i, const MapReach& r) const {
    const int L = 10 * world + i;
    if (L < r.reached) return "";
    if (L == r.reached || (mode == FlyToLevel && L == level)) return std::to_string(L + 1);
    return "?";
}

// Both update and paintAhead draw through here, so the rehearsal asks for the same sprites as the
// frames that follow.
void Map::drawMaps(app::Ctx& ctx) {
    if (mode == FlyToLevel || mode == BrowseWorld)
        drawWorldMap(ctx);
    else
        drawStarMap(ctx);
}

// How long a flight lasts before leaveWhenDue ends it, and how much time paintAhead rehearses. The
// default serves just the rehearsal, since the other modes do not time out. A ship already at its
// level needs only a short pause.
double Map::flightSeconds() const {
    switch (mode) {
    case FlyToLevel: return fromLevel == level ? 1.6 : 3.1;
    case WorldCleared: return 5.4;
    case StarFlight: return 3.4;
    default: return 0.5;
    }
}

// Draws the whole flight in advance, without input or overlay, so that the sprite sizes it will
// need are requested now. Returns how many were queued.
int Map::paintAhead(const app::Ctx& ctx) {
    aheadQueued = true;
    gfx::PaintAhead ahead;
    // A frame of its own: no input and no overlay.
    app::Ctx c;
    // Size and scales must match the real frame's, because the sprites' scales are worked out from
    // them.
    c.w = ctx.w;
    c.h = ctx.h;
    c.uiScale = ctx.uiScale;
    c.textScale = ctx.textScale;
    c.clickTaken = true;
    // The rehearsal overwrites the clock and shipLabel; both are put back below so that the real
    // flight starts where it was.
    const double was = elapsed;
    const Vec2 label = shipLabel;
    const double end = flightSeconds();
    // 120 steps a second, both ends included: the 0.5 s of a still map takes 61 passes.
    for (int tick = 0; tick <= static_cast<int>(120 * end); ++tick) {
        elapsed = tick / 120.0;
        c.time = ctx.time + elapsed;
        drawMaps(c);
    }
    elapsed = was;
    shipLabel = label;
    return ahead.queued();
}

// Rehearses a map before it is opened, through a temporary one that leaves the progress as it is.
int paintAheadMap(const app::Ctx& ctx, int code) {
    Map preview(code, Map::Preview{});
    return preview.paintAhead(ctx);
}

void Map::update(app::Ctx& ctx) {
    // Taken before the rehearsal, so that the first frame's extra work counts as time spent when
    // the next screen's parts are considered below.
    const double start = app::nowSeconds();
    // Before the first frame's own requests: what the frame asks for first
    // is then already in the painter threads' hands, and the flight's later
    // sizes follow.
    if (!aheadQueued) {
        const double t0 = app::nowSeconds();
        const int queued = paintAhead(ctx);
        platform::logInfo("ahead", "map: %d sprites for the painter threads (%.1f ms)", queued,
                          1000 * (app::nowSeconds() - t0));
        // The level's side panels, painted while the ship flies: its first
        // frame would paint them itself.
        if (mode == FlyToLevel)
            gfx::paintPanelsAhead(ctx, gfx::fieldView(ctx, std::clamp(gfx::wideFieldW(), game::kBaseFieldW,
                                                                       game::kMaxFieldW)));
    }
    // A long frame counts as at most 0.1 s, so a stall slows the flight instead of skipping part
    // of it.
    elapsed += std::min(ctx.dt, 0.1);
    drawBackdrop(ctx);
    drawMaps(ctx);
    // After the drawing, which shows the frame as it was before the click,
    // and before the widgets, so a station or planet takes its click first.
    if (mode == BrowseWorld) clickStation(ctx);
    if (mode == BrowseStars) clickPlanet(ctx);
    if (mode == MoreSoon) moreSoonPanel(ctx);

    ui::begin(ctx, focus);
    if (mode == MoreSoon) {
        const double u = ctx.uiScale;
        // For the first second the button is neither drawn nor usable, while the panel fades in.
        if (elapsed > 1.0 &&
            ui::button(ctx, focus, {0.5 * ctx.w - 140 * u, 0.86 * ctx.h, 280 * u, 50 * u}, i18n::T("pause.menu"),
                       ui::Style::Primary)) {
            // A score that entered the table is named on the high-score
            // screen first, as after a lost run.
            if (scoreRank >= 0)
                nav::overMenu(nav::Scores, scoreRank);
            else
                nav::root(nav::Menu, 0);
        }
        ui::end(focus);
        return;
    }
    if (mode == BrowseStars || mode == BrowseWorld) {
        if (ui::backButton(ctx, focus)) nav::pop();
        // Must stay between ui::begin and ui::end: the stations and planets are focus spots beside
        // the back button.
        chooseByKeys(ctx);
        ui::end(focus);
        return;
    }
    ui::end(focus);
    // Comes after the drawing so that the time handed over covers the frame's own work.
    if (mode == StarFlight) drawNestAhead(ctx, app::nowSeconds() - start);
    if (mode == FlyToLevel) drawPlayAhead(ctx, app::nowSeconds() - start);
    leaveWhenDue(ctx);
}

void Map::leaveWhenDue(app::Ctx& ctx) {
    const bool fire = (ctx.held & input::ActFire) != 0;
    bool skip = false;
    // From the first frame without fire held, the next press counts as a skip.
    if (!fire) holdFire = false;
    // For the first 0.4 s nothing skips, so the click or key that opened the map cannot end it at
    // once.
    if (elapsed > 0.4) {
        bool key = ctx.mousePressed;
        for (app::UiKey k : ctx.keys) key = key || k == app::UiKey::Ok || k == app::UiKey::Back;
        // A fire press counts only once the press from the screen before
        // has been let go.
        skip = key || (fire && !holdFire);
    }
    // Codes never asked for stay until Back is pressed.
    if (mode != FlyToLevel && mode != WorldCleared && mode != StarFlight) return;
    if (skip || elapsed > flightSeconds()) leave();
}

void Map::leave() {
    // update may run again before the next screen takes over; the flag lets just one request
    // through.
    if (done) return;
    done = true;
    if (mode == FlyToLevel)
        nav::replace(nav::Play, 0);
    else if (mode == WorldCleared)
        nav::replace(nav::Tunnel, tunnelCode({.world = world, .loop = loop != 0}));
    else if (mode == StarFlight)
        nav::replace(nav::Hangar, nestNext());
}

// From the flight's second frame on: its first paints the map's own
// pictures. A frame that has taken long already draws no part, so that it
// stays within two vsyncs; what is left undrawn when the flight ends the
// nest paints.
void Map::drawNestAhead(const app::Ctx& ctx, double spent) {
    if (!nestAhead) {
        // The first call only creates the helper; the parts are drawn from the next frame on.
        nestAhead = std::make_shared<NestAhead>(nestNext());
        return;
    }
    if (1000 * spent < kNestAheadAfterMs) nestAhead->step(ctx);
}

// As the nest ahead. A part waits for the painter threads to finish what
// was asked before: the first finds the side panels painted, which it would
// otherwise paint itself, and the first frame's sprites go before the
// level's.
void Map::drawPlayAhead(const app::Ctx& ctx, double spent) {
    if (!playAhead) {
        playAhead = std::make_shared<PlayAhead>();
        return;
    }
    if (1000 * spent < kNestAheadAfterMs && gfx::gpuAsyncQueued() == 0) playAhead->step(ctx);
}

// Planets up to the map's own world can be chosen even when the progress does not reach them, as
// long as they are open. With 12 levels reached and world 0, that is worlds 0 and 1.
bool Map::worldChoosable(int k, const MapReach& r) const {
    return worldOpen(k) && (r.reached >= 10 * k || world >= k);
}

// The keyboard's counterpart of clickStation and clickPlanet: it offers the same targets, as
// squares round the same reach.
void Map::chooseByKeys(app::Ctx& ctx) {
    const MapReach r = mapReach(store::progress());
    if (mode == BrowseStars) {
        for (int k = 0; k < 10; ++k) {
            if (!worldChoosable(k, r)) continue;
            const Vec2 c = planetCentre(k, ctx.w, ctx.h);
            const double reach = 1.1 * planetRadius(k, ctx.w, ctx.h);
            if (ui::focusSpot(ctx, focus, {c.x - reach, c.y - reach, 2 * reach, 2 * reach})) chooseWorld(k);
        }
        return;
    }
    const gfx::View v = gfx::fieldView(ctx);
    for (int i = 0; i < 10; ++i) {
        const int L = 10 * world + i;
        if (L > r.selectable) continue;
        // The focus square uses the station's resting place, while the click test follows the
        // bobbing.
        const Vec2 at = toScreen(v, stationAt(i));
        const double reach = (i == 9 ? 34 : 28) * v.scale;
        if (ui::focusSpot(ctx, focus, {at.x - reach, at.y - reach, 2 * reach, 2 * reach})) chooseLevel(L);
    }
}

// Runs before the widgets and sets clickTaken, so that one press does not act twice.
void Map::clickStation(app::Ctx& ctx) {
    if (!ctx.mousePressed || ctx.clickTaken) return;
    const MapReach r = mapReach(store::progress());
    const gfx::View v = gfx::fieldView(ctx);
    const double t = ctx.time;
    for (int i = 0; i < 10; ++i) {
        const int L = 10 * world + i;
        if (L > r.selectable) continue;
        // Where the drawing put the bobbing station this frame.
        const Vec2 at = stationAt(i) + Vec2{0, 2.5 * std::sin(1.6 * t + 0.9 * i)};
        // 28 field units, or 34 for the big last station, in pixels; compared squared below to
        // save a root.
        const double reach = (i == 9 ? 34 : 28) * v.scale;
        if (game::dist2({ctx.mouseX, ctx.mouseY}, toScreen(v, at)) < reach * reach) {
            ctx.clickTaken = true;
            chooseLevel(L);
            return;
        }
    }
}

void Map::clickPlanet(app::Ctx& ctx) {
    if (!ctx.mousePressed || ctx.clickTaken) return;
    const MapReach r = mapReach(store::progress());
    for (int k = 0; k < 10; ++k) {
        if (!worldChoosable(k, r)) continue;
        const Vec2 c = planetCentre(k, ctx.w, ctx.h);
        const double rho = planetRadius(k, ctx.w, ctx.h);
        // A circle a tenth larger than the planet, measured from its resting centre.
        if (game::dist2({ctx.mouseX, ctx.mouseY}, c) < 1.1 * rho * 1.1 * rho) {
            ctx.clickTaken = true;
            chooseWorld(k);
            return;
        }
    }
}

void Map::chooseWorld(int k) {
    cue(Cue::Tick);
    // Pushed on top of the star map, so the back button there returns to it.
    nav::push(nav::Map, mapCode({.mode = BrowseWorld, .world = k}));
}

void Map::chooseLevel(int L) {
    game::Progress& p = store::progress();
    cue(Cue::Tick);
    platform::logInfo("map", "start level %d", L + 1);
    // A run already on this level keeps its score, lives and gear.
    // startNewRun's own push is replaced by the request below.
    if (!p.runActive || p.runStage != L) startNewRun(L, true);
    // Where the ship sets out from. After a finished loop it is 99, which lies outside worlds 0 to
    // 8, so there the flight begins at the entry. Otherwise it is the furthest level: with 12
    // stages cleared and a run on level 10, the ship flies from world 1's third station back to
    // its first. If it equals the chosen level, the ship waits there instead.
    int from;
    if (p.loopsCleared > 0) {
        from = 99;
    } else {
        const int best = p.runActive ? std::max(p.stagesCleared, p.runStage) : p.stagesCleared;
        from = best < 0 ? 0 : std::min(best, 99);
    }
    nav::overMenu(nav::Map, mapCode({.mode = FlyToLevel, .fromLevel = from}));
}

// ---- world map ---------------------------------------------------------------------

void Map::drawWorldMap(app::Ctx& ctx) {
    const game::Progress& p = store::progress();
    const MapReach r = mapReach(p);
    const gfx::View v = gfx::fieldView(ctx);
    const double u = ctx.uiScale, t = ctx.time, sc = v.scale;
    const double fw = v.fieldW * sc, fh = game::kFieldH * sc;
    const int b = 10 * world;

    gfx::gpuFillRect(0, 0, ctx.w, ctx.h, 0x05040c, 0.62);
    // Holds the sprites below to the field until gpuClearClip; the side planet is drawn after
    // that, as it lies outside.
    gfx::gpuSetClip(v.ox, v.oy, fw, fh);
    gfx::drawStageGround(v, world, b + 3, 400 * world + 1800);
    gfx::gpuFillRect(v.ox, v.oy, fw, fh, 0x000000, 0.18);

    // Painted at the resolution of a 40-unit glow and stretched to each size below. The floor of
    // 0.1 keeps the scale above zero in tiny windows.
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, std::max(40 * sc / 64, 0.1));
    // Leg -1 leads from the entry to the first station. Nine dots stand on the tenths of each leg,
    // leaving its ends to the discs.
    for (int z = -1; z <= 8; ++z) {
        const Vec2 from = z < 0 ? kEntry : stationAt(z);
        const Vec2 to = stationAt(z + 1);
        // Browsing lights a leg once the station it leads to is cleared; a flight also lights the
        // leg into its destination. With 4 levels reached in world 0, browsing lights legs up to
        // station 3, and a flight to level 4 up to station 4.
        const bool lit = mode == BrowseWorld ? b + z + 1 < r.reached : b + z < r.reached && z < level - b;
        for (int k = 1; k <= 9; ++k) {
            // The pulse runs along the path towards the later stations.
            const double s = 0.5 * std::sin(4 * t - (10 * z + k) * 0.45) + 0.5;
            const Vec2 at = from + (to - from) * (k / 10.0);
            if (lit)
                gfx::blitAdd(glow, v, at, 9 * (0.8 + 0.4 * s), 0, 0xffd070, 0.75 + 0.3 * s);
            else
                gfx::blitAdd(glow, v, at, 6 * (0.8 + 0.4 * s), 0, 0xd0d8ff, 0.25 + 0.3 * s);
        }
    }

    for (int i = 0; i < 10; ++i) {
        const int L = b + i;
        const bool current = (mode == BrowseWorld && L == r.reached) || (mode == FlyToLevel && L == level);
        // Cleared wins over current, so a replayed level keeps its cleared disc and its beast.
        const int state = L < r.reached ? 1 : current ? 2 : 0;
        const Vec2 at = stationAt(i) + Vec2{0, 2.5 * std::sin(1.6 * t + 0.9 * i)};
        gfx::blit(gfx::painted("station", paintStation, state, i == 9, 80, sc), v, at, 80, 0, 1);
        if (state == 0)
            gfx::blitAdd(glow, v, at + Vec2{12, -12}, 10 * (0.5 * std::sin(3 * t + 1.7 * i) + 0.5), 0, 0xffffff, 0.6);
        else if (state == 2)
            gfx::blitAdd(glow, v, at, 70 + 10 * std::sin(4 * t), 0, 0xb080ff, 0.6);

        if (state == 1) {
            const game::BeastSpec& spec = game::beastFor(L);
            const double size = i == 9 ? 74 : 58;
            // The scale makes the painted picture match its size on screen: a beast of 116 units
            // shown at 58 is painted at half scale.
            SDL_Texture* tex = gfx::painted("beast", gfx::beastPainter(L), 0, L, spec.size, size * sc / spec.size);
            gfx::Motion m = gfx::beastMotion(L);
            m.time = t;
            // Offsets each beast's motion by its level so that neighbours do not move in step.
            m.phase = 0.37 * L;
            gfx::blitMoving(tex, v, at, size, spec.upright ? 0 : 180, 1, m, 8);
        }
    }

    const unsigned moteColour = gfx::worldGlow(world);
    for (int k = 0; k < 18; ++k) {
        // Each mote rises from below the field to above it in about 14 to 25 s, four speeds taking
        // turns. Its brightness is 0 at both ends, which hides the jump back to the bottom.
        const double q = std::fmod((0.04 + 0.01 * (k & 3)) * t + 0.173 * k, 1.0);
        // The added 600 keeps the sum positive, since fmod would keep a negative sign and put the
        // mote off the field.
        const Vec2 at{std::fmod(30 * std::sin(0.5 * t + k) + 137 * k + 600, 600), 820 - 860 * q};
        gfx::blitAdd(glow, v, at, 10 + 6 * (k % 3), 0, moteColour, 0.35 * std::sin(std::numbers::pi * q));
    }

    Vec2 ship, dir;
    const bool shown = shipPath(r, &ship, &dir);
    if (shown) {
        for (int j = 1; j <= 14; ++j) {
            // dir is not normalised: the trail stretches with the speed.
            const Vec2 at = ship - dir * (6.0 * j) + Vec2{4 * std::sin(3 * t + 2.1 * j), 4 * std::cos(1.7 * j)};
            const double fade = 1 - j / 15.0;
            gfx::blitAdd(glow, v, at, 8 + 10 * fade, 0, j % 2 ? 0xffe0a0 : 0xffffff, 0.8 * fade);
        }
        // In degrees, with straight up as -90; the 90 added when drawing turns that into the
        // upright pose.
        const double heading = std::atan2(dir.y, dir.x) / game::kRad;
        SDL_Texture* ring = gfx::painted("ring", gfx::paintRing, 0, 0, 128, std::max(160 * sc / 128, 0.1));
        const double rr = std::fmod(0.9 * t, 1.0);
        gfx::blitAdd(ring, v, ship, 60 + 70 * rr, 0, 0xffe080, 0.8 * (1 - rr));
        // The dragonfly hovers up and left of its station so as not to cover it, while the ring
        // stays on the station. The place is kept in a member, and the caption below is set above
        // it.
        shipLabel = ship + Vec2{-34, -30 + 3 * std::sin(2.4 * t)};
        const game::Loadout gear = shipLoadout(p);
        const double k = sc >= 0.99 ? 0.75 * u : 0.85;
        SDL_Texture* light = gfx::painted("light", gfx::paintLight, 0, 0, 64, std::max(40 * sc / 64, 0.1));
        gfx::blitAdd(light, v, shipLabel, 120 * k, 0, gfx::weaponColor(gear.weapon), 0.6);
        drawDragonfly(v, shipLabel, gear, heading + 90, k, t);
    }
    gfx::gpuClearClip();

    // A preview has no overlay: its words and lines are left out.
    cairo_t* cr = ctx.overlay;
    if (cr && shown && mode == BrowseWorld) {
        const Vec2 at = toScreen(v, shipLabel - Vec2{0, 52});
        orn::text(cr, at.x, at.y, i18n::T("map.here"), 15 * u, 200 * u, gfx::Align::Center,
                  plainInk(u, 0xffffff, std::max(1.2, 1.8 * u)));
    }
    if (cr) gfx::strokeRoundedRect(cr, {v.ox + 2 * u, v.oy + 2 * u, fw - 4 * u, fh - 4 * u}, 0, 4 * u, 0xe8c060, 0.9);

    for (int i = 0; cr && i < 10; ++i) {
        const std::string label = stationLabel(i, r);
        if (label.empty()) continue;
        const bool destination = mode == FlyToLevel && b + i == level;
        const Vec2 at = toScreen(v, stationAt(i));
        orn::text(cr, at.x, at.y, label, 15 * u, 40 * u, gfx::Align::Center,
                  plainInk(u, destination ? 0xffffff : 0xd8d0c0, std::max(1.0, 1.2 * u)));
    }

    // The side columns appear only where the margin beside the field is wide enough for them. The
    // right column is centred as if that margin were as wide as the left.
    if (v.ox > 160 * u) {
        const double lx = 0.5 * v.ox, h = ctx.h;
        if (cr) {
            orn::text(cr, lx, 0.3 * h, worldNumber("map.world", world + 1), 18 * u, v.ox - 30 * u, gfx::Align::Center,
                      orn::inkGold(u));
            orn::text(cr, lx, 0.3 * h + 40 * u, worldName(world + 1), 26 * u, v.ox - 30 * u, gfx::Align::Center,
                      plainInk(u, 0xffffff, std::max(1.2, 2 * u)));
            char key[24];
            std::snprintf(key, sizeof key, "world.%d_sub", world + 1);
            orn::Ink tag = plainInk(u, 0xd8d0e8, std::max(1.0, 1.2 * u));
            tag.bold = false;
            orn::text(cr, lx, 0.3 * h + 78 * u, i18n::T(key), 14 * u, v.ox - 40 * u, gfx::Align::Center, tag);
        }

        const double rx = v.ox + fw + 0.5 * v.ox;
        const double ps = std::min(0.17 * h, 0.32 * v.ox);
        SDL_Texture* planet = gfx::paintedAsync("planet", gfx::paintPlanet, world, 0, 256, ps / gfx::kPlanetRadius, true);
        gfx::blit(planet, identityView(t), {rx, 0.42 * h + 3 * u * std::sin(0.7 * t)}, 256 * ps / gfx::kPlanetRadius, 0, 1);
        char progress[32];
        // With 23 levels reached, world 1 shows 10 / 10, world 2 shows 3 / 10 and world 3 shows 0
        // / 10.
        std::snprintf(progress, sizeof progress, "%d / %d", std::clamp(r.reached - b, 0, 10), 10);
        if (cr) orn::text(cr, rx, 0.42 * h + 1.45 * ps + 18 * u, progress, 18 * u, v.ox, gfx::Align::Center, orn::inkGold(u));
    }

    // Later loops continue the count: level index 4 in loop 1 is announced as 105.
    if (cr && mode == FlyToLevel && elapsed > 2) banner(ctx, worldNumber("levels.level", p.runLoop * 100 + level + 1));
}

// ---- star map ----------------------------------------------------------------------

void Map::drawStarMap(app::Ctx& ctx) {
    const game::Progress& p = store::progress();
    const MapReach r = mapReach(p);
    const double w = ctx.w, h = ctx.h, u = ctx.uiScale, t = ctx.time;
    const gfx::View view = identityView(t);
    // A preview has no overlay: its words and lines are left out.
    cairo_t* cr = ctx.overlay;

    gfx::gpuFillRect(0, 0, w, h, 0x05040c, 0.62);

    for (int a = 0; cr && a <= 8; ++a) {
        const Vec2 ca = planetCentre(a, w, h), cb = planetCentre(a + 1, w, h);
        const double ra = 1.25 * planetRadius(a, w, h), rb = 1.25 * planetRadius(a + 1, w, h);
        const bool reachedNext = r.reached >= 10 * (a + 1);
        for (int j = 0; j <= 40; ++j) {
            const Vec2 at = routePoint(a, j / 40.0, w, h);
            // Leaves out dots within 1.25 radii of either planet, the ring where a settled ship
            // hovers.
            if (game::dist2(at, ca) < ra * ra || game::dist2(at, cb) < rb * rb) continue;
            const double q = 0.35 * std::sin(3 * t - 0.6 * j + a) + 0.65;
            if (reachedNext)
                gfx::fillCircle(cr, at.x, at.y, 4.2 * u, 0xffd166, 0.95 * q);
            else
                gfx::fillCircle(cr, at.x, at.y, 3 * u, 0xa6bfff, 0.7 * q);
        }
    }

    for (int k = 0; k < 10; ++k) {
        const Vec2 c = planetCentre(k, w, h);
        const double rho = planetRadius(k, w, h);
        const Vec2 bob = c + Vec2{0, 2 * u * std::sin(0.6 * t + k)};
        const bool open = worldOpen(k);
        // The map's own world and those before it count as discovered even when the progress is
        // behind, as in worldChoosable.
        const bool discovered = r.reached >= 10 * k || world >= k;
        const bool cleared = r.reached >= 10 * (k + 1);
        // The sprite is 256 units across and its globe has radius kPlanetRadius, so at this size
        // the globe comes out rho pixels in radius.
        const double size = 256 * rho / gfx::kPlanetRadius;
        // The ten globes are painted on the painter threads; each appears
        // when it is ready.
        SDL_Texture* tex = gfx::paintedAsync("planet", gfx::paintPlanet, k, 0, 256, rho / gfx::kPlanetRadius, true);
        if (!open)
            gfx::gpuBlitTintedRotated(tex, bob.x, bob.y, size, size, 0, 0x202028, 0.85, false);
        else if (!discovered)
            gfx::gpuBlitTintedRotated(tex, bob.x, bob.y, size, size, 0, 0x707080, 0.95, false);
        else
            gfx::blit(tex, view, bob, size, 0, 1);

        if (cr && cleared) {
            cairo_new_path(cr);
            cairo_arc(cr, bob.x, bob.y, 1.22 * rho, 0, 2 * std::numbers::pi);
            cairo_set_source_rgba(cr, 1.0, 0.8, 0.35, 0.75 + 0.2 * std::sin(2 * t + k));
            cairo_set_line_width(cr, 3 * u);
            cairo_stroke(cr);
            gfx::pk::gem(cr, bob.x + 0.86 * rho, bob.y - 0.86 * rho, 7 * u, 0xffd060);
        }
        if (open && !discovered)
            gfx::blit(gfx::painted("maplock", paintLock, 0, 0, 64, 0.9 * u), view, bob, 64 * 0.9 * u, 0, 1);

        // Grey for worlds that are not open, gold for discovered ones, pale for open ones still
        // locked. Closed worlds get the "map.soon" caption in place of the padlock.
        orn::Ink ink = !open ? orn::inkPlain(u, 0x7a7a88) : discovered ? orn::inkGold(u) : orn::inkPlain(u, 0xb0b0c0);
        ink.outlineWidth = std::max(1.0, 1.4 * u);
        if (cr) orn::text(cr, c.x, c.y + 1.32 * rho + 14 * u, worldName(k + 1), 13 * u, 0.1 * w, gfx::Align::Center, ink);
        if (cr && !open)
            orn::text(cr, c.x, c.y, i18n::T("map.soon"), 15 * u, 2 * rho, gfx::Align::Center,
                      plainInk(u, 0x9aa0c0, std::max(1.0, 1.2 * u)));
    }

    const StarShip ship = starShip(mode, world, elapsed, w, h, u, t);
    const bool flight = mode == WorldCleared || mode == StarFlight;
    if (flight && ship.gate > 0.01) {
        const double g = ship.gate;
        // The middle of the leg, where starShip ends one flight and begins the other.
        const Vec2 gate = routePoint(world, 0.5, w, h);
        const double radius = 46 * u * g;
        SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 1);
        gfx::blitAdd(glow, view, gate, 4.2 * radius, 0, 0x8a60ff, 0.7 * g);
        gfx::blitAdd(glow, view, gate, 2 * radius, 0, 0xffffff, 0.6 * g);
        static constexpr double kRingColour[4][3] = {{1.0, 0.8, 0.35}, {0.65, 0.45, 1.0}, {0.4, 0.85, 1.0}, {1.0, 0.5, 0.85}};
        for (int i = 0; cr && i < 4; ++i) {
            const double ri = (1 - 0.2 * i) * radius;
            cairo_save(cr);
            cairo_translate(cr, gate.x, gate.y);
            // Neighbouring rings turn in opposite directions at different speeds.
            cairo_rotate(cr, (i % 2 ? -0.9 : 0.7) * t + 0.4 * i);
            cairo_scale(cr, 1, 0.62);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -ri);
            cairo_line_to(cr, ri, 0);
            cairo_line_to(cr, 0, ri);
            cairo_line_to(cr, -ri, 0);
            cairo_close_path(cr);
            // The path survives the restore, but the squashed scale does not, so the stroke has an
            // even width all round.
            cairo_restore(cr);
            cairo_set_source_rgba(cr, kRingColour[i][0], kRingColour[i][1], kRingColour[i][2], 0.9 * g);
            cairo_set_line_width(cr, (3.2 - 0.5 * i) * u);
            cairo_stroke(cr);
        }
        for (int j = 0; j < 14; ++j) {
            // Sparks fall into the gate from all around.
            const double q = std::fmod(0.8 * t + 0.137 * j, 1.0);
            // Successive sparks are about 137 degrees apart, which spreads them round the gate
            // without visible spokes.
            const double angle = 2.399 * j + 0.5 * t, d = 2.2 * radius * (1 - q);
            const Vec2 at = gate + Vec2{d * std::cos(angle), 0.62 * d * std::sin(angle)};
            gfx::blitAdd(glow, view, at, 8 * u * (1 - 0.5 * q), 0, j % 2 ? 0xffe0a0 : 0xa080ff, g * q);
        }
    }
    if (mode == WorldCleared && elapsed < 2.5) {
        // The cleared planet's halo rises over 0.8 s, then fades between 1.8 s and 2.5 s, as the
        // ship reaches the gate.
        const double a = 0.6 * smoothstep(elapsed / 0.8) * (1 - smoothstep((elapsed - 1.8) / 0.7));
        gfx::blitAdd(gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 1), view, planetCentre(world, w, h),
                     5 * planetRadius(world, w, h), 0, 0xffd070, a);
    }
    if (ship.size > 0.05) {
        const game::Loadout gear = shipLoadout(p);
        const double f = 0.75 * u * ship.size;
        gfx::blitAdd(gfx::painted("light", gfx::paintLight, 0, 0, 64, 0.625), view, ship.pos, 120 * f, 0,
                     gfx::weaponColor(gear.weapon), 0.6);
        drawDragonfly(view, ship.pos, gear, ship.heading + 90, f, t);
    }
    if (!cr) return;
    if (ship.atPlanet > 0.99 && mode != WorldCleared)
        orn::text(cr, ship.pos.x, ship.pos.y - 52 * u, i18n::T("map.here"), 15 * u, 200 * u, gfx::Align::Center,
                  plainInk(u, 0xffffff, std::max(1.2, 1.8 * u)));

    ui::screenTitle(ctx, i18n::T("map.title"));
    // Waits until the ship has reached the planet, at 2.5 s, before naming the world.
    if (mode == StarFlight && elapsed > 2.6) banner(ctx, worldTitle(std::min(world + 1, 9)));
    if (mode == WorldCleared && elapsed > 0.3) {
        char text[512];
        if (elapsed < 2.4) {
            // The translation is used as the format and must take one string, the world's title.
            std::snprintf(text, sizeof text, i18n::T("map.cleared"), worldTitle(world).c_str());
            banner(ctx, text);
        } else {
            banner(ctx, i18n::T("map.bonus"));
        }
    }
}

// The "More soon" panel over the star map, with rings rippling around the
// next world's planet.
void Map::moreSoonPanel(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double w = ctx.w, h = ctx.h, u = ctx.uiScale;
    const int next = std::min(world + 1, 9);
    const Vec2 c = planetCentre(next, w, h);
    const double radius = planetRadius(next, w, h);
    for (int i = 0; i < 3; ++i) {
        // Three rings a third of a cycle apart; each grows from 1.2 to 2.1 radii in 2 s while it
        // fades to nothing.
        const double q = std::fmod(0.5 * ctx.time + i / 3.0, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, (1.2 + 0.9 * q) * radius, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 1.0, 0.85, 0.45, 0.7 * (1 - q));
        cairo_set_line_width(cr, 2.5 * u);
        cairo_stroke(cr);
    }
    const double a = smoothstep((elapsed - 0.3) / 0.8);
    if (a <= 0) return;
    const double pw = std::min(720 * u, 0.62 * w);
    const double top = 0.13 * h;
    // Panel and texts are drawn into one group and faded together; faded one by one, the panel
    // would show through the letters.
    cairo_push_group(cr);
    ui::panel(cr, {0.5 * w - 0.5 * pw, top, pw, 170 * u}, 16 * u, 1);
    orn::text(cr, 0.5 * w, top + 52 * u, i18n::T("soon.title"), 34 * u, pw - 60 * u, gfx::Align::Center,
              orn::inkGold(u));
    orn::Ink body = plainInk(u, 0xf0e8ff, std::max(1.0, 1.4 * u));
    body.bold = false;
    orn::text(cr, 0.5 * w, top + 110 * u, i18n::T("soon.body"), 18 * u, pw - 60 * u, gfx::Align::Center, body);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

// Uses the full constructor, so making a MoreSoon map already records the score and ends the run.
std::unique_ptr<app::Screen> makeMap(int code) { return std::make_unique<Map>(code); }

}  // namespace screens
