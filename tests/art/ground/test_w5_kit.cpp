// The Volcano World's field kit, sections and seams, shaders, the object
// pass's fades and placement rules, and its painters' counted parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/w5_internal.h"

namespace {

using namespace gfx::w5;

// Exact on purpose: used where two routes must run the same arithmetic, or where a colour must
// come back untouched.
bool same(RGB a, RGB b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// For colours worked out by a different formula in the test, where the last bits may differ. Each
// channel is held to eps by itself, and NaN fails.
bool near(RGB a, RGB b, double eps = 1e-12) {
    return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

// Records what the painters of this thread do while in scope.
struct Recording {
    // trace() points at this member, so the Recording has to stay in place while painters run.
    // They do not nest: the inner one's destructor sets trace() to null, and the outer one then
    // records nothing more.
    Trace t;
    Recording() { trace() = &t; }
    ~Recording() { trace() = nullptr; }
};

// ---- field kit ------------------------------------------------------------------------

TEST(W5Kit, HexCentresLieOneInradiusFromTheBorder) {
    // Centres follow from axial coordinates: size 20 with q = 3, r = -2 gives x = 20 * 1.73205 *
    // (3 - 1) = 69.28 and y = 20 * 1.5 * -2 = -60. The distance to the border is half the square
    // root of 3 times the size, here 17.32.
    struct Case {
        double size;
        int q, r;
    };
    for (const Case c : {Case{15, 0, 0}, Case{20, 3, -2}, Case{24, -7, 5}, Case{17.5, 11, 40}}) {
        const double cx = c.size * 1.7320508075688772 * (c.q + c.r / 2.0), cy = c.size * 1.5 * c.r;
        const Hex h = hexAt(cx, cy, c.size, 7);
        EXPECT_NEAR(h.cx, cx, 1e-9);
        EXPECT_NEAR(h.cy, cy, 1e-9);
        EXPECT_NEAR(h.edge, c.size * 0.8660254037844386, 1e-9) << "size " << c.size;
        // At the centre all six borders are equally far. The tie must go to the one toward +x, so
        // that the normal does not depend on rounding.
        EXPECT_EQ(h.nx, 1);
        EXPECT_EQ(h.ny, 0);
        EXPECT_EQ(h.hash, latticeHash(c.q, c.r, 7));
    }
    // Toward a vertical border the edge shrinks and the normal points at it.
    const Hex h = hexAt(20 * 0.8660254037844386 - 1, 0, 20, 7);
    // The border toward +x lies at 20 * 0.8660 = 17.32, and the sample stands 1 unit before it.
    EXPECT_NEAR(h.edge, 1, 1e-6);
    EXPECT_EQ(h.nx, 1);
}

// With no jitter each point sits at the middle of its cell. The sample (-2.25, 3.9) is in cell
// (-3, 3), whose point is (-2.5, 3.5), so the offsets are 0.25 and 0.4. The nearest border is y =
// 4, 0.1 away and upward. The negative x also shows that cells are found by rounding down, not
// toward zero.
TEST(W5Kit, VoronoiWithoutJitterPutsPointsAtCellCentres) {
    const Vor v = voronoi(0.5, 0.5, 123, 0);
    EXPECT_EQ(v.d1, 0);
    EXPECT_DOUBLE_EQ(v.edge, 0.5);
    EXPECT_EQ(v.hash, latticeHash(0, 0, 123));
    const Vor w = voronoi(-2.25, 3.9, 9, 0);
    EXPECT_NEAR(w.dx, 0.25, 1e-12);
    EXPECT_NEAR(w.dy, 0.4, 1e-12);
    EXPECT_NEAR(w.edge, 0.1, 1e-12);
    EXPECT_EQ(w.ny, 1);
}

// The lookup as first written: every neighbour's point hashed afresh and
// every border measured with hypot. The kept points and the square-root
// test must leave every field of its answer as it was.
Vor plainVoronoi(double x, double y, u32 seed, double jitter) {
    // The low 16 bits of the hash shift the point in x, the high 16 bits in y. Jitter 0 leaves it
    // at the cell's middle; jitter 1 lets it reach the cell's edges.
    const auto point = [&](std::int32_t i, std::int32_t j, u32 h) {
        return std::pair{i + 0.5 + ((h & 0xFFFFu) / 65535.0 - 0.5) * jitter,
                         j + 0.5 + ((h >> 16) / 65535.0 - 0.5) * jitter};
    };
    const std::int32_t i = cellOf(x), j = cellOf(y);
    double best = 1e9;
    std::pair<double, double> c{0, 0};
    std::int32_t L = i, M = j;
    u32 hash = 0;
    // First pass: the nearest point among the 3 by 3 cells around the sample, by squared distance.
    // The strict comparison keeps the first point met on a tie, and the tested lookup must settle
    // ties the same way.
    for (std::int32_t jj = j - 1; jj <= j + 1; ++jj)
        for (std::int32_t ii = i - 1; ii <= i + 1; ++ii) {
            const u32 h = latticeHash(ii, jj, seed);
            const auto p = point(ii, jj, h);
            const double d2 = (x - p.first) * (x - p.first) + (y - p.second) * (y - p.second);
            if (d2 < best) {
                best = d2;
                c = p;
                L = ii;
                M = jj;
                hash = h;
            }
        }
    Vor v;
    v.d1 = std::sqrt(best);
    v.dx = x - c.first;
    v.dy = y - c.second;
    v.hash = hash;
    v.edge = 1e9;
    // Second pass: borders are measured around the winning cell L, M, not around the sample's
    // cell. When the winner is a neighbour, a point that shares a border with it can lie two cells
    // away from the sample.
    for (std::int32_t jj = M - 1; jj <= M + 1; ++jj)
        for (std::int32_t ii = L - 1; ii <= L + 1; ++ii) {
            if (ii == L && jj == M) continue;
            const auto q = point(ii, jj, latticeHash(ii, jj, seed));
            const double len = std::hypot(q.first - c.first, q.second - c.second);
            // Two points this close give no usable direction, and dividing by their distance would
            // blow up. Jitter can bring points of adjoining cells together on their shared edge.
            if (len < 1e-6) continue;
            const double nx = (q.first - c.first) / len, ny = (q.second - c.second) / len;
            // Distance from the sample to the line halfway between the two points, measured along
            // the normal. For points (0.5, 0.5) and (1.5, 0.5) and a sample at x = 0.7, that is
            // 1.0 - 0.7 = 0.3.
            const double d = ((q.first + c.first) / 2 - x) * nx + ((q.second + c.second) / 2 - y) * ny;
            // Ties again keep the first border met. At the middle of a cell without jitter four
            // borders lie 0.5 away, and the one toward -y wins because its row is scanned first.
            if (d < v.edge) {
                v.edge = d;
                v.nx = nx;
                v.ny = ny;
            }
        }
    return v;
}

TEST(W5Kit, VoronoiAnswersAsThePlainLookup) {
    struct Case {
        const char* note;
        double x0, y0;  // corner of the sampled patch, cell units
        u32 seed;
        double jitter;
    };
    const Case cases[] = {
        {.note = "no jitter: ties between borders", .x0 = -3, .y0 = -3, .seed = 7, .jitter = 0},
        {.note = "the shaders' jitter", .x0 = -3, .y0 = 2, .seed = 26, .jitter = 0.8},
        {.note = "full jitter: points on the cell edges", .x0 = 5, .y0 = -7, .seed = 71, .jitter = 1},
        {.note = "far from the origin", .x0 = 4100.3, .y0 = -2750.6, .seed = 54, .jitter = 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Differences are counted over the 6400 samples of a patch and checked once, so a broken
        // lookup reports one number instead of thousands of failures.
        int differ = 0;
        for (int a = 0; a < 80; ++a)
            for (int b = 0; b < 80; ++b) {
                // Steps of no simple ratio to a cell, with every 8th on a cell's border.
                const double x = c.x0 + (a % 8 == 0 ? a / 8 : a * 0.0731), y = c.y0 + (b % 8 == 0 ? b / 8 : b * 0.0917);
                const Vor got = voronoi(x, y, c.seed, c.jitter), want = plainVoronoi(x, y, c.seed, c.jitter);
                // All fields are compared with ==, normals and hash included. A result that is
                // merely close, or a tie settled the other way, counts as a difference.
                differ += !(got.d1 == want.d1 && got.edge == want.edge && got.dx == want.dx && got.dy == want.dy &&
                            got.nx == want.nx && got.ny == want.ny && got.hash == want.hash);
            }
        EXPECT_EQ(differ, 0);
    }
}

TEST(W5Kit, CraterCellsAndMargins) {
    // The margin is what a cell of 340 leaves beside its crater: 170 - 1.42 * R. That is 170 -
    // 163.3 = 6.7 for R = 115 and 170 - 85.2 = 84.8 for R = 60.
    EXPECT_NEAR(craterMargin(115), 6.7, 1e-9);
    EXPECT_NEAR(craterMargin(60), 84.8, 1e-9);
    int empty = 0, craters = 0;
    for (int j = -20; j < 20; ++j)
        for (int i = -3; i < 5; ++i) {
            const double x = (i + 0.5) * 340, y = (j + 0.5) * 340;
            // Start values that differ from each other and from a real result, so that an output
            // craterAt leaves alone can be told from one it writes.
            double rn = -1, R = -2, dx = -3, dy = -4;
            u32 h = 5;
            craterAt(x, y, 0xabcd, &rn, &R, &dx, &dy, &h);
            // Repeats the cell's own draw to know beforehand whether it is empty. The offset 44
            // and the limit 0.72 have to stay equal to those in craterAt.
            if (unit(latticeHash(i, j, 0xabcd + 44)) > 0.72) {
                ++empty;
                // Only rn is written where a cell has no crater.
                EXPECT_EQ(rn, 99);
                EXPECT_EQ(R, -2);
                EXPECT_EQ(dx, -3);
                EXPECT_EQ(dy, -4);
                EXPECT_EQ(h, 5u);
                continue;
            }
            ++craters;
            EXPECT_GE(R, 60);
            EXPECT_LE(R, 115);
            // Sampled at the cell centre, the offset is the centre's shift:
            // within the margin, so the rim stays inside the cell.
            EXPECT_LE(std::fabs(dx), craterMargin(R) + 1e-9);
            EXPECT_LE(std::fabs(dy), craterMargin(R) + 1e-9);
            // The centre's shift plus 1.42 radii must stay within half a cell. A crater reaching
            // further would be cut off at the cell border, because the next cell looks up a crater
            // of its own.
            EXPECT_LE(std::fabs(dx) + 1.42 * R, 170 + 1e-9);
            // rn is the distance from the crater's centre in radii, so 1 lies at distance R.
            EXPECT_NEAR(rn, std::hypot(dx, dy) / R, 1e-12);
        }
    EXPECT_GT(empty, 20);
    EXPECT_GT(craters, 100);
}

// Input outside 0..1 is clamped to the ends of the ramp. At the stop 0.35 heat acts on green
// alone: with heat 0.85 the factor is 0.88 + 0.17 = 1.05, so green is 34 / 255 * 1.05 = 0.14.
TEST(W5Kit, GlowRamp) {
    const Mood cool = moodOf(50), hot{.heat = 0.85};
    for (const Mood& m : {cool, hot}) {
        EXPECT_TRUE(same(glow(1.7, m), glow(1, m)));
        EXPECT_TRUE(same(glow(-3, m), glow(0, m)));
        const RGB b = glow(0.35, m);
        EXPECT_DOUBLE_EQ(b.r, 0xB0 / 255.0);
        EXPECT_DOUBLE_EQ(b.g, 0x22 / 255.0 * (0.88 + 0.2 * m.heat));
        EXPECT_DOUBLE_EQ(b.b, 0x0A / 255.0);
    }
    // Hot levels glow more yellow.
    EXPECT_GT(glow(0.7, hot).g, glow(0.7, Mood{.heat = 0.25}).g);
}

TEST(W5Kit, UnknownKindsPaintChannels) {
    const Mood m = moodOf(57);
    for (int kind : {7, 8, 9, -1, -100})
        for (double y : {100.0, 2345.5, -800.0})
            EXPECT_TRUE(same(shadeRegion(kind, 170, y, 99, m), shadeChannels(170, y, 99, m))) << "kind " << kind;
    // Shows that the equality above means something: at one of its points, kind 0 does give
    // another colour than the channels.
    EXPECT_FALSE(same(shadeRegion(0, 170, 100, 99, m), shadeChannels(170, 100, 99, m)));
}

// ---- sections and seams -----------------------------------------------------------------

TEST(W5Sections, NeighbouringKindsDifferAndBlocksHoldEveryKind) {
    // Sections -16 to 63 are exactly blocks -2 to 7. The pair check also covers the joins between
    // blocks, where two permutations could otherwise put the same kind side by side.
    for (int level = 0; level < 100; ++level) {
        for (int s = -16; s < 64; ++s)
            ASSERT_NE(kindOf(level, s), kindOf(level, s + 1)) << "level " << level << " sections " << s << "/" << s + 1;
        for (int b = -2; b < 8; ++b) {
            std::set<int> kinds;
            for (int p = 0; p < 8; ++p) kinds.insert(kindOf(level, 8 * b + p));
            EXPECT_EQ(kinds.size(), 8u) << "level " << level << " block " << b;
        }
    }
}

TEST(W5Sections, BeyondTheBandOneSectionAlone) {
    for (int level : {50, 53, 59}) {
        const Mood m = moodOf(level);
        const u32 seam = seamSeedOf(m);
        for (int B : {0, 1, 4, -1})
            for (double x : {0.5, 123.25, 599.5}) {
                // The boundary's height depends on x, so it is looked up anew for each column
                // before stepping 130.01 units to either side.
                const double yb = boundaryAt(B, x, seam);
                // Boundary B has section B above it and B - 1 below. The match is exact: past 130
                // units no trace of the blend or of the seam line may remain, and each section
                // uses its own seed.
                EXPECT_TRUE(same(colourAt(level, m, x, yb + 130.01),
                                 shadeRegion(kindOf(level, B), x, yb + 130.01, sectionSeed(m, B), m)));
                EXPECT_TRUE(same(colourAt(level, m, x, yb - 130.01),
                                 shadeRegion(kindOf(level, B - 1), x, yb - 130.01, sectionSeed(m, B - 1), m)));
            }
    }
}

// At one half the mix is the plain mean (0.5, 0.5, 0.15), then darkened by the factor 0.7.
TEST(W5Sections, SeamLineDarkensTheHalfMixBySevenTenths) {
    const RGB a{0.8, 0.4, 0.2}, c{0.2, 0.6, 0.1};
    EXPECT_TRUE(near(seamMix(a, c, 0.5), RGB{0.5 * 0.7, 0.5 * 0.7, 0.15 * 0.7}));
    // Outside the crossing third the nearer section holds alone, the line
    // all but gone.
    EXPECT_TRUE(near(seamMix(a, c, 0.3), c * (1 - 0.3 * std::exp(-6.25))));
    // The weight counts toward the first colour: 0.3 gives c alone and 0.7 gives a alone. The line
    // still takes 0.3 * exp(-6.25), about 0.0006, which is why the tolerance of near() could not
    // hide its absence.
    EXPECT_TRUE(near(seamMix(a, c, 0.7), a * (1 - 0.3 * std::exp(-6.25))));
}

// ---- shaders ----------------------------------------------------------------------------

TEST(W5Shaders, LavaCrackWeightFollowsTheHeat) {
    // The expected shares fit 0.25 + 1.1 * H, capped at 1: H = 0.2 gives 0.47. H = 0.682 gives
    // 1.0002, just past the point where the cap sets in.
    struct Case {
        double H, share;
    };
    for (const Case c : {Case{0.2, 0.47}, Case{0, 0.25}, Case{0.682, 1}, Case{0.9, 1}})
        for (double e : {0.0, 0.4, 1.5}) {
            const LavaCrack k = lavaCrack(c.H, e);
            EXPECT_NEAR(k.weight, c.share * k.core, 1e-12) << "H " << c.H << " e " << e;
        }
    // The core is full on the crack's middle line and has all but gone at distance 3.
    EXPECT_EQ(lavaCrack(0.5, 0).core, 1);
    EXPECT_LT(lavaCrack(0.5, 3).core, 0.01);
}

TEST(W5Shaders, SulfurBelowTheDepositFieldHasNoCrystalsNorShadow) {
    const u32 s = 0x5eed;
    const RGB c{0.3, 0.3, 0.3};
    int shadowed = 0;
    for (double y = 0; y < 3000 && shadowed < 10; y += 7)
        for (double x = 0; x < 600; x += 7) {
            // Keeps only the points whose shifted sample lies in a deposit, the places where a
            // shadow would appear if the deposit's own field value did not rule it out.
            if (fbm((x - 3.5) / 60, (y + 4.5) / 60, 3, s + 53) <= 0.635) continue;
            ++shadowed;
            // Even where the shifted sample lies in a deposit.
            EXPECT_TRUE(same(sulfurDeposit(c, 0.55, x, y, s), c));
            EXPECT_TRUE(same(sulfurDeposit(c, 0.3, x, y, s), c));
            // A field value of 0.6 does change the colour while 0.55 does not, so the cutoff has
            // to lie between them. Without this line a function that did nothing would pass.
            EXPECT_FALSE(same(sulfurDeposit(c, 0.6, x, y, s), c));
        }
    // The loop over y stops at ten hits but finishes the row it is in, so the count may end above
    // ten.
    EXPECT_GE(shadowed, 10);
}

// An ember needs the low nine bits of the cell's hash to be zero, one chance in 512. The 200 by 67
// cells make 13400, which gives about 26 to be expected.
TEST(W5Shaders, ForestEmbersOnlyInOneCellOf512) {
    const Mood m = moodOf(56);
    const u32 s = 0x1234;
    const RGB c{0.2, 0.18, 0.16};
    int embers = 0;
    for (int j = -100; j < 100; ++j)
        for (int i = 0; i < 67; ++i) {
            const bool ember = (latticeHash(i, j, s + 66) & 0x1FFu) == 0;
            const RGB at = forestEmber(c, (i + 0.5) * 9, (j + 0.5) * 9, s, m);
            // Checked both ways: a chosen cell must change at its centre, and the others must
            // return the ground colour untouched.
            EXPECT_EQ(!same(at, c), ember) << "cell " << i << "," << j;
            if (ember) {
                ++embers;
                EXPECT_GT(at.r, 0.8);
            }
        }
    EXPECT_GT(embers, 10);
}

TEST(W5Shaders, PluggedCratersNeverGlow) {
    const Mood m = moodOf(54);
    int plugged = 0, open = 0;
    for (u32 seed = 1; seed < 40; ++seed)
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 2; ++i) {
                double rn = 99, R = 0, dx = 0, dy = 0;
                u32 h = 0;
                // Asked at the cell's middle, craterAt returns the offset from the crater's centre
                // to that point. Subtracting the offset below therefore gives the centre.
                craterAt((i + 0.5) * 340, (j + 0.5) * 340, seed, &rn, &R, &dx, &dy, &h);
                if (rn == 99) continue;
                const double cx = (i + 0.5) * 340 - dx, cy = (j + 0.5) * 340 - dy;
                // Walks 16 rays from the centre out to 1.3 radii and keeps the highest red, since
                // glow may show only in narrow places between the plates.
                double hottest = 0;
                for (double a = 0; a < 6.28; a += 0.4)
                    for (double f = 0; f < 1.3; f += 0.03) {
                        const RGB c = shadeCrater(cx + std::cos(a) * f * R, cy + std::sin(a) * f * R, seed, m);
                        hottest = std::max(hottest, c.r);
                    }
                // Repeats the choice by hash that plugs about one crater in three; the shift and
                // the divisor have to match the shader. The limits 0.6 and 0.85 leave a wide gap,
                // so a half-glowing crater fails either way.
                if ((h >> 21) % 3 == 0) {
                    ++plugged;
                    EXPECT_LT(hottest, 0.6) << "seed " << seed << " cell " << i << "," << j;
                } else {
                    ++open;
                    // Melt shows between the floor's crust plates.
                    EXPECT_GT(hottest, 0.85) << "seed " << seed << " cell " << i << "," << j;
                }
            }
    EXPECT_GT(plugged, 10);
    EXPECT_GT(open, 10);
}

// Every kind paints plausible ground: mostly dark rock, some glow.
TEST(W5Shaders, EveryKindPaintsDarkGroundInRange) {
    const Mood m = moodOf(52);
    for (int kind = 0; kind < 8; ++kind) {
        double sum = 0;
        int n = 0;
        for (double y = 0; y < 1200; y += 13)
            for (double x = 0; x < 600; x += 11, ++n) {
                const RGB c = shadeRegion(kind, x, y, 0xfeed + kind, m);
                // Stops at the first value that is not finite, because one such value would spoil
                // the sum and hide where it came from.
                ASSERT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << "kind " << kind;
                sum += (c.r + c.g + c.b) / 3;
            }
        // The limits hold for the mean over a whole patch, so single glowing or black pixels are
        // allowed.
        const double mean = sum / n;
        EXPECT_GT(mean, 0.05) << "kind " << kind;
        EXPECT_LT(mean, 0.45) << "kind " << kind;
    }
}

// The channels' courses are kept per row and thread: walked along the
// rows of one seed, or with two seeds taking turns, every pixel comes out
// as when asked with nothing kept (another row of another seed just before).
TEST(W5Shaders, ChannelsAlongRowsAsAskedAlone) {
    const Mood m = moodOf(55);
    const u32 seeds[] = {0xfeed, 0xbeef};
    // The first call asks for another row and another seed only to push out what is kept. The
    // second then has to work out its row from nothing.
    const auto alone = [&](double x, double y, u32 s) {
        shadeChannels(x, y + 1000, s ^ 1, m);
        return shadeChannels(x, y, s, m);
    };
    int oneSeed = 0, turns = 0;
    for (u32 s : seeds)
        for (double y = 0; y < 400; y += 7)
            for (double x = 100; x < 500; x += 3) {
                // Along a row this call can use what the pixel before it left behind, which is the
                // case under test. It has to run before alone() replaces the kept row.
                const RGB walked = shadeChannels(x, y, s, m);
                oneSeed += !same(walked, alone(x, y, s));
                // Past the check the next pixel finds the row kept again.
                shadeChannels(x, y, s, m);
            }
    for (double y = 0; y < 400; y += 7)
        for (double x = 100; x < 500; x += 3) {
            // The seeds change with each call, so a row kept for one seed must not be used for the
            // other, even though y is the same.
            const RGB first = shadeChannels(x, y, seeds[0], m), second = shadeChannels(x, y, seeds[1], m);
            // The two alone() calls may run in either order without harm, as each begins by
            // displacing the kept row.
            turns += !same(first, alone(x, y, seeds[0])) + !same(second, alone(x, y, seeds[1]));
        }
    EXPECT_EQ(oneSeed, 0);
    EXPECT_EQ(turns, 0);
}

// ---- objects ----------------------------------------------------------------------------

TEST(W5Objects, FadeGroupsOnlyBelowFullWeight) {
    // From 0.995 upward the fade is skipped and the object is painted directly; below that it goes
    // through one group. The cases 0.995 and 0.9949 stand on either side of the limit.
    struct Case {
        double alpha;
        int groups;
    };
    for (const Case c : {Case{1, 0}, Case{0.995, 0}, Case{0.9949, 1}, Case{0.5, 1}, Case{0.03, 1}}) {
        Recording rec;
        const tilebench::Tile t = tilebench::onImage(8, 8, [&](cairo_t* cr) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_paint(cr);
            {
                // The group is closed when f goes out of scope, so the white paint reaches the
                // image only at the end of this block.
                Fade f(cr, c.alpha);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
            }
            // Outside a group cairo reports the surface itself as the group target. A push without
            // its pop would show up here.
            EXPECT_EQ(cairo_get_group_target(cr), cairo_get_target(cr));
        });
        // Asserted, not merely expected, because the next lines read groups[0].
        ASSERT_EQ(static_cast<int>(rec.t.groups.size()), c.groups) << "alpha " << c.alpha;
        if (c.groups) {
            EXPECT_EQ(rec.t.groups[0], c.alpha);
        }
        // White over black leaves red at 255 times the alpha: about 128 for 0.5 and 8 for 0.03. At
        // 0.995 it is the full 255, as no group was used.
        EXPECT_NEAR(tilebench::red(t.at(4, 4)), 255 * (c.groups ? c.alpha : 1), 1) << "alpha " << c.alpha;
    }
}

// Tiles of every level: weights, groups and the placement rules.
TEST(W5Objects, PlacedObjectsKeepTheirRules) {
    int placed = 0, faded = 0, craterBoulders = 0, channelBoulders = 0;
    for (int level = 50; level < 60; ++level)
        for (int tile = -1; tile <= 24; ++tile) {
            Recording rec;
            tilebench::onImage(6, 4, [&](cairo_t* cr) {
                // One pixel stands for 100 units, so a 6 by 4 image covers the whole 600 by 400
                // tile. With the pixel pass off only the placement costs time, which makes 260
                // tiles affordable.
                cairo_scale(cr, 0.01, 0.01);
                paintTile(cr, level, tile, 100, {.pixels = false});
            });
            std::vector<double> expected;
            for (const Trace::Placed& p : rec.t.placed) {
                ++placed;
                // Objects fainter than 0.03 must be dropped before they are recorded.
                EXPECT_GE(p.weight, 0.03);
                EXPECT_LE(p.weight, 1);
                // Objects may stand up to 80 units outside the tile's 400. Tile 3 spans 1200 to
                // 1600 and so accepts 1120 to 1680.
                EXPECT_GE(p.y, 400.0 * tile - 80);
                EXPECT_LE(p.y, 400.0 * tile + 480);
                // Collects the weights that need a group, in the order of placement. The
                // comparison after the loop then shows that each faint object opened one group
                // with its own weight and that no other group was opened.
                if (p.weight < 0.995) expected.push_back(p.weight);
                if (p.kind == Crater) {
                    ++craterBoulders;
                    double rn = 99, R = 0, dx = 0, dy = 0;
                    u32 h = 0;
                    // Looks the crater up again from the recorded position and seed. Where the
                    // cell has no crater rn is 99, so the rule holds there by itself.
                    craterAt(p.x, p.y, p.seed, &rn, &R, &dx, &dy, &h);
                    EXPECT_GE(rn, 0.95) << "level " << level << " at " << p.x << "," << p.y;
                }
                if (p.kind == Channels && p.pass == 1) {
                    ++channelBoulders;
                    Chan ch[2];
                    // Rebuilds both channels from the section's seed. A boulder of this pass must
                    // keep 12 units from the side of each, measured at its own y.
                    channels(p.seed, ch);
                    for (const Chan& c : ch)
                        EXPECT_GE(std::fabs(p.x - c.centre(p.y)), c.halfWidth(p.y) + 12)
                            << "level " << level << " at " << p.x << "," << p.y;
                }
            }
            faded += static_cast<int>(expected.size());
            EXPECT_EQ(rec.t.groups, expected) << "level " << level << " tile " << tile;
        }
    // The rules above hold trivially when nothing is placed; these totals make sure that each of
    // them was really put to use.
    EXPECT_GT(placed, 5000);
    EXPECT_GT(faded, 200);
    EXPECT_GT(craterBoulders, 50);
    EXPECT_GT(channelBoulders, 50);
}

// A section reached only by the edge of a tile's band: the one below a
// tile near its bottom draws only within 160 units of its top.
TEST(W5Objects, BandOfInterest) {
    const Mood m = moodOf(55);
    Recording rec;
    tilebench::onImage(6, 4, [&](cairo_t* cr) {
        for (int s = -1; s <= 1; ++s) sectionThings(cr, s, kindOf(55, s), 1200, 1600, sectionSeed(m, s), m, seamSeedOf(m));
    });
    // A section is recorded even when it places nothing, so all three calls show up here.
    ASSERT_EQ(rec.t.sections.size(), 3u);
    for (const Trace::Placed& p : rec.t.placed) {
        EXPECT_GE(p.y, 1120);
        EXPECT_LE(p.y, 1680);
    }
    // Section -1 ends 1360 units below the tile's band.
    EXPECT_TRUE(std::none_of(rec.t.placed.begin(), rec.t.placed.end(),
                             [&](const Trace::Placed& p) { return p.seed == sectionSeed(m, -1); }));
}

// ---- painters ---------------------------------------------------------------------------

TEST(W5Painters, CountedParts) {
    const Mood m = moodOf(58);
    // Expected counts for one call of a painter. The draw functions capture nothing, which is what
    // lets them be stored as plain function pointers.
    struct Case {
        std::string what;
        int pores, cracks, puffs, strokes;
        void (*draw)(cairo_t*, const Mood&);
    };
    // A branch of depth 2 draws 1 + 2 + 4 = 7 strokes, and depth 0 just one. The log's cracks fit
    // one per 5 units, kept 5 from both ends: 15 for length 80, one for 10, none for 9.9. Steam
    // counts its puffs even off the canvas, so the counts do not depend on what is visible.
    const Case cases[] = {
        {"pumice 3", 5, 0, 0, 0, [](cairo_t* cr, const Mood& m) { pumiceStone(cr, 0, 0, 3, 77, m); }},
        {"pumice 12", 8, 0, 0, 0, [](cairo_t* cr, const Mood& m) { pumiceStone(cr, 0, 0, 12, 78, m); }},
        {"log 80", 0, 15, 0, 0, [](cairo_t* cr, const Mood& m) { fallenLog(cr, 0, 0, 80, 0.4, 5, m); }},
        {"log 9.9", 0, 0, 0, 0, [](cairo_t* cr, const Mood& m) { fallenLog(cr, 0, 0, 9.9, 2.0, 5, m); }},
        {"log 10", 0, 1, 0, 0, [](cairo_t* cr, const Mood& m) { fallenLog(cr, 0, 0, 10, 3.0, 6, m); }},
        {"steam", 0, 0, 4, 0, [](cairo_t* cr, const Mood&) { steam(cr, 0, 0, 30, 1); }},
        {"steam off the canvas", 0, 0, 4, 0, [](cairo_t* cr, const Mood&) { steam(cr, 900, -900, 5, 2); }},
        {"vent", 0, 0, 4, 0, [](cairo_t* cr, const Mood& m) { vent(cr, 0, 0, 6, 3, m); }},
        {"branch depth 2", 0, 0, 0, 7, [](cairo_t* cr, const Mood&) { branch(cr, 0, 0, 1, 20, 3, 9, 2, {0, 0, 0}); }},
        {"branch depth 0", 0, 0, 0, 1, [](cairo_t* cr, const Mood&) { branch(cr, 0, 0, 1, 20, 3, 9, 0, {0, 0, 0}); }},
    };
    for (const Case& c : cases) {
        // A new Recording for each case, made before the drawing, keeps one painter's counts out
        // of the next.
        Recording rec;
        tilebench::Canvas canvas(4, 0x404040, 200);
        c.draw(canvas.cr, m);
        EXPECT_EQ(rec.t.pores, c.pores) << c.what;
        EXPECT_EQ(rec.t.cracks, c.cracks) << c.what;
        EXPECT_EQ(rec.t.puffs, c.puffs) << c.what;
        EXPECT_EQ(rec.t.strokes, c.strokes) << c.what;
        // A cairo context keeps its first error and ignores later drawing, so one check at the end
        // covers the whole painter.
        EXPECT_EQ(cairo_status(canvas.cr), CAIRO_STATUS_SUCCESS) << c.what;
    }
}

// Each painter leaves the context's transformation and group as it found
// them, draws something around its anchor, and draws it the same twice.
TEST(W5Painters, BalancedVisibleAndRepeatable) {
    const Mood m = moodOf(53);
    using Draw = void (*)(cairo_t*, const Mood&);
    // All of them are anchored at (0, 0), because the test looks for a changed pixel there. A new
    // entry has to cover its anchor too.
    const Draw draws[] = {
        [](cairo_t* cr, const Mood& m) { boulder(cr, 0, 0, 6, 11, 0x3A2E28, m); },
        [](cairo_t* cr, const Mood& m) { vent(cr, 0, 0, 7, 12, m); },
        [](cairo_t* cr, const Mood& m) { pumiceStone(cr, 0, 0, 9, 13, m); },
        [](cairo_t* cr, const Mood& m) { charredTree(cr, 0, 0, 30, 14, 0.3, m); },
        [](cairo_t* cr, const Mood& m) { charredTree(cr, 0, 0, 30, 0x83, 2.1, m); },
        [](cairo_t* cr, const Mood& m) { fallenLog(cr, 0, 0, 60, 3.1416, 16, m); },
        [](cairo_t* cr, const Mood& m) { emberPatch(cr, 0, 0, 6, 17, m); },
        [](cairo_t* cr, const Mood& m) { plankBridge(cr, 0, 0, -0.3, 50, 20, 18, m); },
        [](cairo_t* cr, const Mood& m) { glowSpot(cr, 0, 0, 10, glow(0.5, m), 0.5); },
    };
    int i = 0;
    for (Draw d : draws) {
        std::vector<std::uint32_t> first;
        for (int run = 0; run < 2; ++run) {
            // Each run gets a new canvas with the same background, so that only the painter can
            // make the pixels differ.
            tilebench::Canvas canvas(4, 0x404040, 240);
            cairo_matrix_t before, after;
            cairo_get_matrix(canvas.cr, &before);
            d(canvas.cr, m);
            cairo_get_matrix(canvas.cr, &after);
            // Compares the matrices byte by byte. Turning back by the opposite angle could leave a
            // rounding error and fail; a save and restore pair brings back the exact values.
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "painter " << i;
            EXPECT_EQ(cairo_get_group_target(canvas.cr), canvas.surface) << "painter " << i;
            EXPECT_EQ(cairo_status(canvas.cr), CAIRO_STATUS_SUCCESS) << "painter " << i;
            EXPECT_NE(canvas.at(0, 0), 0x404040u) << "painter " << i;
            // The first run supplies the picture that the second must match in each pixel. A
            // painter that kept state between calls would fail here.
            if (run == 0)
                first = canvas.pixels();
            else
                EXPECT_EQ(canvas.pixels(), first) << "painter " << i;
        }
        ++i;
    }
}

// A log lit from the upper left: turned by 0 or by pi, the flank that
// faces up on the screen is the lighter one.
TEST(W5Painters, LogsAreLitOnTheirUpperFlank) {
    const Mood m = moodOf(50);
    // A half turn swaps the log's own two sides. The painter therefore has to choose the light
    // flank by where it faces on the screen, not by its side in the log's own frame.
    for (double theta : {0.0, 3.14159}) {
        tilebench::Canvas canvas(6, 0x000000, 300);
        fallenLog(canvas.cr, 0, 0, 40, theta, 1, m);
        // Works out the log's half width again from its length 40 and seed 1; the formula has to
        // follow the one in fallenLog. The samples at 0.7 of it then fall on the flanks, away from
        // the middle line and the outline.
        const double hw = 40 * (0.11 + 0.04 * unit(1)) / 2;
        int upper = 0, lower = 0;
        for (double x = -15; x <= 15; x += 0.5) {
            // y grows downward on the canvas, so the negative offset is the upper flank. Summing
            // 61 samples along each side evens out cracks and other detail.
            upper += tilebench::brightness(canvas.at(x, -0.7 * hw));
            lower += tilebench::brightness(canvas.at(x, 0.7 * hw));
        }
        EXPECT_GT(upper, lower) << "theta " << theta;
    }
}

}  // namespace
