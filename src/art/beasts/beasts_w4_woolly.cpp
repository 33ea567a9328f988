// The woolly giants of the Ice Moon: the yak under its hanging hair and
// the mammoth.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w4_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::ice {

// ---- yak --------------------------------------------------------------------------------

void yak(cairo_t* cr) {
    // Skirt and body share these stations, so they change together. The skirt is 8 wider on each
    // side, for instance 64 instead of 56 at y = -20, and shows as a border of hair around the
    // body.
    const std::vector<St> trunk = {{0, -66, 24}, {0, -48, 46}, {0, -20, 56}, {0, 15, 56},
                                   {0, 50, 52},  {0, 80, 42},  {0, 96, 24},  {0, 104, 8}};
    const Outline skirt = fringe(tube(widened(trunk, 8), 0.4, 0.7), 9, 3, 171, 0.9);
    const Outline body = fringe(tube(trunk, 0.4, 0.7), 4, 3, 172, 0.7);
    const Outline head = fringe(tube({{0, -110, 12}, {0, -102, 20}, {0, -88, 26}, {0, -72, 26}}, 0.6, 0.6), 2.4, 2.8, 173, 0.5);
    // This field ignores the point and sends each strand straight down, while hang fans out: at x
    // = 50 it heads along (2, 1) before normalising.
    const Field down = [](V) { return V{0, 1}; };
    const Field hang = flowBack(0, 0.04);

    aura(cr, 0, 0, 130, kViolet, 0.1);
    // The hooves go under every shadow: the skirt and its shadow overlap them.
    for (V h : {V{70, -40}, V{-70, -40}, V{66, 64}, V{-66, 64}})
        for (int k : {-1, 1}) {
            // The two toes of a hoof sit 4.2 either side of its centre with a half width of 4.6,
            // so they overlap by 0.8 and leave no gap.
            const Outline toe = blob(h.x + 4.2 * k, h.y, 4.6, 7.5, 0);
            pelt(cr, toe, 0x9A98AC, 0x3A3848, 0x0C0A12);
            strokeOutline(cr, toe, 0x05040A, 0.85, 0.6);
        }
    // The body lies within the wider skirt and gets no shadow of its own; a second one would only
    // darken the same place.
    shadows(cr, {&skirt, &head}, 7, 10, 0.4);
    // The tuft is painted before the skirt, whose pelt then hides its upper end.
    const Outline tuft = fringe(tube({{0, 100, 5}, {2, 114, 8}, {0, 126, 6}}, 0.6, 1.0), 2.5, 2.4, 174, 0.8);
    pelt(cr, tuft, 0x8A84A4, 0x3E3850, 0x100C18);
    // The hair of the tuft and the skirt would hang to y = 142, past the
    // 270-unit canvas.
    fadingDown(cr, 125, 135, [&] { strands(cr, tuft, 50, 175, 10, down, 0.6, 0xD8E0F0, 0.45); });
    pelt(cr, skirt, 0x6A6488, 0x2A2438, 0x08060C);
    fadingDown(cr, 125, 135, [&] {
        // Strands are not clipped, so they hang over the skirt's edge. The pale ones go over the
        // dark ones, and as each call has its own seed, changing the tries of one leaves the
        // other's strands where they were.
        strands(cr, skirt, 700, 176, 16, hang, 0.6, 0x05040A, 0.35);
        strands(cr, skirt, 500, 177, 14, hang, 0.5, 0xC8D0E8, 0.3);
    });
    pelt(cr, body, 0x8A84A4, 0x3E3850, 0x100C18);
    fur(cr, body, flowBack(0, 0.025),
        {.tries = 1500, .length = 9, .width = 0.6, .light = {0xD0D8F0, 0.45}, .dark = {kBlack, 0.5}, .seed = 178});
    rim(cr, body, 0xC8D0EC, kBlack, 3, 0.45, 0.5);
    speckles(cr, body, 80, 0.4, 1.0, kWhite, 0.6, 179, 1, 1);

    // Six points with four samples each give 24 points. The blanket comes after the body's fur,
    // rim and flecks, so none of them shows on it.
    const Outline blanket = smooth({{-34, -42}, {0, -48}, {34, -42}, {38, 6}, {0, 12}, {-38, 6}}, 4);
    shadows(cr, {&blanket}, 2, 3, 0.4);
    pelt(cr, blanket, 0x7A68C8, 0x3A2C88, 0x140C38);
    cairo_save(cr);
    trace(cr, blanket);
    cairo_clip(cr);
    for (int k = 0; k < 5; ++k) {
        // The five stripes lie at y = -36, -26.5, -17, -7.5 and 2. Each has a row of diamonds from
        // 2 to 7 below it, which fits in the 9.5 between stripes; lines and diamonds are longer or
        // wider than the blanket and rely on the clip to trim them.
        const double y = -36 + 9.5 * k;
        const bool gold = k % 2 == 0;
        pk::line(cr, -40, y, 40, y + 1, 1.6, gold ? kGold : kIce, 0.75);
        for (int i = -4; i <= 4; ++i) {
            const double x = 8 * i;
            polygon(cr, {{x, y + 2}, {x + 3, y + 4.5}, {x, y + 7}, {x - 3, y + 4.5}});
            fillWith(cr, gold ? kIce : 0xF0E0FF, 0.55);
        }
    }
    cairo_restore(cr);
    // The border is stroked after the clip is lifted; under the clip only its inner half, 0.8
    // wide, would show.
    strokeOutline(cr, blanket, kGold, 0.95, 1.6);
    snowflake(cr, 0, -18, 10, kIce, 0.9);
    for (V t : {V{-36, 6}, V{36, 6}, V{-33, -40}, V{33, -40}}) {
        // Five threads fan out from one point to x offsets of -3 to 3, 10 lower down; the gem is
        // drawn after them to cover the knot.
        for (int i = -2; i <= 2; ++i) pk::line(cr, t.x, t.y, t.x + 1.5 * i, t.y + 10, 1, 0xD04050, 0.9);
        pk::gem(cr, t.x, t.y, 2.8, kViolet);
    }
    for (int s : kSides) {
        // The factors are written as doubles because an int such as 12 * s would be a narrowing
        // conversion inside the braces and would not compile. The horns go before the head, which
        // covers their roots.
        pelt(cr, tube({{12.0 * s, -78, 7}, {28.0 * s, -78, 6.5}, {44.0 * s, -68, 5.5}, {54.0 * s, -52, 4.5}}, 0.4, 0.4),
             0xF8F0E0, 0xC8B8A0, 0x4A4038);
        for (int j = 0; j < 7; ++j) {
            // The rings follow a parabola along the horn, from (14, -78) at t = 0 to about (46.6,
            // -58.9) at t = 6 / 7. Dividing by 7.0 keeps t a fraction, and the rings shorten with
            // it as the horn thins.
            const double t = j / 7.0, cx = (14 + 38 * t) * s, cy = 26 * t * t - 78;
            pk::line(cr, cx - 1.5 * s, cy - 5 + 1.5 * t, cx + 1.5 * s, cy + 5 - 1.5 * t, 0.6, 0x5A4A3A, 0.6);
        }
        pk::filigree(cr, 46 * s, -66, 52 * s, -54, 0.3, kSilver);
    }
    for (int s : kSides) {
        // The ears also go before the head, so their inner ends disappear under its edge.
        pelt(cr, fringe(blob(30 * s, -86, 10, 5, 0.5 * s), 1.6, 2.0, bySide(s, 184, 183), 0.4), 0x9A94B4, 0x3E3850, 0x0C0814);
        pelt(cr, blob(31 * s, -86.5, 5.5, 2.2, 0.5 * s), 0x8A6A7A, 0x4A3040, 0x1A1018);
    }
    pelt(cr, head, 0x9A94B4, 0x3E3850, 0x0C0814);
    fur(cr, head, flowBack(0, 0.1),
        {.tries = 380, .length = 6, .width = 0.5, .light = {0xD0D8F0, 0.45}, .dark = {kBlack, 0.45}, .seed = 180});
    pelt(cr, blob(0, -103, 12, 7.5, 0), 0xA8A4B8, 0x58546A, 0x1C1A24);
    for (int s : kSides) {
        ovalPath(cr, 5 * s, -105, 0.5 * s, 1, 1.8, 1.3);
        fillWith(cr, 0x06040A, 1);
    }
    const Outline forelock = fringe(blob(0, -82, 17, 11, 0), 3.5, 2.4, 181, 1.2);
    pelt(cr, forelock, 0xB0AAC8, 0x4A4460, 0x14101C);
    // The field's centre at y = -96 lies above the lock, so its directions lead downward and fan
    // out over the brow.
    strands(cr, forelock, 160, 182, 9, flowOut(0, -96), 0.55, 0xE0E8FF, 0.45);
    // The eyes follow the forelock because its strands are not clipped and could otherwise fall
    // across them.
    for (int s : kSides) beastEye(cr, 13 * s, -92, {.r = 3.2, .iris = kIce, .slitWidth = 0, .glow = 0.8});
    pk::gem(cr, 0, -74, 3.8, kViolet);
}

namespace {

// ---- mammoth -------------------------------------------------------------------------

void mammothFeet(cairo_t* cr) {
    const V at[4] = {{100, -54}, {-100, -54}, {92, 92}, {-92, 92}};
    std::vector<Outline> feet;
    for (int i = 0; i < 4; ++i)
        feet.push_back(fringe(blob(at[i].x, at[i].y, 17, 17, 0), 2.5, 2.6, static_cast<std::uint32_t>(215 + i), 0.6));
    // The pointers are taken only once the vector is full; a push_back that makes it grow moves
    // the outlines and would leave earlier pointers dangling.
    shadows(cr, {&feet[0], &feet[1], &feet[2], &feet[3]}, 4, 6, 0.4);
    for (int i = 0; i < 4; ++i) {
        const V c = at[i];
        pelt(cr, feet[static_cast<std::size_t>(i)], 0x9A7A84, 0x3A2830, 0x0C0608);
        // Hair falling from the foot's own centre line.
        strands(cr, feet[static_cast<std::size_t>(i)], 60, static_cast<std::uint32_t>(220 + i), 8, flowBack(c.x, 0.05),
                0.5, kBlack, 0.4);
        for (int k = -1; k <= 1; ++k) {
            // Three nails sit near the foot's upper edge, the middle one at 13 above the centre
            // and the outer two at 11, following its curve.
            ovalPath(cr, c.x + 8 * k, c.y - 13 + 2 * std::abs(k), 0, 1.3, 1, 3.4);
            pk::src(cr, 0xECE2D0, 1);
            cairo_fill_preserve(cr);
            strokeWith(cr, 0x4A3A30, 0.8, 0.6);
        }
    }
}

// The armour of ice on the back: glowing harness lines, each bowed to the
// left of its way by 0.12 of its length, joining three jewelled medallions
// and six crystal fans.
void iceArmour(cairo_t* cr) {
    const V node[7] = {{0, -56}, {0, 20}, {40, 60}, {-40, 60}, {0, 110}, {62, -10}, {-62, -10}};
    const int edges[9][2] = {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 5}, {1, 6}, {0, 5}, {0, 6}};
    for (const auto& e : edges) {
        const V a = node[e[0]], b = node[e[1]], d = b - a;
        // The bow depends on the direction, so swapping the ends of an edge flips it. For {0, 1},
        // d = (0, 76) puts c at (9.12, -18); as c serves as both control points, the curve itself
        // passes x = 6.84 at its middle.
        const V c = 0.5 * (a + b) + 0.12 * V{d.y, -d.x};
        curvePath(cr, a, c, c, b);
        pk::src(cr, kIce, 0.25);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        strokeWith(cr, 0xE8FAFF, 0.9, 1.2);
    }
    // The medallions cover nodes 1 to 3, where lines meet, and the fans below cover the other
    // four, so both must follow the lines.
    for (V m : {V{0, 20}, V{40, 60}, V{-40, 60}}) {
        pk::glowDot(cr, m.x, m.y, 28, kIce, 0.55);
        cairo_new_path(cr);
        cairo_arc(cr, m.x, m.y, 15, 0, 2 * kPi);
        pk::metal(cr, kSilver, m.x - 15, m.y - 15, m.x + 15, m.y + 15, 1);
        // The inner disc of 10 on the metal one of 15 leaves a ring 5 wide, and the gems sit at
        // 12.5, halfway across it.
        fillDisc(cr, m.x, m.y, 10, 0x1A3060, 1);
        for (int j = 0; j < 6; ++j) {
            const double a = j * kPi / 3 + 0.3;
            pk::gem(cr, m.x + 12.5 * std::cos(a), m.y + 12.5 * std::sin(a), 1.8, j % 2 == 0 ? kIce : kViolet);
        }
    }
    struct Fan {
        double x, y, size;
        unsigned colour;
        std::uint32_t seed;
        double fan;
    };
    for (const Fan& f : {Fan{0, -56, 34, kIce, 201, 1.0}, Fan{62, -10, 24, kViolet, 202, 0.9},
                         Fan{-62, -10, 24, kViolet, 203, 0.9}, Fan{0, 110, 26, kIce, 204, 0.9},
                         Fan{30, 128, 16, kViolet, 205, 0.8}, Fan{-30, 128, 16, kViolet, 206, 0.8}})
        crystals(cr, f.x, f.y, f.size, f.colour, f.seed, f.fan);
}

// Paints one tusk, with s = 1 for the right and -1 for the left: shadow, ivory, rim, then three
// gold bands. The x values are multiplied by s, so the ivory's highlight is mirrored too, while
// the rim keeps its light at the upper left on both.
void tusk(cairo_t* cr, int s) {
    const Outline o = tube({{16.0 * s, -136, 8}, {30.0 * s, -146, 8}, {48.0 * s, -140, 7.5}, {60.0 * s, -124, 7}, {63.0 * s, -104, 6.5}},
                           0.3, 0.3);
    shadows(cr, {&o}, 6, 9, 0.4);
    radialSource(cr, {30.0 * s, -150}, 2, {40.0 * s, -128}, 30, {{0, 0xFFFCF0, 1}, {0.5, 0xEADCC0, 1}, {1, 0x8A7A5C, 1}});
    trace(cr, o);
    cairo_fill(cr);
    rim(cr, o, kWhite, 0x4A3E2C, 1.6, 0.6, 0.5);
    // The bands turn with the tusk's curve; their gradient boxes stay upright.
    for (V b : {V{28.0 * s, -146}, V{52.0 * s, -136}, V{62.0 * s, -112}}) {
        // The turn is picked by the distance from the middle: 28 gives 0.2, 52 gives 0.8 and 62
        // gives 1.5 radians. A band moved past 40 or 56 takes the next angle.
        const double turn = std::abs(b.x) < 40 ? 0.2 : (std::abs(b.x) < 56 ? 0.8 : 1.5);
        cairo_save(cr);
        cairo_translate(cr, b.x, b.y);
        cairo_rotate(cr, turn * s);
        cairo_new_path(cr);
        cairo_rectangle(cr, -1.8, -8.5, 3.6, 17);
        // Restoring drops the rotation but not the path, which is no part of the saved state, so
        // the turned rectangle is still there for the metal below.
        cairo_restore(cr);
        pk::metal(cr, kGold, b.x - 4, b.y - 8, b.x + 4, b.y + 8, 0.6);
        pk::gem(cr, b.x, b.y, 2.2, kIce);
    }
}

// Lays ten shards in a ring, then a gold oval over their roots, then the gems. The roots lie on an
// ellipse of 11 by 9 and the oval measures 12 by 9.84, so only the outer parts of the shards show.
void mammothCrown(cairo_t* cr) {
    pk::glowDot(cr, 0, -114, 34, kIce, 0.45);
    for (int j = 0; j < 10; ++j) {
        // The extra pi / 10 turns the ring by half a step, so no shard points straight up; the
        // first stands at 18 degrees, rooted near (3.4, -122.6).
        const double th = j * kPi / 5 + kPi / 10;
        const bool even = j % 2 == 0;
        shard(cr, 11 * std::sin(th), -114 - 9 * std::cos(th), th, even ? 13 : 9, 2.8, even ? kIce : kViolet, 0);
    }
    ovalPath(cr, 0, -114, 0, 1, 0.82, 12);
    pk::metal(cr, kGold, -12, -124, 12, -104, 1);
    for (int j = 0; j < 6; ++j)
        pk::gem(cr, 9 * std::cos(j * kPi / 3), -114 + 7.4 * std::sin(j * kPi / 3), 1.8, j % 2 == 0 ? 0xFF6A9A : kViolet);
    pk::gem(cr, 0, -114, 6, kIce);
}

}  // namespace

// Builds the outlines, then paints upward from the feet: skirt and body, ice armour, ears, tusks,
// head, crown and eyes, and the trunk on top. The order hides the joins: the head covers the
// tusks' roots and the ears' inner ends, and the trunk covers the middle of the face.
void mammoth(cairo_t* cr) {
    const std::vector<St> back = {{0, -92, 40}, {0, -72, 80}, {0, -34, 92}, {0, 16, 86},
                                  {0, 66, 74},  {0, 108, 56}, {0, 136, 30}, {0, 148, 10}};
    const Outline skirt = fringe(tube(widened(back, 11), 0.4, 0.6), 13, 3.6, 191, 0.9);
    const Outline body = fringe(tube(back, 0.4, 0.6), 5, 3.4, 192, 0.7);
    const Outline head = fringe(tube({{0, -144, 22}, {0, -134, 36}, {0, -116, 47}, {0, -96, 46}}, 0.6, 0.6), 3, 3, 193, 0.5);
    const Outline trunk = tube({{0, -134, 13}, {-1, -148, 12}, {0, -160, 10.5}, {5, -169, 8.5}, {13, -172, 7},
                                {19, -167, 5.5}, {18, -160, 4}},
                               0.4, 0.8);
    constexpr unsigned kHide[3] = {0xB08A90, 0x5A3C48, 0x140A12};
    constexpr unsigned kFurLight = 0xE0B0A8, kRim = 0xF0C8C0;
    const Field hang = flowBack(0, 0.03);

    aura(cr, 0, 0, 175, kIce, 0.14);
    // The feet go under the body's shadow and skirt.
    mammothFeet(cr);
    shadows(cr, {&skirt, &head, &trunk}, 8, 12, 0.42);
    // No shadow of its own; the skirt covers its root.
    pelt(cr, fringe(tube({{0, 146, 5}, {-3, 162, 5}, {-2, 172, 6}}, 0.6, 1.0), 2.5, 2.4, 194, 0.8), kHide[0], kHide[1],
         kHide[2]);
    pelt(cr, skirt, 0x7A5A64, 0x341E28, 0x08040A);
    // Three layers of hair go from dark to pale, each with fewer tries and shorter strands than
    // the one before, so the darker ones stay visible between and below.
    strands(cr, skirt, 600, 195, 18, hang, 0.8, kBlack, 0.45);
    strands(cr, skirt, 350, 196, 15, hang, 0.6, 0xE4B8A8, 0.35);
    strands(cr, skirt, 200, 197, 12, hang, 0.5, 0xE0ECFF, 0.4);
    pelt(cr, body, kHide[0], kHide[1], kHide[2]);
    pk::glowDot(cr, -16, -52, 60, 0xD8A8B0, 0.25);
    fur(cr, body, flowBack(0, 0.02),
        {.tries = 800, .length = 12, .width = 0.7, .light = {kFurLight, 0.4}, .dark = {kBlack, 0.5}, .seed = 198});
    rim(cr, body, kRim, kBlack, 4, 0.45, 0.5);
    speckles(cr, body, 140, 0.4, 1.1, 0xF0F8FF, 0.6, 199, 1, 1);
    iceArmour(cr);
    for (int s : kSides) {
        const Outline ear = fringe(blob(54 * s, -104, 15, 13, 0.3 * s), 3, 2.6, bySide(s, 208, 207), 0.6);
        pelt(cr, ear, 0x8A6A74, 0x3A2430, 0x0C0608);
        // The field starts at this ear's own centre, so its hair spreads out in all directions
        // rather than away from the head.
        strands(cr, ear, 60, bySide(s, 210, 209), 8, flowOut(54 * s, -104), 0.5, 0xE4C0B8, 0.35);
    }
    for (int s : kSides) tusk(cr, s);
    pelt(cr, head, 0xB48E96, kHide[1], kHide[2]);
    fur(cr, head, flowOut(0, -150),
        {.tries = 500, .length = 7, .width = 0.55, .light = {kFurLight, 0.45}, .dark = {kBlack, 0.45}, .seed = 211});
    rim(cr, head, kRim, kBlack, 3, 0.45, 0.5);
    mammothCrown(cr);
    for (int s : kSides) beastEye(cr, 30 * s, -128, {.r = 4.2, .iris = kIce, .slitWidth = 0, .glow = 0.8});

    pelt(cr, trunk, kHide[0], kHide[1], 0x1A0C14);
    fur(cr, trunk, flowOut(0, -140),
        {.tries = 160, .length = 4, .width = 0.4, .light = {kFurLight, 0.35}, .dark = {kBlack, 0.4}, .seed = 212});
    cairo_save(cr);
    trace(cr, trunk);
    cairo_clip(cr);
    for (V c : {V{0, -138}, V{-1, -143}, V{-1, -148}, V{-0.5, -153}, V{0, -158}, V{3, -163}, V{7, -167}, V{12, -169}}) {
        cairo_new_path(cr);
        // Each wrinkle is an arc over the upper left of a circle of radius 12, wider than the
        // trunk, so the clip cuts it at the skin. The first has its centre at (4, -136) and runs
        // from about (-7.9, -137.9) to (5.9, -147.9).
        cairo_arc(cr, c.x + 4, c.y + 2, 12, 1.05 * kPi, 1.55 * kPi);
        strokeWith(cr, 0x1A0C14, 0.5, 0.9);
    }
    cairo_restore(cr);
    rim(cr, trunk, kRim, kBlack, 1.6, 0.4, 0.5);
    // The dark spot sits at the trunk's last station, (18, -160), and comes after the fur and rim
    // so that neither covers it.
    fillDisc(cr, 18, -160.5, 2.2, 0x0C0408, 1);
}

}  // namespace gfx::ice
