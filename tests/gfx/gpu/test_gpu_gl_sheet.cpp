// Pictures kept in a sheet on a GL renderer (offscreen driver, Mesa): the
// frame is that of drawing each picture from its own texture, but for
// rounding of smooth samples by a unit or two, and pictures drawn in turn
// change picture no more.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

constexpr int kSide = 96;
// A smooth sample taken at another place in a bigger texture may round
// its last bit the other way.
constexpr int kRounding = 2;

// A soft round glow, clear at its rim, of another size than the others.
void paintGlow(cairo_t* cr, void*) {
    cairo_pattern_t* p = cairo_pattern_create_radial(12, 12, 0, 12, 12, 12);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A wide soft glow whose neighbouring texels differ little, as the HUD's.
void paintSoftGlow(cairo_t* cr, void*) {
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

class GlSheetTest : public GpuTest {
protected:
    GlSheetTest() : GpuTest(kSide, kSide, 0) {}

    void SetUp() override {
        GpuTest::SetUp();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        makePictures();
    }

    // The frame after draw() on a scrambled background, copies grouped, the
    // pictures in a sheet or not; changes: the frame's picture changes.
    // joinAdded: the sheet joins added copies, and holds the soft glow too.
    std::vector<Uint32> frameAfter(const std::function<void()>& draw, bool sheet, int& changes,
                                   bool joinAdded = false) {
        gputest::fillScrambled(renderer_, kSide);
        gfx::gpuGroupCopies(true);
        gfx::gpuBeginFrame();
        if (sheet && joinAdded)
            gfx::gpuSheet({a_, b_, glow_, soft_}, true);
        else if (sheet)
            gfx::gpuSheet({a_, b_, glow_});
        draw();
        gfx::gpuFlush();
        changes = gfx::gpuPictureChanges();
        gfx::gpuGroupCopies(false);
        const std::vector<Uint32> px = frame();
        // A sheet stays in use until given back: each frame starts afresh.
        gfx::gpuShutdown();
        gfx::gpuInit(renderer_);
        makePictures();
        return px;
    }

    void makePictures() {
        a_ = gfx::gpuTexture("a", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&kSeeds[0]));
        b_ = gfx::gpuTexture("b", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&kSeeds[1]));
        glow_ = gfx::gpuTexture("glow", 24, 24, paintGlow, nullptr);
        soft_ = gfx::gpuTexture("soft", 64, 64, paintSoftGlow, nullptr);
    }

    static constexpr unsigned kSeeds[2] = {1, 2};
    SDL_Texture* a_ = nullptr;
    SDL_Texture* b_ = nullptr;
    SDL_Texture* glow_ = nullptr;
    SDL_Texture* soft_ = nullptr;
};

// The largest difference of any channel, and how many pixels differ.
struct Difference {
    int most = 0, pixels = 0;
};

Difference compare(const std::vector<Uint32>& x, const std::vector<Uint32>& y) {
    Difference d;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] == y[i]) continue;
        ++d.pixels;
        for (int s = 0; s < 32; s += 8)
            d.most = std::max(d.most, std::abs(int(x[i] >> s & 0xFF) - int(y[i] >> s & 0xFF)));
    }
    return d;
}

TEST_F(GlSheetTest, CopiesFromTheSheetGiveThePixelsOfTheirOwnPictures) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    ASSERT_TRUE(a_ && b_ && glow_);
    using Draw = std::function<void()>;
    const struct {
        const char* note;
        Draw draw;
        bool fewerChanges;  // pictures drawn in turn that the sheet joins
        bool joinAdded = false;
    } cases[] = {
        {"soft glows added under bodies blended, overlapping, stretched and one to one, in a sheet joining them",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 gfx::gpuBlitAdditive(soft_, 4 + 13 * i, 6 + 15 * i, 34, 34, 0xFF8030, 0.8);
                 gfx::gpuBlitRotated(i % 2 ? a_ : b_, 21 + 13 * i, 23 + 15 * i, 14, 26, 9 * i, 1);
                 gfx::gpuBlitAdditive(soft_, 10 + 10 * i, 2 + 15 * i, 64, 64, 0xFFFFFF, 1);
                 gfx::gpuBlit(i % 2 ? b_ : a_, 30 + 10 * i, 28 + 15 * i, 16, 16, 1);
             }
         },
         true, true},
        {"the same sharp pictures added and blended in turn, in a sheet joining added copies",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 gfx::gpuBlitAdditiveRotated(a_, 14 + 14 * i, 14 + 16 * i, 20, 34, 12 * i, 0xFF9040, 1, false);
                 gfx::gpuBlitRotated(b_, 18 + 14 * i, 18 + 16 * i, 18, 26, -7 * i, 1);
             }
         },
         false, true},
        {"glow and body in turn, overlapping, added then blended",
         [&] {
             for (int i = 0; i < 5; ++i) {
                 gfx::gpuBlitAdditive(glow_, 6 + 14 * i, 4 + 16 * i, 30, 30, 0xFF8030, 0.6);
                 gfx::gpuBlitAdditiveRotated(a_, 14 + 14 * i, 14 + 16 * i, 20, 34, 12 * i, 0xFF9040, 0.5, false);
                 gfx::gpuBlitAdditiveRotated(b_, 18 + 14 * i, 18 + 16 * i, 18, 26, -7 * i, 0x80D0FF, 1, i % 2);
             }
         },
         true},
        {"puffs of two pictures tinted in turn, turned and stretched",
         [&] {
             for (int i = 0; i < 8; ++i)
                 gfx::gpuBlitTintedRotated(i % 2 ? b_ : a_, 20 + 8 * i, 30 + 5 * i, 35, 35, 40 * i,
                                           i % 2 ? 0x4AA832 : 0x6AD848, 0.42, false);
         },
         true},
        {"stretched to the rim, plain and faded, mirrored and about a corner",
         [&] {
             gfx::gpuBlit(a_, 0, 0, 50, 50, 1);
             gfx::gpuBlit(b_, 30, 30, 60, 40, 0.7);
             gfx::gpuBlitMirrored(a_, 60, 20, 40, 40, 30, true, 1);
             gfx::gpuBlitTinted(glow_, 10, 50, 40, 40, 0, 0.5);
             gfx::gpuBlitPivot(b_, 40, 60, 40, 12, 0, 0, 120, false, 1);
             gfx::gpuBlit(a_, 3, 70, 23, 17, 1);
         },
         true},
        {"shrunk below their size",
         [&] {
             for (int i = 0; i < 6; ++i) gfx::gpuBlitRotated(i % 2 ? a_ : b_, 10 + 12 * i, 40, 9, 11, 17 * i, 1);
         },
         true},
        {"one to one at whole pixels: their own textures",
         [&] {
             gfx::gpuBlit(a_, 10, 10, 16, 16, 1);
             gfx::gpuBlit(b_, 18, 12, 16, 16, 1);
             gfx::gpuBlit(a_, 26, 14, 16, 16, 1);
         },
         false},
        {"under clips",
         [&] {
             gfx::gpuSetClip(0, 0, 50, 60);
             gfx::gpuBlit(a_, 10, 10, 60, 60, 1);
             gfx::gpuBlitAdditive(glow_, 20, 20, 40, 40, 0xFFFFFF, 1);
             gfx::gpuSetClip(30, 30, 60, 60);
             gfx::gpuBlit(b_, 10, 10, 60, 60, 0.9);
             gfx::gpuClearClip();
             gfx::gpuBlit(a_, 40, 40, 30, 30, 1);
         },
         true},
    };
    for (const auto& c : cases) {
        int own = 0, sheet = 0;
        const std::vector<Uint32> want = frameAfter(c.draw, false, own);
        const std::vector<Uint32> got = frameAfter(c.draw, true, sheet, c.joinAdded);
        const Difference d = compare(got, want);
        EXPECT_LE(d.most, kRounding) << c.note << ": " << d.pixels << " pixels differ";
        if (c.fewerChanges)
            EXPECT_LT(sheet, own) << c.note;
        else
            EXPECT_EQ(sheet, own) << c.note;
    }
}

// A sheet goes with any of its pictures: a new picture could take the
// gone one's address, and must not be drawn from the old sheet. Its other
// pictures are then drawn from their own textures again.
TEST_F(GlSheetTest, ASheetGoesWithItsPictures) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    gputest::Fill red{0xFF0000, 1};
    SDL_Texture* one = gfx::gpuTexture("one", 16, 16, gputest::paintFill, &red);
    ASSERT_TRUE(one && a_ && b_);
    const auto changesInTurn = [&] {
        gfx::gpuBeginFrame();
        for (int i = 0; i < 4; ++i) gfx::gpuBlitRotated(i % 2 ? a_ : b_, 30 + 6 * i, 30, 30, 30, 10, 1);
        gfx::gpuFlush();
        return gfx::gpuPictureChanges();
    };
    gfx::gpuGroupCopies(true);
    gfx::gpuSheet({one, a_, b_});
    EXPECT_EQ(changesInTurn(), 1);
    gfx::gpuDrop("one");
    EXPECT_EQ(changesInTurn(), 4);
    gfx::gpuGroupCopies(false);
}

}  // namespace
