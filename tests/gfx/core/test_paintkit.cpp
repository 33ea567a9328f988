/*
 * Checks the paint kit's colour arithmetic, gradient sources, insect wings, body parts and
 * mirrored outlines against tables, pixel probes and each other. Wing tests share one transform,
 * and wingPixel repeats its mapping to turn wing coordinates into pixels, so the two must change
 * together. The part tests draw from one table, partCases, once for looks and once for the state
 * of the context. Pictures are compared as copied pixel vectors, which outlive their canvases and
 * can be handed between threads. expectBalanced spoils the context it inspects, so it is the last
 * call on a canvas.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "gfx/core/paintkit.h"
#include "test_draw_canvas.h"

// cairo is not built for ThreadSanitizer: its lock-free object pools look
// like races to it. Races on the kit's own data are still reported.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcairo.so.2\n"; }

namespace {

using testcanvas::Canvas;
using testcanvas::colourOf;
using testcanvas::pathOf;
using testcanvas::PathPoints;
namespace pk = gfx::pk;

TEST(PaintKitColour, ArithmeticTable) {
    // NaN compares false with everything, so clamping has to send it to one end deliberately; for
    // mix that end is a.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* note;
        // Computed while the table is built, so every kit call has run before the first
        // comparison.
        unsigned got, expected;
    };
    // Each channel is handled alone and rounded to nearest. A quarter of the way from 0x20 to 0xA0
    // is 0x20 + 0x80 / 4 = 0x40; light moves toward 255, so 0x10 at 0.3 becomes 16 + 239 * 0.3 =
    // 87.7, which is 0x58; dark scales toward 0, so 0x10 becomes 11.2, which is 0x0B.
    const Case cases[] = {
        {.note = "black-white half way rounds 127.5 up", .got = pk::mix(0x000000, 0xFFFFFF, 0.5),
         .expected = 0x808080},
        {.note = "quarter way per channel", .got = pk::mix(0x204060, 0xA0C0E0, 0.25),
         .expected = 0x406080},
        {.note = "t above 1 is b", .got = pk::mix(0x123456, 0xABCDEF, 2.0), .expected = 0xABCDEF},
        {.note = "t below 0 is a", .got = pk::mix(0x123456, 0xABCDEF, -1.0), .expected = 0x123456},
        {.note = "NaN t is a", .got = pk::mix(0x123456, 0xABCDEF, nan), .expected = 0x123456},
        {.note = "top byte ignored", .got = pk::mix(0xFF000000u, 0x7F0000FFu, 1.0),
         .expected = 0x0000FF},
        {.note = "light", .got = pk::light(0x102030, 0.3), .expected = 0x58636E},
        {.note = "dark", .got = pk::dark(0x102030, 0.3), .expected = 0x0B1622},
        {.note = "light 1 is white", .got = pk::light(0x3C8A2E, 1.0), .expected = 0xFFFFFF},
        {.note = "dark 1 is black", .got = pk::dark(0x3C8A2E, 1.0), .expected = 0x000000},
        {.note = "light clamps t", .got = pk::light(0x3C8A2E, 7.0), .expected = 0xFFFFFF},
        {.note = "dark clamps t", .got = pk::dark(0x3C8A2E, -7.0), .expected = 0x3C8A2E},
        {.note = "hue 0 keeps red", .got = pk::hue(0xFF0000, 0), .expected = 0xFF0000},
        {.note = "hue 90 turns red to violet", .got = pk::hue(0xFF0000, 90), .expected = 0x7700FF},
        {.note = "hue 180 clamps channels", .got = pk::hue(0xFF0000, 180), .expected = 0x009899},
        {.note = "hue -40", .got = pk::hue(0x20A0F0, -40), .expected = 0x5F6FFF},
        {.note = "hue 35", .got = pk::hue(0x3C8A2E, 35), .expected = 0x57830B},
        {.note = "grey has no hue", .got = pk::hue(0x808080, 123), .expected = 0x808080},
        {.note = "a full turn", .got = pk::hue(0x3C8A2E, 395), .expected = pk::hue(0x3C8A2E, 35)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.note << std::hex << " got " << c.got;
}

// A gradient source carries its stops in order, the colours unpacked and
// an alpha left out as opaque, and the context holds its only reference.
TEST(PaintKitGradients, SourcesCarryTheirStopsAndAreTheContextsAlone) {
    struct Case {
        const char* note;
        std::function<void(cairo_t*)> set;
        cairo_pattern_type_t type;
    };
    const Case cases[] = {
        {.note = "linear",
         .set =
             [](cairo_t* cr) {
                 // The middle stop omits its alpha and must read back as 1, while the last one
                 // states 0, which must not be mistaken for an omitted value.
                 pk::linearSource(cr, 0, 0, 10, 5, {{0, 0xFF8000, 0.5}, {0.4, 0x0000FF}, {1, 0x336699, 0}});
             },
         .type = CAIRO_PATTERN_TYPE_LINEAR},
        {.note = "radial",
         .set =
             [](cairo_t* cr) {
                 // The same stops as in the linear row, so that one table of wanted values serves
                 // both.
                 pk::radialSource(cr, 1, 2, 0, 3, 4, 9, {{0, 0xFF8000, 0.5}, {0.4, 0x0000FF}, {1, 0x336699, 0}});
             },
         .type = CAIRO_PATTERN_TYPE_RADIAL},
    };
    struct Want {
        double at, r, g, b, a;
    };
    // Bytes become fractions of 255: 0xFF8000 is 1, 128 / 255, 0.
    const Want want[] = {
        {0, 1, 128 / 255.0, 0, 0.5}, {0.4, 0, 0, 1, 1}, {1, 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cairo_t* cr = cairo_create(s);
        c.set(cr);
        // A borrowed pointer: cairo_get_source adds no reference, so it must not be destroyed here
        // and is good only while cr keeps this source. A count of 2 below would mean the kit kept
        // a reference, and the pattern would outlive the context.
        cairo_pattern_t* p = cairo_get_source(cr);
        EXPECT_EQ(cairo_pattern_get_type(p), c.type);
        EXPECT_EQ(cairo_pattern_get_reference_count(p), 1u) << "the pattern is the context's alone";
        int n = 0;
        ASSERT_EQ(cairo_pattern_get_color_stop_count(p, &n), CAIRO_STATUS_SUCCESS);
        // Must hold before the loop, which indexes the three wanted stops by i.
        ASSERT_EQ(n, 3);
        for (int i = 0; i < n; ++i) {
            Want got{};
            cairo_pattern_get_color_stop_rgba(p, i, &got.at, &got.r, &got.g, &got.b, &got.a);
            // Exact comparison is possible because cairo returns the doubles it was given; the kit
            // has to arrive at the very same quotients.
            EXPECT_EQ(got.at, want[i].at) << i;
            EXPECT_EQ(got.r, want[i].r) << i;
            EXPECT_EQ(got.g, want[i].g) << i;
            EXPECT_EQ(got.b, want[i].b) << i;
            EXPECT_EQ(got.a, want[i].a) << i;
        }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

// Wings are drawn at 1.8x about the middle of a 128 px canvas.
constexpr int kWingPx = 128;
constexpr double kWingScale = 1.8;

// Puts the wing's origin at pixel (64, 64). Scaling comes second, so the shift itself is in
// pixels.
void wingTransform(cairo_t* cr) {
    cairo_translate(cr, kWingPx / 2.0, kWingPx / 2.0);
    cairo_scale(cr, kWingScale, kWingScale);
}

std::vector<std::uint32_t> paintWing(int kind, unsigned c) {
    Canvas cv(kWingPx, kWingPx);
    wingTransform(cv.cr);
    pk::wing(cv.cr, kind, c);
    return cv.pixels();
}

// Takes wing coordinates, not pixels. (8, -2) becomes 64 + 14.4 and 64 - 3.6, truncated to pixel
// (78, 60). px must come from paintWing, whose row length is kWingPx.
std::uint32_t wingPixel(const std::vector<std::uint32_t>& px, double fx, double fy) {
    const int x = static_cast<int>(kWingPx / 2.0 + fx * kWingScale);
    const int y = static_cast<int>(kWingPx / 2.0 + fy * kWingScale);
    return px[static_cast<size_t>(y) * kWingPx + x];
}

// Blue leads and red is weakest, which the check for a warm glow relies on: red can only overtake
// blue if the wing adds it.
const unsigned kWingColour = 0x4080FF;

TEST(PaintKitWing, EveryKindIsRepeatableAndStaysInItsFrame) {
    // Kinds 0 to 8 differ from one another; -1 and 9 step just past either end and must be drawn
    // too.
    for (int kind = -1; kind <= 9; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const auto first = paintWing(kind, kWingColour);
        EXPECT_EQ(first, paintWing(kind, kWingColour));
        // Needed before the box checks: an empty picture yields the box 128, 128, -1, -1, which
        // would satisfy all four limits.
        ASSERT_FALSE(testcanvas::blank(first));
        // The frame is x -28..32, y -26..22; the halo strokes add 1.2.
        const testcanvas::Box b = testcanvas::inkBox(first, kWingPx, kWingPx);
        // The limits are the frame plus 1.2 for the halo and 0.3 to spare, scaled. On the left
        // that is 28 + 1.5 = 29.5, and 64 - 53.1 truncates to pixel 10; on the right 32 + 1.5
        // gives pixel 124.
        EXPECT_GE(b.x0, static_cast<int>(64 - 29.5 * kWingScale));
        EXPECT_LE(b.x1, static_cast<int>(64 + 33.5 * kWingScale));
        EXPECT_GE(b.y0, static_cast<int>(64 - 27.5 * kWingScale));
        EXPECT_LE(b.y1, static_cast<int>(64 + 23.5 * kWingScale));
    }
}

TEST(PaintKitWing, KindsDifferAndUnknownKindsShareThePlainLook) {
    std::map<int, std::vector<std::uint32_t>> pic;
    // Each kind is painted once and kept, since the pairs below would otherwise repaint the same
    // wings many times.
    for (int kind = -1; kind <= 9; ++kind) pic[kind] = paintWing(kind, kWingColour);
    EXPECT_EQ(pic[-1], pic[9]);
    // Kind 8 is itself the plain look, which is why the pairwise comparison can include it but
    // stops short of 9.
    EXPECT_EQ(pic[8], pic[9]);
    for (int a = 0; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) EXPECT_NE(pic[a], pic[b]) << "kinds " << a << " and " << b;
}

TEST(PaintKitWing, MarksShowWhereTheyBelong) {
    // Kind 2's eye spot has a near-black pupil at (8, -2).
    const auto eyeSpot = colourOf(wingPixel(paintWing(2, kWingColour), 8, -2));
    EXPECT_GT(eyeSpot.a, 230);
    EXPECT_LT(eyeSpot.r + eyeSpot.g + eyeSpot.b, 3 * 40);
    // Kind 7 glows warm toward its tip; the plain look in the same place
    // keeps the blue of the colour.
    const auto ember = colourOf(wingPixel(paintWing(7, kWingColour), 20, 3));
    // The control for the ember: same spot and same colour, so a red lead there comes from kind 7
    // and not from the wing's base colour.
    const auto plain = colourOf(wingPixel(paintWing(9, kWingColour), 20, 3));
    EXPECT_GT(ember.r, ember.b);
    EXPECT_GT(plain.b, plain.r);
    // A wing is see-through except for its marks and veins.
    EXPECT_LT(colourOf(wingPixel(paintWing(3, kWingColour), 0, 8)).a, 200);
}

// Painter threads call the kit side by side; nothing may be shared.
TEST(PaintKitWing, SamePicturesOnConcurrentPainterThreads) {
    // Painted on this thread before any other starts, so the reference pictures come from
    // undisturbed calls.
    std::vector<std::vector<std::uint32_t>> expected;
    for (int kind = 0; kind <= 8; ++kind) expected.push_back(paintWing(kind, kWingColour));
    // Sized before the threads start and never resized, so the references they capture stay valid.
    // Each thread appends to its own entry only and needs no lock.
    std::vector<std::vector<std::vector<std::uint32_t>>> got(4);
    std::vector<std::thread> threads;
    for (auto& out : got) {
        threads.emplace_back([&out] {
            for (int round = 0; round < 3; ++round)
                for (int kind = 0; kind <= 8; ++kind) out.push_back(paintWing(kind, kWingColour));
        });
    }
    // All results are read after the joins, on the test's own thread. Each thread made three
    // rounds of nine pictures, so picture 10 is compared with expected[10 % 9], kind 1.
    for (auto& t : threads) t.join();
    for (const auto& out : got)
        for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], expected[i % expected.size()]) << "picture " << i;
}

TEST(PaintKitWing, LeavesTheContextAsItFoundIt) {
    for (int kind = -1; kind <= 9; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Canvas cv(kWingPx, kWingPx);
        wingTransform(cv.cr);
        cairo_matrix_t set;
        // The transform is not the identity here, so expectBalanced has to be told which matrix
        // the wing should leave behind.
        cairo_get_matrix(cv.cr, &set);
        cairo_set_line_cap(cv.cr, CAIRO_LINE_CAP_SQUARE);
        // A path is left pending on purpose. Unlike softShadowFromPath, wing does not keep the
        // caller's path: afterwards there must be no current point at all.
        cairo_move_to(cv.cr, 1, 1);
        cairo_line_to(cv.cr, 5, 1);
        pk::wing(cv.cr, kind, kWingColour);
        EXPECT_FALSE(cairo_has_current_point(cv.cr)) << "path left behind";
        EXPECT_EQ(cairo_get_line_cap(cv.cr), CAIRO_LINE_CAP_SQUARE) << "the round veins' cap leaked";
        testcanvas::expectBalanced(cv.cr, kWingPx, kWingPx, &set);
    }
}

// One row per kit part, drawn on a 64 px canvas: repeatable, not blank,
// inside the box its geometry allows, and the colour right at a feature.
struct PartCase {
    const char* name;
    std::function<void(cairo_t*)> draw;
    // Inclusive pixel limits: a glow of radius 10 about 32 spans 22 to 42, so its last pixel is
    // 41. Strokes need room for their caps, so the line from 10 to 54, 4 wide, is allowed 8 to 55.
    testcanvas::Box allowed;
    int fx, fy;  // feature pixel
    std::function<bool(const testcanvas::Colour&)> looksRight;
};

std::vector<PartCase> partCases() {
    // These predicates read straight, unpremultiplied channels and ask only for a range or a
    // leading channel, so that shading may vary. Alpha is tested too, because a faint pixel says
    // little about colour.
    auto whitish = [](const testcanvas::Colour& c) { return c.a > 235 && c.r > 235 && c.g > 180 && c.b > 180; };
    auto greenest = [](const testcanvas::Colour& c) { return c.a > 200 && c.g > c.r && c.g > c.b; };
    auto bluest = [](const testcanvas::Colour& c) { return c.a > 200 && c.b > c.r && c.b > c.g; };
    auto reddest = [](const testcanvas::Colour& c) { return c.a > 200 && c.r > c.g && c.r > c.b; };
    return {
        {"glowDot", [](cairo_t* cr) { pk::glowDot(cr, 32, 32, 10, 0xFF0000, 1.0); }, {22, 22, 41, 41}, 32, 32, whitish},
        {"eye", [](cairo_t* cr) { pk::eye(cr, 32, 32, 8, 0x30C040); }, {16, 16, 47, 47}, 33, 35, greenest},
        {"tiny eye", [](cairo_t* cr) { pk::eye(cr, 32, 32, 1, 0x30C040); }, {30, 30, 33, 33}, 32, 32,
         [](const testcanvas::Colour& c) { return c.a > 0; }},
        {"gem", [](cairo_t* cr) { pk::gem(cr, 32, 32, 8, 0x3050FF); }, {14, 14, 49, 49}, 33, 36, bluest},
        {"segment", [](cairo_t* cr) { pk::segment(cr, 32, 32, 14, 6, 0xC04020, 0.5); }, {17, 17, 46, 46}, 34, 33,
         reddest},
        {"glass", [](cairo_t* cr) { pk::glass(cr, 32, 32, 12, 8, 0x2080FF); }, {19, 23, 44, 40}, 36, 36, bluest},
        {"line", [](cairo_t* cr) { pk::line(cr, 10, 32, 54, 32, 4, 0x00FF00, 1.0); }, {8, 30, 55, 33}, 32, 31,
         [](const testcanvas::Colour& c) { return c.a == 255 && c.r == 0 && c.g == 255 && c.b == 0; }},
        {"energyLine", [](cairo_t* cr) { pk::energyLine(cr, 10, 32, 54, 32, 0xFF2020, 2); }, {7, 29, 56, 34}, 32, 31,
         reddest},
        {"antenna", [](cairo_t* cr) { pk::antenna(cr, 20, 50, 40, 14, 6, 0x806040, 0xFFE060); }, {17, 11, 43, 51},
         40, 14, [](const testcanvas::Colour& c) { return c.a > 200 && c.r > 200 && c.g > 180; }},
        {"filigree", [](cairo_t* cr) { pk::filigree(cr, 12, 40, 52, 24, 0.3, 0xD4A017); }, {6, 10, 60, 56}, 12, 40,
         [](const testcanvas::Colour& c) { return c.a > 0; }},
        {"rivets", [](cairo_t* cr) { pk::rivets(cr, 10, 32, 54, 32, 5, 0xFFFFFF); }, {9, 31, 54, 32}, 32, 31,
         [](const testcanvas::Colour& c) { return c.a > 0 && c.a <= 179 && c.r == 255; }},
        {"chitin sides",
         [](cairo_t* cr) {
             // The half outline is given about the axis x = 0, so the origin moves to the canvas
             // middle first. The point (12, -4) then lands on (44, 28) and its mirror image on
             // (20, 28).
             cairo_translate(cr, 32, 32);
             pk::bothSidesChitin(cr, {0, -10, 12, -4, 10, 8, 0, 12}, 0x40A060);
         },
         {19, 21, 44, 44}, 38, 36, [](const testcanvas::Colour& c) { return c.a > 200 && c.g > c.r + 30; }},
        {"metal sides",
         [](cairo_t* cr) {
             // Same half outline as the chitin row, hence the same box and feature pixel.
             cairo_translate(cr, 32, 32);
             pk::bothSidesMetal(cr, {0, -10, 12, -4, 10, 8, 0, 12}, 0x3060C0);
         },
         {19, 21, 44, 44}, 38, 36, bluest},
        {"mirrored chitin",
         [](cairo_t* cr) {
             cairo_translate(cr, 32, 32);
             // Order matters: mirrored only builds the path, and chitin then paints the path it
             // finds.
             pk::mirrored(cr, {0, -12, 9, -2, 6, 10, 0, 12});
             pk::chitin(cr, 0xB03030, -10, -12, 10, 12, 1.0);
         },
         {22, 19, 41, 44}, 32, 34, reddest},
    };
}

TEST(PaintKitParts, RepeatableInsideTheirBoxAndPlausiblyColoured) {
    for (const PartCase& c : partCases()) {
        SCOPED_TRACE(c.name);
        // Two runs on separate canvases: any state the kit carried from one call to the next could
        // show up as a difference.
        std::vector<std::uint32_t> runs[2];
        for (auto& px : runs) {
            Canvas cv(64, 64);
            cairo_save(cv.cr);
            c.draw(cv.cr);
            cairo_restore(cv.cr);
            px = cv.pixels();
        }
        EXPECT_EQ(runs[0], runs[1]);
        // An empty picture would pass the four box limits, as its box is 64, 64, -1, -1.
        ASSERT_FALSE(testcanvas::blank(runs[0]));
        const testcanvas::Box b = testcanvas::inkBox(runs[0], 64, 64);
        EXPECT_GE(b.x0, c.allowed.x0);
        EXPECT_GE(b.y0, c.allowed.y0);
        EXPECT_LE(b.x1, c.allowed.x1);
        EXPECT_LE(b.y1, c.allowed.y1);
        const testcanvas::Colour at = colourOf(runs[0][c.fy * 64 + c.fx]);
        EXPECT_TRUE(c.looksRight(at)) << "argb " << at.a << " " << at.r << " " << at.g << " " << at.b;
    }
}

TEST(PaintKitParts, LeaveTheContextBalanced) {
    for (const PartCase& c : partCases()) {
        SCOPED_TRACE(c.name);
        Canvas cv(64, 64);
        // This pair exposes both kinds of imbalance. A part that leaves a save open has it popped
        // by the restore below, so this save remains and expectBalanced's own restore succeeds
        // when it should fail. A part that restores once too often uses up this save, and the
        // restore below puts the context in error.
        cairo_save(cv.cr);
        c.draw(cv.cr);
        cairo_identity_matrix(cv.cr);  // some rows translate first
        cairo_restore(cv.cr);
        testcanvas::expectBalanced(cv.cr, 64, 64);
    }
}

// The two sides of a symmetric body mirror each other pixel for pixel, up
// to antialiasing; at the seam the second side's outline lies on top.
TEST(PaintKitParts, BothSidesAreMirrorImages) {
    Canvas cv(64, 64);
    // The axis x = 32 runs between pixel columns 31 and 32, so offset d pairs column 32 + d with
    // 31 - d: 34 with 29 for d = 2, and 63 with 0 for d = 31. Starting at 2 skips the seam.
    cairo_translate(cv.cr, 32, 32);
    pk::bothSidesChitin(cv.cr, {0, -10, 12, -4, 10, 8, 0, 12}, 0x40A060);
    const auto px = cv.pixels();
    for (int y = 0; y < 64; ++y) {
        for (int d = 2; d < 32; ++d) {
            const auto right = colourOf(px[y * 64 + 32 + d]);
            const auto left = colourOf(px[y * 64 + 31 - d]);
            ASSERT_NEAR(right.a, left.a, 24) << "row " << y << " offset " << d;
            // Colour is compared on opaque pixels only. Unpremultiplying a faint one magnifies
            // rounding: at alpha 10 a single step becomes 255 / 10 = 25.
            if (right.a == 255 && left.a == 255) {
                ASSERT_NEAR(right.g, left.g, 6) << "row " << y << " offset " << d;
            }
        }
    }
}

TEST(PaintKitParts, RivetsSitAtTheirPlaces) {
    struct Case {
        int n;
        std::vector<int> dotsAt;  // x of each dot on the segment y = 20, x 10..50
    };
    // Dots include both ends and are spaced (50 - 10) / (n - 1) apart, 10 for n = 5. A single dot
    // has no spacing and sits in the middle; zero or a negative count draws nothing.
    const Case cases[] = {
        {.n = 0, .dotsAt = {}},
        {.n = -3, .dotsAt = {}},
        {.n = 1, .dotsAt = {30}},
        {.n = 2, .dotsAt = {10, 50}},
        {.n = 5, .dotsAt = {10, 20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n);
        Canvas cv(64, 40);
        pk::rivets(cv.cr, 10, 20, 50, 20, c.n, 0xFFFFFF);
        const auto px = cv.pixels();
        if (c.dotsAt.empty()) {
            EXPECT_TRUE(testcanvas::blank(px));
            continue;
        }
        for (int x = 0; x < 64; ++x) {
            bool dot = false;
            // A dot centred on x = 30 straddles the border of columns 29 and 30, and likewise rows
            // 19 and 20. Every other column must stay empty, so this limits the dots' size as well
            // as their places.
            for (int at : c.dotsAt) dot = dot || x == at || x == at - 1;
            EXPECT_EQ(testcanvas::alphaOf(px[20 * 64 + x]) > 0 || testcanvas::alphaOf(px[19 * 64 + x]) > 0, dot)
                << "x " << x;
        }
    }
}

TEST(PaintKitMirrored, BuildsTheClosedSymmetricOutline) {
    const int M = CAIRO_PATH_MOVE_TO, L = CAIRO_PATH_LINE_TO, Z = CAIRO_PATH_CLOSE_PATH;
    struct Case {
        const char* note;
        std::function<void(cairo_t*)> build;
        // cairo follows a close with a move-to at the start of the sub-path, which is why each
        // non-empty outline ends with a repeat of its first point.
        PathPoints expected;
    };
    // The points are walked forward as given and then backward with x negated, so {3, 4} yields
    // (3, 4) and (-3, 4) before the close.
    const Case cases[] = {
        {.note = "one point", .build = [](cairo_t* cr) { pk::mirrored(cr, {3, 4}); },
         .expected = {{M, 3, 4}, {L, -3, 4}, {Z, 0, 0}, {M, 3, 4}}},
        // cairo drops the repeated axis points, so the outline closes with no gap
        {.note = "points on the axis",
         .build = [](cairo_t* cr) { pk::mirrored(cr, {0, -5, 4, 0, 0, 5}); },
         .expected = {{M, 0, -5}, {L, 4, 0}, {L, 0, 5}, {L, -4, 0}, {Z, 0, 0}, {M, 0, -5}}},
        {.note = "an odd trailing value is ignored",
         .build = [](cairo_t* cr) { pk::mirrored(cr, {3, 4, 9}); },
         .expected = {{M, 3, 4}, {L, -3, 4}, {Z, 0, 0}, {M, 3, 4}}},
        {.note = "an empty list adds nothing", .build = [](cairo_t* cr) { pk::mirrored(cr, {}); },
         .expected = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Canvas cv(8, 8);
        c.build(cv.cr);
        // Exact equality holds because the coordinates are whole numbers, which cairo's
        // fixed-point paths store without rounding.
        EXPECT_EQ(pathOf(cv.cr), c.expected);
    }
}

// A flat ellipse must not turn into a singular matrix: cairo would refuse
// every later drawing call on the whole picture.
TEST(PaintKitParts, DegenerateEllipsesKeepTheContextAlive) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Either radius may be zero or NaN. The third row has a proper ellipse and only its last
    // argument is NaN; that too must paint nothing.
    const std::function<void(cairo_t*)> cases[] = {
        [](cairo_t* cr) { pk::segment(cr, 10, 10, 6, 0, 0xFF0000, 0.3); },
        [](cairo_t* cr) { pk::segment(cr, 10, 10, 0, 6, 0xFF0000, 0.3); },
        [nan](cairo_t* cr) { pk::segment(cr, 10, 10, 6, 4, 0xFF0000, nan); },
        [](cairo_t* cr) { pk::glass(cr, 10, 10, 0, 6, 0x00FF00); },
        [nan](cairo_t* cr) { pk::glass(cr, 10, 10, 5, nan, 0x00FF00); },
    };
    for (const auto& draw : cases) {
        Canvas cv(20, 20);
        draw(cv.cr);
        EXPECT_EQ(cairo_status(cv.cr), CAIRO_STATUS_SUCCESS);
        EXPECT_TRUE(testcanvas::blank(cv.pixels()));
        // A cairo context in error ignores all later drawing, so an ordinary line that shows up on
        // the same canvas proves the context is still usable.
        pk::line(cv.cr, 0, 10, 20, 10, 2, 0xFFFFFF, 1.0);
        EXPECT_FALSE(testcanvas::blank(cv.pixels()));
    }
}

}  // namespace
