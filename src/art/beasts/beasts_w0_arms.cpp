// The many-armed beasts of the Coral Coast: the starfish and the kraken.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w0_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sea {

// ---- starfish -------------------------------------------------------------------------

namespace {

constexpr unsigned kStar = 0xf06a3a;

// With y growing downwards, arm 0 points straight up at -pi / 2 and the others follow clockwise,
// 72 degrees apart.
double armDirection(int k) { return 2 * k * kPi / 5 - kPi / 2; }
// Valid for t from 0 at the centre to 1 at the tip. It falls from 34 to 13, and the 13 must match
// the radius of the round tip in armOutline.
double armHalfWidth(double t) { return 34 * std::pow(1 - t, 0.85) + 13 * t; }

// Arm k's outline as a closed sub-path: the left side out, round the tip,
// the right side back; odd and even arms curl opposite ways.
void armOutline(cairo_t* cr, int k) {
    const double a = armDirection(k), R = 102, curl = k % 2 == 1 ? 1 : -1;
    const Pt side{-std::sin(a), std::cos(a)};
    Curve left, right;
    for (int j = 0; j <= 24; ++j) {
        // The sine is zero at both ends, so the bend moves neither the root nor the tip. Halfway
        // out it shifts the centre line by about 51 * 0.07 = 3.6 units.
        const double t = j / 24.0, b = a + 0.07 * curl * std::sin(kPi * t);
        const Pt c = (R * t) * Pt{std::cos(b), std::sin(b)};
        left.push_back(c + armHalfWidth(t) * side);
        right.push_back(c - armHalfWidth(t) * side);
    }
    const Pt T = R * Pt{std::cos(a), std::sin(a)};
    cairo_move_to(cr, left[0].x, left[0].y);
    for (std::size_t j = 1; j < left.size(); ++j) cairo_line_to(cr, left[j].x, left[j].y);
    // Nine points round the tip. Steps 0 and 10 are left out because they would repeat the last
    // points of the left and right sides.
    for (int m = 1; m <= 9; ++m) {
        const double g = a + kPi / 2 - m * kPi / 10;
        cairo_line_to(cr, T.x + 13 * std::cos(g), T.y + 13 * std::sin(g));
    }
    for (int j = 24; j >= 0; --j) cairo_line_to(cr, right[j].x, right[j].y);
    cairo_close_path(cr);
}

void allArms(cairo_t* cr) {
    cairo_new_path(cr);
    // The arms are traced in the same turning direction, so under the winding rule their overlaps
    // add up and the centre is filled rather than cut out.
    for (int k = 0; k < 5; ++k) armOutline(cr, k);
}

}  // namespace

void paintStarfish(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The arms overlap at the centre.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    allArms(cr);
    dropShadow(cr, 6, 0.45);
    cairo_new_path(cr);
    allArms(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes on before the fill, which then hides the lines crossing the centre and the
    // inner half of the stroke. About 1.4 units stay visible round the outside.
    strokeWith(cr, dark(kStar, 0.75), 0.95, 2.8);
    allArms(cr);
    skin(cr, kStar, 0, 0, 100, 100, 0);
    for (int k = 0; k < 5; ++k) {
        const double a = armDirection(k), sa = std::sin(a), ca = std::cos(a);
        // Clips can only shrink within one saved state, so each arm needs its own save and
        // restore; otherwise the second arm would be shaded only where it overlaps the first.
        cairo_save(cr);
        cairo_new_path(cr);
        armOutline(cr, k);
        cairo_clip(cr);
        // White on the side facing a light at the upper left.
        const bool darkFirst = sa - ca > 0;
        // The gradient runs across the arm from one side to the other and is clear along the
        // middle. For arm 0, sa = -1 and ca = 0, so it starts at x = -34 on the left, and
        // darkFirst is false: white on the left, black on the right.
        linearSource(cr, 34 * sa, -34 * ca, -34 * sa, 34 * ca,
                     {{0, darkFirst ? 0x000000u : 0xffffffu, 0.2}, {0.5, 0x808080, 0}, {1, darkFirst ? 0xffffffu : 0x000000u, 0.2}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    allArms(cr);
    cairo_clip(cr);
    Rng rng(707);
    // Three draws per bump, in the order angle, distance, radius. An even spread of distances
    // crowds the bumps towards the centre, and the clip trims those that stray over the edge.
    for (int i = 0; i < 260; ++i) {
        const double theta = rng.range(0, 2 * kPi);
        const double rho = rng.range(0, 102);
        const double r = rng.range(0.6, 1.4);
        bumpFill(cr, rho * std::cos(theta), rho * std::sin(theta), r, light(kStar, 0.3), 0.7);
    }
    cairo_restore(cr);
    for (int k = 0; k < 5; ++k) {
        const double a = armDirection(k);
        const Pt n{-std::sin(a), std::cos(a)};
        for (int i = 0; i < 9; ++i) {
            // t runs from 0.24 to 0.8, so the rows span about 24 to 82 units from the centre. The
            // side bumps and glows are placed by the arm's width there, which draws the rows
            // together towards the tip.
            const double t = 0.24 + 0.07 * i, w = armHalfWidth(t);
            const Pt c = (102 * t) * Pt{std::cos(a), std::sin(a)};
            bump(cr, c.x, c.y, 4.6 - 0.35 * i, mix(kCream, kPearl, 0.4));
            for (int s : {1, -1}) {
                const Pt b = c + (0.55 * s * w) * n;
                bump(cr, b.x, b.y, 3 - 0.2 * i, light(kStar, 0.35));
                if (i % 2 == 0) {
                    const Pt g = c + (0.82 * s * w) * n;
                    pk::glowDot(cr, g.x, g.y, 2.4, kGlowCyan, 0.55);
                }
            }
        }
        const Pt q = 92 * Pt{std::cos(a), std::sin(a)};
        pk::glowDot(cr, q.x, q.y, 18, kGlowCyan, 0.4);
        disc(cr, q.x, q.y, 13);
        goldStroke(cr, 1.8);
    }
    // Drawn after the arms, so the disc covers the place where they meet and their innermost
    // bumps.
    disc(cr, 0, 0, 30);
    skin(cr, light(kStar, 0.1), 0, 0, 30, 30, 0);
    disc(cr, 0, 0, 24);
    goldStroke(cr, 1.6);
    for (int k = 0; k < 5; ++k) {
        // Filigree runs out along the arm, while the gems sit 36 degrees further round, between
        // two arms. The coral gem is the one just clockwise of the top arm.
        const double a = armDirection(k), g = a + kPi / 5;
        pk::filigree(cr, 10 * std::cos(a), 10 * std::sin(a), 36 * std::cos(a), 36 * std::sin(a), 0.25, kGold);
        pk::gem(cr, 17 * std::cos(g), 17 * std::sin(g), 3.4, k == 0 ? kCoral : kTeal);
    }
    pk::glowDot(cr, 0, 0, 24, kGlowCyan, 0.35);
    pearl(cr, 0, 0, 8);
    cairo_restore(cr);
}

// ---- kraken --------------------------------------------------------------------------------

namespace {

constexpr unsigned kTentacle = 0x8a2a62;
constexpr unsigned kMantle = 0x9a2f6e;

// A cubic that curls at its end: m more points, turning by g more at each
// step and shortening from L.
Curve curled(Pt p0, Pt c1, Pt c2, Pt p3, int n, int m, double g, double L) {
    Curve c = bez(p0, c1, c2, p3, n);
    Pt p = c.back();
    // The curl carries on from the heading of the cubic's last segment, so the join has no kink; n
    // must be at least 1 to give that segment.
    const Pt d = p - c[c.size() - 2];
    double a = std::atan2(d.y, d.x);
    for (int i = 0; i < m; ++i) {
        const double t = static_cast<double>(i) / m;
        // Turns grow as steps shrink, which tightens the spiral. With m = 16, g = -0.55 and L =
        // 5.5, the turn goes from 0.07 to 0.35 radians in size and the step from 5.5 to 2.4, about
        // 190 degrees in all.
        a += (0.55 * t + 0.12) * g;
        p = p + ((1 - 0.6 * t) * L) * Pt{std::cos(a), std::sin(a)};
        c.push_back(p);
    }
    return c;
}

// A tentacle along P: suckers on the `side` edge, glow spots on the other.
void tentacle(cairo_t* cr, const Curve& P, double w0, double w1, unsigned colour, int side) {
    const int N = static_cast<int>(P.size());
    tube(cr, P, w0, w1, colour, mix(colour, kCoral, 0.35), 1);
    if (N <= 3) return;
    auto width = [&](int i) { return w0 + (w1 - w0) * i / (N - 1); };
    // Suckers sit on every second point and stop short of the tip. A curve of 45 points gets 20 of
    // them, at 2 to 40, and the loop further down adds 9 glow spots, at 3 to 35.
    for (int i = 2; i + 3 < N; i += 2) {
        const Pt n = normalAt(P, i);
        const double w = width(i), q = std::max(0.32 * w, 0.9);
        const Pt c = P[i] + (0.58 * w * side) * n;
        disc(cr, c.x, c.y, q);
        pk::src(cr, 0xf4c0c8, 1);
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(colour, 0.5), 0.8, std::max(0.25 * q, 0.3));
        fillDisc(cr, c.x, c.y, 0.45 * q, 0x8a3a5a, 0.8);
    }
    if (N <= 5) return;
    for (int i = 3; i + 6 < N; i += 4) {
        const Pt n = normalAt(P, i);
        const double w = width(i);
        const Pt c = P[i] - (0.35 * w * side) * n;
        pk::glowDot(cr, c.x, c.y, std::max(0.45 * w, 1.5), kGlowCyan, 0.75);
    }
}

// The glow behind the kraken and its arms: the back pair, then the three
// banded front pairs with their gems.
void krakenArms(cairo_t* cr) {
    pk::glowDot(cr, 0, -10, 165, 0x135a78, 0.35);
    pk::glowDot(cr, 0, -40, 90, kGlowCyan, 0.12);
    // Mirroring x also reverses the turning direction and flips the normal, so both the curl and
    // the sucker side are multiplied by s. These arms come first and in darker shades, so the
    // front ones lie over them.
    for (int s : {1, -1}) {
        tentacle(cr, curled({30.0 * s, -12}, {96.0 * s, -30}, {138.0 * s, -76}, {112.0 * s, -118}, 28, 16, -0.55 * s, 5.5),
                 15, 3, dark(kTentacle, 0.1), s);
        tentacle(cr, curled({8.0 * s, 28}, {2.0 * s, 76}, {30.0 * s, 108}, {16.0 * s, 128}, 26, 12, -0.6 * s, 4.5), 14, 2.5,
                 dark(kTentacle, 0.05), -s);
    }
    struct Front {
        int steps;
        Pt p0, c1, c2, p3;
        double w0;
        int side;  // times s
        // An index into the sampled curve, not a distance. The points on both sides of it are
        // read, so it must lie between 1 and steps - 1.
        int band;
        unsigned gem;
    };
    static constexpr Front kFront[3] = {
        {30, {14, 26}, {18, 70}, {36, 98}, {50, 110}, 17, -1, 9, kCoral},
        {30, {24, 20}, {52, 30}, {60, 62}, {82, 58}, 18, 1, 10, kGlowCyan},
        {32, {30, 8}, {70, -22}, {108, -24}, {124, 2}, 18, 1, 11, kPearl},
    };
    for (int s : {1, -1})
        for (const Front& f : kFront) {
            auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
            const Curve P = bez(m(f.p0), m(f.c1), m(f.c2), m(f.p3), f.steps);
            tentacle(cr, P, f.w0, 8, kTentacle, f.side * s);
            const Pt C = P[f.band], d = P[f.band + 1] - P[f.band - 1];
            const Pt u = (1 / std::max(length(d), 1e-6)) * d, V = 14.5 * Pt{-u.y, u.x};
            // Two gold curves cross the arm, with ends 14.5 units from its middle, close to the
            // arm's half width there. Their control points lead by 2, so the middles bulge 1.5
            // along the arm, and the gem at C + 1.5 * u sits halfway between them.
            for (double o : {-2.2, 2.2}) {
                const Pt a = C + V + o * u, b = C + 0.3 * V + (o + 2) * u, c = C - 0.3 * V + (o + 2) * u,
                         e = C - V + o * u;
                cairo_new_path(cr);
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, b.x, b.y, c.x, c.y, e.x, e.y);
                goldStroke(cr, 2);
            }
            const Pt g = C + 1.5 * u;
            pk::gem(cr, g.x, g.y, 3.2, f.gem);
        }
}

}  // namespace

void paintKraken(cairo_t* cr, int, int) {
    const unsigned K = kMantle;
    cairo_save(cr);
    cairo_new_path(cr);
    krakenArms(cr);
    // The right half of the body, starting and ending on x = 0 so that symPath closes it without a
    // step. The arms are already drawn, so the body covers their roots.
    Curve half{{0, -152}};
    addBez(half, {30, -152}, {64, -124}, {66, -84}, 12);
    addBez(half, {67, -56}, {54, -44}, {56, -30}, 12);
    addBez(half, {62, -8}, {50, 18}, {26, 26}, 12);
    addBez(half, {14, 30}, {6, 30}, {0, 30}, 6);
    cairo_new_path(cr);
    symPath(cr, half);
    dropShadow(cr, 7, 0.5);
    skin(cr, K, 0, -64, 70, 96, 1.5);
    symPath(cr, half);
    rim(cr, 9);
    // rim puts its path back, so it is cleared before symPath adds the outline again for the clip.
    cairo_new_path(cr);
    cairo_save(cr);
    symPath(cr, half);
    cairo_clip(cr);
    for (int j = -3; j <= 3; ++j) {
        cairo_new_path(cr);
        cairo_move_to(cr, 6 * j, -150);
        cairo_curve_to(cr, 16 * j, -120, 20 * j, -80, 14 * j, -44);
        strokeWith(cr, dark(K, 0.5), 0.3, 2.4);
        cairo_move_to(cr, 6 * j - 1.2, -150);
        cairo_curve_to(cr, 16 * j - 1.2, -120, 20 * j - 1.2, -80, 14 * j - 1.2, -44);
        strokeWith(cr, light(K, 0.4), 0.18, 1.2);
    }
    // One generator serves the blotches, the bumps and the drifting lights at the end. The first
    // two take 150 + 240 = 390 draws, so changing either count or order moves those lights as
    // well.
    Rng rng(909);
    for (int i = 0; i < 30; ++i) {
        const double angle = kPi * rng.unit();
        const double ry = 2 + 4 * rng.unit();
        const double rx = 3 + 6 * rng.unit();
        const double y = 165 * rng.unit() - 145;
        const double x = 120 * rng.unit() - 60;
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, dark(K, 0.5), 0.3);
    }
    for (int i = 0; i < 80; ++i) {
        const double q = 0.8 + 1.8 * rng.unit();
        const double y = 172 * rng.unit() - 148;
        const double x = 128 * rng.unit() - 64;
        bumpFill(cr, x, y, q, light(K, 0.2), 0.85);
    }
    cairo_restore(cr);
    for (int s : {1, -1})
        for (int j = 0; j < 6; ++j) {
            const double x = (14 + 6.5 * j) * s, y = 13 * j - 132;
            pk::glowDot(cr, x, y, 5, kGlowCyan, 0.7);
            fillDisc(cr, x, y, 1.4, 0xffffff, 0.9);
            pk::glowDot(cr, (40 + 3.5 * j) * s, 9 * j - 112, 3, kGlowCyan, 0.55);
        }
    pk::glowDot(cr, 0, -140, 6, kGlowCyan, 0.7);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 10 * s, -96);
        cairo_curve_to(cr, 44 * s, -100, 50 * s, -130, 28 * s, -136);
        cairo_curve_to(cr, 14 * s, -138, 12 * s, -124, 22 * s, -120);
        pk::src(cr, kGlowCyan, 0.25);
        cairo_set_line_width(cr, 4);
        // Keeps the path so that the thin bright line can follow the same curve over its wide,
        // faint halo.
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(kGlowCyan, 0.6), 0.8, 1.1);
        pk::glowDot(cr, 22 * s, -120, 5, kGlowCyan, 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -62, -64);
    cairo_curve_to(cr, -32, -84, 32, -84, 62, -64);
    goldStroke(cr, 5);
    cairo_move_to(cr, -60, -57);
    cairo_curve_to(cr, -32, -76, 32, -76, 60, -57);
    goldStroke(cr, 1.8);
    for (int j = -3; j <= 3; ++j) {
        // The spikes' feet follow the gold band: its middle is at y = -79, and b = -79 for j = 0,
        // rising in value to about -69.6 at j = 3. Heights drop from 34 at the centre to 14.5 at
        // the sides.
        const double c = 17 * j, b = 1.05 * j * j - 79, h = 34 - 6.5 * std::abs(j);
        cairo_new_path(cr);
        cairo_move_to(cr, c - 6.5, b);
        cairo_curve_to(cr, c - 4, b - 0.5 * h, c - 1.5, b - 0.8 * h, c, b - h);
        cairo_curve_to(cr, c + 1.5, b - 0.8 * h, c + 4, b - 0.5 * h, c + 6.5, b);
        cairo_close_path(cr);
        dropShadow(cr, 2, 0.4);
        pk::metal(cr, kGold, c - 6.5, b - h, c + 6.5, b, 0.9);
        pk::line(cr, c - 1.2, b - 2, c - 0.6, b - 0.8 * h, 0.8, light(kGold, 0.6), 0.8);
        static constexpr unsigned kGems[4] = {kGlowCyan, kCoral, kTeal, kPearl};
        // Indexing by the distance from the centre gives matching gems left and right; j stays
        // within 3, so the four entries are enough.
        pk::gem(cr, c, b - 0.45 * h, j == 0 ? 5 : 3.6, kGems[std::abs(j)]);
        pearl(cr, c, b - h - 1.5, j == 0 ? 3 : 2);
    }
    pk::glowDot(cr, 0, -118, 14, kGlowCyan, 0.5);
    for (int j = -5; j <= 5; ++j) pearl(cr, 11 * j, 0.5 * j * j - 69, 1.6);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 44 * s, -22, 17, 15, 0.2 * s);
        skin(cr, light(K, 0.12), 44 * s, -22, 17, 15, 1);
        beastEye(cr, 44 * s, -22, {.r = 11.5, .colour = 0xf2b636, .pupil = 1, .glow = 0.55});
        cairo_new_path(cr);
        // Angles from pi to 2 pi form the upper half of a circle here. The lid's stroke spans
        // radii 11.5 to 14.5, so it just meets the edge of the eye.
        cairo_arc(cr, 44 * s, -22, 13, 1.05 * kPi, 1.95 * kPi);
        strokeWith(cr, dark(K, 0.4), 0.95, 3);
        pk::filigree(cr, 30 * s, -36, 56 * s, -40, 0.3 * s, kGold);
    }
    for (int k = 0; k < 12; ++k) {
        const double a = kPi * k / 6;
        // The rays start at 19, about where the gold edge of the mount drawn next comes to an end.
        pk::energyLine(cr, 19 * std::cos(a), 19 * std::sin(a) - 46, 26 * std::cos(a), 26 * std::sin(a) - 46, kGold, 1);
    }
    pk::glowDot(cr, 0, -46, 34, kGlowCyan, 0.45);
    mount(cr, 0, -46, 18, 0x2a1030);
    for (int i = 0; i < 22; ++i) {
        const double a = 2 * kPi * rng.unit();
        const double d = 80 + 80 * rng.unit();
        const double r = 2 + 2 * rng.unit();
        pk::glowDot(cr, d * std::cos(a), 0.9 * d * std::sin(a) - 10, r, kGlowCyan, 0.6);
    }
    // Also undoes the round caps and joins that goldStroke and the other helpers leave set.
    cairo_restore(cr);
}

}  // namespace gfx::sea
