// The City of Lights beasts and their neon kit: the kit's outlines, barbs,
// scale grids and tube ends, the number of random draws each picture takes,
// the selector, every picture on the painter bench, the dragon's three looks,
// the rat's tail, and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w2_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/anatomy.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;
using gfx::neon::Rng;
using gfx::neon::V;

constexpr int kWorld = 20;  // the first beast index of the world

// ---- kit ------------------------------------------------------------------------------

TEST(NeonKit, GeneratorDrawsSixteenBits) {
    // Seed 1: 1 ^ 1 << 13 = 8193, then ^ 8193 << 5 = 270369, low 16 bits 8225.
    Rng one(1);
    EXPECT_EQ(one.draw(), 8225 / 65535.0);
    EXPECT_EQ(one.x, 270369u);
    Rng a(3009), b(3009);
    for (int i = 0; i < 1000; ++i) {
        const double d = a.draw();
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 1);
        b.x ^= b.x << 13;
        b.x ^= b.x >> 17;
        b.x ^= b.x << 5;
        EXPECT_EQ(d, (b.x & 0xFFFFu) / 65535.0);
    }
}

// One drawing operation of a cairo script: its kind and the path it used.
struct ScriptOp {
    std::string kind;                       // "stroke", "fill", "paint", ...
    std::vector<std::pair<double, double>> moves;
    int lines = 0, curves = 0;
};
std::vector<ScriptOp> scriptOps(const std::function<void(cairo_t*)>& draw) {
    std::istringstream in(artbench::scriptOf(draw));
    std::vector<ScriptOp> ops;
    ScriptOp path;
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        if (w == "n") {
            path = {};
        } else if (w == "m" && words.size() >= 2) {
            path.moves.emplace_back(std::stod(words[words.size() - 2]), std::stod(words.back()));
        } else if (w == "l") {
            ++path.lines;
        } else if (w == "c") {
            ++path.curves;
        } else if (w.rfind("stroke", 0) == 0 || w.rfind("fill", 0) == 0 || w.rfind("paint", 0) == 0) {
            ScriptOp op = path;
            op.kind = w;
            ops.push_back(op);
        }
        words.push_back(w);
    }
    return ops;
}

TEST(NeonKit, FeatherBarbsFromLength15) {
    struct Case {
        double length;
        int barbsEachSide;
    };
    // n = max(3, L / 3.2) gives n - 1 barbs a side, none up to 14.
    for (Case c : {Case{14, 0}, Case{15, 3}, Case{20, 5}, Case{64, 19}}) {
        int lines = 0, barbStrokes = 0;
        for (const ScriptOp& op : scriptOps([&](cairo_t* cr) {
                 gfx::neon::feather(cr, 0, 0, 0.3,
                                    {.length = c.length,
                                     .halfWidth = 6,
                                     .base = 0x8890ac,
                                     .tip = 0x1e2030,
                                     .tipFraction = 0.2,
                                     .accent = 0xff3cd8,
                                     .accentAlpha = 0,
                                     .narrowing = 0});
             })) {
            lines += op.lines;
            barbStrokes += op.lines > 1;
        }
        EXPECT_EQ(lines, 2 * c.barbsEachSide + 1) << "barbs and the shaft, length " << c.length;
        EXPECT_EQ(barbStrokes, c.barbsEachSide > 1 ? 2 : 0) << "one path a side, length " << c.length;
    }
    // The glowing edge: two more strokes when the accent shows.
    const auto withAccent = [](double accentAlpha) {
        return artbench::countOps([accentAlpha](cairo_t* cr) {
            gfx::neon::feather(cr, 0, 0, 0,
                               {.length = 30,
                                .halfWidth = 6,
                                .base = 0x8890ac,
                                .tip = 0x1e2030,
                                .tipFraction = 0.2,
                                .accent = 0xff3cd8,
                                .accentAlpha = accentAlpha,
                                .narrowing = 0});
        });
    };
    const auto plain = withAccent(0), edged = withAccent(0.5);
    EXPECT_EQ(edged.strokes, plain.strokes + 2);
}

// Rows of rims a scales call strokes: the distinct heights of their starts in
// its first stroke.
int scaleRows(double x0, double y0, double x1, double y1, double s) {
    const std::vector<ScriptOp> ops =
        scriptOps([&](cairo_t* cr) { gfx::neon::scales(cr, x0, y0, x1, y1, s, 0x2aa890, 0.4); });
    if (ops.empty()) return 0;
    std::set<long> heights;
    for (auto [x, y] : ops.front().moves) heights.insert(std::lround(y * 1000));
    return static_cast<int>(heights.size());
}

TEST(NeonKit, ScaleGrids) {
    struct Case {
        const char* what;
        double x0, y0, x1, y1, s;
        int rows;
    };
    const Case cases[] = {
        {.what = "gecko tail", .x0 = -20, .y0 = 30, .x1 = 70, .y1 = 110, .s = 4.4, .rows = 30},
        {.what = "gecko body", .x0 = -24, .y0 = -50, .x1 = 24, .y1 = 44, .s = 4, .rows = 38},
        {.what = "gecko head", .x0 = -30, .y0 = -102, .x1 = 30, .y1 = -44, .s = 4, .rows = 24},
        {.what = "dragon head", .x0 = -44, .y0 = -108, .x1 = 44, .y1 = 6, .s = 5.6, .rows = 33},
        {.what = "dragon tail", .x0 = -42, .y0 = -56, .x1 = 42, .y1 = 60, .s = 6, .rows = 32},
        {.what = "upside down", .x0 = 0, .y0 = 10, .x1 = 20, .y1 = 9, .s = 4, .rows = 0},
    };
    for (const Case& c : cases) EXPECT_EQ(scaleRows(c.x0, c.y0, c.x1, c.y1, c.s), c.rows) << c.what;
    // The rims of the dragon's tail: 15 in even rows from x = -42, 14 in odd
    // ones from -39; twice over, for the highlight.
    const std::vector<ScriptOp> tail =
        scriptOps([](cairo_t* cr) { gfx::neon::scales(cr, -42, -56, 42, 60, 6, 0x3a2a8a, 0.6); });
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail[0].moves.size(), 16u * 15 + 16u * 14);
    EXPECT_EQ(tail[1].moves.size(), tail[0].moves.size());
    // A box upside down adds nothing and paints nothing; a row too narrow
    // for its shifted rims still shifts the next.
    Picture none = artbench::paint([](cairo_t* cr, int, int) { gfx::neon::scales(cr, -20, 10, 20, 9, 4, 0x2aa890, 1); }, 0, 0,
                                   60, 60);
    EXPECT_TRUE(none.blank());
    const std::vector<ScriptOp> narrow =
        scriptOps([](cairo_t* cr) { gfx::neon::scales(cr, 0, 0, 1, 10, 4, 0x2aa890, 1); });
    EXPECT_EQ(narrow.front().moves.size(), 3u) << "rows 0, 2 and 4 of 0..4, the odd ones empty";
}

std::vector<cairo_path_data_type_t> pathTypes(cairo_t* cr) {
    cairo_path_t* p = cairo_copy_path(cr);
    std::vector<cairo_path_data_type_t> types;
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) types.push_back(p->data[i].header.type);
    cairo_path_destroy(p);
    return types;
}

// The point k of the path element i (after its header).
V pathPoint(cairo_t* cr, int element, int k) {
    cairo_path_t* p = cairo_copy_path(cr);
    int at = 0;
    for (int i = 0; i < element; ++i) at += p->data[at].header.length;
    const V v{p->data[at + 1 + k].point.x, p->data[at + 1 + k].point.y};
    cairo_path_destroy(p);
    return v;
}

class PathBench : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cr = cairo_create(surface_);
    }
    void TearDown() override {
        cairo_destroy(cr);
        cairo_surface_destroy(surface_);
    }
    cairo_t* cr = nullptr;

private:
    cairo_surface_t* surface_ = nullptr;
};

using Types = std::vector<cairo_path_data_type_t>;
constexpr auto kMove = CAIRO_PATH_MOVE_TO, kLine = CAIRO_PATH_LINE_TO, kCurve = CAIRO_PATH_CURVE_TO,
               kClose = CAIRO_PATH_CLOSE_PATH;

TEST_F(PathBench, SymMirrorsWholeSegments) {
    gfx::neon::sym(cr, {3, -10, 10, -10, 14, -4, 14, 2, 14, 8, 8, 12, 0, 12});
    EXPECT_EQ(pathTypes(cr), (Types{kMove, kCurve, kCurve, kCurve, kCurve, kClose, kMove}));
    // Back over the second segment mirrored: controls swapped, ending where
    // it began; then the first, ending at the mirrored start.
    const V c1 = pathPoint(cr, 3, 0), c2 = pathPoint(cr, 3, 1), end = pathPoint(cr, 3, 2);
    EXPECT_EQ(c1.x, -8);
    EXPECT_EQ(c1.y, 12);
    EXPECT_EQ(c2.x, -14);
    EXPECT_EQ(c2.y, 8);
    EXPECT_EQ(end.x, -14);
    EXPECT_EQ(end.y, 2);
    EXPECT_EQ(pathPoint(cr, 4, 2).x, -3);
    EXPECT_EQ(pathPoint(cr, 4, 2).y, -10);
    cairo_new_path(cr);
    // A trailing incomplete segment is left out.
    gfx::neon::sym(cr, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5});
    EXPECT_EQ(pathTypes(cr), (Types{kMove, kCurve, kCurve, kClose, kMove}));
    cairo_new_path(cr);
    gfx::neon::sym(cr, {5, 6, 1, 2, 3, 4, 7});
    EXPECT_EQ(pathTypes(cr), (Types{kMove, kClose, kMove})) << "fewer than eight values";
    EXPECT_EQ(pathPoint(cr, 0, 0).x, 5);
    EXPECT_EQ(pathPoint(cr, 0, 0).y, 6);
}

TEST_F(PathBench, TubeEndsAlongItsLastControls) {
    constexpr int kSamples = 10;
    // The end direction comes from p3 - p2; where they coincide the tube
    // ends as if running straight down, whatever the rest of it does.
    struct Case {
        V p2, p3;
        V along;
    };
    for (Case c : {Case{{20, 5}, {20, 5}, {0, 1}}, Case{{20, 5}, {30, 5}, {1, 0}}}) {
        cairo_new_path(cr);
        gfx::neon::tube(cr, {0, 0}, {10, 0}, c.p2, c.p3, 4, 2, kSamples);
        const Types types = pathTypes(cr);
        ASSERT_EQ(types.size(), 1u + kSamples + 1 + kSamples + 2);
        EXPECT_EQ(types[kSamples + 1], kCurve);
        const V an = pathPoint(cr, kSamples, 0);
        const V c1 = pathPoint(cr, kSamples + 1, 0), c2 = pathPoint(cr, kSamples + 1, 1), bn = pathPoint(cr, kSamples + 1, 2);
        // Cairo keeps path points to 1/256 of a unit.
        constexpr double kFixed = 1.0 / 128;
        // The last section lies across the end direction, w1 = 2 each way.
        EXPECT_NEAR(an.x, c.p3.x + 2 * -c.along.y, kFixed);
        EXPECT_NEAR(an.y, c.p3.y + 2 * c.along.x, kFixed);
        EXPECT_NEAR(bn.x, c.p3.x + 2 * c.along.y, kFixed);
        EXPECT_NEAR(bn.y, c.p3.y - 2 * c.along.x, kFixed);
        // The cap bulges 1.3 w1 along it.
        EXPECT_NEAR(c1.x - an.x, 2.6 * c.along.x, kFixed);
        EXPECT_NEAR(c1.y - an.y, 2.6 * c.along.y, kFixed);
        EXPECT_NEAR(c2.x - bn.x, 2.6 * c.along.x, kFixed);
        EXPECT_NEAR(c2.y - bn.y, 2.6 * c.along.y, kFixed);
        // A flat start 4 to each side of p0.
        const V a0 = pathPoint(cr, 0, 0), b0 = pathPoint(cr, 2 * kSamples + 1, 0);
        EXPECT_NEAR(a0.y, 4, kFixed);
        EXPECT_NEAR(b0.y, -4, kFixed);
    }
}

TEST(NeonKit, FurDrawsSevenAStrand) {
    for (int count : {0, 1, 37}) {
        artbench::DrawCount draws;
        artbench::countOps([&](cairo_t* cr) {
            Rng rng(5);
            gfx::neon::fur(cr, rng,
                           {.centre = {0, 0}, .rx = 20, .ry = 30, .root = {0, -40}, .length = 5, .count = count},
                           0x8890ac, 0.5);
        });
        EXPECT_EQ(draws(), 7 * count);
    }
}

// ---- the ten beasts -------------------------------------------------------------------

struct Beast {
    int slot;
    const char* name;
    long draws;  // -1: not pinned (the pieces' own generators)
};
const Beast kBeasts[] = {
    {.slot = 0, .name = "rat", .draws = -1},      {.slot = 1, .name = "raccoon", .draws = -1},
    {.slot = 2, .name = "pigeon", .draws = 2140}, {.slot = 3, .name = "alleycat", .draws = -1},
    {.slot = 4, .name = "bat", .draws = 3208},    {.slot = 5, .name = "crow", .draws = -1},
    {.slot = 6, .name = "gecko", .draws = 104},   {.slot = 7, .name = "opossum", .draws = -1},
    {.slot = 8, .name = "bulldog", .draws = -1},  {.slot = 9, .name = "neondragon", .draws = 14},
};

double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }

const worldrows::World kCity{.name = "city", .first = kWorld, .select = gfx::beastPainterW2};

TEST(CityBeasts, SelectorAndDispatch) {
    worldrows::expectSelector(kCity, kBeasts);
    worldrows::expectFallTo(kCity, {10, 1000, -1, INT_MIN, INT_MAX}, 9);
    // Only the dragon is followed by satellites in this world.
    for (int slot = 0; slot <= 9; ++slot) EXPECT_EQ(game::beastFor(kWorld + slot).satellites, slot == 9 ? 14 : 0) << slot;
}

TEST(CityBeasts, RandomDrawsPerPicture) {
    for (const Beast& b : kBeasts) {
        if (b.draws < 0) continue;
        artbench::DrawCount draws;
        artbench::paint(gfx::beastPainterW2(b.slot), 0, kWorld + b.slot, sizeOf(b.slot), 32);
        EXPECT_EQ(draws(), b.draws) << b.name;
    }
    // The dragon's satellites use no generator.
    for (int a : {1, 2}) {
        artbench::DrawCount draws;
        artbench::paint(gfx::beastPainterW2(9), a, 29, 210, 32);
        EXPECT_EQ(draws(), 0) << "look " << a;
    }
}

// Hashes of each picture at 256 px, device scale 1, for the build image's
// cairo and pixman; the dragon's segment and tail looks last.
struct Pinned {
    int slot, a;
    std::uint64_t hash;
};
const Pinned kPinned[] = {
    {.slot = 0, .a = 0, .hash = 0xdded6d1646434d58ull}, {.slot = 1, .a = 0, .hash = 0xc7afd5fed986e964ull},
    {.slot = 2, .a = 0, .hash = 0xadba58fbf7cc754dull}, {.slot = 3, .a = 0, .hash = 0xf4f6c20c56a7349eull},
    {.slot = 4, .a = 0, .hash = 0x58a29abc7730bd10ull}, {.slot = 5, .a = 0, .hash = 0xe508ac819ddd1c78ull},
    {.slot = 6, .a = 0, .hash = 0x1812720bbb4b0855ull}, {.slot = 7, .a = 0, .hash = 0x66d93d1f5582d17cull},
    {.slot = 8, .a = 0, .hash = 0x35a7f342d9a5eb87ull}, {.slot = 9, .a = 0, .hash = 0x71776ae35aa0f27cull},
    {.slot = 9, .a = 1, .hash = 0x80f4bdb7c86aaff8ull}, {.slot = 9, .a = 2, .hash = 0xdc0989baaa3fa80full},
};

TEST(CityBeasts, PinnedAndRepeatable) {
    for (const Pinned& p : kPinned) {
        const std::string what = std::string(kCity.beast(p.slot)) + " a " + std::to_string(p.a);
        const std::uint64_t h = worldrows::expectPinned(kCity, p.slot, p.a, p.hash, what);
        worldrows::expectSameFor(kCity, p.slot, h, {{p.a, kWorld + p.slot}}, what);
        SCOPED_TRACE(what);
        artbench::expectStateKept(gfx::beastPainterW2(p.slot), p.a, kWorld + p.slot, sizeOf(p.slot));
    }
}

TEST(CityBeasts, SameForAnyIntsTheDragonAside) {
    struct Ints {
        int a, b;
    };
    for (const Beast& b : kBeasts) {
        if (b.slot == 9) continue;
        const gfx::SpritePainter p = gfx::beastPainterW2(b.slot);
        const double S = sizeOf(b.slot);
        const std::uint64_t h = artbench::hash(artbench::paint(p, 0, kWorld + b.slot, S, 128));
        for (Ints i : {Ints{0, 0}, Ints{3, 0}, Ints{-1, 7}, Ints{INT_MIN, INT_MAX}, Ints{1, 29}, Ints{2, 29}})
            EXPECT_EQ(artbench::hash(artbench::paint(p, i.a, i.b, S, 128)), h) << b.name << " " << i.a << ", " << i.b;
    }
}

// The box of the pixels with any ink, in painter units.
TEST(CityBeasts, InkWithinTheCanvas) {
    for (const Beast& b : kBeasts)
        for (int a : b.slot == 9 ? std::vector<int>{0, 1, 2} : std::vector<int>{0})
            worldrows::expectInkWithinHalf(kCity, b.slot, a, std::string(b.name) + " a " + std::to_string(a), {}, {1.0}, 0);
}

// ---- the dragon and its satellites ------------------------------------------------------

TEST(NeonDragon, ThreeLooks) {
    const gfx::SpritePainter dragon = gfx::beastPainterW2(9);
    auto hashOf = [&](int a, int b) { return artbench::hash(artbench::paint(dragon, a, b, 210, 128)); };
    const std::uint64_t main = hashOf(0, 29), segment = hashOf(1, 29), tail = hashOf(2, 29);
    EXPECT_NE(main, segment);
    EXPECT_NE(main, tail);
    EXPECT_NE(segment, tail);
    for (int a : {3, -1, 99, INT_MIN}) EXPECT_EQ(hashOf(a, 29), main) << a;
    EXPECT_EQ(hashOf(1, -4), segment) << "the index is not read";
    EXPECT_EQ(hashOf(2, INT_MAX), tail);
    // The satellites within 105 units of their centres: the tail's long fan
    // reaches 70 from (0, 30), the segment's fins 72 sideways. (The head and
    // trunk stay inside the canvas, ±105 each way, but not that circle: the
    // lowest spines' tips lie about 110 out, at the corners.)
    struct Reach {
        int a;
        double far;
    };
    for (Reach r : {Reach{1, 73}, Reach{2, 102}}) {
        const Picture pic = artbench::paint(dragon, r.a, 29, 300, 600);
        double far = 0;
        for (int y = 0; y < pic.px; ++y)
            for (int x = 0; x < pic.px; ++x)
                if (pic.alpha(x, y) > 0) far = std::max(far, std::hypot(pic.ux(x), pic.uy(y)));
        EXPECT_LE(far, 105) << "look " << r.a;
        EXPECT_NEAR(far, r.far, 2) << "look " << r.a;
    }
}

TEST(NeonDragon, SegmentAndTailMirrorInOutline) {
    // Outlines, fins and crest are symmetric; only the light is not.
    for (int a : {1, 2}) {
        const Picture pic = artbench::paint(gfx::beastPainterW2(9), a, 29, 210, 420);
        EXPECT_GT(artbench::silhouetteIoU(pic, pic, true, false), 0.98) << a;
        EXPECT_GT(artbench::mismatch(pic, pic, true, false), 0.02) << a;
    }
}

// ---- named features -------------------------------------------------------------------------

TEST(CityBeasts, RatTailBeadTwentyTwo) {
    // About (-92.1, 76.9); to the thousandth:
    const game::Vec2 bead = game::ratTailPoint(1, 0.85, 1, 230, 0.5);
    EXPECT_NEAR(bead.x, -92.104, 0.001);
    EXPECT_NEAR(bead.y, 76.848, 0.001);
    const Picture rat = artbench::paint(gfx::beastPainterW2(0), 0, 20, 220, 880);
    const artbench::Colour pink = artbench::meanColour(rat, -92.1, 76.9, 1.5);
    EXPECT_GT(pink.a, 250);
    EXPECT_GT(pink.r, 150);
    EXPECT_GT(pink.r, pink.g + 25);
    EXPECT_GT(pink.r, pink.b + 25);
    // Nothing on the other side, where a tail of the wrong side would hang.
    EXPECT_LT(artbench::colourAt(rat, 92.1, 76.9).a, 8);
}

// ---- to be looked at ------------------------------------------------------------------------

// The sheets at device `scales` and cell sizes `pxs`; `suffix` ends their names.
void writeContactSheets(const std::vector<double>& scales, const std::vector<int>& pxs, const std::string& suffix) {
    const auto extra = [](std::vector<picturesheet::Cell>& cells, int px, double scale) {
        cells.push_back(artbench::sheetCell("dragon segment", gfx::beastPainterW2(9), 1, 29, 210, px, scale));
        cells.push_back(artbench::sheetCell("dragon tail", gfx::beastPainterW2(9), 2, 29, 210, px, scale));
    };
    worldrows::writeSheets(kCity, {.world = "city", .pxs = pxs, .scales = scales, .columns = 12, .wideColumns = 4,
                                   .suffix = suffix, .extra = extra});
}

TEST(CityBeasts, ContactSheets) { writeContactSheets({1.0, 2.0}, {128, 400}, ""); }

// Sampled: every picture at the small cell size and device scale 1, in a sheet of its own.
TEST(CityBeasts, SampledContactSheet) { writeContactSheets({1.0}, {128}, "-sampled"); }

}  // namespace
