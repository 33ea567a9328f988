// The Asteroid Belt ground tile: the level's sections and seams, the
// colour of every device pixel from the stage point alone (so stacked
// tiles join), then the object passes over it.
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w3_internal.h"
#include "gfx/core/paintmath.h"

namespace gfx::w3 {

namespace {

using gfx::noise::fbm;
using gfx::noise::value;

// The deep-space colour under every space kind.
constexpr RGB kDeep{4 / 255.0, 5 / 255.0, 11 / 255.0};

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xA0601E becomes about 0.63, 0.38, 0.12. The
// arithmetic below does not clamp, so sums may leave that range.
constexpr RGB hex(u32 c) {
    return {static_cast<double>((c >> 16) & 0xFF) / 255.0, static_cast<double>((c >> 8) & 0xFF) / 255.0,
            static_cast<double>(c & 0xFF) / 255.0};
}

RGB operator+(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
RGB operator+(RGB a, double s) { return {a.r + s, a.g + s, a.b + s}; }
RGB operator*(RGB a, double s) { return {a.r * s, a.g * s, a.b * s}; }
RGB operator*(double s, RGB a) { return a * s; }
RGB lerp(RGB a, RGB b, double f) { return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f}; }

// Clamped smoothstep; the divisor is the edges' own difference.
double S(double e0, double e1, double v) { return pm::smoothstep(e0, e1, v); }

// The context caches six sections starting at sec0. Others are worked out afresh with the same
// result, at the cost of two shuffles per call.
int sectionKind(const Ctx& ctx, int s) {
    const int i = s - ctx.sec0;
    return i >= 0 && i <= 5 ? ctx.kinds[i] : regionOfSection(ctx.seed, s);
}

// The low haze of the hazy space kinds, streaming diagonally.
double haze(u32 seed, double x, double y, double amount) {
    // (0.6, 0.8) has length 1, so this turns the axes without stretching them. The sine then sways
    // the sideways coordinate as t advances.
    const double t = 0.6 * x + 0.8 * y;
    const double p = 0.0028 * (0.8 * x - 0.6 * y) + 0.37 * std::sin(0.004 * t);
    const double q = 0.0028 * t;
    return amount * S(0.35, 0.8, fbm(p, q, 3, seed + 11));
}

RGB crater(u32 seed, double x, double y) {
    const double shade = reliefShade(CraterPlain, relief(x, y, 0.009, seed + 101));
    const double f = fbm(0.0019 * x, 0.0019 * y, 2, seed + 103);
    const double grain = 0.045 * (value(0.28 * x, 0.28 * y, seed + 105) - 0.5);
    return lerp(hex(0x29241F), hex(0x46403A), f) * shade + grain;
}

// The glow uses the same f as the base colour, so it gathers where the rock is darkest. It is
// added after the relief shading and so is not dimmed by it.
RGB crystal(u32 seed, double x, double y) {
    const double shade = reliefShade(CrystalField, relief(x, y, 0.011, seed + 201));
    const double f = fbm(0.0024 * x, 0.0024 * y, 2, seed + 203);
    const double grain = 0.04 * (value(0.3 * x, 0.3 * y, seed + 205) - 0.5);
    const RGB base = lerp(hex(0x1B1A26), hex(0x312D44), f) * shade;
    const RGB c = base + hollowGlow(f) * hex(0x2A1440);
    return {c.r + grain, c.g + grain, c.b + 1.2 * grain};
}

RGB fissure(u32 seed, double x, double y) {
    const double shade = reliefShade(FissureRock, relief(x, y, 0.0085, seed + 301));
    const double f = fbm(0.002 * x, 0.002 * y, 2, seed + 303);
    const double grain = 0.045 * (value(0.3 * x, 0.3 * y, seed + 305) - 0.5);
    RGB base = lerp(hex(0x2A2119), hex(0x43372B), f) * shade;
    const double p = 0.788 * x - 0.616 * y, q = 0.616 * x + 0.788 * y;
    const double pw = p + 140 * (fbm(0.006 * p, 0.006 * q, 2, seed + 309) - 0.5);
    const double qw = q + 140 * (fbm(0.006 * p + 17, 0.006 * q, 2, seed + 311) - 0.5);
    const double c = fbm(0.006 * pw, 0.006 * qw, 3, seed + 307);
    // Turns the noise into thin lines where c crosses 0.5: c = 0.5 gives 1 and c = 0.53 gives
    // 0.94. The thresholds below nest around the line: a wide glow from 0.9, darkening from 0.93
    // and a bright core from 0.984.
    const double ridge = 1 - std::fabs(2 * c - 1);
    if (ridge >= 0.93) base = base * (1 - 0.45 * S(0.93, 0.985, ridge));
    const RGB glow = 0.6 * S(0.9, 0.98, ridge) * hex(0x3A1806);
    const double w = 0.8 * S(0.984, 0.996, ridge);
    return lerp(base + glow, hex(0xA0601E), w) + grain;
}

RGB blueDrift(u32 seed, double x, double y) {
    const RGB base = lerp(kDeep, hex(0x13213A), haze(seed, x, y, 0.9));
    const double w = fbm(0.006 * x + 40, 0.006 * y, 2, seed + 401);
    return base + 0.6 * S(0.5, 0.8, w) * hex(0x0C1828);
}

RGB shadeNebula(const Ctx& ctx, double x, double y) {
    static const u32 pals[3][2] = {{0x3C1846, 0x113A46}, {0x1A2A52, 0x3A1830}, {0x14363A, 0x2C1C4C}};
    const u32 seed = ctx.seed;
    const double u = 0.866 * x - 0.5 * y, v = 0.5 * x + 0.866 * y;
    const double uw = u + 220 * (fbm(0.004 * u, 0.004 * v, 2, seed + 509) - 0.5);
    const double vw = v + 220 * (fbm(0.004 * u + 31, 0.004 * v, 2, seed + 511) - 0.5);
    const double body = 0.95 * S(0.35, 0.78, fbm(0.0032 * uw, 0.0032 * vw, 4, seed + 501));
    const double strands = 0.8 * S(0.4, 0.8, fbm(9 + 0.0055 * vw, 0.0055 * uw, 3, seed + 503));
    const double ridge = 1 - std::fabs(2 * fbm(0.0045 * uw, 0.0045 * vw, 3, seed + 505) - 1);
    const double gr = 0.85 + 0.3 * fbm(0.03 * x, 0.012 * y, 2, seed + 507);
    // A palette number outside 0 to 2 falls back to the first pair.
    const u32* pal = pals[ctx.nebulaPal >= 0 && ctx.nebulaPal < 3 ? ctx.nebulaPal : 0];
    RGB c = (kDeep + body * hex(pal[0]) + strands * hex(pal[1])) * gr;
    if (ridge >= 0.8) c = c * (1 - 0.65 * S(0.8, 0.97, ridge));
    return c;
}

RGB debris(u32 seed, double x, double y) {
    const RGB base = lerp(kDeep, hex(0x181A2A), haze(seed, x, y, 0.9));
    const double p = fbm(0.01 * x, 0.01 * y, 2, seed + 601);
    return base + S(0, 1, 4 * (p - 0.55)) * hex(0x0E0E16);
}

RGB emberStream(const Ctx& ctx, double x, double y) {
    const u32 seed = ctx.seed;
    const RGB base = lerp(kDeep, hex(0x1A0A12), haze(seed, x, y, 0.9));
    const double dx = x - streamCentre(ctx, y);
    const double wd = 85 + 35 * fbm(0.004 * y, 3.3, 2, seed + 701);
    const double g = std::exp(-dx * dx / (wd * wd));
    // Leaves early far from the stream, where its share is negligible. With wd = 100 that is
    // beyond about 215 units from the centre.
    if (g < 0.01) return base;
    const double body = (0.35 + 0.65 * fbm(50 + 0.03 * dx, 0.006 * y, 3, seed + 703)) * g;
    const double r1 = 1 - std::fabs(2 * value(0.045 * dx, 0.01 * y, seed + 705) - 1);
    const double r2 = 1 - std::fabs(2 * value(2.1 * (0.045 * dx) + 3.3, 2.1 * (0.01 * y) + 5.9, seed + 1438) - 1);
    // The second layer has half the weight of the first; dividing by 0.5 + 0.25 brings the peak
    // back to 1.
    const double fil = (0.5 * r1 * r1 + 0.25 * r2 * r2) / 0.75;
    const double hot = 0.8 * g * S(0.82, 0.97, fil);
    return base + S(0.1, 0.55, body) * hex(0x240706) + S(0.4, 0.8, body) * hex(0x2E0C05) + hot * hex(0x5A240C);
}

RGB ringBand(const Ctx& ctx, double x, double y) {
    const RGB base = lerp(kDeep, hex(0x1C1814), haze(ctx.seed, x, y, 0.8));
    double grain = 0;
    const double d = ringDensity(ctx.seed, ctx.ringAngle, x, y, &grain);
    return base + 0.95 * d * hex(0x4E4438) + (grain - 0.5) * d * hex(0x2A241C);
}

}  // namespace

u32 levelSeed(int level) {
    return fin((static_cast<u32>(level) ^ 0x8bc994ffu) * 0x27d4eb2du ^ 0x20695695u);
}

// The draws are taken in a fixed order, so a new one belongs at the end; placed earlier, it would
// change the values after it for existing levels.
void levelParams(Ctx& ctx) {
    Rng r(ctx.seed ^ 0xABCDu);
    double a = 0.25 + (0.7 - 0.25) * r.unit();
    if (r.unit() >= 0.5) a = -a;
    ctx.ringAngle = a;
    ctx.streamPhase = 2 * kPi * r.unit();
    ctx.streamSwing = 80 + 70 * r.unit();
    ctx.nebulaPal = static_cast<int>(3 * r.unit()) % 3;
}

Ctx contextOf(cairo_t* cr, int level, int tile, double pixelSize) {
    Ctx ctx;
    ctx.cr = cr;
    ctx.level = level;
    ctx.px = pixelSize;
    ctx.y0 = 400.0 * tile;
    ctx.y1 = ctx.y0 + 400;
    ctx.seed = levelSeed(level);
    // Starts 600 units below the tile, more than the seam's wobble in mixAt can reach. Tile 5 has
    // y0 = 2000, so sec0 is 1 and the cache holds sections 1 to 6.
    ctx.sec0 = static_cast<int>(std::floor((ctx.y0 - 600) / 1200));
    for (int i = 0; i < 6; ++i) ctx.kinds[i] = regionOfSection(ctx.seed, ctx.sec0 + i);
    levelParams(ctx);
    return ctx;
}

void cyclePerm(u32 seed, int block, int out[8]) {
    for (int i = 0; i < 8; ++i) out[i] = i;
    u32 h = ((seed ^ 0x0f8d8389u) * 0x27d4eb2du) ^ (static_cast<u32>(block) * 0x165667b1u) ^ 0x60be5142u;
    Rng r(fin(h));
    for (int i = 7; i >= 1; --i) {
        // The remainder keeps j within 0 to i even if a draw comes out as exactly 1.
        const int j = static_cast<int>(r.unit() * (i + 1)) % (i + 1);
        const int t = out[i];
        out[i] = out[j];
        out[j] = t;
    }
}

int regionOfSection(u32 seed, int s) {
    // Floors instead of using integer division so that negative sections work: s = -1 belongs to
    // block -1 at index 7, where truncation would give block 0 and index -1.
    const int b = static_cast<int>(std::floor(s / 8.0));
    int p[8], q[8];
    cyclePerm(seed, b, p);
    cyclePerm(seed, b - 1, q);
    // Within a block no kind repeats, so a repeat could come only where two blocks meet. The
    // previous block's own swap touches just its entries 0 and 1, so q[7] is already final.
    if (p[0] == q[7]) {
        const int t = p[0];
        p[0] = p[1];
        p[1] = t;
    }
    return p[s - 8 * b];
}

Mix mixAt(const Ctx& ctx, double x, double y) {
    const double n = fbm(0.0045 * x, 0.0045 * y, 3, ctx.seed + 77) - 0.5;
    const double yw = y + 190 * n;
    const double q = yw / 1200;
    const double k = std::round(q);
    const double d = yw - 1200 * k;
    Mix m;
    if (std::fabs(d) >= 100) {
        m.a = m.b = sectionKind(ctx, static_cast<int>(std::floor(q)));
        return m;
    }
    const int ki = static_cast<int>(k);
    m.a = sectionKind(ctx, ki - 1);
    m.b = sectionKind(ctx, ki);
    const double u = (d + 100) / 200;
    m.t = u * u * (3 - 2 * u);
    m.edge = isSurface(m.a) != isSurface(m.b);
    if (m.edge) {
        // Steepens the blend around its middle, so a seam between surface and space narrows from
        // 200 units to about 19; the next line clamps the overshoot.
        m.t = 0.5 + 7 * (m.t - 0.5);
        m.t = m.t < 0 ? 0 : (m.t > 1 ? 1 : m.t);
    }
    return m;
}

double weightOf(const Ctx& ctx, int kind, double x, double y) {
    const Mix m = mixAt(ctx, x, y);
    return (m.a == kind ? 1 - m.t : 0) + (m.b == kind ? m.t : 0);
}

double ringDensity(u32 seed, double angle, double x, double y, double* grain) {
    const double c = std::cos(angle), sn = std::sin(angle);
    const double across = c * y - sn * x, along = c * x + sn * y;
    const double v = value(0.03 * across, 7.5, seed + 801);
    const double band = 0.8 * v * v + 0.2;
    const double streaks =
        0.45 + 0.35 * value(0.16 * across, 2.5, seed + 803) + 0.2 * value(0.6 * across, 4.5, seed + 813);
    // Falls to 0 where the slow noise is below 0.2. The factors are multiplied at the end, so such
    // a lane stays empty whatever the others give.
    const double gap = S(0.2, 0.32, value(0.01 * across, 1.5, seed + 805));
    const double along2 = along + 260 * (fbm(0.006 * along, 0.006 * across, 2, seed + 811) - 0.5);
    const double patch =
        S(0.25, 0.7, fbm(0.003 * along2, 0.0035 * across + 0.3 * std::sin(0.004 * along2), 3, seed + 807));
    if (grain) *grain = value(0.4 * along, 0.4 * across, seed + 809);
    return streaks * band * gap * patch;
}

// Depends on y and the level's parameters, so the stream joins across tiles. With a swing of up to
// 150 plus 40, it stays between 110 and 490.
double streamCentre(const Ctx& ctx, double y) {
    return 300 + ctx.streamSwing * std::sin(0.0019 * y + ctx.streamPhase) +
           40 * std::sin(0.0057 * y + 2.3 * ctx.streamPhase);
}

double reliefShade(int kind, double r) { return 1 + (kind == CrystalField ? 0.45 : 0.42) * r; }

// Glows where f is below 0.45, reaching its full 0.5 at f = 0.2 and under.
double hollowGlow(double f) { return 0.5 * S(0, 1, 4 * ((1 - f) - 0.55)); }

// Compares the height here with that 2.5 units to the left and up. Ground facing the upper left
// comes out positive and is brightened by reliefShade. A difference of 0.05 gives 1.1, clamped to
// 1.
double relief(double x, double y, double scale, u32 seed) {
    const double a = fbm(scale * x, scale * y, 4, seed);
    const double b = fbm(scale * (x - 2.5), scale * (y + 2.5), 4, seed);
    const double r = 22 * (a - b);
    return r < -1 ? -1 : (r > 1 ? 1 : r);
}

RGB shadeRegion(const Ctx& ctx, int kind, double x, double y) {
    switch (kind) {
        case CraterPlain: return crater(ctx.seed, x, y);
        case CrystalField: return crystal(ctx.seed, x, y);
        case BlueDrift: return blueDrift(ctx.seed, x, y);
        case Nebula: return shadeNebula(ctx, x, y);
        case Debris: return debris(ctx.seed, x, y);
        case FissureRock: return fissure(ctx.seed, x, y);
        case EmberStream: return emberStream(ctx, x, y);
        default: return ringBand(ctx, x, y);
    }
}

RGB pixelColour(const Ctx& ctx, double x, double row) {
    // Rows count down from the tile's top edge, while stage height grows upward.
    const double y = ctx.y1 - row;
    const Mix m = mixAt(ctx, x, y);
    if (m.t <= 0) return shadeRegion(ctx, m.a, x, y);
    if (m.t >= 1) return shadeRegion(ctx, m.b, x, y);
    RGB ca = shadeRegion(ctx, m.a, x, y), cb = shadeRegion(ctx, m.b, x, y);
    if (m.edge) {
        // Rock meeting space: the rock's side of the seam darkens, to 0.45
        // at its middle.
        const double k = 1 - 0.55 * 4 * m.t * (1 - m.t);
        // An edge seam has exactly one surface side, so one of these two lines applies. The factor
        // is 1 at both ends of the blend, which avoids a visible step.
        if (isSurface(m.a)) ca = ca * k;
        if (isSurface(m.b)) cb = cb * k;
    }
    return lerp(ca, cb, m.t);
}


void pixelPass(cairo_t* cr, const Ctx& ctx, double pixelSize) {
    gfx::noise::fillPixels(cr, usablePixelSize(pixelSize), 0, 0,
                           [&ctx](double x, double row) { return pixelColour(ctx, x, row); });
}

}  // namespace gfx::w3

namespace gfx {

// The pixel pass comes first because it lays the ground over which the objects are painted.
void paintGroundW3(cairo_t* cr, int level, int tile, double pixelSize) {
    const w3::Ctx ctx = w3::contextOf(cr, level, tile, pixelSize);
    w3::pixelPass(cr, ctx, pixelSize);
    w3::objectPasses(ctx);
}

}  // namespace gfx
