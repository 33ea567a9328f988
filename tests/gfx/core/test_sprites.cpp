// Named sprites through the texture cache: keys and texture sizes, painting
// once per key, failed painters, pixel-art sprites, world-space blits and the
// shared colour tables.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "game/vec2.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "support/wait.h"

namespace {

using gputest::GpuTest;

// Runs of the counting painters, countedBlue as well as countedRed and the failing painters that
// call it. The count carries over from test to test, so a test that checks it sets it to 0 first.
int gCalls = 0;

void countedRed(cairo_t* cr, int, int) {
    ++gCalls;
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
}
void countedBlue(cairo_t* cr, int, int) {
    ++gCalls;
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
}

// A name of 104 characters: its key's last two fields do not fit.
constexpr const char* kLongName =
    "a-name-long-enough-that-its-key-is-cut-short-by-the-buffer-it-is-written-into-at-the-cache-key-limit-xyz";
// "spr:" takes 4 characters, the name 104 and ":5:" another 3, which makes 111. The text ends
// there, before b, the extent and the edge.
constexpr const char* kLongKey =
    "spr:a-name-long-enough-that-its-key-is-cut-short-by-the-buffer-it-is-written-into-at-the-cache-key-limit-xyz:5:";

TEST_F(GpuTest, KeyCarriesNameArgumentsExtentAndEdge) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* note;
        double gpuScale;
        const char* name;
        int a, b;
        double size, density;
        const char* key;
        int px;
    };
    // No two rows share a key, so a row cannot pass on a texture that an earlier row left in the
    // cache. The two glow rows differ in their edge alone, 128 against 4.
    const Case cases[] = {
        {.note = "reference", .gpuScale = 2, .name = "glow", .a = 0, .b = 0, .size = 64,
         .density = 1, .key = "spr:glow:0:0:640:128", .px = 128},
        {.note = "density 0 gives the smallest texture", .gpuScale = 1, .name = "glow", .a = 0,
         .b = 0, .size = 64, .density = 0, .key = "spr:glow:0:0:640:4", .px = 4},
        {.note = "below 3 device pixels", .gpuScale = 1, .name = "spark", .a = 0, .b = 0, .size = 2,
         .density = 1, .key = "spr:spark:0:0:20:4", .px = 4},
        {.note = "a NaN density", .gpuScale = 1, .name = "ring", .a = 0, .b = 0, .size = 128,
         .density = nan, .key = "spr:ring:0:0:1280:4", .px = 4},
        {.note = "the edge is even: 24.75 rounds to 25, twice", .gpuScale = 1.5, .name = "opt",
         .a = 3, .b = 0, .size = 30, .density = 1.1, .key = "spr:opt:3:0:300:50", .px = 50},
        {.note = "half rounds away from zero", .gpuScale = 1, .name = "bul", .a = 7, .b = 2,
         .size = 32, .density = 0.78125, .key = "spr:bul:7:2:320:26", .px = 26},
        {.note = "negative arguments", .gpuScale = 1, .name = "item", .a = -3, .b = -1, .size = 40,
         .density = 1, .key = "spr:item:-3:-1:400:40", .px = 40},
        {.note = "the extent is truncated", .gpuScale = 1, .name = "debris", .a = 1, .b = 0,
         .size = 24.99, .density = 2, .key = "spr:debris:1:0:249:50", .px = 50},
        {.note = "the widest arguments", .gpuScale = 1, .name = "wide", .a = INT_MIN, .b = INT_MAX,
         .size = -12.5, .density = 1, .key = "spr:wide:-2147483648:2147483647:-125:4", .px = 4},
        {.note = "a key too long is cut to 111 characters", .gpuScale = 1, .name = kLongName, .a = 5,
         .b = 6, .size = 64, .density = 1, .key = kLongKey, .px = 64},
    };
    for (const Case& c : cases) {
        // The scale goes in before painting because it enters the edge: 64 x 1 x 2 gives 128 in
        // the first row.
        gfx::gpuSetScale(c.gpuScale);
        SDL_Texture* t = gfx::painted(c.name, countedRed, c.a, c.b, c.size, c.density);
        EXPECT_NE(t, nullptr) << c.note;
        EXPECT_TRUE(gfx::gpuHas(c.key, c.px, c.px)) << c.note << ": " << c.key;
    }
}

// Texture pointers show whether a request hit the cache, and gCalls shows whether a painter ran.
// Both are needed: a repaint into the same texture would leave the pointer unchanged.
TEST_F(GpuTest, OnePaintPerKeyWhateverThePainter) {
    gCalls = 0;
    SDL_Texture* t = gfx::painted("debris", countedRed, 1, 0, 24.99, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(gCalls, 1);
    // The edges agree too: 24.95 x 2 / 2 rounds to 25 just as 24.99 does, so both requests end in
    // 249:50.
    EXPECT_EQ(gfx::painted("debris", countedRed, 1, 0, 24.95, 2), t) << "24.95 and 24.99 share 249";
    // The painter is not part of the key: the first one's picture stays.
    EXPECT_EQ(gfx::painted("debris", countedBlue, 1, 0, 24.99, 2), t);
    EXPECT_EQ(gCalls, 1);
    EXPECT_NE(gfx::painted("debris", countedRed, 2, 0, 24.99, 2), t) << "another a";
    EXPECT_NE(gfx::painted("debris", countedRed, 1, 1, 24.99, 2), t) << "another b";
    EXPECT_NE(gfx::painted("dust", countedRed, 1, 0, 24.99, 2), t) << "another name";
    // One paint from the start plus one for each of the three new keys; the two repeated requests
    // added nothing.
    EXPECT_EQ(gCalls, 4);
}

// Paints first, so the picture itself is complete and the open save is the one thing left to
// object to.
void leavesSave(cairo_t* cr, int, int) {
    countedRed(cr, 0, 0);
    cairo_save(cr);
}
void badArgument(cairo_t* cr, int, int) {
    countedRed(cr, 0, 0);
    const double dash = -1;  // negative dashes put cairo in an error state
    cairo_set_dash(cr, &dash, 1, 0);
}

// Both rows use the same key. The second can fail in its own way only if the first left nothing in
// the cache, since a hit would return a texture without running the painter.
TEST_F(GpuTest, PainterErrorsAreLoggedAndNotCached) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        const char* key;
    };
    const Case cases[] = {
        {.note = "unbalanced save", .p = leavesSave, .key = "spr:bad:1:2:640:64"},
        {.note = "cairo error", .p = badArgument, .key = "spr:bad:1:2:640:64"},
    };
    for (const Case& c : cases) {
        // The total catches a texture kept under some other key or size, which the gpuHas check
        // alone would miss.
        const int before = gfx::gpuTextureCount();
        testing::internal::CaptureStderr();
        SDL_Texture* t = gfx::painted("bad", c.p, 1, 2, 64, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(t, nullptr) << c.note;
        EXPECT_FALSE(gfx::gpuHas(c.key, 64, 64)) << c.note;
        EXPECT_EQ(gfx::gpuTextureCount(), before) << c.note;
        // The log line has to name the full key, so that a failing sprite can be told from others
        // painted under the same name.
        EXPECT_NE(err.find(std::string("[sprite] ") + c.key), std::string::npos) << c.note << ": " << err;
    }
    // A good painter under the same key is painted afresh.
    gCalls = 0;
    EXPECT_NE(gfx::painted("bad", countedRed, 1, 2, 64, 1), nullptr);
    EXPECT_EQ(gCalls, 1);
}

// With the gpu layer shut down both entry points return null, and the zero count shows that they
// do so before running the painter.
TEST_F(GpuTest, NoRendererNoSprite) {
    gfx::gpuShutdown();
    gCalls = 0;
    EXPECT_EQ(gfx::painted("glow", countedRed, 0, 0, 64, 1), nullptr);
    EXPECT_EQ(gfx::paintedBlocky("glow", countedRed, 0, 0, 64, 16), nullptr);
    EXPECT_EQ(gCalls, 0);
}

// Waits for the painter threads to finish n jobs; true when no more ran.
bool asyncFinished(int n) {
    testsupport::waitUntil([n] { return gfx::gpuAsyncFinished() >= n; }, [] { SDL_Delay(1); });
    // The wait ends at n or more. Testing for equality afterwards turns down a surplus job as well
    // as a wait that came back with too few.
    return gfx::gpuAsyncFinished() == n;
}

// A request returns null until the job is finished and also pumped. The edge is 64 x 0.5 x 2 = 64,
// so the asynchronous path must build the same key as painted() does.
TEST_F(GpuTest, AsyncSpritesArriveUnderThePaintedKey) {
    gfx::gpuSetScale(2);
    gCalls = 0;
    EXPECT_EQ(gfx::paintedAsync("slow", countedRed, 3, 1, 64, 0.5, true), nullptr) << "queued, not painted";
    EXPECT_EQ(gfx::paintedAsync("slow", countedRed, 3, 1, 64, 0.5, true), nullptr) << "still pending";
    // One finished job for two requests: the second found the key pending and did not queue it
    // again.
    ASSERT_TRUE(asyncFinished(1));
    // Finished jobs become cached textures in the pump, and its result counts those that did. The
    // gpuHas check below depends on this call.
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    ASSERT_TRUE(gfx::gpuHas("spr:slow:3:1:640:64", 64, 64));
    SDL_Texture* t = gfx::paintedAsync("slow", countedRed, 3, 1, 64, 0.5, true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(gfx::painted("slow", countedRed, 3, 1, 64, 0.5), t) << "one cache entry for both";
    EXPECT_EQ(gCalls, 1);

    // A failing painter leaves nothing behind and may be asked again.
    testing::internal::CaptureStderr();
    EXPECT_EQ(gfx::paintedAsync("bad", leavesSave, 0, 0, 64, 0.5, false), nullptr);
    // The count is 1 again and not 2, because the pump above took the first job. The capture stays
    // open over both the wait and the pump, so the message is caught whichever of them logs it.
    ASSERT_TRUE(asyncFinished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("spr:bad:0:0:640:64"), std::string::npos) << err;
    // A key that stayed busy after a failure would keep later requests for it from being queued.
    EXPECT_FALSE(gfx::gpuAsyncBusy("spr:bad:0:0:640:64"));
}

// The top-left quarter of a 100-unit extent, red.
void quadrant(cairo_t* cr, int, int) {
    cairo_rectangle(cr, -50, -50, 50, 50);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
}

// The painter draws in units of its extent, centred on the origin, so -50 to 0 has to land on the
// left and upper half of the texture whatever its pixel size.
TEST_F(GpuTest, ThePainterSpansTheTextureAtAnyGpuScale) {
    gfx::gpuSetScale(2);
    SDL_Texture* t = gfx::painted("quad", quadrant, 0, 0, 100, 0.64);  // 128 device px
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(gfx::gpuHas("spr:quad:0:0:1000:128", 128, 128));
    // The texture keeps its 128 pixels when the scale changes. Back at scale 1 the blit stretches
    // it over the window, and the samples place the red edge between pixels 24 and 40 on both
    // axes.
    gfx::gpuSetScale(1);
    clear(0, 0, 0);
    gfx::gpuBlit(t, 0, 0, gputest::kWinW, gputest::kWinH, 1);
    EXPECT_EQ(pixel(8, 8), 0xFF0000u);
    EXPECT_EQ(pixel(24, 24), 0xFF0000u);
    EXPECT_EQ(pixel(40, 8), 0x000000u);
    EXPECT_EQ(pixel(8, 40), 0x000000u);
    EXPECT_EQ(pixel(56, 56), 0x000000u);
}

// The keys start with blk and end in the px argument as given, odd values included, except that 1
// becomes 2. The hint has to read the same after the call as before it, or "1" where none was set.
TEST_F(GpuTest, BlockySpritesSampleNearestAndRestoreTheHint) {
    struct Case {
        const char* before;  // null: unset
        int px;
        const char* key;
        int edge;
        const char* after;
    };
    const Case cases[] = {
        {.before = nullptr, .px = 1, .key = "blk:pix:0:0:100:2", .edge = 2, .after = "1"},
        {.before = "2", .px = 16, .key = "blk:pix:0:0:100:16", .edge = 16, .after = "2"},
        {.before = "linear", .px = 5, .key = "blk:pix:0:0:100:5", .edge = 5, .after = "linear"},
    };
    for (const Case& c : cases) {
        // SDL takes a texture's scale mode from this hint when the texture is created, so the hint
        // must be in place before the paint for the row to test anything.
        if (c.before) {
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, c.before);
        } else {
            SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        }
        SDL_Texture* t = gfx::paintedBlocky("pix", countedRed, 0, 0, 10, c.px);
        ASSERT_NE(t, nullptr) << c.key;
        EXPECT_TRUE(gfx::gpuHas(c.key, c.edge, c.edge)) << c.key;
        // Starts at a value the check rejects, so that nearest can only come from the query.
        SDL_ScaleMode mode = SDL_ScaleModeBest;
        ASSERT_EQ(SDL_GetTextureScaleMode(t, &mode), 0);
        EXPECT_EQ(mode, SDL_ScaleModeNearest) << c.key;
        const char* now = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        ASSERT_NE(now, nullptr);
        EXPECT_STREQ(now, c.after) << c.key;
    }
    // Hints belong to the process; without the reset, "linear" from the last row would reach the
    // tests that run after this one.
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// The blits are read back from the gpu recording rather than from pixels. Widths are size x view
// scale x stretch: 30 x 2 x 1.5 = 90 by 30 x 2 x 0.5 = 30 for the first, 120 by 60 for the second,
// and 30 x 2 x 0.8 = 48 both ways for the shadow.
TEST_F(GpuTest, WorldBlitsPlaceSpritesThroughTheView) {
    SDL_Texture* t = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 1);
    ASSERT_NE(t, nullptr);
    gfx::View view;
    view.ox = 10;
    view.oy = 20;
    view.scale = 2;
    view.camX = 5;
    view.camY = -3;
    const game::Vec2 at{100, 200};
    gfx::gpuRecordStart(false);
    gfx::blit(t, view, at, 30, 45, 0.5, 1.5, 0.5);
    gfx::blitAdd(t, view, at, 30, -10, 0xFF8020, 0.7, 2, 1);
    gfx::blitShadow(t, view, at, 30, 90, 0.4, 0.8);
    gfx::blit(nullptr, view, at, 30, 0, 1);
    const auto& ops = gfx::gpuRecordLog();
    // This has to stop the test on a wrong count, because the loop below indexes the first three
    // operations.
    ASSERT_EQ(ops.size(), 3u) << "a null texture draws nothing";
    struct Want {
        gfx::GpuOpKind kind;
        double x, y, w, h, angle;
        unsigned rgb;
        double alpha;
    };
    const Want want[] = {
        // ((100 + 5) x 2 + 10, (200 - 3) x 2 + 20) = (220, 414)
        {.kind = gfx::GpuOpKind::BlitRotated, .x = 220, .y = 414, .w = 90, .h = 30, .angle = 45,
         .rgb = 0xFFFFFF, .alpha = 0.5},
        {.kind = gfx::GpuOpKind::BlitAdditiveRotated, .x = 220, .y = 414, .w = 120, .h = 60,
         .angle = -10, .rgb = 0xFF8020, .alpha = 0.7},
        // Shadow at (116, 226) field units: (121 x 2 + 10, 223 x 2 + 20).
        {.kind = gfx::GpuOpKind::BlitTintedRotated, .x = 252, .y = 466, .w = 48, .h = 48,
         .angle = 90, .rgb = 0x000000, .alpha = 0.4},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(gfx::gpuOpText(ops[i]));
        EXPECT_EQ(ops[i].kind, want[i].kind);
        EXPECT_EQ(ops[i].key, "spr:glow:0:0:640:64");
        EXPECT_DOUBLE_EQ(ops[i].x, want[i].x);
        EXPECT_DOUBLE_EQ(ops[i].y, want[i].y);
        EXPECT_DOUBLE_EQ(ops[i].w, want[i].w);
        EXPECT_DOUBLE_EQ(ops[i].h, want[i].h);
        EXPECT_DOUBLE_EQ(ops[i].angle, want[i].angle);
        EXPECT_EQ(ops[i].rgb, want[i].rgb);
        EXPECT_DOUBLE_EQ(ops[i].alpha, want[i].alpha);
        EXPECT_FALSE(ops[i].flip);
    }
}

// An index below 0 gives the first colour and one past the end gives the last: weapon 12 reads as
// weapon 7, world 10 as world 9.
TEST(SpriteTables, ColoursClampTheirIndex) {
    struct Case {
        const char* note;
        unsigned got, want;
    };
    const Case cases[] = {
        {.note = "weapon 0", .got = gfx::weaponColor(0), .want = 0xFF5A3C},
        {.note = "weapon 4", .got = gfx::weaponColor(4), .want = 0x9AF0FF},
        {.note = "weapon 7", .got = gfx::weaponColor(7), .want = 0xFF6AD8},
        {.note = "weapon -3", .got = gfx::weaponColor(-3), .want = 0xFF5A3C},
        {.note = "weapon 12", .got = gfx::weaponColor(12), .want = 0xFF6AD8},
        {.note = "bullet 0", .got = gfx::bulletColor(0), .want = 0xFF4F9A},
        {.note = "bullet 3", .got = gfx::bulletColor(3), .want = 0x6CFF6A},
        {.note = "bullet -1", .got = gfx::bulletColor(-1), .want = 0xFF4F9A},
        {.note = "bullet 5", .got = gfx::bulletColor(5), .want = 0xC77DFF},
        {.note = "world 0", .got = gfx::worldGlow(0), .want = 0xFF6A3A},
        {.note = "world 5", .got = gfx::worldGlow(5), .want = 0xFF5020},
        {.note = "world 9", .got = gfx::worldGlow(9), .want = 0x9AFF70},
        {.note = "world 10", .got = gfx::worldGlow(10), .want = 0x9AFF70},
        {.note = "world -1", .got = gfx::worldGlow(-1), .want = 0xFF6A3A},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.note << std::hex << " got " << c.got;
}

// Atomic because painter threads may add to it at the same time, besides the test's own thread,
// which paints "have" directly.
std::atomic<int> gAheadCalls{0};

void countedGreen(cairo_t* cr, int, int) {
    ++gAheadCalls;
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
}

// Looking ahead draws nothing and paints nothing here: misses go to the
// painter threads once each, and what they painted is what a later frame
// gets, without a second paint.
TEST_F(GpuTest, PaintAheadQueuesMissesAndDrawsNothing) {
    gAheadCalls = 0;
    SDL_Texture* cached = gfx::painted("have", countedGreen, 0, 0, 64, 0.5);
    ASSERT_NE(cached, nullptr);
    gfx::gpuRecordStart(false);
    gfx::gpuFillRect(0, 0, 4, 4, 0xFFFFFF, 1);
    // Taken after the white fill, so an unchanged count later means that nothing inside the scope
    // reached the renderer.
    const int calls = gfx::gpuDrawCalls();
    int queued = 0;
    {
        // While this object lives, paint requests return null and drawing calls are dropped. The
        // braces end its life, and the calls after them work normally again.
        gfx::PaintAhead ahead;
        EXPECT_EQ(gfx::painted("have", countedGreen, 0, 0, 64, 0.5), nullptr) << "cached: not drawn either";
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(gfx::painted("later", countedGreen, i, 0, 64, 0.5), nullptr);
            EXPECT_EQ(gfx::painted("later", countedGreen, i, 0, 64, 0.5), nullptr) << "asked twice";
        }
        EXPECT_EQ(gfx::paintedAsync("globe", countedGreen, 0, 0, 64, 0.5, true), nullptr);
        EXPECT_EQ(gfx::paintedBlocky("pixel", countedGreen, 0, 0, 64, 16), nullptr);
        gfx::gpuBlit(cached, 0, 0, 4, 4, 1);
        gfx::gpuFillRect(0, 0, 4, 4, 0xFFFFFF, 1);
        // Read inside the braces, since the object is gone after them.
        queued = ahead.queued();
    }
    // Two "later" variants, the globe and the pixel sprite. The repeated requests and the cached
    // sprite do not count.
    EXPECT_EQ(queued, 4);
    EXPECT_TRUE(gfx::gpuAsyncBusy("blk:pixel:0:0:640:16")) << "pixel art too";
    EXPECT_EQ(gfx::gpuDrawCalls(), calls);
    gfx::gpuFillRect(0, 0, 4, 4, 0x000000, 1);
    ASSERT_EQ(gfx::gpuRecordLog().size(), 2u) << "the recording outside the look-ahead goes on";
    // Black marks the fill made after the scope; the one made inside it was white, so this tells
    // the two apart.
    EXPECT_EQ(gfx::gpuRecordLog()[1].rgb, 0x000000u);
    gfx::gpuRecordStop();

    ASSERT_TRUE(asyncFinished(4));
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(gfx::painted("later", countedGreen, i, 0, 64, 0.5), nullptr) << "taken from the finished jobs";
    SDL_Texture* pixel = gfx::paintedBlocky("pixel", countedGreen, 0, 0, 64, 16);
    ASSERT_NE(pixel, nullptr) << "taken from the finished jobs";
    SDL_ScaleMode mode = SDL_ScaleModeBest;
    ASSERT_EQ(SDL_GetTextureScaleMode(pixel, &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeNearest) << "a painter thread's pixel art samples as pixel art";
    // Of the four finished jobs, the requests above already took three, which leaves one for the
    // pump.
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1) << "the globe";
    EXPECT_NE(gfx::paintedAsync("globe", countedGreen, 0, 0, 64, 0.5, true), nullptr);
    // "have", two of "later", the globe and the pixel sprite make five.
    EXPECT_EQ(gAheadCalls, 5) << "each picture painted once";
}

}  // namespace
