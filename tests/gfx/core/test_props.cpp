// The arena prop painters on cairo image surfaces: same pixels twice,
// visible, centred and inside their sprite extent, balanced cairo state;
// the world tables clamp; the pictures that must match or differ do; and a
// contact sheet of every prop for a person to look at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/props.h"
#include "gfx/core/sprites.h"
#include "support/picture_sheet.h"
#include "test_draw_canvas.h"

namespace {

using testcanvas::Canvas;

constexpr double kUnit = 2;  // pixels per painter unit

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
};

// painter(a, b) at kUnit pixels per unit, its origin at the middle of a
// square `extent` units wide.
Picture paint(gfx::SpritePainter p, int a, int b, double extent) {
    const int w = static_cast<int>(extent * kUnit);
    Canvas cv(w, w);
    cairo_translate(cv.cr, w / 2.0, w / 2.0);
    cairo_scale(cv.cr, kUnit, kUnit);
    cairo_matrix_t set;
    cairo_get_matrix(cv.cr, &set);
    p(cv.cr, a, b);
    testcanvas::expectBalanced(cv.cr, w, w, &set);
    return {cv.pixels(), w};
}


void tower(cairo_t* cr, int world, int part) { gfx::paintTower(cr, world, part); }
void obelisk(cairo_t* cr, int world, int) { gfx::paintObelisk(cr, world); }
void spikes(cairo_t* cr, int world, int) { gfx::paintSpikeNest(cr, world); }

// Ink the eye can see: faint antialiasing aside.
testcanvas::Box visible(const Picture& p) {
    testcanvas::Box b{p.w, p.w, -1, -1};
    for (int y = 0; y < p.w; ++y)
        for (int x = 0; x < p.w; ++x)
            if (testcanvas::alphaOf(p.px[static_cast<std::size_t>(y) * p.w + x]) >= 16) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// cutTop: the picture runs a unit or so past the top of its sprite (the
// crab's raised pincers, the gun's muzzle), where the texture cuts it.
void expectGood(const char* name, gfx::SpritePainter p, int a, int b, double extent, bool centred,
                bool cutTop = false) {
    SCOPED_TRACE(std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")");
    const Picture one = paint(p, a, b, extent), two = paint(p, a, b, extent);
    EXPECT_EQ(one.px, two.px) << "not deterministic";
    const testcanvas::Box box = visible(one);
    ASSERT_LE(box.x0, box.x1) << "blank";
    EXPECT_GT(box.x0, 0);
    EXPECT_TRUE(cutTop || box.y0 > 0);
    EXPECT_LT(box.x1, one.w - 1);
    EXPECT_LT(box.y1, one.w - 1);
    if (!centred) return;
    // Centred on the origin within 2 pixels of the sprite as drawn at kUnit.
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, one.w / 2.0, 2 * kUnit);
    EXPECT_NEAR((box.y0 + box.y1) / 2.0, one.w / 2.0, 2 * kUnit);
}

TEST(PropPainters, EveryWorldsPropsAreVisibleCentredAndRepeatable) {
    for (int world = -1; world <= 12; ++world) {
        for (int part = 0; part <= 2; ++part) expectGood("tower", tower, world, part, 80, true);
        expectGood("obelisk", obelisk, world, 0, 80, true);
        expectGood("spikes", spikes, world, 0, 80, true);
        expectGood("burrow", gfx::paintBurrowHole, world, 0, 80, true);
    }
    for (int part : {3, 4}) expectGood("tower", tower, 3, part, 240, false);
    for (int part : {5, 6}) expectGood("tower", tower, 3, part, 420, false);
    expectGood("manhole", gfx::paintManhole, 0, 0, 80, true);
    for (int b = 0; b < 8; ++b) expectGood("bin", gfx::paintTrashCan, 1, b, 64, true);
    expectGood("bin", gfx::paintTrashCan, 0, 0, 64, true);
    expectGood("egg", gfx::paintPigeonEgg, 0, 0, 32, true);
    expectGood("crowbomb", gfx::paintCrowBomb, 0, 0, 56, false);  // the fuse rises above it
    for (int pose = 0; pose <= 2; ++pose) expectGood("crab", gfx::paintSpaceCrab, pose, 0, 48, false, true);
    expectGood("mg", gfx::paintMachineGun, 0, 0, 64, false, true);  // the barrel points up
}

TEST(PropPainters, WorldStoneClampsBothWays) {
    struct Case {
        int world;
        unsigned stone, accent;
    };
    for (const Case c : {Case{.world = -1, .stone = 0xd8c8a8, .accent = 0x60d0ff},
                         Case{.world = 0, .stone = 0xd8c8a8, .accent = 0x60d0ff},
                         Case{.world = 5, .stone = 0x3a2a26, .accent = 0xff6020},
                         Case{.world = 9, .stone = 0x4a2a4a, .accent = 0xffb030},
                         Case{.world = 12, .stone = 0x4a2a4a, .accent = 0xffb030}}) {
        unsigned s = 0, a = 0;
        gfx::worldStone(c.world, &s, &a);
        EXPECT_EQ(s, c.stone) << c.world;
        EXPECT_EQ(a, c.accent) << c.world;
    }
}

std::vector<std::uint32_t> pixels(gfx::SpritePainter p, int a, int b, double extent) {
    return paint(p, a, b, extent).px;
}

TEST(PropPainters, PicturesThatMatchOrDiffer) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        double extent;
        int a1, b1, a2, b2;
        bool same;
    };
    const Case cases[] = {
        {"world 15's tower head is the red mound", tower, 80, 15, 0, 9, 0, true},
        {"world -1's tower head is the red mound", tower, 80, -1, 0, 9, 0, true},
        {"world 8's head is its own", tower, 80, 8, 0, 9, 0, false},
        {"any other part is the head", tower, 80, 4, 7, 4, 0, true},
        {"tower part 1 is the obelisk", tower, 80, 2, 1, 2, 0, false},
        {"spike nests clamp the world", spikes, 80, 14, 0, 9, 0, true},
        {"an obelisk's outline follows its world", obelisk, 80, 3, 0, 4, 0, false},
        {"burrows clamp their soil", gfx::paintBurrowHole, 80, 9, 0, 9, 5, true},
        {"burrows of two worlds differ", gfx::paintBurrowHole, 80, 1, 0, 2, 0, false},
        {"the hare statue ignores the world", tower, 240, 3, 3, 7, 3, true},
        {"the manhole ignores its ints", gfx::paintManhole, 80, 0, 0, 5, 9, true},
        {"a lying can turned a whole round is the same", gfx::paintTrashCan, 64, 1, 8, 1, 0, true},
        {"any non-zero a lies", gfx::paintTrashCan, 64, 3, 1, 1, 1, true},
        {"the crab's walking poses differ", gfx::paintSpaceCrab, 48, 0, 0, 1, 0, false},
        {"the crab ignores b", gfx::paintSpaceCrab, 48, 2, 0, 2, 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixels(c.p, c.a1, c.b1, c.extent) == pixels(c.p, c.a2, c.b2, c.extent), c.same) << c.note;
}

// The rows of a picture whose y (units from the origin) passes keep.
template <typename Keep>
std::vector<std::uint32_t> rows(const Picture& p, Keep keep) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < p.w; ++y)
        if (keep((y + 0.5 - p.w / 2.0) / kUnit))
            out.insert(out.end(), p.px.begin() + y * p.w, p.px.begin() + (y + 1) * p.w);
    return out;
}

// The columns of a picture left of x units.
std::vector<std::uint32_t> leftOf(const Picture& p, double x) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < p.w; ++y)
        for (int c = 0; c < p.w / 2 + x * kUnit; ++c) out.push_back(p.px[static_cast<std::size_t>(y) * p.w + c]);
    return out;
}

TEST(PropPainters, CrabPosesMoveLegsOrClawsOnly) {
    const Picture walk0 = paint(gfx::paintSpaceCrab, 0, 0, 48), walk1 = paint(gfx::paintSpaceCrab, 1, 0, 48),
                  raised = paint(gfx::paintSpaceCrab, 2, 0, 48);
    auto claws = [](double y) { return y < -9; };
    auto body = [](double y) { return y > 0; };
    EXPECT_EQ(rows(walk0, claws), rows(walk1, claws)) << "walking frames keep the claws";
    EXPECT_NE(rows(walk0, body), rows(walk1, body)) << "walking frames move the legs";
    EXPECT_EQ(rows(walk0, body), rows(raised, body)) << "raised claws keep the legs";
    EXPECT_NE(rows(walk0, claws), rows(raised, claws)) << "pose 2 opens the claws";
    // Open pincers reach further out than closed ones.
    auto leftmostClaw = [](const Picture& p) {
        int left = p.w;
        for (int y = 0; (y + 0.5 - p.w / 2.0) / kUnit < -9; ++y)
            for (int x = 0; x < left; ++x)
                if (testcanvas::alphaOf(p.px[static_cast<std::size_t>(y) * p.w + x]) >= 16) left = x;
        return left;
    };
    EXPECT_LT(leftmostClaw(raised), leftmostClaw(walk0));
}

TEST(PropPainters, ALyingCanShowsItsStainsOnlyTowardTheViewer) {
    // Turned a quarter either way, both stains are edge-on and hidden: the
    // can left of its spilling top looks the same.
    const Picture up = paint(gfx::paintTrashCan, 1, 2, 64), down = paint(gfx::paintTrashCan, 1, 6, 64);
    EXPECT_EQ(leftOf(up, 20), leftOf(down, 20));
    // Face up and face down show different stains.
    EXPECT_NE(leftOf(paint(gfx::paintTrashCan, 1, 0, 64), 20), leftOf(paint(gfx::paintTrashCan, 1, 4, 64), 20));
}

TEST(PropPainters, TheStatuesMoonWindowsWaxAndWane) {
    // Window i sits at (-42 + 14 i, 65) in statue units, drawn 1.2 times larger.
    const Picture p = paint(tower, 3, 3, 240);  // the statue
    auto at = [&](int i) {
        const int x = static_cast<int>(p.w / 2.0 + (-42 + 14 * i) * 1.2 * kUnit);
        const int y = static_cast<int>(p.w / 2.0 + 65 * 1.2 * kUnit);
        return testcanvas::colourOf(p.px[static_cast<std::size_t>(y) * p.w + x]);
    };
    const unsigned dim = gfx::pk::dark(0x6a6c80, 0.45);
    const unsigned lit = gfx::pk::mix(dim, gfx::pk::light(0xb080ff, 0.45), 0.95);  // the moon at 0.95
    for (int i : {0, 6}) {
        EXPECT_NEAR(at(i).r, static_cast<int>(dim >> 16), 3) << i;
        EXPECT_NEAR(at(i).b, static_cast<int>(dim & 0xff), 3) << i;
    }
    EXPECT_NEAR(at(3).r, static_cast<int>(lit >> 16), 3);
    EXPECT_NEAR(at(3).b, static_cast<int>(lit & 0xff), 3);
    // Parts 5 and 6 are the statue and its top 1.75 times larger.
    const Picture big = paint(tower, 3, 5, 420), small = paint(tower, 3, 3, 240);
    const testcanvas::Box bb = visible(big), sb = visible(small);
    EXPECT_NEAR((bb.x1 - bb.x0) / static_cast<double>(sb.x1 - sb.x0), 1.75, 0.03);
}

// Each world's tower head, obelisk, spike nest and burrow, then the single
// props and the statue pieces, as a family of pictures
// (support/picture_sheet.h): each painted, inside its cell (the machine gun
// and the space crab reach past theirs, cut as in play), its own, the same
// when painted again. A row of eight cells per two worlds to look at.
TEST(PropPainters, ContactSheet) {
    picturesheet::Family f{.name = "props-sheet", .columns = 8};
    auto cell = [&](const std::string& label, gfx::SpritePainter p, int a, int b, double extent) {
        f.cells.push_back({.label = label,
                           .w = 160,
                           .h = 160,
                           .paint = [=](cairo_t* cr) { return gfx::paintSprite(cr, p, a, b, extent, 160, 160); },
                           .overruns = p == gfx::paintMachineGun || p == gfx::paintSpaceCrab});
    };
    for (int w = 0; w < 10; ++w) {
        const std::string n = " w" + std::to_string(w);
        cell("tower" + n, tower, w, 0, 80);
        cell("obelisk" + n, obelisk, w, 0, 80);
        cell("spikes" + n, spikes, w, 0, 80);
        cell("burrow" + n, gfx::paintBurrowHole, w, 0, 80);
    }
    cell("manhole", gfx::paintManhole, 0, 0, 80);
    cell("trash can", gfx::paintTrashCan, 0, 0, 64);
    cell("trash can 1", gfx::paintTrashCan, 1, 0, 64);
    cell("trash can 1, 3", gfx::paintTrashCan, 1, 3, 64);
    cell("pigeon egg", gfx::paintPigeonEgg, 0, 0, 32);
    cell("crow bomb", gfx::paintCrowBomb, 0, 0, 56);
    cell("space crab 2", gfx::paintSpaceCrab, 2, 0, 48);
    cell("machine gun", gfx::paintMachineGun, 0, 0, 64);
    cell("statue", tower, 3, 3, 240);
    cell("statue top", tower, 3, 4, 240);
    cell("space crab 0", gfx::paintSpaceCrab, 0, 0, 48);
    cell("space crab 1", gfx::paintSpaceCrab, 1, 0, 48);
    picturesheet::checkAndWrite(f);
}

}  // namespace
