// On the CPU renderer a picture drawn again at a size not its own is drawn
// from a copy stretched once: every frame must come out byte for byte as
// when SDL stretches it on each call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;
using gputest::kWinH;
using gputest::kWinW;

// Partly transparent everywhere, with hard and soft edges, so that any
// change of sampling or blending shows.
void paintBusy(cairo_t* cr, void*) {
    cairo_pattern_t* p = cairo_pattern_create_radial(9, 7, 1, 11, 8, 12);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.2, 0.5, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.1, 0.4, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.1, 1, 0.3, 0.8);
    for (int x = 1; x < 23; x += 5) cairo_rectangle(cr, x, 0, 2, 17);
    cairo_fill(cr);
}

// A frame with a pattern under the copy, so blends show against colour.
void backdrop(SDL_Renderer* r) {
    SDL_RenderSetClipRect(r, nullptr);
    for (int y = 0; y < kWinH; y += 8)
        for (int x = 0; x < kWinW; x += 8) {
            SDL_SetRenderDrawColor(r, Uint8(x * 4), Uint8(y * 4), Uint8(255 - x - y), 255);
            const SDL_Rect cell{x, y, 8, 8};
            SDL_RenderFillRect(r, &cell);
        }
}

TEST_F(GpuTest, StretchedCopiesDrawTheSamePixels) {
    using Call = std::function<void(SDL_Texture*)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"plain inside", [](SDL_Texture* t) { gfx::gpuBlit(t, 10, 12, 37, 29, 1); }},
        {"plain shrunk", [](SDL_Texture* t) { gfx::gpuBlit(t, 20, 20, 13, 9, 1); }},
        {"faded past the left edge", [](SDL_Texture* t) { gfx::gpuBlit(t, -9, 5, 40, 33, 0.6); }},
        {"past the bottom right", [](SDL_Texture* t) { gfx::gpuBlit(t, 40, 44, 41, 30, 1); }},
        {"tinted", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 5, 6, 46, 35, 0x80FF40, 0.7); }},
        {"additive", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 3, 30, 50, 31, 0xFFC080, 0.8); }},
        {"multiply past the top", [](SDL_Texture* t) { gfx::gpuBlitMultiply(t, 8, -7, 45, 30); }},
        {"turned", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 30, 31, 39, 27, 33.5, 0.9); }},
        {"turned past the edge", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 58, 4, 35, 24, -71, 1); }},
        {"additive turned mirrored",
         [](SDL_Texture* t) { gfx::gpuBlitAdditiveRotated(t, 32, 30, 44, 30, 118, 0x60A0FF, 0.75, true); }},
        {"tinted turned", [](SDL_Texture* t) { gfx::gpuBlitTintedRotated(t, 25, 40, 30, 21, 200, 0x000000, 0.5, false); }},
        {"turned at its own size", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 31, 29, 23, 17, 27, 0.8); }},
        {"mirrored unturned", [](SDL_Texture* t) { gfx::gpuBlitMirrored(t, 33, 33, 40, 28, 0, true, 1); }},
        {"unturned through the turned call", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 30, 50, 52, 37, 0, 1); }},
    };
    // Inside the window but cut by the clip, and wholly inside a clip.
    const struct {
        const char* note;
        SDL_Rect clip;
    } clips[] = {{"no clip", {0, 0, 0, 0}}, {"cutting clip", {14, 9, 30, 40}}, {"wide clip", {1, 1, 62, 62}}};

    for (const char* sampling : {"linear", "nearest"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, sampling);
        gfx::gpuDrop("busy");
        SDL_Texture* tex = gfx::gpuTexture("busy", 23, 17, paintBusy, nullptr);
        ASSERT_NE(tex, nullptr);
        for (const auto& clip : clips)
            for (const auto& c : calls) {
                const std::string what = std::string(sampling) + ", " + clip.note + ", " + c.note;
                auto draw = [&] {
                    gfx::gpuBeginFrame();
                    backdrop(renderer_);
                    if (clip.clip.w > 0)
                        gfx::gpuSetClip(clip.clip.x, clip.clip.y, clip.clip.w, clip.clip.h);
                    c.call(tex);
                    c.call(tex);  // twice: the second copy blends over the first
                    gfx::gpuClearClip();
                    return frame();
                };
                gfx::gpuStretchedCopies(false);
                const std::vector<Uint32> want = draw();
                gfx::gpuStretchedCopies(true);
                for (int f = 0; f < 3; ++f) EXPECT_TRUE(draw() == want) << what << ", frame " << f;
            }
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

TEST_F(GpuTest, StretchedCopiesFollowTheirPicture) {
    // A turned copy is kept once asked for in a third frame.
    constexpr int kFramesToKeep = 3;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    gfx::gpuStretchedCopies(true);
    // SDL makes the kept turn from a kept stretch; the layer's own turn
    // (below) needs no stretch kept.
    gfx::gpuOwnBlending(false);
    gputest::Fill red{0xFF0000, 1};
    SDL_Texture* tex = gfx::gpuTexture("pic", 8, 8, gputest::paintFill, &red);
    // What the picture alone holds: each kept copy gone gives back what it held.
    const long pictureOnly = gfx::gpuHeldBytes();
    for (int i = 0; i < kFramesToKeep; ++i) {
        gfx::gpuBeginFrame();
        gfx::gpuBlitRotated(tex, 20, 20, 30, 30, 45, 1);
    }
    EXPECT_EQ(gfx::gpuStretchedCount(), 2) << "the stretch and the turn, made by the third frame";
    EXPECT_GT(gfx::gpuHeldBytes(), pictureOnly);
    EXPECT_EQ(pixel(20, 20), 0xFF0000u);

    // Painted anew under the same key: the old stretch must not be drawn.
    gfx::gpuDrop("pic");
    EXPECT_EQ(gfx::gpuStretchedCount(), 0);
    gputest::Fill blue{0x0000FF, 1};
    tex = gfx::gpuTexture("pic", 8, 8, gputest::paintFill, &blue);
    EXPECT_EQ(gfx::gpuHeldBytes(), pictureOnly) << "dropped with its picture";
    for (int i = 0; i < kFramesToKeep; ++i) {
        gfx::gpuBeginFrame();
        gfx::gpuBlitRotated(tex, 20, 20, 30, 30, 45, 1);
    }
    EXPECT_EQ(pixel(20, 20), 0x0000FFu);

    // Left undrawn for a whole frame, it goes.
    EXPECT_GT(gfx::gpuHeldBytes(), pictureOnly);
    gfx::gpuBeginFrame();
    gfx::gpuBeginFrame();
    EXPECT_EQ(gfx::gpuStretchedCount(), 0);
    EXPECT_EQ(gfx::gpuHeldBytes(), pictureOnly) << "swept";

    // The layer's own turn keeps the turned copy, and drops it with its
    // picture too. Its stretch, asked for in the two frames before the turn
    // was kept, is not kept: a stretch is kept from a third frame as well.
    gfx::gpuOwnBlending(true);
    for (int i = 0; i < kFramesToKeep; ++i) {
        gfx::gpuBeginFrame();
        gfx::gpuBlitRotated(tex, 20, 20, 30, 30, 45, 1);
    }
    if (gfx::gpuOwnScaling()) {
        EXPECT_EQ(gfx::gpuStretchedCount(), 1);
    }
    EXPECT_EQ(pixel(20, 20), 0x0000FFu);
    // Drawn on, it stays kept: not made again every few frames.
    for (int i = 0; i < kFramesToKeep; ++i) {
        gfx::gpuBeginFrame();
        gfx::gpuBlitRotated(tex, 20, 20, 30, 30, 45, 1);
        if (gfx::gpuOwnScaling()) {
            EXPECT_EQ(gfx::gpuStretchedCount(), 1) << "frame " << i << " after it was kept";
        }
    }
    gfx::gpuDrop("pic");
    EXPECT_EQ(gfx::gpuStretchedCount(), 0);
    tex = gfx::gpuTexture("pic", 8, 8, gputest::paintFill, &red);
    for (int i = 0; i < kFramesToKeep; ++i) {
        gfx::gpuBeginFrame();
        gfx::gpuBlitRotated(tex, 20, 20, 30, 30, 45, 1);
    }
    EXPECT_EQ(pixel(20, 20), 0xFF0000u);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

// A long thin strip turned steeply fills a sliver of its turned box: the
// layer turns it on each call instead of keeping a copy of the whole box,
// and every frame must still come out as SDL draws it; a turn that fills
// most of its box is kept as before.
TEST_F(GpuTest, ThinStripsTurnedSteeplyDrawTheSamePixels) {
    const struct {
        const char* note;
        double w, h, angle;
    } cases[] = {
        {.note = "strip turned steeply", .w = 3, .h = 60, .angle = 30},
        {.note = "strip across the diagonal", .w = 3, .h = 60, .angle = 135},
        {.note = "strip stretched and turned steeply", .w = 4, .h = 58, .angle = -19},
        {.note = "strip turned a little", .w = 3, .h = 60, .angle = 5},
        {.note = "square at 45 degrees", .w = 20, .h = 20, .angle = 45},
    };
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    gfx::gpuOwnBlending(true);
    for (const auto& c : cases) {
        gfx::gpuDrop("strip");
        SDL_Texture* tex = gfx::gpuTexture("strip", 3, 60, paintBusy, nullptr);
        ASSERT_NE(tex, nullptr);
        auto draw = [&] {
            gfx::gpuBeginFrame();
            backdrop(renderer_);
            gfx::gpuBlitAdditiveRotated(tex, 31, 30, c.w, c.h, c.angle, 0xFFC080, 0.9, false);
            return frame();
        };
        gfx::gpuStretchedCopies(false);
        const std::vector<Uint32> want = draw();
        gfx::gpuStretchedCopies(true);
        for (int f = 0; f < 4; ++f) EXPECT_TRUE(draw() == want) << c.note << ", frame " << f;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

// A turned copy is kept only for the very copy asked for again: its
// picture, size, angle and mirroring. Each row draws frame f's copy (at the
// picture's own size unless it grows, so no stretch is kept beside it),
// the picture painted anew before each frame where it says so; every frame
// must come out as SDL draws it, and by the third a copy is kept or not.
void paintRed(cairo_t* cr, void*) {
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.2, 0.8);
    cairo_paint(cr);
}

TEST_F(GpuTest, TurnedCopiesAreKeptPerPictureSizeAngleAndMirror) {
    struct Copy {
        int w = 23, h = 17;
        double angle = 40;
        bool flip = false;
    };
    const struct {
        const char* note;
        Copy (*at)(int f);
        bool repaint;
        bool kept;
    } cases[] = {
        {.note = "the same copy each frame", .at = [](int) { return Copy{}; }, .repaint = false, .kept = true},
        {.note = "a new size each frame",
         .at = [](int f) { return Copy{.w = 30 + f, .h = 20 + f}; },
         .repaint = false,
         .kept = false},
        {.note = "a new angle each frame",
         .at = [](int f) { return Copy{.angle = 40.0 + f}; },
         .repaint = false,
         .kept = false},
        {.note = "mirrored every other frame",
         .at = [](int f) { return Copy{.flip = f % 2 == 1}; },
         .repaint = false,
         .kept = false},
        {.note = "mirrored unturned, at 0 and -0 degrees by turns",
         .at = [](int f) { return Copy{.angle = f % 2 ? -0.0 : 0.0, .flip = true}; },
         .repaint = false,
         .kept = true},
        {.note = "its picture destroyed and painted anew each frame",
         .at = [](int) { return Copy{}; },
         .repaint = true,
         .kept = false},
    };
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    gfx::gpuOwnBlending(true);
    for (const auto& c : cases) {
        // The frames drawn with kept copies on or off, the picture painted
        // alike either way.
        auto run = [&](bool keep) {
            gfx::gpuStretchedCopies(keep);
            gfx::gpuDrop("pic");
            SDL_Texture* tex = gfx::gpuTexture("pic", 23, 17, paintBusy, nullptr);
            std::vector<std::vector<Uint32>> frames;
            for (int f = 0; f < 4 && tex; ++f) {
                if (c.repaint) {
                    // Painted the other way each time, at what may be the same address.
                    gfx::gpuDrop("pic");
                    tex = gfx::gpuTexture("pic", 23, 17, f % 2 ? paintRed : paintBusy, nullptr);
                    if (!tex) break;
                }
                const Copy k = c.at(f);
                gfx::gpuBeginFrame();
                backdrop(renderer_);
                gfx::gpuBlitMirrored(tex, 32, 31, k.w, k.h, k.angle, k.flip, 0.9);
                frames.push_back(frame());
            }
            return frames;
        };
        const std::vector<std::vector<Uint32>> want = run(false);
        const std::vector<std::vector<Uint32>> got = run(true);
        ASSERT_EQ(want.size(), 4u) << c.note;
        ASSERT_EQ(got.size(), want.size()) << c.note;
        for (std::size_t f = 0; f < want.size(); ++f) EXPECT_TRUE(got[f] == want[f]) << c.note << ", frame " << f;
        EXPECT_EQ(gfx::gpuStretchedCount() > 0, c.kept) << c.note;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

}  // namespace
