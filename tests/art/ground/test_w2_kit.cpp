// The City of Lights kit, props and roofs on a canvas: pairs of drawings
// that must come out the same (or not), the draws a tree takes, the light
// pass, and a contact sheet of the parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/w2_internal.h"
#include "support/picture_sheet.h"

namespace {

using namespace gfx::w2;

// What a drawing leaves: the canvas's pixels and the lights it gathered.
struct Drawn {
    std::vector<std::uint32_t> px;
    Lights lights;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
};

using Draw = std::function<void(Ctx&, Lights&)>;

// A section context drawing on cr, with three neon colours.
Ctx onCanvas(cairo_t* cr) {
    Ctx ctx;
    ctx.cr = cr;
    ctx.neon[0] = 0xff3cc8;
    ctx.neon[1] = 0x3ce8ff;
    ctx.neon[2] = 0xffd23c;
    ctx.warm = 0.6;
    return ctx;
}

Drawn drawn(const Draw& draw) {
    tilebench::Canvas canvas(4, 0x202428, 400);
    Ctx ctx = onCanvas(canvas.cr);
    Drawn d;
    draw(ctx, d.lights);
    d.status = cairo_status(canvas.cr);
    d.px = canvas.pixels();
    return d;
}

bool sameLights(const Lights& a, const Lights& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].r != b[i].r || a[i].rgb != b[i].rgb || a[i].a != b[i].a ||
            a[i].dx != b[i].dx || a[i].dy != b[i].dy)
            return false;
    return true;
}

// A building of the given roof size, its north-west corner at (-30, -25).
Bld building(double w, double h, u32 seed) {
    return {.x = -30, .y = -25, .w = w, .h = h, .height = 30, .rgb = 0x2f2a25, .seed = seed, .roof = 0};
}

using Roof = void (*)(Ctx&, const Bld&, Lights&);
Draw roof(Roof paint, double w, double h, u32 seed) {
    return [=](Ctx& c, Lights& l) { paint(c, building(w, h, seed), l); };
}
Draw sign(int kind) {
    return [=](Ctx& c, Lights&) { neonSign(c.cr, 0, 0, 12, kind, 0.3, 0xff3cc8, true); };
}
const Draw nothing = [](Ctx&, Lights&) {};

TEST(W2Kit, PairsOfDrawings) {
    struct Case {
        const char* what;
        Draw a, b;
        bool same;
    };
    const Case cases[] = {
        {.what = "rr takes half the smaller side for a larger radius",
         .a = [](Ctx& c, Lights&) { rr(c.cr, -20, -8, 40, 16, 50); cairo_fill(c.cr); },
         .b = [](Ctx& c, Lights&) { rr(c.cr, -20, -8, 40, 16, 8); cairo_fill(c.cr); }, .same = true},
        {.what = "rr with a smaller radius is another shape",
         .a = [](Ctx& c, Lights&) { rr(c.cr, -20, -8, 40, 16, 50); cairo_fill(c.cr); },
         .b = [](Ctx& c, Lights&) { rr(c.cr, -20, -8, 40, 16, 3); cairo_fill(c.cr); }, .same = false},
        {.what = "neon kind 10 is the arrow", .a = sign(10), .b = sign(0), .same = true},
        {.what = "neon kind 19 is the bolt", .a = sign(19), .b = sign(9), .same = true},
        {.what = "neon kind -3 is the bolt", .a = sign(-3), .b = sign(9), .same = true},
        {.what = "neon kind -10 is the arrow", .a = sign(-10), .b = sign(0), .same = true},
        {.what = "neon kind 3 is not the bolt", .a = sign(3), .b = sign(9), .same = false},
        {.what = "roofTower under 14 units draws nothing", .a = roof(roofTower, 13.9, 40, 7), .b = nothing,
         .same = true},
        {.what = "roofTower under 14 units deep draws nothing", .a = roof(roofTower, 40, 13.9, 7), .b = nothing,
         .same = true},
        {.what = "roofTower of 14 units draws", .a = roof(roofTower, 14, 40, 7), .b = nothing, .same = false},
        {.what = "roofCity under 18 units draws nothing", .a = roof(roofCity, 17.9, 40, 7), .b = nothing, .same = true},
        {.what = "roofCity under 18 units deep draws nothing", .a = roof(roofCity, 40, 17.9, 7), .b = nothing,
         .same = true},
        {.what = "roofCity of 18 units draws", .a = roof(roofCity, 18, 40, 7), .b = nothing, .same = false},
        {.what = "roofGarden under 19 units is roofCity", .a = roof(roofGarden, 18.9, 40, 9),
         .b = roof(roofCity, 18.9, 40, 9), .same = true},
        {.what = "roofGarden under 19 units deep is roofCity", .a = roof(roofGarden, 50, 18.9, 11),
         .b = roof(roofCity, 50, 18.9, 11), .same = true},
        {.what = "roofGarden of 19 units is a garden", .a = roof(roofGarden, 50, 19, 11),
         .b = roof(roofCity, 50, 19, 11), .same = false},
        // A seed equal to the painter's constant gets the generator of seed 1.
        {.what = "roofTower seed 0x70E7", .a = roof(roofTower, 60, 50, 0x70e7), .b = roof(roofTower, 60, 50, 0x70e6),
         .same = true},
        {.what = "roofCity seed 0xA11CE", .a = roof(roofCity, 70, 60, 0xa11ce), .b = roof(roofCity, 70, 60, 0xa11cf),
         .same = true},
        {.what = "roofGarden seed 0x6A4D", .a = roof(roofGarden, 60, 50, 0x6a4d), .b = roof(roofGarden, 60, 50, 0x6a4c),
         .same = true},
        {.what = "another seed, another roof", .a = roof(roofCity, 70, 60, 0xa11ce),
         .b = roof(roofCity, 70, 60, 0xa11cd), .same = false},
        {.what = "an empty flush leaves the surface alone", .a = [](Ctx& c, Lights& l) { flush(c.cr, l); },
         .b = nothing, .same = true},
    };
    for (const Case& c : cases) {
        const Drawn a = drawn(c.a), b = drawn(c.b);
        EXPECT_EQ(a.status, CAIRO_STATUS_SUCCESS) << c.what;
        EXPECT_EQ(a.px == b.px && sameLights(a.lights, b.lights), c.same) << c.what;
    }
}

// A parked car is the same car as a driving one; only the driving one
// gathers its head and tail lights and its beam.
TEST(W2Kit, CarsLightsOnlyWhenGivenAnArray) {
    const Drawn parked = drawn([](Ctx& c, Lights&) { car(c.cr, 0, 0, 0.4, 0x8a2c2a, nullptr, 15); });
    const Drawn driving = drawn([](Ctx& c, Lights& l) { car(c.cr, 0, 0, 0.4, 0x8a2c2a, &l, 15); });
    EXPECT_EQ(parked.px, driving.px);
    EXPECT_TRUE(parked.lights.empty());
    ASSERT_EQ(driving.lights.size(), 6u);
    int beams = 0;
    for (const Light& l : driving.lights) beams += l.dx != 0 || l.dy != 0;
    EXPECT_EQ(beams, 1);
}

// A tree takes 2 + lobes + 10 draws: 16, 17 and 18 for four to six lobes.
TEST(W2Kit, TreesTakeTheirDraws) {
    for (int lobes : {4, 5, 6}) {
        u32 seed = 1;
        while (4 + static_cast<int>(3 * Rng(seed).unit()) != lobes) ++seed;
        Rng used(seed);
        drawn([&](Ctx& c, Lights&) { tree(c.cr, 0, 0, 20, 0x2e4a24, used); });
        Rng counted(seed);
        for (int k = 0; k < 2 + lobes + 10; ++k) counted.next();
        EXPECT_EQ(used.s, counted.s) << lobes << " lobes";
    }
}

// A flush draws its lights additively and empties the array, keeping its
// storage.
TEST(W2Kit, FlushAddsAndEmpties) {
    Lights kept;
    const Drawn d = drawn([&](Ctx& c, Lights& l) {
        l.push_back({.x = 0, .y = 0, .r = 20, .rgb = 0xffd59a, .a = 0.5});
        l.push_back({.x = 30, .y = 0, .r = 1.5, .rgb = 0xff3030, .a = 1});
        l.push_back({.x = -30, .y = 10, .r = 25, .rgb = 0xfff0d0, .a = 0.3, .dx = 0, .dy = -1});
        const std::size_t capacity = l.capacity();
        flush(c.cr, l);
        EXPECT_TRUE(l.empty());
        EXPECT_EQ(l.capacity(), capacity);
        kept = l;
    });
    tilebench::Canvas plain(4, 0x202428, 400);
    const std::vector<std::uint32_t> before = plain.pixels();
    int brighter = 0, darker = 0;
    for (std::size_t i = 0; i < d.px.size(); ++i) {
        brighter += tilebench::brightness(d.px[i] & 0xffffff) > tilebench::brightness(before[i] & 0xffffff);
        darker += tilebench::brightness(d.px[i] & 0xffffff) < tilebench::brightness(before[i] & 0xffffff);
    }
    EXPECT_GT(brighter, 1000);
    EXPECT_EQ(darker, 0) << "light only adds";
}

// The kit's parts, each on a canvas of its own, as a family of pictures
// (support/picture_sheet.h): each draws something (none equals the bare
// canvas), none equals another, the same when drawn again. Side by side
// in a sheet to look at.
TEST(W2Kit, SheetToLookAt) {
    const std::vector<std::pair<std::string, Draw>> parts = {
        {"cars", [](Ctx& c, Lights& l) { car(c.cr, -8, 0, 0, 0x8a2c2a, &l, 10); car(c.cr, 8, 0, 2.5, 0x2c4c7c, &l, 15); }},
        {"lamp", [](Ctx& c, Lights& l) { lamp(c.cr, 0, 0, 0xffcf80, l, 20, 0.2); }},
        {"neon signs",
         [](Ctx& c, Lights&) {
             for (int k = 0; k < 10; ++k)
                 neonSign(c.cr, -30 + 15 * (k % 5), -10 + 20 * (k / 5), 5, k, 0, 0x3ce8ff, k % 2 == 0);
         }},
        {"trees", [](Ctx& c, Lights&) { Rng r(3); tree(c.cr, -15, 0, 12, 0x2e4a24, r); tree(c.cr, 15, 0, 9, 0x1a3e3a, r); }},
        {"moth, prop", [](Ctx& c, Lights&) { moth(c.cr, -10, 0, 0.5, 4); prop(c.cr, 5, -8, 20, 14, 0x5e626c, 6); }},
        {"tank, fan", [](Ctx& c, Lights&) { tank(c.cr, -12, 0, 9); fan(c.cr, 14, 0, 9, 0.7); }},
        {"tower 21", roof(roofTower, 60, 50, 21)},
        {"tower 24", roof(roofTower, 60, 50, 24)},
        {"city 5", roof(roofCity, 70, 60, 5)},
        {"city 8", roof(roofCity, 70, 60, 8)},
        {"garden 2", roof(roofGarden, 60, 50, 2)},
        {"garden 6", roof(roofGarden, 60, 50, 6)},
        {"cobble", [](Ctx& c, Lights&) { cobble(c.cr, 1); }},
        {"mottle", [](Ctx& c, Lights&) { mottle(c.cr, 1, 1.0 / 3); }},
        {"blob", [](Ctx& c, Lights&) { blobPath(c.cr, 0, 0, 30, 1.3); src(c.cr, 0x0e2236); cairo_fill(c.cr); }},
        {"bare canvas", [](Ctx&, Lights&) {}},
    };
    constexpr int kSide = 400;
    picturesheet::Family f{.name = "ground_w2_kit", .fills = true};
    for (const auto& [label, draw] : parts)
        f.cells.push_back({.label = label, .w = kSide, .h = kSide, .paint = [draw = draw](cairo_t* cr) {
                               // As on a tilebench::Canvas: a dark ground, 4 pixels a unit about the middle.
                               cairo_set_source_rgb(cr, 0x20 / 255.0, 0x24 / 255.0, 0x28 / 255.0);
                               cairo_paint(cr);
                               cairo_translate(cr, kSide / 2.0, kSide / 2.0);
                               cairo_scale(cr, 4, 4);
                               Ctx ctx = onCanvas(cr);
                               Lights lights;
                               draw(ctx, lights);
                               flush(cr, lights);
                               return cairo_status(cr);
                           }});
    std::vector<picturesheet::Picture> pictures = picturesheet::check(f);
    pictures.pop_back();
    picturesheet::writeSheet(f.name, pictures, 5);
}

}  // namespace
