// The Jungle Planet beasts and their kit: outlines, splines, scale rows,
// fur tones, the three strokes of a fur batch, speckle glints and draws,
// the selector, the anaconda's looks, and the ten pictures: pinned, alike
// for any ints, inside their canvas, coloured where they should be, and on
// a contact sheet.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w6_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;
using gfx::jungle::Points;
using gfx::jungle::Rnd;
using gfx::jungle::Stroke;
using gfx::jungle::V;

using Canvas = artbench::KitCanvas<V>;

// ---- outlines and splines ------------------------------------------------------------

// The end points of the cubics of the current path and its number of
// closes.
struct Loop {
    std::vector<V> ends;
    int closes = 0;
};
Loop loopOf(cairo_t* cr) {
    const std::vector<double> d = artbench::pathData(cr);
    Loop loop;
    for (std::size_t i = 0; i < d.size();) {
        const int type = static_cast<int>(d[i]);
        if (type == CAIRO_PATH_CURVE_TO) {
            loop.ends.push_back({d[i + 5], d[i + 6]});
            i += 7;
        } else if (type == CAIRO_PATH_CLOSE_PATH) {
            ++loop.closes;
            i += 1;
        } else {
            i += 3;
        }
    }
    return loop;
}

TEST(JungleKit, SymSmoothMirrorsAllButTheAxisPoints) {
    struct Case {
        const char* what;
        std::vector<double> xy;
        std::vector<V> loop;  // the points the closed curve passes, from its first
    };
    const Case cases[] = {
        {.what = "a diamond", .xy = {0, -10, 10, 0, 0, 10}, .loop = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}}},
        {.what = "an unpaired last number is left out",
         .xy = {0, -10, 10, 0, 0, 10, 7},
         .loop = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}}},
        {.what = "off-axis ends are mirrored too",
         .xy = {2, -5, 8, 0, 3, 6},
         .loop = {{2, -5}, {8, 0}, {3, 6}, {-3, 6}, {-8, 0}, {-2, -5}}},
        {.what = "two axis points are too few for a curve", .xy = {0, -10, 0, 10}, .loop = {}},
    };
    for (const Case& c : cases) {
        Canvas k;
        cairo_new_path(k.cr);
        // symSmooth takes an initializer list; feed it the case's numbers.
        switch (c.xy.size()) {
        case 4: gfx::jungle::symSmooth(k.cr, {c.xy[0], c.xy[1], c.xy[2], c.xy[3]}); break;
        case 6: gfx::jungle::symSmooth(k.cr, {c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5]}); break;
        case 7: gfx::jungle::symSmooth(k.cr, {c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5], c.xy[6]}); break;
        default: FAIL() << c.what;
        }
        const std::vector<double> d = artbench::pathData(k.cr);
        if (c.loop.empty()) {
            EXPECT_TRUE(d.empty()) << c.what;
            continue;
        }
        ASSERT_GE(d.size(), 3u) << c.what;
        EXPECT_EQ(d[0], CAIRO_PATH_MOVE_TO) << c.what;
        EXPECT_DOUBLE_EQ(d[1], c.loop[0].x) << c.what;
        EXPECT_DOUBLE_EQ(d[2], c.loop[0].y) << c.what;
        const Loop loop = loopOf(k.cr);
        const std::vector<V>& ends = loop.ends;
        ASSERT_EQ(ends.size(), c.loop.size()) << c.what;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const V want = c.loop[(i + 1) % c.loop.size()];
            EXPECT_NEAR(ends[i].x, want.x, 1e-9) << c.what << " point " << i;
            EXPECT_NEAR(ends[i].y, want.y, 1e-9) << c.what << " point " << i;
        }
        EXPECT_EQ(loop.closes, 1) << c.what << ": one closed loop";
    }
}

TEST(JungleKit, SplineSamplesEachSegmentAndKeepsItsEnds) {
    struct Case {
        Points pts;
        int steps;
        std::size_t count;
    };
    const Case cases[] = {
        {.pts = {{0, 0}, {10, 5}, {20, -3}}, .steps = 4, .count = 9},
        {.pts = {{3, 4}}, .steps = 6, .count = 1},
        {.pts = {{0, 54}, {4, 78}, {18, 98}, {42, 110}, {62, 102}, {70, 86}}, .steps = 6, .count = 31},
        {.pts = {{-1.5, 2.25}, {7.1, -3.3}}, .steps = 3, .count = 4},
    };
    for (const Case& c : cases) {
        const Points s = gfx::jungle::spline(c.pts, c.steps);
        ASSERT_EQ(s.size(), c.count);
        EXPECT_EQ(s.front().x, c.pts.front().x);
        EXPECT_EQ(s.front().y, c.pts.front().y);
        EXPECT_EQ(s.back().x, c.pts.back().x);
        EXPECT_EQ(s.back().y, c.pts.back().y);
        // Every knot is passed exactly at the start of its segment.
        for (std::size_t k = 1; k + 1 < c.pts.size(); ++k) {
            EXPECT_NEAR(s[k * static_cast<std::size_t>(c.steps)].x, c.pts[k].x, 1e-12);
            EXPECT_NEAR(s[k * static_cast<std::size_t>(c.steps)].y, c.pts[k].y, 1e-12);
        }
    }
    // Midway between (0, 0) and (10, 5) with the ends repeated:
    // .5 (2 P1 + (P2 - P0) / 2 + (2 P0 - 5 P1 + 4 P2 - P3) / 4 + (-P0 + 3 P1 - 3 P2 + P3) / 8).
    const Points s = gfx::jungle::spline({{0, 0}, {10, 5}, {20, -3}}, 4);
    EXPECT_NEAR(s[2].x, 0.5 * (10.0 / 2 + (40 - 20) / 4.0 + (-0 + 0 - 30 + 20) / 8.0), 1e-12);
}

TEST(JungleKit, TangentIsAUnitVectorOrZero) {
    struct Case {
        Points pts;
        int i;
        V want;
    };
    const Case cases[] = {
        {.pts = {{0, 0}, {3, 4}, {6, 8}}, .i = 0, .want = {0.6, 0.8}},
        {.pts = {{0, 0}, {3, 4}, {6, 8}}, .i = 2, .want = {0.6, 0.8}},
        {.pts = {{0, 0}, {0, 5}, {10, 5}}, .i = 1, .want = {10 / std::hypot(10.0, 5.0), 5 / std::hypot(10.0, 5.0)}},
        {.pts = {{2, 2}, {2, 2}}, .i = 0, .want = {0, 0}},
        {.pts = {{7, -1}}, .i = 0, .want = {0, 0}},
    };
    for (const Case& c : cases) {
        const V t = gfx::jungle::tangent(c.pts, c.i);
        EXPECT_NEAR(t.x, c.want.x, 1e-12);
        EXPECT_NEAR(t.y, c.want.y, 1e-12);
    }
}

TEST(JungleKit, ScaleRowsAreStaggered) {
    const Points cells = gfx::jungle::scaleCells(3, -7, 13, -2, 4.2);
    // Rows while y <= y1 + s = 2.2: four; cells while x <= x1 + s = 17.2:
    // 3, 7.2, 11.4, 15.6 on even rows and 5.1, 9.3, 13.5 on odd ones.
    const double rows[] = {-7, -7 + 2.604, -7 + 5.208, -7 + 7.812};
    std::vector<V> want;
    for (int k = 0; k < 4; ++k)
        for (double x = 3 + (k % 2 ? 2.1 : 0); x <= 17.2 + 1e-9; x += 4.2) want.push_back({x, rows[k]});
    ASSERT_EQ(cells.size(), want.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR(cells[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(cells[i].y, want[i].y, 1e-9) << i;
    }
    EXPECT_TRUE(gfx::jungle::scaleCells(0, 0, 10, 10, 0).empty()) << "a scale of no size";
    EXPECT_TRUE(gfx::jungle::scaleCells(0, 0, 10, 10, -2).empty());
}

// ---- fur ------------------------------------------------------------------------------

// A stream from the seed after n draws.
Rnd advanced(std::uint32_t seed, int n) {
    Rnd r(seed);
    for (int i = 0; i < n; ++i) r.unit();
    return r;
}

TEST(JungleKit, FurIsLightUpperLeftAndDarkLowerRight) {
    struct Box {
        double x0, y0, x1, y1;
    };
    const Box boxes[] = {{-22, -56, 22, -16}, {-60, -56, 60, 64}, {0, 0, 3, 90}};
    for (const Box& b : boxes)
        for (double u : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            EXPECT_EQ(gfx::jungle::furTone(b.x0, b.y0, b.x1, b.y1, {b.x0, b.y0}, u), 2) << u;
            EXPECT_EQ(gfx::jungle::furTone(b.x0, b.y0, b.x1, b.y1, {b.x1, b.y1}, u), 0) << u;
        }
    // In the middle the seventh draw decides: q = .9 u - .45.
    EXPECT_EQ(gfx::jungle::furTone(0, 0, 10, 10, {5, 5}, 0), 0);
    EXPECT_EQ(gfx::jungle::furTone(0, 0, 10, 10, {5, 5}, 0.5), 1);
    EXPECT_EQ(gfx::jungle::furTone(0, 0, 10, 10, {5, 5}, 1), 2);
}

TEST(JungleKit, FurFansOutFromItsCentreAndTakesSevenDrawsAStrand) {
    for (std::uint32_t seed : {1u, 6100u, 6800u}) {
        Rnd rnd(seed);
        // A thin box right of the centre, level with it.
        const std::vector<Stroke> s =
            gfx::jungle::furStrokes(rnd, {.box = {10, -0.001, 30, 0.001}, .count = 300, .length = 5, .centre = {0, 0}});
        EXPECT_EQ(rnd.x, advanced(seed, 7 * 300).x);
        ASSERT_EQ(s.size(), 300u);
        for (const Stroke& k : s) {
            const V d = k.to - k.from;
            const double l = std::hypot(d.x, d.y);
            // (1, 0) plus up to .25 each way, normalised.
            EXPECT_GE(d.x / l, 0.75 / std::hypot(0.75, 0.25) - 1e-9);
            EXPECT_LE(std::abs(d.y / l), 0.25 / std::hypot(0.75, 0.25) + 1e-9);
            EXPECT_GE(l, 0.7 * 5 - 1e-9);
            EXPECT_LE(l, 1.3 * 5 + 1e-9);
        }
    }
}

TEST(JungleKit, FurBatchesAreThreeStrokesWhateverTheirCount) {
    const Points tube = gfx::jungle::spline({{-20, 10}, {0, -5}, {20, 10}}, 5);
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> draw;
        int strokes, fills;
    };
    const Case cases[] = {
        {.what = "no strands", .draw = [](cairo_t* cr) { gfx::jungle::strokeBuckets(cr, {}, 0x8c5a2e, 1); }, .strokes = 3, .fills = 0},
        {.what = "one strand",
         .draw = [](cairo_t* cr) { gfx::jungle::strokeBuckets(cr, {{{0, 0}, {1, 1}, {2, 0}, 1}}, 0x8c5a2e, 1); },
         .strokes = 3, .fills = 0},
        {.what = "thousands of strands",
         .draw =
             [](cairo_t* cr) {
                 Rnd rnd(3);
                 gfx::jungle::fur(
                     cr, rnd,
                     {.box = {-20, -20, 20, 20}, .count = 3000, .length = 6, .centre = {0, -20}, .lean = {0, 0.6}},
                     0x2e2c36, 1);
             },
         .strokes = 3, .fills = 0},
        // The tube is filled, its strands batched, its inner rim and outline
        // stroked, even without strands.
        {.what = "a furred tube without strands",
         .draw =
             [&](cairo_t* cr) {
                 Rnd rnd(3);
                 gfx::jungle::furTube(cr, rnd, tube, 12, 8, 0x8c5a2e, 0, 5, 1);
             },
         .strokes = 5, .fills = 1},
        {.what = "a furred tube with 400",
         .draw =
             [&](cairo_t* cr) {
                 Rnd rnd(3);
                 gfx::jungle::furTube(cr, rnd, tube, 12, 8, 0x8c5a2e, 400, 5, 1);
             },
         .strokes = 5, .fills = 1},
    };
    for (const Case& c : cases) {
        const artbench::Ops ops = artbench::countOps(c.draw);
        EXPECT_EQ(ops.strokes, c.strokes) << c.what;
        EXPECT_EQ(ops.fills, c.fills) << c.what;
    }
    // Six draws a strand in a tube, none below one.
    for (int count : {-3, 0, 1, 250}) {
        Rnd rnd(9);
        const std::vector<Stroke> s = gfx::jungle::furTubeStrokes(rnd, tube, 12, 8, count, 5);
        EXPECT_EQ(rnd.x, advanced(9, 6 * std::max(count, 0)).x);
        EXPECT_EQ(s.size(), static_cast<std::size_t>(std::max(count, 0)));
    }
}

TEST(JungleKit, FurredTubeWithoutStrandsStillShowsTheTube) {
    Canvas k;
    Rnd rnd(3);
    gfx::jungle::furTube(k.cr, rnd, gfx::jungle::spline({{-20, 10}, {0, -5}, {20, 10}}, 5), 12, 8, 0x8c5a2e, 0, 5, 1);
    const auto px = k.pixels();
    // The middle of the tube, at its knot (0, -5), is filled.
    const std::uint32_t mid = px[static_cast<std::size_t>((Canvas::kPx / 2 - 4 * 5) * Canvas::kPx + Canvas::kPx / 2)];
    EXPECT_EQ(mid >> 24, 255u);
    EXPECT_EQ(cairo_status(k.cr), CAIRO_STATUS_SUCCESS);
}

TEST(JungleKit, BandsFromBeyondTheTubeDrawNothing) {
    const Points tube = gfx::jungle::spline({{-20, 0}, {0, 8}, {20, 0}}, 4);  // 9 points
    for (int start : {9, 10, 40}) {
        Canvas k;
        gfx::jungle::tubeBands(k.cr, tube, 14, 8, start, 5, 3, 0xE8C060, 1);
        for (std::uint32_t p : k.pixels()) ASSERT_EQ(p, 0u) << "start " << start;
    }
    Canvas k;
    gfx::jungle::tubeBands(k.cr, tube, 14, 8, 8, 5, 3, 0xE8C060, 1);
    long inked = 0;
    for (std::uint32_t p : k.pixels()) inked += p != 0;
    EXPECT_GT(inked, 50) << "the band at the last point";
}

// ---- speckles ------------------------------------------------------------------------

TEST(JungleKit, SpeckleMovesTheCallersStreamOnByOneDraw) {
    for (std::uint32_t seed : {1u, 11u, 7000u, 0xFFFFFFFFu}) {
        for (int count : {0, 1, 420}) {
            Canvas k;
            Rnd rnd(seed), once(seed);
            once.unit();
            gfx::jungle::speckle(k.cr, rnd, 0x2AB878, -30, -30, 30, 30, count, 1.3);
            EXPECT_EQ(rnd.x, once.x) << "seed " << seed << " count " << count;
        }
    }
    // A state of 0 would never move: it runs as 11.
    EXPECT_EQ(Rnd(0).x, 11u);
}

TEST(JungleKit, EveryGlintSitsUpAndLeftOfItsDot) {
    // One big dot at a time on a bare canvas: the glint is the light disc
    // of radius .4 rho centred .3 rho up and left of the dot's centre.
    for (std::uint32_t seed : {5u, 77u, 6600u}) {
        Rnd probe(seed);
        const double u1 = probe.unit();
        const double u2 = probe.unit();
        const double u3 = probe.unit();
        const double scale = 10, rho = scale * (0.6 + 0.7 * u3);
        const V dot{-20 + 40 * u1, -20 + 40 * u2};
        Canvas k;
        Rnd rnd(seed);
        gfx::jungle::speckle(k.cr, rnd, 0x2AB878, -20, -20, 20, 20, 1, scale);
        const auto px = k.pixels();
        // The brightest pixels' centroid.
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < Canvas::kPx; ++y)
            for (int x = 0; x < Canvas::kPx; ++x) {
                const artbench::Colour c = artbench::unpremultiply(px[static_cast<std::size_t>(y * Canvas::kPx + x)]);
                // The glint over its dot: green about 200, the dot alone 138.
                if (c.a > 150 && c.g > 180) {
                    const V u = Canvas::unitsOf(x, y);
                    sx += u.x;
                    sy += u.y;
                    ++n;
                }
            }
        ASSERT_GT(n, 10) << seed;
        EXPECT_NEAR(sx / n, dot.x - 0.3 * rho, 0.3) << seed;
        EXPECT_NEAR(sy / n, dot.y - 0.3 * rho, 0.3) << seed;
    }
}

// ---- the beasts -----------------------------------------------------------------------

constexpr int kWorld = 60;
constexpr int kAnaconda = 5;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // of the picture at 256 px, device scale 1
};
// Pinned as painted: each painter's stream and the order of its draws are
// part of its picture, so any change to a kit routine's draws shows here.
const Beast kBeasts[] = {
    {.slot = 0, .name = "monkey", .hash = 0xbd3d1f9b7aa2301full},
    {.slot = 1, .name = "toucan", .hash = 0x1b808f46172572c0ull},
    {.slot = 2, .name = "sloth", .hash = 0x02a7901c87b8e53bull},
    {.slot = 3, .name = "iguana", .hash = 0x71c6ce183a5fe3a6ull},
    {.slot = 4, .name = "jaguar", .hash = 0x6db8cdd4265e50deull},
    {.slot = 5, .name = "anaconda", .hash = 0x4dd9f7d2e6ee0219ull},
    {.slot = 6, .name = "parrot", .hash = 0x19afbdd6c86df66dull},
    {.slot = 7, .name = "gorilla", .hash = 0xff27dc653a92716aull},
    {.slot = 8, .name = "elephant", .hash = 0xb3888f81df972c06ull},
    {.slot = 9, .name = "chameleon", .hash = 0xe9dfd27fce562d0full},
};
// The anaconda's satellites: its segment and tail.
const std::pair<int, std::uint64_t> kAnacondaLooks[] = {{1, 0x5dd2773c11024657ull}, {2, 0x15b6a25d3c8d3e1bull}};

double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }

const worldrows::World kJungle{.name = "jungle", .first = kWorld, .select = gfx::beastPainterW6};

TEST(JungleBeasts, SelectorGivesNinePaintersAndTheChameleonForTheRest) {
    worldrows::expectFallTo(kJungle, {10, -1, INT_MAX, INT_MIN, 1000}, 9);
    worldrows::expectSelector(kJungle, kBeasts);
    // Only the anaconda trails satellites, so only it is painted as 1 and 2.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(game::beastFor(kWorld + s).satellites > 0, s == kAnaconda) << kBeasts[s].name;
}

TEST(JungleBeasts, PinnedAndAlikeForAnyInts) {
    for (const Beast& b : kBeasts) {
        const std::uint64_t h = worldrows::expectPinned(kJungle, b.slot, 0, b.hash, b.name);
        worldrows::expectSameFor(kJungle, b.slot, h, {{0, kWorld + b.slot}}, b.name);
        if (b.slot != kAnaconda)
            worldrows::expectSameFor(kJungle, b.slot, h,
                                     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 0}, {-1, 7}, {INT_MIN, INT_MAX}}, b.name);
        SCOPED_TRACE(b.name);
        for (int a : {0, 1, 2, 3}) artbench::expectStateKept(kJungle.select(b.slot), a, kWorld + b.slot, sizeOf(b.slot));
    }
}

TEST(JungleBeasts, AnacondaLooks) {
    const gfx::SpritePainter p = gfx::beastPainterW6(kAnaconda);
    const double S = sizeOf(kAnaconda);
    auto hashOf = [&](int a, int b = kWorld + kAnaconda) { return artbench::hash(artbench::paint(p, a, b, S, 256)); };
    const std::uint64_t main = hashOf(0), segment = hashOf(1), tail = hashOf(2);
    for (auto [a, want] : kAnacondaLooks)
        EXPECT_EQ(hashOf(a), want) << "look " << a << ": 0x" << std::hex << hashOf(a);
    EXPECT_NE(segment, tail);
    EXPECT_NE(segment, main);
    EXPECT_NE(tail, main);
    // The beast index is never read.
    EXPECT_EQ(hashOf(1, 0), segment);
    EXPECT_EQ(hashOf(2, INT_MIN), tail);
    // Any other look is the main picture with a skin of its own: a = 3 runs
    // from 6603. The head and neck stay alike, the blotches move.
    const Picture m = artbench::paint(p, 0, 0, S, 256), three = artbench::paint(p, 3, 0, S, 256);
    EXPECT_NE(artbench::hash(three), main);
    EXPECT_GT(artbench::silhouetteIoU(m, three), 0.97);
    // 6600 + a wraps in 32 bits: a sum of 0 runs as 11, as a = -6589 does.
    EXPECT_EQ(hashOf(-6600), hashOf(-6589));
    EXPECT_NE(hashOf(-6600), main);
    // The extremes wrap without overflow (the sanitizer build checks it).
    EXPECT_FALSE(artbench::paint(p, INT_MIN, 0, S, 128).blank());
    EXPECT_FALSE(artbench::paint(p, INT_MAX, 0, S, 128).blank());
}

// The one picture that passes its canvas: the glow of the monkey's raised
// flowers (radius 28.6 around y = -92) reaches y = -120.6; the texture's
// edge cuts its faint rim.
struct Overhang {
    int slot;
    double top;
};
const Overhang kOverhangs[] = {{.slot = 0, .top = -120.6}};

TEST(JungleBeasts, InkStaysWithinItsCanvas) {
    for (const Beast& b : kBeasts)
        for (int a : b.slot == kAnaconda ? std::vector<int>{0, 1, 2} : std::vector<int>{0}) {
            double up = 0;
            for (const Overhang& o : kOverhangs)
                if (o.slot == b.slot) up = -sizeOf(b.slot) / 2 - o.top;
            worldrows::expectInkWithinHalf(kJungle, b.slot, a, std::string(b.name) + " look " + std::to_string(a),
                                           {.up = up}, {1.0});
        }
}

TEST(JungleBeasts, ColouredWhereTheyShouldBe) {
    using artbench::Colour;
    struct Probe {
        int slot, a;
        double x, y, radius;
        const char* what;
        std::function<bool(const Colour&)> ok;
    };
    const Probe probes[] = {
        {.slot = 0, .a = 0, .x = 0, .y = 30, .radius = 3, .what = "the monkey's brown fur",
         .ok = [](const Colour& c) { return c.r > c.g + 15 && c.g > c.b && c.brightness() < 150; }},
        {.slot = 1, .a = 0, .x = -3, .y = -94, .radius = 1, .what = "the toucan's orange beak",
         .ok = [](const Colour& c) { return c.r > 200 && c.b < 100; }},
        {.slot = 2, .a = 0, .x = 0, .y = -41, .radius = 1, .what = "the sloth's pale face",
         .ok = [](const Colour& c) { return c.brightness() > 150 && c.r >= c.b; }},
        {.slot = 3, .a = 0, .x = 0, .y = -10, .radius = 3, .what = "the iguana's green back",
         .ok = [](const Colour& c) { return c.g > c.r + 30 && c.g > c.b + 20; }},
        {.slot = 4, .a = 0, .x = 13, .y = -77, .radius = 0.8, .what = "the jaguar's green eyes",
         .ok = [](const Colour& c) { return c.g > c.r + 60; }},
        {.slot = 5, .a = 0, .x = -12, .y = -62, .radius = 2, .what = "the anaconda's olive head",
         .ok = [](const Colour& c) { return c.g > c.b + 30 && c.r > c.b + 20; }},
        {.slot = 5, .a = 2, .x = 0, .y = 56, .radius = 1.5, .what = "the gem at the anaconda's tail tip",
         .ok = [](const Colour& c) { return c.g > c.r + 40; }},
        {.slot = 6, .a = 0, .x = 0, .y = 10, .radius = 3, .what = "the parrot's red body",
         .ok = [](const Colour& c) { return c.r > 150 && c.g < 90; }},
        {.slot = 7, .a = 0, .x = 0, .y = -58, .radius = 3, .what = "the gorilla's near-black head",
         .ok = [](const Colour& c) { return c.brightness() < 90; }},
        {.slot = 8, .a = 0, .x = -56, .y = 80, .radius = 1.5, .what = "the elephant's crimson blanket",
         .ok = [](const Colour& c) { return c.r > c.g + 50 && c.b > c.g; }},
        {.slot = 9, .a = 0, .x = 0, .y = 50, .radius = 2, .what = "the chameleon's green skin",
         .ok = [](const Colour& c) { return c.g > c.r + 40; }},
    };
    for (const Probe& p : probes) {
        const double S = sizeOf(p.slot);
        const Picture pic = artbench::paint(gfx::beastPainterW6(p.slot), p.a, kWorld + p.slot, S, static_cast<int>(2 * S));
        const Colour c = artbench::meanColour(pic, p.x, p.y, p.radius);
        EXPECT_TRUE(p.ok(c)) << p.what << ": rgb " << c.r << ", " << c.g << ", " << c.b << " alpha " << c.a;
    }
}

// ---- to be looked at -------------------------------------------------------------------

TEST(JungleBeasts, ContactSheets) {
    const auto extra = [](std::vector<picturesheet::Cell>& cells, int px, double) {
        for (int a : {1, 2, 3})
            cells.push_back(artbench::sheetCell("anaconda " + std::to_string(a), gfx::beastPainterW6(kAnaconda), a, 0,
                                                sizeOf(kAnaconda), px));
    };
    // Reach past their sprites' edges, which cut them as in play.
    worldrows::writeSheets(kJungle, {.world = "jungle",
                                     .columns = 13,
                                     .extra = extra,
                                     .overrun = {"anaconda", "anaconda 3", "elephant", "iguana", "monkey"}});
}

}  // namespace
