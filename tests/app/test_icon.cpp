/*
 * Checks the pixels app::paintWindowIcon draws with cairo, then app::iconToSdl's conversion of a
 * cairo surface. The conversion gets a small surface with known colours, so it is judged apart
 * from the painting. Both tests read pixels as packed 32-bit ARGB words.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>

#include "app/icon.h"

namespace {

// The stride counts bytes, so the row offset is added before the cast to 32-bit pixels. x and y
// must lie inside the surface; nothing checks them.
std::uint32_t at(cairo_surface_t* s, int x, int y) {
    const unsigned char* d = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x];
}

// Opaque and within one step per channel of 0xRRGGBB: cairo's rounding of
// fractional colours is its own business.
::testing::AssertionResult opaqueNear(std::uint32_t p, std::uint32_t rgb) {
    if (p >> 24 != 0xFF) return ::testing::AssertionFailure() << std::hex << p << " not opaque";
    for (int s = 0; s <= 16; s += 8) {
        const int d = int((p >> s) & 0xFF) - int((rgb >> s) & 0xFF);
        if (d < -1 || d > 1) return ::testing::AssertionFailure() << std::hex << p << " vs " << rgb;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Icon, PaintsTheSameDiscRimAndDragonflyEveryTime) {
    cairo_surface_t* a = app::paintWindowIcon();
    cairo_surface_t* b = app::paintWindowIcon();
    ASSERT_EQ(cairo_image_surface_get_width(a), 128);
    ASSERT_EQ(cairo_image_surface_get_height(a), 128);
    const size_t bytes = size_t(cairo_image_surface_get_stride(a)) * 128;
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes), 0);

    EXPECT_EQ(at(a, 0, 0), 0u);                 // corners stay transparent
    EXPECT_EQ(at(a, 127, 127), 0u);
    // 0.24 * 255 = 61.2, which gives 0x3D, and 0.82 * 255 = 209.1, which gives 0xD1.
    EXPECT_TRUE(opaqueNear(at(a, 64, 4), 0x3DD1FF));   // the rim, rgb(0.24, 0.82, 1.0)
    const std::uint32_t disc = at(a, 30, 104);  // below the spread wings
    EXPECT_TRUE(opaqueNear(disc, 0x120D2E));           // the disc, rgb(0.07, 0.05, 0.18)
    // The dragonfly covers the centre with something other than the disc.
    int differ = 0;
    for (int y = 30; y < 100; ++y)
        for (int x = 30; x < 100; ++x) differ += at(a, x, y) != disc;
    // The square holds 70 * 70 = 4900 pixels.
    EXPECT_GT(differ, 500);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
}

TEST(Icon, SdlCopyHasStraightAlpha) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 1);
    cairo_t* cr = cairo_create(s);
    // Cairo stores colour premultiplied, so green is about 64 at alpha 128. Straight alpha divides
    // that out again: 64 * 255 / 128 is about 128.
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_rectangle(cr, 0, 0, 2, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 2, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);

    SDL_Surface* icon = app::iconToSdl(s);
    ASSERT_NE(icon, nullptr);
    const auto* px = static_cast<const std::uint32_t*>(icon->pixels);
    EXPECT_EQ(px[0] >> 24, 0x80u);
    EXPECT_NEAR(int((px[0] >> 16) & 0xFF), 255, 1);
    EXPECT_NEAR(int((px[0] >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(px[2], 0xFF0000FFu);
    // The fourth pixel was never painted; with alpha 0 there is nothing to divide by, and it must
    // stay zero.
    EXPECT_EQ(px[3], 0u);
    SDL_FreeSurface(icon);
    cairo_surface_destroy(s);
}
