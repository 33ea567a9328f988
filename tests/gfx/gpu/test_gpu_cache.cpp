/*
 * Checks the cache behind the GPU layer's textures: when a painter runs, when an entry is reused,
 * replaced or dropped, and which entries go when the cache grows too large. An entry is found by
 * key and size and stamped with the frame in which it was last handed out, so the tests steer its
 * age with gpuBeginFrame. Counting painters tell a hit from a miss, while gpuHas looks without
 * painting or refreshing. Further tests cover device detection, the scale, the frame counter,
 * render targets and the blend fallback.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "support/tmpdir.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

// Painter context: calls goes up on each miss that paints, and deviceScale keeps the scale the
// painter was given.
struct Count {
    int calls = 0;
    double deviceScale = 0;
};

// Leaves the picture blank, since these tests care about when painting happens and at what scale,
// not about pixels.
void countingPainter(cairo_t* cr, void* ctx) {
    auto* c = static_cast<Count*>(ctx);
    ++c->calls;
    double sy = 0;
    cairo_surface_get_device_scale(cairo_get_target(cr), &c->deviceScale, &sy);
}

// The default size of 4 x 4 has to match the gpuHas(key, 4, 4) checks below, because another size
// counts as absent.
SDL_Texture* make(const std::string& key, Count* c, int w = 4, int h = 4) {
    return gfx::gpuTexture(key, w, h, countingPainter, c);
}

// The formats used here pad to three digits, so key order equals number order up to 999; the
// eviction tests rely on that where stamps are equal.
std::string name(const char* fmt, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, i);
    return buf;
}

// Only a render node or a vendor driver's device reaches a GPU; a card
// node alone is a display without rendering.
TEST(GpuDevice, ARenderNodeOrAVendorDeviceIsAGpu) {
    const struct {
        const char* what;
        std::vector<std::string> nodes;
        bool gpu;
    } cases[] = {
        {.what = "nothing", .nodes = {}, .gpu = false},
        {.what = "a card node", .nodes = {"dri/card0"}, .gpu = false},
        {.what = "a render node", .nodes = {"dri/card0", "dri/renderD128"}, .gpu = true},
        {.what = "no number", .nodes = {"dri/renderD"}, .gpu = false},
        {.what = "a vendor device", .nodes = {"nvidiactl", "nvidia0"}, .gpu = true},
        {.what = "its control node alone", .nodes = {"nvidiactl"}, .gpu = false},
    };
    for (const auto& c : cases) {
        // A fresh directory for each row, so nodes from an earlier row cannot satisfy a later one.
        // The nodes are plain empty files: detection goes by name alone.
        testsupport::TempDir dev;
        mkdir((dev / "dri").c_str(), 0700);
        for (const std::string& n : c.nodes) testsupport::writeText(dev / n, "");
        EXPECT_EQ(gfx::gpuDeviceNode(dev.path()), c.gpu) << c.what;
    }
    EXPECT_FALSE(gfx::gpuDeviceNode("/no/such/dev"));
}

TEST_F(GpuTest, MissPaintsOnceThenHits) {
    Count c;
    gfx::gpuSetScale(2);
    SDL_Texture* t = make("spr:a", &c, 16, 8);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.deviceScale, 2) << "painters draw in logical units";
    EXPECT_EQ(make("spr:a", &c, 16, 8), t);
    EXPECT_EQ(c.calls, 1);
    // Size is part of a match: 8 x 16 misses although it has the same area as 16 x 8.
    EXPECT_TRUE(gfx::gpuHas("spr:a", 16, 8));
    EXPECT_FALSE(gfx::gpuHas("spr:a", 8, 16));
    EXPECT_FALSE(gfx::gpuHas("spr:b", 16, 8));
}

// One side at or below zero is enough to refuse. Nothing may be stored either, or a later lookup
// would find an entry without a picture.
TEST_F(GpuTest, NonPositiveSizesGiveNullWithoutPainting) {
    const struct { int w, h; } cases[] = {{0, 8}, {8, 0}, {8, -1}, {-3, -3}};
    for (const auto& cs : cases) {
        Count c;
        EXPECT_EQ(make("k", &c, cs.w, cs.h), nullptr) << cs.w << "x" << cs.h;
        EXPECT_EQ(c.calls, 0);
        EXPECT_EQ(gfx::gpuRenderTarget("k", cs.w, cs.h, nullptr, nullptr, true), nullptr);
    }
    EXPECT_EQ(gfx::gpuTextureCount(), 0);
}

// A key holds one picture at a time: asking for another size repaints and replaces the old one, so
// resizing does not pile up stale entries.
TEST_F(GpuTest, OneKeyAtTwoSizesPaintsTwiceAndKeepsOne) {
    Count c;
    ASSERT_NE(make("k", &c, 64, 64), nullptr);
    ASSERT_NE(make("k", &c, 128, 128), nullptr);
    EXPECT_EQ(c.calls, 2);
    EXPECT_EQ(gfx::gpuTextureCount(), 1);
    EXPECT_FALSE(gfx::gpuHas("k", 64, 64));
    EXPECT_TRUE(gfx::gpuHas("k", 128, 128));
}

// Background-painted pictures are fetched without a painter; a miss must
// not call a null function nor throw away the picture of another size.
TEST_F(GpuTest, MissWithoutPainterGivesNullAndKeepsTheCache) {
    EXPECT_EQ(gfx::gpuTexture("bg:1", 8, 8, nullptr, nullptr), nullptr);
    EXPECT_EQ(gfx::gpuTextureCount(), 0);
    Count c;
    SDL_Texture* t = make("bg:1", &c, 8, 8);
    EXPECT_EQ(gfx::gpuTexture("bg:1", 16, 16, nullptr, nullptr), nullptr);
    EXPECT_TRUE(gfx::gpuHas("bg:1", 8, 8));
    // A hit needs no painter and returns the very texture that was made before.
    EXPECT_EQ(gfx::gpuTexture("bg:1", 8, 8, nullptr, nullptr), t);
}

// After shutdown the lookups come back empty and the painter is not run: calls stays at the 1 from
// before.
TEST_F(GpuTest, UnboundLayerMakesNothing) {
    Count c;
    make("a", &c);
    gfx::gpuShutdown();
    EXPECT_EQ(gfx::gpuRenderer(), nullptr);
    EXPECT_FALSE(gfx::gpuHas("a", 4, 4));
    EXPECT_EQ(make("a", &c), nullptr);
    EXPECT_EQ(gfx::gpuRenderTarget("t", 4, 4, nullptr, nullptr, true), nullptr);
    EXPECT_EQ(c.calls, 1);
}

// Binding again drops the old entries even for the same renderer. The third call of the painter is
// "a" being made anew.
TEST_F(GpuTest, SecondInitStartsFromAnEmptyCache) {
    Count c;
    make("a", &c);
    make("b", &c);
    gfx::gpuInit(renderer_);
    EXPECT_EQ(gfx::gpuTextureCount(), 0);
    EXPECT_EQ(gfx::gpuRenderer(), renderer_);
    ASSERT_NE(make("a", &c), nullptr);
    EXPECT_EQ(c.calls, 3);
}

TEST_F(GpuTest, ScaleFallsBackToOne) {
    const struct { double in, out; } cases[] = {
        {2.5, 2.5}, {0, 1}, {-2, 1}, {std::nan(""), 1},
        {std::numeric_limits<double>::infinity(), 1}};
    for (const auto& c : cases) {
        // Set to 3 first, so that falling back to 1 can be told from keeping the previous scale.
        gfx::gpuSetScale(3);
        gfx::gpuSetScale(c.in);
        EXPECT_EQ(gfx::gpuScale(), c.out) << c.in;
    }
}

TEST_F(GpuTest, FrameCounterAndDrawCalls) {
    const auto f = gfx::gpuFrame();
    SDL_Texture* t = gputest::solid("a", 0xFFFFFF);
    gfx::gpuBlit(t, 0, 0, 4, 4, 1);
    gfx::gpuFillRect(0, 0, 4, 4, 0, 1);
    gfx::gpuSetClip(0, 0, 4, 4);
    gfx::gpuClearClip();
    EXPECT_EQ(gfx::gpuDrawCalls(), 2) << "clips do not count";
    gfx::gpuBeginFrame();
    EXPECT_EQ(gfx::gpuDrawCalls(), 0);
    EXPECT_EQ(gfx::gpuFrame(), f + 1);
}

// The prefix is matched as a whole: "bg" is shorter than "bg:" and "bh:1" sorts right behind the
// group, and both must stay. Dropping a key that is absent is allowed.
TEST_F(GpuTest, DropByKeyAndPrefix) {
    Count c;
    for (const char* k : {"bg:1", "bg:2", "bg", "bh:1", "b", "spr:x"}) make(k, &c);
    gfx::gpuDrop("spr:x");
    gfx::gpuDrop("absent");
    EXPECT_FALSE(gfx::gpuHas("spr:x", 4, 4));
    gfx::gpuDropPrefix("bg:");
    EXPECT_FALSE(gfx::gpuHas("bg:1", 4, 4));
    EXPECT_FALSE(gfx::gpuHas("bg:2", 4, 4));
    for (const char* k : {"bg", "bh:1", "b"}) EXPECT_TRUE(gfx::gpuHas(k, 4, 4)) << k;
}

// 901 entries: one alone in the oldest frame, then 300 frames of three keys
// each, made in the order c, a, b so that key order differs from making order.
TEST_F(GpuTest, MissPastNineHundredEvictsTheOldestThird) {
    Count c;
    make("z-first", &c);
    for (int t = 0; t < 300; ++t) {
        gfx::gpuBeginFrame();
        for (const char* k : {"c%03d", "a%03d", "b%03d"}) make(name(k, t), &c);
    }
    ASSERT_EQ(gfx::gpuTextureCount(), 901);
    gfx::gpuBeginFrame();
    // With more than 900 entries present, a miss evicts a third: 901 / 3 = 300 go, 601 stay, and
    // the new one makes 602. The 300 are z-first, the 297 of triples 0 to 98, and two of triple
    // 99. z-first goes although its key sorts last, so the stamp counts before the key.
    make("new", &c);
    EXPECT_EQ(gfx::gpuTextureCount(), 602);
    EXPECT_FALSE(gfx::gpuHas("z-first", 4, 4));
    for (int t = 0; t < 99; ++t)
        for (const char* k : {"a%03d", "b%03d", "c%03d"})
            EXPECT_FALSE(gfx::gpuHas(name(k, t), 4, 4)) << name(k, t);
    // Triple 99 is cut through: equal stamps go in key order.
    EXPECT_FALSE(gfx::gpuHas("a099", 4, 4));
    EXPECT_FALSE(gfx::gpuHas("b099", 4, 4));
    EXPECT_TRUE(gfx::gpuHas("c099", 4, 4));
    for (int t = 100; t < 300; ++t)
        for (const char* k : {"a%03d", "b%03d", "c%03d"})
            EXPECT_TRUE(gfx::gpuHas(name(k, t), 4, 4)) << name(k, t);
}

// The limit is passed only by more than 900 entries already there, so the cache may stand at 901
// until the next miss.
TEST_F(GpuTest, NineHundredEntriesAndAMissEvictNothing) {
    Count c;
    for (int i = 0; i < 900; ++i) make(name("e%03d", i), &c);
    gfx::gpuBeginFrame();
    make("new", &c);
    EXPECT_EQ(gfx::gpuTextureCount(), 901);
}

// Each entry gets its own frame, so age follows the number. Fetching e000 again makes it the
// newest, and the 300 oldest are then e001 to e300. Had gpuHas refreshed e001, it would have
// survived. The painter ran 901 times plus once for "new".
TEST_F(GpuTest, HitRefreshesTheStampButHasDoesNot) {
    Count c;
    for (int i = 0; i < 901; ++i) {
        gfx::gpuBeginFrame();
        make(name("e%03d", i), &c);
    }
    gfx::gpuBeginFrame();
    make("e000", &c);
    EXPECT_TRUE(gfx::gpuHas("e001", 4, 4));
    make("new", &c);
    EXPECT_TRUE(gfx::gpuHas("e000", 4, 4));
    EXPECT_FALSE(gfx::gpuHas("e001", 4, 4));
    EXPECT_FALSE(gfx::gpuHas("e300", 4, 4));
    EXPECT_TRUE(gfx::gpuHas("e301", 4, 4));
    EXPECT_EQ(c.calls, 902);
}

// A texture handed out in this frame may already sit in the renderer's
// command queue, so eviction must never destroy it, however many there are.
TEST_F(GpuTest, EvictionSparesEverythingHandedOutThisFrame) {
    Count c;
    for (int i = 0; i < 900; ++i) make(name("e%03d", i), &c);
    ASSERT_NE(gfx::gpuRenderTarget("target", 4, 4, nullptr, nullptr, false), nullptr);
    gfx::gpuBeginFrame();
    std::vector<SDL_Texture*> used;
    // Fetching 700 entries and the target again stamps them with this frame. A third of 901 would
    // be 300, but just e700 to e899 are older, so 901 - 200 + 1 = 702 remain.
    for (int i = 0; i < 700; ++i) used.push_back(make(name("e%03d", i), &c));
    SDL_Texture* target = gfx::gpuRenderTarget("target", 4, 4, nullptr, nullptr, false);
    make("new", &c);
    EXPECT_EQ(gfx::gpuTextureCount(), 702) << "only the 200 older entries go";
    for (int i = 0; i < 700; ++i) {
        ASSERT_TRUE(gfx::gpuHas(name("e%03d", i), 4, 4)) << i;
        // Compares the pointers too: an entry evicted and painted anew under the same key would be
        // no use to commands already queued.
        EXPECT_EQ(make(name("e%03d", i), &c), used[i]);
    }
    EXPECT_EQ(gfx::gpuRenderTarget("target", 4, 4, nullptr, nullptr, false), target);
    EXPECT_FALSE(gfx::gpuHas("e700", 4, 4));
}

struct TargetDraw {
    int calls = 0;
    unsigned rgb = 0;
};

// Fills 8 x 8 logical pixels, which is the whole of a 16 x 16 target at scale 2.
void drawTarget(void* user) {
    auto* d = static_cast<TargetDraw*>(user);
    ++d->calls;
    gfx::gpuFillRect(0, 0, 8, 8, d->rgb, 1);
}

TEST_F(GpuTest, RenderTargetDrawsWhenMadeOrRepainted) {
    gfx::gpuSetScale(2);
    TargetDraw d{0, 0xFF0000};
    SDL_Texture* t = gfx::gpuRenderTarget("rt", 16, 16, drawTarget, &d, false);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(gfx::gpuRenderTarget("rt", 16, 16, drawTarget, &d, false), t);
    EXPECT_EQ(d.calls, 1);

    d.rgb = 0x00FF00;
    // The last argument forces a redraw into the same texture, so pointers handed out earlier stay
    // valid and show the new colour.
    EXPECT_EQ(gfx::gpuRenderTarget("rt", 16, 16, drawTarget, &d, true), t);
    EXPECT_EQ(d.calls, 2);
    // clear and pixel work on the renderer's current target, so this also relies on the window
    // being the target again after the redraw.
    clear(0, 0, 0);
    gfx::gpuBlit(t, 0, 0, 8, 8, 1);
    EXPECT_EQ(pixel(15, 15), 0x00FF00u) << "the target drew in logical pixels at scale 2";
    EXPECT_EQ(pixel(16, 16), 0u);

    // A new size does not match the stored target, so it is made and drawn again without the
    // repaint flag, and replaces the old one under its key.
    ASSERT_NE(gfx::gpuRenderTarget("rt", 8, 8, drawTarget, &d, false), nullptr);
    EXPECT_EQ(d.calls, 3);
    EXPECT_TRUE(gfx::gpuHas("rt", 8, 8));
    EXPECT_EQ(gfx::gpuTextureCount(), 1);
}

// The software renderer has no custom blend modes: the layer says so once
// and falls back to plain alpha blending.
TEST_F(GpuTest, SoftwareRendererFallsBackToPlainBlendOnce) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    if (std::string(info.name) != "software") GTEST_SKIP() << info.name;
    // SetUp has already bound the layer once, before the capture. Binding again must print the
    // message exactly one time, which comparing the whole text proves.
    testing::internal::CaptureStderr();
    gfx::gpuInit(renderer_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[gpu] kein vormultipliziertes Mischen — nehme das normale\n");
    EXPECT_EQ(gfx::gpuLayerBlend(), SDL_BLENDMODE_BLEND);
    SDL_BlendMode mode;
    // A texture takes the layer's blend mode when it is made, so the fallback has to be settled by
    // then.
    SDL_GetTextureBlendMode(gputest::solid("a", 0xFFFFFF), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

}  // namespace
