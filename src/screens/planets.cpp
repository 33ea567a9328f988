/*
 * Paints a world as a lit globe with a halo and, for some worlds, a ring. paintPlanet draws the
 * ring's far half, the halo, the globe and then the near half, and this order alone makes the ring
 * pass behind and in front. The globe is computed pixel by pixel: each point of the disc becomes a
 * longitude and latitude, a surface function returns its colour, shine and own light, and clouds,
 * lighting and atmosphere are added. All patterns come from seeded hashes and noise with no kept
 * state, so a world looks the same each time, but its image is computed anew on every call.
 */
#include "screens/planets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- colour and noise kit ----------------------------------------------------

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Splits 0xRRGGBB into channels from 0 to 1: 0xFF8040 becomes about (1, 0.502, 0.251).
constexpr Rgb hex(unsigned c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
constexpr Rgb kWhite{1, 1, 1};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// An S-shaped ramp, flat outside 0..1. The surfaces use it as smooth((v - start) / width): with
// start 0.56 and width 0.12, v = 0.62 gives 0.5, and anything below 0.56 gives 0.
double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
// t is not clamped, so callers clamp it where it could leave 0..1; beyond that range the channels
// would overshoot both colours.
Rgb lerp(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scaled(const Rgb& c, double k) { return {c.r * k, c.g * k, c.b * k}; }
// Uses floor so that negative coordinates repeat in the same direction: -0.25 gives 0.75, which
// keeps panels unmirrored across longitude 0.
double frac(double v) { return v - std::floor(v); }

// The height noise::value gives the lattice point (col, row).
double lattice(double col, double row, unsigned seed) {
    // The arguments must be whole numbers, as the casts would drop a fraction. The low 24 bits
    // divided by their largest value give 0 to 1, both ends included.
    const std::uint32_t h = noise::latticeHash(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row), seed);
    return static_cast<double>(h & 0xFFFFFFu) / 16777215.0;
}

double fbm(double x, double y, int octaves, unsigned seed) { return noise::fbm(x, y, octaves, seed); }

// Sharp crests where the noise crosses its middle: canyons, cracks, lava
// veins and rivers.
double ridged(double x, double y, int octaves, unsigned seed) { return noise::ridged(x, y, octaves, seed); }

// The same hash as the noise lattice, for the ring's rocks.
double rockHash(std::uint32_t x) {
    // Unsigned overflow wraps, which the mixing relies on. An input of 0 stays 0, so rocks mixes a
    // different constant into each number it draws.
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return static_cast<double>(x & 0xFFFFFFu) / 16777215.0;
}

// ---- surfaces ------------------------------------------------------------------

struct Sample {
    Rgb colour;
    double shine = 0;  // strength of the highlight
    Rgb emission;      // light of its own, strongest on the night side
};

// The + 1 keeps world 0 from getting seed 0. The surfaces add small offsets to this seed so that
// their layers don't share a pattern.
unsigned seedOf(int world) { return 40503u * static_cast<unsigned>(world + 1); }

Sample sea(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2.6 * lon + 3, 2.6 * lat, 6, s);
    // One noise height decides everything: below 0.53 is water, shallower towards the shore, and
    // above it land that stays sand up to 0.56 and is fully green from 0.68.
    if (n < 0.53) {
        out.colour = lerp(hex(0x0A3A6A), hex(0x1AA0B8), smooth((n - 0.3) / 0.23));
        out.shine = 0.8;
        // The reef belt rises from 0.47 to 0.515 and is gone again at 0.53, so it never meets the
        // shoreline with a hard edge.
        const double band = smooth((n - 0.47) / 0.045) * (1 - smooth((n - 0.515) / 0.015));
        const double ripple = ridged(18 * lon, 18 * lat, 3, s + 5);
        out.colour = lerp(out.colour, hex(0xFF8AA0), clamp01(0.75 * band * ripple));
    } else {
        out.colour = lerp(hex(0xE8D49A), hex(0x3A9A4A), smooth((n - 0.56) / 0.12));
    }
    return out;
}

Sample canyons(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2.2 * lon, 2.2 * lat, 6, s);
    Rgb c = lerp(hex(0xC8562A), hex(0xF0A060), clamp01(n));
    const double q = fbm(4 * lon, 4 * lat, 3, s + 3);
    // Strata follow the latitude; the slow noise q shifts the sine's phase and so bends the bands.
    c = lerp(c, hex(0xF8C080), clamp01(0.18 * (0.5 + 0.5 * std::sin(9 * q + 46 * lat))));
    const double g = ridged(3.2 * lon, 3.2 * lat, 5, s + 9);
    const double cut = smooth((g - 0.72) / 0.18);
    c = lerp(c, hex(0x2A0A04), 0.95 * cut);
    // Lights the canyon's edge but not its floor: at g = 0.72 the cut is 0 and the edge is at full
    // strength, while at 0.9 the cut is 1 and the edge has vanished.
    c = lerp(c, hex(0xFFD8A0), clamp01(0.35 * (1 - cut) * smooth((g - 0.6) / 0.12)));
    c = lerp(c, hex(0x8A3418), clamp01(0.5 * smooth((fbm(5 * lon, 5 * lat, 4, s + 15) - 0.62) / 0.08)));
    if (fbm(7 * lon, 7 * lat, 3, s + 11) > 0.74) c = lerp(c, hex(0x3A8A4A), 0.7);
    out.colour = c;
    return out;
}

Sample city(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2.4 * lon, 2.4 * lat, 6, s);
    const double m = smooth((fbm(3 * lon, 3 * lat, 4, s + 4) - 0.5) / 0.12);
    out.colour = lerp(lerp(hex(0x1A1838), hex(0x3A3060), clamp01(n)), hex(0x6A5A8A), 0.4 * m);
    // Roads lie where either sine comes close to 1 or -1, which draws a grid with lines about
    // 0.105 rad apart.
    const double roads = std::max(smooth((std::fabs(std::sin(30 * lat)) - 0.92) / 0.08),
                                  smooth((std::fabs(std::sin(30 * lon)) - 0.92) / 0.08));
    const double windows = lattice(std::floor(60 * lon), std::floor(60 * lat), s + 7) > 0.55 ? 0.9 : 0.0;
    // Districts mask both windows and roads, so the land between them stays dark. A lit window on
    // a road would reach 1.25, hence the clamp.
    out.emission = scaled(hex(0xFFC860), clamp01((windows + 0.35 * roads) * m));
    return out;
}

Sample rock(double lon, double lat, unsigned s) {
    Sample out;
    Rgb c = lerp(hex(0x5A5660), hex(0xA8A2A0), clamp01(fbm(3 * lon, 3 * lat, 6, s)));
    for (int i = 0; i < 3; ++i) {
        // One crater per cell, three layers of ever smaller cells.
        const double f = 4 + 3.5 * i;
        const unsigned layer = s + 20 + static_cast<unsigned>(i);
        const double hx = std::floor(f * lon);
        const double hy = std::floor(f * lat);
        const double cx = lattice(hx, hy, layer);
        // Swapping the cell's coordinates and changing the seed makes the centre's second
        // coordinate independent of the first.
        const double cy = lattice(hy, hx, layer + 10);
        const double radius = 0.18 + 0.22 * lattice(hx + 7, hy + 3, layer + 20);
        // Distance is measured in crater radii, so 1 is the rim whatever the crater's size.
        const double d = std::hypot(f * lon - hx - cx, f * lat - hy - cy) / radius;
        // Both terms below have faded to nothing at 1.15, so skipping leaves no visible step.
        if (d >= 1.15) continue;
        // The floor darkens inwards from the rim and reaches its full tone at d = 0.4; the next
        // line adds a bright ring that peaks at d = 1.
        c = lerp(c, hex(0x3A363E), clamp01(0.6 * smooth((1 - d) / 0.6)));
        c = lerp(c, hex(0xD8D2CC), 0.6 * smooth((d - 0.85) / 0.15) * (1 - smooth((d - 1) / 0.15)));
    }
    out.colour = c;
    return out;
}

Sample ice(double lon, double lat, unsigned s) {
    Sample out;
    Rgb c = lerp(hex(0x9AC8E8), hex(0xF0F8FF), clamp01(fbm(2.5 * lon, 2.5 * lat, 5, s)));
    const double crack = smooth((ridged(4 * lon, 4 * lat, 5, s + 2) - 0.86) / 0.09);
    c = lerp(c, hex(0x2A7AB8), 0.8 * crack);
    out.emission = scaled(hex(0x40A0FF), 0.25 * crack);
    // The polar caps, from 0.9 rad to full white at 1.35, cover the colour of the cracks but not
    // their glow, which is kept apart in emission.
    out.colour = lerp(c, kWhite, smooth((std::fabs(lat) - 0.9) / 0.45));
    out.shine = 0.55;
    return out;
}

Sample lava(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2.6 * lon, 2.6 * lat, 6, s);
    const double flow = smooth((ridged(3.4 * lon, 3.4 * lat, 5, s + 6) - 0.8) / 0.12);
    out.colour = lerp(lerp(hex(0x1A1210), hex(0x4A3028), clamp01(n)), hex(0xFF6018), 0.6 * flow);
    out.emission = scaled(hex(0xFF7A20), flow);
    // Hot spots replace the glow of the flow instead of adding to it.
    if (fbm(9 * lon, 9 * lat, 2, s + 13) > 0.78) out.emission = hex(0xFFD060);
    return out;
}

Sample jungle(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2.8 * lon, 2.8 * lat, 6, s);
    const double river = smooth((ridged(3 * lon, 3 * lat, 4, s + 8) - 0.88) / 0.07);
    out.colour = lerp(lerp(hex(0x0E4A1E), hex(0x6AB83A), clamp01(n)), hex(0x2A7AB0), clamp01(0.9 * river));
    // Only the rivers reflect; the forest stays matt.
    out.shine = 0.6 * river;
    return out;
}

Sample station(double lon, double lat, unsigned s) {
    Sample out;
    const double col = std::floor(10 * lon);
    const double row = std::floor(10 * lat);
    Rgb c = lerp(hex(0x4A5260), hex(0x9AA4B2), lattice(col, row, s));
    const double fx = frac(10 * lon);
    const double fy = frac(10 * lat);
    c = lerp(c, hex(0x1A1E26), 0.8 * std::max(smooth((fy - 0.92) / 0.06), smooth((fx - 0.92) / 0.06)));
    // A dashed row of windows across the middle of some panels.
    if (lattice(col + 3, row, s + 1) > 0.6 && std::fabs(fy - 0.5) < 0.06 && frac(8 * fx) < 0.5)
        out.emission = hex(0x60E0FF);
    out.colour = c;
    out.shine = 0.45;
    return out;
}

Sample gas(double lon, double lat, unsigned s) {
    Sample out;
    const double n = fbm(2 * lon, 2 * lat, 4, s);
    // The noise shifts the phase of bands that run along the latitude, which makes them swirl.
    const Rgb c = lerp(hex(0xF0C8E0), hex(0xB8B0F0), 0.5 + 0.5 * std::sin(4 * n + 9 * lat));
    out.colour = lerp(c, kWhite, 0.5 * smooth((fbm(5 * lon, 5 * lat, 4, s + 3) - 0.6) / 0.2));
    return out;
}

// Distance from (u, v) to the nearest centre of a honeycomb whose odd rows
// are shifted by half a cell; v is counted in row heights of 0.866 cells.
double honeycomb(double u, double v) {
    double best = 1e9;
    const double row0 = std::floor(v);
    // The nearest centre can lie in a neighbouring row or column, so three of each around the
    // point are tried.
    for (int dr = -1; dr <= 1; ++dr) {
        const double row = row0 + dr;
        // fabs comes first because fmod keeps the sign: row -1 would give -1 and miss the shift.
        const double shift = std::fmod(std::fabs(row), 2.0) == 1.0 ? 0.5 : 0.0;
        // The centre of the cell that holds u: for u = 2.3 in a shifted row, floor(1.8) + 0.5 +
        // 0.5 = 2.0.
        const double cu = std::floor(u - shift) + 0.5 + shift;
        for (int dc = -1; dc <= 1; ++dc) {
            const double du = u - (cu + dc);
            const double dv = (v - (row + 0.5)) * 0.866;
            best = std::min(best, std::hypot(du, dv));
        }
    }
    return best;
}

Sample hive(double lon, double lat, unsigned s) {
    Sample out;
    const Rgb base = lerp(hex(0x1A0A24), hex(0x4A1A4A), clamp01(fbm(2.4 * lon, 2.4 * lat, 6, s)));
    // 1.1547 is 1 / 0.866, turning the latitude from cell widths into the row heights that
    // honeycomb expects.
    const double d = honeycomb(14 * lon, 14 * lat * 1.1547);
    // Neighbouring centres are 1 apart, so their border starts at 0.5; the wall fades in from 0.42
    // and is complete there.
    const double wall = smooth((d - 0.42) / 0.08);
    const double glow = clamp01(0.8 * (1 - wall) * smooth((fbm(3 * lon, 3 * lat, 3, s + 5) - 0.5) / 0.2));
    const double vein = clamp01(0.8 * smooth((ridged(3 * lon, 3 * lat, 4, s + 9) - 0.88) / 0.08));
    out.emission = lerp(scaled(hex(0xFFB030), glow), hex(0xFF40C0), vein);
    out.colour = lerp(base, hex(0x0A0410), clamp01(0.6 * wall));
    return out;
}

// World 9 takes the default branch, as would any number outside 0..8; paintPlanet clamps before it
// gets here.
Sample surface(int world, double lon, double lat) {
    const unsigned s = seedOf(world);
    switch (world) {
    case 0: return sea(lon, lat, s);
    case 1: return canyons(lon, lat, s);
    case 2: return city(lon, lat, s);
    case 3: return rock(lon, lat, s);
    case 4: return ice(lon, lat, s);
    case 5: return lava(lon, lat, s);
    case 6: return jungle(lon, lat, s);
    case 7: return station(lon, lat, s);
    case 8: return gas(lon, lat, s);
    default: return hive(lon, lat, s);
    }
}

// ---- the globe image ---------------------------------------------------------------

constexpr int kImage = 384;  // pixels across, whatever size the sprite is drawn at

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// Light from the upper left, a little towards the viewer; H is the half
// vector between it and the view direction (0, 0, 1).
const double kLn = std::sqrt(0.55 * 0.55 + 0.6 * 0.6 + 0.58 * 0.58);
const double kLx = -0.55 / kLn, kLy = -0.6 / kLn, kLz = 0.58 / kLn;
// The unit light vector is about (-0.5503, -0.6003, 0.5803); adding (0, 0, 1) gives z = 1.5803 and
// a length of 1.7778. These digits are worked out by hand, so a change to the light needs new
// ones.
constexpr double kHx = -0.5503 / 1.7778, kHy = -0.6003 / 1.7778, kHz = 1.5803 / 1.7778;

// x and y run from -1 to 1 across the disc with y pointing down. Returns a premultiplied ARGB32
// pixel.
std::uint32_t globePixel(int world, const PlanetLook& look, const Rgb& atmosphere, double x, double y) {
    const double r2 = x * x + y * y;
    const double r = std::sqrt(r2);
    // Outside the disc the pixel is transparent; this also keeps the root below from getting a
    // negative argument.
    if (r >= 1) return 0;
    const double z = std::sqrt(1 - r2);
    // The axis leans 0.35 rad towards the viewer.
    const double lon = std::atan2(x, 0.3429 * y + 0.9394 * z);
    // The minus makes the upper side north. The rounded sine and cosine have squares adding up to
    // slightly more than 1, so without the clamp asin could return NaN near the pole.
    const double lat = std::asin(-std::clamp(0.9394 * y - 0.3429 * z, -1.0, 1.0));
    Sample sm = surface(world, lon, lat);
    if (look.cloudStrength > 0) {
        const double n = fbm(3.2 * (lon + 0.3) + 9, 3.6 * lat, 5, look.cloudSeed);
        const double c = std::min(1.0, smooth((n - 0.58) / 0.17) * look.cloudStrength);
        sm.colour = {sm.colour.r + (1 - sm.colour.r) * c, sm.colour.g + (1 - sm.colour.g) * c,
                     sm.colour.b + (1 - sm.colour.b) * c};
        // Clouds hide the highlight and the surface's own light as far as they cover it; at a
        // cover of 0.65, 35 percent of each remains.
        sm.shine *= 1 - c;
        sm.emission = scaled(sm.emission, 1 - c);
    }
    const double d = std::max(0.0, x * kLx + y * kLy + z * kLz);
    const double h = std::pow(std::max(0.0, x * kHx + y * kHy + z * kHz), 40) * sm.shine;
    // Emission is at full strength where no light falls and drops to 0.35 once d reaches about
    // 0.71; d = 0.3 gives about 0.73.
    const double night = 1.4 * d < 1 ? 0.35 + 0.65 * (1 - 1.4 * d) : 0.35;
    // The atmosphere shows at grazing angles: nothing at the centre, where z = 1, and most at the
    // edge. It is up to three times stronger on the lit side.
    const double rim = (0.8 * d + 0.4) * std::pow(1 - z, 2.4);
    // The disc's radius is 192 pixels, half of kImage, so this is the distance to the edge in
    // pixels and smooths the outline over the last one. A new kImage needs this number changed
    // too.
    const double a = std::clamp((1 - r) * 192, 0.0, 1.0);
    auto channel = [&](double colour, double emission, double atmo) {
        // The colour is clamped before it is multiplied by the coverage, so no channel exceeds
        // alpha, as Cairo's premultiplied format requires.
        const double c = (1 - 0.6 * rim) * (colour * (0.12 + d) + h + emission * night) + atmo * rim;
        return static_cast<std::uint32_t>(std::lround(clamp01(c) * a * 255));
    };
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(a * 255));
    return alpha << 24 | channel(sm.colour.r, sm.emission.r, atmosphere.r) << 16 |
           channel(sm.colour.g, sm.emission.g, atmosphere.g) << 8 | channel(sm.colour.b, sm.emission.b, atmosphere.b);
}

SurfacePtr globe(int world, const PlanetLook& look) {
    SurfacePtr img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kImage, kImage));
    // A failed surface has no pixel data, so it is handed back before the loop could write to it.
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return img;
    const Rgb atmosphere = hex(look.atmosphere);
    unsigned char* data = cairo_image_surface_get_data(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    for (int i = 0; i < kImage; ++i) {
        // The stride counts bytes, so the row is found through the byte pointer before the cast to
        // pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(i) * stride);
        // Samples at pixel centres, so the rows run symmetrically from about -0.9974 to 0.9974.
        const double y = 2 * (i + 0.5) / kImage - 1;
        for (int j = 0; j < kImage; ++j) row[j] = globePixel(world, look, atmosphere, 2 * (j + 0.5) / kImage - 1, y);
    }
    // Cairo must be told that the pixels were written behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(img.get());
    return img;
}

// ---- rings -----------------------------------------------------------------------

// The ring plane: flattened to 0.28 and tilted by 0.22 rad.
void ringFrame(cairo_t* cr) {
    // Points are scaled first and rotated second, the reverse of the call order, so the circle is
    // flattened and the finished ellipse is tilted.
    cairo_rotate(cr, -0.22);
    cairo_scale(cr, 1, 0.28);
}

// With y pointing down, angles from 0 to pi are the lower half of the ellipse, which is the near
// one.
void band(cairo_t* cr, PlanetRing ring, bool front) {
    cairo_save(cr);
    ringFrame(cr);
    cairo_new_path(cr);
    if (front)
        cairo_arc(cr, 0, 0, 125, 0, std::numbers::pi);
    else
        cairo_arc(cr, 0, 0, 125, std::numbers::pi, 2 * std::numbers::pi);
    cairo_restore(cr);  // stroke in the unflattened frame: even line widths
    const bool pink = ring == PlanetRing::Pink;
    const unsigned colour = pink ? 0xFFE0F4 : 0x9AA8C0;
    const double alpha = pink ? 0.55 : 0.95;
    pk::src(cr, front ? colour : pk::dark(colour, 0.35), alpha);
    cairo_set_line_width(cr, pink ? 14 : 9);
    // The path is kept for a thin white line along the middle of the band.
    cairo_stroke_preserve(cr);
    pk::src(cr, 0xFFFFFF, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Turns a point of the flattened ring plane into the sprite frame.
void placeOnRing(double X, double Y, double* x, double* y) {
    *x = 0.9759 * X + 0.2182 * Y;
    *y = -0.2182 * X + 0.9759 * Y;
}

void modules(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        // The angles run from 0.25 to 2.73, all below pi, so the modules sit on the near half
        // only.
        const double a = 0.25 + 0.62 * k;
        double x, y;
        // 35 is 125 * 0.28, the band's radius after flattening, so the modules sit on its line.
        placeOnRing(125 * std::cos(a), 35 * std::sin(a), &x, &y);
        cairo_rectangle(cr, x - 4, y - 3, 8, 6);
        pk::metal(cr, 0xB8C0D0, x - 4, y - 3, x + 4, y + 3, 0.6);
        pk::src(cr, 0x60E0FF, 0.9);
        cairo_arc(cr, x, y, 3, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

void rocks(cairo_t* cr, bool front) {
    const double start = front ? 0 : std::numbers::pi;
    pk::src(cr, front ? 0xB0A8A0 : 0x6A645E, 0.95);
    for (std::uint32_t k = 0; k < 160; ++k) {
        const std::uint32_t s = k * 0x27D4EB2Du;
        const double h1 = rockHash(s ^ 0x4303375Eu);
        const double h2 = rockHash(s ^ 0xC909A577u);
        const double h3 = rockHash(s ^ 0x6FB0063Au);
        // The rocks are spread over half a turn in steps of about 0.0196 rad, with a jitter of up
        // to 0.02. Both halves draw the same numbers, so the far half is the near one turned by
        // pi.
        const double a = start + k * std::numbers::pi / 160 + 0.02 * h1;
        const double rho = 112 + 28 * h2;
        double x, y;
        placeOnRing(rho * std::cos(a), 0.28 * rho * std::sin(a), &x, &y);
        // Starts each circle separately; otherwise lines would join the rocks and be filled along
        // with them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 0.8 + 2.2 * h3, 0, 2 * std::numbers::pi);
    }
    cairo_fill(cr);
}

void ring(cairo_t* cr, PlanetRing kind, bool front) {
    switch (kind) {
    case PlanetRing::None: return;
    case PlanetRing::Rocks: rocks(cr, front); return;
    case PlanetRing::Station:
    case PlanetRing::Pink:
        band(cr, kind, front);
        if (front && kind == PlanetRing::Station) modules(cr);
        return;
    }
}

}  // namespace

PlanetLook planetLook(int world) {
    // Atmosphere colours and clouds by world; the cloud seed is 81 w + 567.
    static constexpr unsigned kAtmosphere[10] = {0x6AD8FF, 0xFFA060, 0xA080FF, 0xB8B8C8, 0xB8E8FF,
                                                 0xFF6020, 0x8AE870, 0x70D0FF, 0xFFC8F0, 0xD060FF};
    static constexpr double kClouds[10] = {0.65, 0, 0, 0, 0.25, 0, 0.65, 0, 0.65, 0};
    static constexpr PlanetRing kRing[10] = {PlanetRing::None,    PlanetRing::None, PlanetRing::None,
                                             PlanetRing::Rocks,   PlanetRing::None, PlanetRing::None,
                                             PlanetRing::None,    PlanetRing::Station, PlanetRing::Pink,
                                             PlanetRing::None};
    // Keeps the index inside the ten-entry tables: world 12 looks like world 9, and a negative one
    // like world 0.
    const int w = std::clamp(world, 0, 9);
    return {kAtmosphere[w], kClouds[w], 81u * static_cast<unsigned>(w) + 567u, kRing[w]};
}

void paintPlanet(cairo_t* cr, int world, int /*b*/) {
    const int w = std::clamp(world, 0, 9);
    const PlanetLook look = planetLook(w);
    cairo_save(cr);
    ring(cr, look.ring, false);

    const unsigned atm = look.atmosphere;
    // The halo has full strength up to radius 87.4 and fades out at 121.44. The globe painted
    // later covers its inner part.
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 87.4, 0, 0, 121.44);
    pk::stop(halo, 0, atm, 0.45);
    pk::stop(halo, 1, atm, 0);
    cairo_set_source(cr, halo);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 121.44, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);

    SurfacePtr img = globe(w, look);
    cairo_save(cr);
    // Moves the image's corner to (-kPlanetRadius, -kPlanetRadius) before scaling, so that the
    // globe is centred on the origin.
    cairo_translate(cr, -kPlanetRadius, -kPlanetRadius);
    cairo_scale(cr, 2 * kPlanetRadius / kImage, 2 * kPlanetRadius / kImage);
    cairo_set_source_surface(cr, img.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    ring(cr, look.ring, true);
    cairo_restore(cr);
}

}  // namespace gfx
