// The detachable parts that are sprites of their own (turrets, fans, eyes,
// cores, ...) and the gun barrel on a turret, in the colours of the beast's
// world. Both are drawn in a 64-unit square, "up" being -y.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

using pm::kPi;

struct Tone {
    unsigned metal, accent, glow;
};

// Metal, accent and glow of each world, 0..9.
Tone tone(int world) {
    static constexpr Tone t[10] = {
        {0x8a9aa8, 0xe07a5a, 0x60e8ff}, {0xa07850, 0xd04a28, 0xffb040}, {0x5a6078, 0xe23cc8, 0x48e8ff},
        {0x7a6a90, 0x6a4ad8, 0xc0a0ff}, {0xb0c8e0, 0x3a7ab8, 0x9ae8ff}, {0x4a3a36, 0xff5020, 0xffa040},
        {0x6a8a50, 0x2a8a3a, 0xc0ff60}, {0xb08a40, 0x8a5a2a, 0x60c0ff}, {0xc0a890, 0xd07a50, 0xffe0a0},
        {0x4a3858, 0x5ad890, 0x9aff70},
    };
    // A world outside the table takes the nearest row, so -1 gives row 0 and 12 gives row 9;
    // without the clamp the index would leave the array.
    return t[std::clamp(world, 0, 9)];
}

// Adds a full circle to the current path and paints nothing. The new sub-path keeps cairo_arc from
// drawing a line to the circle from an earlier point, but older path segments stay, so a caller
// that wants the circle alone has to start from an empty path.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void turret(cairo_t* cr, const Tone& t) {
    disc(cr, 0, 0, 20);
    pk::metal(cr, t.metal, -20, -20, 20, 20, 1.2);
    disc(cr, 0, 0, 13);
    pk::metal(cr, pk::dark(t.metal, 0.2), -13, -13, 13, 13, 0.8);
    // Studs 45 degrees apart in the ring between the two discs: at radius 16.5 with size 1.3 they
    // cover 15.2 to 17.8, inside 13 to 20.
    for (int i = 0; i < 8; ++i) {
        disc(cr, 16.5 * std::cos(i * kPi / 4), 16.5 * std::sin(i * kPi / 4), 1.3);
        pk::src(cr, pk::light(t.metal, 0.4), 1);
        cairo_fill(cr);
    }
    pk::filigree(cr, -14, 12, 14, 12, 0.3, t.accent);
}

void fan(cairo_t* cr, const Tone& t) {
    for (int i = -4; i <= 4; ++i) {
        const double g = 0.32 * i - kPi / 2;  // blade 0 points straight up
        // Odd blades are the long ones. In C++ -3 % 2 is -1, so the test is against 0; a test for
        // 1 would shorten the odd blades on the left.
        const double L = (i % 2 != 0) ? 28 : 22;
        cairo_new_path(cr);
        // The root corners lie on a circle of radius 8, 0.24 rad apart, while the blades are 0.32
        // rad apart, which leaves a narrow gap between neighbours at the root.
        cairo_move_to(cr, 8 * std::cos(g - 0.12), 8 * std::sin(g - 0.12));
        cairo_line_to(cr, L * std::cos(g), L * std::sin(g));
        cairo_line_to(cr, 8 * std::cos(g + 0.12), 8 * std::sin(g + 0.12));
        cairo_close_path(cr);
        pk::linearSource(cr, 0, 0, L * std::cos(g), L * std::sin(g),
                         {{0, pk::dark(t.accent, 0.5)}, {0.7, pk::light(t.accent, 0.3)}, {1, 0xffffff}});
        cairo_fill(cr);
    }
    // Comes after the blades so that it lies over their roots.
    pk::segment(cr, 0, 2, 12, 9, pk::dark(t.accent, 0.3), 0);
}

void eye(cairo_t* cr, const Tone& t) {
    pk::segment(cr, 0, 0, 17, 15, pk::dark(t.metal, 0.4), 0);
    pk::eye(cr, 0, 0, 12, t.glow);
}

void pincers(cairo_t* cr, const Tone& t) {
    // One claw per side from the same points, with x multiplied by s. The shading box is symmetric
    // in x, so it serves both.
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 3 * s, 14);
        cairo_curve_to(cr, 20 * s, 4, 18 * s, -18, 4 * s, -26);
        cairo_curve_to(cr, 10 * s, -14, 10 * s, 2, 2 * s, 8);
        cairo_close_path(cr);
        pk::chitin(cr, s > 0 ? t.accent : pk::dark(t.accent, 0.15), -20, -26, 20, 14, 1);
        pk::line(cr, 6 * s, -6, 3 * s, -8, 0.8, 0xffffff, 0.5);
        pk::line(cr, 7 * s, -11, 4 * s, -13, 0.8, 0xffffff, 0.5);
        pk::line(cr, 8 * s, -16, 5 * s, -18, 0.8, 0xffffff, 0.5);
    }
    pk::segment(cr, 0, 16, 11, 9, pk::dark(t.accent, 0.25), 0);
}

void star(cairo_t* cr, const Tone& t) {
    pk::glowDot(cr, 0, 0, 26, t.glow, 0.5);
    // The rays are 0.45 rad apart, so the five spread only 0.9 rad to either side of up.
    for (int i = 0; i < 5; ++i) {
        const double g = (i - 2) * 0.45 - kPi / 2;  // the middle ray points straight up
        const double L = i == 2 ? 24 : 16;
        const double sg = std::sin(g), cg = std::cos(g);
        cairo_new_path(cr);
        // The base is a line of length 9 through the centre, at right angles to the ray: for the
        // middle ray sg is -1 and cg is 0, so it runs from (4.5, 0) to (-4.5, 0).
        cairo_move_to(cr, -4.5 * sg, 4.5 * cg);
        cairo_line_to(cr, L * cg, L * sg);
        cairo_line_to(cr, 4.5 * sg, -4.5 * cg);
        cairo_close_path(cr);
        pk::linearSource(cr, 0, 0, L * cg, L * sg, {{0, pk::dark(t.glow, 0.4), 0.95}, {1, 0xffffff, 0.95}});
        cairo_fill(cr);
    }
}

void fin(cairo_t* cr, const Tone& t) {
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -22);
    cairo_curve_to(cr, -14, -2, -6, 14, 6, 20);
    cairo_curve_to(cr, 14, 22, 12, 12, 4, 10);
    cairo_curve_to(cr, 2, 0, 8, -12, 8, -22);
    cairo_close_path(cr);
    pk::chitin(cr, t.accent, -14, -22, 14, 22, 0.9);
    // Spots shrink from radius 2.2 at (-4, -14) to 1.4 at (2, 10), following the bend of the fin.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        disc(cr, 1.5 * i - 4, 6 * i - 14, 2.2 - 0.2 * i);
        pk::src(cr, pk::light(t.accent, 0.55), 0.9);
        cairo_fill(cr);
    }
    pk::glowDot(cr, 6, 16, 6, t.glow, 0.8);
}

// Ivory in every world.
void horn(cairo_t* cr, const Tone&) {
    cairo_new_path(cr);
    cairo_move_to(cr, -7, 18);
    cairo_curve_to(cr, -8, 0, -4, -18, 2, -28);
    cairo_curve_to(cr, 4, -14, 8, 2, 7, 18);
    cairo_close_path(cr);
    pk::chitin(cr, 0xe8dcc0, -8, -28, 8, 18, 0.9);
    // Each ring sits 8 higher than the last and is 1 narrower, from 12 wide at i = 0 to 9 at i =
    // 3, to follow the taper.
    for (int i = 0; i < 4; ++i) pk::line(cr, 0.6 * i - 6, 10 - 8 * i, 6 - 0.4 * i, 8 - 8 * i, 0.6, 0x8a7a60, 0.6);
}

void core(cairo_t* cr, const Tone& t) {
    pk::glowDot(cr, 0, 0, 28, t.glow, 0.4);
    pk::segment(cr, 0, 0, 18, 15, pk::mix(t.accent, t.glow, 0.4), 0);
    for (int i = 0; i < 6; ++i) {
        const double g = i * kPi / 3;
        // The spokes start on a circle of radius 4 and end on a 14 by 12 ellipse, flattened like
        // the segment below them.
        pk::line(cr, 4 * std::cos(g), 4 * std::sin(g), 14 * std::cos(g), 12 * std::sin(g), 0.8, t.glow, 0.7);
    }
    pk::glowDot(cr, -5, -5, 6, 0xffffff, 0.6);
}

void shell(cairo_t* cr, const Tone& t) { pk::segment(cr, 0, 0, 20, 16, t.accent, 0); }

}  // namespace

void paintBeastPart(cairo_t* cr, int partKind, int world) {
    using Draw = void (*)(cairo_t*, const Tone&);
    // By game::PartKind; segments and anything above take the plain shell.
    static constexpr Draw kKinds[] = {turret, fan, eye, pincers, star, fin, horn, core, shell};
    // Only the low byte counts: 0x102 gives 2, the eye. The cast comes first so that a negative
    // kind also lands in range: -1 becomes 255 and then 8, the shell.
    const unsigned kind = std::min(static_cast<unsigned>(partKind) & 0xffu, 8u);
    cairo_save(cr);
    cairo_new_path(cr);
    kKinds[kind](cr, tone(world));
    cairo_restore(cr);
}

void paintBeastBarrel(cairo_t* cr, int world, int /*b*/) {
    const Tone t = tone(world);
    cairo_save(cr);
    for (int s : {1, -1}) {
        // Each tube is 5.2 wide around x = 4.5 or -4.5, which leaves a gap of 3.8 between the two.
        const double x = 4.5 * s;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 2.6, -28, 5.2, 26);
        pk::metal(cr, pk::dark(t.metal, 0.15), x - 2.6, -28, x + 2.6, -2, 0.7);
        cairo_rectangle(cr, x - 3.3, -30, 6.6, 3.5);
        pk::metal(cr, t.accent, 0, -30, 0, -26, 0.5);
    }
    // The hub is drawn last because the tubes end at y = -2, inside its radius of 10; it hides
    // their lower ends.
    cairo_new_path(cr);
    disc(cr, 0, 0, 10);
    pk::metal(cr, t.metal, -10, -10, 10, 10, 0.9);
    pk::glowDot(cr, 0, 0, 5, t.glow, 0.9);
    cairo_restore(cr);
}

}  // namespace gfx
