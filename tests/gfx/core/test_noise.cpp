#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "gfx/core/noise.h"

namespace {

using gfx::noise::RGB;

// Reference values the painters' pictures depend on, to the last bits.
TEST(Noise, ValueMatchesReference) {
    struct Case {
        double x, y;
        unsigned seed;
        double expected;
        const char* note;
    };
    const Case cases[] = {
        {.x = 0, .y = 0, .seed = 0, .expected = 0.0, .note = "seed 0 at the origin hashes to 0"},
        {.x = 0, .y = 0, .seed = 1, .expected = 0.20443756606802738,
         .note = "lattice point: the corner value"},
        {.x = 1, .y = 0, .seed = 0, .expected = 0.25895531528921817, .note = "next column"},
        {.x = 0.5, .y = 0.5, .seed = 7, .expected = 0.32338931103881063, .note = "cell centre"},
        {.x = -0.25, .y = 2.75, .seed = 42, .expected = 0.7563710948896061,
         .note = "negative x lies in cell -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_NEAR(gfx::noise::value(c.x, c.y, c.seed), c.expected, 1e-15);
    }
}

TEST(Noise, FbmMatchesReference) {
    const std::pair<int, double> cases[] = {
        {3, 0.5068554481466142},
        {2, 0.5030633057279371},
        {5, 0.5187399663824026},
    };
    for (const auto& [octaves, expected] : cases) {
        SCOPED_TRACE(octaves);
        EXPECT_NEAR(gfx::noise::fbm(0.3, 0.7, octaves, 5), expected, 1e-15);
    }
}

// value keeps each seed's last cell on its thread; a memo slot shared by
// seeds, or taken over in between, must never change an answer.
TEST(Noise, SameValuesWhateverWasAskedBefore) {
    struct Point {
        double x, y;
        unsigned seed;
    };
    std::vector<Point> points;
    for (unsigned seed = 0; seed < 300; seed += 7)
        for (double t = -3.3; t < 3.3; t += 0.45) points.push_back({.x = 7.1 * t, .y = 0.37 * t - 2, .seed = seed});
    std::vector<double> first;
    for (const Point& p : points) first.push_back(gfx::noise::value(p.x, p.y, p.seed));
    for (std::size_t i = points.size(); i-- > 0;) {
        for (unsigned other = 0; other < 40; ++other) gfx::noise::value(points[i].x + 0.5, points[i].y, other * 977u);
        const double again = gfx::noise::value(points[i].x, points[i].y, points[i].seed);
        ASSERT_EQ(again, first[i]) << "point " << i;
    }
    std::vector<double> elsewhere(points.size());
    std::thread([&] {
        for (std::size_t i = 0; i < points.size(); ++i)
            elsewhere[i] = gfx::noise::value(points[i].x, points[i].y, points[i].seed);
    }).join();
    EXPECT_EQ(elsewhere, first);
}

// Seams at cell borders show up as hard lines in every noise texture.
TEST(Noise, ContinuousAcrossCellBordersAndInRange) {
    const double eps = 1e-9;
    for (int i = -3; i <= 3; ++i) {
        for (double t : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << "border " << i << " at " << t);
            EXPECT_NEAR(gfx::noise::value(i - eps, t, 9), gfx::noise::value(i + eps, t, 9), 1e-6);
            EXPECT_NEAR(gfx::noise::value(t, i - eps, 9), gfx::noise::value(t, i + eps, 9), 1e-6);
        }
    }
    for (double y = -40.0; y < 40.0; y += 0.37) {
        for (double x = -40.0; x < 40.0; x += 0.53) {
            const double v = gfx::noise::value(x, y, 1234567);
            const double f = gfx::noise::fbm(x, y, 4, 1234567);
            ASSERT_TRUE(v >= 0.0 && v <= 1.0) << x << "," << y;
            ASSERT_TRUE(f >= 0.0 && f <= 1.0) << x << "," << y;
        }
    }
}

std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST(NoiseFill, ClampsChannelsAndTreatsNaNAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        RGB colour;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {.colour = {1.2, -0.1, 0.5}, .expected = 0xFFFF0080u},
        {.colour = {nan, 1.0, nan}, .expected = 0xFF00FF00u},
        {.colour = {0.0, 1.0 / 255.0 * 0.49, 254.6 / 255.0}, .expected = 0xFF0000FFu},
        {.colour = {-1e300, 1e300, 0.25}, .expected = 0xFF00FF40u},
    };
    for (const Case& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
        cairo_t* cr = cairo_create(s);
        gfx::noise::fillPixels(cr, 1.0, 0.0, 0.0, [&](double, double) { return c.colour; });
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(pixel(s, x, y), c.expected) << std::hex << c.expected;
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

// Samples at pixel centres, step units apart, row by row, over the whole
// surface whatever the context's transformation and clip.
TEST(NoiseFill, SamplesPixelCentresInRowOrder) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 3.0, 3.0);
    cairo_rectangle(cr, 0, 0, 0.2, 0.2);
    cairo_clip(cr);
    std::vector<std::pair<double, double>> calls;
    gfx::noise::fillPixels(cr, 2.0, 10.0, -4.0, [&](double x, double y) {
        calls.emplace_back(x, y);
        return RGB{x / 20.0, (y + 4.0) / 4.0, 0.0};
    });
    const std::vector<std::pair<double, double>> expected = {
        {11, -3}, {13, -3}, {15, -3}, {11, -1}, {13, -1}, {15, -1},
    };
    EXPECT_EQ(calls, expected);
    // Red follows x, green follows y: the far corner got the far sample.
    EXPECT_EQ(pixel(s, 2, 1), 0xFF000000u | (191u << 16) | (191u << 8));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Rows are addressed by the stride, not by the width: the padding at the
// end of each row belongs to nobody and must stay as it was.
TEST(NoiseFill, KeepsRowPadding) {
    const int width = 5;
    const int height = 4;
    const int stride = 64;
    std::vector<unsigned char> buf(stride * height, 0xAB);
    cairo_surface_t* s = cairo_image_surface_create_for_data(buf.data(), CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(s);
    gfx::noise::fillPixels(cr, 1.0, 0.0, 0.0, [](double, double) { return RGB{0, 0, 0}; });
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < stride; ++x) {
            const unsigned char want = x < 4 * width ? (x % 4 == 3 ? 0xFF : 0x00) : 0xAB;
            ASSERT_EQ(buf[y * stride + x], want) << "row " << y << " byte " << x;
        }
    }
}

// Only 32-bit image surfaces are written. A recording surface has no pixels;
// an A8 surface has one byte per pixel, where writing words would run past
// the end of each row.
TEST(NoiseFill, LeavesOtherTargetsUntouched) {
    int calls = 0;
    auto f = [&](double, double) {
        ++calls;
        return RGB{1, 1, 1};
    };

    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    gfx::noise::fillPixels(cr, 1.0, 0.0, 0.0, f);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    EXPECT_EQ(w * h, 0.0);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(rec);

    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, 7);
    std::vector<unsigned char> buf(stride * 3 + 64, 0x11);
    cairo_surface_t* a8 = cairo_image_surface_create_for_data(buf.data(), CAIRO_FORMAT_A8, 7, 3, stride);
    cr = cairo_create(a8);
    gfx::noise::fillPixels(cr, 1.0, 0.0, 0.0, f);
    cairo_destroy(cr);
    cairo_surface_destroy(a8);
    for (unsigned char b : buf) ASSERT_EQ(b, 0x11);

    EXPECT_EQ(calls, 0);
}

}  // namespace
