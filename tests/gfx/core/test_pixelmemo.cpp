// Replayed drawings: copied back only when the pixels under them and every
// input they read are as when they were drawn, and then byte for byte.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "gfx/core/draw.h"
#include "gfx/core/pixelmemo.h"
#include "platform/threads.h"
#include "test_draw_canvas.h"

namespace {

const gfx::Rect kBox{10, 10, 40, 40};

// A ring with a soft disc inside: antialiased edges, a gradient, a stroke.
void ring(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(26, 26, 2, 30, 30, 16);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.5, 0.4);
    cairo_arc(cr, 30, 30, 16, 0, 7);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    gfx::strokeCircle(cr, 30, 30, 17, 2.5, 0xE8C060, 0.8);
}

gfx::MemoKey key(int v) {
    gfx::MemoKey k;
    k.add(v);
    return k;
}

}  // namespace

TEST(PixelMemo, CopiesBackWhatItDrewOnTheSamePixels) {
    gfx::PixelMemo memo;
    testcanvas::Canvas a(64, 64), b(64, 64), c(64, 64);
    gfx::fillRect(c.cr, {0, 0, 64, 64}, 0x204060, 0.5);  // another start
    int draws = 0;
    auto draw = [&](testcanvas::Canvas& on) {
        memo.draw(on.cr, kBox, key(1), [&] {
            ++draws;
            ring(on.cr);
        });
    };
    draw(a);
    draw(b);
    EXPECT_EQ(1, draws);
    EXPECT_EQ(1, memo.replayed());
    EXPECT_EQ(a.pixels(), b.pixels());
    draw(c);
    EXPECT_EQ(2, draws) << "other pixels under it: drawn";

    testcanvas::Canvas d(64, 64);
    memo.draw(d.cr, kBox, key(2), [&] { ring(d.cr); });
    EXPECT_EQ(1, memo.replayed()) << "another key: drawn";
}

// Pixels under the drawing that are all alike are matched by their one
// value, others pixel by pixel: one pixel off is drawn again.
TEST(PixelMemo, ThePixelsUnderItAreMatchedEveryOne) {
    constexpr unsigned kFill = 0x204060;
    struct Case {
        const char* note;
        bool firstHalf;   // the first drawing over the left half filled, else over clear
        unsigned under;   // then over this colour at half opacity (0: clear)
        bool halfOnly;    // only on the left half
        int offX, offY;   // and this pixel of the box set (-1: none)
        int offH = 1;     // and as many below it (a column alike in every row)
        bool replays;
    };
    const Case cases[] = {
        {.note = "clear again", .firstHalf = false, .under = 0, .halfOnly = false, .offX = -1, .offY = -1,
         .replays = true},
        {.note = "one other colour", .firstHalf = false, .under = kFill, .halfOnly = false, .offX = -1, .offY = -1,
         .replays = false},
        {.note = "clear, one pixel set", .firstHalf = false, .under = 0, .halfOnly = false, .offX = 49, .offY = 49,
         .replays = false},
        // The box's device pixels run from (7, 7) to (52, 52).
        {.note = "clear, the last column set", .firstHalf = false, .under = 0, .halfOnly = false, .offX = 52,
         .offY = 0, .offH = 64, .replays = false},
        {.note = "clear, a column near the left set", .firstHalf = false, .under = 0, .halfOnly = false, .offX = 9,
         .offY = 0, .offH = 64, .replays = false},
        {.note = "clear, first pixel of a middle row set", .firstHalf = false, .under = 0, .halfOnly = false,
         .offX = 7, .offY = 30, .replays = false},
        {.note = "half filled again", .firstHalf = true, .under = kFill, .halfOnly = true, .offX = -1, .offY = -1,
         .replays = true},
        {.note = "half filled, one pixel set", .firstHalf = true, .under = kFill, .halfOnly = true, .offX = 40,
         .offY = 12, .replays = false},
        {.note = "clear after half filled", .firstHalf = true, .under = 0, .halfOnly = false, .offX = -1, .offY = -1,
         .replays = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        gfx::PixelMemo memo;
        testcanvas::Canvas first(64, 64), again(64, 64), drawn(64, 64);
        if (c.firstHalf) gfx::fillRect(first.cr, {0, 0, 30, 64}, kFill, 0.5);
        memo.draw(first.cr, kBox, key(1), [&] { ring(first.cr); });
        auto start = [&](testcanvas::Canvas& on) {
            if (c.under) gfx::fillRect(on.cr, {0, 0, c.halfOnly ? 30.0 : 64.0, 64}, c.under, 0.5);
            if (c.offX >= 0) gfx::fillRect(on.cr, {double(c.offX), double(c.offY), 1, double(c.offH)}, 0xFFFFFF, 1);
        };
        start(again);
        memo.draw(again.cr, kBox, key(1), [&] { ring(again.cr); });
        EXPECT_EQ(memo.replayed(), c.replays ? 1 : 0);
        start(drawn);
        ring(drawn.cr);
        EXPECT_EQ(again.pixels(), drawn.pixels());
    }
}

// Switched off, a memo draws every time and keeps nothing, so switched on
// again it has nothing to copy back from that time.
TEST(PixelMemo, SwitchedOffItDrawsEveryTime) {
    gfx::PixelMemo memo;
    testcanvas::Canvas a(64, 64), b(64, 64), c(64, 64);
    int draws = 0;
    auto draw = [&](testcanvas::Canvas& on) {
        memo.draw(on.cr, kBox, key(1), [&] {
            ++draws;
            ring(on.cr);
        });
    };
    gfx::pixelMemos(false);
    draw(a);
    draw(b);
    gfx::pixelMemos(true);
    EXPECT_EQ(2, draws);
    EXPECT_EQ(0, memo.replayed());
    EXPECT_EQ(a.pixels(), b.pixels());
    draw(c);
    EXPECT_EQ(3, draws);
}

// Every input of the context a drawing reads without setting it is part of
// the match; a context whose result cannot be copied back is drawn.
TEST(PixelMemo, TheContextsStateIsPartOfTheMatch) {
    struct Case {
        const char* note;
        std::function<void(cairo_t*)> change;
        bool replays = true;  // the same change twice: copied back the second time
    };
    const Case cases[] = {
        {.note = "transform", .change = [](cairo_t* cr) { cairo_translate(cr, 1, 0); }},
        {.note = "clip", .change = [](cairo_t* cr) {
             cairo_rectangle(cr, 0, 0, 30, 64);
             cairo_clip(cr);
         }},
        {.note = "operator", .change = [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
        {.note = "antialias", .change = [](cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }},
        {.note = "dash", .change = [](cairo_t* cr) {
             const double d[] = {3, 2};
             cairo_set_dash(cr, d, 2, 0);
         }},
        {.note = "a path begun", .change = [](cairo_t* cr) { cairo_rectangle(cr, 0, 0, 4, 4); },
         .replays = false},
        {.note = "a shaped clip",
         .change =
             [](cairo_t* cr) {
                 cairo_arc(cr, 30, 30, 20, 0, 7);
                 cairo_clip(cr);
             },
         .replays = false},
        {.note = "inside a group", .change = [](cairo_t* cr) { cairo_push_group(cr); },
         .replays = false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.note);
        gfx::PixelMemo memo;
        testcanvas::Canvas plain(64, 64), changed(64, 64), again(64, 64);
        memo.draw(plain.cr, kBox, key(1), [&] { ring(plain.cr); });
        k.change(changed.cr);
        memo.draw(changed.cr, kBox, key(1), [&] { ring(changed.cr); });
        EXPECT_EQ(0, memo.replayed());
        EXPECT_EQ(2, memo.drawn());
        k.change(again.cr);
        memo.draw(again.cr, kBox, key(1), [&] { ring(again.cr); });
        EXPECT_EQ(k.replays ? 1 : 0, memo.replayed());
        if (k.replays) {
            EXPECT_EQ(changed.pixels(), again.pixels());
        }
    }
}

TEST(PixelMemo, OtherSurfacesAreDrawn) {
    gfx::PixelMemo memo;
    for (const cairo_format_t f : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_A8}) {
        cairo_surface_t* s = cairo_image_surface_create(f, 64, 64);
        cairo_t* cr = cairo_create(s);
        for (int i = 0; i < 2; ++i) memo.draw(cr, kBox, key(1), [&] { ring(cr); });
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    EXPECT_EQ(0, memo.replayed());
    EXPECT_EQ(4, memo.drawn());
}

// A box off the surface, or not a number, is drawn; the oldest entries go
// when the memo is full.
TEST(PixelMemo, BoxesOffTheSurfaceAndAFullMemo) {
    gfx::PixelMemo memo(2);
    testcanvas::Canvas a(64, 64);
    int draws = 0;
    auto count = [&] { ++draws; };
    memo.draw(a.cr, {100, 100, 10, 10}, key(1), count);
    memo.draw(a.cr, {0.0 / 0.0, 0, 10, 10}, key(2), count);
    EXPECT_EQ(2, draws);
    for (int round = 0; round < 2; ++round)
        for (int k = 3; k <= 5; ++k) memo.draw(a.cr, kBox, key(k), count);
    EXPECT_EQ(8, draws) << "three keys through two places: each drawn again";
    memo.draw(a.cr, kBox, key(5), count);
    EXPECT_EQ(8, draws);
    EXPECT_EQ(1, memo.replayed());
}

// The default font face goes with the state that asked for it; made again
// for the next frame it is still the same input, even when another face
// has taken the address the first one had.
TEST(PixelMemo, TheDefaultFontFaceMadeAgainMatches) {
    gfx::PixelMemo memo;
    testcanvas::Canvas a(64, 64), b(64, 64);
    auto frame = [&](testcanvas::Canvas& on) {
        cairo_save(on.cr);
        memo.draw(on.cr, kBox, key(1), [&] { ring(on.cr); });
        cairo_restore(on.cr);
    };
    frame(a);
    cairo_font_face_t* other =
        cairo_toy_font_face_create("monospace", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    frame(b);
    cairo_font_face_destroy(other);
    EXPECT_EQ(1, memo.replayed());
    EXPECT_EQ(a.pixels(), b.pixels());
}

namespace {

long minorFaults() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_minflt;
}

// A canvas' pages written once, so that a drawing's fresh pages are its own.
// Painted before it is cleared: cairo skips clearing a surface it knows clear.
void touch(testcanvas::Canvas& c) {
    cairo_save(c.cr);
    cairo_set_source_rgb(c.cr, 0, 0, 0);
    cairo_paint(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
}

}  // namespace

// A drawing whose kept rows would be a megabyte or more of fresh memory is
// drawn in place while a helper thread makes and maps them; a later drawing
// keeps it in them, meeting few fresh pages, and replays byte for byte. A
// small one is kept from its first drawing.
TEST(PixelMemo, LargeRowsAreMappedAheadOnAnotherThread) {
    struct Case {
        const char* what;
        int side;    // canvas and box, pixels square
        bool ahead;  // its rows are mapped ahead
    };
    const Case cases[] = {
        {.what = "small", .side = 64, .ahead = false},
        {.what = "a megabyte and more", .side = 1024, .ahead = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gfx::PixelMemo memo;
        const gfx::Rect box{0, 0, double(c.side), double(c.side)};
        const long pages = long(c.side) * c.side * 4 / 4096;
        int draws = 0;
        auto draw = [&](testcanvas::Canvas& on) {
            memo.draw(on.cr, box, key(1), [&] {
                ++draws;
                gfx::fillCircle(on.cr, c.side / 2.0, c.side / 2.0, c.side / 3.0, 0x3060C0, 0.7);
            });
        };
        testcanvas::Canvas first(c.side, c.side);
        draw(first);
        EXPECT_EQ(draws, 1);
        // Kept from its first drawing, or once its rows are ready.
        long keptFaults = 0;
        while (memo.replayed() == 0) {
            testcanvas::Canvas again(c.side, c.side);
            touch(again);
            const long before = minorFaults();
            const int drawn = draws;
            draw(again);
            if (draws > drawn) keptFaults = minorFaults() - before;
            EXPECT_EQ(again.pixels(), first.pixels());
            if (memo.replayed() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(memo.replayed(), 1);
        if (c.ahead) {
            EXPECT_GE(draws, 2) << "drawn in place while its rows were made";
            EXPECT_LT(keptFaults, pages / 4) << "its rows were fresh memory";
        } else {
            EXPECT_EQ(draws, 1);
        }
    }
}

// No thread to make a large drawing's rows on (the limit on processes used
// up after the start): its rows are made where it is drawn, it is kept
// from that first drawing and replays byte for byte.
TEST(PixelMemo, LargeRowsWithoutAThreadAreMadeInPlace) {
    const platform::RefuseThreads none;
    const int refused = platform::refusedThreadStarts();
    gfx::PixelMemo memo;
    constexpr int kSide = 1024;
    const gfx::Rect box{0, 0, double(kSide), double(kSide)};
    int draws = 0;
    auto draw = [&](testcanvas::Canvas& on) {
        memo.draw(on.cr, box, key(1), [&] {
            ++draws;
            gfx::fillCircle(on.cr, kSide / 2.0, kSide / 2.0, kSide / 3.0, 0x3060C0, 0.7);
        });
    };
    testcanvas::Canvas first(kSide, kSide), again(kSide, kSide);
    draw(first);
    touch(again);
    draw(again);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(memo.replayed(), 1);
    EXPECT_EQ(again.pixels(), first.pixels());
    EXPECT_GT(platform::refusedThreadStarts(), refused);
}
