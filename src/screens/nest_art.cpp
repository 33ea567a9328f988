// The nest's background, medallion, crystal, gems and icons.
#include "screens/nest_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/skills.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/hud/ornament.h"

namespace screens {

namespace pk = gfx::pk;
namespace orn = gfx::orn;
namespace noise = gfx::noise;

namespace {

// Smoothstep: flat at both ends, so bands blended with it show no crease. The clamp lets callers
// pass a raw ramp: below 0 gives 0, above 1 gives 1, and 0.25 gives 0.0625 * 2.5 = 0.156.
double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The background's own generator: a fresh one per paint, so two nests of
// one size are the same picture.
struct Lcg {
    std::uint32_t state;
    // Unsigned arithmetic wraps the state at 32 bits. The low 8 bits, the least random ones of
    // such a generator, are dropped; the other 24 over 2^24 give a value from 0 up to but not
    // including 1.
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

void stop(cairo_pattern_t* g, double offset, unsigned colour, double alpha = 1) { pk::stop(g, offset, colour, alpha); }

// Dark wood with warped fibres, moss gathering towards the bottom, a warm
// light about the medal and a vignette. Lengths go through u so the grain
// keeps its size under UI scaling.
noise::RGB nestColour(const NestBackground& b, double x, double y) {
    const double p = x / b.u, q = y / b.u;
    const double n = noise::fbm(p / 170, q / 170, 3, 17);
    const double base[3] = {(14 + 28 * n) / 255, (7 + 15 * n) / 255, (4 + 6 * n) / 255};

    // A slow noise bends the coordinates so the fibres wander. One noise cell is 150 units wide
    // but only 70 tall, which stretches the fibres sideways.
    const double d = 3 * noise::fbm(p / 260, q / 260, 2, 19);
    double a = p / 150 + d, c = q / 70 + 0.5 * d, sum = 0;
    constexpr unsigned kSeeds[3] = {23, 756, 1489};
    constexpr double kWeights[3] = {0.5, 0.25, 0.125};
    for (int k = 0; k < 3; ++k) {
        // Folds the noise into a ridge: a value of 0.5 gives the crest 1, while 0 and 1 both give
        // 0. Squaring it narrows the crest.
        const double r = 1 - std::fabs(2 * noise::value(a, c, kSeeds[k]) - 1);
        sum += kWeights[k] * r * r;
        // The factor 2.1 and the offsets keep the grids of the three octaves from lining up.
        a = 2.1 * a + 3.3;
        c = 2.1 * c + 5.9;
    }
    // 0.875 is the sum of the weights. Normalised ridges from 0.62 to 0.90 become t from 0 to 1;
    // 0.76 gives t = 0.5, so fibre 0.425 and shade 0.65. The outer branches equal the curve's end
    // values, so there is no step.
    const double t = (sum / 0.875 - 0.62) / 0.28;
    double fibre, shade;
    if (t < 0) {
        fibre = 0;
        shade = 1;
    } else if (t > 1) {
        fibre = 0.85;
        shade = 0.3;
    } else {
        fibre = 0.85 * smooth(t);
        shade = 1 - 0.7 * smooth(t);
    }

    // The stripe tone g stays within 0.35 to 0.75. The 0.35 * q term repeats about every 18 units
    // down the picture, and the noise inside the sine makes the stripes waver.
    const double g = 0.35 + 0.4 * (0.5 + 0.5 * std::sin(8 * noise::fbm(p / 30, q / 30, 2, 25) + 0.35 * q));
    const double fc[3] = {(58 + 64 * g) / 255, (32 + 42 * g) / 255, (14 + 22 * g) / 255};
    double col[3];
    for (int i = 0; i < 3; ++i) col[i] = base[i] + (fc[i] - base[i]) * fibre;

    double moss = smooth((noise::fbm(p / 45 + 3, q / 45, 3, 35) - 0.58) / 0.14);
    // v runs from 0 at 30% of the height to 1 at the bottom edge. Moss has a weight of 0.35 above
    // that, 0.675 at v = 0.5, and full weight at and below the edge, where the rounded-up grain
    // still takes samples.
    const double v = (y / b.h - 0.3) / 0.7;
    if (v < 0)
        moss *= 0.35;
    else if (v <= 1)
        moss *= 0.35 + 0.65 * smooth(v);
    // shade does not darken the wood; it holds the moss back. On a full fibre it is 0.3, so moss
    // covers at most 0.21 there against 0.7 between fibres.
    const double weight = moss * shade * 0.7;
    const double z = 0.4 + 0.3 * noise::value(p / 2.5, q / 2.5, 41);
    const double mc[3] = {(26 + 32 * z) / 255, (44 + 52 * z) / 255, (14 + 18 * z) / 255};
    for (int i = 0; i < 3; ++i) col[i] += (mc[i] - col[i]) * weight;

    const double gy = (y - b.cy) / b.h, gx = (x - b.cx) / b.w;
    const double glow = std::exp(-7 * (gy * gy + 1.6 * gx * gx));
    // Squared distance from the window's middle, remapped so that darkening starts at 0.15 and is
    // complete at 0.55. A corner has 0.25 + 0.35 = 0.6 and gets the full 0.45; the middle of a
    // side edge has 0.25 and keeps about 0.91.
    const double e = ((x / b.w - 0.5) * (x / b.w - 0.5) + 1.4 * (y / b.h - 0.5) * (y / b.h - 0.5) - 0.15) / 0.4;
    const double vignette = e < 0 ? 1 : e > 1 ? 0.45 : 1 - 0.55 * smooth(e);
    // Light can reach 1.45 at the medal, hence the cap at 1 below. The warm tint is added after
    // the vignette, so the vignette does not dim it.
    const double light = (0.9 * glow + 0.55) * vignette;
    return {std::min(col[0] * light + 0.32 * glow, 1.0), std::min(col[1] * light + 0.17 * glow, 1.0),
            std::min(col[2] * light + 0.04 * glow, 1.0)};
}

void branches(cairo_t* cr, const NestBackground& b) {
    Lcg rng{20055};
    // Each painter starts from its own seed, so changing how many branches are drawn does not move
    // the drops or sparks.
    const double u = b.u;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        // The draws are separate statements because C++ does not fix the order of calls within one
        // expression; the picture depends on that order.
        const double d1 = rng.next();
        const double d2 = rng.next();
        const double d3 = rng.next();
        const double d4 = rng.next();
        const double x0 = d1 * b.w;
        const double x1 = x0 + (d2 - 0.5) * b.w * 0.6;
        const bool up = i % 2 == 1;  // odd branches grow from the bottom
        // The root lies 10 pixels outside the window, which hides its round cap.
        const double y0 = up ? b.h + 10 : -10;
        // Tips of bottom branches end between 76% and 86% of the height, those of top branches
        // between 8% and 20%.
        const double y1 = up ? (0.86 - 0.1 * d3) * b.h : (0.08 + 0.12 * d3) * b.h;
        const double hook = up ? -6 : 6;
        const double k = (10 + 16 * d4) * u;
        // Traces the branch moved by (dx, dy). The first control point is 20% across at half
        // height, the second 70% across at tip height, so the branch leaves the edge steeply and
        // then runs sideways; the hook bends its tip 6 units further inward.
        auto path = [&](double dx, double dy) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0 + dx, y0 + dy);
            cairo_curve_to(cr, x0 + 0.2 * (x1 - x0) + dx, (y0 + y1) / 2 + dy, x1 - 0.3 * (x1 - x0) + dx, y1 + dy,
                           x1 + dx, y1 + hook * u + dy);
        };
        // The shadow goes first, shifted and a quarter wider, so that the bark covers all but its
        // edge.
        path(3 * u, 5 * u);
        pk::src(cr, 0x000000, 0.5);
        cairo_set_line_width(cr, 1.25 * k);
        cairo_stroke(cr);
        path(0, 0);
        // The gradient spans only the root's width in window coordinates. Farther left or right
        // cairo continues the end colours, so a branch leaning left turns light and one leaning
        // right turns dark.
        cairo_pattern_t* bark = cairo_pattern_create_linear(x0 - k, 0, x0 + k, 0);
        stop(bark, 0, 0x7A4A24);
        stop(bark, 0.5, 0x3A200E);
        stop(bark, 1, 0x1A0C04);
        cairo_set_source(cr, bark);
        cairo_set_line_width(cr, k);
        // Keeps the path for the thin highlight stroked along the same line below.
        cairo_stroke_preserve(cr);
        cairo_pattern_destroy(bark);
        pk::src(cr, 0xD89A5A, 0.18);
        cairo_set_line_width(cr, 0.18 * k);
        cairo_stroke(cr);
    }
}

void amberDrops(cairo_t* cr, const NestBackground& b) {
    Lcg rng{41905};
    for (int i = 0; i < 16; ++i) {
        const double d1 = rng.next();
        const double d2 = rng.next();
        const double d3 = rng.next();
        const double x = d1 * b.w, y = d2 * b.h, c = (3 + 6 * d3) * b.u;
        pk::glowDot(cr, x, y, 4 * c, 0xFF9A20, 0.22);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 1.25);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, c, 0, 2 * std::numbers::pi);
        // Cairo's path is not part of the saved state: the outline keeps its 1.25 stretch while
        // the matrix returns to normal, so the gradient below can use plain coordinates.
        cairo_restore(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.3 * c, y - 0.4 * c, 0, x, y, 1.3 * c);
        stop(g, 0, 0xFFF0B0);
        stop(g, 0.35, 0xFFA828);
        stop(g, 1, 0x7A3A04);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        pk::glowDot(cr, x - 0.35 * c, y - 0.45 * c, 0.35 * c, 0xFFFFFF, 0.9);
    }
}

void sparks(cairo_t* cr, const NestBackground& b) {
    Lcg rng{30689};
    for (int i = 0; i < 40; ++i) {
        const double d1 = rng.next();
        const double d2 = rng.next();
        const double d3 = rng.next();
        pk::glowDot(cr, d1 * b.w, d2 * b.h, (1.5 + 2.5 * d3) * b.u, 0xFFD070, 0.5);
    }
}

// c is the medal's centre on both axes. The foot runs from 0.9 r to 1.32 r below it and widens
// from 0.475 r to 0.665 r on each side; its top reaches under the face, which must therefore be
// painted later.
void plinth(cairo_t* cr, double c, double r, double u) {
    const double d = c + 0.9 * r, e = 0.42 * r, f = 0.95 * r;
    cairo_new_path(cr);
    cairo_move_to(cr, c - 0.5 * f, d);
    cairo_curve_to(cr, c - 0.48 * f, d + 0.6 * e, c - 0.62 * f, d + e, c - 0.7 * f, d + e);
    cairo_line_to(cr, c + 0.7 * f, d + e);
    cairo_curve_to(cr, c + 0.62 * f, d + e, c + 0.48 * f, d + 0.6 * e, c + 0.5 * f, d);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(c - 0.7 * f, 0, c + 0.7 * f, 0);
    stop(g, 0, 0x8A5428);
    stop(g, 0.4, 0x4E2A10);
    stop(g, 1, 0x1A0C04);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    pk::src(cr, 0x120600, 0.9);
    cairo_set_line_width(cr, 1.2 * u);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        const double x = c - 0.4 * f + 0.2 * f * i;
        // The lower ends shift by -8, -4, 0, 4 and 8 units, so the grooves fan out with the
        // widening foot.
        pk::line(cr, x, d + 3 * u, x + (4 * i - 8) * u, d + e - 2 * u, 0.8 * u, 0x000000, 0.3);
    }
    cairo_rectangle(cr, c - 0.58 * f, d + 0.72 * e, 1.16 * f, 4 * u);
    orn::gold(cr, c - 0.5 * f, d, c + 0.3 * f, d + e);
    cairo_fill(cr);
}

void medalFace(cairo_t* cr, double c, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
    cairo_pattern_t* g = cairo_pattern_create_radial(c - 0.15 * r, c - 0.2 * r, 0, c, c, r);
    stop(g, 0, 0x7A4A1C);
    stop(g, 0.45, 0x3A1E0A);
    stop(g, 1, 0x0E0603);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    cairo_save(cr);
    // The clip is needed because the outer rays leave the disc: for j = 3 the base spans 0.82 r to
    // 0.98 r at the very bottom, where the circle has no width.
    cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_pattern_t* ray = cairo_pattern_create_linear(0, c - r, 0, c + r);
    cairo_pattern_add_color_stop_rgba(ray, 0, 1, 0.85, 0.5, 0.16);
    cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.85, 0.5, 0);
    for (int j = -3; j <= 3; ++j) {
        // Each ray is a triangle with its tip at the top; tips are 0.08 r apart and bases 0.3 r,
        // which spreads them downwards.
        cairo_move_to(cr, c + 0.08 * j * r, c - r);
        cairo_line_to(cr, c + 0.3 * j * r - 0.08 * r, c + r);
        cairo_line_to(cr, c + 0.3 * j * r + 0.08 * r, c + r);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    cairo_restore(cr);
}

void medalRim(cairo_t* cr, double c, double r, double u) {
    cairo_new_path(cr);
    // A stroke 9 units wide centred 4.5 units outside r covers exactly r to r + 9 u, so the gold
    // meets the face without overlapping it.
    cairo_arc(cr, c, c, r + 4.5 * u, 0, 2 * std::numbers::pi);
    orn::gold(cr, c - r, c - r, c + 0.8 * r, c + 1.1 * r);
    cairo_set_line_width(cr, 9 * u);
    cairo_stroke(cr);
    for (int k = 0; k < 80; ++k) {
        // Eighty notches, 4.5 degrees apart, each leaving 1.5 units of gold free at both edges of
        // the rim.
        const double a = k * std::numbers::pi / 40, ca = std::cos(a), sa = std::sin(a);
        pk::line(cr, c + (r + 1.5 * u) * ca, c + (r + 1.5 * u) * sa, c + (r + 7.5 * u) * ca, c + (r + 7.5 * u) * sa,
                 0.5 * u, 0x3A2006, 0.35);
    }
    // This dark line covers the seam between face and gold, so it has to come after both.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * std::numbers::pi);
    pk::src(cr, 0x000000, 0.7);
    cairo_set_line_width(cr, 1.5 * u);
    cairo_stroke(cr);
}

// Laurel and jewels in units of u about the medal's centre.
void laurel(cairo_t* cr, double c, double r, double u) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, u, u);
    // Radius of the rim's middle line in the scaled units: r = 100 with u = 2 gives 54.5.
    const double p = 4.5 + r / u;
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 7; ++i) {
            // Angles start at the bottom, as y points down, and climb one side per sign, from 0.25
            // to 1.21 radians. The leaves thus stop short of the side jewels at a quarter turn.
            const double a = (0.16 * i + 0.25) * s + std::numbers::pi / 2;
            const double x = p * std::cos(a), y = p * std::sin(a);
            // The rim's tangent in the climbing direction; the two leaves of a pair splay to
            // either side of it.
            const double along = a + s * std::numbers::pi / 2;
            orn::leaf(cr, x, y, 15 - i, along + 0.55 * s + std::numbers::pi);
            orn::leaf(cr, x, y, 12 - 0.9 * i, along - 0.25 * s + std::numbers::pi);
        }
    }
    orn::jewel(cr, 0, -r / u - 4.5, 7, 0xFFA020);
    for (double s : {-1.0, 1.0}) {
        // The two factors form a unit vector, which keeps these jewels on the rim's middle line,
        // about 50 degrees above the horizontal.
        orn::jewel(cr, s * 0.6442176872 * p, -0.7648421873 * p, 4, 0x30E09A);
        orn::jewel(cr, s * p, 0, 4.5, 0xFF3A5C);
    }
    cairo_restore(cr);
}

// The pickup that stands for a tab's group: the dragonfly tab has none.
void groupItem(cairo_t* cr, int group) {
    cairo_save(cr);
    cairo_scale(cr, 1.5, 1.5);
    if (group < 8)
        gfx::paintItem(cr, 0, group);
    else if (group == 8)
        gfx::paintItem(cr, 3, 0);
    else
        gfx::paintItem(cr, 2, 0);
    cairo_restore(cr);
}

// The dark sign of a skill's kind on its badge.
void badgeGlyph(cairo_t* cr, int type) {
    cairo_new_path(cr);
    switch (type) {
    case 0: case 6: case 10:  // damage
        cairo_move_to(cr, 15, 20);
        cairo_line_to(cr, 15, 10);
        cairo_move_to(cr, 11, 14);
        cairo_line_to(cr, 15, 10);
        cairo_line_to(cr, 19, 14);
        cairo_stroke(cr);
        break;
    case 1: case 7: case 11:  // rate
        for (double y : {18.0, 13.0}) {
            cairo_move_to(cr, 11, y);
            cairo_line_to(cr, 15, y - 4);
            cairo_line_to(cr, 19, y);
        }
        cairo_stroke(cr);
        break;
    case 2: case 8: case 13:  // more shots
        for (double x : {11.5, 15.0, 18.5}) {
            cairo_move_to(cr, x, 20);
            cairo_line_to(cr, x, 10);
        }
        cairo_stroke(cr);
        break;
    case 3: case 9: case 12:  // special
        cairo_move_to(cr, 15, 9);
        cairo_line_to(cr, 20, 15);
        cairo_line_to(cr, 15, 21);
        cairo_line_to(cr, 10, 15);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    default:  // a firing style
        for (int k = 0; k < 10; ++k) {
            const double a = k * std::numbers::pi / 5 - std::numbers::pi / 2, r = k % 2 ? 2.6 : 6;
            // Radii alternate between 6 and 2.6, starting straight up at (15, 9), for a
            // five-pointed star. With no current point yet, the first cairo_line_to acts as a
            // move.
            cairo_line_to(cr, 15 + r * std::cos(a), 15 + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
}

}  // namespace

void paintNest(cairo_t* cr, void* ctx) {
    const NestBackground& b = *static_cast<const NestBackground*>(ctx);
    // The noise is costly, so it is computed on a grid of one sample per 3 pixels: 1920 x 1080
    // needs 641 x 361 samples, about a ninth. The 3 here, in fillPixels and in cairo_scale must
    // stay equal.
    const int gw = static_cast<int>(std::ceil(b.w / 3)) + 1, gh = static_cast<int>(std::ceil(b.h / 3)) + 1;
    cairo_surface_t* grain = cairo_image_surface_create(CAIRO_FORMAT_RGB24, gw, gh);
    cairo_t* g = cairo_create(grain);
    noise::fillPixels(g, 3, 0, 0, [&b](double x, double y) { return nestColour(b, x, y); });
    cairo_destroy(g);
    cairo_save(cr);
    cairo_scale(cr, 3, 3);
    cairo_set_source_surface(cr, grain, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Padding keeps the window's edge opaque where the filter reaches past
    // the grain's first row and column.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    // The restore above has dropped the context's hold on the grain, so this frees it.
    cairo_surface_destroy(grain);

    cairo_save(cr);
    branches(cr, b);
    amberDrops(cr, b);
    sparks(cr, b);
    cairo_restore(cr);
}

void paintMedallion(cairo_t* cr, void* ctx) {
    const NestMedal& m = *static_cast<const NestMedal*>(ctx);
    // The centre lies 20 units plus r from the image's left and top edges: the rim takes 9 of
    // them, the rest is room for leaves and jewels. Whoever places the image must allow for this
    // offset.
    const double r = m.r, u = m.u, c = 20 * u + r;
    cairo_save(cr);
    plinth(cr, c, r, u);
    pk::glowDot(cr, c, c, 1.25 * r, 0xFFA040, 0.35);
    medalFace(cr, c, r);
    medalRim(cr, c, r, u);
    laurel(cr, c, r, u);
    cairo_restore(cr);
}

void crystalIcon(cairo_t* cr, double x, double y, double size, double glow) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The shape is drawn in a box of 20 units: size 40 doubles it to 36 wide and 37 tall. The glow
    // reaches 13 units from the centre, beyond that box. size must not be 0, as cairo rejects a
    // zero scale.
    cairo_scale(cr, size / 20, size / 20);
    if (glow > 0) pk::glowDot(cr, 0, 0, 13, 0x40E0FF, glow);
    cairo_new_path(cr);
    cairo_move_to(cr, -9, -2.5);
    cairo_line_to(cr, -5, -8.5);
    cairo_line_to(cr, 5, -8.5);
    cairo_line_to(cr, 9, -2.5);
    cairo_line_to(cr, 0, 10);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-9, -8, 9, 10);
    stop(g, 0, 0xD0FAFF);
    stop(g, 0.45, 0x38DCFF);
    stop(g, 1, 0x0A5A8A);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    pk::src(cr, 0x04304A, 1);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    constexpr double kFacets[5][4] = {
        {-9, -2.5, 9, -2.5}, {-5, -8.5, -2.6, -2.5}, {5, -8.5, 2.6, -2.5}, {-2.6, -2.5, 0, 10}, {2.6, -2.5, 0, 10},
    };
    for (const auto& f : kFacets) pk::line(cr, f[0], f[1], f[2], f[3], 0.45, 0xFFFFFF, 0.5);
    orn::sparkle(cr, -3.5, -5.5, 2.8, 0.95);
    cairo_restore(cr);
}

void facetGem(cairo_t* cr, double x, double y, double r, std::uint32_t colour, bool filled) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 1.15 * r, 0, 2 * std::numbers::pi);
    orn::gold(cr, x - r, y - r, x + r, y + r);
    cairo_fill(cr);
    // An unfilled gem ignores its colour and shows a dull dark stone with fainter lines and no
    // sparkle.
    const unsigned c = filled ? colour : 0x1A1E2C;
    const double k = filled ? 0.7 : 0.15;
    cairo_move_to(cr, x, y - 0.9 * r);
    cairo_line_to(cr, x + 0.8 * r, y - 0.15 * r);
    cairo_line_to(cr, x, y + 0.9 * r);
    cairo_line_to(cr, x - 0.8 * r, y - 0.15 * r);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    stop(g, 0, pk::light(c, k));
    stop(g, 0.45, c);
    stop(g, 1, pk::dark(c, 0.6));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The minimum widths take over below r = 5 and keep the lines visible on small gems: r = 4
    // would give 0.32 and gets 0.4.
    pk::line(cr, x - 0.8 * r, y - 0.15 * r, x + 0.8 * r, y - 0.15 * r, std::max(0.08 * r, 0.4), 0xFFFFFF,
             filled ? 0.6 : 0.15);
    pk::line(cr, x, y - 0.9 * r, x, y + 0.9 * r, std::max(0.06 * r, 0.3), 0xFFFFFF, filled ? 0.3 : 0.08);
    if (filled) orn::sparkle(cr, x - 0.3 * r, y - 0.4 * r, 0.5 * r, 0.9);
    cairo_restore(cr);
}

void paintTabIcon(cairo_t* cr, double w, double h, int tab) {
    cairo_save(cr);
    cairo_translate(cr, 0.5 * w, 0.5 * h);
    // Icons are designed in a 54-unit square around the origin; unequal w and h stretch them.
    cairo_scale(cr, w / 54, h / 54);
    if (tab <= 0)
        paintUpgradeIcon(cr, game::Upgrade::Thrusters);
    else
        groupItem(cr, tab - 1);
    cairo_restore(cr);
}

void paintCardIcon(cairo_t* cr, double w, double h, int upgrade, int skill) {
    cairo_save(cr);
    cairo_translate(cr, 0.5 * w, 0.5 * h);
    cairo_scale(cr, w / 54, h / 54);
    // Any skill index outside the table means an upgrade card. upgrade is cast unchecked, so it
    // must be valid then; on a skill card it may be -1, as it is not read.
    if (skill < 0 || skill >= game::skillCount()) {
        paintUpgradeIcon(cr, static_cast<game::Upgrade>(upgrade));
        cairo_restore(cr);
        return;
    }
    const game::Skill& s = game::skills()[skill];
    groupItem(cr, s.group);
    const bool style = s.type == 4 || s.type == 5;
    cairo_new_path(cr);
    // The badge sits down and right of the centre and reaches 25 of the 27 units to the edge. The
    // smaller disc on top leaves a dark ring 1.5 units wide.
    cairo_arc(cr, 15, 15, 10, 0, 2 * std::numbers::pi);
    pk::src(cr, 0x2A1A08, 1);
    cairo_fill(cr);
    cairo_arc(cr, 15, 15, 8.5, 0, 2 * std::numbers::pi);
    pk::src(cr, style ? 0xFFD040 : 0xD8A040, 1);
    cairo_fill(cr);
    // badgeGlyph sets no colour or line style itself, so these four settings must precede it.
    pk::src(cr, 0x2A1A08, 1);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    badgeGlyph(cr, s.type);
    cairo_restore(cr);
}

}  // namespace screens
