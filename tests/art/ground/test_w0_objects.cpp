// Coral Coast objects, each on a small canvas with its anchor in the
// middle, and the crests and culling of a tile through a recording dispatch.
#include <gtest/gtest.h>

#include <cairo-script.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/ground/tile_bench.h"
#include "art/ground/w0_draw.h"

namespace {

using namespace gfx::w0;
using tilebench::brightness;
using tilebench::Canvas;
using tilebench::colourDistance;

const Section kOpenWater{};  // no blobs: open water everywhere

// Paints `o` through the tile's own dispatch in a canvas frame.
void paint(Canvas& c, const Obj& o) { paintObject(c.cr, o, kOpenWater, 0); }

// Checks cairo's status as well as returning the pixels: a context in error draws nothing more, so
// two failed pictures could otherwise compare equal and pass.
std::vector<std::uint32_t> pixelsOf(const Obj& o, double scale = 4) {
    Canvas c(scale);
    paint(c, o);
    EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS);
    return c.pixels();
}

TEST(W0Boat, DugoutIsNarrowPlainAndBrown) {
    const double s = 40;
    struct Case {
        int variant;
        double halfWidth;      // of the hull
        std::uint32_t hull;    // at the transom's side
        std::uint32_t middle;  // where a thwart would cross
    };
    const Case cases[] = {
        {.variant = 3, .halfWidth = 0.18 * s, .hull = 0x6b5640, .middle = 0x4a3a2a},
        {.variant = 0, .halfWidth = 0.36 * s, .hull = 0x8a4b3a, .middle = 0x9a805c},
    };
    for (const Case& k : cases) {
        Canvas c;
        paint(c, {.kind = ObjKind::Boat, .size = s, .variant = k.variant, .seed = 5});
        const double w = k.halfWidth;
        EXPECT_LT(colourDistance(c.at(0.3 * w, 0.86 * s), k.hull), 3) << "variant " << k.variant;
        EXPECT_LT(colourDistance(c.at(0.3 * w, 0), k.middle), 3) << "variant " << k.variant;
        // The left edge (the shadow falls right): no ink beyond the half-width.
        double left = 0;
        // Walks in from x = -20 in quarter units to the first pixel that clearly differs from the
        // ground. If nothing is found, `left` stays 0 and the check below fails, since 0 is
        // outside both tolerances.
        for (double x = -0.5 * s; x < 0; x += 0.25)
            if (colourDistance(c.at(x, 0.2 * s), c.background) > 8) {
                left = x;
                break;
            }
        // At y = 8 the hull is expected at about nine tenths of its half-width. The dugout gives
        // -6.48 within 1.36, the wider boat -12.96 within 2.23, so neither boat could pass with
        // the other's width.
        EXPECT_NEAR(left, -0.9 * w, 0.12 * w + 0.5) << "variant " << k.variant;
    }
}

TEST(W0Boat, SailBelliesBySeedAndPaintBySeed) {
    const double s = 40;
    // Bit 1 of the seed picks the side: 1 and 9 have it clear and 2 and 6 have it set, so each
    // side is tried with two seeds. The point at x = 12 on the chosen side must outshine its
    // mirror image by more than 60.
    for (std::uint32_t seed : {1u, 2u, 6u, 9u}) {
        Canvas c;
        paint(c, {.kind = ObjKind::Boat, .size = s, .variant = 1, .seed = seed});
        const double d = (seed & 2) ? 1 : -1;
        EXPECT_GT(brightness(c.at(0.3 * s * d, 0.05 * s)), brightness(c.at(-0.3 * s * d, 0.05 * s)) + 60)
            << "seed " << seed;
    }
    // 5 and 10 differ in each of their low four bits, yet both must give the same hull colour at
    // the transom point used for variant 0 above.
    for (std::uint32_t seed : {5u, 10u}) {
        Canvas c;
        paint(c, {.kind = ObjKind::Boat, .size = s, .variant = 0, .seed = seed});
        EXPECT_LT(colourDistance(c.at(0.3 * 0.36 * s, 0.86 * s), 0x8a4b3a), 3) << "seed " << seed;
    }
}

TEST(W0Wreck, SternAloneTintedAndMastBySeed) {
    const double s = 90;
    // An odd and an even seed, because the low bit decides which side the mast lies on.
    for (std::uint32_t seed : {7u, 8u}) {
        Canvas c(2);
        paint(c, {.kind = ObjKind::Wreck, .size = s, .seed = seed});
        // Blue over red, averaged over a patch of each half's deck.
        auto blueness = [&](double cy) {
            double sum = 0;
            int n = 0;
            for (double x = 0.05 * s; x < 0.2 * s; x += 0.5)
                for (double y = cy - 0.05 * s; y < cy + 0.05 * s; y += 0.5, ++n) {
                    const std::uint32_t p = c.at(x, y);
                    sum += tilebench::blue(p) - tilebench::red(p);
                }
            return sum / n;
        };
        EXPECT_GT(blueness(0.6 * s), blueness(-0.5 * s) + 20) << "seed " << seed;
        const double G = (seed & 1) ? 1 : -1;
        // The height, at 0.7 s out, of a line that leaves (0, -0.35 s) and climbs 0.2 s over 1.15
        // s. For s = 90 that is -31.5 - 10.96 + 0.5, about -41.96, at x = 63 or -63. A change to
        // the mast's slope or foot has to be carried into this formula.
        const double y = -0.35 * s - 0.2 * s * (0.7 / 1.15) + 0.5;  // on the mast, below its highlight
        EXPECT_LT(colourDistance(c.at(0.7 * s * G, y), 0x6a5038), 12) << "seed " << seed;
        // The mirrored point must not have the mast's colour, which shows that the seed moves the
        // mast and that there is not one on each side.
        EXPECT_GT(colourDistance(c.at(-0.7 * s * G, y), 0x6a5038), 30) << "seed " << seed;
    }
}

// Each sample is bounded on both sides: the lit point lies between the middle tone plus 30 and the
// lightest tone, the dark point between the darkest tone and the middle minus 30. The 3 at the
// outer ends is slack for rounding. The points, (-7, -6) and (7, 6), are opposite each other
// through the anchor.
TEST(W0Rock, FacetsLitFromTheUpperLeft) {
    const double s = 20;
    for (std::uint32_t seed : {3u, 40u, 555u}) {
        Canvas c(8);
        paint(c, {.kind = ObjKind::Rock, .size = s, .seed = seed});
        const std::uint32_t lit = c.at(-0.35 * s, -0.3 * s), dark = c.at(0.35 * s, 0.3 * s);
        EXPECT_GT(brightness(lit), brightness(0x6c675e) + 30) << "seed " << seed;
        EXPECT_LE(brightness(lit), brightness(0x9a9384) + 3) << "seed " << seed;
        EXPECT_LT(brightness(dark), brightness(0x6c675e) - 30) << "seed " << seed;
        EXPECT_GE(brightness(dark), brightness(0x34312d) - 3) << "seed " << seed;
    }
}

// What `draw` asks of cairo, as CairoScript text (paths in device units).
std::string traced(const std::function<void(cairo_t*)>& draw) {
    std::string text;
    // Captures nothing, so that it converts to the plain function pointer cairo wants. The string
    // it appends to arrives through the closure pointer instead.
    auto sink = [](void* out, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_device_t* script = cairo_script_create_for_stream(sink, &text);
    cairo_surface_t* s = cairo_script_surface_create(script, CAIRO_CONTENT_COLOR_ALPHA, 512, 512);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    // The context goes first, then the surface, then the device. Finishing the device pushes out
    // what is still buffered, so it has to happen before `text` is returned and while `text` is
    // still alive for the sink to write to.
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    cairo_device_finish(script);
    cairo_device_destroy(script);
    return text;
}

// The outline, stroked last, has 6 to 8 corners, each seed its own.
TEST(W0Rock, SixToEightCorners) {
    std::set<int> counts;
    for (std::uint32_t k = 1; k <= 24; ++k) {
        // The product wraps at 32 bits, which is well defined for unsigned values: k = 2 gives
        // 1013904226.
        const std::uint32_t seed = 2654435761u * k;  // spread like the builders' seeds
        const std::string text = traced([&](cairo_t* cr) {
            cairo_translate(cr, 256, 256);
            paintObject(cr, {.kind = ObjKind::Rock, .size = 20, .angle = 0.1 * k, .seed = seed}, kOpenWater, 0);
        });
        // The last path before the last stroke: "n x y m x y l ... h".
        const std::size_t stroke = text.rfind("stroke");
        // Searches backwards from the last stroke, so earlier paths, such as those of fills, are
        // passed over and only the path belonging to that stroke is cut out.
        const std::size_t from = text.rfind("\nn ", stroke);
        ASSERT_NE(from, std::string::npos) << text;
        std::istringstream path(text.substr(from, stroke - from));
        int corners = 0;
        // Counts one corner for the move and one for each line, and skips the coordinates and the
        // leading "n". "n 1 2 m 3 4 l 5 6 l h" gives 3; the closing "h" ends the loop and adds no
        // corner.
        for (std::string token; path >> token && token != "h";) corners += token == "m" || token == "l";
        EXPECT_GE(corners, 6) << "seed " << seed;
        EXPECT_LE(corners, 8) << "seed " << seed;
        counts.insert(corners);
    }
    // The 24 seeds together must produce each of the three counts, so a rock with a fixed number
    // of corners fails although it passes the range checks above.
    EXPECT_EQ(counts, (std::set<int>{6, 7, 8}));
}

TEST(W0Fish, BodiesSwimUpLeftOfTheirShadows) {
    // Variant is the number of fish here, and 0 must leave the ground untouched. The mask drops
    // the alpha byte, so only colour is compared.
    Canvas empty(8, 0xd0d0d0);
    paint(empty, {.kind = ObjKind::Fish, .size = 20, .variant = 0, .seed = 11});
    for (std::uint32_t p : empty.pixels()) ASSERT_EQ(p & 0xFFFFFFu, 0xd0d0d0u) << "a school of none drew";

    // The flat grey ground matters: the shadow is recognised below by the colour its tint takes
    // over exactly this grey, so a new ground colour needs a new shadow colour too.
    Canvas c(8, 0xd0d0d0);
    paint(c, {.kind = ObjKind::Fish, .size = 20, .variant = 1, .seed = 11});
    double bx = 0, by = 0, sx = 0, sy = 0;
    int nb = 0, ns = 0;
    const std::vector<std::uint32_t> px = c.pixels();
    // Sums the positions of body pixels and shadow pixels separately, to compare the centres of
    // the two. A pixel that is near neither colour, such as a blended edge, is left out.
    for (int y = 0; y < c.px; ++y)
        for (int x = 0; x < c.px; ++x) {
            const std::uint32_t p = px[static_cast<std::size_t>(y) * c.px + x] & 0xFFFFFFu;
            if (colourDistance(p, 0x2f5a66) < 24) {
                bx += x, by += y, ++nb;
            } else if (colourDistance(p, 0xa6adaf) < 8) {  // the shadow's tint over the ground
                sx += x, sy += y, ++ns;
            }
        }
    // Enough pixels of both kinds must be found before the means are taken; this also keeps the
    // divisions below from dividing by zero.
    ASSERT_GT(nb, 20);
    ASSERT_GT(ns, 20);
    // Dividing by the scale turns pixels into tile units: at scale 8, a body centre 48 pixels left
    // of its shadow's gives -6.
    EXPECT_NEAR((bx / nb - sx / ns) / c.scale, -6, 1);
    EXPECT_NEAR((by / nb - sy / ns) / c.scale, -6, 1);
}

// Size, angle and seed stay fixed, so only the variant can change the picture. Values on both
// sides of 0..3 must fall to the same cluster, and each of 0..3 must differ from it.
TEST(W0Coral, OtherVariantsAreThePolypCluster) {
    auto coral = [](int variant) {
        return pixelsOf({.kind = ObjKind::Coral, .size = 10, .angle = 0.4, .variant = variant, .seed = 99}, 10);
    };
    const std::vector<std::uint32_t> polyps = coral(4);
    EXPECT_EQ(coral(5), polyps);
    EXPECT_EQ(coral(-1), polyps);
    for (int v = 0; v <= 3; ++v) EXPECT_NE(coral(v), polyps) << "variant " << v;
}

TEST(W0House, RoofChimneyAndShadow) {
    const double s = 15, h = 0.68 * s;
    auto house = [&](int variant, std::uint32_t seed, double angle = 0) {
        return pixelsOf({.kind = ObjKind::House, .size = s, .angle = angle, .variant = variant, .seed = seed}, 6);
    };
    // Thatch is strewn by the seed; tiles are not. 5 is thatch too.
    EXPECT_EQ(house(5, 1), house(1, 1));
    EXPECT_NE(house(1, 1), house(1, 9));
    EXPECT_EQ(house(0, 1), house(0, 9));
    // Bit 2 of the seed decides on the chimney: 1 has it clear and 4 has it set. With s = 15 and h
    // = 10.2 the flue is sampled at (7.1, -6.04).
    for (std::uint32_t seed : {1u, 4u}) {
        Canvas c(6);
        paint(c, {.kind = ObjKind::House, .size = s, .variant = 0, .seed = seed});
        const std::uint32_t flue = c.at(0.4 * s + 1.1, -0.7 * h + 1.1);
        if (seed & 4)
            EXPECT_LT(colourDistance(flue, 0x241c18), 3);
        else
            EXPECT_GT(colourDistance(flue, 0x241c18), 40);
    }
    // Turned a quarter: the roof spans |x| <= h, |y| <= s on the tile, and
    // the shadow still falls 4 right and 4 down.
    Canvas c(6);
    // The samples lie 2 units outside the roof, within the shadow's reach of 4. Were the offset
    // turned with the house, (4, 4) would become (-4, 4) and the left sample would darken, so the
    // exact match with the ground on the left and above guards against that.
    paint(c, {.kind = ObjKind::House, .size = s, .angle = kHalfPi14, .variant = 2, .seed = 1});
    EXPECT_LT(brightness(c.at(h + 2, 0)), brightness(c.background) - 30);
    EXPECT_LT(brightness(c.at(0, s + 2)), brightness(c.background) - 30);
    EXPECT_EQ(c.at(-h - 2, 0), c.background);
    EXPECT_EQ(c.at(0, -s - 2), c.background);
}

TEST(W0Lighthouse, LightOnlyBrightensAndTheBeamReaches150) {
    // Three sizes, because the tower, its shadow and the glow grow with the size while the beam's
    // reach stays at 150.
    for (double size : {5.0, 15.0, 40.0}) {
        Canvas c(1);
        paint(c, {.kind = ObjKind::Lighthouse, .size = size, .angle = 0});
        const std::vector<std::uint32_t> px = c.pixels();
        // The tower, and its cast shadow down-right, may darken; nothing else.
        for (int y = 0; y < c.px; ++y)
            for (int x = 0; x < c.px; ++x) {
                // The pixel's centre in tile units, measured from the anchor in the middle of the
                // canvas.
                const double ux = (x + 0.5 - c.px / 2.0) / c.scale, uy = (y + 0.5 - c.px / 2.0) / c.scale;
                // Finds the nearest point on the shadow's axis, which runs from the anchor to (3.2
                // size, 3.2 size); the clamp keeps it on that segment. For size 5 the axis ends at
                // (16, 16), and the pixel at (16, 0) has t = 0.5, nearest point (8, 8) and
                // distance 11.3, outside the 4.25 allowed, so it is checked.
                const double t = std::clamp((ux + uy) / (2 * 3.2 * size), 0.0, 1.0);
                const double band = std::hypot(ux - 3.2 * size * t, uy - 3.2 * size * t);
                if (std::hypot(ux, uy) < 1.7 * size + 1 || band < 0.65 * size + 1) continue;
                const std::uint32_t p = px[static_cast<std::size_t>(y) * c.px + x];
                ASSERT_GE(tilebench::red(p), tilebench::red(c.background)) << "size " << size << " at " << ux << "," << uy;
                ASSERT_GE(tilebench::green(p), tilebench::green(c.background)) << "size " << size;
                ASSERT_GE(tilebench::blue(p), tilebench::blue(c.background)) << "size " << size;
            }
        // The beam is faint this far out, so a single step of red is enough to show it is there.
        EXPECT_GE(tilebench::red(c.at(110, 0)), tilebench::red(c.background) + 1) << "size " << size;
        // Sizes 5 and 15 have glows of 25 and 75 and are tested; at 40 the glow reaches 200 and
        // would cover both sample points, so no exact match with the ground can be asked.
        if (5 * size < 150) {  // past the glow
            EXPECT_EQ(c.at(152, 0), c.background) << "size " << size;
            EXPECT_EQ(c.at(125, 40), c.background) << "size " << size << ": beside the beam";
        }
    }
}

TEST(W0Small, JettyRootsAndPathEdges) {
    // Posts start 8 units out: none on a jetty shorter than 6.
    struct JettyCase {
        double length;
        bool post;
    };
    // For a jetty `size` is the length. 5 and 6 stand on either side of the limit, and both are
    // sampled at the same spot, where the first post would be.
    for (const JettyCase k : {JettyCase{.length = 5, .post = false}, JettyCase{.length = 6, .post = true}}) {
        Canvas c(8);
        paint(c, {.kind = ObjKind::Jetty, .size = k.length, .variant = 0, .seed = 3});
        const std::uint32_t p = c.at(8.8, 5.9);
        if (k.post)
            EXPECT_LT(colourDistance(p, 0x2c2218), 10);
        else
            EXPECT_GT(colourDistance(p, 0x2c2218), 15);
    }
    struct RootsCase {
        double size;
        bool drawn;
    };
    // The two sizes bracket the limit below which roots are left out. The comparison is of whole
    // pictures, so a single changed pixel counts as drawn.
    for (const RootsCase k : {RootsCase{.size = 0.9, .drawn = false}, RootsCase{.size = 0.95, .drawn = true}}) {
        Canvas blank(16);
        const std::vector<std::uint32_t> before = blank.pixels();
        paint(blank, {.kind = ObjKind::Roots, .size = k.size, .seed = 17});
        EXPECT_EQ(blank.pixels() != before, k.drawn) << "size " << k.size;
    }
    // A path of plain earth takes no draws: its seed changes nothing.
    auto path = [](int variant, std::uint32_t seed) {
        // A path is given by its two ends, x, y and x2, y2, and not by an anchor alone, so both
        // ends are set to keep it across the middle of the canvas.
        return pixelsOf({.kind = ObjKind::Path, .x = -20, .y = 10, .size = 3, .variant = variant, .seed = seed,
                         .x2 = 25, .y2 = -15});
    };
    EXPECT_EQ(path(0, 3), path(0, 77));
    EXPECT_NE(path(1, 3), path(1, 77));
}

TEST(W0Small, EveryKindDrawsInsideItsReachAndAboveTheLastNothing) {
    // Kinds are walked by number: 22 is the last that draws and 23 stands for a value past the
    // end. Paths are skipped because they run between two ends, and the reach below is measured
    // from a single anchor.
    for (int k = 0; k <= 23; ++k) {
        if (static_cast<ObjKind>(k) == ObjKind::Path) continue;
        // Variant 0 but for the fish (a school of none draws nothing).
        const int variant = static_cast<ObjKind>(k) == ObjKind::Fish ? 3 : 0;
        const Obj o{.kind = static_cast<ObjKind>(k), .size = 12, .angle = 0.7, .variant = variant, .seed = 12345};
        Canvas c(1);
        const std::vector<std::uint32_t> before = c.pixels();
        paint(c, o);
        EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS) << "kind " << k;
        const std::vector<std::uint32_t> after = c.pixels();
        // These distances match those the culling test below relies on: 160 for a lighthouse, and
        // 1.6 size + 10 for a boat. Ink beyond them would be cut off at a tile's edge, because the
        // next tile would not paint the object. For size 12 they come to 28 for a jetty, 39.2 for
        // a wreck and 29.2 for the common case.
        const double reach = o.kind == ObjKind::Lighthouse ? 160
                             : o.kind == ObjKind::Jetty    ? o.size + 16
                             : o.kind == ObjKind::Wreck    ? 1.6 * o.size + 20
                                                           : 1.6 * o.size + 10;
        int changed = 0;
        for (int y = 0; y < c.px; ++y)
            for (int x = 0; x < c.px; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * c.px + x;
                if (after[i] == before[i]) continue;
                ++changed;
                // Only rows are held to the reach, since tiles are stacked along y and an object
                // is culled by its y alone; ink may go further sideways.
                EXPECT_LE(std::abs(y + 0.5 - c.px / 2.0), reach + 1) << "kind " << k << " at row " << y;
            }
        if (k > 22)
            EXPECT_EQ(changed, 0) << "kind " << k;
        else
            EXPECT_GT(changed, 0) << "kind " << k;
    }
}

TEST(W0Crests, RowsAndWhereTheyMayBe) {
    struct Rows {
        int tile, first, last;
    };
    // Rows are numbered through the whole world and not within a tile. Tile -1 ends at row 0 and
    // tile 0 starts at row -1, so both take rows -1 and 0 along their common border.
    for (const Rows r : {Rows{.tile = 0, .first = -1, .last = 12}, Rows{.tile = -1, .first = -13, .last = 0},
                         Rows{.tile = 5, .first = 58, .last = 71}}) {
        EXPECT_EQ(crestRows(r.tile), std::make_pair(r.first, r.last)) << "tile " << r.tile;
    }
    int drawn = 0;
    for (int level : {0, 3, 8})
        for (int tile = 0; tile < 12; tile += 3) {
            const World w = worldOf(level, tile);
            const auto [j0, j1] = crestRows(tile);
            for (int j = j0; j <= j1; ++j)
                for (int i = -1; i <= 18; ++i) {
                    const Crest c = crestAt(w, level, j, i);
                    if (!c.drawn) continue;
                    ++drawn;
                    // The field is read again at the crest's own position, which is what the
                    // limits on height and coast apply to.
                    const Field f = fieldAt(w, c.x, c.y);
                    EXPECT_LE(f.height, -0.28);
                    EXPECT_GE(f.coast, 20);
                }
        }
    // Keeps the loop above from passing because hardly any crest was drawn.
    EXPECT_GT(drawn, 50);
    // A calm section: only cells whose density byte is 0.
    Section calm;
    calm.waves = 0;
    calm.depth = 0.95;
    const World w{.first = 0, .sections = {calm}};
    for (int j = 0; j < 200; ++j)
        for (int i = -1; i <= 18; ++i) {
            const Crest c = crestAt(w, 2, j, i);
            // Holds both ways: a cell with a zero in bits 16 to 23 of q must be drawn, and one
            // with any other value there must not.
            EXPECT_EQ(c.drawn, ((c.q >> 16) & 255) == 0) << j << "," << i;
        }
}

// What the recording dispatch saw of one object.
struct Seen {
    ObjKind kind;
    double y;
    cairo_line_cap_t cap;
    int pass;
};
// The recorders are plain functions and cannot capture, so they share this list. It only grows, so
// a test has to clear it before each painting it wants to look at.
std::vector<Seen>& seen() {
    thread_local std::vector<Seen> s;
    return s;
}
void record(cairo_t* cr, const Obj& o, const Section&, double) {
    seen().push_back({.kind = o.kind, .y = o.y, .cap = cairo_get_line_cap(cr), .pass = passOf(o.kind)});
}
void recordAndPaint(cairo_t* cr, const Obj& o, const Section& s, double top) {
    // Recorded before painting, so the cap noted is the one the object inherits and not one its
    // own strokes leave behind.
    seen().push_back({.kind = o.kind, .y = o.y, .cap = cairo_get_line_cap(cr), .pass = passOf(o.kind)});
    paintObject(cr, o, s, top);
}

TEST(W0Tile, CullingByStageDistance) {
    const int tile = 3;
    const double T = 400.0 * tile, top = T + 400;
    Section s;
    s.index = 1;
    // With tile 3 the range is y = 1200 to 1600. Lighthouses at 1041 and 1039 lie just inside and
    // just outside their reach of 160. The path has both ends 100 outside, at 1100 and 1700, but
    // crosses the tile. A boat of size 11 reaches 27.6, so the one at 1628.6 is dropped and the
    // one at 1626.6 kept.
    s.objs = {
        {.kind = ObjKind::Lighthouse, .x = 300, .y = T - 159, .size = 15},
        {.kind = ObjKind::Lighthouse, .x = 300, .y = T - 161, .size = 15},
        {.kind = ObjKind::Path, .x = 100, .y = T - 100, .x2 = 200, .y2 = top + 100},
        {.kind = static_cast<ObjKind>(23), .x = 300, .y = T + 200, .size = 5},
        {.kind = ObjKind::Boat, .x = 300, .y = top + 1.6 * 11 + 10 + 1, .size = 11},
        {.kind = ObjKind::Boat, .x = 300, .y = top + 1.6 * 11 + 10 - 1, .size = 11},
    };
    const World w{.first = 1, .sections = {s}};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 400);
    cairo_t* cr = cairo_create(surface);
    seen().clear();
    for (int pass = 0; pass <= 3; ++pass) paintPass(cr, w, tile, pass, record);
    std::vector<double> ys;
    for (const Seen& k : seen()) ys.push_back(k.y);
    // The order shows the passes at work: the boat is last in the list but painted first. The y
    // values also tell which of each near pair was kept, and exact comparison works because they
    // are computed by the same expressions as above.
    EXPECT_EQ(ys, (std::vector<double>{top + 1.6 * 11 + 10 - 1, T - 100, T - 159, T + 200}));
    // A kind above the last is framed like any other and draws nothing.
    cairo_surface_flush(surface);
    // The copy takes 600 * 400 pixels in one run, which relies on ARGB32 rows of 4 bytes a pixel
    // having no padding. Cairo must be flushed before its pixels are read directly, here and after
    // the second painting.
    std::vector<std::uint32_t> before(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)) + 600 * 400);
    Section odd;
    odd.index = 1;
    odd.objs = {s.objs[3]};
    // Uses the real dispatch, on the same surface as the snapshot, so any ink from the unknown
    // kind would show as a difference.
    paintPass(cr, World{.first = 1, .sections = {odd}}, tile, 3, paintObject);
    cairo_surface_flush(surface);
    EXPECT_TRUE(std::equal(before.begin(), before.end(),
                           reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface))));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The objects before the crests inherit cairo's butt cap; the crests leave
// a round one that every later pass inherits.
TEST(W0Tile, LineCapsCarryFromTheCrests) {
    bool turtle = false, jetty = false;
    // Stops after the first level by which both kinds have turned up; the tiles of a level that
    // was begun are still painted to the end.
    for (int level = 0; level < 10 && !(turtle && jetty); ++level)
        for (int tile = 0; tile < 24; ++tile) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 150, 100);
            cairo_t* cr = cairo_create(surface);
            cairo_scale(cr, 0.25, 0.25);
            // Without this the objects of earlier tiles would be checked again and reported under
            // the wrong level and tile.
            seen().clear();
            paintTile(cr, level, tile, 4, recordAndPaint);
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            for (const Seen& k : seen()) {
                EXPECT_EQ(k.cap, k.pass == 0 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND)
                    << "level " << level << " tile " << tile << " kind " << static_cast<int>(k.kind);
                turtle |= k.kind == ObjKind::Turtle;
                jetty |= k.kind == ObjKind::Jetty;
            }
        }
    // A turtle and a jetty must both have been met, or the cap check could pass without having
    // seen these kinds.
    EXPECT_TRUE(turtle);
    EXPECT_TRUE(jetty);
}

}  // namespace
