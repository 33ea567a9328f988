// The Orbital Shipyard's beasts and their clockwork kit: the kit's edge
// cases and the caps and joins it leaves behind (the pictures depend on
// them), the selector, the pictures pinned with their reach, the owl's
// breast scales and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w7_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"
#include "gfx/core/paintkit.h"

namespace {

namespace kit = gfx::clockwork;
using artbench::Picture;
using artbench::paintTen;

constexpr double kPi = 3.14159265358979323846;

// Replaces whatever path was current with a 24-unit square centred on the origin and leaves it
// unpainted. The fills under test paint the current path, so each painting lambda that tests one
// calls this first.
void square(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -12, -12, 24, 24);
}

TEST(ClockworkKit, MetalFillScratchesAloneReadTheSeed) {
    // Scratch count and seed are the only things that vary between the pictures, so a difference
    // in pixels can only come from them.
    auto metal = [](int scratches, std::uint32_t seed) {
        return paintTen([=](cairo_t* cr) {
            square(cr);
            kit::metalFill(cr, 0xD8A94A, -12, -12, 12, 12, 1, scratches, seed);
        });
    };
    // With no scratches, seeds 1 and 99 must paint the same pixels; with six they must differ.
    // Repeating seed 5 must repeat the picture, and its scratches must show against the bare
    // metal, otherwise the seed checks would prove little.
    EXPECT_EQ(metal(0, 1).pixels, metal(0, 99).pixels);
    EXPECT_NE(metal(6, 1).pixels, metal(6, 99).pixels);
    EXPECT_EQ(metal(6, 5).pixels, metal(6, 5).pixels);
    EXPECT_NE(metal(6, 5).pixels, metal(0, 5).pixels);
    // The counter is made before the painting, so it covers just that one call. Five draws a
    // scratch means 0, 5 and 130 draws for 0, 1 and 26 scratches. Changing that number would shift
    // a stream that later code shares.
    for (int n : {0, 1, 26}) {
        artbench::DrawCount draws;
        metal(n, 3);
        EXPECT_EQ(draws(), 5 * n) << n;
    }
}

TEST(ClockworkKit, MetalFillShadesAZeroAreaBox) {
    struct Case {
        const char* what;
        // The corners handed to metalFill for its shading, separate from the path: the square
        // stays 24 units wide in each case while this box shrinks to a point, a line or a reversed
        // pair.
        double x0, y0, x1, y1;
    };
    const Case cases[] = {
        {.what = "a point", .x0 = 0, .y0 = 0, .x1 = 0, .y1 = 0},
        {.what = "a flat line", .x0 = -12, .y0 = 3, .x1 = 12, .y1 = 3},
        {.what = "reversed corners", .x0 = 12, .y0 = 12, .x1 = -12, .y1 = -12},
    };
    for (const Case& c : cases) {
        const Picture p = paintTen([&](cairo_t* cr) {
            square(cr);
            kit::metalFill(cr, 0x8C98AA, c.x0, c.y0, c.x1, c.y1, 1, 4, 7);
        });
        EXPECT_FALSE(p.blank()) << c.what;
        // The origin lies well inside the square, so it must be fully opaque even when the shading
        // box has no width or height to spread a gradient over.
        EXPECT_EQ(p.alpha(p.col(0), p.row(0)), 255) << c.what;
    }
}

TEST(ClockworkKit, EnamelWithoutRimIgnoresTheRimColour) {
    auto enamel = [](double rim, unsigned rimColour) {
        return paintTen([=](cairo_t* cr) {
            square(cr);
            kit::enamelFill(cr, 0x168A86, -12, -12, 12, 12, rim, rimColour);
        });
    };
    // A rim width of zero or below must paint no rim at all, so black and red give equal pictures.
    for (double rim : {0.0, -1.0}) EXPECT_EQ(enamel(rim, 0x000000).pixels, enamel(rim, 0xFF0000).pixels) << rim;
    // The counterpart with a real rim: without it, a fill that ignored the rim colour altogether
    // would pass the loop above.
    EXPECT_NE(enamel(1, 0x000000).pixels, enamel(1, 0xFF0000).pixels);
}

// The types of the path elements kit code leaves current.
std::vector<int> pathTypes(const std::function<void(cairo_t*)>& build) {
    std::vector<int> types;
    // The surface only gives the context something to stand on. Nothing is painted, so 8 by 8
    // pixels do for a path of any size.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    build(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    // An element's header length counts the header itself plus its points, so adding it lands on
    // the next header. Stepping by one would read coordinates as types.
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) types.push_back(p->data[i].header.type);
    cairo_path_destroy(p);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return types;
}

TEST(ClockworkKit, SymPathCurvesOnlyForWholeSegments) {
    // Short names keep the expected lists readable. Cairo records a move after each close, back to
    // the start of the closed loop, which is why the lists end in Z, M.
    constexpr int M = CAIRO_PATH_MOVE_TO, C = CAIRO_PATH_CURVE_TO, Z = CAIRO_PATH_CLOSE_PATH;
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> build;
        std::vector<int> types;
    };
    // Two numbers give the start and each further six give one curve, which is drawn and then
    // mirrored, so n whole segments make 2n curves. Leftovers are dropped: 7 numbers leave 5 after
    // the start and no curve, while 11 make one segment and leave 3 unused.
    const Case cases[] = {
        {"a start alone", [](cairo_t* cr) { kit::symPath(cr, {0, -5}); }, {M, Z, M}},
        {"seven values", [](cairo_t* cr) { kit::symPath(cr, {0, -5, 1, 2, 3, 4, 5}); }, {M, Z, M}},
        {"one segment", [](cairo_t* cr) { kit::symPath(cr, {0, -5, 4, -5, 6, 0, 0, 5}); }, {M, C, C, Z, M}},
        {"one and a bit", [](cairo_t* cr) { kit::symPath(cr, {0, -5, 4, -5, 6, 0, 0, 5, 9, 9, 9}); }, {M, C, C, Z, M}},
        {"two segments",
         [](cairo_t* cr) { kit::symPath(cr, {0, -5, 4, -5, 6, 0, 5, 2, 4, 4, 2, 5, 0, 5}); },
         {M, C, C, C, C, Z, M}},
    };
    for (const Case& c : cases) EXPECT_EQ(pathTypes(c.build), c.types) << c.what;
}

TEST(ClockworkKit, SymPathMirrorsBackFromAnEndOffTheAxis) {
    // One segment ending at (5, -114): the mirrored curve starts right there
    // and ends at the start point mirrored.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    kit::symPath(cr, {0, -124, 2, -124, 4, -118, 5, -114, 3, -112, 0, -112});
    const std::vector<double> d = artbench::pathData(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // The way back takes the control points in reverse with x negated: (4, -118) becomes (-4,
    // -118) and comes first, then (-2, -124). The last four input numbers make no whole segment
    // and leave no trace. Whole numbers pass through cairo's fixed-point path coordinates
    // unrounded, so the comparison can be exact.
    const std::vector<double> want = {CAIRO_PATH_MOVE_TO, 0,  -124, CAIRO_PATH_CURVE_TO, 2,  -124, 4,  -118, 5, -114,
                                      CAIRO_PATH_CURVE_TO, -4, -118, -2, -124, 0, -124, CAIRO_PATH_CLOSE_PATH,
                                      CAIRO_PATH_MOVE_TO, 0,  -124};
    EXPECT_EQ(d, want);
}

TEST(ClockworkKit, ZeroLengthPistonIsADisc) {
    const Picture p = paintTen([](cairo_t* cr) { kit::piston(cr, 2, -3, 2, -3, 16, 0x8C98AA); });
    const artbench::Box b = artbench::inkBox(p);
    // The disc of diameter 16 with half its 1.28 outline outside.
    const double r = 8 + 0.64;
    // With a radius of 8.64 the ink runs from -6.64 to 10.64 in x and from -11.64 to 5.64 in y;
    // 0.2 allows for pixel edges.
    EXPECT_NEAR(b.x0, 2 - r, 0.2);
    EXPECT_NEAR(b.x1, 2 + r, 0.2);
    EXPECT_NEAR(b.y0, -3 - r, 0.2);
    EXPECT_NEAR(b.y1, -3 + r, 0.2);
    // Six units either side of the centre is still inside the radius of 8. The box alone would
    // also fit an empty ring, so these two pixels show that the disc is filled.
    EXPECT_EQ(p.alpha(p.col(2 + 6), p.row(-3)), 255);
    EXPECT_EQ(p.alpha(p.col(2 - 6), p.row(-3)), 255);
}

TEST(ClockworkKit, BoltBetweenEqualPointsIsARoundDot) {
    // The seed must not move or stretch a bolt of no length: for each one the ink runs from -1.5
    // to 7.5 in x and from -0.5 to 8.5 in y.
    for (std::uint32_t seed : {0u, 1u, 300u}) {
        const Picture p = paintTen([=](cairo_t* cr) { kit::bolt(cr, 3, 4, 3, 4, seed, 0x6FE6FF, 2); });
        // The widest pass, 4.5 w across, round-capped at the point.
        const artbench::Box b = artbench::inkBox(p, 0);
        EXPECT_NEAR(b.x0, 3 - 4.5, 0.15) << seed;
        EXPECT_NEAR(b.x1, 3 + 4.5, 0.15) << seed;
        EXPECT_NEAR(b.y0, 4 - 4.5, 0.15) << seed;
        EXPECT_NEAR(b.y1, 4 + 4.5, 0.15) << seed;
    }
}

TEST(ClockworkKit, SmallGearsHaveNoHoles) {
    // Counts the fill calls and not the pixels, so a hole too small to see is still counted. Only
    // radius and glow vary.
    auto fills = [](double r, double glow) {
        return artbench::countOps([=](cairo_t* cr) { kit::gear(cr, 0, 0, r, 10, 0xC8703A, 0.3, glow, 0x6FE6FF); }).fills;
    };
    // Body, hub and axle; the glow one more; five holes only above r = 3.
    EXPECT_EQ(fills(1, 0), 3);
    EXPECT_EQ(fills(3, 0), 3);
    // Just past the limit the holes add five fills, 3 + 5 = 8, while r = 3 itself still has none.
    // At r = 10 with a glow the sum is 3 + 5 + 1 = 9.
    EXPECT_EQ(fills(3.01, 0), 8);
    EXPECT_EQ(fills(3, 0.5), 4);
    EXPECT_EQ(fills(10, 0.5), 9);
}

// ---- caps and joins left behind ----------------------------------------------------

struct Lasting {
    const char* what;
    std::function<void(cairo_t*)> call;
    // The cap and join the context must hold after the call. It starts with square and bevel, so
    // those values mean the routine ends as it began; other values stay in force for the caller's
    // next stroke.
    cairo_line_cap_t cap;
    cairo_line_join_t join;
};

TEST(ClockworkKit, CapsAndJoinsLeftBehind) {
    // Neither square nor bevel is cairo's default (butt and miter), so a routine that resets the
    // context to defaults is told apart from one that leaves it alone.
    constexpr auto kSquare = CAIRO_LINE_CAP_SQUARE;
    constexpr auto kBevel = CAIRO_LINE_JOIN_BEVEL;
    constexpr auto kRoundCap = CAIRO_LINE_CAP_ROUND;
    constexpr auto kRoundJoin = CAIRO_LINE_JOIN_ROUND;
    const Lasting cases[] = {
        {.what = "groove",
         .call = [](cairo_t* cr) { square(cr); kit::groove(cr, 1, 0.5); },
         .cap = kRoundCap, .join = kBevel},
        {.what = "metalFill",
         .call = [](cairo_t* cr) { square(cr); kit::metalFill(cr, 0xD8A94A, -12, -12, 12, 12, 1, 0, 1); },
         .cap = kSquare, .join = kRoundJoin},
        {.what = "metalFill with scratches",
         .call = [](cairo_t* cr) { square(cr); kit::metalFill(cr, 0xD8A94A, -12, -12, 12, 12, 1, 8, 3); },
         .cap = kSquare, .join = kRoundJoin},
        {.what = "enamelFill",
         .call = [](cairo_t* cr) { square(cr); kit::enamelFill(cr, 0x2350A8, -12, -12, 12, 12, 1, 0xF0C860); },
         .cap = kSquare, .join = kBevel},
        {.what = "pipe",
         .call = [](cairo_t* cr) { kit::pipe(cr, {-10, 0}, {-5, -5}, {5, -5}, {10, 0}, 3, 0xC8703A); },
         .cap = CAIRO_LINE_CAP_BUTT, .join = kRoundJoin},
        {.what = "bolt",
         .call = [](cairo_t* cr) { kit::bolt(cr, -10, 0, 10, 2, 5, 0x6FE6FF, 0.6); },
         .cap = kRoundCap, .join = kRoundJoin},
        {.what = "piston",
         .call = [](cairo_t* cr) { kit::piston(cr, -10, 0, 10, 2, 4, 0x8C98AA); },
         .cap = kSquare, .join = kBevel},
        {.what = "steam",
         .call = [](cairo_t* cr) { kit::steam(cr, 0, 0, 4, 0.5, 0.5); },
         .cap = kSquare, .join = kBevel},
        {.what = "pk::line",
         .call = [](cairo_t* cr) { gfx::pk::line(cr, -10, 0, 10, 0, 1, 0xFFFFFF, 1); },
         .cap = kRoundCap, .join = kBevel},
        {.what = "pk::filigree",
         .call = [](cairo_t* cr) { gfx::pk::filigree(cr, -10, 0, 10, 0, 0.2, 0xF0C860); },
         .cap = kSquare, .join = kBevel},
    };
    // Each case gets a fresh context, so what one routine leaves behind cannot reach the next.
    for (const Lasting& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, 32, 32);
        cairo_set_line_cap(cr, kSquare);
        cairo_set_line_join(cr, kBevel);
        c.call(cr);
        // A cairo error sticks to its context and turns later drawing calls into no-ops, so one
        // check after the call covers all of it. It comes first because the state read below means
        // little on a failed context.
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << c.what;
        EXPECT_EQ(cairo_get_line_cap(cr), c.cap) << c.what;
        EXPECT_EQ(cairo_get_line_join(cr), c.join) << c.what;
        double x = 0, y = 0;
        // The origin was moved to (32, 32), so it maps to device x 32 only if the routine has
        // undone its own shifts.
        cairo_user_to_device(cr, &x, &y);
        EXPECT_EQ(x, 32) << c.what << ": the transformation comes back";
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

// ---- the ten machines ----------------------------------------------------------------

constexpr int kWorld = 70;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // the picture at 256 px, device scale 1
    double overUp;       // how far past size/2 its ink may reach at the top
};
// The index in the bestiary is kWorld plus the slot. An overUp is set slightly above the real
// reach: the mechastallion's edge is at y = -140, so 3 lets ink go to -143, one unit beyond its
// tip.
const Beast kBeasts[] = {
    {.slot = 0, .name = "mechamole", .hash = 0xcef9a643f362612bull, .overUp = 0},
    {.slot = 1, .name = "clockowl", .hash = 0x8faf4f0614e27d18ull, .overUp = 0},
    {.slot = 2, .name = "steambeaver", .hash = 0xe8deb93b52aece6aull, .overUp = 0},
    {.slot = 3, .name = "mechashark", .hash = 0xbb27b8b920514bb0ull, .overUp = 0},
    // The fourth tine's ball and the tip glows reach past y = -150.
    {.slot = 4, .name = "mechamoose", .hash = 0x5f6e6dcabcaf0a14ull, .overUp = 5},
    // The head's tip reaches y = -142, two units past the edge.
    {.slot = 5, .name = "mechastallion", .hash = 0x349146d2287149c7ull, .overUp = 3},
    {.slot = 6, .name = "clockcrane", .hash = 0x7f42b762b1761d16ull, .overUp = 0},
    {.slot = 7, .name = "mechapeacock", .hash = 0xaabe51e5bc063adbull, .overUp = 0},
    {.slot = 8, .name = "mechalion", .hash = 0x6e26e3804438da1eull, .overUp = 0},
    {.slot = 9, .name = "mechaspider", .hash = 0x5d8d5e8cb904f927ull, .overUp = 0},
};

// Read from the bestiary and not copied here, so the pictures follow a change of size; a changed
// size can then fail the pins.
double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }

const worldrows::World kYard{.name = "shipyard", .first = kWorld, .select = gfx::beastPainterW7};

TEST(ShipyardBeasts, TheSelectorClampsAndTheDispatchReachesIt) {
    // Slots below the range go to the first painter and slots above it to the last, unlike the
    // jungle selector, which sends -1 to its last painter too.
    worldrows::expectFallTo(kYard, {-1}, 0);
    worldrows::expectFallTo(kYard, {12}, 9);
    worldrows::expectSelector(kYard, kBeasts);
}

TEST(ShipyardBeasts, Pinned) {
    for (const Beast& b : kBeasts) worldrows::expectPinned(kYard, b.slot, 0, b.hash, b.name);
}

TEST(ShipyardBeasts, InkStaysWithinHalfTheirSize) {
    // Only the top gets extra room, and only for the rows with an overUp.
    for (const Beast& b : kBeasts) worldrows::expectInkWithinHalf(kYard, b.slot, 0, b.name, {.up = b.overUp});
}

// The owl's and the crane's breast scales take every third colour by
// trunc(x / r) + row: probes 3 units below a row line, where floor division
// would swap each pair.
TEST(ShipyardBeasts, BreastScaleColoursFollowTheTruncatedQuotient) {
    struct Probe {
        const char* what;
        int slot;
        double x, y;
        bool third;  // brass-coloured on the crane, copper on the owl
    };
    // Owl: trunc(-27 / 6.5) = -4, row 2 gives -2, row 4 gives 0 (floor: -5).
    // Crane: trunc(-4 / 5) = 0, row 6 gives 6, row 4 gives 4 (floor: -1).
    const Probe probes[] = {
        {.what = "owl row 2", .slot = 1, .x = -27, .y = -6 + 7.475 * 2 + 3, .third = false},
        {.what = "owl row 4", .slot = 1, .x = -27, .y = -6 + 7.475 * 4 + 3, .third = true},
        {.what = "crane row 6", .slot = 6, .x = -4, .y = 4 + 5.75 * 6 + 3, .third = true},
        {.what = "crane row 4", .slot = 6, .x = -4, .y = 4 + 5.75 * 4 + 3, .third = false},
    };
    for (const Probe& p : probes) {
        // At 1040 px, about four times the pinned size, the small disc averages more pixels, yet
        // its radius of 0.8 is little against column widths of 6.5 and 5.
        const Picture pic = artbench::paint(gfx::beastPainterW7(p.slot), 0, kWorld + p.slot, sizeOf(p.slot), 1040);
        const artbench::Colour c = artbench::meanColour(pic, p.x, p.y, 0.8);
        // Owl: green over red, brass about .78, copper .56. Crane: blue over
        // red, brass about .35, silver 1.05.
        const bool third = p.slot == 1 ? c.g / c.r < 0.67 : c.b / c.r < 0.7;
        EXPECT_EQ(third, p.third) << p.what << ": " << c.r << " " << c.g << " " << c.b;
    }
}

// Two reach past their sprites' edges, which cut them as in play.
TEST(ShipyardBeasts, ContactSheets) {
    // The overrun names are the beasts with a non-zero overUp in kBeasts; keep the two lists in
    // step.
    worldrows::writeSheets(kYard, {.world = "shipyard", .overrun = {"mechamoose", "mechastallion"}});
}

}  // namespace
