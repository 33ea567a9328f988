// The backdrop's pictures on cairo image surfaces: alike every time (also
// two nebulae painted at once), valid premultiplied pixels, the planet's
// disc and halo, the ring's two disjoint halves, the moon's hard edge, the
// two UFOs, and nothing drawn where a surface has no pixels. A contact
// sheet lands in the build tree to be looked at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "gfx/core/sprites.h"
#include "screens/backdrop.h"
#include "support/picture_sheet.h"

namespace {

namespace sky = screens::sky;

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    static int alpha(std::uint32_t p) { return int(p >> 24); }
};

cairo_surface_t* surfaceOf(int w, int h, double scale = 1) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_device_scale(s, scale, scale);
    return s;
}

Image pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    Image img;
    img.w = cairo_image_surface_get_width(s);
    img.h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    img.px.resize(static_cast<std::size_t>(img.w) * img.h);
    for (int y = 0; y < img.h; ++y) std::memcpy(&img.px[std::size_t(y) * img.w], data + y * stride, 4 * img.w);
    return img;
}

// Paints on a fresh w x h surface as a painter thread would: transparent,
// with the GPU scale as device scale (and an optional device offset).
Image paint(const std::function<void(cairo_t*)>& painter, int w, int h, double scale = 1, double offset = 0) {
    cairo_surface_t* s = surfaceOf(w, h, scale);
    cairo_surface_set_device_offset(s, offset, offset);
    cairo_t* cr = cairo_create(s);
    painter(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    Image img = pixelsOf(s);
    cairo_surface_destroy(s);
    return img;
}

// A sprite painter through the sprite kit: `size` units over px pixels.
Image sprite(gfx::SpritePainter painter, int a, double size, int px) {
    return paint([&](cairo_t* cr) { EXPECT_EQ(gfx::paintSprite(cr, painter, a, 0, size, px, px), CAIRO_STATUS_SUCCESS); },
                 px, px);
}

void ringBack(cairo_t* cr) { sky::paintRing(cr, false); }
void ringFront(cairo_t* cr) { sky::paintRing(cr, true); }
void moon(cairo_t* cr) { sky::paintMoon(cr, 0, 0); }

TEST(BackdropPaint, EveryPictureIsAlikeTwiceAndNotBlank) {
    struct Case {
        const char* name;
        void (*paint)(cairo_t*);
        int w, h;
    };
    const Case cases[] = {
        {.name = "galaxy", .paint = sky::paintGalaxy, .w = 256, .h = 256},
        {.name = "planet", .paint = sky::paintPlanet, .w = 160, .h = 160},
        {.name = "back ring", .paint = ringBack, .w = 240, .h = 96},
        {.name = "front ring", .paint = ringFront, .w = 240, .h = 96},
        {.name = "moon", .paint = moon, .w = 96, .h = 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image a = paint(c.paint, c.w, c.h), b = paint(c.paint, c.w, c.h);
        EXPECT_EQ(a.px, b.px);
        int lit = 0;
        for (std::uint32_t p : a.px) lit += Image::alpha(p) > 0;
        EXPECT_GT(lit, c.w * c.h / 20);
    }
}

TEST(BackdropPaint, NebulaIsOpaqueAndAlikeAlsoOnTwoThreadsAtOnce) {
    const Image one = paint(sky::paintNebula, 1024, 576);
    for (std::uint32_t p : one.px) ASSERT_EQ(Image::alpha(p), 255);
    Image a, b;
    std::thread ta([&] { a = paint(sky::paintNebula, 1024, 576); });
    std::thread tb([&] { b = paint(sky::paintNebula, 1024, 576); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.px, one.px);
    EXPECT_EQ(b.px, one.px);
    // Not a flat fill: the band is lighter than the corners.
    auto sum = [](std::uint32_t p) { return int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF); };
    int brightest = 0;
    for (std::uint32_t p : one.px) brightest = std::max(brightest, sum(p));
    EXPECT_GT(brightest, 150);
    int corner = 0;
    for (int y = 556; y < 576; ++y)
        for (int x = 0; x < 20; ++x) corner += sum(one.at(x, y));
    EXPECT_LT(corner / 400, brightest / 3) << "the vignette darkens the corners";
}

// The star dots are the only part placed through cairo: with the surface
// pushed far away they all miss, which leaves the clouds alone to compare
// with. A dot sits at (1024 h41, 576 h43) user units, so at GPU scale 2 only
// those of the upper-left quarter land, each on 2 x 2 device pixels.
TEST(BackdropPaint, NebulaStarsSitInUserUnits) {
    const Image clouds = paint(sky::paintNebula, 1024, 576, 1, -100000);
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const Image img = paint(sky::paintNebula, 1024, 576, scale);
        std::vector<char> near(img.px.size(), 0);
        int landing = 0, shown = 0;
        for (int i = 0; i < 2600; ++i) {
            const double x = scale * 1024 * sky::hashUnit(i, 41), y = scale * 576 * sky::hashUnit(i, 43);
            if (x >= 1024 || y >= 576) continue;
            ++landing;
            for (int dy = -1; dy <= int(scale) + 1; ++dy)
                for (int dx = -1; dx <= int(scale) + 1; ++dx) {
                    const int px = int(x) + dx, py = int(y) + dy;
                    if (px >= 0 && py >= 0 && px < 1024 && py < 576) near[std::size_t(py) * 1024 + px] = 1;
                }
            shown += img.at(int(x), int(y)) != clouds.at(int(x), int(y));
        }
        for (std::size_t k = 0; k < img.px.size(); ++k)
            if (img.px[k] != clouds.px[k]) {
                ASSERT_TRUE(near[k]) << "a dot where no star lands: " << k % 1024 << "," << k / 1024;
            }
        EXPECT_EQ(landing, scale == 1 ? 2600 : landing);
        EXPECT_LT(landing, scale == 1 ? 2601 : 900);
        EXPECT_GT(shown, landing * 3 / 4);
    }
}

TEST(BackdropPaint, PremultipliedPixelsNeverOutshineTheirAlpha) {
    const std::pair<const char*, Image> images[] = {
        {"galaxy", paint(sky::paintGalaxy, 256, 256)},
        {"planet", paint(sky::paintPlanet, 200, 200)},
        {"back ring", paint(ringBack, 300, 120)},
        {"front ring", paint(ringFront, 300, 120)},
    };
    for (const auto& [name, img] : images) {
        SCOPED_TRACE(name);
        for (std::uint32_t p : img.px) {
            const std::uint32_t a = p >> 24;
            ASSERT_LE(p >> 16 & 0xFF, a);
            ASSERT_LE(p >> 8 & 0xFF, a);
            ASSERT_LE(p & 0xFF, a);
        }
    }
}

TEST(BackdropPaint, PlanetDiscIsOpaqueAndItsHaloEndsAt119) {
    const int n = 240;
    const Image img = paint(sky::paintPlanet, n, n);
    int halo = 0;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const double x = 1.2 * (2 * (col + 0.5) / n - 1), y = 1.2 * (2 * (row + 0.5) / n - 1);
            const double d = std::sqrt(x * x + y * y);
            const int a = Image::alpha(img.at(col, row));
            if (d < 1) { ASSERT_EQ(a, 255) << col << "," << row; }
            if (d >= 1.19) { ASSERT_EQ(a, 0) << col << "," << row; }
            if (d >= 1 && d < 1.05 && x < 0 && y < 0) halo += a > 40;
        }
    EXPECT_GT(halo, 20) << "the halo glows toward the light";
    // The day side is lighter than the night side.
    auto sum = [](std::uint32_t p) { return int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF); };
    EXPECT_GT(sum(img.at(70, 70)), sum(img.at(170, 170)) + 60);
}

// One ring pixel the way the painter sees it, for the test's own geometry.
struct RingPoint {
    double I, J, P;
};
RingPoint ringPoint(double x, double y) {
    const double I = x * std::cos(0.32) - y * std::sin(0.32);
    const double J = (x * std::sin(0.32) + y * std::cos(0.32)) / 0.24;
    return {I, J, std::sqrt(I * I + J * J)};
}

TEST(BackdropPaint, RingHalvesAreDisjointAndStayBetweenTheirRadii) {
    const int w = 400, h = 160;
    const Image back = paint(ringBack, w, h), front = paint(ringFront, w, h);
    int inBack = 0, inFront = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const RingPoint p = ringPoint(4 * ((col + 0.5) / w - 0.5), 1.6 * ((row + 0.5) / h - 0.5));
            const int b = Image::alpha(back.at(col, row)), f = Image::alpha(front.at(col, row));
            ASSERT_FALSE(b > 0 && f > 0) << col << "," << row;
            if (!(p.P > 1.32 && p.P < 1.92)) {
                ASSERT_EQ(back.at(col, row), 0u) << col << "," << row;
                ASSERT_EQ(front.at(col, row), 0u) << col << "," << row;
            }
            if (b > 0) { EXPECT_LE(p.J, 0) << col << "," << row; }
            if (f > 0) { EXPECT_GT(p.J, 0) << col << "," << row; }
            inBack += b > 0;
            inFront += f > 0;
        }
    EXPECT_GT(inBack, 1000);
    EXPECT_GT(inFront, 1000);
}

// A point right on the ring's middle line (J = 0) belongs to the far half.
TEST(BackdropPaint, RingPointsOnTheMiddleLineBelongToTheBackHalf) {
    int checked = 0;
    for (double x = 1.40; x < 1.50 && checked < 5; x += 0.001) {
        const double y = -x * std::sin(0.32) / std::cos(0.32);
        if (ringPoint(x, y).J != 0) continue;  // not exactly on the line in doubles
        ++checked;
        EXPECT_GT(Image::alpha(sky::ringAt(x, y, false)), 0) << x;
        EXPECT_EQ(sky::ringAt(x, y, true), 0u) << x;
    }
    EXPECT_EQ(checked, 5);
}

TEST(BackdropPaint, MoonIsAHardEdgedDisc) {
    const int n = 128;
    const Image img = paint(moon, n, n);
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            const double x = 2 * (col + 0.5) / n - 1, y = 2 * (row + 0.5) / n - 1;
            ASSERT_EQ(Image::alpha(img.at(col, row)), x * x + y * y < 1 ? 255 : 0) << col << "," << row;
        }
}

TEST(BackdropPaint, UfoOneIsTheTriangleEveryOtherValueTheCapsule) {
    // 64 units over 128 pixels: unit (x, y) at pixel (64 + 2x, 64 + 2y).
    const Image capsule = sprite(sky::paintUfo, 0, 64, 128);
    for (int variant : {2, -1, 7}) EXPECT_EQ(sprite(sky::paintUfo, variant, 64, 128).px, capsule.px) << variant;
    const Image triangle = sprite(sky::paintUfo, 1, 64, 128);
    EXPECT_NE(triangle.px, capsule.px);

    const std::uint32_t hull = triangle.at(64, 84);  // (0, 10): dark hull between the lights
    EXPECT_EQ(Image::alpha(hull), 255);
    EXPECT_LT(hull >> 16 & 0xFF, 60);
    EXPECT_LT(Image::alpha(capsule.at(64, 84)), 100) << "below the capsule only its halo";
    const std::uint32_t body = capsule.at(64, 64);
    EXPECT_EQ(Image::alpha(body), 255);
    EXPECT_GT(body & 0xFF, 200) << "the capsule is white";
    EXPECT_EQ(triangle.at(64 + 56, 64 - 40), 0u) << "the triangle has no halo";
}

TEST(BackdropPaint, SurfacesWithoutPixelsAreLeftUntouched) {
    const std::pair<const char*, std::function<void(cairo_t*)>> painters[] = {
        {"nebula", sky::paintNebula}, {"galaxy", sky::paintGalaxy}, {"planet", sky::paintPlanet},
        {"back ring", ringBack},       {"front ring", ringFront},    {"moon", moon},
    };
    for (const auto& [name, painter] : painters) {
        SCOPED_TRACE(name);
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* cr = cairo_create(rec);
        painter(cr);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
        cairo_destroy(cr);
        double x = 0, y = 0, w = -1, h = -1;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        cairo_surface_destroy(rec);
        // An image surface of no size has no pixel data either.
        EXPECT_NO_FATAL_FAILURE(paint(painter, 0, 0));
    }
}

// The pictures as families (support/picture_sheet.h): the nebula fills
// its surface; the others each show (on a surface of their own size: they
// paint by its size, so no margin shows past it), none like another, the
// same when painted again. Laid out as the sky shows them, one over
// another, in a sheet to look at.
TEST(BackdropPaint, ContactSheet) {
    const auto cell = [](const char* label, void (*painter)(cairo_t*), int w, int h) {
        return picturesheet::Cell{.label = label, .w = w, .h = h, .paint = [painter](cairo_t* cr) {
                                      painter(cr);
                                      return cairo_status(cr);
                                  }};
    };
    const auto ufo = [](int a) {
        return picturesheet::Cell{.label = "ufo " + std::to_string(a), .w = 128, .h = 128, .paint = [a](cairo_t* cr) {
                                      return gfx::paintSprite(cr, sky::paintUfo, a, 0, 64, 128, 128);
                                  }};
    };
    picturesheet::check({.name = "backdrop nebula", .cells = {cell("nebula", sky::paintNebula, 1024, 576)}, .fills = true});
    picturesheet::check({.name = "backdrop pictures",
                         .cells = {cell("galaxy", sky::paintGalaxy, 256, 256), cell("moon", moon, 96, 96),
                                   cell("back ring", ringBack, 400, 160), cell("planet", sky::paintPlanet, 240, 240),
                                   cell("front ring", ringFront, 400, 160), ufo(0), ufo(1)},
                         .margin = false});
    const std::string path = picturesheet::sheetPath("backdrop_sheet.png");
    if (path.empty()) return;
    const int W = 1024 + 256, H = 576 + 240;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.1);
    cairo_paint(cr);
    auto place = [&](const Image& img, int x, int y) {
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(img.px.data())), CAIRO_FORMAT_ARGB32, img.w,
            img.h, 4 * img.w);
        cairo_set_source_surface(cr, s, x, y);
        cairo_paint(cr);
        cairo_surface_destroy(s);
    };
    place(paint(sky::paintNebula, 1024, 576), 0, 0);
    place(paint(sky::paintGalaxy, 256, 256), 1024, 0);
    place(paint(moon, 96, 96), 1104, 300);
    place(paint(ringBack, 400, 160), 20, 600);
    place(paint(sky::paintPlanet, 240, 240), 100, 576);
    place(paint(ringFront, 400, 160), 20, 600);
    place(sprite(sky::paintUfo, 0, 64, 128), 500, 620);
    place(sprite(sky::paintUfo, 1, 64, 128), 650, 620);
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(sheet);
}

}  // namespace
