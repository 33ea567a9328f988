// The war elephant of the Jungle Planet, seen from above with the trunk up:
// a wrinkled grey-blue hide, a crimson blanket under a wooden howdah, big
// veined ears and a gold-banded trunk. One Rnd draws every wrinkle in paint
// order, four draws a wrinkle.
#include <cairo.h>

#include <cmath>

#include "art/beasts/beasts_w6_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::jungle {

namespace {

constexpr unsigned kHide = 0x7c8494, kBlanket = 0xa02860, kWood = 0x8a5a2e;

// n lower arcs over the box, stroked at once.
void wrinkles(cairo_t* cr, Rnd& rnd, int n, double x0, double x1, double y0, double y1) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        // One statement for each draw fixes their order. C++ leaves the evaluation order of call
        // arguments open, so drawing inside the cairo_arc call could deal the numbers out
        // differently between compilers.
        const double u1 = rnd.unit();
        const double u2 = rnd.unit();
        const double u3 = rnd.unit();
        const double u4 = rnd.unit();
        const double h = 0.3 + 0.9 * u4;
        // Without a new sub-path cairo would join this arc to the last one with a straight line.
        // As y runs down, kPi / 2 is the bottom of the circle, so the arc sags evenly by h to both
        // sides.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + u1 * (x1 - x0), y0 + u2 * (y1 - y0), 3 + 5 * u3, kPi / 2 - h, kPi / 2 + h);
    }
    strokeWith(cr, dark(kHide, 0.45), 0.4, 0.6);
}

void polygon(cairo_t* cr, std::initializer_list<V> pts) {
    cairo_new_path(cr);
    // Cairo takes a line_to with no current point as a move_to, so the first corner needs no case
    // of its own.
    for (const V& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void stud(cairo_t* cr, double x, double y, double lightX) {
    cairo_new_path(cr);
    circle(cr, x, y, 2.2);
    flesh(cr, kGold, lightX, y, 2.2);
}

// The outline is written for the right side and s multiplies x alone, so -1 mirrors it. The
// wrinkles come from the shared Rnd, so the two ears differ in their creases.
void ear(cairo_t* cr, Rnd& rnd, double s) {
    auto outline = [s](std::initializer_list<V> pts) {
        Points out;
        for (const V& p : pts) out.push_back({s * p.x, p.y});
        return out;
    };
    cairo_new_path(cr);
    smooth(cr, outline({{34, -114}, {70, -122}, {102, -110}, {114, -80}, {108, -46}, {92, -20}, {72, -4}, {58, -22},
                        {44, -50}, {36, -82}}));
    flesh(cr, kHide, 74 * s, -64, 56, [&] {
        cairo_new_path(cr);
        smooth(cr, outline({{42, -106}, {70, -112}, {96, -102}, {104, -78}, {98, -48}, {86, -26}, {72, -14}, {60, -28},
                            {48, -54}, {42, -82}}));
        radialSource(cr, 50 * s, -76, 4, 60 * s, -70, 60, {{0, 0xc08890, 0.55}, {1, 0x6a6a7a, 0.2}});
        cairo_fill(cr);
        // The box is centred on 74 * s instead of being multiplied by s, which keeps x0 below x1
        // on both sides: 30 to 118, or -118 to -30.
        wrinkles(cr, rnd, 60, 74 * s - 44, 74 * s + 44, -120, -8);
        cairo_new_path(cr);
        for (int j = 0; j <= 6; ++j) {
            // The angle runs from -1 to 1.16 radians in seven steps, fanning the veins outward
            // from the root at 42, -76. The point c2 steers the end of a vein and is also where
            // its side twig starts.
            const double a = 0.36 * j - 1, c = std::cos(a), sn = std::sin(a);
            const V c2{(52 + 40 * c) * s, -76 + 40 * sn};
            cairo_move_to(cr, 42 * s, -76);
            cairo_curve_to(cr, (54 + 20 * c) * s, -70 + 22 * sn, c2.x, c2.y, (44 + 62 * c) * s, -76 + 56 * sn);
            cairo_move_to(cr, c2.x, c2.y);
            cairo_line_to(cr, (56 + 50 * std::cos(a + 0.2)) * s, -76 + 50 * std::sin(a + 0.2));
        }
        strokeWith(cr, 0xd06a8a, 0.5, 1);
    });
    pk::filigree(cr, 66 * s, -118, 108 * s, -88, 0.2 * s, kGold);
    pk::filigree(cr, 110 * s, -70, 90 * s, -24, 0.2 * s, kGold);
    pk::gem(cr, 112 * s, -64, 4.2, kMagenta);
    pk::gem(cr, 72 * s, -6, 4, kEmerald);
}

void howdah(cairo_t* cr) {
    auto frame = [cr] { polygon(cr, {{-48, -18}, {48, -18}, {50, 62}, {-50, 62}}); };
    frame();
    flesh(cr, kWood, 0, 22, 60, [&] {
        cairo_new_path(cr);
        for (int k = 0; k <= 11; ++k) {
            cairo_move_to(cr, -44 + 8 * k, -18);
            cairo_line_to(cr, -44 + 8 * k, 62);
        }
        strokeWith(cr, dark(kWood, 0.5), 0.5, 0.7);
    });
    // The plank lines began a path of their own, so the frame is laid out again for its gold edge.
    frame();
    goldPath(cr, 3.6);
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        stud(cr, 96 * t - 48, -18, 96 * t - 48);
        stud(cr, 100 * t - 50, 62, 100 * t - 50);
    }
    // The corners already have studs from the two rows above, so j starts at 1 and stops at 7. The
    // side widens from 48 to 50 over 80 units, hence 0.25 for each step of 10: j = 4 lands at x =
    // 49, y = 22.
    for (int j = 1; j <= 7; ++j)
        for (double s : kSides) stud(cr, s * (48 + 0.25 * j), 10 * j - 18, 48 * s);
    for (double s : kSides) {
        cairo_new_path(cr);
        circle(cr, 30 * s, 10, 22);
        fillWith(cr, 0, 0.35);
        circle(cr, 30 * s, 10, 19);
        flesh(cr, dark(kGold, 0.15), 30 * s, 10, 19);
        cairo_new_path(cr);
        circle(cr, 30 * s, 10, 19);
        goldPath(cr, 2.4);
        // A radius of 20.5 puts the eight gems midway along the dark rim between the shield at 19
        // and its backing disc at 22.
        for (int k = 0; k <= 7; ++k)
            pk::gem(cr, 30 * s + 20.5 * std::cos(k * kPi / 4), 10 + 20.5 * std::sin(k * kPi / 4), 2, k % 2 ? kEmerald : kMagenta);
        pk::gem(cr, 46 * s, -18, 4, kEmerald);
        pk::gem(cr, 48 * s, 62, 4, kEmerald);
    }
    cairo_new_path(cr);
    circle(cr, 0, 42, 15);
    flesh(cr, kMagenta, 0, 42, 15, [&] {
        cairo_new_path(cr);
        for (int k = 0; k <= 7; ++k) {
            cairo_move_to(cr, 0, 42);
            cairo_line_to(cr, 16 * std::cos(k * kPi / 4), 42 + 16 * std::sin(k * kPi / 4));
        }
        strokeWith(cr, kGold, 0.8, 1);
    });
    pk::gem(cr, 0, 42, 5, kGold);
}

}  // namespace

// Paints about the origin in fixed units and ignores both int arguments, so placing and scaling
// are up to the caller. Layers go from the ground up: tail and feet, body, blanket, howdah, ears,
// then the head over the inner edges of the ears, and the trunk last over the head.
void paintElephant(cairo_t* cr, int, int) {
    Rnd rnd(6900);
    shadow(cr, 8, 16, 130, 140);

    const Points tail = spline({{0, 110}, {6, 124}, {4, 136}}, 4);
    cairo_new_path(cr);
    tubePath(cr, tail, 6, 4);
    flesh(cr, kHide, 3, 124, 14);
    for (int i = -2; i <= 2; ++i) pk::line(cr, 4, 134, 4 + 2.5 * i, 146, 1.2, 0x2a2420, 0.9);

    // The feet come before the body, which then overlaps their inner halves. They use the first 4
    // * 14 * 4 = 224 draws, so changing their wrinkle count would shift the creases of the body,
    // ears, head and trunk.
    for (double s : kSides)
        for (double y0 : {-36.0, 86.0}) {
            const double x = 64 * s;
            cairo_new_path(cr);
            ellipse(cr, x, y0, 16, 15);
            flesh(cr, kHide, x, y0, 16, [&] { wrinkles(cr, rnd, 14, x - 16, x + 16, y0 - 15, y0 + 15); });
            for (double nx : {x - 6, x, x + 6}) {
                cairo_new_path(cr);
                ellipse(cr, nx, y0 - 12, 3.4, 2.4);
                flesh(cr, 0xe8e0cc, nx, y0 - 12, 3.4);
            }
        }

    cairo_new_path(cr);
    symSmooth(cr, {0, -60, 46, -56, 66, -20, 66, 46, 52, 98, 0, 114});
    flesh(cr, kHide, 0, 26, 92, [&] { wrinkles(cr, rnd, 260, -70, 70, -60, 114); });

    auto blanket = [cr] {
        cairo_new_path(cr);
        symSmooth(cr, {0, -40, 46, -36, 62, -6, 62, 70, 46, 94, 0, 100});
    };
    blanket();
    flesh(cr, kBlanket, 0, 28, 80, [&] {
        cairo_new_path(cr);
        for (int k = 0; k <= 8; ++k)
            for (int j = 0; j <= 8; ++j) {
                // Odd rows move right by 8, half the column pitch of 16, so the diamonds
                // interlock. The grid overshoots the blanket's half width of 62 to leave no bare
                // edge.
                const double y = -40 + 16 * k, x = -64 + 8 * (k % 2) + 16 * j;
                cairo_move_to(cr, x, y - 5);
                cairo_line_to(cr, x + 4, y);
                cairo_line_to(cr, x, y + 5);
                cairo_line_to(cr, x - 4, y);
                cairo_close_path(cr);
            }
        fillWith(cr, kGold, 0.45);
    });
    blanket();
    goldPath(cr, 4.5);
    for (double s : kSides)
        for (double y : {-4.0, 11.0, 26.0, 41.0, 56.0, 71.0}) {
            // The lowest tassel sits further in because the blanket narrows below y = 70.
            // Comparing doubles with == works here, since y is exactly one of the listed literals.
            const double x = (y == 71 ? 57 : 63) * s;
            pk::line(cr, x, y, x + 7 * s, y + 3, 1.6, kGold, 0.9);
            pk::glowDot(cr, x + 8 * s, y + 3.5, 3.5, kMagenta, 0.9);
        }

    howdah(cr);
    for (double s : kSides) ear(cr, rnd, s);

    cairo_new_path(cr);
    symSmooth(cr, {0, -128, 26, -124, 44, -104, 46, -76, 32, -54, 0, -48});
    flesh(cr, kHide, 0, -90, 48, [&] { wrinkles(cr, rnd, 110, -46, 46, -128, -48); });

    cairo_new_path(cr);
    symSmooth(cr, {0, -112, 12, -106, 18, -88, 12, -70, 0, -62});
    pk::chitin(cr, kGold, -18, -112, 18, -62, 1);
    pk::filigree(cr, 0, -100, -14, -78, 0.3, kGold);
    pk::filigree(cr, 0, -100, 14, -78, -0.3, kGold);
    pk::gem(cr, 0, -88, 7, kEmerald);
    for (double x : {-14.0, -7.0, 0.0, 7.0, 14.0}) pk::glowDot(cr, x, -64, 2.5, kMagenta, 0.9);

    for (double s : kSides) {
        beastEye(cr, 36 * s, -86, {.r = 3.4, .colour = 0xffc040, .slit = false});
        cairo_new_path(cr);
        tubePath(cr, spline({{22 * s, -108}, {32 * s, -104}, {40 * s, -96}}, 4), 10, 8);
        flesh(cr, 0xf0e6cc, 32 * s, -102, 10);
        cairo_new_path(cr);
        circle(cr, 24 * s, -108, 6);
        goldPath(cr, 2.4);
    }

    const Points trunk = spline({{0, -114}, {-3, -132}, {0, -146}, {10, -153}, {18, -146}}, 6);
    cairo_new_path(cr);
    tubePath(cr, trunk, 28, 10);
    flesh(cr, kHide, 4, -134, 26, [&] { wrinkles(cr, rnd, 30, -14, 22, -158, -112); });
    // The bands get the same points and widths as the tube, or they would not fit its edges. The
    // step of 2 repeats the dark creases along the trunk, while 100 runs past its end and leaves a
    // single gold band at point 7.
    tubeBands(cr, trunk, 28, 10, 2, 2, 0.8, dark(kHide, 0.5), 0.6);
    tubeBands(cr, trunk, 28, 10, 7, 100, 3.2, kGold, 0.95);
}

}  // namespace gfx::jungle
