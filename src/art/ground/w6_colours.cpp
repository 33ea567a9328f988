// The Jungle Planet's ground colours, one function per area kind, each a
// function of the stage point alone so that neighbouring tiles agree.
// Called once or twice per device pixel: every kind evaluates only the
// noises its branch needs.
#include <algorithm>
#include <cmath>

#include "art/ground/w6_internal.h"

namespace gfx::w6 {

namespace {

using gfx::noise::fbm;
using gfx::noise::value;

// Computes the ground colour of a stage point, with channels nominally in 0..1. areaBase picks the
// function for the area kind, which sorts the point into zones such as water, bank or stone by
// distances or noise thresholds, then blends a few fixed colours. Several kinds fall back to
// jungleFloor, so their edges fade into the same ground. The temple and falls also need the
// section, from which they rebuild their landmark for each call; no state is kept between pixels.
constexpr RGB hex(u32 c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }

// The weight is not clamped: a t outside 0..1 runs past the end colours, so callers must bound it.
RGB lerp(const RGB& a, const RGB& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
RGB lerp(u32 a, u32 b, double t) { return lerp(hex(a), hex(b), t); }
RGB lerp(const RGB& a, u32 b, double t) { return lerp(a, hex(b), t); }
RGB operator*(const RGB& a, double k) { return {a.r * k, a.g * k, a.b * k}; }

constexpr RGB cFloorA = hex(0x13251A);
constexpr RGB cFloorB = hex(0x21361F);
constexpr RGB cFloorLitter = hex(0x2E3320);

RGB forest(const Ctx& c, double x, double y) {
    return lerp(0x08150F, 0x142A1C, clamp01(fbm(x / 38, y / 38, 2, c.seed ^ 0xCA1u)));
}

// Here e is the signed distance from the waterline, negative in the water and positive on land.
RGB river(const Ctx& c, double x, double y) {
    const River rv = riverAt(c, y);
    const double dx = x - rv.centreX;
    const double e = std::fabs(dx) - rv.halfWidth;
    if (e < 0) {
        // Using dx instead of x makes the streaks follow the river's bends.
        const double k = value(dx / 5, y / 48, c.seed ^ 0x5E1u);
        // Full depth is reached three quarters of the way to the centre: with a half width of 60,
        // e = -45 gives 45 / 60 / 0.75 = 1.
        const double depth = smooth(-e / rv.halfWidth / 0.75);
        RGB water = lerp(0x2E5650, 0x123A40, depth) * (0.94 + 0.12 * k);
        const double p = rapids(c, y);
        if (p > 0) {
            const u32 s = c.seed ^ 0xF0A3u;
            // Folding the noise about 0.5 turns its middle value into a crest of 1, which draws
            // thin foam lines; q divides by the weights' sum, 0.75, to stay within 0..1.
            const double r1 = 1 - std::fabs(2 * value(dx / 8, y / 60, s) - 1);
            const double r2 = 1 - std::fabs(2 * value(2.1 * dx / 8 + 3.3, 2.1 * y / 60 + 5.9, s + 733) - 1);
            const double q = (0.5 * r1 * r1 + 0.25 * r2 * r2) / 0.75;
            const double foam = p * smooth((q - 0.6) / 0.26);
            water = lerp(water, 0x7F9E98, clamp01(0.75 * foam));
        }
        if (e > -5) water = lerp(water, 0x3D5A48, clamp01(0.7 * (e + 5) / 5));
        return water;
    }
    const RGB floor = jungleFloor(c, x, y);
    if (e >= 14) return floor;
    const RGB mud = lerp(0x3A3626, 0x4C4632, clamp01(value(x / 3, y / 3, c.seed ^ 0xBAu)));
    // Mud is pure up to 6 units from the water and gone at 14, the distance at which the return
    // above takes over.
    return lerp(mud, floor, smooth((e - 6) / 8));
}

RGB templeCourt(const Ctx& c, int section, double x, double y) {
    const TempleSite t = templeOf(c, section);
    const double dx = x - t.cx, dy = y - t.cy;
    const double cs = std::cos(t.angle), sn = std::sin(t.angle);
    const double u = dx * cs + dy * sn, v = dy * cs - dx * sn;
    // The same measure as courtDistance, computed here because u and v are also needed for the
    // paving; keep the two in step.
    const double m = std::max(std::fabs(u), std::fabs(v));
    auto moss = [&] { return smooth(4 * (fbm(x / 45, y / 45, 3, c.seed ^ 0x3055u) - 0.5)); };
    // The court is paved along the temple's own axes.
    if (m < t.half + 62 - 30 * fbm(x / 36, y / 36, 3, c.seed ^ 0xE40u))
        return paving(u + 400, v + 400, c.seed ^ 0xA1u, moss(), jungleFloor(c, x, y));
    // Tested after the court, so the path gives way to it where they overlap.
    if (std::fabs(x - templePathX(t, y)) < 19 - 9 * value(x / 20, y / 20, c.seed))
        return paving(x + 1000, y + 3000, c.seed ^ 0xA2u, moss(), jungleFloor(c, x, y));
    return jungleFloor(c, x, y);
}

RGB clearing(const Ctx& c, double x, double y) {
    // Streaks stretched along the stage; bare earth in patches.
    const RGB grass = lerp(0x1C3620, 0x2E4A26, clamp01(1.4 * fbm(x / 90, y / 90, 3, c.seed ^ 0x3EAD0u) - 0.2)) *
                      (0.9 + 0.18 * value(x / 1.8, y / 5.5, c.seed ^ 0xB1Du));
    // Earth starts where the noise passes 0.68 and peaks at 0.80, with at most 0.7 of its colour
    // so that some grass shows through.
    const double w = 0.7 * smooth((fbm(x / 60, y / 60, 2, c.seed ^ 0xD1u) - 0.68) / 0.12);
    return lerp(grass, 0x3A3424, w);
}

// The upper stream and the outflow share a look: water, a muddy margin.
RGB stream(const Ctx& c, double q, double soft, double K, double x, double y) {
    // q is the distance outside the water's edge, and soft is how far inside it the colour takes
    // to reach its deep tone.
    if (q < 0) return lerp(0x2E5650, 0x163E42, smooth(-q / soft)) * K;
    // The weight q / 9 is unclamped and relies on callers passing q below 9.
    return lerp(hex(0x3C4034), jungleFloor(c, x, y), q / 9);
}

// Expects y between e - 64 and e, which keeps Y within 0..1.
RGB cliffFace(const Ctx& c, const Falls& f, int section, double e, double x, double y) {
    const double Y = (e - y) / 64;  // 0 at the lip, 1 at the foot
    const double dx = x - f.x;
    // The curtain widens from 30 units either side of f.x at the lip to 42 at the foot.
    const double o = std::fabs(dx) - (30 + 12 * Y);
    if (o < 0) {
        double n = value(dx / 2.4, 0.013 * x + 0.125 * y, c.seed ^ 0xFA2u);
        // Dims the middle of the curtain: the dark core has no width at the lip, grows to 12 units
        // either side at the foot, and brightens over the next 26.
        const double q = (std::fabs(dx) - 12 * Y) / 26;
        if (q < 0)
            n *= 0.55;
        else if (q <= 1)
            n *= 0.55 + 0.45 * smooth(q);
        RGB curtain = lerp(0x356464, 0x86A8A2, clamp01((0.7 + 0.3 * Y) * n));
        if (o > -3) curtain = curtain * 0.75;
        return curtain;
    }
    // Rock columns about 17 units wide, lit on their left.
    const double col = x / 17 + 0.8 * value(x / 40, y / 30, c.seed ^ 0x58u);
    const double ci = std::floor(col);
    const double fr = col - ci;
    // One hash per column gives all its pixels the same tone and crack offset.
    const double cv = unit(latticeHash(static_cast<int>(ci), section, c.seed ^ 0x59u));
    const double shade = fr < 0.18 ? 1.22 : fr > 0.82 ? 0.62 : 0.92 + 0.12 * value(x / 3, y / 50, c.seed ^ 0x57u);
    RGB rock = lerp(0x4A5042, 0x20241C, clamp01(0.9 * Y + 0.1 * cv)) * shade;
    // Thin cracks about 28 units apart (9 times pi), shifted by up to 7 units per column so that
    // they don't line up across the cliff.
    if (std::fabs(std::sin((y + 7 * cv) / 9)) < 0.08) rock = rock * 0.7;
    if (Y < 0.08) rock = lerp(rock, 0x6A705A, 1 - Y / 0.08);
    if (Y > 0.93) rock = rock * 0.6;
    return rock;
}

RGB pool(const Ctx& c, const Falls& f, double e, double pd, double K, double k, double x, double y) {
    // Rings and foam spread from the point where the curtain lands, f.x at the cliff's foot, not
    // from the pool's centre.
    const double g = std::hypot(x - f.x, y - (e - 64));
    RGB water = lerp(0x2C5650, 0x0F3036, smooth((0.8 - pd) / 0.75)) * K;
    const double rings =
        clamp01(0.8 * (0.5 + 0.5 * std::sin(g / 6 - 5 * value(x / 30, y / 30, c.seed))) * std::exp(-g / 80));
    water = lerp(water, 0x5F8A86, rings);
    // Foam is fullest within 10 units of the landing point and fades out at 52.
    const double foam = clamp01((0.6 + 0.4 * k) * 0.7 * smooth((52 - g) / 42));
    water = lerp(water, 0x86A6A0, foam);
    if (pd > 0.92) water = lerp(water, 0x3E5A4A, clamp01(0.6 * (pd - 0.92) / 0.08));
    return water;
}

// The tests run from the top down and their order matters: ground above the lip, cliff, pool,
// outflow, then the pool's bank.
RGB falls(const Ctx& c, int section, double x, double y) {
    const Falls f = fallsOf(c, section);
    const double e = fallsEdge(c, f, x, section);
    const double k = value(x / 5, y / 40, c.seed ^ 0x5E2u);
    const double K = 0.94 + 0.12 * k;
    if (y >= e) {
        const double q = std::fabs(x - upperStreamX(f, y)) - 28;
        if (q < 9) return stream(c, q, 18, K, x, y);
        const RGB floor = jungleFloor(c, x, y);
        return lerp(floor, 0x3A4036, 0.8 * smooth((fbm(x / 50, y / 50, 3, c.seed ^ 0x40Cu) - 0.55) / 0.15));
    }
    if (y > e - 64) return cliffFace(c, f, section, e, x, y);
    // The pool comes before the outflow, which starts at the pool's centre and would otherwise be
    // drawn across its water.
    const double pd = poolDist(c, f, x, y);
    if (pd < 1) return pool(c, f, e, pd, K, k, x, y);
    if (y < f.poolY) {
        const double q = std::fabs(x - outflowX(f, y)) - 22;
        if (q < 9) return stream(c, q, 14, K, x, y);
    }
    const RGB floor = jungleFloor(c, x, y);
    // Coming after the outflow, this muddy ring leaves a gap where the stream runs out.
    if (pd < 1.12) return lerp(hex(0x3A3E32), floor, clamp01((pd - 1) / 0.12));
    return floor;
}

// One broad noise separates mud banks, above 0.6, from the wet ground below; the rim, the mud and
// its green cover are all keyed to that same value.
RGB swamp(const Ctx& c, double x, double y) {
    const double s = fbm(x / 140, y / 140, 4, c.seed ^ 0x3A9u);
    if (s > 0.6) {
        RGB mud = lerp(0x2E2A1C, 0x403826, clamp01(value(x / 3, y / 3, c.seed ^ 0xBBu)));
        mud = lerp(mud, 0x2C3A20, 0.7 * smooth((s - 0.65) / 0.1));
        // A dark rim along the bank's edge.
        return lerp(hex(0x1C1A12), mud, smooth((s - 0.6) / 0.02));
    }
    const RGB base = lerp(0x1A281E, 0x283624, clamp01(fbm(x / 120, y / 120, 3, c.seed ^ 0x3A6u))) *
                     (0.94 + 0.1 * value(x / 6, y / 26, c.seed ^ 0x5E3u));
    double patch = smooth((fbm(x / 36, y / 36, 2, c.seed ^ 0xDEEDu) - 0.55) / 0.15);
    // The broad noise places the patches and this fine one breaks them into specks; the product
    // needs both to be high.
    patch *= smooth((value(x / 3.2, y / 3.2, c.seed ^ 0xD2u) - 0.5) / 0.12);
    return lerp(base, 0x4A6228, clamp01(0.8 * patch));
}

RGB grove(const Ctx& c, double x, double y) {
    RGB base = lerp(0x181C14, 0x262818, clamp01(fbm(x / 70, y / 70, 3, c.seed ^ 0x3C5u)));
    base = lerp(base, 0x22381F, 0.85 * smooth((fbm(x / 40, y / 40, 3, c.seed ^ 0x305u) - 0.5) / 0.12));
    return lerp(base, 0x3A3020, 0.6 * smooth((value(x / 3.4, y / 3.4, c.seed ^ 0x1F7u) - 0.7) / 0.22));
}

// Water begins at 0.62, with a lighter edge up to 0.632 and full depth at 0.80. Bank fills 0.58 to
// 0.62 and grass the rest, so moving the shoreline means changing these limits together.
RGB lake(const Ctx& c, double x, double y) {
    const double L = lakeValue(c, x, y);
    if (L > 0.62) {
        RGB water = lerp(0x24484A, 0x0F2A2C, smooth((L - 0.62) / 0.18)) *
                    (0.94 + 0.12 * fbm(x / 30, y / 90, 2, c.seed ^ 0x5E4u));
        if (L < 0.632) water = lerp(water, 0x3A4A3A, 0.6);
        return water;
    }
    if (L > 0.58)
        return lerp(0x332F20, 0x2C3A22, clamp01(0.8 * (0.62 - L) / 0.04 + 0.2 * value(x / 3, y / 3, c.seed ^ 0xBCu)));
    return lerp(0x1C3420, 0x2A4424, clamp01(fbm(x / 80, y / 80, 3, c.seed ^ 0x3EADu)));
}

}  // namespace

// The added term is 0.42 at x = 300 and 0 at the sides. Water, which needs more than 0.62, thus
// takes noise above 0.20 in the middle but above 0.62 at the edges, which keeps the lakes central.
double lakeValue(const Ctx& ctx, double x, double y) {
    return fbm(x / 210, y / 210, 3, ctx.seed ^ 0x10Fu) + 0.42 * (1 - std::fabs(x - 300) / 300);
}

RGB jungleFloor(const Ctx& ctx, double x, double y) {
    const double a = clamp01(1.3 * fbm(x / 55, y / 55, 3, ctx.seed ^ 0xF100u) - 0.15);
    const RGB base = lerp(cFloorA, cFloorB, a);
    const double n = value(x / 4.5, y / 4.5, ctx.seed ^ 0x5Bu);
    const double w = 0.6 * smooth((n - 0.72) / 0.23);
    // The same n drives litter and brightness, so littered spots are also the lighter ones.
    return lerp(base, cFloorLitter, w) * (0.92 + 0.12 * n);
}

RGB paving(double x, double y, u32 seed, double moss, const RGB& under) {
    // Courses 21 high, stones 30 long, every odd course shifted by half.
    const double r = std::floor(y / 21);
    // The integer form is needed for the parity test and the hash; the test also holds for
    // negative courses.
    const auto ri = static_cast<std::int32_t>(r);
    const double xs = (ri & 1) ? x + 15 : x;
    const double c = std::floor(xs / 30);
    // Hashing course and stone index gives each stone one value, which decides both whether it is
    // missing (about 7 in 100) and its tone.
    const u32 h = fin(seed ^ static_cast<u32>(ri) * 0x165667B1u ^ static_cast<u32>(static_cast<std::int32_t>(c)) * 0x27D4EB2Du);
    if (h <= 0x11FFFFFFu) return under * 0.8;  // a missing stone
    const RGB stone = lerp(0x474C40, 0x5C5E4C, unit(h));
    const double u = xs - 30 * c, v = y - 21 * r;
    // Joints are drawn only on the left and lower sides; the neighbouring stones supply the other
    // two.
    if (u < 1.3 || v < 1.3) return hex(0x161A12);
    RGB lit = stone;
    // Left and upper rims are lit, right and lower ones shaded. The lit test comes first, so it
    // wins in the corners where both apply.
    if (u < 3.2 || v > 18.8)
        lit = stone * 1.16;
    else if (u > 27.4 || v < 3)
        lit = stone * 0.74;
    return lerp(lit, 0x2D4A26, clamp01(moss));
}

// The section is the one chosen at the seam, not one worked out from y: near a seam y may already
// lie in the next section, and the landmark must still be its owner's.
RGB areaBase(const Ctx& ctx, int kind, int section, double x, double y) {
    switch (kind) {
        case AreaForest: return forest(ctx, x, y);
        case AreaRiver: return river(ctx, x, y);
        case AreaTemple: return templeCourt(ctx, section, x, y);
        case AreaClearing: return clearing(ctx, x, y);
        case AreaFalls: return falls(ctx, section, x, y);
        case AreaSwamp: return swamp(ctx, x, y);
        case AreaGrove: return grove(ctx, x, y);
        case AreaLake: return lake(ctx, x, y);
        default: return jungleFloor(ctx, x, y);
    }
}

}  // namespace gfx::w6
