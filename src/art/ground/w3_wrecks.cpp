// The Asteroid Belt's machinery: lattice girders, the mining rigs and
// shafts of the fissure rock, and the station wreckage of the debris
// fields.
#include <algorithm>
#include <cmath>

#include "art/ground/w3_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w3 {

using gfx::pk::dark;
using gfx::pk::light;
using gfx::pk::src;

namespace {

// Draws girders, rigs, pits, solar panels and wreck parts as cairo vector shapes, scaled by the
// size passed in. Apart from the truss, the painters seed their own generator, so one seed repeats
// one picture, and inserting a draw from it changes what follows. Painting runs back to front:
// shadows, then bodies, then small details. The helpers share cairo's current path, so a shape
// must be filled or stroked before the next one starts. Trusses are reused as rig legs, pit rims
// and probe booms, and the probe hangs solar panels on its booms.
void quad(cairo_t* cr, P a, P b, P c, P d) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
}

// Consumes the current path, so several segments gathered beforehand are stroked in one go. The
// width is measured in the user space in force at this call, not in the one the path was built in.
void strokeWith(cairo_t* cr, u32 c, double a, double width) {
    src(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds a separate subpath and paints nothing; callers collect many of these and finish with one
// strokeWith.
void segment(cairo_t* cr, P a, P b) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
}

}  // namespace

// Builds a flat lattice girder of width w between two points: optional shadow, zigzag bracing with
// rungs, then two rails on top that hide the ends of the braces.
void truss(cairo_t* cr, double x0, double y0, double x1, double y1, double w, u32 c, bool shadow) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length is rejected along with one below 1;
    // past this point the division by len is sound.
    if (!(len >= 1)) return;
    // Half the width along the normal, so adding n reaches one rail and subtracting it reaches the
    // other.
    const P n{-dy / len * w / 2, dx / len * w / 2};
    // Serves twice: as the shadow's shift in both x and y, and as the target length of one lattice
    // bay.
    const double g = 1.1 * w;
    if (shadow) {
        quad(cr, {x0 + n.x + g, y0 + n.y + g}, {x1 + n.x + g, y1 + n.y + g}, {x1 - n.x + g, y1 - n.y + g},
             {x0 - n.x + g, y0 - n.y + g});
        src(cr, 0x000000, 0.35);
        cairo_fill(cr);
    }
    // At least two bays, so that a short girder still shows a zigzag. With len 100 and w 10, g is
    // 11 and m is 9, which stretches the bays to about 11.1.
    const int m = std::max(2, static_cast<int>(len / g));
    auto at = [&](double t) { return P{x0 + t * dx, y0 + t * dy}; };
    for (int i = 0; i < m; ++i) {
        // The starting rail alternates while the brace ends on the opposite one. Bay 0 runs from
        // the -n rail to the +n rail and bay 1 starts there, so the braces join into one zigzag.
        const P o = i % 2 ? n : P{-n.x, -n.y};
        const P a = at(static_cast<double>(i) / m), b = at(static_cast<double>(i + 1) / m);
        segment(cr, {a.x + o.x, a.y + o.y}, {b.x - o.x, b.y - o.y});
        segment(cr, {a.x + n.x, a.y + n.y}, {a.x - n.x, a.y - n.y});
    }
    strokeWith(cr, dark(c, 0.25), 1, 0.12 * w);
    // True when the +n rail lies toward smaller x and y, the side the light comes from. The two
    // rails then take opposite shades, whichever way round the end points are given.
    const bool aLit = n.x + n.y < 0;
    segment(cr, {x0 + n.x, y0 + n.y}, {x1 + n.x, y1 + n.y});
    strokeWith(cr, aLit ? light(c, 0.3) : dark(c, 0.3), 1, 0.2 * w);
    segment(cr, {x0 - n.x, y0 - n.y}, {x1 - n.x, y1 - n.y});
    strokeWith(cr, aLit ? dark(c, 0.3) : light(c, 0.3), 1, 0.2 * w);
}

// Paints a mining rig: feet, legs to them, a conveyor along one leg, a wheel on one foot, and the
// deck over the hub where the legs meet. The later layers cover the joints of the earlier ones.
void scaffold(cairo_t* cr, double x, double y, double s, u32 seed) {
    constexpr u32 base = 0x5A5246;
    Rng g(seed);
    // At least two feet are needed, because f[0] carries the wheel and f[1] the conveyor further
    // down without a size check.
    const int n = 2 + static_cast<int>(3 * g.unit());
    const double a0 = 2 * kPi * g.unit();
    std::vector<P> f;
    for (int k = 0; k < n; ++k) {
        // The feet are spread evenly round the hub and then nudged by up to 0.4 radians either
        // way, at 0.9 to 1.5 times s.
        const double ang = (0.8 * g.unit() - 0.4) + 2 * k * kPi / n + a0;
        const double dist = (0.9 + 0.6 * g.unit()) * s;
        f.push_back({x + dist * std::cos(ang), y + dist * std::sin(ang)});
    }
    for (const P& p : f) {
        fillCircle(cr, p.x + 0.06 * s, p.y + 0.06 * s, 0.14 * s, 0x000000, 0.45);
        circle(cr, p.x, p.y, 0.12 * s);
        radial(cr, p.x - 0.04 * s, p.y - 0.04 * s, 0, p.x, p.y, 0.12 * s, {{0, light(base, 0.25)}, {1, dark(base, 0.5)}});
        cairo_fill(cr);
    }
    for (const P& p : f) truss(cr, x, y, p.x, p.y, 0.16 * s, base, true);
    {
        const P dv{f[1].x - x, f[1].y - y};
        const double len = std::hypot(dv.x, dv.y);
        if (len > 0) {
            const P e{dv.x / len, dv.y / len}, pn{-e.y, e.x};
            // Moves the belt off the leg's axis. The leg reaches 0.08 s to the side, and the belt,
            // 0.07 s to either side of this 0.16 s line, covers 0.09 s to 0.23 s, so the two lie
            // side by side.
            const P off{pn.x * 0.16 * s, pn.y * 0.16 * s};
            const double wv = 0.07 * s;
            const P st{x + off.x, y + off.y}, en{f[1].x + off.x, f[1].y + off.y};
            quad(cr, {st.x + wv * pn.x, st.y + wv * pn.y}, {en.x + wv * pn.x, en.y + wv * pn.y},
                 {en.x - wv * pn.x, en.y - wv * pn.y}, {st.x - wv * pn.x, st.y - wv * pn.y});
            src(cr, 0x000000, 0.4);
            cairo_fill(cr);
            segment(cr, st, en);
            strokeWith(cr, 0x2A2620, 1, 1.6 * wv);
            // Lumps sit about 0.12 s apart, leaving both belt ends bare. A belt of 1.25 s gives m
            // = 10 and nine lumps, of which numbers 3, 6 and 9 take the brighter colour.
            const int m = static_cast<int>(len / (0.12 * s));
            if (m > 1)
                for (int i = 1; i < m; ++i)
                    fillCircle(cr, st.x + dv.x * i / m, st.y + dv.y * i / m, 0.55 * wv, i % 3 == 0 ? 0xA0601E : 0x6A4A2A,
                               0.9);
        }
    }
    {
        const double R = 0.24 * s;
        const P w = f[0];
        glow(cr, w.x, w.y, 2.2 * R, 0x6A3A14, 0.3);
        fillCircle(cr, w.x + 0.3 * R, w.y + 0.3 * R, R, 0x000000, 0.45);
        circle(cr, w.x, w.y, R);
        radial(cr, w.x - 0.4 * R, w.y - 0.4 * R, 0, w.x, w.y, R,
               {{0, light(base, 0.3)}, {0.6, base}, {1, dark(base, 0.55)}});
        cairo_fill(cr);
        // One random phase turns the six spokes together, and half a turn is range enough because
        // the spokes repeat every 60 degrees.
        const double ph = kPi * g.unit();
        for (int i = 0; i < 6; ++i) {
            const double an = i * kPi / 3 + ph;
            segment(cr, {w.x + 0.25 * R * std::cos(an), w.y + 0.25 * R * std::sin(an)},
                    {w.x + 0.9 * R * std::cos(an), w.y + 0.9 * R * std::sin(an)});
        }
        strokeWith(cr, dark(base, 0.6), 0.8, 0.1 * R);
        circle(cr, w.x, w.y, R);
        strokeWith(cr, dark(base, 0.75), 1, 0.08 * R);
        circle(cr, w.x, w.y, 0.22 * R);
        radial(cr, w.x - 0.07 * R, w.y - 0.07 * R, 0, w.x, w.y, 0.22 * R, {{0, 0xD0A060}, {1, 0x5A3A1A}});
        cairo_fill(cr);
    }
    const double W = (0.55 + 0.2 * g.unit()) * s;
    const double Hm = (0.45 + 0.15 * g.unit()) * s;
    const double rot = 0.8 * g.unit() - 0.4;
    // The path is built under the rotation and painted after the restore. Cairo keeps the current
    // path across a restore, so the rectangle stays turned while later coordinates are read in the
    // unrotated axes.
    cairo_save(cr);
    cairo_translate(cr, x + 0.12 * s, y + 0.12 * s);
    cairo_rotate(cr, rot);
    cairo_rectangle(cr, -W / 2, -Hm / 2, W, Hm);
    cairo_restore(cr);
    src(cr, 0x000000, 0.45);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_rectangle(cr, -W / 2, -Hm / 2, W, Hm);
    cairo_restore(cr);
    // Given in unrotated axes, so the metal shading keeps its direction whatever angle the deck
    // has.
    gfx::pk::metal(cr, 0x4E473C, x - W / 2, y - Hm / 2, x + W / 2, y + Hm / 2, std::max(0.5, 0.03 * s));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    // Four seams at fifths of the width split the deck into five equal plates.
    for (int i = 1; i <= 4; ++i) segment(cr, {-W / 2 + i * W / 5, -Hm / 2}, {-W / 2 + i * W / 5, Hm / 2});
    cairo_restore(cr);
    strokeWith(cr, 0x241F18, 0.5, std::max(0.3, 0.015 * s));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_rectangle(cr, -0.3 * W, -0.3 * Hm, 0.35 * W, 0.4 * Hm);
    cairo_restore(cr);
    gfx::pk::metal(cr, 0x6A5232, x - 0.3 * W, y - 0.3 * Hm, x + 0.1 * W, y + 0.1 * Hm, std::max(0.4, 0.02 * s));
    // The heap is moved 0.18 W along the deck's own turned axis, away from the cabin block, so it
    // stays on the deck for either sign of rot.
    const P heap{x + 0.18 * W * std::cos(rot), y + 0.18 * W * std::sin(rot) + 0.1 * Hm};
    for (int i = 0; i < 5; ++i) {
        const double lx = heap.x + (0.16 * g.unit() - 0.08) * s;
        const double ly = heap.y + (0.12 * g.unit() - 0.06) * s;
        fillCircle(cr, lx, ly, (0.03 + 0.02 * g.unit()) * s, 0x8A5222, 1);
    }
    glow(cr, heap.x, heap.y, 0.22 * s, 0xA05A18, 0.35);
    for (const P& p : f) {
        // A lamp just past the middle of each leg, at 55 percent of the way out, drawn last so
        // that its glow falls over the structure.
        const P M{x + 0.55 * (p.x - x), y + 0.55 * (p.y - y)};
        glow(cr, M.x, M.y, 0.3 * s, 0xD0A050, 0.22);
        fillCircle(cr, M.x, M.y, 0.035 * s, 0xF0D090, 0.85);
    }
}

// Paints a dark shaft ringed by girders and returns how many sides the ring has. The count is
// returned even for R below 1, where the chords are too short for truss to draw.
int minePit(cairo_t* cr, double x, double y, double R, u32 seed) {
    constexpr u32 wall = 0x3E3328;
    circle(cr, x, y, R);
    radial(cr, x - 0.25 * R, y - 0.25 * R, 0, x, y, R, {{0, 0x000000}, {0.7, 0x050403}, {1, dark(wall, 0.4)}});
    cairo_fill(cr);
    // cairo_arc draws a line from an existing current point to its start, so the path is emptied
    // before the arc.
    cairo_new_path(cr);
    // Lights the inner wall on the side of larger x and y, the one that faces the light.
    cairo_arc(cr, x, y, R, -0.1 * kPi, 0.6 * kPi);
    strokeWith(cr, light(wall, 0.25), 0.5, 0.08 * R);
    Rng g(seed);
    const int n = 6 + static_cast<int>(4 * g.unit());
    for (int k = 0; k < n; ++k) {
        // Neighbouring girders share their corner on the circle, which closes the ring. With n = 6
        // a chord is exactly R long, and more sides make it shorter.
        const double a = 2 * k * kPi / n, b = 2 * (k + 1) * kPi / n;
        truss(cr, x + R * std::cos(a), y + R * std::sin(a), x + R * std::cos(b), y + R * std::sin(b), 0.12 * R, 0x5A5246,
              false);
    }
    glow(cr, x + 0.1 * R, y + 0.1 * R, 0.6 * R, 0x8A3A10, 0.3);
    return n;
}

void solarPanel(cairo_t* cr, double x, double y, double s, u32 seed) {
    Rng g(seed);
    const double La = kPi * g.unit();
    const double K = (1.6 + 0.8 * g.unit()) * s;
    const double I = (0.6 + 0.25 * g.unit()) * s;
    const double J = -K / 2, H = -I / 2, G = 0.3 * K;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, La);
    cairo_move_to(cr, J, H);
    cairo_line_to(cr, G, H);
    // The jagged edge has its own generator, so changing its number of points leaves the draws
    // from g, and with them the dark cells and the stub, as they were.
    Rng g2(seed ^ 0x77u);
    // The points walk down the full height while x strays between 0.3 K and 0.5 K, so the tear
    // never passes the unbroken length.
    for (int i = 0; i <= 5; ++i) cairo_line_to(cr, G + 0.2 * K * g2.unit(), H + i * I / 5);
    cairo_line_to(cr, J, -H);
    cairo_close_path(cr);
    cairo_restore(cr);
    // The clip below consumes the path, so a copy is kept for the border. It is taken and later
    // appended under the same transform, since copied coordinates are in user space, and it must
    // be released with cairo_path_destroy.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_save(cr);
    linear(cr, x - s, y - s, x + s, y + s, {{0, 0x34405A}, {0.5, 0x1D2536}, {1, 0x10141E}});
    cairo_fill_preserve(cr);
    // Clipping to the torn outline lets the grid, dark cells and sheen be drawn as if the panel
    // were whole.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, La);
    for (int i = 1; i <= 6; ++i) segment(cr, {J + i * K / 7, H}, {J + i * K / 7, -H});
    segment(cr, {J, H + I / 3}, {-J, H + I / 3});
    segment(cr, {J, H + 2 * I / 3}, {-J, H + 2 * I / 3});
    strokeWith(cr, 0x5A6478, 0.5, std::max(0.4, 0.03 * s));
    for (int i = 0; i < 4; ++i) {
        // Cells are picked independently, so one may come up twice and turn darker: two coats at
        // 0.7 cover 0.91. A cell in the last column can be partly cut away by the tear.
        const int column = static_cast<int>(7 * g.unit()), row = static_cast<int>(3 * g.unit());
        cairo_rectangle(cr, J + column * K / 7, H + row * I / 3, K / 7, I / 3);
        src(cr, 0x06070A, 0.7);
        cairo_fill(cr);
    }
    quad(cr, {-0.45 * K, -0.45 * I}, {-0.1 * K, -0.45 * I}, {-0.3 * K, 0.45 * I}, {-0.45 * K, 0.45 * I});
    src(cr, 0x8A9AB8, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    strokeWith(cr, 0x6A7080, 0.85, std::max(0.6, 0.06 * s));
    const double q = g.unit();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, La);
    // The stub starts at the middle of the intact edge and leans by up to 0.2 s to either side.
    segment(cr, {J, 0}, {J - 0.5 * s, (0.4 * q - 0.2) * s});
    cairo_restore(cr);
    strokeWith(cr, 0x5A5E68, 1, std::max(0.6, 0.08 * s));
}

// Paints an eight-sided probe body with two booms and returns how many of the booms carry a panel,
// from 0 to 2. Booms start at the centre and are drawn first, so the body hides their inner ends.
int probeCore(cairo_t* cr, double x, double y, double r, u32 seed) {
    static const u32 cc[4] = {0x6A3A2A, 0x3A4A5A, 0x6A6A3A, 0x4A4A4A};
    Rng g(seed);
    // An eighth of a turn covers every look of the octagon, which repeats at that step; the booms
    // start from the same angle.
    const double a = (kPi / 4) * g.unit();
    int panels = 0;
    for (int k = 0; k < 2; ++k) {
        const double ang = a + k * kPi + (0.6 * g.unit() - 0.3);
        const double L = (1.4 + 0.6 * g.unit()) * r;
        const P dir{std::cos(ang), std::sin(ang)};
        truss(cr, x, y, x + L * dir.x, y + L * dir.y, 0.12 * r, 0x5A5E68, false);
        // The panel's seed is drawn only when there is a panel, so a missing one also shifts the
        // later draws. The factor 4000000000 stays below 2^32, which keeps the conversion to u32
        // in range.
        if (g.unit() < 0.7) {
            const double d = 0.4 * r + L;
            solarPanel(cr, x + d * dir.x, y + d * dir.y, 0.45 * r, static_cast<u32>(g.unit() * 4000000000.0));
            ++panels;
        }
    }
    P p[8];
    for (int k = 0; k < 8; ++k) {
        const double an = a + k * kPi / 4 + kPi / 8;
        p[k] = {x + r * std::cos(an), y + r * std::sin(an)};
    }
    auto octagon = [&] {
        cairo_move_to(cr, p[0].x, p[0].y);
        for (int k = 1; k < 8; ++k) cairo_line_to(cr, p[k].x, p[k].y);
        cairo_close_path(cr);
    };
    octagon();
    radial(cr, x - 0.4 * r, y - 0.45 * r, 0, x, y, 1.15 * r, {{0, 0x9A8448}, {0.5, 0x6A5428}, {1, 0x2A2010}});
    cairo_fill(cr);
    cairo_save(cr);
    octagon();
    cairo_clip(cr);
    // Crumples the foil with short wandering creases in a light or a dark tone. They may start or
    // stray outside the body, and the clip cuts them at its edge.
    for (int i = 0; i < 26; ++i) {
        double cx = x + (2 * g.unit() - 1) * r;
        double cy = y + (2 * g.unit() - 1) * r;
        const double v = g.unit();
        cairo_move_to(cr, cx, cy);
        for (int k = 0; k < 3; ++k) {
            cx += (0.5 * g.unit() - 0.25) * r;
            cy += (0.5 * g.unit() - 0.25) * r;
            cairo_line_to(cr, cx, cy);
        }
        strokeWith(cr, v < 0.5 ? 0xC0A868 : 0x2A1E0C, 0.45, 0.025 * r);
    }
    const double a2 = 2 * kPi * g.unit();
    // The hole's centre lies 0.45 r out and its corners reach at most 0.38 r further. That is 0.83
    // r, inside the 0.92 r at which the octagon's sides are nearest the centre.
    const P D{x + 0.45 * r * std::cos(a2), y + 0.45 * r * std::sin(a2)};
    P hole[9];
    for (int i = 0; i < 9; ++i) {
        // Corners are 40 degrees apart before jitter and move at most 12 degrees, so they keep
        // their order and the outline does not cross itself.
        const double ph = (0.6 * g.unit() - 0.3 + i) * 2 * kPi / 9;
        const double rho = (1 - 0.5 * g.unit()) * 0.38 * r;
        // Shape the hole along its own axes, flattened to 0.8 across, before the next line turns
        // it so that the long axis points away from the body's centre.
        const double ex = rho * std::cos(ph), ey = 0.8 * rho * std::sin(ph);
        hole[i] = {D.x + ex * std::cos(a2) - ey * std::sin(a2), D.y + ex * std::sin(a2) + ey * std::cos(a2)};
    }
    auto holePath = [&] {
        cairo_move_to(cr, hole[0].x, hole[0].y);
        for (int i = 1; i < 9; ++i) cairo_line_to(cr, hole[i].x, hole[i].y);
        cairo_close_path(cr);
    };
    holePath();
    src(cr, 0x07070A, 1);
    cairo_fill(cr);
    for (u32 colour : cc) {
        const double aw = 2 * kPi * g.unit();
        // Drawn into locals first, because C++ leaves the order in which arguments are evaluated
        // open and the picture must not depend on it.
        const double e1 = g.unit(), e2 = g.unit(), e3 = g.unit(), e4 = g.unit();
        cairo_move_to(cr, D.x, D.y);
        cairo_curve_to(cr, D.x + (0.6 * e4 - 0.3) * r, D.y + (0.6 * e3 - 0.3) * r, D.x + (0.6 * e2 - 0.3) * r,
                       D.y + (0.6 * e1 - 0.3) * r, D.x + 0.35 * r * std::cos(aw), D.y + 0.35 * r * std::sin(aw));
        strokeWith(cr, colour, 0.8, 0.035 * r);
    }
    holePath();
    strokeWith(cr, 0xC0A868, 0.4, 0.03 * r);
    // Drops the clip before the rim is stroked; otherwise the outer half of the rim's width would
    // be cut off.
    cairo_restore(cr);
    for (int k = 0; k < 8; ++k) {
        const P q = p[(k + 1) % 8];
        const double mx = 0.5 * (p[k].x + q.x) - x, my = 0.5 * (p[k].y + q.y) - y;
        // Cosine between the side's outward direction and the light from smaller x and y. A side
        // facing it gives 1 and a bright line at 0.75, one facing away gives -1 and a dark line at
        // 0.75, and one edge-on fades to 0.35.
        const double L = -(mx + my) / (std::hypot(mx, my) * 1.4142135623730951);
        segment(cr, p[k], q);
        strokeWith(cr, L > 0 ? 0xC8B070 : 0x14100A, 0.35 + 0.4 * std::fabs(L), 0.05 * r);
    }
    circle(cr, x - 0.2 * r, y - 0.2 * r, 0.26 * r);
    radial(cr, x - 0.12 * r, y - 0.12 * r, 0, x - 0.2 * r, y - 0.2 * r, 0.26 * r,
           {{0, 0x8A8E98}, {0.7, 0x4A4C54}, {1, 0x9A9EA8}});
    cairo_fill(cr);
    glow(cr, x + 0.35 * r, y - 0.05 * r, 0.25 * r, 0x30A060, 0.35);
    return panels;
}

// Paints a torn tube section: a rounded end at A, a ragged end at B, plates and portholes between
// them, and loose cables hanging out of B.
void hullPiece(cairo_t* cr, double x, double y, double D, u32 seed) {
    static const u32 cc[3] = {0x6A3A2A, 0x3A4A5A, 0x6A6A3A};
    constexpr u32 base = 0x3E4048;
    Rng g(seed);
    const double a = 2 * kPi * g.unit();
    const double Lf = 1.8 + 0.8 * g.unit();
    const double wf = 0.45 + 0.15 * g.unit();
    const P dir{std::cos(a), std::sin(a)}, side{-std::sin(a), std::cos(a)};
    const double w = wf * D;
    const P along{Lf * D * dir.x, Lf * D * dir.y};
    const P A{x - along.x / 2, y - along.y / 2}, B{x + along.x / 2, y + along.y / 2};
    // The torn end repeats: its generator is reseeded each time.
    auto outline = [&] {
        cairo_new_path(cr);
        // The half circle bulges away from B and finishes on the -side flank, so the following
        // line runs on along that flank without crossing the hull.
        cairo_arc(cr, A.x, A.y, w, a + kPi / 2, a + 3 * kPi / 2);
        cairo_line_to(cr, B.x - w * side.x, B.y - w * side.y);
        Rng g2(seed ^ 0x99u);
        for (int i = 1; i <= 5; ++i) {
            // Steps across the open end from -2w/3 to 2w/3 in thirds of w, while j pushes the
            // points in or out along the axis by up to 0.35 w.
            const double t = i * 2 * w / 6 - w;
            const double j = (0.7 * g2.unit() - 0.35) * w;
            cairo_line_to(cr, B.x + j * dir.x + t * side.x, B.y + j * dir.y + t * side.y);
        }
        cairo_line_to(cr, B.x + w * side.x, B.y + w * side.y);
        cairo_close_path(cr);
    };
    outline();
    const P g0{x + w * side.x - w, y + w * side.y - w}, g1{x - w * side.x + w, y - w * side.y + w};
    if (std::cos(a) - std::sin(a) < 0)
        linear(cr, g0.x, g0.y, g1.x, g1.y,
               {{0, light(base, 0.25)}, {0.35, base}, {0.6, dark(base, 0.15)}, {1, dark(base, 0.6)}});
    else
        linear(cr, g0.x, g0.y, g1.x, g1.y,
               {{0, dark(base, 0.5)}, {0.35, base}, {0.6, dark(base, 0.15)}, {1, light(base, 0.3)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 1; i <= 4; ++i) {
        const double f = i / 5.0 - 0.5;
        segment(cr, {x + f * along.x + w * side.x, y + f * along.y + w * side.y},
                {x + f * along.x - w * side.x, y + f * along.y - w * side.y});
    }
    strokeWith(cr, 0x1C1D22, 0.55, std::max(0.5, 0.05 * D));
    for (int i = 0; i <= 2; ++i) {
        // Portholes at -0.4, -0.15 and 0.1 of the length keep clear of the torn end at 0.5.
        const double f = 0.25 * i - 0.4;
        const P q{x + f * along.x, y + f * along.y};
        fillCircle(cr, q.x, q.y, 0.18 * w, 0x0A0B10, 1);
        cairo_new_path(cr);
        cairo_arc(cr, q.x, q.y, 0.18 * w, kPi, 1.5 * kPi);
        strokeWith(cr, 0x8A8E98, 0.5, std::max(0.3, 0.03 * D));
    }
    // Fades to black around the torn end so that it reads as an opening; the clip keeps this shade
    // on the hull.
    circle(cr, B.x, B.y, 1.4 * w);
    radial(cr, B.x, B.y, 0, B.x, B.y, 1.4 * w, {{0, 0x000000, 0.6}, {1, 0x000000, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // The clip used up the path, so the same outline is built again, and stroked unclipped to show
    // its full width.
    outline();
    strokeWith(cr, 0x16171C, 0.9, std::max(0.5, 0.05 * D));
    // The cables start within 0.6 w of the axis and run 0.5 to 1.1 D outward, bent by control
    // points at 40 and 80 percent of that length.
    for (u32 colour : cc) {
        const double o = (1.2 * g.unit() - 0.6) * w;
        const P st{B.x + o * side.x, B.y + o * side.y};
        const double len = (0.5 + 0.6 * g.unit()) * D;
        const double e1 = g.unit(), e2 = g.unit(), e3 = g.unit(), e4 = g.unit();
        cairo_move_to(cr, st.x, st.y);
        cairo_curve_to(cr, st.x + 0.4 * len * dir.x + (e4 - 0.5) * D * side.x,
                       st.y + 0.4 * len * dir.y + (e3 - 0.5) * D * side.y,
                       st.x + 0.8 * len * dir.x + (e2 - 0.5) * D * side.x,
                       st.y + 0.8 * len * dir.y + (e1 - 0.5) * D * side.y, st.x + len * dir.x, st.y + len * dir.y);
        strokeWith(cr, colour, 0.85, std::max(0.4, 0.04 * D));
    }
    if (g.unit() < 0.6)
        glow(cr, x - 0.45 * along.x + 0.7 * w * side.x, y - 0.45 * along.y + 0.7 * w * side.y, 0.35 * D, 0xC03020, 0.5);
}

// Paints a broken antenna dish as a fan with a wedge missing, then its ribs, rim and feed arm.
void dish(cairo_t* cr, double x, double y, double D, u32 seed) {
    Rng g(seed);
    const double R = (0.9 + 0.3 * g.unit()) * D;
    const double a0 = 2 * kPi * g.unit();
    // From 3.6 to 5.2 radians, about 206 to 298 degrees, so a gap of at least 60 degrees remains.
    const double span = 3.6 + 1.6 * g.unit();
    const double v = g.unit();
    cairo_move_to(cr, x, y);
    Rng g2(seed ^ 0x31u);
    for (int i = 0; i <= 14; ++i) {
        // The two end points are pulled in to 0.6 to 0.9 of R to look snapped off, while the
        // points between stay within 3 percent of the rim.
        const double f = (i == 0 || i == 14) ? 0.6 + 0.3 * g2.unit() : 0.97 + 0.03 * g2.unit();
        const double an = i * span / 14 + a0;
        cairo_line_to(cr, x + f * R * std::cos(an), y + f * R * std::sin(an));
    }
    cairo_close_path(cr);
    // Filling consumes the fan, yet its border has to lie over the ribs, so the path is kept until
    // they are drawn.
    cairo_path_t* fan = cairo_copy_path(cr);
    // The bright spot is shifted toward larger x and y, away from the light, which makes the
    // surface look hollow.
    radial(cr, x + 0.25 * R, y + 0.25 * R, 0, x, y, 1.1 * R, {{0, 0x54585F}, {0.5, 0x383B42}, {1, 0x18191F}});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double an = (i + 0.5) * span / 6 + a0;
        segment(cr, {x + 0.15 * R * std::cos(an), y + 0.15 * R * std::sin(an)},
                {x + 0.97 * R * std::cos(an), y + 0.97 * R * std::sin(an)});
    }
    const double rib = std::max(0.4, 0.04 * D);
    strokeWith(cr, 0x202228, 0.6, rib);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.55 * R, a0, a0 + span);
    strokeWith(cr, 0x202228, 0.45, rib);
    cairo_append_path(cr, fan);
    cairo_path_destroy(fan);
    strokeWith(cr, 0x8A8E98, 0.7, std::max(0.5, 0.06 * D));
    // The middle of the missing wedge, toward which the feed arm leans before its sideways jitter.
    const double ang = a0 + span / 2 + kPi;
    const P tip{x + 0.1 * R * std::cos(ang) + (0.4 * v - 0.2) * R, y + 0.1 * R * std::sin(ang)};
    gfx::pk::line(cr, x, y, tip.x, tip.y, std::max(0.5, 0.07 * D), 0x5A5E68, 1);
    circle(cr, tip.x, tip.y, 0.12 * R);
    radial(cr, tip.x - 0.04 * R, tip.y - 0.04 * R, 0, tip.x, tip.y, 0.12 * R, {{0, 0x9A9EA8}, {1, 0x2A2C34}});
    cairo_fill(cr);
}

// Paints one irregular plate of three to five corners around the given point.
void scrapShard(cairo_t* cr, double x, double y, double s, u32 seed) {
    Rng g(seed);
    const int n = 3 + static_cast<int>(3 * g.unit());
    const double a0 = 2 * kPi * g.unit();
    for (int k = 0; k < n; ++k) {
        // Even with five corners, 72 degrees apart, the jitter of about 17 degrees either way
        // leaves neighbours in angular order.
        const double ang = 2 * k * kPi / n + a0 + (0.6 * g.unit() - 0.3);
        const double d = (0.4 + 0.6 * g.unit()) * s;
        const double squash = 0.5 + 0.5 * g.unit();
        const double cx = x + d * std::cos(ang), cy = y + squash * d * std::sin(ang);
        if (k == 0) cairo_move_to(cr, cx, cy);
        else cairo_line_to(cr, cx, cy);
    }
    cairo_close_path(cr);
    // No corner lies further than s from the centre, so this square spans the whole shard.
    gfx::pk::metal(cr, g.unit() < 0.3 ? 0x5A4A3C : 0x50545E, x - s, y - s, x + s, y + s, std::max(0.3, 0.1 * s));
}

}  // namespace gfx::w3
