// The backdrop's pictures. The four big ones run on the painter threads and
// the moon on the main thread; all of them write their pixels straight
// into the surface, which is far cheaper than a cairo fill per pixel.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "gfx/core/noise.h"
#include "screens/backdrop.h"

namespace screens::sky {

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Takes a 0xRRGGBB word and scales each byte to 0..1; bits above the low 24 are masked off.
// 0x34206A gives r = 52/255, about 0.20.
constexpr Rgb hex(unsigned c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

// The clamp on t lets callers pass weights that run past 0..1, so the result stays between a and
// b.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Smooth step from a to b; with a > b it falls.
double S(double a, double b, double v) {
    // With a > b both differences change sign, so the same formula falls: S(0.16, 0.08, 0.12) is
    // -0.04 / -0.08 = 0.5, while v = 0.2 gives 0. The two edges must differ, since equal ones
    // divide by zero.
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double fbm(double x, double y, int octaves, unsigned seed) { return gfx::noise::fbm(x, y, octaves, seed); }

// The range tests come before the cast because converting a negative double to an unsigned type is
// undefined. Adding 0.5 rounds to nearest, so 0.5 becomes 128.
std::uint32_t byteOf(double v) {
    if (v < 0) return 0;
    if (v > 1) return 255;
    return static_cast<std::uint32_t>(255 * v + 0.5);
}

// A premultiplied ARGB32 word: the colour channels are already multiplied.
std::uint32_t argb(double a, double r, double g, double b) {
    // byteOf keeps each channel within 8 bits, so the shifted fields cannot run into each other.
    return byteOf(a) << 24 | byteOf(r) << 16 | byteOf(g) << 8 | byteOf(b);
}

// At alpha 1 the premultiplied and the plain colour are equal, so c goes in unscaled.
std::uint32_t opaque(const Rgb& c) { return argb(1, c.r, c.g, c.b); }

// Calls f(col, row, width, height) for every device pixel of cr's target
// and stores the word it returns. Nothing on a surface without pixel data.
template <class F>
void eachPixel(cairo_t* cr, F&& f) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo wants pending drawing flushed before its pixels are touched directly, and the
    // mark_dirty below tells it that they changed.
    cairo_surface_flush(s);
    if (!gfx::noise::fillable(s)) return;
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < h; ++row) {
        // Rows are found by stride, which may be larger than 4 * w. The cast widens the product
        // before it can overflow an int.
        auto* line = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        for (int col = 0; col < w; ++col) line[col] = f(col, row, w, h);
    }
    cairo_surface_mark_dirty(s);
}

// ---- nebula ------------------------------------------------------------------

constexpr Rgb kBase = hex(0x03040F), kViolet = hex(0x34206A), kMagenta = hex(0x7A2C74), kTeal = hex(0x1A5A80),
              kWarm = hex(0xE0A070), kPale = hex(0x9FC8E8);

// Domain-warped clouds of violet, magenta and teal along a diagonal band,
// warm and pale where the band is densest, cut by dark ridged lanes.
gfx::noise::RGB nebulaAt(double x, double y) {
    const double w = 1.78 * x;
    // n1 and n2 bend the coordinates at which n3 and n4 are read, and those bend n5 in turn.
    // Further down n3 chooses between violet and magenta, n4 places the teal and n5 is the cloud
    // density. Each field has its own seed, so the colours do not follow the density.
    const double n1 = fbm(2.2 * w, 2.2 * y, 4, 11);
    const double n2 = fbm(2.2 * w + 5.2, 2.2 * y + 1.3, 4, 12);
    const double u = 2.6 * w + 4 * n1;
    const double v = 2.6 * y + 4 * n2;
    const double n3 = fbm(u + 1.7, v + 9.2, 5, 13);
    const double n4 = fbm(u + 8.3, v + 2.8, 5, 14);
    const double n5 = fbm(3 * w + 3.5 * n3, 3 * y + 3.5 * n4, 6, 15);
    // Zero on the band's centre line, which starts at y = 0.25 for x = 0 and descends to the right
    // with a slight wave. At 1 / 2.6, about 0.38, above or below that line, band has dropped to
    // 1/e.
    const double across = 2.6 * (y - 0.25 - 0.55 * x + 0.08 * std::sin(3 * w));
    const double band = std::exp(-across * across);

    Rgb c = mix(kViolet, kMagenta, S(0.35, 0.75, n3));
    c = mix(c, kTeal, 0.8 * S(0.45, 0.8, n4));
    // The hue is settled first and only then thinned toward the base colour, so sparse cloud fades
    // to near black whatever its hue. The density weight reaches 0.95 on the band and about 0.25
    // far from it.
    c = mix(kBase, c, (0.25 + 0.7 * band) * S(0.36, 0.9, n5));
    c = mix(c, mix(kWarm, kPale, S(0.4, 0.7, n4)), 0.45 * band * S(0.68, 0.95, n5));
    // The lanes are shifted by the same n1 and n2 as the clouds, so they bend with them.
    const double lanes = gfx::noise::ridged(4.5 * w + 2 * n1, 4.5 * y + 2 * n2, 4, 16);
    // Applied after the warm and pale highlights so that the lanes cut through those too. The
    // weight reaches 0.75 on the band and about 0.3 far from it.
    c = mix(c, kBase, 0.75 * S(0.72, 0.92, lanes) * (0.4 + 0.6 * band));

    // Darkens away from (0.5, 0.5), down to a factor of 0.35. On the 1024 x 576 picture y ends
    // near 0.56, so the middle of the top edge drops to about 0.39 while the middle of the bottom
    // edge keeps full brightness.
    const double r = std::sqrt(1.4 * (x - 0.5) * (x - 0.5) + 1.8 * (y - 0.5) * (y - 0.5));
    const double k = 1 - 0.65 * S(0.2, 0.75, r);
    return {c.r * k, c.g * k, c.b * k};
}

// ---- planet ------------------------------------------------------------------

// The lit disc at (x, y), d2 = x^2 + y^2 < 1.
Rgb planetDisc(double x, double y, double d2) {
    // Height of the unit sphere toward the viewer, 1 in the middle and 0 at the edge. It needs d2
    // < 1, which paintPlanet checks before calling.
    const double z = std::sqrt(1 - d2);
    // Dividing x by 0.3 + z squeezes the pattern toward the edge as on a turning ball: the factor
    // on x grows from about 3.1 in the middle to 13.3 at the rim.
    const double n1 = fbm(4 * x / (0.3 + z), 9 * y, 4, 91);
    const double lat = y + 0.06 * n1;
    const double n2 = fbm(3 * x / (0.25 + z) + 7, 14 * lat, 5, 92);
    Rgb c = mix(hex(0x1E3A6A), hex(0x4C76A8), 0.5 + 0.5 * std::sin(15 * lat + 3.2 * n2));
    c = mix(c, hex(0xA08A70), 0.7 * S(0.62, 0.9, 0.5 + 0.5 * std::sin(7 * lat + 1.3 + 2 * n2)));
    c = mix(c, hex(0x3A2C66), 0.35 * S(0.55, 0.85, n2));

    // The storm's eye, flattened along the bands.
    const double dx = x + 0.25, dy = y - 0.32;
    // The weight 3.2 on dy makes the storm an ellipse about 1.8 times as wide as high. It has full
    // strength up to e = 0.08 and is gone at 0.16.
    const double e = std::sqrt(3.2 * dy * dy + dx * dx);
    // Twice the angle gives two spiral arms, and 30 * e winds them up with distance from the eye.
    const double swirl = 0.4 * (0.5 + 0.5 * std::sin(2 * std::atan2(dy, dx) + 30 * e));
    c = mix(c, mix(hex(0xC07A50), hex(0xA08A70), swirl), 0.85 * S(0.16, 0.08, e));

    // Lit from the upper left; the night side keeps a faint blue.
    const double L = -0.55 * x - 0.6 * y + 0.58 * z;
    // The light direction in L has a length of about 1, so L acts as the cosine of the light's
    // angle. The wide step from -0.18 to 0.35 makes a soft edge between day and night.
    const double k = 0.85 * S(-0.18, 0.35, L);
    const double m = 0.45 * z + 0.55;
    c = {c.r * (k + 0.08) * m, c.g * (k + 0.1) * m, c.b * (k + 0.16) * m};
    // The cube keeps the blue rim thin: on the lit side its weight is 0.8 at the very edge but 0.1
    // where z is 0.5.
    const double rim = std::clamp(0.8 * (1 - z) * (1 - z) * (1 - z) * S(-0.3, 0.4, L), 0.0, 1.0);
    return mix(c, hex(0x9AD8FF), rim);
}

// The halo just outside the disc, brightest toward the light.
std::uint32_t planetHalo(double x, double y, double d2) {
    // paintPlanet comes here only with d2 >= 1, so the division by d below is defined.
    const double d = std::sqrt(d2);
    // The last factor brings the glow to zero at d = 1.19, just inside the picture's edge at 1.2.
    // Without it the halo would end in a visible square cut.
    const double g = std::exp(-14 * (d - 1)) * (0.35 + 0.65 * S(-0.6, 0.6, -0.7 * (x + y) / d)) * 0.75 *
                     S(1.19, 1.08, d);
    return argb(g, 0.45 * g, 0.75 * g, g);
}

// ---- ring ----------------------------------------------------------------------

constexpr double kRingTurn = 0.32;  // radians
// Seen height of the ring over its width. ringAt divides by it, so it must not be zero.
constexpr double kRingTilt = 0.24;  // how far the ring plane is opened

}  // namespace

std::uint32_t ringAt(double x, double y, bool front) {
    const double I = x * std::cos(kRingTurn) - y * std::sin(kRingTurn);
    const double J = (x * std::sin(kRingTurn) + y * std::cos(kRingTurn)) / kRingTilt;
    const double P = std::sqrt(I * I + J * J);
    if (!(P > 1.32 && P < 1.92) || (J > 0) != front) return 0;
    // The noise varies with P alone, its other coordinate being fixed, so it forms concentric
    // bands.
    double n = 0.25 + 0.7 * fbm(26 * P, 0.5, 3, 55);
    n *= S(1.32, 1.40, P) * (1 - S(1.84, 1.92, P));
    if (P > 1.6 && P < 1.64) n *= 0.12;             // the gap
    if (!front && I > 0 && std::fabs(J) < 1) n *= 0.25;  // the planet's shadow
    n *= 0.85;
    const double a = std::clamp(n, 0.0, 1.0);
    // P stays below 1.92, so t runs from about -1 on the right to 1 on the left, and shade from
    // 0.5 to 1.
    const double t = -I / 1.9;
    const double shade = t < -1 ? 0.5 : (t <= 1 ? 0.75 + 0.25 * t : 1.0);
    return argb(a, 0.92 * a * shade, 0.86 * a * shade, 0.98 * a * shade);
}

namespace {

// ---- UFO -----------------------------------------------------------------------

void radialLight(cairo_t* cr, double x, double y, double r, double r0, double g0, double b0, double r1,
                 double g1, double b1) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, r0, g0, b0, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, r1, g1, b1, 0);
    // Drops any leftover path; otherwise cairo_arc would join its start to the old point with a
    // line.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this releases just the one
    // taken at creation.
    cairo_pattern_destroy(p);
}

void ufoTriangle(cairo_t* cr) {
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, -26, 16);
    cairo_close_path(cr);
    cairo_pattern_t* hull = cairo_pattern_create_linear(0, -20, 0, 16);
    cairo_pattern_add_color_stop_rgb(hull, 0, 0.16, 0.17, 0.2);
    cairo_pattern_add_color_stop_rgb(hull, 1, 0.04, 0.04, 0.06);
    cairo_set_source(cr, hull);
    // Keeps the triangle's path for the outline stroked below; a plain fill would clear it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hull);
    cairo_set_source_rgba(cr, 0.5, 0.55, 0.65, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    const double lights[3][2] = {{0, -14}, {20, 12}, {-20, 12}};
    // The lights sit inside the corners: the top one, at y = -14 with radius 6, just reaches the
    // tip at -20.
    for (const auto& l : lights) radialLight(cr, l[0], l[1], 6, 1, 1, 0.95, 1, 1, 0.9);
    radialLight(cr, 0, 4, 5, 1, 0.3, 0.2, 1, 0.1, 0.05);
}

void ufoCapsule(cairo_t* cr) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 4, 0, 0, 30);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.8, 0.9, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.8, 0.9, 1, 0);
    cairo_arc(cr, 0, 0, 30, 0, 2 * std::numbers::pi);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);

    cairo_new_path(cr);
    // The arcs run from bottom to top around the left end and from top to bottom around the right.
    // Cairo joins them along the top and close_path adds the lower side, giving a body 40 units
    // wide and 15 high.
    cairo_arc(cr, -12.5, 0, 7.5, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_arc(cr, 12.5, 0, 7.5, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, -7.5, 0, 7.5);
    cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0.9, 0.92, 0.95);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.58, 0.64);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
}

}  // namespace

// Works in unsigned arithmetic, where overflow wraps by definition and negative arguments convert
// cleanly. The low 24 bits divided by 2^24 stay below 1, the largest result being 16777215 /
// 16777216.
double hashUnit(int index, int salt) {
    std::uint32_t x = (static_cast<std::uint32_t>(index) * 73856093u) ^ (static_cast<std::uint32_t>(salt) * 19349663u) ^
                      0x811C9DC5u;
    x ^= x >> 13;
    x *= 0x5BD1E995u;
    x ^= x >> 15;
    return static_cast<double>(x & 0xFFFFFFu) / 16777216.0;
}

void paintNebula(cairo_t* cr) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    // Returns before the stars as well, so a surface that cannot be filled stays wholly untouched.
    if (!gfx::noise::fillable(s)) return;
    // Both axes share the step, so y runs over 0..0.5625 on the wide surface.
    gfx::noise::fillPixels(cr, 1.0 / 1024, 0, 0, nebulaAt);
    // Faint stars in user units: at a GPU scale above 1 only the ones that
    // land inside the surface show.
    cairo_save(cr);
    // Each star takes its x, y and opacity from three different salts, so they are unrelated, and
    // a repaint puts every star in the same place. Opacity runs from 0.15 to just under 0.6.
    for (int i = 0; i < 2600; ++i) {
        cairo_rectangle(cr, 1024 * hashUnit(i, 41), 576 * hashUnit(i, 43), 1, 1);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.15 + 0.45 * hashUnit(i, 47));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintGalaxy(cairo_t* cr) {
    eachPixel(cr, [](int col, int row, int wpx, int hpx) {
        const double x = 2 * (col + 0.5) / wpx - 1;
        const double y = 2.4 * (2 * (row + 0.5) / hpx - 1);  // the disc seen 2.4 : 1
        const double r = std::sqrt(x * x + y * y);
        // A logarithmic spiral: the 2 in front gives two arms and 2.2 sets their winding. The 0.05
        // keeps the logarithm finite at the centre, and the 2 pi jump of atan2 becomes 4 pi, so no
        // seam shows.
        const double arm = std::cos(2 * (std::atan2(y, x) - 2.2 * std::log(0.05 + r)));
        const double n = fbm(6 * x + 3, 6 * y, 4, 77);
        const double armLight = 0.5 * arm + 0.5;
        const double I =
            ((0.6 * n + 0.6) * 0.65 * armLight * armLight + 0.35) * std::exp(-2.6 * r) + 0.9 * std::exp(-14 * r);
        // Arm light and core together can pass 1 near the centre. The clamp comes before the
        // colours are multiplied by a, which keeps them premultiplied.
        const double a = std::clamp(I, 0.0, 1.0);
        const double J = std::exp(-6 * r);  // the warm core
        return argb(a, (0.75 + 0.25 * J) * a, (0.78 + 0.1 * J) * a, (1 - 0.3 * J) * a);
    });
}

void paintPlanet(cairo_t* cr) {
    eachPixel(cr, [](int col, int row, int wpx, int hpx) {
        // Adding 0.5 samples at pixel centres, which keeps the disc symmetric. The factor 1.2
        // leaves a margin of 0.2 radii for the halo.
        const double x = 1.2 * (2 * (col + 0.5) / wpx - 1);
        const double y = 1.2 * (2 * (row + 0.5) / hpx - 1);
        const double d2 = x * x + y * y;
        return d2 < 1 ? opaque(planetDisc(x, y, d2)) : planetHalo(x, y, d2);
    });
}

void paintRing(cairo_t* cr, bool front) {
    eachPixel(cr, [front](int col, int row, int wpx, int hpx) {
        // The ring's outer edge, turned and tilted, reaches about 1.83 across and 0.75 down, so it
        // fits the -2..2 by -0.8..0.8 picture. A larger turn, tilt or radius can run into the
        // border.
        return ringAt(4 * ((col + 0.5) / wpx - 0.5), 1.6 * ((row + 0.5) / hpx - 0.5), front);
    });
}

void paintMoon(cairo_t* cr, int, int) {
    eachPixel(cr, [](int col, int row, int wpx, int hpx) -> std::uint32_t {
        const double x = 2 * (col + 0.5) / wpx - 1;
        const double y = 2 * (row + 0.5) / hpx - 1;
        const double d2 = x * x + y * y;
        if (d2 >= 1) return 0;
        const double z = std::sqrt(1 - d2);
        const double L = 0.58 * z - 0.6 * x - 0.55 * y;
        // The floor of 0.08 keeps the side away from the light faintly visible instead of black.
        double e = std::max(L, 0.0) + 0.08;
        const double craters = gfx::noise::ridged(5 * x, 5 * y, 3, 31);
        const double n = fbm(8 * x, 8 * y, 4, 32);
        // Where the ridged noise rises above 0.75 the light is cut by up to 0.25, which draws the
        // crater lines.
        e *= 0.55 + 0.25 * n - 0.25 * S(0.75, 0.95, craters);
        return opaque({0.92 * e, 0.9 * e, e});
    });
}

void paintUfo(cairo_t* cr, int variant, int) {
    cairo_save(cr);
    if (variant == 1)
        ufoTriangle(cr);
    else
        ufoCapsule(cr);
    cairo_restore(cr);
}

}  // namespace screens::sky
