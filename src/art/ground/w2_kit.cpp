// The City of Lights kit the region painters share: streets with their
// traffic and lamps, cars, paths, the tiled paving and mottling; and the
// props: neon signs, shaded boxes, trees and moths. Light falls from the
// upper left, so shadows go to the lower right.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

// Base paints only: car() darkens whichever is chosen by 0.3 before shading it.
constexpr u32 kCarColours[9] = {0x8a2c2a, 0x2c4c7c, 0x9a9ca4, 0x2a2b32, 0x6c6c34,
                                0x3a6c5c, 0xb8963a, 0x5a3a6a, 0xc8c4bc};

// A tiled image over the current clip, one image pixel 1/scale units.
void tiled(cairo_t* cr, Image which, double scale, double alpha) {
    // The pattern holds its own reference to the surface and the context one to the pattern, so
    // both can be released at the end here.
    cairo_surface_t* s = imageSurface(which);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_matrix_t m;
    // A pattern matrix maps user space to image space, so a larger scale makes the texture finer:
    // at 3, one unit spans three image pixels. The image is anchored at the user origin, not at
    // the clip, so areas painted separately in the same coordinates continue one texture without a
    // seam.
    cairo_matrix_init_scale(&m, scale, scale);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(p);
    cairo_surface_destroy(s);
}

// The glyph of a neon sign as one path about the origin, half-size s.
void glyph(cairo_t* cr, int kind, double s) {
    // Takes a flat list of x, y pairs in units of s; the first pair starts the sub-path, so at
    // least one pair is required.
    auto polygon = [cr, s](std::initializer_list<double> xy, bool closed) {
        const double* p = xy.begin();
        cairo_move_to(cr, p[0] * s, p[1] * s);
        for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i] * s, p[i + 1] * s);
        if (closed) cairo_close_path(cr);
    };
    // Kinds of 10 and above wrap round, so 13 gives the triangle of case 3. Each case only builds
    // the path; neonSign strokes it, which is why open lines such as the chevrons and the wave
    // work as glyphs.
    switch (kind % 10) {
        case 0:  // arrow up
            polygon({0, -1, 0.75, -0.1, 0.3, -0.1, 0.3, 1, -0.3, 1, -0.3, -0.1, -0.75, -0.1}, true);
            break;
        case 1:  // two rings
            // Without a new sub-path before each arc, cairo would draw a line from the end of the
            // outer ring to the start of the inner one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, s, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 0.5 * s, 0, 2 * kPi);
            break;
        case 2:  // star
            for (int j = 0; j < 10; ++j) {
                // Ten corners 36 degrees apart, alternating between radius s and 0.45 s. The start
                // at -pi/2 points the first tip up, since user y grows downwards.
                const double a = j * kPi / 5 - kPi / 2, r = j % 2 == 0 ? s : 0.45 * s;
                if (j == 0)
                    cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
                else
                    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        case 3:  // warning triangle with a dot
            polygon({0, -1, 0.9, 0.7, -0.9, 0.7}, true);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0.15 * s, 0.18 * s, 0, 2 * kPi);
            break;
        case 4:  // double chevron
            polygon({-0.8, -0.05, 0, -0.75, 0.8, -0.05}, false);
            polygon({-0.8, 0.75, 0, 0.05, 0.8, 0.75}, false);
            break;
        case 5:  // wave, two periods
            cairo_move_to(cr, -s, 0);
            // The samples fall on multiples of 60 degrees, so the drawn crests reach 0.35 * 0.866,
            // about 0.30 s.
            for (int i = 1; i <= 12; ++i) cairo_line_to(cr, -s + 2 * s * i / 12, 0.35 * s * std::sin(4 * kPi * i / 12));
            break;
        case 6:  // nested diamonds
            polygon({0, -1, 0.7, 0, 0, 1, -0.7, 0}, true);
            polygon({0, -0.45, 0.3, 0, 0, 0.45, -0.3, 0}, true);
            break;
        case 7:  // crescent
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, s, kPi / 2, 3 * kPi / 2);
            // The outer arc runs from the bottom through the left to the top. This one returns the
            // same way round, through (-0.5 s, 0), so the crescent is half of s thick at its
            // middle; a plain cairo_arc would go round the right side instead.
            cairo_arc_negative(cr, 0.35 * s, 0, 0.85 * s, -0.62 * kPi, 0.62 * kPi);
            cairo_close_path(cr);
            break;
        case 8:  // butterfly
            cairo_move_to(cr, 0, -0.2 * s);
            cairo_curve_to(cr, 0.4 * s, -s, 1.1 * s, -0.8 * s, 0.9 * s, -0.1 * s);
            cairo_curve_to(cr, 1.1 * s, 0.6 * s, 0.4 * s, 0.8 * s, 0, 0.25 * s);
            cairo_curve_to(cr, -0.4 * s, 0.8 * s, -1.1 * s, 0.6 * s, -0.9 * s, -0.1 * s);
            cairo_curve_to(cr, -1.1 * s, -0.8 * s, -0.4 * s, -s, 0, -0.2 * s);
            cairo_close_path(cr);
            cairo_move_to(cr, 0, -0.5 * s);
            cairo_line_to(cr, 0, 0.6 * s);
            break;
        default:  // 9 and every negative remainder: a lightning bolt
            polygon({0.25, -1, -0.45, 0.1, 0.05, 0.1, -0.25, 1, 0.5, -0.15, 0, -0.15}, true);
            break;
    }
}

}  // namespace

// ---- streets and cars ------------------------------------------------------------

void hStreet(cairo_t* cr, double y0, double y1, double density, u32 seed, Lights& lights) {
    // Stage Y is negated for drawing, so -y1 is the street's north edge and the upper one on
    // screen.
    const double W = y1 - y0;
    fillRect(cr, -10, -y1, 620, W, 0x17181f);
    fillRect(cr, -10, -y1, 620, 4, 0x2c2d35);
    fillRect(cr, -10, -(y0 + 4), 620, 4, 0x2c2d35);
    fillRect(cr, -10, -(y1 - 4), 620, 0.9, 0x07070a, 0.8);
    fillRect(cr, -10, -(y0 + 4.9), 620, 0.9, 0x07070a, 0.6);
    fillRect(cr, -10, -(y1 - 3.2), 620, 0.6, 0x6a6c78, 0.5);
    // The two 4-unit kerbs are taken off before the lanes are divided: a street 36 wide has two
    // lanes of 14, one 60 wide has four of 13.
    const int lanes = W < 40 ? 2 : 4;
    const double LW = (W - 8) / lanes;
    const double m = -(y0 + y1) / 2;
    fillRect(cr, -10, m - 1.5, 620, 0.8, 0xc8a040, 0.5);
    fillRect(cr, -10, m + 0.7, 620, 0.8, 0xc8a040, 0.5);
    // White dashes only between lanes of one direction.
    for (int k = 1; k < lanes; ++k) {
        if (k == lanes / 2) continue;
        const double y = -(y1 - 4 - k * LW);
        for (int x = 0; x <= 600; x += 20) cairo_rectangle(cr, x, y - 0.4, 7, 0.8);
        src(cr, 0xb0b0b8, 0.3);
        cairo_fill(cr);
    }
    for (int L = 0; L < lanes; ++L) {
        const double centre = -(y1 - 4 - (L + 0.5) * LW);
        // Lanes count from the north: the northern half drives west, the southern half east, so
        // traffic keeps to the right.
        const double heading = L < lanes / 2 ? -kPi / 2 : kPi / 2;
        // Slots are 17 units apart. The first and last centre near x -17 and 612, beyond the
        // street's ends, yet the 15-unit headlight beam of a car coming inwards still reaches the
        // street.
        for (int j = -1; j <= 36; ++j) {
            // Each slot seeds its own generator from street, lane and slot, so a car depends on no
            // other car and comes out the same on every repaint. Slot -1 wraps to a large unsigned
            // value, which is well defined.
            Rng r(hash4(seed, static_cast<u32>(L), static_cast<u32>(j)));
            if (!(r.unit() < density)) continue;
            // The draws run in a fixed order: presence, length, colour, sideways and lengthwise
            // jitter. Inserting or swapping one changes the look of the existing traffic.
            const double length = r.unit() < 0.1 ? 15 : 10;
            const u32 colour = carColor(r);
            const double y = centre + r.range(-0.6, 0.6);
            const double x = 17 * j + r.range(-3, 3);
            car(cr, x, y, heading, colour, &lights, length);
        }
    }
    // Lamps stand in the middle of the kerbs, 60 apart on each side, with the south row shifted by
    // 30 so that the two rows alternate.
    for (int k = 0; k <= 10; ++k) {
        lamp(cr, 10 + 60 * k, -(y1 - 2), 0xffd59a, lights, 20, 0.2);
        lamp(cr, 40 + 60 * k, -(y0 + 2), 0xffd59a, lights, 20, 0.2);
    }
}

// The body is drawn in a turned frame with the nose at -hl, and the lights are then appended in
// user coordinates. Positive angles turn clockwise on screen, so pi/2 heads east. The glass and
// roof take up 6.2 units of the length, so a car must be longer than that.
void car(cairo_t* cr, double x, double y, double angle, u32 rgb, Lights* lights, double length) {
    const double hl = length / 2;
    const u32 c = dark(rgb, 0.3);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    rr(cr, -1.7, 1.4 - hl, 5.2, length, 1.6);
    src(cr, 0x000000, 0.45);
    cairo_fill(cr);
    rr(cr, -2.6, -hl, 5.2, length, 1.6);
    fillLinear(cr, -2.6, 0, 2.6, 0, {{0, light(c, 0.22)}, {0.5, c}, {1, dark(c, 0.35)}});
    // The windscreen narrows towards the nose and ends 1.8 units short of it.
    cairo_move_to(cr, -2, 3.2 - hl);
    cairo_line_to(cr, 2, 3.2 - hl);
    cairo_line_to(cr, 1.6, 1.8 - hl);
    cairo_line_to(cr, -1.6, 1.8 - hl);
    cairo_close_path(cr);
    src(cr, 0x141c28);
    cairo_fill(cr);
    fillRect(cr, -1.9, hl - 2.6, 3.8, 1.2, 0x141c28);
    fillRect(cr, -1.8, 3.4 - hl, 3.6, length - 6.2, light(c, 0.08));
    strokeLine(cr, -1.7, 3.6 - hl, -1.7, hl - 2.8, 0.4, 0xffffff, 0.25);
    cairo_restore(cr);
    if (!lights) return;
    // The lights are composited later, outside this car's transform, so the rotation is worked out
    // by hand. At angle -pi/2 and length 10, sn is -1 and cs is 0, which puts the nose at x - 5
    // and the tail at x + 5.
    const double sn = std::sin(angle), cs = std::cos(angle);
    const double nx = x + hl * sn, ny = y - hl * cs, tx = x - hl * sn, ty = y + hl * cs;
    for (double s : {-1.0, 1.0}) {
        lights->push_back({.x = nx + 1.7 * s * cs, .y = ny + 1.7 * s * sn, .r = 1.0, .rgb = 0xfff4d8, .a = 0.95});
        lights->push_back({.x = tx + 1.8 * s * cs, .y = ty + 1.8 * s * sn, .r = 0.8, .rgb = 0xff3a30, .a = 0.9});
    }
    // The nonzero direction makes this a beam of length 15 straight ahead; the tail glow below
    // leaves dx and dy at 0 and so stays round. A lit car adds six lights in all.
    lights->push_back({.x = nx, .y = ny, .r = 15, .rgb = 0xfff0c0, .a = 0.13, .dx = sn, .dy = -cs});
    lights->push_back({.x = tx, .y = ty, .r = 4.5, .rgb = 0xff2a20, .a = 0.28});
}

// Takes exactly one draw from r. unit() stays below 1, so the index is 0 to 8 and the minimum is
// only a guard.
u32 carColor(Rng& r) { return kCarColours[std::min(static_cast<int>(r.unit() * 9), 8)]; }

// The post is painted at once, while the glow waits in lights as three nested discs: the caller's
// wide halo, then a paler ring and a nearly white core of fixed size.
void lamp(cairo_t* cr, double x, double y, u32 rgb, Lights& lights, double r, double a) {
    fillDisc(cr, x + 0.8, y + 1, 1.5, 0x000000, 0.5);
    fillDisc(cr, x, y, 1.3, 0x3a3c46);
    lights.push_back({.x = x, .y = y, .r = r, .rgb = rgb, .a = a});
    lights.push_back({.x = x, .y = y, .r = 3.4, .rgb = light(rgb, 0.4), .a = 0.7});
    lights.push_back({.x = x, .y = y, .r = 1.0, .rgb = light(rgb, 0.8), .a = 0.9});
}

// ---- paths and textures ------------------------------------------------------------

void rr(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The clamp keeps opposite corners from overlapping: a box 4 wide with radius 3 gets 2, which
    // makes its short sides half circles.
    const double k = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Cairo joins the end of each arc to the start of the next with a straight line, which
    // supplies the four sides; the arcs must therefore follow each other clockwise.
    cairo_arc(cr, x + w - k, y + k, k, -kPi / 2, 0);
    cairo_arc(cr, x + w - k, y + h - k, k, 0, kPi / 2);
    cairo_arc(cr, x + k, y + h - k, k, kPi / 2, kPi);
    cairo_arc(cr, x + k, y + k, k, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void blobPath(cairo_t* cr, double cx, double cy, double R, double phase) {
    for (int i = 0; i <= 40; ++i) {
        const double t = 2 * kPi * i / 40;
        // The radius stays within 0.76 R and 1.24 R. Both waves have whole numbers of periods per
        // turn, so the last point meets the first without a step.
        const double q = R * (1 + 0.16 * std::sin(3 * t + phase) + 0.08 * std::sin(5 * t + 2 * phase));
        if (i == 0)
            cairo_move_to(cr, cx + q * std::cos(t), cy + 0.8 * q * std::sin(t));
        else
            cairo_line_to(cr, cx + q * std::cos(t), cy + 0.8 * q * std::sin(t));
    }
    cairo_close_path(cr);
}

// The 96-pixel image covers 32 units.
void cobble(cairo_t* cr, double alpha) { tiled(cr, Cobble, 3, alpha); }

// Here scale is image pixels per unit, so a larger value gives smaller blotches.
void mottle(cairo_t* cr, double alpha, double scale) { tiled(cr, Mottle, scale, alpha); }

// The fill consumes the path, so a caller that also wants an outline must build it again. Gradient
// points are in the user space current at the call.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) stop(p, s.at, s.rgb, s.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Cairo pads gradients by default, so any part of the path beyond the outer circle takes the last
// stop's colour.
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const Stop& s : stops) stop(p, s.at, s.rgb, s.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---- props and signs ------------------------------------------------------------------

void neonSign(cairo_t* cr, double x, double y, double s, int kind, double angle, u32 rgb, bool board) {
    if (board) {
        // The board stays upright whatever the glyph's angle.
        rr(cr, x - 1.35 * s + 1.2, y - 1.35 * s + 1.6, 2.7 * s, 2.7 * s, 0.3 * s);
        src(cr, 0x000000, 0.45);
        cairo_fill(cr);
        rr(cr, x - 1.35 * s, y - 1.35 * s, 2.7 * s, 2.7 * s, 0.3 * s);
        src(cr, 0x101018, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        src(cr, 0x3a3a48, 0.9);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    glyph(cr, kind, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The strokes add up, widest and faintest first, so the tube's middle gets all three and its
    // edge only the halo. Size 10 gives widths 7.5, 3.2 and 1; size 2 falls back to the minimums
    // 2.5, 1.5 and 0.6. The restore at the end also ends the additive mode, which would otherwise
    // brighten whatever is painted next.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Never thinner than these, so the smallest sign still glows.
    src(cr, rgb, 0.1);
    cairo_set_line_width(cr, std::max(0.75 * s, 2.5));
    cairo_stroke_preserve(cr);
    src(cr, rgb, 0.22);
    cairo_set_line_width(cr, std::max(0.32 * s, 1.5));
    cairo_stroke_preserve(cr);
    src(cr, light(rgb, 0.45), 0.85);
    cairo_set_line_width(cr, std::max(0.1 * s, 0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The gradient runs from corner to corner, lit at the upper left and dark at the lower right.
void shaded(cairo_t* cr, double x, double y, double w, double h, u32 rgb, double lightAmount, double darkAmount) {
    cairo_rectangle(cr, x, y, w, h);
    fillLinear(cr, x, y, x + w, y + h, {{0, light(rgb, lightAmount)}, {1, dark(rgb, darkAmount)}});
}

// The height only moves the shadow: at 4 it lies 2.2 right and 3 down.
void prop(cairo_t* cr, double x, double y, double w, double h, u32 rgb, double height) {
    // The buildings' shadow direction, (0.55, 0.75) per unit of height.
    fillRect(cr, x + 0.55 * height, y + 0.75 * height, w, h, 0x000000, 0.4);
    shaded(cr, x, y, w, h, rgb, 0.2, 0.2);
    // The inset is half the line width, so the outline's outer edge falls exactly on the box's
    // edge.
    strokeRect(cr, x + 0.3, y + 0.3, w - 0.6, h - 0.6, 0.6, dark(rgb, 0.5), 0.9);
}

void tree(cairo_t* cr, double x, double y, double r, u32 rgb, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, x + 0.5 * r, y + 0.65 * r);
    cairo_scale(cr, 1, 0.9);
    cairo_arc(cr, 0, 0, 1.02 * r, 0, 2 * kPi);
    // Cairo keeps path points already transformed, so the flattened shadow survives this restore
    // and is filled in the caller's frame.
    cairo_restore(cr);
    src(cr, 0x000000, 0.42);
    cairo_fill(cr);
    // Gives 4, 5 or 6 lobes, so a tree uses 16 to 18 draws and whatever the caller draws next from
    // rng depends on it.
    const int n = 4 + static_cast<int>(3 * rng.unit());
    const double phase = 6.3 * rng.unit();
    auto lobe = [&](double cx, double cy, double L) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, L, 0, 2 * kPi);
        fillRadial(cr, cx - 0.35 * L, cy - 0.4 * L, 0.05 * L, cx, cy, L,
                   {{0, light(rgb, 0.22)}, {0.65, rgb}, {1, dark(rgb, 0.4)}});
    };
    for (int k = 0; k < n; ++k) {
        const double a = 2 * kPi * k / n + phase;
        const double L = (0.48 + 0.14 * rng.unit()) * r;
        lobe(x + 0.42 * r * std::cos(a), y + 0.42 * r * std::sin(a), L);
    }
    // Drawn after the ring of lobes, to cover the middle where they meet.
    lobe(x, y, 0.62 * r);
    const u32 dot = light(rgb, 0.35);
    for (int k = 0; k < 5; ++k) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified. The dots land only in the upper left quarter, the lit side.
        const double ua = rng.unit();
        const double ub = rng.unit();
        fillDisc(cr, x - 0.6 * r * ub, y - 0.6 * r * ua, 0.09 * r, dot, 0.5);
    }
}

void moth(cairo_t* cr, double x, double y, double angle, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // One wing outline serves both sides: the scale of -1 mirrors it, and the inner save and
        // restore keep the mirroring from reaching the other wing or the body.
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0.2 * s, -0.2 * s);
        cairo_curve_to(cr, 0.9 * s, -1.1 * s, 1.5 * s, -0.4 * s, 0.9 * s, 0.1 * s);
        cairo_curve_to(cr, 1.1 * s, 0.7 * s, 0.4 * s, 0.8 * s, 0.2 * s, 0.3 * s);
        cairo_close_path(cr);
        src(cr, 0xe8dcc0, 0.75);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    strokeLine(cr, 0, -0.5 * s, 0, 0.7 * s, 0.35 * s, 0x5a4a38);
    cairo_restore(cr);
}

}  // namespace gfx::w2
