// The dragonfly painters and the insect lookups.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "gfx/core/sprites.h"
#include "gfx/play/dragonfly.h"
#include "art/insects/insects.h"
#include "gfx/play/insect.h"
#include "art/beasts/beasts.h"
#include "game/bestiary.h"

namespace {

// A 96 x 96 picture of 100 units, as the sprite cache paints it.
std::vector<std::uint8_t> paintOf(gfx::SpritePainter p, int a, int b) {
    // An ARGB32 row of 96 pixels takes 384 bytes with no padding, which is why opaque can index
    // the copied bytes as y * 96 + x.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
    cairo_t* cr = cairo_create(s);
    EXPECT_EQ(gfx::paintSprite(cr, p, a, b, 100, 96, 96), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly, or drawing still pending could
    // be missed.
    cairo_surface_flush(s);
    const auto* d = cairo_image_surface_get_data(s);
    // The data belongs to the surface, so it is copied out before the surface is destroyed.
    std::vector<std::uint8_t> out(d, d + cairo_image_surface_get_stride(s) * 96);
    cairo_surface_destroy(s);
    return out;
}

// Counts pixels with an alpha above 40 in rows y0 up to but not including y1, so faint edges do
// not count. Alpha is the fourth byte of a pixel on a little-endian machine.
int opaque(const std::vector<std::uint8_t>& px, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 96; ++x) n += px[static_cast<std::size_t>(y * 96 + x) * 4 + 3] > 40;
    return n;
}

TEST(Dragonfly, PaintersAreDeterministicOnAnyThread) {
    for (gfx::SpritePainter p : {gfx::paintDragonfly, gfx::paintDragonflyStill}) {
        // The levels include -1 and 9, which lie outside 0 to 7, so the clamped ends are painted
        // too.
        for (int level : {-1, 0, 3, 7, 9}) {
            const auto a = paintOf(p, level, 2);
            // Without this floor two blank pictures would pass the equality checks that follow.
            EXPECT_GT(opaque(a, 0, 96), 300) << "level " << level;
            EXPECT_EQ(a, paintOf(p, level, 2)) << "level " << level;
            std::vector<std::uint8_t> other;
            // The join comes before the comparison, so other is fully written when it is read. A
            // new thread also starts with fresh thread-local state, so a painter leaning on what
            // an earlier call left behind would show here.
            std::thread([&] { other = paintOf(p, level, 2); }).join();
            EXPECT_EQ(a, other) << "level " << level;
            // Nothing spills into the frame's border rows.
            EXPECT_EQ(opaque(a, 0, 1) + opaque(a, 95, 96), 0) << "level " << level;
        }
        // Levels above 7 must paint exactly as level 7 does.
        EXPECT_EQ(paintOf(p, 9, 4), paintOf(p, 7, 4));
    }
}

// The game-over panel replays the still dragonfly's pixels from a box this
// reach spans: wings that grew past it would be left behind, cut off.
TEST(Dragonfly, StillOneStaysWithinItsReach) {
    const double r = gfx::kDragonflyStillReach;
    for (int level = -1; level <= 9; ++level)
        for (int weapon = 0; weapon < 8; ++weapon) {
            // A null extent makes the recording surface unbounded, so ink outside the reach is
            // measured rather than clipped away. The painter draws around the origin, hence the
            // check from -r to r on both axes.
            cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
            cairo_t* cr = cairo_create(s);
            gfx::paintDragonflyStill(cr, level, weapon);
            cairo_destroy(cr);
            double x = 0, y = 0, w = 0, h = 0;
            cairo_recording_surface_ink_extents(s, &x, &y, &w, &h);
            cairo_surface_destroy(s);
            // An empty or tiny drawing would lie within the reach too, so the width must show that
            // the wings were really drawn.
            EXPECT_GT(w, 60) << "level " << level << " weapon " << weapon;
            EXPECT_TRUE(x >= -r && y >= -r && x + w <= r && y + h <= r)
                << "level " << level << " weapon " << weapon << ": " << x << ", " << y << " .. " << x + w << ", "
                << y + h;
        }
}

TEST(Dragonfly, LevelZeroHasNoAntennae) {
    // Only the antennae reach above y = -33.5 (the eyes glow to -33).
    const int top = static_cast<int>((50 - 33.5) * 0.96);
    EXPECT_EQ(opaque(paintOf(gfx::paintDragonfly, 0, 0), 0, top), 0);
    // The same rows must hold ink at level 1, which proves that the strip looked at is where the
    // antennae are.
    EXPECT_GT(opaque(paintOf(gfx::paintDragonfly, 1, 0), 0, top), 0);
}

TEST(DragonflyLook, LevelsCapAndColourTheWings) {
    // Level -1 is accepted and takes the body of level 0.
    const gfx::InsectLook menu = gfx::dragonflyLook(-1, 3);
    EXPECT_EQ(menu.a, 0);
    EXPECT_EQ(menu.wingColor, 0x9ADCFFu);
    // Level 9 is capped: it gives body 7 and the same wing colour as asking for level 7.
    const gfx::InsectLook top = gfx::dragonflyLook(9, 3);
    EXPECT_EQ(top.a, 7);
    EXPECT_EQ(top.wingKind, 4);
    EXPECT_DOUBLE_EQ(top.wings[0].length, 31 * 1.42);
    EXPECT_EQ(top.wingColor, gfx::dragonflyLook(7, 3).wingColor);
    EXPECT_TRUE(top.rigid);
    EXPECT_EQ(gfx::dragonflyLook(1, 3).wingKind, 0);
}

// Compares the body and the kind, colour and number of wings. The measures of the single wings and
// the rigid flag take no part.
bool sameLook(const gfx::InsectLook& x, const gfx::InsectLook& y) {
    return x.paint == y.paint && x.a == y.a && x.b == y.b && x.size == y.size &&
           x.wingKind == y.wingKind && x.wingColor == y.wingColor && x.wingCount == y.wingCount;
}

TEST(InsectLook, WorldsAndIndicesClamp) {
    // World -3 clamps to 0 and index 20 to 14. insectLook puts the world's number in b, so the
    // expected look gets it by hand before the comparison.
    gfx::InsectLook w0 = gfx::insectLookW0(14);
    w0.b = 0;
    EXPECT_TRUE(sameLook(gfx::insectLook(-3, 20), w0));
    gfx::InsectLook w9 = gfx::insectLookW9(3);
    w9.b = 9;
    EXPECT_TRUE(sameLook(gfx::insectLook(12, 3), w9));
    // Two worlds never share a body sprite.
    EXPECT_NE(gfx::insectLook(0, 3).b, gfx::insectLook(1, 3).b);
    // Ten worlds of fifteen insects each, index 0 to 14, make the 150.
    EXPECT_EQ(gfx::insectSheet().size(), 150u);
    EXPECT_EQ(gfx::insectSheet().front().label, "W1 L0");
    EXPECT_EQ(gfx::insectSheet().back().label, "W10 G2");
}

TEST(Sheets, BossSheetFollowsTheBeastTable) {
    const auto items = gfx::bossSheet();
    // An assertion, because the lines below index up to item 99.
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items[0].label, "1 hedgehog");
    EXPECT_EQ(items[7].label, "8 starfish");
    EXPECT_EQ(items[99].label, "100 swarmqueen");
    // Labels count from 1 but the table from 0, so item 7 reads "8 starfish" and carries b = 7.
    // Each item names its painter directly and leaves look without one.
    for (int i = 0; i < 100; ++i) {
        const gfx::SheetItem& it = items[static_cast<std::size_t>(i)];
        EXPECT_EQ(it.paint, gfx::beastPainter(i));
        EXPECT_EQ(it.a, 0);
        EXPECT_EQ(it.b, i);
        EXPECT_EQ(it.size, game::beastFor(i).size);
        EXPECT_EQ(it.scale, 1.0);
        EXPECT_EQ(it.look.paint, nullptr);
    }
}

}  // namespace
