// The shelled beasts of the Asteroid Belt: the comet snail with its trail
// and the nautilus, which reads the lost-part mask.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w3_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::space {

// ---- comet snail ------------------------------------------------------------------------------

namespace {

constexpr unsigned kSnail = 0xa890cc;
constexpr unsigned kSnailMark = 0x7a5a9a;

// The shell's logarithmic spiral about (0, 30): one turn inward shrinks it
// by exp(-0.085 x 2 pi).
constexpr double kWhorl = 0.5862137756244961;
// Here q is the angle in radians travelled inward from the lip, so the radius falls as q grows: 58
// at q = 0 and 58 x 0.5862 = 34.0 one full turn later. Multiplying a radius by kWhorl therefore
// gives the next whorl's edge on the same ray.
double shellRadius(double q) { return 58 * std::exp(-0.085 * q); }
// With cairo's y axis pointing down, the lip at -0.38 pi lies up and to the right of the centre,
// and a growing q runs counter-clockwise on screen.
double shellAngle(double q) { return -0.38 * kPi - q; }
V shellPoint(double q, double r) { return polar({0, 30}, r, shellAngle(q)); }

void snailTail(cairo_t* cr, Rng& g) {
    trail(cr, 40, 30, 90, 0.5, kCyan);
    trail(cr, 50, 18, 48, 0.45, 0xffffff);
    for (int i = 0; i < 12; ++i) {
        // Each draw gets its own statement because C++ leaves the order of evaluating function
        // arguments open; drawn inside a call, the numbers could land in different places from one
        // build to the next.
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        // The lower end is 2 to 3.2 times as far from the axis as the upper one, so the streaks
        // fan out downward. With u1 = 0.75 and u2 = 0.5, x0 is 11 and x1 is 2.6 x 11 = 28.6.
        const double x0 = 44 * u1 - 22, x1 = (2 + 1.2 * u2) * x0, y0 = 70 + 20 * u3, y1 = 112 + 12 * u4;
        const unsigned c = i % 3 == 0 ? kLilac : kCyan;
        pk::line(cr, x0, y0, x1, y1, 3.5, c, 0.12);
        pk::line(cr, x0, y0, x1, y1, 0.8, light(c, 0.5), 0.45);
    }
    for (int i = 0; i < 9; ++i) {
        const double cx = -60 + 120 * g.unit();
        const double cy = 96 + 26 * g.unit();
        const double ry = 1.4 + 1.2 * g.unit();
        const double rx = 1.6 + 1.6 * g.unit();
        // One shared turn of up to a sixth of a circle for the whole chip; the corners stay 60
        // degrees apart and differ in distance, from 0.65 to 1 of the radii.
        const double f = g.unit();
        std::vector<V> pts;
        for (int j = 0; j < 6; ++j) {
            const double h = 1 - 0.35 * g.unit();
            const double a = (j + f) * kPi / 3;
            pts.push_back({cx + rx * h * std::cos(a), cy + ry * h * std::sin(a)});
        }
        // A tension below 1/6 keeps the curve closer to the straight hexagon, so the chips look
        // angular rather than round.
        smooth(cr, pts, 0.12);
        fillWith(cr, 0xd8f4ff, 0.8);
    }
    stars(cr, g, -80, 70, 80, 124, 40, kStar, 0.9);
}

void snailBody(cairo_t* cr, Rng& g) {
    symSmooth(cr, {0, -64, 15, -62, 23, -46, 27, -10, 30, 40, 26, 80, 14, 102, 0, 108});
    // The Shape takes the path and clears it, so each later use, the clip and the inner glow, has
    // to append the outline again.
    const Shape body(cr);
    soft(cr, body, kSnail, 0, 0, 70, kCyan, 0.8, 0.95);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 90; ++i) {
        const double x = 60 * g.unit() - 30;
        const double y = 172 * g.unit() - 64;
        const double rx = 1.4 + 1.8 * g.unit();
        fillEllipse(cr, x, y, rx, 0.8 * rx, 0, light(kSnail, 0.35), 0.35);
        cairo_new_path(cr);
        // Angles from 0.2 to pi - 0.2 cover the lower side of the spot, as y points down, which
        // gives each bump a shadow beneath it.
        cairo_arc(cr, x, y, rx, 0.2, kPi - 0.2);
        strokeWith(cr, kSnailMark, 0.5, 0.5);
    }
    // Only the inner half of the wide stroke shows.
    body.append(cr);
    // With a width of 5 this leaves a glow 2.5 units deep inside the outline.
    strokeWith(cr, kCyan, 0.35, 5);
    // Lifts the body clip; otherwise the head and shell painted next would be cut to the body's
    // outline.
    cairo_restore(cr);
}

void snailHead(cairo_t* cr) {
    // Both pairs of stalks are painted before the head, whose ellipse then hides their roots: the
    // feeler starts at (9, -60) and the horn at (6, -58), both inside it.
    for (int s : {1, -1}) {
        const Bez feeler{{9.0 * s, -60}, {14.0 * s, -66}, {20.0 * s, -68}, {26.0 * s, -70}};
        ribbon(cr, feeler, 7, 3.5);
        {
            const Shape f(cr);
            soft(cr, f, kSnail, 18 * s, -66, 10, kCyan, 0.6, 1);
        }
        // The glow repeats the feeler's end point by hand, so the two must be moved together.
        pk::glowDot(cr, 26 * s, -70, 4, kCyan, 0.9);
        const Bez horn{{6.0 * s, -58}, {8.0 * s, -68}, {12.0 * s, -74}, {16.0 * s, -79}};
        ribbon(cr, horn, 8, 6);
        {
            const Shape h(cr);
            soft(cr, h, kSnail, 10 * s, -68, 12, kCyan, 0.6, 1);
        }
        for (double t : {0.25, 0.5, 0.75}) {
            const V P = horn.at(t);
            pk::line(cr, P.x - 2.5, P.y + 0.5, P.x + 2.5, P.y - 0.5, 0.5, kSnailMark, 0.7);
        }
    }
    cairo_new_path(cr);
    // The ellipse is added to whatever path is current, hence the new path before it; a leftover
    // would become part of the head's Shape.
    ellipse(cr, 0, -50, 18, 15, 0);
    const Shape head(cr);
    soft(cr, head, light(kSnail, 0.05), 0, -50, 18, kCyan, 0.7, 1);
    pk::line(cr, -6, -40, 6, -40, 0.7, kSnailMark, 0.6);
}

// Inside the shell: whorl bands, growth lines, stars and the groove.
void shellInside(cairo_t* cr, Rng& g) {
    // The 567 steps reach q = 33.96, about 5.4 turns, where the radius is down to 3.2. Each
    // segment spans 0.07 though the step is 0.06, and the overlap closes the joints between them.
    for (int k = 0; k < 567; ++k) {
        const double q = 0.06 * k, q2 = q + 0.07;
        const double R = shellRadius(q), I = kWhorl * R, w = R - I, M = (R + I) / 2, a = shellAngle(q);
        const double R2 = shellRadius(q2), I2 = kWhorl * R2, M2 = (R2 + I2) / 2;
        // The light factor runs from 1 at the upper left (angle -0.75 pi) to 0 at the lower right,
        // and drives both the base colour and the strength of the white highlight.
        const double v = 0.5 + 0.5 * std::cos(a + 0.75 * kPi);
        // A warm stripe fills the first 0.18 of every 0.9 radians; the rest of the whorl takes the
        // violet mix.
        const unsigned c = std::fmod(q, 0.9) < 0.18 ? mix(0xb07a40, 0xffe0a0, 0.5 * v) : mix(0x3a2068, 0xc8b0ff, 0.75 * v);
        auto band = [&](double r0, double r1, double width, unsigned colour, double alpha) {
            const V p = shellPoint(q, r0), e = shellPoint(q2, r1);
            pk::line(cr, p.x, p.y, e.x, e.y, width, colour, alpha);
        };
        // Order matters: the base band covers nearly the whole width, then the highlight goes on
        // its outer half and the shadow along its inner edge. Swapped, the opaque base would hide
        // the other two.
        band(M, M2, 0.95 * w, c, 1);
        band(M + 0.18 * w, M2 + 0.18 * w, 0.22 * w, 0xffffff, 0.3 * v + 0.08);
        band(I + 0.1 * w, I2 + 0.1 * w, 0.2 * w, 0x10061c, 0.35);
    }
    for (int k = 0; k < 138; ++k) {
        const double q = 0.05 + 0.16 * k;
        // The inner end sits 0.08 radians further along the spiral, so the growth lines lean
        // instead of running straight to the centre.
        const V p = shellPoint(q, 0.99 * shellRadius(q)), e = shellPoint(q + 0.08, 1.02 * kWhorl * shellRadius(q));
        pk::line(cr, p.x, p.y, e.x, e.y, 0.45, 0x24163e, 0.4);
    }
    // The box is the square of half side 58 around (0, 30), just enough to hold the spiral; stars
    // falling outside the shell are cut by the caller's clip.
    stars(cr, g, -58, -28, 58, 88, 70, kStar, 0.75);
    std::vector<V> groove;
    for (int k = 0; k < 555; ++k) {
        // Starting one turn in skips the outermost edge, which is the shell's outline already. The
        // last point, at q = 33.98, lies beside the end of the whorl bands.
        const double q = 2 * kPi + 0.05 * k;
        groove.push_back(shellPoint(q, shellRadius(q)));
    }
    strokeTwice(cr, groove, {0x120a20, 0.8, 2.2}, {kGold, 0.85, 0.7});
}

void snailShell(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, 0, 30, 90, kLilac, 0.35);
    std::vector<V> outline;
    // The outline stops at q = 6.25, just short of a full turn, at radius 34.1. Closing the path
    // adds the straight step back out to 58, which forms the shell's mouth.
    for (int k = 0; k <= 125; ++k) outline.push_back(shellPoint(0.05 * k, shellRadius(0.05 * k)));
    polyline(cr, outline);
    cairo_close_path(cr);
    const Shape shell(cr);
    soft(cr, shell, 0x4a2c78, 0, 30, 58, kCyan, 1.2, 1);
    cairo_save(cr);
    shell.append(cr);
    cairo_clip(cr);
    shellInside(cr, g);
    cairo_restore(cr);

    // The crystal spar from the outer lip toward the centre, with its fins.
    const V L = shellPoint(0, shellRadius(0)), toCentre = V{0, 30} - L, d = (24 / length(toCentre)) * toCentre;
    // The spar is 24 long, from radius 58 to 34, and so covers the straight step that closes the
    // outline. The division is sound because L lies 58 from the centre.
    const V end = L + d;
    pk::line(cr, L.x, L.y, end.x, end.y, 3.2, dark(0xb07a40, 0.4), 0.95);
    pk::line(cr, L.x, L.y, end.x, end.y, 1.6, kGold, 1);
    for (int k = 0; k < 4; ++k) {
        const V at = L + (0.15 + 0.23 * k) * d;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        // The fins turn progressively, from nearly upright at k = 0 (0.002 radians) to 0.75
        // radians at k = 3, while their height alternates between 9 and 12.
        cairo_rotate(cr, (k - 1.5) * 0.25 + 0.12 * kPi);
        pk::mirrored(cr, {0, -9.0 - 3 * (k % 2), 2.4, -1, 0, 2});
        // A cairo path is not part of the saved state, so the fin keeps its place and turn after
        // the restore. The source is part of it, which is why the colour is set afterwards.
        cairo_restore(cr);
        pk::src(cr, 0xd8f8ff, 0.9);
        cairo_fill_preserve(cr);
        strokeWith(cr, kCyan, 0.8, 0.5);
    }
    // The core where the whorl bands end.
    const double qEnd = 0.06 * 566;
    // The angle repeats the last step of the band loop, k = 566; changing that loop's count or
    // step means changing it here too, or the core leaves the end of the spiral.
    const V C = shellPoint(qEnd, shellRadius(qEnd));
    pk::glowDot(cr, C.x, C.y, 20, kCyan, 0.85);
    pk::gem(cr, C.x, C.y, 5.5, 0xc8f4ff);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 + 0.3;
        const V p = polar(C, 6, a), e = polar(C, 13, a);
        pk::energyLine(cr, p.x, p.y, e.x, e.y, kCyan, 0.5);
    }
}

}  // namespace

// Painted from back to front, with one Rng passed through tail, body and shell; the head takes no
// draws. The tail uses 307 draws and the body 270, so one more or fewer in either shifts every
// later spot and star.
void cometSnail(cairo_t* cr, int, int) {
    Rng g(4201);
    pk::glowDot(cr, 0, 18, 110, kCyan, 0.22);
    snailTail(cr, g);
    snailBody(cr, g);
    snailHead(cr);
    snailShell(cr, g);
}

// ---- nautilus ---------------------------------------------------------------------------------

namespace {

constexpr unsigned kFlesh = 0xc89a8a;
constexpr unsigned kHood = 0x7a4a44;

// The shell's spiral about C: its radius halves with every turn.
constexpr V kShellC{-12, -24};
constexpr double kHalving = 0.1103178000763258;  // ln 2 / 2 pi
// The radius is 92 at the lip and 46 one turn further in, so the mouth at q = 0 spans 46 to 92 and
// its middle is 69, the distance aperture() uses.
double coilRadius(double q) { return 92 * std::exp(-kHalving * q); }
double coilAngle(double q) { return 0.27 * kPi - q; }
V coilPoint(double q, double r) { return polar(kShellC, r, coilAngle(q)); }
// The middle of the aperture, where the soft parts sit.
V aperture() { return coilPoint(0, 69); }

void tentacles(cairo_t* cr, Rng& g) {
    const V M = aperture();
    for (int j = 0; j < 24; ++j) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        // Dividing by 23 spreads the 24 roots evenly over 50 units, both ends included, before a
        // jitter of up to 1 either way. The 50.0 matters: in whole numbers the division would
        // truncate.
        const V p0{M.x - 36 + 50.0 * j / 23 + (2 * u1 - 1), M.y + 22 + 6 * std::sin(j * kPi / 23)};
        const V p3{-64 + 124.0 * j / 23 + (12 * u2 - 6), 100 + 24 * u3};
        const double b = 32 * u4 - 16;
        // The sideways offsets of the two controls have opposite signs, which bends the tentacle
        // into a slight S; b ranges from -16 to 16.
        const Bez t{p0, p0 + V{0.2 * b, 22}, p3 + V{-b, -20}, p3};
        ribbon(cr, t, 4.6, 1.2, 16);
        linearSource(cr, 0, p0.y, 0, p3.y, {{0, kFlesh, 0.95}, {1, mix(kFlesh, kPink, 0.6), 0.9}});
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(kFlesh, 0.55), 0.7, 0.4);
        for (int i = 2; i <= 8; ++i) {
            const V P = t.at(i / 9.0), D = t.tangent(i / 9.0);
            const double l = length(D);
            // The ring is laid across the tentacle along its unit normal. Where the tangent
            // vanishes there is no direction to divide by, and a horizontal ring is used.
            const V n = l > 1e-9 ? V{-D.y / l, D.x / l} : V{1, 0}, a = P + 1.7 * n, e = P - 1.7 * n;
            pk::line(cr, a.x, a.y, e.x, e.y, 0.35, dark(kFlesh, 0.4), 0.6);
        }
        pk::glowDot(cr, p3.x, p3.y, 2.6, kPink, 0.7);
    }
}

// Arm i, or its glowing stump when bit i of the lost-part mask is set.
void arm(cairo_t* cr, int i) {
    // Indexed by arm, so i must be 0, 1 or 2; the order also fixes which mask bit belongs to which
    // arm.
    static constexpr V kEnds[3] = {{0, 78}, {24, 72}, {-24, 72}};
    const V M = aperture(), E = kEnds[i], R0{M.x - 6 + 0.4 * E.x, M.y + 20};
    // The shift binds tighter than the &, so this tests bit i: a mask of 5 makes stumps of arms 0
    // and 2 and leaves arm 1 whole. No random numbers are drawn here, so lost arms leave the rest
    // of the picture unchanged.
    if (!(static_cast<unsigned>(beastLostMask) >> i & 1u)) {
        ribbon(cr, {R0, R0 + V{0, 10}, E - V{0, 12}, E}, 11, 8);
        const Shape a(cr);
        const V mid = 0.5 * (R0 + E);
        soft(cr, a, kFlesh, mid.x, mid.y, 12, kPink, 0.6, 1);
        return;
    }
    // The stump ends 22% of the way to the arm's tip. It is so short that the controls sit 3 units
    // from the ends rather than 10 and 12.
    const V S = R0 + 0.22 * (E - R0);
    ribbon(cr, {R0, R0 + V{0, 3}, S - V{0, 3}, S}, 11, 9.5, 8);
    const Shape stump(cr);
    const V mid = 0.5 * (R0 + S);
    soft(cr, stump, dark(kFlesh, 0.85), mid.x, mid.y, 10, kPink, 0.5, 1);
    fillDisc(cr, S.x, S.y, 4.6, dark(kPink, 0.45), 0.95);
    pk::glowDot(cr, S.x, S.y, 5, kPink, 0.6);
}

// Inside the shell: glows, flame stripes, septa, the groove, stars, gloss.
void shellFace(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, -42, -54, 50, kCyan, 0.22);
    pk::glowDot(cr, 18, -4, 50, kPink, 0.2);
    for (int m = 0; m < 17; ++m) {
        const double q0 = 0.9 + 0.32 * m, v = 0.07 + 0.04 * g.unit();
        const double inner = coilRadius(q0 + 2 * kPi), outer = coilRadius(q0);
        std::vector<V> a, b;
        for (int c = 0; c <= 10; ++c) {
            // The stripe runs from the inner whorl edge to slightly past the outer one, so the
            // clip trims it flush and no gap shows at the rim.
            const double s = c / 10.0, r = inner + 1.02 * s * (outer - inner);
            const double m0 = q0 - 0.45 * s + 0.02 * std::sin(7 * s + q0);
            const double h = (0.6 * std::sin(0.9 * kPi * s + 0.2) + 0.4) * v * (1 - 0.4 * s);
            a.push_back(coilPoint(m0 - h, r));
            b.push_back(coilPoint(m0 + h, r));
        }
        // The second edge is added backwards, so the polygon goes out along one side and returns
        // along the other; in forward order it would cross itself.
        a.insert(a.end(), b.rbegin(), b.rend());
        polyline(cr, a);
        cairo_close_path(cr);
        // The first stripes fade in.
        fillWith(cr, 0x8a3a40, 0.75 * std::min((q0 - 0.9) / 1.2, 1.0));
    }
    for (int k = 0; k < 13; ++k) {
        const double q = 0.5 + 0.48 * k;
        const V from = coilPoint(q, coilRadius(q + 2 * kPi));
        // Both controls share this point, halfway between the edges and 0.22 radians toward the
        // mouth, so each septum bulges that way.
        const V c = polar(kShellC, (coilRadius(q) + coilRadius(q + 2 * kPi)) / 2, coilAngle(q - 0.22));
        const V to = coilPoint(q, 0.97 * coilRadius(q));
        cairo_new_path(cr);
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, to.x, to.y);
        pk::src(cr, kGold, 0.18);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(kGold, 0.4), 0.55, 0.7);
    }
    std::vector<V> groove;
    for (int k = 0; k < 126; ++k) {
        const double q = 2 * kPi + 0.05 * k;
        groove.push_back(coilPoint(q, coilRadius(q)));
    }
    strokeTwice(cr, groove, {0x2a1830, 0.6, 2.6}, {kGold, 0.85, 0.8});
    stars(cr, g, -104, -116, 80, 68, 60, kStar, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, kShellC.x, kShellC.y, 79.12, kPi, 1.4 * kPi);
    strokeWith(cr, 0xffffff, 0.45, 4);
}

void shellNavel(cairo_t* cr) {
    const V N = coilPoint(0, 9.2);
    fillDisc(cr, N.x + 1.5, N.y + 1.5, 12, 0x2a1830, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, N.x, N.y, 10, 0, 2 * kPi);
    const Shape navel(cr);
    soft(cr, navel, 0xd8c8e8, N.x, N.y, 10, kCyan, 0.8, 1);
    pk::gem(cr, N.x, N.y, 5.5, kViolet);
    for (int p = 0; p < 8; ++p) {
        const double a = p * kPi / 4;
        // The outer end is turned 0.4 radians past the inner one, giving the eight ornaments a
        // swirl.
        const V from = polar(N, 11, a), to = polar(N, 17, a + 0.4);
        pk::filigree(cr, from.x, from.y, to.x, to.y, 0.3, kGold);
    }
}

void hood(cairo_t* cr, Rng& g) {
    const V M = aperture(), H = M + V{-6, 14};
    cairo_save(cr);
    cairo_translate(cr, H.x, H.y);
    cairo_rotate(cr, 0.07 * kPi);
    cairo_scale(cr, 1.15, 1.15);
    symSmooth(cr, {0, -24, 22, -20, 34, -4, 30, 12, 14, 18, 0, 18});
    // The restore must come before the Shape is made. Cairo copies a path in current user
    // coordinates, so a copy taken under the turn and scale would later be appended at the origin,
    // upright and unscaled.
    cairo_restore(cr);
    const Shape shape(cr);
    soft(cr, shape, kHood, M.x - 10, M.y + 8, 34, kLilac, 1, 1);
    cairo_save(cr);
    shape.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 50; ++i) {
        const double x = H.x + 72 * g.unit() - 36;
        const double y = H.y + 48 * g.unit() - 28;
        const double rx = 1 + 1.6 * g.unit();
        fillEllipse(cr, x, y, rx, 0.8 * rx, 0, light(kHood, 0.35), 0.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rx, 0.2, kPi - 0.2);
        strokeWith(cr, dark(kHood, 0.5), 0.6, 0.4);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = H.x + 48 * g.unit() - 24;
        const double y = H.y + 24 * g.unit() - 16;
        const double ry = 1.5 + 1.5 * g.unit();
        const double rx = 2 + 2 * g.unit();
        fillEllipse(cr, x, y, rx, ry, 0, 0xf0e0d0, 0.5);
    }
    cairo_restore(cr);
}

}  // namespace

void nautilus(cairo_t* cr, int, int) {
    Rng g(4601);
    pk::glowDot(cr, 0, -20, 125, kViolet, 0.35);
    tentacles(cr, g);
    for (int i = 0; i < 3; ++i) arm(cr, i);

    std::vector<V> outline;
    // The last point, q = 6.28, is almost a full turn on, at radius 46; closing the path draws the
    // straight edge of the mouth, which the gold bar from A0 to A1 later covers.
    for (int k = 0; k < 158; ++k) outline.push_back(coilPoint(0.04 * k, coilRadius(0.04 * k)));
    polyline(cr, outline);
    cairo_close_path(cr);
    const Shape shell(cr);
    soft(cr, shell, 0xece2f4, -22, -32, 92, kLilac, 1.3, 1);
    cairo_save(cr);
    shell.append(cr);
    cairo_clip(cr);
    shellFace(cr, g);
    cairo_restore(cr);
    shellNavel(cr);

    const V A0 = coilPoint(0, coilRadius(0)), A1 = coilPoint(0, 46);
    pk::line(cr, A0.x, A0.y, A1.x, A1.y, 4, dark(0xb07a40, 0.4), 0.9);
    pk::line(cr, A0.x, A0.y, A1.x, A1.y, 2.2, kGold, 1);
    // The hood follows the shell because it overlaps the mouth's edge and hides the roots of the
    // arms; the eyes go on top of it.
    hood(cr, g);
    const V M = aperture();
    beastEye(cr, M.x - 24, M.y + 16, {.r = 7, .colour = kGold});
    beastEye(cr, M.x + 14, M.y + 18, {.r = 5, .colour = kGold});
    for (int k = 0; k < 7; ++k) {
        const double q = 1 + 0.62 * k;
        // Each gem sits 4 units inside the outer edge, and k = 1 and k = 4 are the larger pink
        // ones.
        const V p = coilPoint(q, coilRadius(q) - 4);
        if (k % 3 == 1)
            pk::gem(cr, p.x, p.y, 3, kPink);
        else
            pk::gem(cr, p.x, p.y, 2, kCyan);
    }
}

}  // namespace gfx::space
