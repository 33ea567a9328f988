// The GPU renderer's cheaper ways to draw a copy (no blending for an opaque
// picture, nearest sampling one to one) give the pixels of the plain way
// (offscreen driver, Mesa).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;
using gputest::kWinH;
using gputest::kWinW;

// A 16 x 16 picture whose every pixel differs from its neighbours (so a
// sample between texels shows), opaque unless `hole` is set: then one
// pixel is half transparent.
struct Ramp {
    bool hole = false;
};

void paintRamp(cairo_t* cr, void* ctx) {
    const Ramp& r = *static_cast<const Ramp*>(ctx);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            cairo_rectangle(cr, x, y, 1, 1);
            const double a = r.hole && x == 5 && y == 5 ? 0.5 : 1;
            cairo_set_source_rgba(cr, x / 15.0, y / 15.0, (x * 7 + y * 3) % 16 / 15.0, a);
            cairo_fill(cr);
        }
}

// A 48 x 48 picture like a panel: every pixel its own colour, opaque but
// for its rim: four corners fading out, and a top and bottom row half
// transparent.
void paintRounded(cairo_t* cr, void*) {
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int cx = std::min(x, 47 - x), cy = std::min(y, 47 - y);
            const double a = cy == 0 ? 0.5 : cx < 6 && cy < 6 ? (cx + cy) / 12.0 : 1;
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgba(cr, x / 47.0, y / 47.0, (x * 5 + y * 11) % 48 / 47.0, a);
            cairo_fill(cr);
        }
}

// The plain way: SDL's copy with the layer's blend and smooth sampling.
void plainCopy(SDL_Renderer* r, SDL_Texture* tex, SDL_Rect d, Uint8 alpha) {
    SDL_ScaleMode was = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &was);
    gfx::gpuSetFilter(tex, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(tex, gfx::gpuLayerBlend());
    SDL_SetTextureColorMod(tex, alpha, alpha, alpha);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_RenderCopy(r, tex, nullptr, &d);
    gfx::gpuSetFilter(tex, was);
}

// Pictures made from here on are sampled smoothly, as in the game.
void smoothPictures() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

// The ramp opaque, and with one translucent pixel.
struct Ramps {
    SDL_Texture* solid;
    SDL_Texture* holed;
};
Ramps ramps() {
    static Ramp opaque, holed{.hole = true};
    return {gfx::gpuTexture("ramp", 16, 16, paintRamp, &opaque),
            gfx::gpuTexture("ramp.holed", 16, 16, paintRamp, &holed)};
}

TEST_F(GpuTest, CheaperCopiesGiveThePlainPixels) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    smoothPictures();
    const auto [solidRamp, holedRamp] = ramps();
    SDL_Texture* rounded = gfx::gpuTexture("rounded", 48, 48, paintRounded, nullptr);
    ASSERT_NE(solidRamp, nullptr);
    ASSERT_NE(holedRamp, nullptr);
    ASSERT_NE(rounded, nullptr);
    const struct {
        const char* note;
        SDL_Texture* tex;
        SDL_Rect at;  // where the copy lands, device pixels
        double alpha;
    } cases[] = {
        {"opaque, one to one", solidRamp, {5, 7, 16, 16}, 1},
        {"opaque, stretched", solidRamp, {3, 2, 37, 29}, 1},
        {"opaque, faded", solidRamp, {5, 7, 16, 16}, 0.5},
        {"one pixel translucent", holedRamp, {5, 7, 16, 16}, 1},
        {"one pixel translucent, stretched", holedRamp, {1, 1, 48, 48}, 1},
        {"opaque but for its rim", rounded, {9, 3, 48, 48}, 1},
        {"the same, stretched", rounded, {2, 4, 57, 53}, 1},
        {"the same, faded", rounded, {9, 3, 48, 48}, 0.6},
    };
    for (const auto& c : cases) {
        clear(250, 240, 10);
        plainCopy(renderer_, c.tex, c.at, static_cast<Uint8>(255 * c.alpha + 0.5));
        const std::vector<Uint32> want = frame();
        clear(250, 240, 10);
        gfx::gpuBlit(c.tex, c.at.x, c.at.y, c.at.w, c.at.h, c.alpha);
        const std::vector<Uint32> got = frame();
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << c.note;
    }
}

// A copy keeps the sampling it was asked with, whatever copies of the same
// picture come after it in the frame.
TEST_F(GpuTest, StretchedCopyStaysSmoothBesideOneToOne) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    smoothPictures();
    Ramp opaque;
    SDL_Texture* ramp = gfx::gpuTexture("ramp", 16, 16, paintRamp, &opaque);
    ASSERT_NE(ramp, nullptr);
    using Call = std::function<void()>;
    const Call stretched = [&] { gfx::gpuBlit(ramp, 0, 0, 40, 40, 1); };
    const Call turned = [&] { gfx::gpuBlitRotated(ramp, 20, 20, 40, 40, 30, 1); };
    const Call oneToOne = [&] { gfx::gpuBlit(ramp, 44, 44, 16, 16, 1); };
    const struct {
        const char* note;
        Call first, then;
    } cases[] = {
        {"stretched, then one to one", stretched, oneToOne},
        {"one to one, then stretched", oneToOne, stretched},
        {"turned, then one to one", turned, oneToOne},
        {"one to one, then turned", oneToOne, turned},
    };
    for (const auto& c : cases) {
        // Each alone, on the same background, make the expected frame.
        clear(0, 0, 0);
        c.first();
        SDL_RenderFlush(renderer_);
        std::vector<Uint32> want = frame();
        clear(0, 0, 0);
        c.then();
        const std::vector<Uint32> second = frame();
        for (std::size_t i = 0; i < want.size(); ++i)
            if (second[i] != 0xFF000000u) want[i] = second[i];
        clear(0, 0, 0);
        c.first();
        c.then();
        const std::vector<Uint32> got = frame();
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << c.note;
    }
}

// Setting one picture's filter leaves the copies of the others their own
// picture, whichever the renderer last had bound.
TEST_F(GpuTest, SettingAFilterKeepsOtherCopiesTheirPicture) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    smoothPictures();
    Ramp opaque;
    SDL_Texture* ramp = gfx::gpuTexture("ramp", 16, 16, paintRamp, &opaque);
    SDL_Texture* white = gputest::solid("white", 0xFFFFFF);
    ASSERT_NE(ramp, nullptr);
    ASSERT_NE(white, nullptr);
    clear(0, 0, 0);
    gfx::gpuBlit(ramp, 4, 4, 24, 24, 1);
    const std::vector<Uint32> want = frame();
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
        clear(0, 0, 0);
        gfx::gpuBlit(ramp, 4, 4, 24, 24, 1);
        SDL_RenderFlush(renderer_);
        gfx::gpuSetFilter(white, mode);
        gfx::gpuBlit(ramp, 4, 4, 24, 24, 1);
        const std::vector<Uint32> got = frame();
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << "filter " << int(mode);
    }
}

// Opaque copies said to hide the clip leave it exactly as without what
// was drawn under them; where they are not, some of that shows.
TEST_F(GpuTest, CopiesHideTheClipExactlyWhenTheyCoverIt) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    smoothPictures();
    const auto [ramp, holedRamp] = ramps();
    ASSERT_NE(ramp, nullptr);
    ASSERT_NE(holedRamp, nullptr);
    using Copies = std::vector<gfx::GpuCopyAt>;
    const struct {
        const char* note;
        Copies copies;
        bool hides;
    } cases[] = {
        {"one copy over the clip", {{ramp, 8, 8, 44, 40}}, true},
        {"one copy a row short", {{ramp, 8, 8, 44, 31}}, false},
        {"stacked, overlapping half a pixel",
         {{ramp, 4, 30.2, 50, 20.5}, {ramp, 4, 10, 50, 20.5}, {ramp, 4, -10.3, 50, 20.5}},
         true},
        {"stacked, rounding leaves a row open", {{ramp, 4, 29.6, 50, 20}, {ramp, 4, 10, 50, 19.4}}, false},
        {"side by side", {{ramp, 10, 10, 20, 30}, {ramp, 30, 10, 20, 30}}, true},
        {"side by side, a column apart", {{ramp, 10, 10, 20, 30}, {ramp, 31, 10, 19, 30}}, false},
        {"a translucent pixel", {{holedRamp, 8, 8, 44, 40}}, false},
        {"nothing", {}, false},
    };
    const SDL_Rect clip{10, 10, 40, 30};
    auto draw = [&](const Copies& copies, bool under) {
        clear(0, 0, 0);
        gfx::gpuSetClip(clip.x, clip.y, clip.w, clip.h);
        if (under) gfx::gpuFillRect(0, 0, kWinW, kWinH, 0xFF00FF, 1);
        for (const gfx::GpuCopyAt& c : copies) gfx::gpuBlit(c.tex, c.x, c.y, c.w, c.h, 1);
        gfx::gpuClearClip();
        return frame();
    };
    for (const auto& c : cases) {
        gfx::gpuSetClip(clip.x, clip.y, clip.w, clip.h);
        EXPECT_EQ(gfx::gpuCopiesHideClip(c.copies), c.hides) << c.note;
        gfx::gpuClearClip();
        EXPECT_EQ(draw(c.copies, true) == draw(c.copies, false), c.hides) << c.note;
    }
    // Without a clip the whole target would have to be asked about.
    EXPECT_FALSE(gfx::gpuCopiesHideClip({{ramp, 0, 0, kWinW, kWinH}}));
}

// A fill under opaque copies, drawn only where they leave gaps, gives the
// pixels of the whole fill.
TEST_F(GpuTest, FillUnderCopiesGivesTheWholeFillsPixels) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    smoothPictures();
    const auto [ramp, holedRamp] = ramps();
    ASSERT_NE(ramp, nullptr);
    ASSERT_NE(holedRamp, nullptr);
    using Copies = std::vector<gfx::GpuCopyAt>;
    const struct {
        const char* note;
        Copies copies;
    } cases[] = {
        {"shaken: a strip open above", {{ramp, 4, 14.6, 56, 25}, {ramp, 4, 39.6, 56, 25}}},
        {"shaken sideways and down", {{ramp, 13.3, 7.8, 50, 20.5}, {ramp, 13.3, 28.3, 50, 40}}},
        {"a gap between two copies", {{ramp, 4, 4, 56, 20}, {ramp, 4, 27, 56, 30}}},
        {"copies past the fill", {{ramp, -20, -20, 100, 30}, {ramp, -20, 40, 30, 40}}},
        {"all covered", {{ramp, 0, 0, 64, 64}}},
        {"a translucent copy", {{holedRamp, 4, 4, 56, 56}}},
        {"no copies", {}},
    };
    const SDL_Rect clip{6, 5, 50, 52};
    for (double alpha : {1.0, 0.6})
        for (const auto& c : cases) {
            auto draw = [&](bool under) {
                clear(0, 0, 0);
                gfx::gpuSetClip(clip.x, clip.y, clip.w, clip.h);
                if (under)
                    gfx::gpuFillUnder(2, 3, 58, 57, 0x3080F0, alpha, c.copies);
                else
                    gfx::gpuFillRect(2, 3, 58, 57, 0x3080F0, alpha);
                for (const gfx::GpuCopyAt& k : c.copies) gfx::gpuBlit(k.tex, k.x, k.y, k.w, k.h, 1);
                gfx::gpuClearClip();
                return frame();
            };
            EXPECT_EQ(draw(true), draw(false)) << c.note << ", alpha " << alpha;
        }
}

}  // namespace
