// The hoofed machines of the Orbital Shipyard, seen from above: the mecha
// moose with coolant tubes, a chest core and sparking antlers, and the mecha
// stallion galloping with a furnace on its back and a cable tail.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/beasts/beasts_w7_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::clockwork {

// ---- mecha moose ------------------------------------------------------------------------

namespace {

// One source for the hull's colour, shared by the upper legs, the hull, the head and the muzzle,
// so they change together.
unsigned mooseHullColour() { return dark(kCopper, 0.2); }

// A leg's parts; x coordinates are the right side's.
struct MooseLeg {
    // lower, rod and upper hold x and y of the start, then of the end. upper ends where lower
    // begins, at the knee. hoof is the hoof's centre; hoofTop and hoofBottom are the vertical
    // range given to its metal fill, which is taller than the hoof.
    double lower[4], rod[4], hoof[2], hoofTop, hoofBottom, upper[4];
    std::uint32_t seed;
};

// Works from the ground up: shin, rod, hoof, then the thigh plate over the shin's upper end, and
// last the knee gear over the joint.
void mooseLeg(cairo_t* cr, const MooseLeg& g, int s) {
    piston(cr, g.lower[0] * s, g.lower[1], g.lower[2] * s, g.lower[3], 10, kSteel);
    piston(cr, g.rod[0] * s, g.rod[1], g.rod[2] * s, g.rod[3], 3.5, kCopper);
    const double hx = g.hoof[0] * s, hy = g.hoof[1];
    ellipse(cr, hx, hy, 9, 7);
    metalFill(cr, kGunmetal, hx - 9, g.hoofTop, hx + 9, g.hoofBottom, 0.8, kPlain, kNoSeed);
    pk::line(cr, hx, hy - 5, hx, hy + 5, 1, 0x000000, 0.6);
    limbPlate(cr, g.upper[0] * s, g.upper[1], g.upper[2] * s, g.upper[3], 28, 16, mooseHullColour(), 12, g.seed);
    // The knee is read from the thigh's end point, so the gear and glow follow if upper is edited.
    // lower has to be moved by hand.
    const double kx = g.upper[2] * s, ky = g.upper[3];
    gear(cr, kx, ky, 6.5, 10, kCopper, 0.3, 0, 0);
    pk::glowDot(cr, kx, ky, 3.25, kCyan, 0.5);
}

void mooseHull(cairo_t* cr) {
    sym(cr, {0, -72, 36, -72, 64, -54, 64, -22, 64, 12, 50, 34, 50, 62, 50, 96, 44, 126, 0, 128});
}

void mooseMuzzle(cairo_t* cr) {
    sym(cr, {0, -146, 16, -146, 24, -138, 22, -124, 20, -112, 26, -100, 0, -90});
}

// The glass of a coolant tube: rounded at both ends, a little narrower below.
void tubeGlass(cairo_t* cr, double x) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 6, 40);
    cairo_line_to(cr, x - 5, 104);
    // Angles grow clockwise on screen, since y points down. Going backwards from pi to 0 passes
    // below the centre, so this end bulges to y = 109; the other arc bulges up to y = 34. Plain
    // cairo_arc would bend both ends into the tube.
    cairo_arc_negative(cr, x, 104, 5, kPi, 0);
    cairo_line_to(cr, x + 6, 40);
    cairo_arc_negative(cr, x, 40, 6, 0, -kPi);
    cairo_close_path(cr);
}

// Builds the tube in layers: dark glass, liquid, bubbles, outline, highlight, brass bands, feed
// pipe. Offsets from x are not multiplied by s, so shading and highlight fall on the same side in
// both tubes.
void coolantTube(cairo_t* cr, int s) {
    const double x = 30 * s;
    tubeGlass(cr, x);
    fill(cr, 0x06121C, 0.9);
    clipTo(cr, [&] { tubeGlass(cr, x); });
    // The liquid starts at y = 52 and leaves the glass above it dark. The rectangle is wider and
    // deeper than the tube; the clip gives it the rounded bottom.
    rect(cr, x - 7, 52, x + 7, 112);
    pk::linearSource(cr, x - 6, 0, x + 6, 0,
                     {{0, kCyan, 0.25}, {0.35, light(kCyan, 0.5), 0.9}, {1, dark(kCyan, 0.5), 0.5}});
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) pk::glowDot(cr, x + (i % 2 ? 2 : -2), 60 + 10 * i, 2, 0xFFFFFF, 0.8);
    cairo_restore(cr);
    // The glass is outlined after the clip ends, so the full width of the line shows.
    tubeGlass(cr, x);
    stroke(cr, light(kCyan, 0.6), 0.6, 0.8);
    pk::line(cr, x - 2.5, 42, x - 2.5, 100, 1.2, 0xFFFFFF, 0.45);
    for (double yc : {38, 72, 106}) {
        rect(cr, x - 8, yc - 3, x + 8, yc + 3);
        metalFill(cr, kBrass, x - 8, yc - 3, x + 8, yc + 3, 0.6, kPlain, kNoSeed);
    }
    // The pipe ends at (±22, 6), about 29.7 from the core's centre. The core's disc has radius 30
    // and is drawn later, so it just covers the end.
    pipe(cr, {x, 34}, {x, 22}, {26.0 * s, 14}, {22.0 * s, 6}, 4, kCopper);
}

// Draws a disc, three copper rings of radius 24, 18 and 12, rivets, then the glow, glass and bolts
// on top. It expects the coolant tubes to be painted already, since it hides their pipe ends.
void chestCore(cairo_t* cr) {
    metalDisc(cr, 0, -14, 30, kGunmetal, 1.2);
    for (int k = 1; k <= 3; ++k) {
        const double r = 30 - 6 * k;
        circle(cr, 0, -14, r);
        stroke(cr, k == 2 ? dark(kCopper, 0.3) : kCopper, 1, 3.4);
        // Butt-capped: the feed pipes left them so.
        cairo_new_path(cr);
        // The highlight's centre is shifted 0.8 up and left, and the arc runs from the left over
        // the top to 20 degrees past it, so the rings look lit from the upper left.
        cairo_arc(cr, -0.8, -14.8, r, 180 * kDeg, 290 * kDeg);
        stroke(cr, light(kCopper, 0.6), 0.7, 1);
    }
    for (int n = 0; n < 16; ++n)
        rivet(cr, 27 * std::cos(22.5 * n * kDeg), -14 + 27 * std::sin(22.5 * n * kDeg), 1.1, kBrass);
    pk::glowDot(cr, 0, -14, 22, kCyan, 0.7);
    pk::glass(cr, 0, -14, 8, 8, kCyan);
    for (int i = 0; i < 5; ++i) {
        // The bolts stand at -130, -70, -10, 50 and 110 degrees, which leaves a gap of 120 between
        // the last and the first. They run from the glass edge at radius 8 to the disc's rim at
        // 30, with a seed apiece.
        const double a = (-130 + 60 * i) * kDeg;
        bolt(cr, 8 * std::cos(a), -14 + 8 * std::sin(a), 30 * std::cos(a), -14 + 30 * std::sin(a), 200 + i, kCyan,
             0.6);
    }
}

void antler(cairo_t* cr, int s) {
    struct Tip {
        double x, y;
    };
    // The tips are stored because two later steps need the same points: the tines end there, and
    // the knobs and sparks are drawn there once the palm is down. Their x already carries the
    // side.
    Tip tips[5];
    // Tips move back from the head's midline in steps of 19.5 and forward by 2.4, with the middle
    // pair pushed eight further: j = 1 is at y = -134.4, j = 2 at -144.8.
    for (int j = 0; j < 5; ++j)
        tips[j] = {(62 + 19.5 * j) * s, -132 - 2.4 * j - (j == 2 || j == 3 ? 8 : 0)};
    for (int j = 0; j < 5; ++j)
        blade(cr, (60 + 16.5 * j) * s, -102 - 2.4 * j, tips[j].x, tips[j].y, 10, -0.06 * s, kCopper, 0.9);
    // The beam comes after the tines and before the palm, which starts at x = 44 and covers the
    // beam's end at 52 along with the tine roots.
    piston(cr, 14 * s, -102, 52 * s, -98, 11, kBrass);
    cairo_new_path(cr);
    cairo_move_to(cr, 44 * s, -92);
    cairo_curve_to(cr, 70 * s, -74, 116 * s, -80, 136 * s, -106);
    cairo_curve_to(cr, 134 * s, -116, 128 * s, -120, 124 * s, -120);
    cairo_curve_to(cr, 100 * s, -112, 72 * s, -114, 46 * s, -106);
    cairo_close_path(cr);
    metalFill(cr, kBrass, 44 * s, -120, 136 * s, -74, 1.4, 30, 47);
    // Five grooves share a start at (56, -96) and spread toward the tines, ending between x = 64
    // and 130.
    for (int k = 0; k < 5; ++k) {
        curve(cr, 56 * s, -96, (70 + 10 * k) * s, -96 - 2 * k, (80 + 12 * k) * s, -100 - 3 * k, (64 + 16.5 * k) * s,
              -110 - 2.2 * k);
        groove(cr, 0.8, 0.4);
    }
    for (int j = 0; j < 6; ++j) rivet(cr, (64 + 12 * j) * s, -86 - 2.4 * j, 1, kBrass);
    // The sparks differ between the sides: their seeds are one apart.
    const std::uint32_t seed0 = s < 0 ? 300 : 301;
    // A spark joins a tip to the next, so the last tip has none. Seeds step by 7: 300, 307, 314,
    // 321 on the left and 301, 308, 315, 322 on the right, with no value shared.
    for (int j = 0; j < 5; ++j) {
        const Tip t = tips[j];
        circle(cr, t.x, t.y, 3.2);
        metalFill(cr, kGold, t.x - 3, t.y - 3, t.x + 3, t.y + 3, 0.5, kPlain, kNoSeed);
        pk::glowDot(cr, t.x, t.y, 7, kCyan, 0.9);
        if (j < 4) bolt(cr, t.x, t.y, tips[j + 1].x, tips[j + 1].y, seed0 + 7 * j, kCyan, 0.55);
    }
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, (22 + 7 * i) * s, -100, 1.8, 6);
        stroke(cr, kCopper, 1, 1.4);
    }
}

}  // namespace

// The order carries the overlaps: legs under the hull, tubes under the chest core, head plate
// under the antlers, and the muzzle over the antlers' inner ends.
void paintMoose(cairo_t* cr) {
    const unsigned hull = mooseHullColour();
    constexpr MooseLeg kLegs[] = {
        {.lower = {70, -56, 78, -78}, .rod = {74, -56, 81, -72}, .hoof = {78, -81}, .hoofTop = -88,
         .hoofBottom = -68, .upper = {46, -36, 70, -56}, .seed = 70},
        {.lower = {62, 102, 66, 126}, .rod = {66, 102, 69, 120}, .hoof = {66, 129}, .hoofTop = 116,
         .hoofBottom = 136, .upper = {42, 80, 62, 102}, .seed = 71},
    };
    // The table holds right-hand coordinates, and both entries are drawn for both signs, giving
    // four legs. They come before the hull, which covers the thighs' inner ends.
    for (int s : kSides)
        for (const MooseLeg& g : kLegs) mooseLeg(cr, g, s);

    mooseHull(cr);
    metalFill(cr, hull, -64, -72, 64, 128, 1.8, 80, 33);
    clipTo(cr, [&] { mooseHull(cr); });
    fur(cr, 0, 26, 66, 104, 260, 35, 4.5);
    // The flanks are shaded unequally on purpose of the last argument: 0.2 on the left, 0.45 on
    // the right. The shading lies over the fur and inside the hull's clip.
    for (int s : kSides) flankShade(cr, 30 * s, 66 * s, 0.05, 0.02, 0, s < 0 ? 0.2 : 0.45);
    cairo_restore(cr);
    // Seven belly plates shrink from a half-width of 10 to 6.4. At the middle a plate runs from y0
    // - 6.25 to y0 + 6.5, which is 12.75 against a step of 13.5, so 0.75 of hull shows between
    // them.
    for (int F = 0; F <= 6; ++F) {
        const double y0 = 28 + 13.5 * F, w = 10 - 0.6 * F;
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y0 - 4);
        cairo_curve_to(cr, -0.5 * w, y0 - 7, 0.5 * w, y0 - 7, w, y0 - 4);
        cairo_line_to(cr, 0.8 * w, y0 + 5);
        cairo_curve_to(cr, 0.4 * w, y0 + 7, -0.4 * w, y0 + 7, -0.8 * w, y0 + 5);
        cairo_close_path(cr);
        metalFill(cr, F % 2 ? kBrass : kCopper, -w, y0 - 7, w, y0 + 7, 0.8, kPlain, kNoSeed);
    }
    for (int s : kSides) coolantTube(cr, s);
    // Has to follow the tubes, whose feed pipes end just inside its rim.
    chestCore(cr);

    sym(cr, {0, -104, 20, -104, 30, -90, 32, -78, 34, -64, 34, -58, 0, -52});
    metalFill(cr, hull, -34, -104, 34, -52, 1.2, 20, 43);
    for (int s : kSides) blade(cr, 22 * s, -90, 46 * s, -76, 12, 0.15 * s, kBrass, 0.8);
    for (int s : kSides) antler(cr, s);
    mooseMuzzle(cr);
    metalFill(cr, hull, -26, -146, 26, -90, 1.4, 24, 53);
    clipTo(cr, [&] { mooseMuzzle(cr); });
    fur(cr, 0, -116, 24, 28, 50, 55, 3);
    cairo_restore(cr);
    sym(cr, {0, -143, 11, -143, 17, -137, 16, -128, 15, -120, 9, -118, 0, -118});
    metalFill(cr, kBrass, -17, -143, 17, -118, 0.8, 10, 57);
    for (int s : kSides) {
        // The tilt takes the sign of the side as x does, so the nostrils slant as mirror images.
        ellipse(cr, 8 * s, -135, 3.2, 4.2, 0.4 * s);
        fill(cr, 0x081018, 1);
        pk::glowDot(cr, 8 * s, -135, 5, kCyan, 0.8);
        lensEye(cr, 19 * s, -106, 4.5, kCyan);
    }
    pk::gem(cr, 0, -110, 5, kCyan);
    pk::filigree(cr, -10, -98, 10, -98, 0.2, kGold);
}

// ---- mecha stallion -----------------------------------------------------------------------

namespace {

constexpr unsigned kDarkSteel = 0x4A4C5C;

void stallionBody(cairo_t* cr) {
    sym(cr, {0, -62, 30, -62, 44, -48, 44, -22, 44, 8, 38, 28, 40, 54, 42, 84, 30, 100, 0, 96});
}

void stallionNeck(cairo_t* cr) {
    sym(cr, {0, -112, 16, -112, 22, -98, 24, -84, 26, -68, 32, -56, 0, -50});
}

// A galloping leg from hip P through knee K to hoof F.
struct Gallop {
    // The x values are signed for their own side and are not mirrored later, unlike those in
    // MooseLeg.
    double px, py, kx, ky, fx, fy;
};

void stallionLeg(cairo_t* cr, const Gallop& g, std::uint32_t i) {
    // (ux, uy) is the unit vector from knee to hoof, used to place the parts near the hoof. Knee
    // and hoof must differ, or len is zero and the division gives no usable direction. The first
    // leg has the offset (-2, -34), so the vector is about (-0.06, -1).
    const double len = std::hypot(g.fx - g.kx, g.fy - g.ky), ux = (g.fx - g.kx) / len, uy = (g.fy - g.ky) / len;
    const double theta = std::atan2(uy, ux);
    limbPlate(cr, g.kx, g.ky, g.fx, g.fy, 13, 9, kDarkSteel, 6, 90 + i);
    // A short thick cuff, from nine to five units before the hoof's centre along the shin.
    piston(cr, g.fx - 9 * ux, g.fy - 9 * uy, g.fx - 5 * ux, g.fy - 5 * uy, 12, kSteel);
    // The extra quarter turn lays the longer radius, 9.5, along the shin instead of across it.
    ellipse(cr, g.fx, g.fy, 8, 9.5, theta + kPi / 2);
    metalFill(cr, kGunmetal, g.fx - 9, g.fy - 9, g.fx + 9, g.fy + 9, 0.8, kPlain, kNoSeed);
    // The shoe opens toward the knee.
    cairo_new_path(cr);
    // The arc covers 2.3 radians either side of the shin's direction, about 264 degrees, and
    // leaves an opening of roughly 96.
    cairo_arc(cr, g.fx, g.fy, 6.5, theta - 2.3, theta + 2.3);
    stroke(cr, kCyan, 0.9, 1.6);
    pk::glowDot(cr, g.fx + 7 * ux, g.fy + 7 * uy, 5, kCyan, 0.6);
    // The thigh follows the shin so that it overlaps it at the knee, and the gear then covers the
    // joint. The seeds 80 + i and 90 + i stay distinct for the four legs.
    limbPlate(cr, g.px, g.py, g.kx, g.ky, 28, 15, kDarkSteel, 10, 80 + i);
    gear(cr, g.kx, g.ky, 6, 10, kCopper, 0.3, 0, 0);
    pk::glowDot(cr, g.kx, g.ky, 3, kCyan, 0.5);
}

// A rib: an arc about (cx, cy) from a0 to a1 degrees, a dark bed under a
// gold band, six rivets inside it.
struct Rib {
    double cx, cy, r, a0, a1;
};

void rib(cairo_t* cr, const Rib& b) {
    const double a0 = b.a0 * kDeg, a1 = b.a1 * kDeg;
    // The arc is laid twice because the first stroke uses up the path. The gold line is thinner,
    // so the dark bed shows on both sides of it.
    cairo_new_path(cr);
    cairo_arc(cr, b.cx, b.cy, b.r, a0, a1);
    stroke(cr, dark(kGold, 0.5), 1, 3);
    cairo_new_path(cr);
    cairo_arc(cr, b.cx, b.cy, b.r, a0, a1);
    stroke(cr, kGold, 1, 1.6);
    for (int k = 0; k <= 5; ++k) {
        // Rivets start and stop 0.15 radians inside the rib's ends. On a rib of 180 degrees that
        // puts them about 32.6 degrees apart. Dividing by 5.0 keeps the fraction; an integer
        // division would give 0 up to k = 4.
        const double a = a0 + 0.15 + k / 5.0 * (a1 - a0 - 0.3);
        rivet(cr, b.cx + (b.r - 4) * std::cos(a), b.cy + (b.r - 4) * std::sin(a), 1.1, kGold);
    }
}

}  // namespace

// Painted from below upward: tail cables, legs, body with ribs, saddle cloth and furnace, neck,
// mane, head. The legs' hips and the cables' roots lie under the body.
void paintStallion(cairo_t* cr) {
    for (int j = 0; j <= 12; ++j) {
        // Thirteen cable ends spread from x = -22 to 46, so the tail swings to the right. The ends
        // lie furthest back near t = 0.55 and curve forward to y = 125 and 127 at the sides.
        const double t = j / 12.0, ex = 68 * t - 22, ey = 136 - 20 * std::abs(t - 0.55);
        // Lays the same curve afresh for both strokes, the wide dark one and the thin bright one
        // over it, since stroking uses up the path.
        auto cable = [&] { curve(cr, 0, 90, 10 * t - 4, 108, ex - 22, ey - 16, ex, ey); };
        cable();
        stroke(cr, dark(kSteel, 0.55), 1, 3);
        cable();
        stroke(cr, j % 3 ? light(kSteel, 0.45) : kGold, 0.95, 1.3);
        pk::glowDot(cr, ex, ey, 4, kCyan, 0.8);
    }
    piston(cr, 0, 84, 0, 98, 9, kBrass);
    // Each corner posed differently: a gallop, not a mirror image.
    constexpr Gallop kLegs[] = {{-28, -34, -42, -70, -44, -104},
                                {28, -34, 46, -58, 38, -80},
                                {-30, 62, -44, 96, -38, 126},
                                {30, 62, 48, 82, 60, 106}};
    // The index picks the leg and also shifts its seeds. The bound is written out, so it has to
    // change with the table.
    for (std::uint32_t i = 0; i < 4; ++i) stallionLeg(cr, kLegs[i], i);

    stallionBody(cr);
    metalFill(cr, kDarkSteel, -44, -62, 44, 100, 1.8, 70, 61);
    clipTo(cr, [&] { stallionBody(cr); });
    fur(cr, 0, 18, 44, 80, 200, 65, 4);
    // The right ribs are shorter than the left ones, not their mirror images.
    constexpr Rib kRibs[] = {{-30, -34, 26, -100, 80},
                             {-22, 68, 24, -150, 30},
                             {30, -34, 26, 100, 260},
                             {22, 68, 24, 150, 300}};
    for (const Rib& b : kRibs) rib(cr, b);
    segment(cr, 0, 60, 0, 96);
    groove(cr, 1.2, 0.6);
    for (int s : kSides) flankShade(cr, 24 * s, 46 * s, 0.05, 0.02, 0, s < 0 ? 0.2 : 0.45);
    cairo_restore(cr);

    ellipse(cr, 0, 8, 34, 42);
    enamelFill(cr, kRuby, -34, -34, 34, 50, 1.6, kGold);
    ellipse(cr, 0, 8, 29, 37);
    constexpr double kDash[] = {2, 1.6};
    cairo_set_dash(cr, kDash, 2, 0);
    stroke(cr, kGold, 0.8, 0.7);
    // A dash pattern stays in the cairo state until changed. Without this reset the later strokes
    // would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int s : kSides) {
        pk::filigree(cr, 6 * s, -26, 26 * s, -12, 0.3 * s, kGold);
        // The bend is negated here as well as mirrored by s, so the rear scrolls mirror the front
        // ones across the cloth's middle at y = 8.
        pk::filigree(cr, 6 * s, 42, 26 * s, 28, -0.3 * s, kGold);
        pk::gem(cr, 30 * s, 8, 3.2, kCyan);
    }
    ellipse(cr, 0, 8, 20, 26);
    metalFill(cr, kCopper, -20, -18, 20, 34, 1.4, 24, 63);
    // The furnace mouth is layered: dark opening, amber glow, then five bars in front, so the fire
    // appears behind the grate.
    rect(cr, -11, 6, 11, 22);
    fill(cr, 0x120604, 1);
    pk::glowDot(cr, 0, 14, 17, kAmber, 0.9);
    for (double x : {-11.0, -5.5, 0.0, 5.5, 11.0}) piston(cr, x, 6, x, 22, 2.2, kGunmetal);
    dial(cr, 0, -8, 7.5, 4.3, 5.9);
    // The rivets form a circle of radius 23 around an ellipse of 20 by 26, so they sit on the
    // copper at the front and back and on the enamel at the sides.
    for (int j = 0; j < 14; ++j) {
        const double a = 2 * kPi * j / 14;
        rivet(cr, 23 * std::cos(a), 8 + 23 * std::sin(a), 1, kBrass);
    }

    stallionNeck(cr);
    metalFill(cr, kDarkSteel, -32, -112, 32, -50, 1.4, 30, 67);
    clipTo(cr, [&] { stallionNeck(cr); });
    fur(cr, 0, -82, 26, 32, 60, 69, 3);
    cairo_restore(cr);
    // Eleven mane blades alternate sides, even k to the left and odd k to the right. A root starts
    // two units across the midline from its tip, so the blades cross at the crest. Tips reach from
    // 22 to 34 units out further back.
    for (int k = 0; k <= 10; ++k) {
        const double sg = k % 2 ? 1 : -1;
        blade(cr, -2 * sg, -104 + 5.6 * k, sg * (22 + 1.2 * k), -90 + 5.6 * k, 9, -0.12 * sg,
              k % 3 ? kCopper : kGold, 0.8);
        pk::energyLine(cr, 6 * sg, -101 + 5.6 * k, sg * (18 + 1.2 * k), -92 + 5.6 * k, kAmber, 0.35);
    }
    // Six gems along the midline, drawn after the blades so that they cover the crossing roots.
    for (int j = 0; j <= 5; ++j) pk::gem(cr, 0, -100 + 9 * j, 2.4, kAmber);
    for (int s : kSides) blade(cr, 8 * s, -106, 13 * s, -122, 7, 0.1 * s, kCopper, 0.8);
    // The head's tip reaches y = -142, past the sprite's edge, and is cut there.
    sym(cr, {0, -142, 11, -142, 16, -134, 16, -122, 18, -108, 21, -98, 0, -92});
    metalFill(cr, kDarkSteel, -21, -142, 21, -92, 1.2, 16, 71);
    sym(cr, {0, -140, 7, -140, 11, -135, 11, -130, 10, -127, 6, -126, 0, -126});
    metalFill(cr, kBrass, -11, -140, 11, -126, 0.6, kPlain, kNoSeed);
    curve(cr, -13, -122, -4, -125, 4, -125, 13, -122);
    stroke(cr, kRuby, 1, 2.4);
    for (int s : kSides) {
        ellipse(cr, 5.5 * s, -135, 2, 2.6, 0.4 * s);
        fill(cr, 0x081018, 1);
        pk::glowDot(cr, 5.5 * s, -135, 3.5, kCyan, 0.8);
        // The half-width is added after mirroring, so the left edge stays the smaller x on both
        // sides.
        rect(cr, 16 * s - 2, -118, 16 * s + 2, -108);
        metalFill(cr, kCopper, 16 * s - 2, -118, 16 * s + 2, -108, 0.6, kPlain, kNoSeed);
        lensEye(cr, 12.5 * s, -112, 3.4, kCyan);
    }
    pk::gem(cr, 0, -122, 3.2, kCyan);
    pk::gem(cr, 0, -106, 3, kRuby);
}

}  // namespace gfx::clockwork
