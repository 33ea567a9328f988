// Red Canyon plan: a level's 1200-unit sections and their kinds, the wavy
// seams between them, which section a point belongs to, and the two cell
// functions the fields share (voro, pondD).
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/ground/w1_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w1 {

namespace {

// Salts of the plan's hash streams.
constexpr std::uint32_t kSaltSeed = 21, kSaltOffset = 22, kSaltSeamPhase = 23, kSaltPerm = 24,
                        kSaltSection = 25, kSaltParams = 26, kSaltPonds = 27;

// Rounds toward minus infinity, where plain division rounds toward zero. Sections with negative
// indices need this: index -1 gives group -1 and slot 7 in kindOf, not slot -1.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Group `group`'s shuffle of the eight kinds, before neighbours are checked.
void shuffled(int level, int group, int perm[8]) {
    const std::uint32_t key = static_cast<std::uint32_t>(group) + 977u * static_cast<std::uint32_t>(level);
    for (int k = 0; k < 8; ++k) perm[k] = k;
    // Fisher-Yates shuffle: slot k swaps with a hashed slot in 0..k, so perm stays a permutation
    // and each kind comes once per group.
    for (int k = 7; k >= 1; --k) {
        const std::uint32_t j = hash3(key, static_cast<std::uint32_t>(k), kSaltPerm) % static_cast<std::uint32_t>(k + 1);
        std::swap(perm[k], perm[j]);
    }
}

// Needs s.seed and s.y0 set first, as sectionOf does. Each draw hashes its own number n, so
// changing one leaves the others alone.
void addPonds(Sec& s) {
    auto w = [&](std::uint32_t n) { return unit(hash3(s.seed, n, kSaltPonds)); };
    const bool two = w(1) < 0.55;
    const double v = w(2);
    const double shift = two ? 95 : 40, base = two ? 62 : 80;
    s.ponds = two ? 2 : 1;
    for (int j = 0; j < s.ponds; ++j) {
        // With two ponds the test flips with j, so they take opposite sides: v = 0.3 puts pond 0
        // at -95 and pond 1 at +95.
        const double side = (v < 0.5) == (j == 0) ? -shift : shift;
        Pond& p = s.pond[j];
        p.r = base + 30 * w(10 + j);
        p.x = 300 + side + 60 * (w(20 + j) - 0.5);
        p.a = 6.283 * w(40 + j);
        p.b = 6.283 * w(50 + j);
    }
    if (two) {
        s.pond[0].y = s.y0 + 360 + 90 * w(30);
        s.pond[1].y = s.y0 + 780 + 90 * w(31);
    } else {
        s.pond[0].y = s.y0 + 520 + 160 * w(30);
    }
}

}  // namespace

Plan planOf(int level) {
    const std::uint32_t L = static_cast<std::uint32_t>(level);
    return {.level = level, .seed = hash3(L, 4711, kSaltSeed), .offset = unit(hash3(L, 7, kSaltOffset)) * 1200};
}

int kindOf(int level, int index) {
    const int group = floorDiv(index, 8), q = index - 8 * group;
    int perm[8], before[8];
    shuffled(level, group, perm);
    shuffled(level, group - 1, before);
    // Keeps two neighbouring sections from sharing a kind across a group border. The raw shuffle
    // of the previous group is enough to compare with, because its own swap touches only slots 0
    // and 1, never slot 7.
    if (perm[0] == before[7]) std::swap(perm[0], perm[1]);
    return perm[q];
}

Sec sectionOf(const Plan& plan, int index) {
    Sec s;
    s.index = index;
    s.kind = kindOf(plan.level, index);
    s.seed = hash3(static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(plan.level), kSaltSection);
    s.y0 = index * 1200.0 - plan.offset;
    s.y1 = (index + 1) * 1200.0 - plan.offset;
    for (int k = 0; k < 8; ++k)
        s.p[k] = unit(hash3(s.seed, static_cast<std::uint32_t>(k), kSaltParams)) * 2 * pm::kPi;
    if (s.kind == Oasis) addPonds(s);
    return s;
}

std::vector<Sec> sectionsOf(const Plan& plan, int tile) {
    const double y0 = 400.0 * tile, y1 = y0 + 400;
    // The spare section at each end covers the neighbours whereAt can name, D - 1 and D + 1. With
    // offset 0, tile 0 gets first = -2 and last = 1. The result is in index order without gaps.
    const int first = static_cast<int>(std::floor((y0 - 140 + plan.offset) / 1200)) - 1;
    const int last = static_cast<int>(std::floor((y1 + 140 + plan.offset) / 1200)) + 1;
    std::vector<Sec> secs;
    for (int i = first; i <= last; ++i) secs.push_back(sectionOf(plan, i));
    return secs;
}

// Seam b parts section b - 1 from section b and waves around the straight line y0 of section b.
// The sine moves it by up to 55 units and repeats about every 598 units of x.
double seamY(const Plan& plan, int b, double x) {
    const double phase = 6.283 * unit(hash3(static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(plan.level),
                                            kSaltSeamPhase));
    return b * 1200.0 - plan.offset + 70 * (noise::fbm(0.011 * x + 13.7 * b, 3.1 * b, 3, plan.seed + 31) - 0.5) +
           55 * std::sin(phase + 0.0105 * x);
}

// Takes the nearer of the two seams of band D and returns the sections on either side of it, with
// t = 0 wholly a and t = 1 wholly b. This stays right where a seam waves past y, since the sign of
// d decides the side.
Where whereAtSeams(const Plan& plan, double x, double y, int D, double seamD, double seamUp) {
    const double dUp = y - seamUp, dDown = y - seamD;
    double d = dUp;
    if (std::fabs(dUp) > std::fabs(dDown)) {
        D -= 1;
        d = dDown;
    }
    // Roughens the blend. Noise in 0..1 shifts d by at most 18, and 42 - 18 = 24 is still outside
    // the 22-unit blend, so farther points can skip it.
    if (std::fabs(d) < 42) d += 36 * (noise::fbm(0.045 * x, 0.045 * y, 2, plan.seed + 9) - 0.5);
    // Smoothstep over d = -22..22: d = 0 gives 0.5, and d = 11 gives s = 0.75 and t of about 0.84.
    const double s = (d + 22) / 44;
    const double t = s < 0 ? 0 : (s > 1 ? 1 : s * s * (3 - 2 * s));
    return {.a = D, .b = D + 1, .t = t};
}

Where whereAt(const Plan& plan, double x, double y) {
    const int D = static_cast<int>(std::floor((y + plan.offset) / 1200));
    return whereAtSeams(plan, x, y, D, seamY(plan, D, x), seamY(plan, D + 1, x));
}

Sample sampleOf(const Sec& sec, double x, double y) {
    switch (sec.kind) {
        case Canyon: return canyon(sec, x, y);
        case Riverbed: return riverbed(sec, x, y);
        case Dunes: return dunes(sec, x, y);
        case Oasis: return oasis(sec, x, y);
        case Mesas: return mesas(sec, x, y);
        case Cactus: return cactus(sec, x, y);
        case Ruins: return ruins(sec, x, y);
        default: return salt(sec, x, y);  // 7, and any kind out of range
    }
}

namespace {

// The feature points of the three by three cells around cell (ix, iy) of
// one seed's grid, in cells, row by row from the bottom, with their x
// hashes: neighbouring pixels mostly share their cell, and each point
// costs two hashes.
struct Features {
    // Without this flag a fresh entry would pass for seed 0 at cell (0, 0), with its points unset.
    bool used = false;
    std::uint32_t seed = 0;
    int ix = 0, iy = 0;
    double fx[9] = {}, fy[9] = {};
    std::uint32_t hx[9] = {};
};

const Features& featuresAround(std::uint32_t seed, int ix, int iy) {
    // A few per thread: the salt flats ask two grids a pixel.
    thread_local Features memo[8];
    // The top three hash bits pick one of eight slots, and a colliding cell overwrites the old
    // one. The returned reference therefore holds only until this thread's next call.
    Features& m = memo[(seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(ix) * 0x27D4EB2Du ^
                        static_cast<std::uint32_t>(iy) * 0x165667B1u) >>
                       29];
    if (m.used && m.seed == seed && m.ix == ix && m.iy == iy) return m;
    m = {.used = true, .seed = seed, .ix = ix, .iy = iy};
    for (int k = 0; k < 9; ++k) {
        const int i = ix - 1 + k % 3, j = iy - 1 + k / 3;
        m.hx[k] = noise::latticeHash(i, j, seed);
        const std::uint32_t hy = noise::latticeHash(i, j, seed + 7919);
        m.fx[k] = i + 0.1 + 0.8 * unit(m.hx[k]);
        m.fy[k] = j + 0.1 + 0.8 * unit(hy);
    }
    return m;
}

}  // namespace

Voro voro(double x, double y, double cell, std::uint32_t seed) {
    const double X = x / cell, Y = y / cell;
    const int ix = static_cast<int>(std::floor(X)), iy = static_cast<int>(std::floor(Y));
    const Features& f = featuresAround(seed, ix, iy);
    // Squared distances in cells. A point of the nine is at most 1.9 cells away on each axis, so
    // 81 exceeds them all and the first two always replace it.
    double best = 81, second = 81;
    std::uint32_t id = 0;
    for (int k = 0; k < 9; ++k) {
        const double e = (X - f.fx[k]) * (X - f.fx[k]) + (Y - f.fy[k]) * (Y - f.fy[k]);
        if (e < best) {
            second = best;
            best = e;
            id = f.hx[k];
        } else if (e < second) {
            second = e;
        }
    }
    return {.d1 = std::sqrt(best) * cell, .d2 = std::sqrt(second) * cell, .id = id};
}

// Distance from the pond's centre relative to its wavy shore: below 1 is inside, 1 is the shore,
// and 9 stands for far away.
double pondD(const Pond& pond, double x, double y, std::uint32_t seed) {
    if (surelyBeyond(x - pond.x, y - pond.y, 2.4 * pond.r)) return 9;
    const double D = std::hypot(x - pond.x, y - pond.y);
    if (D > 2.4 * pond.r) return 9;
    const double th = std::atan2(y - pond.y, x - pond.x);
    const double n = 16 * (noise::fbm(0.035 * x, 0.035 * y, 2, seed) - 0.5);
    // For r = 62 and noise in 0..1 the shore lies between 35.4 and 88.6 units out, so the divisor
    // stays positive and the cutoff at 148.8 is beyond the shore. Whole multiples of th keep the
    // outline closed where atan2 jumps.
    return D / (pond.r * (1 + 0.2 * std::sin(pond.a + 3 * th) + 0.1 * std::sin(5 * th + pond.b)) + n);
}

}  // namespace gfx::w1
