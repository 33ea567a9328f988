// The Jungle Planet's items: the drawing kit, the dispatch by kind, the
// four small kinds drawn here (eyes, vines, fireflies, mist puffs) and the
// canopy: crowns with their lobes and shadows, bushes, mangrove roots and
// palms. Everything is lit from the upper left and casts its shadow down
// to the right.
#include <algorithm>
#include <cmath>

#include "art/ground/w6_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w6 {

// ---- kit ------------------------------------------------------------------------------

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path cairo_arc would join the arc to the current point by a line; this way
    // several circles can gather in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, kTau);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double angle, double rx, double ry) {
    // The transform applies only while the path is built, so a later stroke has an even width.
    // Neither radius may be zero, since cairo_scale then puts the context into an error state.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (angle != 0) cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void fill(cairo_t* cr, u32 c, double a, bool keep) {
    gfx::pk::src(cr, c, a);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void stroke(cairo_t* cr, double width, u32 c, double a, bool keep) {
    cairo_set_line_width(cr, width);
    gfx::pk::src(cr, c, a);
    keep ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

namespace {

// Takes over the pattern: cairo_set_source holds its own reference, so the one from the create
// call is given up here and callers must not use the pattern again.
void fillWith(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops, bool keep) {
    for (const Stop& s : stops) gfx::pk::stop(p, s.at, s.c, s.a);
    cairo_set_source(cr, p);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool keep) {
    fillWith(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops, keep);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops, bool keep) {
    fillWith(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops, keep);
}

void glow(cairo_t* cr, double x, double y, double r, u32 c, double a) {
    // The fill takes the whole current path, so glow expects an empty one; anything left over
    // would be filled with the gradient too.
    circle(cr, x, y, r);
    fillRadial(cr, x, y, 0, x, y, r, {{0, c, a}, {1, c, 0}});
}

// ---- canopy ---------------------------------------------------------------------------

namespace {

struct CrownPalette {
    u32 deep, base, lit, highlight;
};

const CrownPalette& crownPal(int i) {
    // Palette 3 is palette 0 in colour (it carries blossoms); 5 is the
    // emergent trees'.
    static const CrownPalette p[6] = {
        {0x0C2216, 0x24502E, 0x5C8C48, 0x86A85A}, {0x0A201E, 0x1F4A42, 0x4E8A74, 0x7AA890},
        {0x16240E, 0x3A5424, 0x7A9446, 0x9CAE5C}, {0x0C2216, 0x24502E, 0x5C8C48, 0x86A85A},
        {0x081C16, 0x1A4232, 0x3F7A58, 0x6A9A72}, {0x0E2618, 0x2C5A30, 0x689A4C, 0x92B460},
    };
    return p[std::clamp(i, 0, 5)];
}

// y points down, so a large x + y is the lower right, painted first. The stable sort keeps ties in
// their drawn order. crown reads its detail stream in this order, so another sort would move the
// leaf marks too.
void sortByLight(std::vector<Lobe>& lobes) {
    // The lit upper-left lobes last, on top.
    std::stable_sort(lobes.begin(), lobes.end(), [](const Lobe& a, const Lobe& b) { return a.x + a.y > b.x + b.y; });
}

// A leaf-shaped spindle from p - h to p + h. (-hy, hx) is h turned by a right angle; the first
// curve bulges to that side and the second to the other.
void leafHighlight(cairo_t* cr, double px, double py, double hx, double hy, u32 c) {
    cairo_move_to(cr, px - hx, py - hy);
    cairo_curve_to(cr, px - 0.4 * hy, py + 0.4 * hx, px + 0.6 * hx - 0.3 * hy, py + 0.6 * hy + 0.3 * hx, px + hx, py + hy);
    cairo_curve_to(cr, px + 0.4 * hy, py - 0.4 * hx, px - 0.3 * hx, py - 0.3 * hy, px - hx, py - hy);
    fill(cr, c, 0.45);
}

// Highlights and shade spots of one lobe, from the crown's detail stream.
void lobeDetail(cairo_t* cr, Rng& r, double J, double K, double R, const CrownPalette& P) {
    // The count grows with the lobe: R = 24 gives 6 marks. Together with the step of 0.8 below,
    // the angle runs from -3.5 to -0.6, which with y down is the upper side, leaning left.
    for (int i = 0, n = static_cast<int>(0.125 * R) + 3; i < n; ++i) {
        double a = r.in(-2.7, 0.2);
        a = a - 0.8;
        const double dist = R * r.in(0.2, 0.75);
        const double b = a + r.in(-0.6, 0.6);
        const double h = R * r.in(0.16, 0.26);
        leafHighlight(cr, J + dist * std::cos(a), K + dist * std::sin(a), h * std::cos(b), h * std::sin(b), P.highlight);
    }
    for (int i = 0; i < 3; ++i) {
        const double a = r.in(0.1, 1.5);
        const double dist = R * r.in(0.55, 0.85);
        const double rad = R * r.in(0.08, 0.13);
        circle(cr, J + dist * std::cos(a), K + dist * std::sin(a), rad);
        fill(cr, P.deep, 0.55);
    }
}

int blossoms(cairo_t* cr, Rng& r, double x, double y, const std::vector<Lobe>& lobes, u32 seed) {
    static const u32 bl[3] = {0xA8587A, 0xB88038, 0x9A5AA0};
    const u32 B = bl[seed % 3];
    const int n = r.count(10, 10);
    for (int i = 0; i < n; ++i) {
        // A draw can be exactly 1; the factor keeps the index below the size. lobes must not be
        // empty.
        const auto idx = static_cast<std::size_t>(static_cast<double>(lobes.size()) * r() * 0.99999);
        const Lobe& L = lobes[idx];
        const double c = r.angle();
        const double o = r.in(0, 0.7) * L.r;
        const double N = r.in(1.6, 2.8);
        const double qx = x + L.x + o * std::cos(c), qy = y + L.y + o * std::sin(c);
        // Five petals join one path and are filled once, so their overlaps do not show through the
        // 0.9 alpha.
        for (int k = 0; k < 5; ++k) {
            const double a = c + kTau * k / 5;
            circle(cr, qx + 0.7 * N * std::cos(a), qy + 0.7 * N * std::sin(a), 0.55 * N);
        }
        fill(cr, B, 0.9);
        circle(cr, qx, qy, 0.35 * N);
        fill(cr, 0xC8B050, 0.9);
    }
    return n;
}

}  // namespace

// Builds a ring of 5 to 7 lobes, 8 to 10 when big, reaching at most 1.1 r, then four inner lobes
// for a big crown and one near the middle. The result depends on the arguments alone, and crown
// and crownShadow rely on that for matching outlines. A draw added or moved here reshapes existing
// crowns.
std::vector<Lobe> crownLobes(double r, u32 seed, bool big) {
    Rng rng(seed);
    const int k = rng.count(0, 3);
    const int count = big ? k + 8 : k + 5;
    const double a0 = rng.angle();
    std::vector<Lobe> lobes;
    lobes.reserve(static_cast<std::size_t>(count) + 5);
    for (int i = 0; i < count; ++i) {
        const double a = i * kTau / count + a0 + (rng() * 0.5 - 0.25);
        const double d = r * rng.in(0.48, 0.6);
        const double lr = r * rng.in(0.38, 0.5);
        const double phase = rng.angle();
        lobes.push_back({d * std::cos(a), d * std::sin(a), lr, phase});
    }
    if (big)
        for (int j = 0; j < 4; ++j) {
            const double g = rng();
            const double b = j * kPi / 2 + a0 + 0.6;
            lobes.push_back({0.25 * r * std::cos(b), 0.25 * r * std::sin(b), 0.36 * r, 6.28 * g});
        }
    const double g = rng();
    const double phase = rng.angle();
    // This lobe goes through the sort as well: its x + y is -0.18 r, so ring lobes further to the
    // upper left are still painted over it.
    lobes.push_back({-0.08 * r, -0.1 * r, r * (0.42 + 0.1 * g), phase});
    sortByLight(lobes);
    return lobes;
}

void lobePath(cairo_t* cr, double cx, double cy, double r, double phase, int bumps) {
    // Four points to a bump, 28 segments for 7 bumps. The sine's absolute value repeats bumps
    // times in a turn, so the outline closes without a step, and the radius stays between 0.88 r
    // and r. bumps must be at least 1.
    const int n = 4 * bumps;
    for (int i = 0; i <= n; ++i) {
        const double a = i * kTau / n;
        const double rho = r * (0.88 + 0.12 * std::fabs(std::sin(bumps * a / 2 + phase)));
        if (i == 0)
            cairo_move_to(cr, cx + rho * std::cos(a), cy + rho * std::sin(a));
        else
            cairo_line_to(cr, cx + rho * std::cos(a), cy + rho * std::sin(a));
    }
    cairo_close_path(cr);
}

// Uses the same lobes as crown, including the limit of 65, or the shadow would not fit its tree.
// (0.62, 0.78) has a length of about 1: off = 20 shifts the shadow by 12.4 and 15.6.
void crownShadow(cairo_t* cr, double x, double y, double r, u32 seed, double off) {
    for (const Lobe& L : crownLobes(r, seed, r > 65)) circle(cr, x + L.x + 0.62 * off, y + L.y + 0.78 * off, 1.05 * L.r);
    // With the even-odd rule, places covered by two circles would be left as holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(cr, kInk, 0.5);
}

int crown(cairo_t* cr, double x, double y, double r, int palette, u32 seed, double pixelSize) {
    const CrownPalette& P = crownPal(palette);
    const std::vector<Lobe> lobes = crownLobes(r, seed, r > 65);
    const bool fine = pixelSize < 1.6;
    // A dark silhouette 1.6 wider than the lobes closes small gaps between them and leaves a rim
    // around the crown.
    for (const Lobe& L : lobes) lobePath(cr, x + L.x, y + L.y, L.r + 1.6, L.phase, 7);
    fill(cr, P.deep, 1);
    // The details have their own stream, so skipping them at a coarse pixelSize leaves the lobes
    // where they are.
    Rng detail(seed ^ 0x1EAFu);
    for (const Lobe& L : lobes) {
        const double J = x + L.x, K = y + L.y, R = L.r;
        lobePath(cr, J, K, R, L.phase, 7);
        fillRadial(cr, J - 0.38 * R, K - 0.42 * R, 0.05 * R, J, K, 1.08 * R, {{0, P.lit}, {0.45, P.base}, {1, P.deep}},
                   true);
        stroke(cr, 0.9, P.deep, 0.8);
        if (fine) lobeDetail(cr, detail, J, K, R, P);
    }
    // Blossoms go on with the stream after the last lobe's details and lie over the finished
    // crown.
    return palette == 3 && fine ? blossoms(cr, detail, x, y, lobes, seed) : 0;
}

// Four to six lobes in a ring and one near the middle, sorted as for crowns. The shadow is drawn
// here rather than as an item of its own, so it can fall on things painted earlier in the same
// layer.
void bush(cairo_t* cr, double x, double y, double r, u32 seed) {
    Rng rng(seed ^ 0xB5u);
    const int n = rng.count(4, 3);
    std::vector<Lobe> lobes;
    for (int i = 0; i < n; ++i) {
        const double a = i * kTau / n + (rng() * 0.6 - 0.3);
        const double lr = r * rng.in(0.45, 0.6);
        const double phase = rng.angle();
        lobes.push_back({0.45 * r * std::cos(a), 0.45 * r * std::sin(a), lr, phase});
    }
    const double g = rng();
    lobes.push_back({-0.1 * r, -0.1 * r, 0.5 * r, 6.28 * g});
    sortByLight(lobes);
    for (const Lobe& L : lobes) circle(cr, x + L.x + 3, y + L.y + 4, L.r);
    fill(cr, kInk, 0.45);
    // Bit 7 of the seed makes a sunlit yellow-green bush.
    const bool sunlit = seed & 0x80u;
    const u32 top = sunlit ? 0x6E8C48 : 0x5A8A56, middle = sunlit ? 0x34502A : 0x2A5232;
    for (const Lobe& L : lobes) {
        const double cx = x + L.x, cy = y + L.y;
        lobePath(cr, cx, cy, L.r, L.phase, 6);
        fillRadial(cr, cx - 0.4 * L.r, cy - 0.4 * L.r, 0, cx, cy, 1.1 * L.r, {{0, top}, {0.5, middle}, {1, 0x0E2014}},
                   true);
        stroke(cr, 0.7, 0x0E2014, 0.8);
    }
}

void mangroveRoots(cairo_t* cr, double x, double y, double size, u32 seed) {
    // mx, my is the control point that bends the root, ex, ey its end, and nx, ny a short foot
    // beyond, turned the other way: for H = 0.2 the bend lies at a + 0.2 and the foot points along
    // a - 0.4.
    struct Root {
        double mx, my, ex, ey, nx, ny;
    };
    Rng rng(seed ^ 0x3A0u);
    const int n = rng.count(7, 4);
    std::vector<Root> roots;
    for (int i = 0; i < n; ++i) {
        const double a = rng() * 0.5 - 0.25 + i * kTau / n;
        const double L = size * rng.in(1.1, 1.5);
        const double H = rng.in(-0.45, 0.45);
        const double ex = x + L * std::cos(a), ey = y + L * std::sin(a);
        roots.push_back({x + 0.62 * L * std::cos(a + H), y + 0.62 * L * std::sin(a + H), ex, ey,
                         ex + 0.25 * size * std::cos(a - 2 * H), ey + 0.25 * size * std::sin(a - 2 * H)});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Water rings about each root's end and foot, one joined path.
    cairo_new_path(cr);
    auto ring = [&](double cx, double cy) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, 3.6, 0, kTau);
        cairo_restore(cr);
    };
    for (const Root& R : roots) {
        ring(R.ex, R.ey);
        ring(R.nx, R.ny);
    }
    stroke(cr, 0.8, 0x6A8078, 0.28);
    for (const Root& R : roots) {
        // The shadow's offset shrinks from (4, 5) at the trunk to (2, 2.5) on the way and to
        // nothing at the end, where the root meets the water.
        cairo_move_to(cr, x + 4, y + 5);
        cairo_curve_to(cr, R.mx + 4, R.my + 5, R.mx + 2, R.my + 2.5, R.ex, R.ey);
        cairo_line_to(cr, R.nx, R.ny);
    }
    stroke(cr, 2.6, kInk, 0.4);
    for (const Root& R : roots) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, R.mx, R.my, R.mx, R.my, R.ex, R.ey);
        stroke(cr, 2.8, 0x3A2C1C, 1);
        cairo_move_to(cr, (R.mx + R.ex) / 2, (R.my + R.ey) / 2);
        cairo_line_to(cr, R.nx, R.ny);
        stroke(cr, 1.6, 0x3A2C1C, 1);
        cairo_move_to(cr, x - 0.9, y - 1.1);
        cairo_curve_to(cr, R.mx - 0.9, R.my - 1.1, R.mx - 0.9, R.my - 1.1, R.ex - 0.6, R.ey - 0.8);
        stroke(cr, 0.8, 0x8A7050, 0.55);
    }
    // Back to cairo's default cap, since paintItem promises to leave the cap as found.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void frondPath(cairo_t* cr, double x, double y, double angle, double length, double width, double bend, int segments) {
    const double c = std::cos(angle), s = std::sin(angle);
    auto half = [&](int i, double t) {
        // sin(1.05 pi t) turns negative past t = 0.952, and std::pow of a negative base with
        // exponent 0.7 is NaN. The tiny constant takes over there, so the frond ends in a point.
        const double p = 1.05 * t < 1 ? std::sin(1.05 * t * kPi) : 1.2246467991473532e-16;
        const double h = width * std::pow(p, 0.7);
        return i % 2 ? 0.55 * h : h;  // serrated leaflets
    };
    // Runs out along one side and back along the other. The centre line bends with t squared: bend
    // 0.25 and length 40 move the tip sideways by 10. segments must be at least 1.
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double J = bend * t * t * length, h = half(i, t);
        const double px = x + length * c * t - s * (J + h), py = y + length * s * t + c * (J + h);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    for (int i = segments; i >= 0; --i) {
        const double t = static_cast<double>(i) / segments;
        const double J = bend * t * t * length, h = half(i, t);
        cairo_line_to(cr, x + length * c * t - s * (J - h), y + length * s * t + c * (J - h));
    }
    cairo_close_path(cr);
}

void palm(cairo_t* cr, double x, double y, double size, u32 seed, bool shadow) {
    struct F {
        double angle, length, bend;
    };
    Rng rng(seed ^ 0xA1Au);
    const int n = rng.count(8, 4);
    const double a0 = rng.angle();
    std::vector<F> fronds;
    for (int i = 0; i < n; ++i) {
        const double angle = a0 + i * kTau / n + rng.in(-0.2, 0.2);
        const double length = size * rng.in(0.85, 1.05);
        const double bend = rng.in(-0.25, 0.25);
        fronds.push_back({angle, length, bend});
    }
    // Both calls have drawn the same fronds from the seed by now, so the shadow fits the palm. The
    // fronds share one fill, which keeps crossings from darkening.
    if (shadow) {
        // 22 units along the shadow direction.
        for (const F& f : fronds) frondPath(cr, x + 13.64, y + 17.16, f.angle, f.length, 0.17 * size, f.bend, 18);
        fill(cr, kInk, 0.45);
        return;
    }
    std::stable_sort(fronds.begin(), fronds.end(), [](const F& a, const F& b) { return litBy(a.angle) < litBy(b.angle); });
    for (const F& f : fronds) {
        const double t = litBy(f.angle);
        frondPath(cr, x, y, f.angle, f.length, 0.17 * size, f.bend, 18);
        fill(cr, gfx::pk::mix(0x1C4024, 0x5E8A40, t), 1, true);
        stroke(cr, 0.7, 0x0A1A0E, 0.7);
        const double c = std::cos(f.angle), s = std::sin(f.angle), L = f.length, b = f.bend;
        // The midrib ends exactly at the tip of frondPath's bent centre line, x + L c - b L s; a
        // change to the bend there has to be made here too.
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 0.5 * L * c, y + 0.5 * L * s, x + 0.8 * L * c - 0.6 * b * L * s,
                       y + 0.8 * L * s + 0.6 * b * L * c, x + L * c - b * L * s, y + L * s + b * L * c);
        stroke(cr, 1.0, gfx::pk::mix(0x4A6A30, 0x9AB468, t), 0.8);
    }
    for (int k = 0; k < 4; ++k) {
        circle(cr, x + 3 * std::cos(1.6 * k + a0), y + 3 * std::sin(1.6 * k + a0), 2.6);
        fill(cr, 0x4A3A1C, 1, true);
        stroke(cr, 0.6, 0x1A120A, 0.8);
    }
}

// ---- small kinds ------------------------------------------------------------------------

int eyes(cairo_t* cr, double x, double y, u32 seed, double glowStrength) {
    Rng r(seed ^ 0xE7E5u);
    const int n = r.count(0, 3);
    // n is 0 to 2 and the loop includes it, so one to three pairs are drawn. Offsets of 8 and 4.2
    // and a glow of 4.5 reach 16.7 units along x; if they grow, forest()'s margin of 20 must
    // follow.
    for (int p = 0; p <= n; ++p) {
        const double cx = x + (16 * r() - 8);
        const double cy = y + (16 * r() - 8);
        const double s = r.in(2.6, 4.2);
        const u32 colour = r() < 0.5 ? 0xC8D050 : 0xD89A40;
        for (const double ex : {cx - s, cx + s}) {
            glow(cr, ex, cy, 4.5, colour, 0.25 + 0.3 * glowStrength);
            ellipse(cr, ex, cy, 0, 1.56, 1.02);
            fill(cr, colour, 0.9);
            cairo_rectangle(cr, ex - 0.25, cy - 1, 0.5, 2);
            fill(cr, 0x101008, 1);
        }
    }
    return n + 1;
}

namespace {

void vine(cairo_t* cr, const Item& it, double row, double pixelSize) {
    // The item's size is not read: half the length, 50 to 90, comes from the seed. The ends lie
    // opposite each other about the item's point.
    Rng r(it.seed ^ 0x7111u);
    const double a = r.angle();
    const double L = r.in(50, 90);
    const double sag = r.in(-25, 25);
    const double c = L * std::cos(a), s = L * std::sin(a);
    vineOver(cr, it.x - c, row - s, it.x + c, row + s, sag, it.seed, pixelSize);
}

void firefly(cairo_t* cr, double x, double y, double glowStrength) {
    // gather places fireflies only for a glow above 0.5, so for those a is above 0.425.
    const double a = 0.25 + 0.35 * glowStrength;
    circle(cr, x, y, 5);
    fillRadial(cr, x, y, 0, x, y, 5, {{0, 0xD8E870, a}, {0.25, 0xB0D050, 0.5 * a}, {1, 0xB0D050, 0}});
}

void mistPuffs(cairo_t* cr, double x, double y, double size) {
    for (int k = 0; k < 3; ++k) glow(cr, x - 18 + 18 * k, y - 4 + 6 * k, size * (0.6 + 0.2 * k), 0xA8C4C0, 0.22);
}

}  // namespace

void paintItem(cairo_t* cr, const Ctx& ctx, const Item& it, double pixelSize) {
    // Mangroves take three of the crown palettes.
    static const int mp[3] = {2, 4, 1};
    // Stage y grows upward but rows count downward; the painters below take the row as their y.
    const double x = it.x, row = ctx.top - it.y, size = it.size;
    const u32 v = it.flags & 0xFFu;
    const bool S = it.flags & kShadow;
    const double glowStrength = ctx.mood.glow;
    switch (it.kind) {
        case Crown:
            // An emergent tree's shadow falls 34 units away, as from a greater height; a crown of
            // size 50 gets 22, the same as a palm.
            if (S)
                crownShadow(cr, x, row, size, it.seed, v == 5 ? 34 : 0.12 * size + 16);
            else
                crown(cr, x, row, size, static_cast<int>(v), it.seed, pixelSize);
            break;
        case Palm: palm(cr, x, row, size, it.seed, S); break;
        case Bush: bush(cr, x, row, size, it.seed); break;
        case Fern: fern(cr, x, row, size, it.seed); break;
        case Rock: rock(cr, x, row, size, it.seed, static_cast<int>(v)); break;
        case Stone: rock(cr, x, row, size, it.seed, 0); break;
        case Flowers: flowers(cr, x, row, size, static_cast<int>(v), it.seed); break;
        case LilyPad: lilyPad(cr, x, row, size, static_cast<int>(v), it.seed); break;
        case Reeds: reeds(cr, x, row, size, it.seed); break;
        case Mangrove:
            if (S) {
                // Shadow and crown must use the same 0.8 of the size, or their lobes would not
                // match. The roots reach 1.1 sizes or more and so show beyond the crown painted
                // over them.
                crownShadow(cr, x, row, 0.8 * size, it.seed, 18);
            } else {
                mangroveRoots(cr, x, row, size, it.seed);
                crown(cr, x, row, 0.8 * size, mp[v % 3], it.seed, pixelSize);
            }
            break;
        case Shroom: shroom(cr, x, row, size, static_cast<int>(v), it.seed, S, glowStrength); break;
        case Pods: pods(cr, x, row, size, it.seed, glowStrength); break;
        case Log: logItem(cr, x, row, size, it.seed); break;
        case Temple: temple(cr, ctx, it, x, row, pixelSize); break;
        case Wall: wall(cr, x, row, size, it.seed, pixelSize); break;
        case Pillar: pillar(cr, x, row, it.seed); break;
        case Eyes: eyes(cr, x, row, it.seed, glowStrength); break;
        case Vine: vine(cr, it, row, pixelSize); break;
        case Firefly: firefly(cr, x, row, glowStrength); break;
        case Mist: mistPuffs(cr, x, row, size); break;
        default: break;
    }
}

}  // namespace gfx::w6
