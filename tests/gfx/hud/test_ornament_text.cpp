// Ornamental text: shrink-to-fit, the width it reports, its layers and the
// shared layout across contexts; the ink factories.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "gfx/core/draw.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/test_draw_canvas.h"
#include "gfx/gpu/gpu_simd.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/threads.h"
#include "support/bundled_fonts.h"
#include "support/wait.h"

namespace {

using testcanvas::alphaOf;
using testcanvas::Canvas;
namespace orn = gfx::orn;

const char* const kLine = "The Nest of Tarnwick";

// Each size drawn alone at (x, y) on the cleared canvas: its pixels, with
// the width text() gave as one more word.
std::vector<std::vector<std::uint32_t>> eachSizeAlone(Canvas& cv, const std::string& s,
                                                      const std::vector<double>& sizes, double x, double y,
                                                      double maxWidth, const orn::Ink& ink) {
    std::vector<std::vector<std::uint32_t>> shots;
    for (double size : sizes) {
        cairo_save(cv.cr);
        cairo_set_operator(cv.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cv.cr);
        cairo_restore(cv.cr);
        const double w = orn::text(cv.cr, x, y, s, size, maxWidth, gfx::Align::Center, ink);
        shots.push_back(cv.pixels());
        shots.back().push_back(static_cast<std::uint32_t>(w));
    }
    return shots;
}

// The shrink steps on a font whose width is exactly proportional to the
// size (or, for the stubborn case, barely shrinks at all).
TEST(OrnamentText, ShrinkSteps) {
    struct Case {
        const char* note;
        double size, maxWidth;
        double perPixel;  // width per pixel of size
        double fixed;     // width that does not scale
        double expect;
        int layouts;      // widths asked for
    };
    const Case cases[] = {
        {.note = "24 px at 400 wide into 100: 6 px", .size = 24, .maxWidth = 100, .perPixel = 400.0 / 24,
         .fixed = 0, .expect = 6, .layouts = 2},
        {.note = "exactly as wide as allowed: kept", .size = 24, .maxWidth = 100, .perPixel = 100.0 / 24,
         .fixed = 0, .expect = 24, .layouts = 1},
        {.note = "too wide under 4 px: drawn at 4", .size = 3, .maxWidth = 100, .perPixel = 50, .fixed = 0,
         .expect = 4, .layouts = 3},
        {.note = "still too wide after three steps: the third size", .size = 24, .maxWidth = 100,
         .perPixel = 1, .fixed = 150, .expect = 5, .layouts = 3},
        {.note = "no limit", .size = 24, .maxWidth = 0, .perPixel = 400.0 / 24, .fixed = 0, .expect = 24,
         .layouts = 0},
        {.note = "a layout of zero width ends the loop", .size = 24, .maxWidth = 100, .perPixel = 0, .fixed = 0,
         .expect = 24, .layouts = 1},
        {.note = "quarter-pixel steps", .size = 20, .maxWidth = 89, .perPixel = 5, .fixed = 0, .expect = 17.75,
         .layouts = 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        int layouts = 0;
        const double got = orn::fitSize(c.size, c.maxWidth, [&](double px) {
            ++layouts;
            return static_cast<int>(c.fixed + c.perPixel * px);
        });
        EXPECT_EQ(got, c.expect);
        EXPECT_EQ(layouts, c.layouts);
    }
}

orn::Ink redInk() { return orn::inkPlain(1, 0xE04030); }

std::vector<std::uint32_t> drawn(const std::string& s, double size, double maxWidth, gfx::Align align,
                                 const orn::Ink& ink, double* width = nullptr) {
    Canvas cv(640, 120);
    const double w = orn::text(cv.cr, 320, 60, s, size, maxWidth, align, ink);
    if (width) *width = w;
    return cv.pixels();
}

TEST(OrnamentText, MeasureAgreesWithTheDrawnWidth) {
    for (double size : {9.0, 16.5, 24.0, 36.0})
        for (double maxWidth : {0.0, 300.0, 120.0, 40.0})
            for (bool bold : {true, false}) {
                SCOPED_TRACE(testing::Message() << size << " px, limit " << maxWidth << " bold " << bold);
                orn::Ink ink = redInk();
                ink.bold = bold;
                Canvas cv(640, 120);
                const double m = orn::measure(cv.cr, kLine, size, maxWidth, ink);
                ink.alpha = 0.4;  // measure ignores alpha
                EXPECT_EQ(orn::text(cv.cr, 320, 60, kLine, size, maxWidth, gfx::Align::Center, ink), m);
                EXPECT_GT(m, 0);
            }
}

TEST(OrnamentText, AWidthEqualToTheLimitIsNotShrunk) {
    Canvas cv(8, 8);
    const double full = orn::measure(cv.cr, kLine, 24, 0, redInk());
    ASSERT_GT(full, 100);
    EXPECT_EQ(orn::measure(cv.cr, kLine, 24, full, redInk()), full);
    EXPECT_EQ(drawn(kLine, 24, full, gfx::Align::Left, redInk()), drawn(kLine, 24, 0, gfx::Align::Left, redInk()));
    EXPECT_LT(orn::measure(cv.cr, kLine, 24, full - 1, redInk()), full);
}

TEST(OrnamentText, ShrunkTextLooksLikeTextSetAtTheSmallerSize) {
    Canvas cv(8, 8);
    const double full = orn::measure(cv.cr, kLine, 24, 0, redInk());
    // Half the room: the size drops to 12 or just below, then is checked.
    double shrunkWidth = 0;
    const auto shrunk = drawn(kLine, 24, full / 2, gfx::Align::Left, redInk(), &shrunkWidth);
    EXPECT_LE(shrunkWidth, full / 2);
    EXPECT_GT(shrunkWidth, full / 2 - 20);
    bool same = false;
    for (double s = 12; s >= 10 && !same; s -= 0.25) same = drawn(kLine, s, 0, gfx::Align::Left, redInk()) == shrunk;
    EXPECT_TRUE(same) << "not the same as any quarter-pixel size from 12 down";
}

TEST(OrnamentText, NothingForAnEmptyTextOrZeroAlpha) {
    orn::Ink faded = redInk();
    faded.alpha = 0;
    double w = -1;
    EXPECT_TRUE(testcanvas::blank(drawn("", 24, 0, gfx::Align::Left, redInk(), &w)));
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(testcanvas::blank(drawn(kLine, 24, 0, gfx::Align::Left, faded, &w)));
    EXPECT_EQ(w, 0);
    Canvas cv(8, 8);
    EXPECT_EQ(orn::measure(cv.cr, "", 24, 0, redInk()), 0);
}

// Deterministic, not blank, inside its box (shadow included), anchored as
// asked, centred on y, in the ink's colour, and the context left as it was.
TEST(OrnamentText, DrawsItsLayersWhereAsked) {
    double w = 0;
    const auto centre = drawn(kLine, 24, 0, gfx::Align::Center, orn::inkGold(1), &w);
    ASSERT_FALSE(testcanvas::blank(centre));
    EXPECT_EQ(centre, drawn(kLine, 24, 0, gfx::Align::Center, orn::inkGold(1)));
    const testcanvas::Box b = testcanvas::inkBox(centre, 640, 120);
    EXPECT_GE(b.x0, 320 - w / 2 - 4);
    EXPECT_LE(b.x1, 320 + w / 2 + 6);
    EXPECT_NEAR(0.5 * (b.y0 + b.y1), 60, 6);
    EXPECT_LT(b.y1 - b.y0, 40);

    const testcanvas::Box left = testcanvas::inkBox(drawn(kLine, 24, 0, gfx::Align::Left, orn::inkGold(1)), 640, 120);
    const testcanvas::Box right =
        testcanvas::inkBox(drawn(kLine, 24, 0, gfx::Align::Right, orn::inkGold(1)), 640, 120);
    EXPECT_NEAR(left.x0, 320, 4);
    EXPECT_NEAR(right.x1, 320, 6);

    // Gold ink: the opaque middle of the strokes is warm (red over blue).
    int warm = 0, opaque = 0;
    for (std::uint32_t p : centre) {
        const auto c = testcanvas::colourOf(p);
        if (c.a < 255) continue;
        ++opaque;
        if (c.r > c.b + 60) ++warm;
    }
    EXPECT_GT(opaque, 200);
    EXPECT_GT(warm, opaque / 3);

    Canvas cv(640, 120);
    orn::text(cv.cr, 320, 60, kLine, 24, 100, gfx::Align::Center, orn::inkGold(1));
    testcanvas::expectBalanced(cv.cr, 640, 120);
}

// With no outline the shadow is still stroked, 1 px wide: it reaches past
// the right edge of the body by its offset.
TEST(OrnamentText, ShadowWithoutOutline) {
    orn::Ink flat = orn::inkPlain(1, 0xF2E6C8);
    flat.outlineWidth = 0;
    orn::Ink noShadow = flat;
    noShadow.shadow = false;
    const auto with = testcanvas::inkBox(drawn("HUD", 30, 0, gfx::Align::Left, flat), 640, 120);
    const auto without = testcanvas::inkBox(drawn("HUD", 30, 0, gfx::Align::Left, noShadow), 640, 120);
    EXPECT_GE(with.x1, without.x1 + 1);
    EXPECT_GE(with.y1, without.y1 + 2);
}

// The one layout is reused across contexts. A freed context's address comes
// back for the next one, and a context's scale changes between calls; both
// must be drawn as a fresh context would draw them.
TEST(OrnamentText, LayoutFollowsItsContext) {
    // Inks a hair below opaque are drawn live, through the shared layout.
    orn::Ink parchment = orn::inkParchment();
    parchment.alpha = 0.99999;
    orn::Ink goldInk = orn::inkGold(1);
    goldInk.alpha = 0.99999;
    cairo_surface_t* first = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 120);
    cairo_t* cr = cairo_create(first);
    cairo_font_options_t* crisp = cairo_font_options_create();
    cairo_font_options_set_antialias(crisp, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, crisp);
    cairo_font_options_destroy(crisp);
    orn::text(cr, 10, 60, kLine, 24, 0, gfx::Align::Left, parchment);
    cairo_t* const firstAddress = cr;
    cairo_destroy(cr);
    cairo_surface_destroy(first);

    Canvas second(640, 120);
    if (second.cr == firstAddress) {
        orn::text(second.cr, 10, 60, kLine, 24, 0, gfx::Align::Left, parchment);
        const auto px = second.pixels();
        Canvas other(8, 8), fresh(640, 120);
        orn::text(other.cr, 0, 0, "x", 24, 0, gfx::Align::Left, parchment);
        orn::text(fresh.cr, 10, 60, kLine, 24, 0, gfx::Align::Left, parchment);
        EXPECT_EQ(px, fresh.pixels()) << "the freed context's options were kept";
    }

    // Same context, first unscaled, then scaled by 2.5 as a cache surface is.
    Canvas scaled(640, 120);
    orn::text(scaled.cr, 10, 20, kLine, 9, 0, gfx::Align::Left, goldInk);
    cairo_set_source_rgba(scaled.cr, 0, 0, 0, 0);
    cairo_set_operator(scaled.cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(scaled.cr);
    cairo_set_operator(scaled.cr, CAIRO_OPERATOR_OVER);
    cairo_scale(scaled.cr, 2.5, 2.5);
    const double w = orn::text(scaled.cr, 10, 20, kLine, 9, 0, gfx::Align::Left, goldInk);
    Canvas other(8, 8), fresh(640, 120);
    orn::text(other.cr, 0, 0, "x", 9, 0, gfx::Align::Left, goldInk);
    cairo_scale(fresh.cr, 2.5, 2.5);
    EXPECT_EQ(orn::text(fresh.cr, 10, 20, kLine, 9, 0, gfx::Align::Left, goldInk), w);
    EXPECT_EQ(scaled.pixels(), fresh.pixels()) << "shaped for the old scale";
}

// An opaque text on a whole-pixel scale is painted once and then copied:
// the copy covers the same pixels as live drawing (a fading ink is always
// drawn live), over a background too, and moves with the text.
TEST(OrnamentText, PicturesMatchLiveDrawing) {
    orn::dropTextPictures();
    auto onto = [](double x, double y, const orn::Ink& ink, double scale, bool background) {
        Canvas cv(640, 160);
        if (background) {
            cairo_set_source_rgb(cv.cr, 0.1, 0.3, 0.2);
            cairo_paint(cv.cr);
        }
        cairo_scale(cv.cr, scale, scale);
        orn::text(cv.cr, x, y, kLine, 24, 0, gfx::Align::Center, ink);
        return cv.pixels();
    };
    for (const orn::Ink& base : {orn::inkGold(1), orn::inkHeading(2), orn::inkParchment()})
        for (double scale : {1.0, 2.0})
            for (bool background : {false, true}) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << " background " << background);
                orn::Ink live = base;
                live.alpha = 0.99999;  // below 1: drawn live
                const auto copied = onto(160, 40, base, scale, background);
                const auto drawn = onto(160, 40, live, scale, background);
                int worst = 0;
                for (size_t i = 0; i < copied.size(); ++i)
                    for (int shift : {0, 8, 16, 24})
                        worst = std::max(worst, std::abs(static_cast<int>((copied[i] >> shift) & 0xFF) -
                                                         static_cast<int>((drawn[i] >> shift) & 0xFF)));
                EXPECT_LE(worst, 2);
                EXPECT_EQ(copied, onto(160, 40, base, scale, background)) << "the second copy";
            }

    // Ten pixels right and five down: the same picture, moved.
    const auto here = onto(160, 40, orn::inkGold(1), 1, false);
    const auto there = onto(170, 45, orn::inkGold(1), 1, false);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 630; ++x)
            ASSERT_EQ(here[static_cast<size_t>(y) * 640 + x], there[static_cast<size_t>(y + 5) * 640 + x + 10]);

    // A clip still cuts the copy, and one away from the origin (a scroll
    // area's) does not cut the picture when it is first painted.
    Canvas cv(640, 160);
    cairo_rectangle(cv.cr, 0, 0, 160, 160);
    cairo_clip(cv.cr);
    orn::text(cv.cr, 160, 40, kLine, 24, 0, gfx::Align::Center, orn::inkGold(1));
    const testcanvas::Box b = testcanvas::inkBox(cv.pixels(), 640, 160);
    EXPECT_EQ(b.x1, 159);
    const auto unclipped = onto(470, 100, orn::inkGold(1), 1, false);
    orn::dropTextPictures();
    Canvas clipped(640, 160);
    cairo_rectangle(clipped.cr, 300, 0, 340, 160);
    cairo_clip(clipped.cr);
    cairo_translate(clipped.cr, 0, -40);
    orn::text(clipped.cr, 470, 140, kLine, 24, 0, gfx::Align::Center, orn::inkGold(1));
    EXPECT_EQ(clipped.pixels(), unclipped);
    orn::dropTextPictures();
}

// A text laid out again at new sizes names only the families its glyphs
// came from; in every language, and for texts that mix scripts or need a
// font outside the list, each size must paint the bytes the whole list
// paints, both live (a glossy fading ink) and through a picture (opaque).
TEST(OrnamentText, NewSizesPaintAsTheWholeFamilyListDoes) {
    // A swell from its first size down, then a size of the large screen.
    const double sizes[] = {36.0, 33.2109375, 30.0009765625, 54.25};
    orn::Ink live = orn::inkGold(1);
    live.alpha = 0.9;
    const orn::Ink opaque = orn::inkHeading(1);
    auto paint = [&](const std::string& s, bool families) {
        orn::textFamilies(families);
        orn::dropTextPictures();
        std::vector<std::vector<std::uint32_t>> shots;
        for (double size : sizes)
            for (bool isLive : {true, false}) {
                // The live one on a scaled context, whose matrix the layout
                // must follow; the opaque one on whole pixels, as a picture.
                const orn::Ink& ink = isLive ? live : opaque;
                Canvas cv(640, 120);
                if (isLive) cairo_scale(cv.cr, 1.5, 1.5);
                const double w = orn::text(cv.cr, 200, 40, s, size, 400, gfx::Align::Center, ink);
                shots.push_back(cv.pixels());
                shots.back().push_back(static_cast<std::uint32_t>(w));
            }
        return shots;
    };
    auto check = [&](const std::string& s) {
        SCOPED_TRACE(s);
        const auto whole = paint(s, false);
        const auto used = paint(s, true);
        ASSERT_EQ(whole.size(), used.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            EXPECT_TRUE(whole[i] == used[i]) << "size " << sizes[i / 2] << (i % 2 ? " opaque" : " live");
    };
    const std::string before = i18n::language();
    for (const i18n::Language& lang : i18n::languages()) {
        SCOPED_TRACE(lang.code);
        i18n::setLanguage(lang.code);
        for (const char* key : {"hud.level_up", "world.1", "world.7"}) check(i18n::T(key));
    }
    i18n::setLanguage(before);
    // Latin, CJK, Hebrew and Thai in one text; a dingbat the list may lack.
    check("LEVEL 7 \u2014 \u30EC\u30D9\u30EB \u05E9\u05DC\u05D5\u05DD \u0E44\u0E17\u0E22");
    check("Ship \u2708 \u2603 \U0001F409 away");
    orn::textFamilies(true);
}

// A long swell: its sizes outlast the font maps they are laid out on, which
// are replaced on the way, and the sizes after that still paint as the whole
// list paints them.
TEST(OrnamentText, ALongSwellPaintsAsTheWholeFamilyListDoes) {
    orn::Ink live = orn::inkGold(1);
    live.alpha = 0.9;
    // The first size on a map of its own, either side of its replacements.
    const int checked[] = {1, 2, 32, 33, 34, 255, 256, 257, 400};
    auto at = [](int i) { return 20 + i / 1024.0; };
    std::vector<std::vector<std::uint32_t>> used;
    orn::textFamilies(true);
    for (int i = 0; i <= 400; ++i) {
        const auto shot = drawn("Swell", at(i), 0, gfx::Align::Center, live);
        if (std::find(std::begin(checked), std::end(checked), i) != std::end(checked)) used.push_back(shot);
    }
    orn::textFamilies(false);
    for (std::size_t k = 0; k < used.size(); ++k)
        EXPECT_TRUE(drawn("Swell", at(checked[k]), 0, gfx::Align::Center, live) == used[k]) << "size " << checked[k];
    orn::textFamilies(true);
}

// A swell's sizes painted ahead on a thread of their own, on font maps
// of that thread's with the text's own families (the main thread drew it at
// its sizes first), must copy the bytes the main thread paints them with,
// in every language and on a doubled scale.
TEST(OrnamentText, SizesPaintedAheadMatchTheMainThreads) {
    const double sizes[] = {36.0, 33.2109375, 30.0009765625};
    const orn::Ink ink = orn::inkGold(1.5);
    auto paint = [&](const std::string& s, double scale, bool ahead) {
        orn::dropTextPictures();
        Canvas cv(640, 160);
        cairo_scale(cv.cr, scale, scale);
        if (ahead) {
            orn::textAhead(cv.cr, s, {std::begin(sizes), std::end(sizes)}, 300, ink);
            testsupport::waitUntil([] { return orn::textAheadPending() == 0; });
        }
        return eachSizeAlone(cv, s, {std::begin(sizes), std::end(sizes)}, 100, 30, 300, ink);
    };
    auto check = [&](const std::string& s) {
        SCOPED_TRACE(s);
        for (double scale : {1.0, 2.0}) {
            const auto here = paint(s, scale, false);
            const long taken = orn::textAheadTaken();
            const auto ahead = paint(s, scale, true);
            EXPECT_EQ(orn::textAheadTaken() - taken, 3) << "scale " << scale;
            for (std::size_t i = 0; i < here.size(); ++i)
                EXPECT_TRUE(here[i] == ahead[i]) << "size " << sizes[i] << " scale " << scale;
        }
    };
    const std::string before = i18n::language();
    for (const i18n::Language& lang : i18n::languages()) {
        SCOPED_TRACE(lang.code);
        i18n::setLanguage(lang.code);
        check(i18n::T("hud.level_up"));
    }
    i18n::setLanguage(before);
    check("LEVEL 7 \u2014 \u30EC\u30D9\u30EB \u05E9\u05DC\u05D5\u05DD \u0E44\u0E17\u0E22");

    orn::dropTextPictures();
}

// A swell as the level-up asks for it, each step drawn on the canvas over
// paint (where masks are composited): fading in at two sizes, then opaque
// down the swell and at a larger screen's size and a small one. Ahead, each
// step is asked for ahead first and must come from the thread; otherwise
// the main thread paints it with the whole family list.
std::vector<std::vector<std::uint32_t>> swellSteps(const std::string& s, const orn::Ink& ink, bool ahead) {
    struct Step {
        double size;
        bool faded;
    };
    static const Step steps[] = {{36.0, true},           {35.5078125, true}, {33.2109375, false},
                                 {30.0009765625, false}, {54.25, false},     {18.75, false}};
    // Either call forgets the families noted so far.
    orn::textFamilies(ahead);
    orn::dropTextPictures();
    Canvas cv(640, 160);
    std::vector<std::vector<std::uint32_t>> shots;
    for (const Step& step : steps) {
        orn::Ink at = ink;
        at.alpha = step.faded ? 0.42 : 1;
        cairo_set_source_rgb(cv.cr, 0.1, 0.3, 0.2);
        cairo_paint(cv.cr);
        const long taken = orn::textAheadTaken();
        if (ahead) {
            if (step.faded) orn::textAhead(cv.cr, s, {}, 600, at, {step.size});
            else orn::textAhead(cv.cr, s, {step.size}, 600, at);
            testsupport::waitUntil([] { return orn::textAheadPending() == 0; });
        }
        const double w = orn::text(cv.cr, 320, 70, s, step.size, 600, gfx::Align::Center, at);
        EXPECT_EQ(orn::textAheadTaken() - taken, ahead ? 1 : 0) << "size " << step.size;
        shots.push_back(cv.pixels());
        shots.back().push_back(static_cast<std::uint32_t>(w));
    }
    return shots;
}

const char* const kMixed = "LEVEL 7 \u2014 \u30EC\u30D9\u30EB \u05E9\u05DC\u05D5\u05DD \u0E44\u0E17\u0E22";

// A title the main thread never lays out (the level-up's, asked for ahead
// from its first frame, as masks while it fades in) has its families noted
// from the thread's layouts: its later sizes are laid out there with those
// alone, among the fonts they came from. Every step, in either weight and
// every language, must have the bytes the whole family list paints.
TEST(OrnamentText, TitlesOnlyPaintedAheadLearnTheirFamilies) {
    auto check = [&](const std::string& s, const orn::Ink& ink, bool narrowed) {
        SCOPED_TRACE(testing::Message() << s << (ink.bold ? " bold" : " regular"));
        const auto whole = swellSteps(s, ink, false);
        EXPECT_EQ(orn::textFamilyList(s, ink.bold), gfx::kUiFamily);
        const auto ahead = swellSteps(s, ink, true);
        if (narrowed) {
            EXPECT_NE(orn::textFamilyList(s, ink.bold), gfx::kUiFamily) << "never noted";
        }
        ASSERT_EQ(whole.size(), ahead.size());
        for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(whole[i] == ahead[i]) << "step " << i;
    };
    orn::Ink regular = orn::inkHeading(1.5);
    regular.bold = false;
    const std::string before = i18n::language();
    for (const i18n::Language& lang : i18n::languages()) {
        SCOPED_TRACE(lang.code);
        i18n::setLanguage(lang.code);
        check(i18n::T("hud.level_up"), orn::inkGold(1.5), true);
    }
    i18n::setLanguage(before);
    // Latin, CJK, Hebrew and Thai in one text, in both weights; a dingbat
    // the list may lack keeps the whole list.
    check(kMixed, orn::inkGold(1.5), true);
    check(kMixed, regular, true);
    check("\u30D1\u30A4\u30ED\u30C3\u30C8 \u5347\u7EA7", regular, true);
    check("Ship \u2708 \u2603 \U0001F409 away", orn::inkGold(1.5), false);
    orn::textFamilies(true);
    orn::dropTextPictures();
}

// The fonts picked for the narrowed lists are only ever added to, so in a
// process that laid out other texts first a font a title fails to pick may
// have been picked for another. In a process of its own, the mixed title
// alone must still pick every font its glyphs come from: one left out draws
// its glyphs as boxes at the later sizes.
TEST(OrnamentTextDeathTest, AFreshProcessPicksEveryFontOfATitle) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto whole = swellSteps(kMixed, orn::inkGold(1.5), false);
            const auto ahead = swellSteps(kMixed, orn::inkGold(1.5), true);
            const bool narrowed = orn::textFamilyList(kMixed, true) != gfx::kUiFamily;
            std::exit(narrowed && whole == ahead ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

long residentKiB() {
    long size = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The thread measures a text painted ahead on a scratch surface as large
// as the overlay, which nothing draws on: its pages never become the
// game's (a full-HD window's would be 8 MB for good).
TEST(OrnamentText, AScratchAsLargeAsTheOverlayStaysUntouched) {
    orn::dropTextPictures();
    constexpr int kSide = 4096;  // 64 MB of scratch
    cairo_surface_t* overlay = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(overlay);
    const long before = residentKiB();
    const long taken = orn::textAheadTaken();
    orn::textAhead(cr, "PILOT LEVEL UP!", {40, 38}, 0, orn::inkGold(1.5));
    testsupport::waitUntil([] { return orn::textAheadPending() == 0; });
    EXPECT_LT(residentKiB() - before, 16 * 1024);
    orn::text(cr, 200, 100, "PILOT LEVEL UP!", 40, 0, gfx::Align::Center, orn::inkGold(1.5));
    EXPECT_EQ(orn::textAheadTaken() - taken, 1);  // painted there, not skipped
    cairo_destroy(cr);
    cairo_surface_destroy(overlay);
    orn::dropTextPictures();
}

// A swell fading in or out has its layers' masks painted ahead: its first
// frame at each size is composited through them, with the bytes of
// stroking it live.
TEST(OrnamentText, FadingSizesPaintedAheadMatchLiveStrokes) {
    const std::vector<double> sizes = {36.0, 33.2109375, 30.0009765625};
    orn::Ink ink = orn::inkGold(1.5);
    ink.alpha = 0.42;
    auto paint = [&](const std::string& s, double scale, bool ahead) {
        orn::dropTextPictures();
        Canvas cv(640, 160);
        cairo_scale(cv.cr, scale, scale);
        if (ahead) {
            orn::textAhead(cv.cr, s, {}, 300, ink, sizes);
            testsupport::waitUntil([] { return orn::textAheadPending() == 0; });
        }
        orn::textMasks(ahead);
        std::vector<std::vector<std::uint32_t>> shots;
        for (double size : sizes) {
            // Masks are composited only over a surface that holds paint.
            cairo_set_source_rgb(cv.cr, 0.1, 0.3, 0.2);
            cairo_paint(cv.cr);
            orn::text(cv.cr, 100, 30, s, size, 300, gfx::Align::Center, ink);
            shots.push_back(cv.pixels());
        }
        orn::textMasks(true);
        return shots;
    };
    for (const std::string& s :
         {std::string("PILOT LEVEL UP!"), std::string("LEVEL 7 \u2014 \u30EC\u30D9\u30EB \u05E9\u05DC\u05D5\u05DD")}) {
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << s << " at scale " << scale);
            const auto live = paint(s, scale, false);
            const long taken = orn::textAheadTaken(), masked = orn::textMaskDraws();
            const auto ahead = paint(s, scale, true);
            EXPECT_EQ(orn::textAheadTaken() - taken, 3);
            EXPECT_EQ(orn::textMaskDraws() - masked, 3);
            for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_TRUE(live[i] == ahead[i]) << "size " << sizes[i];
        }
    }
    orn::dropTextPictures();
}

// Drawn as soon as they are asked for, the pictures still on their way are
// waited for (being painted) or withdrawn (still queued) and painted here:
// the bytes are the main thread's, and nothing is left for the thread.
TEST(OrnamentText, PicturesDrawnAtOnceAreTakenOrWithdrawn) {
    const orn::Ink ink = orn::inkGold(1.5);
    std::vector<double> sizes;
    for (int i = 0; i < 8; ++i) sizes.push_back(40 - 1.25 * i);
    const std::string s = "9 876 543";
    auto paint = [&](bool ahead) {
        orn::dropTextPictures();
        Canvas cv(640, 120);
        if (ahead) orn::textAhead(cv.cr, s, sizes, 600, ink);
        const auto shots = eachSizeAlone(cv, s, sizes, 320, 60, 600, ink);
        EXPECT_EQ(orn::textAheadPending(), 0) << (ahead ? "ahead" : "in place");
        return shots;
    };
    const auto here = paint(false);
    const auto ahead = paint(true);
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_TRUE(here[i] == ahead[i]) << "size " << sizes[i];
    orn::dropTextPictures();
}

// Whether a surface holds paint, asked again and again as its pixels come
// and go: each answer is the surface's as it is then.
TEST(OrnamentText, PaintedOnFollowsThePixels) {
    Canvas cv(64, 48);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(cv.surface));
    const int stride = cairo_image_surface_get_stride(cv.surface) / 4;
    auto set = [&](int x, int y, std::uint32_t v) {
        cairo_surface_flush(cv.surface);
        px[y * stride + x] = v;
        cairo_surface_mark_dirty(cv.surface);
    };
    const struct Step {
        int x, y;
        std::uint32_t v;
        bool painted;
        const char* note;
    } steps[] = {
        {0, 0, 0, false, "clear"},
        {40, 30, 0x80000000, true, "one pixel low down"},
        {40, 30, 0x80000000, true, "asked again"},
        {5, 2, 0xFF102030, true, "another above it"},
        {5, 2, 0, true, "the upper one gone"},
        {40, 30, 0, false, "both gone"},
        {63, 47, 0x01000000, true, "the last pixel"},
        {63, 47, 0, false, "clear again"},
    };
    for (const Step& st : steps) {
        set(st.x, st.y, st.v);
        EXPECT_EQ(orn::paintedOn(cv.surface), st.painted) << st.note;
    }
}

TEST(OrnamentInks, Factories) {
    namespace pk = gfx::pk;
    struct Case {
        const char* note;
        orn::Ink got, expect;
    };
    const Case cases[] = {
        {"plain cream at 1", orn::inkPlain(1, 0xF2E6C8),
         {.top = pk::light(0xF2E6C8, 0.45), .mid = 0xF2E6C8, .bottom = pk::dark(0xF2E6C8, 0.12),
          .outline = pk::dark(0xF2E6C8, 0.88), .outlineWidth = 1.5, .shadow = true, .gloss = false, .bold = true,
          .alpha = 1}},
        {"plain at 0.5 keeps a 1 px outline", orn::inkPlain(0.5, 0x808080),
         {.top = pk::light(0x808080, 0.45), .mid = 0x808080, .bottom = pk::dark(0x808080, 0.12),
          .outline = pk::dark(0x808080, 0.88), .outlineWidth = 1, .shadow = true, .gloss = false, .bold = true,
          .alpha = 1}},
        {"heading at 2", orn::inkHeading(2),
         {.top = 0xFFF6D6, .mid = 0xF6D68A, .bottom = 0xD8A24A, .outline = 0x2A0610, .outlineWidth = 2.6,
          .shadow = true, .gloss = false, .bold = true, .alpha = 1}},
        {"heading at 0.7", orn::inkHeading(0.7),
         {.top = 0xFFF6D6, .mid = 0xF6D68A, .bottom = 0xD8A24A, .outline = 0x2A0610, .outlineWidth = 1,
          .shadow = true, .gloss = false, .bold = true, .alpha = 1}},
        {"gold at 0.5 keeps 1.2", orn::inkGold(0.5),
         {.top = 0xFFFBE0, .mid = 0xFFCF4A, .bottom = 0xC8780E, .outline = 0x2A1204, .outlineWidth = 1.2,
          .shadow = true, .gloss = true, .bold = true, .alpha = 1}},
        {"parchment", orn::inkParchment(),
         {.top = 0x3C2410, .mid = 0x3C2410, .bottom = 0x3C2410, .outline = 0, .outlineWidth = 0, .shadow = false,
          .gloss = false, .bold = false, .alpha = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.got.top, c.expect.top);
        EXPECT_EQ(c.got.mid, c.expect.mid);
        EXPECT_EQ(c.got.bottom, c.expect.bottom);
        EXPECT_EQ(c.got.outline, c.expect.outline);
        EXPECT_DOUBLE_EQ(c.got.outlineWidth, c.expect.outlineWidth);
        EXPECT_EQ(c.got.shadow, c.expect.shadow);
        EXPECT_EQ(c.got.gloss, c.expect.gloss);
        EXPECT_EQ(c.got.bold, c.expect.bold);
        EXPECT_EQ(c.got.alpha, c.expect.alpha);
    }
    // The bottom is 12 % of the way to black.
    EXPECT_EQ(orn::inkPlain(1, 0xF2E6C8).bottom, 0xD5CAB0u);
}

}  // namespace

// A fading text composited through its kept layer masks is byte for byte
// the text stroked live, over clear, flat and graded backgrounds, at any
// alpha (near-opaque ones included), anchor, sub-pixel position and whole
// device scale. Inks with gloss, a clipped context and a surface with no
// painted pixel (cairo blends the first drawing on a new one another way)
// are stroked live either way.
TEST(OrnamentText, FadingTextsThroughMasksMatchLiveStrokes) {
    struct Case {
        const char* note;
        const char* text;
        double size;
        orn::Ink ink;
        double x, y;
        gfx::Align align;
        double scale;
        // 0 never drawn on, 1 flat, 2 graded and translucent, 3 clear but
        // for a corner pixel, 4 all clear but written to
        int background;
        bool clip;
        bool masks;  // composited through masks below the opaque alphas
    };
    orn::Ink plain = orn::inkPlain(1.5, 0xFFA8FF);
    orn::Ink noOutline = orn::inkPlain(1, 0x7CE6FF);
    noOutline.outlineWidth = 0;
    orn::Ink noShadow = orn::inkHeading(1);
    noShadow.shadow = false;
    const Case cases[] = {
        {.note = "the hyper prompt on a surface never drawn on: live",
         .text = "Overdrive ready \u2014 press F", .size = 18.75, .ink = plain,
         .x = 160.5, .y = 40.25, .align = gfx::Align::Center, .scale = 1, .background = 0, .clip = false,
         .masks = false},
        {.note = "the hyper prompt over a flat field",
         .text = "Overdrive ready \u2014 press F", .size = 18.75, .ink = plain,
         .x = 160.5, .y = 40.25, .align = gfx::Align::Center, .scale = 1, .background = 1, .clip = false,
         .masks = true},
        {.note = "a surface never drawn on: live", .text = "Overdrive ready", .size = 18.75, .ink = plain,
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 0, .clip = false, .masks = false},
        {.note = "a clear surface painted in a corner", .text = "Overdrive ready", .size = 18.75, .ink = plain,
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 3, .clip = false, .masks = true},
        {.note = "a surface written clear: live", .text = "Overdrive ready", .size = 18.75, .ink = plain,
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 4, .clip = false, .masks = false},
        {.note = "over a flat field", .text = "Overdrive ready", .size = 18.75, .ink = plain,
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 1, .clip = false, .masks = true},
        {.note = "over a translucent gradient", .text = "Boss approaching", .size = 24, .ink = orn::inkHeading(1.5),
         .x = 20.3, .y = 41.7, .align = gfx::Align::Left, .scale = 1, .background = 2, .clip = false, .masks = true},
        {.note = "right-aligned, no outline", .text = "Level 12", .size = 16, .ink = noOutline,
         .x = 300.6, .y = 30, .align = gfx::Align::Right, .scale = 1, .background = 2, .clip = false, .masks = true},
        {.note = "no shadow", .text = "Stage clear", .size = 21, .ink = noShadow,
         .x = 150, .y = 35, .align = gfx::Align::Center, .scale = 1, .background = 1, .clip = false, .masks = true},
        {.note = "parchment", .text = "Fire: Space / Z", .size = 11, .ink = orn::inkParchment(),
         .x = 150, .y = 35, .align = gfx::Align::Center, .scale = 1, .background = 2, .clip = false, .masks = true},
        {.note = "twice the device scale", .text = "Overdrive ready", .size = 12.5, .ink = plain,
         .x = 80.25, .y = 20.5, .align = gfx::Align::Center, .scale = 2, .background = 2, .clip = false, .masks = true},
        {.note = "gloss", .text = "12,345", .size = 30, .ink = orn::inkGold(1),
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 1, .clip = false, .masks = true},
        // The band's ends fall between pixels where the box's left edge does.
        {.note = "gloss off the pixel grid", .text = "LEVEL UP!", .size = 36.0004, .ink = orn::inkGold(1.5),
         .x = 160.37, .y = 41.2, .align = gfx::Align::Center, .scale = 1, .background = 2, .clip = false,
         .masks = true},
        {.note = "gloss, left edge past the half pixel", .text = "12,345", .size = 30, .ink = orn::inkGold(1),
         .x = 20.62, .y = 40, .align = gfx::Align::Left, .scale = 1, .background = 2, .clip = false, .masks = true},
        {.note = "gloss at twice the device scale", .text = "12,345", .size = 15.25, .ink = orn::inkGold(2),
         .x = 80.3, .y = 20.5, .align = gfx::Align::Center, .scale = 2, .background = 2, .clip = false,
         .masks = true},
        {.note = "clipped: live", .text = "Overdrive ready", .size = 18.75, .ink = plain,
         .x = 160, .y = 40, .align = gfx::Align::Center, .scale = 1, .background = 1, .clip = true, .masks = false},
    };
    auto draw = [](const Case& c, double alpha, bool masks) {
        Canvas cv(static_cast<int>(320 * c.scale), static_cast<int>(80 * c.scale));
        cairo_scale(cv.cr, c.scale, c.scale);
        if (c.background == 1) {
            cairo_set_source_rgb(cv.cr, 0.1, 0.3, 0.2);
            cairo_paint(cv.cr);
        } else if (c.background == 2) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 320, 80);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.2, 0.1, 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.4, 0.9, 0.8);
            cairo_set_source(cv.cr, g);
            cairo_paint(cv.cr);
            cairo_pattern_destroy(g);
        }
        if (c.background == 3) {
            cairo_rectangle(cv.cr, 0, 0, 1, 1);
            cairo_set_source_rgba(cv.cr, 1, 1, 1, 0.5);
            cairo_fill(cv.cr);
        } else if (c.background == 4) {
            cairo_surface_flush(cv.surface);
            cairo_surface_mark_dirty(cv.surface);
        }
        if (c.clip) {
            cairo_rectangle(cv.cr, 10, 5, 300, 70);
            cairo_clip(cv.cr);
        }
        orn::textMasks(masks);
        orn::Ink ink = c.ink;
        ink.alpha = alpha;
        orn::text(cv.cr, c.x, c.y, c.text, c.size, 0, c.align, ink);
        orn::textMasks(true);
        return cv.pixels();
    };
    for (const Case& c : cases) {
        // Its first call strokes it live: a text that swells never comes at
        // the same size again.
        orn::dropTextPictures();
        const long fresh = orn::textMaskDraws();
        draw(c, 0.5, true);
        EXPECT_EQ(orn::textMaskDraws(), fresh) << c.note;
        for (double alpha : {0.0474, 0.3, 0.65, 0.8437, 0.99, 0.996, 0.9961, 0.99999}) {
            SCOPED_TRACE(testing::Message() << c.note << " at alpha " << alpha);
            const auto live = draw(c, alpha, false);
            ASSERT_NE(live, draw(c, 0.01, false)) << "nothing drawn";
            const long before = orn::textMaskDraws();
            EXPECT_TRUE(draw(c, alpha, true) == live) << "first call";
            const bool opaque = alpha * 65535 + 0.5 >= 0xff00;
            EXPECT_EQ(orn::textMaskDraws() > before, c.masks && !opaque);
            EXPECT_TRUE(draw(c, alpha, true) == live) << "from the kept masks";
        }
    }
}

// An opaque text's picture blended by the kit's own loop gives the bytes
// cairo's fill from it gives: over every kind of paint (a noise of every
// alpha and colour among them), off the pixel grid, cut by the surface's
// edges and by a clip. Where that loop cannot give cairo's bytes (a clip
// of another shape, a group, a device offset, a fading ink) cairo fills.
TEST(OrnamentText, DirectCopiesMatchCairosFill) {
    struct Case {
        const char* note;
        double x, y;
        gfx::Align align;
        double scale;
        int background;  // 0 clear, 1 flat, 2 translucent gradient, 3 noise of every alpha
        int clip;        // 0 none, 1 whole pixels, 2 off the grid, 3 two rectangles
        bool group, offset;
        orn::Ink ink;
        bool direct;  // blended by the kit's loop
    };
    const orn::Ink gold = orn::inkGold(1), heading = orn::inkHeading(1.5), parchment = orn::inkParchment();
    orn::Ink fading = orn::inkGold(1);
    fading.alpha = 0.5;
    const Case cases[] = {
        {"on a clear surface", 160, 40, gfx::Align::Center, 1, 0, 0, false, false, gold, true},
        {"over a flat field", 160, 40, gfx::Align::Center, 1, 1, 0, false, false, gold, true},
        {"over a translucent gradient", 160.37, 40.62, gfx::Align::Center, 1, 2, 0, false, false, heading, true},
        {"over noise", 160.5, 40.5, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"over noise, no outline or shadow", 20.3, 41.7, gfx::Align::Left, 1, 3, 0, false, false, parchment, true},
        {"over noise, right-aligned", 317.4, 39.2, gfx::Align::Right, 1, 3, 0, false, false, heading, true},
        {"over noise at twice the scale", 80.25, 20.5, gfx::Align::Center, 2, 3, 0, false, false, gold, true},
        {"past the left edge", 12, 40, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"past the right edge", 318, 40, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"past the top edge", 160, 3.3, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"past the bottom edge", 160, 78.6, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"wholly off the surface", 160, -60, gfx::Align::Center, 1, 3, 0, false, false, gold, true},
        {"clipped to whole pixels", 160, 40, gfx::Align::Center, 1, 3, 1, false, false, gold, true},
        {"clipped off the grid", 160, 40, gfx::Align::Center, 1, 3, 2, false, false, gold, false},
        {"clipped to two rectangles", 160, 40, gfx::Align::Center, 1, 3, 3, false, false, gold, false},
        {"in a group", 160, 40, gfx::Align::Center, 1, 3, 0, true, false, gold, false},
        {"on a surface with a device offset", 160, 40, gfx::Align::Center, 1, 3, 0, false, true, gold, false},
        {"a fading ink", 160, 40, gfx::Align::Center, 1, 3, 0, false, false, fading, false},
    };
    auto draw = [](const Case& c, bool copies) {
        Canvas cv(static_cast<int>(320 * c.scale), static_cast<int>(80 * c.scale));
        if (c.background == 1) {
            cairo_set_source_rgb(cv.cr, 0.1, 0.3, 0.2);
            cairo_paint(cv.cr);
        } else if (c.background == 2) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 320 * c.scale, 80 * c.scale);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.2, 0.1, 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.4, 0.9, 0.8);
            cairo_set_source(cv.cr, g);
            cairo_paint(cv.cr);
            cairo_pattern_destroy(g);
        } else if (c.background == 3) {
            cairo_surface_flush(cv.surface);
            unsigned char* data = cairo_image_surface_get_data(cv.surface);
            const int stride = cairo_image_surface_get_stride(cv.surface);
            std::uint32_t seed = 12345;
            auto next = [&seed] {
                seed = seed * 1664525u + 1013904223u;
                return seed >> 24;
            };
            for (int y = 0; y < cv.h; ++y)
                for (int x = 0; x < cv.w; ++x) {
                    const std::uint32_t a = next();
                    std::uint32_t p = a << 24;
                    for (int shift : {0, 8, 16}) p |= (next() * (a + 1) >> 8) << shift;  // premultiplied
                    reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride)[x] = p;
                }
            cairo_surface_mark_dirty(cv.surface);
        }
        if (c.offset) cairo_surface_set_device_offset(cv.surface, 3, 2);
        cairo_t* cr = cairo_create(cv.surface);
        cairo_scale(cr, c.scale, c.scale);
        if (c.clip == 1) cairo_rectangle(cr, 100, 30, 140, 45);
        if (c.clip == 2) cairo_rectangle(cr, 100.5, 30.25, 140, 45);
        if (c.clip == 3) {
            cairo_rectangle(cr, 90, 0, 60, 80);
            cairo_rectangle(cr, 180, 0, 60, 80);
        }
        if (c.clip) cairo_clip(cr);
        if (c.group) cairo_push_group(cr);
        orn::textCopies(copies);
        orn::text(cr, c.x, c.y, kLine, 24, 0, c.align, c.ink);
        orn::textCopies(true);
        if (c.group) {
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        return cv.pixels();
    };
    const bool wide = gfx::detail::hasAvx2();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        orn::dropTextPictures();
        const auto filled = draw(c, false);
        for (int call = 0; call < 2; ++call) {  // the first paints the picture
            const long before = orn::textCopyDraws();
            EXPECT_TRUE(draw(c, true) == filled) << "call " << call;
            EXPECT_EQ(orn::textCopyDraws() > before, c.direct && wide) << "call " << call;
        }
        Case bare = c;
        bare.ink.alpha = 0;
        if (c.y > 0) {
            EXPECT_NE(filled, draw(bare, false)) << "nothing drawn";
        }
    }
    orn::dropTextPictures();
}

// A kept picture is taken only for a text drawn on the same terms: one
// term changed after the text was drawn gives what a first drawing with it
// gives, never the picture kept for the first.
TEST(OrnamentText, APictureServesOnlyItsOwnTerms) {
    struct Term {
        const char* note;
        void (*change)(orn::Ink&, double& size, double& maxWidth, double& scale);
    };
    const Term terms[] = {
        {"top colour", [](orn::Ink& i, double&, double&, double&) { i.top = 0x20FF40; }},
        {"middle colour", [](orn::Ink& i, double&, double&, double&) { i.mid = 0x20FF40; }},
        {"bottom colour", [](orn::Ink& i, double&, double&, double&) { i.bottom = 0x20FF40; }},
        {"outline colour", [](orn::Ink& i, double&, double&, double&) { i.outline = 0x20FF40; }},
        {"outline width", [](orn::Ink& i, double&, double&, double&) { i.outlineWidth = 3; }},
        {"shadow", [](orn::Ink& i, double&, double&, double&) { i.shadow = !i.shadow; }},
        {"gloss", [](orn::Ink& i, double&, double&, double&) { i.gloss = !i.gloss; }},
        {"weight", [](orn::Ink& i, double&, double&, double&) { i.bold = !i.bold; }},
        {"size", [](orn::Ink&, double& size, double&, double&) { size = 25; }},
        {"width limit", [](orn::Ink&, double&, double& maxWidth, double&) { maxWidth = 150; }},
        {"scale", [](orn::Ink&, double&, double&, double& scale) { scale = 2; }},
    };
    auto draw = [](const orn::Ink& ink, double size, double maxWidth, double scale) {
        Canvas cv(640, 160);
        cairo_scale(cv.cr, scale, scale);
        orn::text(cv.cr, 150, 40, kLine, size, maxWidth, gfx::Align::Center, ink);
        return cv.pixels();
    };
    for (const Term& t : terms) {
        SCOPED_TRACE(t.note);
        const orn::Ink first = orn::inkGold(1);
        orn::Ink ink = first;
        double size = 24, maxWidth = 0, scale = 1;
        t.change(ink, size, maxWidth, scale);
        orn::dropTextPictures();
        const auto fresh = draw(ink, size, maxWidth, scale);
        orn::dropTextPictures();
        const auto kept = draw(first, 24, 0, 1);
        EXPECT_NE(kept, fresh) << "the term changes nothing";
        EXPECT_TRUE(draw(ink, size, maxWidth, scale) == fresh);
    }
    orn::dropTextPictures();
}

// No thread to paint ahead on (the limit on processes used up after the
// start): each picture asked for ahead is painted on the asking thread at
// once, taken as a painted one is, with the bytes the main thread draws.
// Once a thread can be had again, the next one goes to it. Before, the
// refused start threw std::system_error out of the frame. Run first in
// its process: the thread starts with the first picture asked for.
TEST(OrnamentText, ARefusedPaintingThreadPaintsOnTheAskingOne) {
    const double sizes[] = {36.0, 33.2109375, 30.0009765625};
    const orn::Ink ink = orn::inkGold(1.5);
    auto paint = [&](bool ahead) {
        orn::dropTextPictures();
        Canvas cv(640, 160);
        if (ahead) orn::textAhead(cv.cr, kLine, {std::begin(sizes), std::end(sizes)}, 300, ink);
        EXPECT_EQ(orn::textAheadPending(), 0);
        return eachSizeAlone(cv, kLine, {std::begin(sizes), std::end(sizes)}, 100, 30, 300, ink);
    };
    const auto here = paint(false);
    {
        const platform::RefuseThreads none;
        const long taken = orn::textAheadTaken();
        EXPECT_TRUE(paint(true) == here);
        EXPECT_EQ(orn::textAheadTaken() - taken, 3);
        EXPECT_GE(platform::refusedThreadStarts(), 1);
    }
    const long taken = orn::textAheadTaken();
    orn::dropTextPictures();
    Canvas cv(640, 160);
    orn::textAhead(cv.cr, kLine, {std::begin(sizes), std::end(sizes)}, 300, ink);
    testsupport::waitUntil([] { return orn::textAheadPending() == 0; });
    EXPECT_TRUE(eachSizeAlone(cv, kLine, {std::begin(sizes), std::end(sizes)}, 100, 30, 300, ink) == here);
    EXPECT_EQ(orn::textAheadTaken() - taken, 3);
    orn::dropTextPictures();
}
