// Grouped copies on a GL renderer (offscreen driver, Mesa) give every byte
// of drawing each copy in turn, however the layer regroups them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

// Checks that holding back copies and drawing them grouped by picture changes only how often the
// picture is switched, never the result. One test draws each scene twice over the same background,
// ungrouped for reference and then grouped, and wants no pixel to differ. A second counts picture
// changes, to show that grouping happens where turned copies stay apart or are all added, and not
// where order matters. The last checks the texture and clip state left after a flush. All of them
// switch grouping on, issue copies, flush, and only then read results.
constexpr int kSide = 96;

class GroupTest : public GpuTest {
protected:
    GroupTest() : GpuTest(kSide, kSide, 0) {}

    // The frame after draw() on a scrambled background, copies grouped or not.
    std::vector<Uint32> frameAfter(const std::function<void()>& draw, bool grouped) {
        // Both runs have to start from identical pixels, since blended, added and multiplied
        // copies all depend on what lies beneath.
        gputest::fillScrambled(renderer_, kSide);
        gfx::gpuGroupCopies(grouped);
        gfx::gpuBeginFrame();
        draw();
        // Copies still held have to be drawn before the frame is read back, or the grouped run
        // would lack them.
        gfx::gpuFlush();
        gfx::gpuGroupCopies(false);
        return frame();
    }
};

// Clear but for a lit 4 x 4 corner at the top right.
void paintCorner(cairo_t* cr, void*) {
    cairo_rectangle(cr, 12, 0, 4, 4);
    cairo_set_source_rgba(cr, 0.9, 0.3, 0.6, 0.8);
    cairo_fill(cr);
}

void paintClear(cairo_t*, void*) {}

TEST_F(GroupTest, GroupedCopiesGiveThePixelsOfEachInTurn) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    // SDL reads this hint when a texture is created, so it has to come before the pictures below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    static const unsigned seeds[] = {1, 2};
    // The painter takes its seed through a void pointer, hence the cast; different seeds let a
    // swap of a and b show.
    SDL_Texture* a = gfx::gpuTexture("a", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&seeds[0]));
    SDL_Texture* b = gfx::gpuTexture("b", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&seeds[1]));
    SDL_Texture* corner = gfx::gpuTexture("corner", 16, 16, paintCorner, nullptr);
    SDL_Texture* clear = gfx::gpuTexture("clear", 16, 16, paintClear, nullptr);
    SDL_Texture* opaque = gputest::solid("opaque", 0x3080C0);
    ASSERT_TRUE(a && b && corner && clear && opaque);
    using Draw = std::function<void()>;
    const struct {
        const char* note;
        Draw draw;
    } cases[] = {
        {"two pictures in turn, overlapping",
         [&] {
             // Copies two apart still overlap: the a at x 4 to 24 meets the next a at x 22 to 42,
             // with a b across both. No copy can move past its neighbour here.
             for (int i = 0; i < 6; ++i) gfx::gpuBlit(i % 2 ? b : a, 4 + 9 * i, 6 + 7 * i, 20, 20, 1);
         }},
        {"two pictures in turn, apart, then one over them",
         [&] {
             for (int i = 0; i < 8; ++i) gfx::gpuBlit(i % 2 ? b : a, 20 * (i % 4), 24 * (i / 4), 18, 18, 1);
             // Spans x 10 to 70 and y 10 to 40, so it touches all eight copies and has to follow
             // every b as well as every a.
             gfx::gpuBlit(a, 10, 10, 60, 30, 1);
         }},
        {"turned copies that meet only once turned",
         [&] {
             // Unturned, the 16 wide copies stand 17 apart and miss each other. Turned by 40
             // degrees, the gap across their width is 17 * cos 40, about 13, so they overlap.
             for (int i = 0; i < 4; ++i) gfx::gpuBlitRotated(i % 2 ? b : a, 20 + 17 * i, 40, 16, 30, 40, 1);
         }},
        {"turned streaks side by side, their boxes overlapping",
         [&] {
             // The centres are about 14.1 apart across streaks 6 wide, so the streaks miss each
             // other, while their upright boxes are about 32.5 wide and overlap.
             for (int i = 0; i < 4; ++i) gfx::gpuBlitRotated(i % 2 ? b : a, 20 + 10 * i, 20 + 10 * i, 6, 40, 45, 1);
         }},
        {"a turned streak crossing the end of another",
         [&] {
             gfx::gpuBlitRotated(a, 30, 40, 6, 40, 45, 1);
             gfx::gpuBlitRotated(b, 30, 40, 6, 40, -45, 1);
             gfx::gpuBlitRotated(a, 48, 50, 6, 40, 45, 1);  // over b's end, apart from the first a
         }},
        {"turned about a corner",
         [&] {
             // Turned clockwise about its corner at (30, 30), this reaches x 6 to 30 and y 25 to
             // 56 and meets the b below. Its unturned place, x 30 to 60, would miss that b.
             gfx::gpuBlitPivot(a, 30, 30, 30, 10, 0, 0, 120, false, 1);
             gfx::gpuBlit(b, 4, 34, 24, 24, 1);
             gfx::gpuBlitPivot(a, 60, 60, 30, 10, 0, 0, 200, true, 1);
         }},
        {"faded and tinted copies of one picture among another",
         [&] {
             // Each copy has its own alpha and tint, so copies sharing a picture still need
             // separate modulation.
             gfx::gpuBlit(a, 0, 0, 40, 40, 0.4);
             gfx::gpuBlitTinted(b, 20, 20, 40, 40, 0x80FF20, 0.7);
             gfx::gpuBlit(a, 50, 0, 40, 40, 0.9);
             gfx::gpuBlitTinted(a, 30, 10, 30, 30, 0x000000, 0.5);
         }},
        {"one picture added and blended",
         [&] {
             gfx::gpuBlitAdditive(a, 10, 10, 30, 30, 0xFF8040, 0.8);
             gfx::gpuBlit(a, 20, 20, 30, 30, 1);
             gfx::gpuBlitAdditiveRotated(a, 40, 40, 30, 30, 25, 0x40FF80, 0.6, true);
             gfx::gpuBlit(a, 60, 10, 30, 30, 1);
         }},
        {"added copies of two pictures in turn, overlapping up to white",
         [&] {
             // Adding stops at white, and the clamped sum is the same in any order: 100 + 120 + 90
             // ends at 255 whichever comes first. Overlapping added copies may therefore pass each
             // other.
             for (int i = 0; i < 8; ++i)
                 gfx::gpuBlitAdditiveRotated(i % 2 ? b : a, 30 + 4 * i, 30 + 3 * i, 40, 40, 17 * i, 0xFFC080,
                                             0.3 + 0.1 * i, i % 3 == 0);
         }},
        {"added copies in turn with a blended one over them",
         [&] {
             gfx::gpuBlitAdditive(a, 10, 10, 40, 40, 0xFF8040, 0.9);
             gfx::gpuBlitAdditive(b, 20, 20, 40, 40, 0x40FF80, 0.7);
             gfx::gpuBlit(a, 25, 25, 30, 30, 0.8);  // over both: the next added copies stay after it
             gfx::gpuBlitAdditive(a, 30, 30, 40, 40, 0x8040FF, 0.8);
             gfx::gpuBlitAdditive(b, 15, 15, 40, 40, 0xFFFFFF, 1);
         }},
        {"a lit corner, plain and mirrored, beside another picture",
         [&] {
             gfx::gpuBlit(a, 30, 0, 30, 30, 1);
             gfx::gpuBlit(corner, 0, 0, 32, 32, 1);  // lit part lands under a
             gfx::gpuBlit(b, 30, 0, 30, 30, 1);
             gfx::gpuBlitMirrored(corner, 58, 16, 32, 32, 0, true, 1);  // lit part at its left, under b
             gfx::gpuBlit(a, 60, 30, 30, 30, 1);
             gfx::gpuBlitMirrored(corner, 50, 60, 40, 40, 90, false, 1);
             gfx::gpuBlit(corner, 10, 50, 32, 32, 1);
         }},
        {"a clear picture between two",
         [&] {
             gfx::gpuBlit(a, 10, 10, 30, 30, 1);
             // The box covers everything drawn here, yet blending a clear picture leaves each
             // pixel as it was.
             gfx::gpuBlit(clear, 0, 0, 90, 90, 1);
             gfx::gpuBlit(b, 20, 20, 30, 30, 1);
             gfx::gpuBlit(a, 25, 25, 30, 30, 1);
         }},
        {"opaque pictures over and under",
         [&] {
             gfx::gpuBlit(a, 10, 10, 30, 30, 1);
             gfx::gpuBlit(opaque, 20, 20, 30, 30, 1);
             gfx::gpuBlit(a, 30, 30, 30, 30, 1);
             gfx::gpuBlit(opaque, 60, 60, 20, 20, 1);
         }},
        {"multiplied",
         [&] {
             gfx::gpuBlit(a, 10, 10, 30, 30, 1);
             gfx::gpuBlitMultiply(b, 20, 20, 40, 40);
             gfx::gpuBlit(a, 50, 50, 30, 30, 1);
             gfx::gpuBlitMultiply(b, 70, 0, 20, 20);
         }},
        {"a mostly clear picture multiplied: its clear part blacks out",
         [&] {
             gfx::gpuBlit(b, 60, 60, 20, 20, 1);
             // The lit part is only x 36 to 48, y 0 to 12, but multiplying changes the whole box.
             // The b drawn next lies in the clear part and would be blacked out if it went first.
             gfx::gpuBlitMultiply(corner, 0, 0, 48, 48);
             gfx::gpuBlit(b, 5, 20, 20, 20, 1);
         }},
        {"under clips",
         [&] {
             // A copy belongs to the clip in force when it was issued, even if it is drawn after
             // the clip has changed.
             gfx::gpuSetClip(0, 0, 50, 50);
             gfx::gpuBlit(a, 10, 10, 60, 60, 1);
             gfx::gpuSetClip(30, 30, 60, 60);
             gfx::gpuBlit(b, 10, 10, 60, 60, 1);
             gfx::gpuBlit(a, 40, 40, 30, 30, 1);
             gfx::gpuClearClip();
             gfx::gpuBlit(a, 0, 60, 30, 30, 1);
         }},
        {"one picture under several clips, another picture between",
         [&] {
             gfx::gpuSetClip(0, 0, 40, 96);
             gfx::gpuBlit(a, 10, 10, 50, 50, 1);
             // This clip starts at x 40, where the last one ended, so the two copies of a at the
             // same place share no pixel.
             gfx::gpuSetClip(40, 0, 56, 96);
             gfx::gpuBlit(b, 62, 62, 30, 30, 1);  // apart from both a
             gfx::gpuBlit(a, 10, 10, 50, 50, 0.8);
             gfx::gpuSetClip(0, 50, 96, 46);
             gfx::gpuBlit(b, 0, 60, 30, 30, 1);  // apart from every a so far
             gfx::gpuBlit(a, 50, 50, 40, 40, 1);  // over b
             gfx::gpuSetClip(0, 0, 40, 96);
             gfx::gpuBlit(a, 0, 30, 30, 30, 0.6);
             gfx::gpuClearClip();
             gfx::gpuBlit(b, 70, 0, 20, 20, 1);
             gfx::gpuBlit(a, 0, 0, 96, 20, 0.5);
         }},
        {"one to one, then the same picture stretched",
         [&] {
             // At 16 x 16 each texel falls on one pixel, while the 40 wide copy below is filtered
             // at 2.5 times the size.
             gfx::gpuBlit(a, 0, 0, 16, 16, 1);
             gfx::gpuBlit(b, 8, 8, 16, 16, 1);
             gfx::gpuBlit(a, 4, 4, 40, 40, 0.7);
             gfx::gpuBlit(a, 50, 50, 16, 16, 1);
         }},
        {"a long trail of one picture, another picture over a late copy of it",
         [&] {
             gfx::gpuBlit(b, 70, 70, 20, 20, 1);
             // Each copy is 10 wide and moves on by 3 and 2, so it overlaps the next three; copies
             // of one picture keep their order among themselves too.
             for (int i = 0; i < 30; ++i) gfx::gpuBlit(a, 3 * i, 10 + 2 * i, 10, 10, 1);
             gfx::gpuBlit(b, 3 * 19, 10 + 2 * 19, 12, 12, 1);  // over the trail's 20th copy alone
             for (int i = 0; i < 3; ++i) gfx::gpuBlit(a, 3 * i, 60, 10, 10, 1);
         }},
        {"rectangles and meshes between copies",
         [&] {
             gfx::gpuBlit(a, 10, 10, 30, 30, 1);
             // A rectangle is no picture copy, but it blends over the first a and under the next,
             // so it has to keep its place between them.
             gfx::gpuFillRect(20, 20, 30, 30, 0x20FF60, 0.5);
             gfx::gpuBlit(a, 25, 25, 30, 30, 1);
             gfx::gpuBlitWarped(b, 45, 45, 40, 40, 10, gfx::WarpBlend::Normal, 0, 0.8, nullptr, nullptr, 4);
             gfx::gpuBlit(a, 40, 40, 30, 30, 1);
         }},
        {"a render target drawn between copies of what it draws",
         [&] {
             gfx::gpuBlit(a, 10, 10, 30, 30, 1);
             // The callback draws into another target in mid-frame: copies meant for the window
             // must not land in it, nor its own copies in the window.
             SDL_Texture* target = gfx::gpuRenderTarget(
                 "target", 32, 32,
                 [](void* user) {
                     auto* pic = static_cast<SDL_Texture*>(user);
                     gfx::gpuBlit(pic, 0, 0, 32, 32, 0.8);
                     gfx::gpuBlitRotated(pic, 16, 16, 20, 20, 45, 1);
                 },
                 b, true);
             gfx::gpuBlit(b, 30, 30, 30, 30, 1);
             gfx::gpuBlit(target, 40, 10, 32, 32, 1);
         }},
    };
    for (const auto& c : cases) {
        const std::vector<Uint32> want = frameAfter(c.draw, false);
        const std::vector<Uint32> got = frameAfter(c.draw, true);
        int differing = 0;
        // Exact equality, with no tolerance: a single rounding difference counts.
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << c.note;
    }
}

// Turned copies whose boxes overlap but whose turned rectangles do not
// are grouped; those that cross keep their order, unless all are added.
TEST_F(GroupTest, TurnedCopiesApartJoinTheirGroups) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    static const unsigned seeds[] = {1, 2};
    SDL_Texture* a = gfx::gpuTexture("a", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&seeds[0]));
    SDL_Texture* b = gfx::gpuTexture("b", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&seeds[1]));
    ASSERT_TRUE(a && b);
    const struct {
        const char* note;
        // Added to both x and y, so a step of 10 puts the centres about 14.1 apart and a step of 4
        // about 5.7, less than the streaks' width of 6.
        double step;   // between centres, along the diagonal
        double angle;  // of the b copies; the a copies turn by 45
        // The copies go a, b, a, b: drawn in turn they take 4 changes, grouped as a, a, b, b only
        // 2.
        int changes;
        bool added = false;  // every copy added: they may pass each other
    } cases[] = {
        {.note = "side by side, parallel", .step = 10, .angle = 45, .changes = 2},
        {.note = "side by side, overlapping", .step = 4, .angle = 45, .changes = 4},
        {.note = "crossing", .step = 10, .angle = -45, .changes = 4},
        {.note = "added, crossing", .step = 10, .angle = -45, .changes = 2, .added = true},
        {.note = "added, on top of each other", .step = 0, .angle = 30, .changes = 2, .added = true},
    };
    for (const auto& c : cases) {
        gfx::gpuGroupCopies(true);
        gfx::gpuBeginFrame();
        for (int i = 0; i < 4; ++i) {
            const double at = 20 + c.step * i;
            const double angle = i % 2 ? c.angle : 45;
            if (c.added)
                gfx::gpuBlitAdditiveRotated(i % 2 ? b : a, at, at, 6, 40, angle, 0xFFFFFF, 1, false);
            else
                gfx::gpuBlitRotated(i % 2 ? b : a, at, at, 6, 40, angle, 1);
        }
        gfx::gpuFlush();
        // Read after the flush, as held copies are not yet counted before it. The number is for
        // one frame, so every case begins its own.
        EXPECT_EQ(gfx::gpuPictureChanges(), c.changes) << c.note;
        gfx::gpuGroupCopies(false);
    }
}

// Held copies leave each picture with the blend, colour and alpha its last
// caller gave it, and the renderer with the caller's clip.
TEST_F(GroupTest, FlushLeavesPicturesAndClipAsTheCallersSetThem) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    static const unsigned seed = 3;
    SDL_Texture* a = gfx::gpuTexture("a", 16, 16, gputest::paintSpeckled, const_cast<unsigned*>(&seed));
    ASSERT_NE(a, nullptr);
    gfx::gpuGroupCopies(true);
    gfx::gpuBlit(a, 0, 0, 16, 16, 1);
    gfx::gpuBlitAdditive(a, 20, 0, 16, 16, 0xFF0000, 1);
    // Set after both copies were issued, so they are to be drawn unclipped and this clip put back
    // afterwards.
    gfx::gpuSetClip(5, 6, 30, 40);
    // Set straight through SDL while copies are held. The flush needs other modulation for those
    // copies, and has to restore these values.
    SDL_SetTextureColorMod(a, 10, 20, 30);
    SDL_SetTextureAlphaMod(a, 40);
    gfx::gpuFlush();
    gfx::gpuGroupCopies(false);
    Uint8 r = 0, g = 0, b = 0, al = 0;
    // Starts as a value the check cannot accept, so a failed query does not pass.
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    SDL_GetTextureColorMod(a, &r, &g, &b);
    SDL_GetTextureAlphaMod(a, &al);
    SDL_GetTextureBlendMode(a, &blend);
    EXPECT_EQ((std::vector<int>{r, g, b, al}), (std::vector<int>{10, 20, 30, 40}));
    // The last copy was an added one, yet the picture is expected to end with the layer's ordinary
    // blend.
    EXPECT_EQ(blend, gfx::gpuLayerBlend());
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer_));
    EXPECT_EQ((std::vector<int>{clip.x, clip.y, clip.w, clip.h}), (std::vector<int>{5, 6, 30, 40}));
}

}  // namespace
