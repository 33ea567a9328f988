// The older single ground painter: a colour function per world, then
// boats, city blocks, hull plates or hive ridges over it.
#include "gfx/play/stagebg_legacy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

using noise::RGB;
using noise::fbm;
using noise::value;
using pm::k2Pi14;
using pm::kPi14;

// Paints one 400-unit tile of ground for a world: a colour function fills the pixels, then vector
// shapes go over them for worlds 0, 2, 7 and 9. Colours depend only on stage position, and shapes
// take their random draws from seeds keyed by stage-wide tile, block or row numbers, so a shape
// cut by a tile edge gets the same draws on both sides. Stage distance grows up the canvas: a
// shape at distance y lands at canvas 400 (t + 1) - y. No state is kept between calls, but the
// order of draws within a random stream decides the picture.
RGB hex(std::uint32_t c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
RGB operator*(RGB c, double k) { return {c.r * k, c.g * k, c.b * k}; }
RGB operator+(RGB c, double k) { return {c.r + k, c.g + k, c.b + k}; }
RGB blend(RGB a, RGB b, double t) {
    // The clamp lets callers pass a raw ramp as the weight: 1.2 * (ridge - 0.72) is negative below
    // 0.72 and then leaves a unchanged.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
double smooth(double t) { return t < 0 ? 0 : t > 1 ? 1 : t * t * (3 - 2 * t); }
// The edges may be given in falling order for a falling ramp: smoothstep(0.55, 0.30, v) is 0 at v
// = 0.55 and 1 at v = 0.30. They must differ, since their difference is the divisor.
double smoothstep(double e0, double e1, double v) { return smooth((v - e0) / (e1 - e0)); }

// Ridged noise: bright creases where the value noise crosses its middle.
double ridged(double x, double y, int n, std::uint32_t s) {
    double sum = 0, norm = 0, a = 0.5;
    for (int k = 0; k < n; ++k) {
        // Folds the noise about its middle: 0.5 gives 1, while 0 and 1 give 0. The seed changes
        // with the octave so the layers do not repeat one another.
        const double r = 1 - std::abs(2 * value(x, y, s + 733u * static_cast<std::uint32_t>(k)) - 1);
        sum += a * r * r;
        norm += a;
        a /= 2;
        x = 2.1 * x + 3.3;
        y = 2.1 * y + 5.9;
    }
    // Dividing by the summed weights (0.875 for n = 3) keeps the peak at 1 whatever the octave
    // count. n must be at least 1, or this is 0 / 0.
    return sum / norm;
}

template <class F>
double slopeShade(F&& f, double x, double y, double k) {
    return std::clamp(((f(x, y + 2) - f(x, y - 2)) * 0.6 - (f(x + 2, y) - f(x - 2, y)) * 0.8) * k + 1, 0.45, 1.35);
}

// Mixes a stage-wide key, two constants of the kind of object and a sub-index k into one seed. The
// key goes through unsigned arithmetic, so the -1 that tile 0 asks for as its neighbour simply
// wraps.
std::uint32_t objectSeed(int key, std::uint32_t A, std::uint32_t B, std::uint32_t k) {
    const std::uint32_t h = ((static_cast<std::uint32_t>(key) + A) ^ B) * 16777619u;
    const std::uint32_t s = (h ^ ((h << 6) + (h >> 2) + 0x9E3779B9u + k)) * 16777619u;
    // Zero must not get through: the shifts and xors in Stream would turn it into zero for ever.
    return s == 0 ? 1 : s;
}

// A small xorshift generator. Every u() moves the state on, so adding, removing or reordering a
// draw changes all that is drawn later from the same stream.
struct Stream {
    std::uint32_t s;
    double u() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits over 2^24 give 0 up to but not including 1, so a scaled draw never
        // reaches its upper bound.
        return (s & 0xFFFFFFu) * (1.0 / 16777216.0);
    }
};

// The squared term lifts both sides of the field: it adds 0.22 at x = 0 and x = 600 and nothing at
// x = 300, so water gathers in the middle. coastPx and boats both judge land and water by this
// height.
double coastH(double x, double y) {
    const double e = (x - 300) / 300;
    return fbm(x / 190, y / 190, 5, 101) + 0.22 * e * e - 0.15;
}
// The two waves add up to at most 150, which keeps the river's centre between x = 150 and 450.
double riverX(double y) { return 300 + 110 * std::sin(0.0031 * y) + 40 * std::sin(0.0089 * y + 2); }
// The bank term is 0 up to 20 units from the river's centre and full at 60; the rest is fine noise
// for the tree tops.
double jungleH(double x, double y) {
    return 0.4 * smooth((std::abs(x - riverX(y)) - 20) / 40) + 0.6 * fbm(x / 14, y / 14, 4, 707);
}
// The walls start 6 units inside the wavy edges L and R and reach full height 30 units outside
// them. The floor stays near 0.08 or below while a full wall is 0.7 or more, so the 0.3 test in
// canyonPx separates them.
double canyonH(double x, double y) {
    const double L = 70 + 45 * std::sin(0.0042 * y) + 22 * std::sin(0.0113 * y + 1.3);
    const double R = 530 - 45 * std::sin(0.0037 * y + 2.1) - 22 * std::sin(0.0097 * y + 0.4);
    const double wall = std::max(smooth((x - (R - 6)) / 36), smooth((x - (L + 6)) / -36));
    return 0.08 * fbm(x / 60, y / 60, 4, 207) + (0.3 * ridged(x / 40, y / 40, 4, 202) + 0.7) * wall;
}

RGB coastPx(double x, double y) {
    const double h = coastH(x, y);
    if (h < 0.47) {
        const double s = smoothstep(0.30, 0.47, h);
        RGB c = blend(hex(0x0A3F66), hex(0x1FA3B8), s);
        c = blend(c, hex(0x6FE0D8), 0.8 * smoothstep(0.43, 0.47, h));
        const double g = fbm(x / 14 + y / 40, y / 9, 3, 77);
        // Only noise above 0.62 adds light, so the glints stay sparse; without the max the rest of
        // the water would be darkened.
        c = c + 0.9 * std::max(0.0, g - 0.62);
        if (s > 0.5) c = blend(c, hex(0xE07A6A), 1.2 * (ridged(x / 30, y / 30, 3, 91) - 0.72));
        return c;
    }
    // Worked out only after the water has returned, so water is unshaded and skips the extra
    // height samples.
    const double light = slopeShade(coastH, x, y, 14);
    if (h < 0.5) {
        // Foam is the product of a rising and a falling ramp: it starts at height 0.47, is at its
        // full 0.85 from 0.475 to 0.478 and is gone by 0.49.
        const double f = 0.85 * smoothstep(0.47, 0.475, h) * (1 - smoothstep(0.478, 0.49, h));
        const RGB sand = blend(hex(0xE8D3A0) * light, hex(0xC9B382), 0.3 * value(x / 3, y / 3, 5));
        return blend(sand, hex(0xFFFFFF), f);
    }
    const double v = fbm(x / 9, y / 9, 3, 13);
    RGB c = blend(hex(0x2C6B2A), hex(0x6CB048), v);
    c = blend(c, hex(0x1A3D1A), 0.6 * smoothstep(0.55, 0.30, v));
    if (h > 0.66) c = blend(c, hex(0x8C8270), smoothstep(0.66, 0.72, h));
    return c * light;
}

RGB canyonPx(double x, double y) {
    const double h = canyonH(x, y);
    const double light = slopeShade(canyonH, x, y, 9);
    if (h > 0.3) {
        const double n = fbm(x / 20, y / 20, 2, 3);
        // Rock strata follow the height: one band takes 2 pi / 40, about 0.157 of height, and the
        // noise bends it.
        const double t = 0.5 + 0.5 * std::sin(4 * n + 40 * h);
        RGB c = blend(hex(0x7A3A1E), hex(0xB86A3A), t);
        c = blend(c, hex(0x3A1C10), 0.4 * smoothstep(0.6, 1.0, h));
        return c * light;
    }
    const double n = fbm(x / 50, y / 50, 2, 8);
    // Sand ripples about 18 units apart along y (2 pi / 0.35), tilted a little by the x term and
    // bent by the noise.
    const double t = 0.25 * value(x / 2, y / 2, 4) + 0.6 * (0.5 + 0.5 * std::sin(6 * n + 0.35 * y + 0.04 * x));
    RGB c = blend(hex(0xC98C56), hex(0xE8B47A), t);
    const double p = value(x / 4, y / 4, 33);
    if (p > 0.88) c = blend(c, hex(0x6A4026), 6 * (p - 0.88));
    // The left wall's shadow, taken 20 units further along.
    const double L = 70 + 45 * std::sin(0.0042 * (y + 20)) + 22 * std::sin(0.0113 * (y + 20) + 1.3);
    // Darkest at the wall's edge, 0.65, and back to 1 forty units out. L repeats the left edge of
    // canyonH, so the two formulas must change together.
    const double k = 1 - 0.35 * smoothstep(L + 40, L, x);
    return c * k * light;
}

RGB asphaltPx(double x, double y) {
    // The fine noise picks the colour, while the coarse one varies the brightness from 0.85 to
    // 1.15 in wide patches.
    const double n = fbm(x / 6, y / 6, 3, 303), m = fbm(x / 80, y / 80, 3, 304);
    return blend(hex(0x15171F), hex(0x262A36), n) * (0.85 + 0.3 * m);
}

RGB nebulaPx(double x, double y) {
    const double a = fbm(x / 260, y / 260, 5, 404), b = fbm(x / 120 + 9, y / 120, 4, 407);
    // The max comes before the power because a negative base with a fractional exponent gives NaN.
    // It also leaves the sky dark wherever the noise is under the threshold.
    const double A = 1.4 * std::pow(std::max(a - 0.35, 0.0), 1.6);
    const double B = 1.3 * std::pow(std::max(b - 0.45, 0.0), 1.8);
    RGB c{(3 + 106 * A + 26 * B) / 255, (4 + 42 * A + 90 * B) / 255, (10 + 208 * A + 208 * B) / 255};
    const double r = ridged(x / 150, y / 150, 3, 411);
    if (r > 0.6) c = c * (1 - 0.6 * (r - 0.6));
    // Stars: the lattice value of the value noise at a fine cell.
    const auto ix = static_cast<std::int32_t>(1.3 * x), iy = static_cast<std::int32_t>(1.3 * y);
    const double u = (noise::latticeHash(ix, iy, 415) & 0xFFFFFFu) / 16777215.0;
    // About one cell in 400 holds a star, each with its own brightness: u = 0.9985 adds 0.4, and u
    // = 1 adds the full 1. A cell is 1 / 1.3 units wide, so a star's size follows the field and
    // not the device pixel.
    if (u > 0.9975) c = c + std::min(400 * (u - 0.9975), 1.0);
    return c;
}

RGB icePx(double x, double y) {
    auto F = [](double px, double py) { return fbm(px / 120, py / 120, 5, 505); };
    const double h = F(x, y), light = slopeShade(F, x, y, 16);
    RGB c = blend(hex(0x6A9CC8), hex(0xF0F8FF), smoothstep(0.25, 0.75, h));
    // Wide pale cracks first, then narrower dark ones over them; the snow comes last and veils
    // both by up to 35%.
    c = blend(c, hex(0x3A7AB8), 0.8 * smoothstep(0.78, 0.90, ridged(x / 130, y / 130, 3, 514)));
    c = blend(c, hex(0x1A4A88), smoothstep(0.82, 0.95, ridged(x / 45, y / 45, 4, 509)));
    c = blend(c, hex(0xFFFFFF), 0.35 * smoothstep(0.55, 0.70, fbm(x / 30, y / 30, 3, 41)));
    return c * light;
}

RGB lavaPx(double x, double y) {
    auto F = [](double px, double py) { return fbm(px / 90, py / 90, 5, 606); };
    const double h = F(x, y), light = slopeShade(F, x, y, 12);
    const RGB rock = blend(hex(0x1A1414), hex(0x4A3A36), h) * light;
    // Lava fills the low ground, fully below height 0.36, and narrow cracks elsewhere at up to
    // 0.8. Taking the larger keeps the weight within 1 where they overlap. Only the rock was
    // multiplied by the light, so the glow keeps its brightness on slopes.
    const double lava = std::max(smoothstep(0.42, 0.36, h), 0.8 * smoothstep(0.88, 0.97, ridged(x / 55, y / 55, 4, 608)));
    const RGB glow = blend(hex(0xFF3A10), hex(0xFFD060), fbm(x / 18, y / 18, 3, 61));
    const RGB c = blend(rock, glow, lava);
    return blend(c, hex(0x6A6460), 0.3 * smoothstep(0.70, 0.85, fbm(x / 25, y / 25, 3, 71)));
}

RGB junglePx(double x, double y) {
    const double d = std::abs(x - riverX(y));
    if (d < 26) {
        const RGB c = blend(hex(0x2A5A3A), hex(0x4A7A50), fbm(x / 10, y / 6, 3, 5));
        // The mud reaches full strength at d = 26, just where the river branch ends, so the water
        // never meets the trees directly.
        return blend(c, hex(0x5A4A2A), smooth((d - 18) / 8));
    }
    const double light = slopeShade(jungleH, x, y, 9);
    RGB c = blend(hex(0x0F3A18), hex(0x5AA83A), fbm(x / 11, y / 11, 4, 707));
    const double v = value(x / 18, y / 18, 93);
    // The weight grows from 0 at the threshold, so blossoms have soft rims: v = 0.96 gives 0.3,
    // and the most is 0.7.
    if (v > 0.93) c = blend(c, hex(0xD04A8A), 10 * (v - 0.93));
    const double q = 0.85 * smoothstep(0.72, 0.80, fbm(x / 160, y / 160, 3, 711));
    c = blend(c, blend(hex(0x8A8A6A), hex(0x6A6A50), value(x / 4, y / 4, 9)), q);
    return c * light;
}

RGB deckPx(double x, double y) {
    const double p = fbm(x / 5, y / 5, 2, 808), q = fbm(x / 60, y / 60, 4, 811);
    const RGB c = blend(hex(0x3A4250), hex(0x5A6474), 0.5 * p + 0.5 * q);
    // Rust uses the same coarse noise as the base colour, so it settles on the lighter patches.
    return blend(c, hex(0x6A4A30), 0.5 * smoothstep(0.66, 0.80, q));
}

RGB cloudPx(double x, double y) {
    const double w = 3 * fbm(x / 140, y / 140, 4, 909);
    // The stripes run along y, and w shifts their phase by up to 6.6 radians, more than a full
    // stripe, which makes them swirl.
    const double s = std::sin(x / 38 + 2.2 * w);
    const double d = 0.5 * fbm(x / 40 + w, y / 40, 5, 911);
    RGB c = blend(hex(0xC8763A), hex(0xF0D4A0), 0.6 * (0.5 + 0.5 * s) + d);
    c = blend(c, hex(0x7A3A2A), 0.5 * smoothstep(0.62, 0.80, fbm(x / 90, y / 90, 3, 918)));
    return c * (0.75 + d);
}

RGB hivePx(double x, double y) {
    RGB c = blend(hex(0x1E1428), hex(0x4A3858), fbm(x / 30, y / 30, 5, 1010));
    c = blend(c, hex(0x0A0610), 0.7 * smoothstep(0.80, 0.95, ridged(x / 45, y / 45, 3, 1011)));
    const double g = smoothstep(0.93, 0.99, ridged(x / 90, y / 90, 4, 1015));
    // The glow is added and not blended, with green strongest: at g = 1 it adds about 0.40 red,
    // 0.90 green and 0.51 blue.
    return {c.r + 0.9 * g * 112 / 255, c.g + 0.9 * g, c.b + 0.9 * g * 144 / 255};
}

void fillRgb(cairo_t* cr, std::uint32_t c, double alpha) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}
void stopRgb(cairo_pattern_t* p, double at, std::uint32_t c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      alpha);
}
// Fills the current path and consumes the pattern. The context holds its own reference once the
// source is set, so ours is released here; callers must build the path first and not use the
// pattern afterwards.
void fillWith(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

void drawBoats(cairo_t* cr, int t) {
    for (const legacy::Boat& b : legacy::boats(t)) {
        cairo_save(cr);
        // From here the boat is drawn about its own origin with the bow up the canvas, so hull and
        // wake turn together. The restore below undoes this for the next boat.
        cairo_translate(cr, b.x, 400.0 * (t + 1) - b.y);
        cairo_rotate(cr, b.angle);
        cairo_move_to(cr, 0, -9);
        cairo_line_to(cr, 3.2, 6);
        cairo_line_to(cr, -3.2, 6);
        cairo_close_path(cr);
        fillRgb(cr, 0xF0F0F0, 1);
        cairo_fill(cr);
        cairo_move_to(cr, -4, 8);
        cairo_line_to(cr, 0, 26);
        cairo_line_to(cr, 4, 8);
        fillRgb(cr, 0xFFFFFF, 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Draws one building from the caller's stream. Lbelow is the canvas y of the block's upper border;
// the lot runs from 24 to 130 units under it.
void building(cairo_t* cr, Stream& st, double bx, double bw, double Lbelow) {
    const double bh = 106 * (0.55 + 0.45 * st.u());
    // The draw spreads only the height left over: a building 58.3 high has 47.7 units to move in,
    // and one of 106 has none.
    const double by = Lbelow + 24 + st.u() * (106 - bh);
    // d stands for the building's height: the shadow falls 0.7 d to the right and d down.
    const double d = 6 + 16 * st.u();
    cairo_move_to(cr, bx + bw, by);
    cairo_line_to(cr, bx + bw + 0.7 * d, by + d);
    cairo_line_to(cr, bx + bw + 0.7 * d, by + bh + d);
    cairo_line_to(cr, bx + 0.7 * d, by + bh + d);
    cairo_line_to(cr, bx, by + bh);
    cairo_line_to(cr, bx + bw, by + bh);
    cairo_close_path(cr);
    fillRgb(cr, 0x000000, 0.55);
    cairo_fill(cr);
    std::uint32_t r0 = 0x5E6272, r1 = 0x464A5A;
    if (st.u() < 0.3) {
        // The second draw happens only when the first is 0.3 or more, so the three roof colours
        // come out at 30%, 35% and 35%.
        r0 = 0x52576A;
        r1 = 0x3A3F52;
    } else if (st.u() < 0.5) {
        r0 = 0x444858;
        r1 = 0x2C3040;
    }
    cairo_rectangle(cr, bx, by, bw, bh);
    cairo_pattern_t* roof = cairo_pattern_create_linear(bx, by, bx + bw, by + bh);
    stopRgb(roof, 0, r0, 1);
    stopRgb(roof, 1, r1, 1);
    fillWith(cr, roof);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, bx + 0.5, by + 0.5, bw - 1, bh - 1);
    fillRgb(cr, 0x9AA0C0, 0.55);
    cairo_stroke(cr);
    cairo_rectangle(cr, bx + 3, by + 3, bw - 6, bh - 6);
    fillRgb(cr, 0x000000, 0.35);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // A box is under 11 units wide and starts at least 14 from the far edge, so with its
        // shadow it stays on the roof. This needs bw over 18; the narrowest that drawCity passes
        // is (120 - 12) / 3 - 6 = 30.
        const double rx = bx + 4 + st.u() * (bw - 18);
        const double ry = by + 4 + st.u() * (bh - 18);
        const double rw = 5 + 6 * st.u();
        const double rh = 5 + 6 * st.u();
        cairo_rectangle(cr, rx + 2, ry + 2, rw, rh);
        fillRgb(cr, 0x000000, 0.4);
        cairo_fill(cr);
        cairo_rectangle(cr, rx, ry, rw, rh);
        fillRgb(cr, 0x6A7080, 1);
        cairo_fill(cr);
        if (k == 0) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, rx + rw / 2, ry + rh / 2, 0.35 * std::min(rw, rh), 0, k2Pi14);
            fillRgb(cr, 0x2A2E38, 1);
            cairo_fill(cr);
        }
    }
    // The count follows the roof area: 30 by 80 gives 21 windows.
    const int windows = static_cast<int>(bw * bh / 110);
    for (int k = 0; k < windows; ++k) {
        const double wx = bx + 3 + st.u() * (bw - 7);
        const double wy = by + 3 + st.u() * (bh - 7);
        const double alpha = 0.5 + 0.5 * st.u();
        const std::uint32_t c = st.u() < 0.6 ? 0xFFD870 : 0x70E8FF;
        cairo_rectangle(cr, wx, wy, 2.2, 2.2);
        fillRgb(cr, c, alpha);
        cairo_fill(cr);
    }
    if (st.u() < 0.5) {
        std::uint32_t c = 0xFFE03C;
        if (st.u() < 0.4)
            c = 0xFF3CCF;
        else if (st.u() < 0.5)
            c = 0x3CF0FF;
        cairo_rectangle(cr, bx - 6, by + bh - 14, bw + 12, 24);
        // The glow peaks at 0.6 of its 24 units, 14.4 down, which is just under the building's
        // lower edge where the white tube is drawn.
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, by + bh - 14, 0, by + bh + 10);
        stopRgb(glow, 0, c, 0);
        stopRgb(glow, 0.6, c, 0.35);
        stopRgb(glow, 1, c, 0);
        fillWith(cr, glow);
        cairo_rectangle(cr, bx, by + bh - 3, bw, 2.5);
        fillRgb(cr, 0xFFFFFF, 0.9);
        cairo_fill(cr);
    }
}

void drawCity(cairo_t* cr, int t) {
    static constexpr double kLeft[4] = {0, 160, 330, 470}, kWidth[4] = {140, 150, 120, 130};
    // Block c covers stage distance 140 c to 140 c + 140. The range starts a block early and ends
    // with the block at the tile's far edge: tile 1 takes blocks 1 to 5.
    const int C0 = static_cast<int>(std::floor((400.0 * t - 140) / 140));
    const int C1 = static_cast<int>(std::floor((400.0 * t + 400) / 140));
    auto L = [t](int c) { return 400.0 * (t + 1) - 140.0 * c; };
    for (int c = C0; c <= C1 + 1; ++c)
        for (int i = 0; i < 22; ++i) {
            cairo_rectangle(cr, 28 * i, L(c) + 9, 14, 2);
            fillRgb(cr, 0xD8C060, 0.45);
            cairo_fill(cr);
        }
    for (int c = C0; c <= C1; ++c)
        for (int j = 0; j < 4; ++j) {
            Stream st{objectSeed(c, 0x33B19ED0u, 0xA5B0385Cu, static_cast<std::uint32_t>(j))};
            // One to three buildings share a slot: a draw of 0.5 gives 1.25, cut to 1, plus 1
            // makes 2. They use the slot's stream in turn, so each depends on those before it.
            const int n = static_cast<int>(2.5 * st.u()) + 1;
            const double slot = (kWidth[j] - 12) / n, bw = slot - 6;
            for (int i = 0; i < n; ++i) building(cr, st, kLeft[j] + 9 + i * slot, bw, L(c + 1));
        }
    // Lamps go on after the buildings so their light falls over the walls. The line past C1 is
    // included because its lamps reach 40 units down the canvas, back into this tile.
    for (int c = C0; c <= C1 + 1; ++c)
        for (int j = 0; j < 4; ++j) {
            const double x = kLeft[j] - 10, y = L(c) + 10;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 30, 0, k2Pi14);
            cairo_pattern_t* lamp = cairo_pattern_create_radial(x, y, 0, x, y, 30);
            stopRgb(lamp, 0, 0xFFE0A0, 0.6);
            stopRgb(lamp, 1, 0xFFD890, 0);
            fillWith(cr, lamp);
        }
}

// One draw picks the fitting: 18% vents, 10% warning stripes, 8% a lamp, 9% a round hatch, and the
// other 55% of plates stay bare.
void plateFitting(cairo_t* cr, Stream& st, double px, double top) {
    const double u = st.u();
    const double cx = px + 37.5, cy = top + 40;
    if (u < 0.18) {
        for (int i = 0; i < 6; ++i) cairo_rectangle(cr, px + 12, top + 12 + 9.5 * i, 51, 4);
        fillRgb(cr, 0x080A10, 1);
        cairo_fill(cr);
    } else if (u < 0.28) {
        // The slanted bars overrun the strip at both ends and the clip trims them. Without the
        // save and restore the clip would stay on and cut everything drawn later.
        cairo_save(cr);
        cairo_rectangle(cr, px + 6, top + 33, 63, 14);
        cairo_clip(cr);
        for (double sx = px - 20; sx < px + 95; sx += 12) {
            cairo_move_to(cr, sx, top + 47);
            cairo_line_to(cr, sx + 6, top + 47);
            cairo_line_to(cr, sx + 20, top + 33);
            cairo_line_to(cr, sx + 14, top + 33);
            cairo_close_path(cr);
            fillRgb(cr, 0xFFC020, 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    } else if (u < 0.36) {
        const std::uint32_t c = st.u() < 0.5 ? 0xFF4040 : 0x40FF80;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 22, 0, k2Pi14);
        cairo_pattern_t* lamp = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 22);
        stopRgb(lamp, 0, c, 0.9);
        stopRgb(lamp, 1, 0x000000, 0);
        fillWith(cr, lamp);
    } else if (u < 0.45) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 22, 0, k2Pi14);
        fillRgb(cr, 0x20242C, 1);
        cairo_fill_preserve(cr);
        fillRgb(cr, 0x8A94A4, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + 20 * std::cos(i * kPi14 / 3), cy + 20 * std::sin(i * kPi14 / 3));
        }
        fillRgb(cr, 0x5A6474, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void drawShipyard(cairo_t* cr, int t) {
    for (double y0 = 80 * std::floor(400.0 * t / 80); y0 < 400.0 * t + 480; y0 += 80) {
        // Rows are 80 units deep and a tile is exactly five of them, so plates never straddle a
        // tile edge. The row number is stage-wide and, with the plate's index, seeds its fitting.
        const int key = static_cast<int>(y0 / 80);
        const double top = 400.0 * (t + 1) - (y0 + 80);
        for (int P = 0; P < 8; ++P) {
            const double px = 75.0 * P;
            Stream st{objectSeed(key, 0xB635923Fu, 0xAFB0481Au, static_cast<std::uint32_t>(P))};
            cairo_rectangle(cr, px + 1, top + 1, 73, 78);
            fillRgb(cr, 0x0C0E14, 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            cairo_move_to(cr, px + 2, top + 77);
            cairo_line_to(cr, px + 2, top + 2);
            cairo_line_to(cr, px + 72, top + 2);
            fillRgb(cr, 0xA0AAB8, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            for (double rx : {px + 6, px + 69})
                for (double ry : {top + 6, top + 74}) {
                    // Starting a new sub-path keeps cairo from joining one rivet to the next with
                    // a line; all four are then filled at once.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, rx, ry, 1.4, 0, k2Pi14);
                }
            fillRgb(cr, 0x9AA4B4, 1);
            cairo_fill(cr);
            plateFitting(cr, st, px, top);
        }
    }
    for (double x : {150.0, 450.0}) {
        // The rails run 2 units past both ends of the tile, so no softened end shows at the join.
        cairo_rectangle(cr, x - 10, -2, 20, 404);
        cairo_pattern_t* rail = cairo_pattern_create_linear(x - 10, 0, x + 10, 0);
        stopRgb(rail, 0, 0x1A1E26, 1);
        stopRgb(rail, 0.4, 0x9AA4B4, 1);
        stopRgb(rail, 0.6, 0x5A6474, 1);
        stopRgb(rail, 1, 0x1A1E26, 1);
        fillWith(cr, rail);
        for (double ty = std::fmod(-400.0 * t, 50); ty < 400; ty += 50) {
            cairo_rectangle(cr, x - 12, ty, 24, 5);
            fillRgb(cr, 0x3A4250, 1);
            cairo_fill(cr);
        }
    }
}

void drawHive(cairo_t* cr, int t) {
    // Ridges lie 120 units apart, which does not divide 400, so the loop starts at or before the
    // tile and runs past its end: tile 1 draws those at 360 to 840. Ones just outside still show
    // their 8-unit flank.
    for (double y0 = 120 * std::floor(400.0 * t / 120); y0 < 400.0 * t + 520; y0 += 120) {
        const double ly = 400.0 * (t + 1) - y0;
        cairo_rectangle(cr, 0, ly - 8, 600, 16);
        cairo_pattern_t* ridge = cairo_pattern_create_linear(0, ly - 8, 0, ly + 8);
        stopRgb(ridge, 0, 0x8A70A0, 0.6);
        stopRgb(ridge, 0.5, 0x2A1E34, 0.9);
        stopRgb(ridge, 1, 0x000000, 0);
        fillWith(cr, ridge);
    }
    // A glow's radius can come close to 52.8 units, so those centred in the tiles before and after
    // may reach into this one and are drawn too.
    for (int b = t - 1; b <= t + 1; ++b) {
        Stream st{objectSeed(b, 0x75F52D1Au, 0xAEB04687u, 5)};
        for (int k = 0; k < 4; ++k) {
            const double gx = 20 + 560 * st.u();
            const double gy = 400.0 * (t + 1) - (400.0 * b + 400 * st.u());
            const double R = 2.4 * (10 + 12 * st.u());
            cairo_new_sub_path(cr);
            cairo_arc(cr, gx, gy, R, 0, k2Pi14);
            cairo_pattern_t* glow = cairo_pattern_create_radial(gx, gy, 0, gx, gy, R);
            stopRgb(glow, 0, 0xD0FFB0, 0.95);
            stopRgb(glow, 0.3, 0x60E070, 0.6);
            stopRgb(glow, 1, 0x103018, 0);
            fillWith(cr, glow);
        }
    }
}

}  // namespace

namespace legacy {

// y is stage distance, not canvas y. Any world outside 0..8, negative ones included, gets the hive
// colours.
RGB colourAt(int world, double x, double y) {
    switch (world) {
        case 0: return coastPx(x, y);
        case 1: return canyonPx(x, y);
        case 2: return asphaltPx(x, y);
        case 3: return nebulaPx(x, y);
        case 4: return icePx(x, y);
        case 5: return lavaPx(x, y);
        case 6: return junglePx(x, y);
        case 7: return deckPx(x, y);
        case 8: return cloudPx(x, y);
        default: return hivePx(x, y);
    }
}

// Returns the boats of this tile and both neighbours, nine at most, with y as stage distance.
// Neighbours count because a hull or wake may cross the edge.
std::vector<Boat> boats(int t) {
    std::vector<Boat> out;
    for (int b = t - 1; b <= t + 1; ++b) {
        Stream st{objectSeed(b, 0x30ACE117u, 0x99B02578u, 1)};
        for (int k = 0; k < 3; ++k) {
            const double bx = 40 + 520 * st.u();
            const double by = 400 * st.u();
            // Boats keep to open water: no turn is drawn for one on land.
            if (coastH(bx, 400.0 * b + by) > 0.42) continue;
            const double angle = 0.8 * st.u() - 0.4;
            out.push_back({bx, 400.0 * b + by, angle});
        }
    }
    return out;
}

}  // namespace legacy

void paintLegacyGround(cairo_t* cr, int world, int tile, double pixelSize) {
    const double B = 400.0 * tile;
    // Turns canvas y into stage distance: for tile 2, canvas 0 is 1200 and canvas 400 is 800. The
    // shapes use the same flip, so both must change together. The pixels go first because they
    // cover the whole tile.
    noise::fillPixels(cr, pixelSize, 0, 0,
                      [world, B](double x, double y) { return legacy::colourAt(world, x, 400 + B - y); });
    switch (world) {
        case 0: drawBoats(cr, tile); break;
        case 2: drawCity(cr, tile); break;
        case 7: drawShipyard(cr, tile); break;
        case 9: drawHive(cr, tile); break;
        default: break;
    }
}

}  // namespace gfx
