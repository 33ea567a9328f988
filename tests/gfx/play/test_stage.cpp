// The stage ground: which tiles are asked for and drawn at a scroll, the
// tile job the painter threads run, and dropping tiles (recorded through the
// GPU layer with the fake painter queue: nothing reaches the renderer).
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "game/field.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/stagebg.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

class StageTest : public gputest::GpuTest {
protected:
    // The drop setting is shared by the tests and fly() changes it, so each test starts by turning
    // it on again.
    void SetUp() override {
        GpuTest::SetUp();
        gfx::gpuFakeAsync(true);
        gfx::setDropPassedTiles(true);
    }
    void TearDown() override {
        gfx::gpuFakeAsync(false);
        gfx::dropStageTiles();
        GpuTest::TearDown();
    }

    static gfx::View view(double scale) {
        gfx::View v;
        v.ox = 12;
        v.oy = 5;
        v.scale = scale;
        return v;
    }

    static std::vector<GpuOp> record(const gfx::View& v, int world, int level, double scroll) {
        gfx::gpuRecordStart(false);
        gfx::drawStageGround(v, world, level, scroll);
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // For example key(14, -1, 300) gives bg:14:-1:300. The pixel width is part of the key, so one
    // tile painted at two scales is two pictures.
    static std::string key(int level, int tile, int w) {
        return "bg:" + std::to_string(level) + ":" + std::to_string(tile) + ":" + std::to_string(w);
    }
};

TEST_F(StageTest, VisibleTilesAreAskedFirstAndThreeMoreAhead) {
    struct Case {
        double scroll;
        int first, last;  // visible tiles
    };
    // Tile i spans 400 units down from 800 - 400 * (i + 1) + scroll, and counts as visible up to
    // 40 units outside the 800-high field. At scroll 39 tile -1 starts at 839, inside 840; at 41
    // it starts at 841 and is out.
    for (const Case c : {Case{.scroll = 0, .first = -1, .last = 2}, Case{.scroll = 1000, .first = 2, .last = 4},
                         Case{.scroll = 39, .first = -1, .last = 2}, Case{.scroll = 41, .first = 0, .last = 2}}) {
        // Switching the fake queue on again starts an empty log: scroll 39 asks for the same seven
        // keys as scroll 0, and both cases count from zero.
        gfx::gpuFakeAsync(true);
        record(view(0.5), 1, 14, c.scroll);
        const auto& log = gfx::gpuFakeAsyncLog();
        // The tiles from first to last + 3, both included: at scroll 0 that is -1 to 5, seven
        // requests.
        ASSERT_EQ(static_cast<int>(log.size()), c.last + 4 - c.first) << c.scroll;
        for (std::size_t n = 0; n < log.size(); ++n) {
            const int i = c.first + static_cast<int>(n);
            EXPECT_EQ(log[n].key, key(14, i, 300)) << c.scroll;
            EXPECT_EQ(log[n].w, 300);
            EXPECT_EQ(log[n].h, 200);
            EXPECT_EQ(log[n].urgent, i <= c.last) << c.scroll << " tile " << i;
        }
        EXPECT_TRUE(gfx::gpuAsyncBusy(key(14, c.last + 3, 300)));
        EXPECT_FALSE(gfx::stageTilesReady(view(0.5), 14, c.scroll));
    }
}

TEST_F(StageTest, OnlyReadyTilesAreDrawnOverTheBaseColour) {
    // At scroll 130 tiles 0, 1 and 2 are visible. The steps below paint 0 and 2 first, so that
    // tile 1 shows what a gap does.
    const gfx::View v = view(0.5);
    // Nothing painted yet: the world's colour alone.
    auto ops = record(v, 0, 3, 130);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, GpuOpKind::FillRect);
    EXPECT_EQ(ops[0].rgb, 0x125f88u);
    EXPECT_DOUBLE_EQ(ops[0].x, 12 - 40 * 0.5);
    EXPECT_DOUBLE_EQ(ops[0].h, 880 * 0.5);

    gputest::solid(key(3, 0, 300).c_str(), 0x808080, 1, 300, 200);
    gputest::solid(key(3, 2, 300).c_str(), 0x808080, 1, 300, 200);
    gputest::solid(key(3, 1, 301).c_str(), 0x808080, 1, 301, 200);  // another size: not this view's
    ops = record(v, 0, 3, 130);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, GpuOpKind::FillRect) << "the base colour is always drawn";
    for (int n : {1, 2}) {
        const int i = n == 1 ? 0 : 2;
        EXPECT_EQ(ops[n].kind, GpuOpKind::Blit);
        EXPECT_EQ(ops[n].key, key(3, i, 300));
        EXPECT_DOUBLE_EQ(ops[n].x, 12);
        // Tile 0 lands at 530 * 0.5 + 5 = 270 and tile 2 at -270 * 0.5 + 5 = -130, partly above
        // the field.
        EXPECT_DOUBLE_EQ(ops[n].y, (800 - 400 * (i + 1) + 130) * 0.5 + 5);
        EXPECT_DOUBLE_EQ(ops[n].w, 300);
        // Half a pixel taller than the 200-pixel texture, so a tile laps over the one below and no
        // base colour shows at the joint.
        EXPECT_DOUBLE_EQ(ops[n].h, 200.5);
        EXPECT_DOUBLE_EQ(ops[n].alpha, 1);
    }
    EXPECT_FALSE(gfx::stageTilesReady(v, 3, 130)) << "tile 1 is missing";
    gputest::solid(key(3, 1, 300).c_str(), 0x808080, 1, 300, 200);
    EXPECT_TRUE(gfx::stageTilesReady(v, 3, 130));
}

TEST_F(StageTest, AWorldBeyondTheTenClampsItsColour) {
    for (const auto& [world, rgb] : {std::pair{-3, 0x125f88u}, std::pair{9, 0x241a2eu}, std::pair{14, 0x241a2eu}}) {
        const auto ops = record(view(1), world, 5, 0);
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops[0].rgb, rgb) << world;
    }
    // The painters clamp the same way as the colour: below 0 to world 0, above 9 to world 9.
    EXPECT_EQ(gfx::groundPainter(-1), &gfx::paintGroundW0);
    EXPECT_EQ(gfx::groundPainter(4), &gfx::paintGroundW4);
    EXPECT_EQ(gfx::groundPainter(12), &gfx::paintGroundW9);
}

TEST_F(StageTest, AWideFieldShowsMirroredTilesAtItsSides) {
    gputest::solid(key(0, 0, 600).c_str(), 0x808080, 1, 600, 400);
    for (const double width : {600.0, 720.0}) {
        gfx::View v = view(1);
        v.fieldW = width;
        const auto ops = record(v, 0, 0, 0);
        std::vector<GpuOp> mirrored;
        for (const GpuOp& op : ops)
            if (op.kind == GpuOpKind::BlitMirrored) mirrored.push_back(op);
        if (width == 600) {
            EXPECT_TRUE(mirrored.empty());
            continue;
        }
        ASSERT_EQ(mirrored.size(), 2u);
        // x and y of a mirrored blit are its centre. The field is 120 wider than the tile, so the
        // tile sits 60 in, from 72 to 672; the copies are centred 300 beyond its edges, at -228
        // and 972.
        EXPECT_DOUBLE_EQ(mirrored[0].x, 12 + 60 - 300);
        EXPECT_DOUBLE_EQ(mirrored[1].x, 12 + 60 + 900);
        // Tile 0 starts at 400 and is drawn 400.5 high, so its centre lies 200.25 below its top.
        EXPECT_DOUBLE_EQ(mirrored[0].y, 5 + 400 + 200.25);
        EXPECT_TRUE(mirrored[0].flip);
    }
}

TEST_F(StageTest, DroppingForgetsEveryTileAndQueuedJob) {
    gputest::solid("bg:old", 0xFFFFFF);
    gputest::solid("other", 0xFFFFFF);
    record(view(0.5), 2, 20, 0);
    ASSERT_EQ(gfx::gpuAsyncQueued(), 7);
    // A job outside the bg: keys, to show that dropping takes the seven tile requests out of the
    // queue and leaves this one.
    gfx::gpuPaintAsync("fx:keep", 4, 4, [](cairo_t*) {}, false);
    gfx::dropStageTiles();
    EXPECT_EQ(gfx::gpuAsyncQueued(), 1);
    EXPECT_TRUE(gfx::gpuAsyncBusy("fx:keep"));
    EXPECT_FALSE(gfx::gpuHas("bg:old", 8, 8));
    EXPECT_TRUE(gfx::gpuHas("other", 8, 8));
}

// A level flown at a small scale, every requested tile painted before the
// next frame; returns the drawn calls and the peak number of tiles held.
struct Flight {
    std::vector<std::string> calls;
    int peakTiles = 0;
};

Flight fly(bool drop) {
    // Starts without tiles, so what an earlier flight painted neither counts towards the peak nor
    // gets drawn in the first frame.
    gfx::dropStageTiles();
    gfx::setDropPassedTiles(drop);
    gfx::gpuFakeAsync(true);
    Flight f;
    gfx::View v;
    v.scale = 0.05;
    for (double scroll = 0; scroll < 6000; scroll += 55) {
        gfx::gpuBeginFrame();
        gfx::gpuRecordStart(false);
        gfx::drawStageGround(v, 6, 61, scroll);
        gfx::gpuRecordStop();
        for (const GpuOp& op : gfx::gpuRecordLog()) f.calls.push_back(gfx::gpuOpText(op));
        // 100 is more than one frame asks for, so the queue is empty before the next frame and
        // both flights find the tiles they need painted at the same moment.
        gfx::gpuFakeAsyncRun(100);
        f.peakTiles = std::max(f.peakTiles, gfx::gpuTextureCount());
    }
    return f;
}

TEST_F(StageTest, PassedTilesAreDroppedWithoutChangingAFrame) {
    const Flight kept = fly(false), dropped = fly(true);
    EXPECT_EQ(dropped.calls, kept.calls);
    // By scroll 5995 tile 17 is the last visible and 20 the last asked for, so keeping everything
    // holds 22 tiles, -1 to 20.
    EXPECT_GT(kept.peakTiles, 15);
    // At most four tiles are visible at once; with one kept behind and three ahead that makes 8.
    EXPECT_LE(dropped.peakTiles, 8) << "tiles first - 1 .. last + 3 at most";
}

TEST_F(StageTest, ATileStillPaintingIsDroppedOnceItIsDone) {
    gfx::View v;
    v.scale = 0.05;
    gfx::drawStageGround(v, 0, 0, 0);
    // Of the urgent tiles -1 to 2 these three jobs paint 2, 1 and 0, which leaves -1 still queued.
    gfx::gpuFakeAsyncRun(3);  // the visible tiles come first, the last one asked first
    ASSERT_TRUE(gfx::gpuHas(key(0, 0, 30), 30, 20));
    ASSERT_TRUE(gfx::gpuAsyncBusy(key(0, -1, 30)));
    gfx::drawStageGround(v, 0, 0, 2000);  // first visible 4: tiles below 3 go
    for (int i : {0, 1, 2}) EXPECT_FALSE(gfx::gpuHas(key(0, i, 30), 30, 20)) << i;
    // Tile -1 was still queued when the draw above dropped the passed tiles, so its job now puts a
    // passed tile in the cache.
    gfx::gpuFakeAsyncRun(100);
    ASSERT_TRUE(gfx::gpuHas(key(0, -1, 30), 30, 20)) << "painted after it was passed";
    // The next draw looks again at what lies behind, so the late tile goes. Tile 3 stays as the
    // one kept behind the first visible tile.
    gfx::drawStageGround(v, 0, 0, 2010);
    EXPECT_FALSE(gfx::gpuHas(key(0, -1, 30), 30, 20));
    EXPECT_TRUE(gfx::gpuHas(key(0, 3, 30), 30, 20));
}

// What the tile job handed the ground painter, read after the thread ends.
struct Seen {
    // -99 is a value no test asks for, so a painter that was not called shows up in the checks.
    int level = -99, tile = -99;
    double pixelSize = 0, xx = 0, x0 = 0;
};
// A global because the painter is a plain function with nothing to capture. It is written on the
// job's thread and read after join, which makes a lock unnecessary.
Seen seen;

void recordingPainter(cairo_t* cr, int level, int tile, double pixelSize) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    seen = {.level = level, .tile = tile, .pixelSize = pixelSize, .xx = m.xx, .x0 = m.x0};
    cairo_rectangle(cr, 0, 0, 600, 400);  // the whole tile in field units
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// Runs job on its own thread on a w x h surface at device scale ds.
cairo_surface_t* runOnThread(const gfx::AsyncPainter& job, int w, int h, double ds) {
    // The surface is handed to the caller, who must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_device_scale(s, ds, ds);
    std::thread t([&] {
        cairo_t* cr = cairo_create(s);
        job(cr);
        cairo_destroy(cr);
    });
    t.join();
    // cairo asks for a flush before pixel memory is read directly, as the tests do.
    cairo_surface_flush(s);
    return s;
}

TEST(StageTileJob, HandsThePainterItsTileAndTheDevicePixelSize) {
    // 900 x 600 pixels at device scale 2 are 450 x 300 units, the size of a 600 x 400 tile at
    // 0.75. One pixel is then 1 / 1.5, about 0.67 field units.
    cairo_surface_t* s = runOnThread(gfx::stageTileJob(recordingPainter, 47, -2, 0.75), 900, 600, 2);
    EXPECT_EQ(seen.level, 47);
    EXPECT_EQ(seen.tile, -2);
    EXPECT_DOUBLE_EQ(seen.pixelSize, 1 / (0.75 * 2));
    EXPECT_DOUBLE_EQ(seen.xx, 0.75);
    EXPECT_DOUBLE_EQ(seen.x0, 0);
    // The tile in field units fills the surface to its last pixel and no further.
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Alpha byte of the last pixel in the last row; a new surface is transparent, so a tile
    // painted too small would leave it 0.
    EXPECT_EQ(d[599 * stride + 899 * 4 + 3], 255);
    cairo_surface_destroy(s);
}

TEST(StageTileJob, EqualJobsPaintEqualTiles) {
    for (const int world : {-1, 0, 3, 9, 12}) {
        // Level and painter are clamped alike: world 12 gives level 94 with world 9's painter. 600
        // x 400 units at 0.2 fill the 120 x 80 surface.
        const auto job = gfx::stageTileJob(gfx::groundPainter(world), 10 * std::clamp(world, 0, 9) + 4, 3, 0.2);
        cairo_surface_t* a = runOnThread(job, 120, 80, 1);
        cairo_surface_t* b = runOnThread(job, 120, 80, 1);
        // 120 pixels of 4 bytes make rows of 480 without padding, so the comparison covers pixels
        // alone and bytes - 1 is the last pixel's alpha.
        const int bytes = cairo_image_surface_get_stride(a) * 80;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b), bytes), 0)
            << world;
        // Painted edge to edge and opaque: no base colour shows through.
        EXPECT_EQ(cairo_image_surface_get_data(a)[3], 255) << world;
        EXPECT_EQ(cairo_image_surface_get_data(a)[bytes - 1], 255) << world;
        cairo_surface_destroy(a);
        cairo_surface_destroy(b);
    }
}

// ---- layers and moods -----------------------------------------------------

std::vector<std::string> texts(const std::vector<GpuOp>& ops) {
    std::vector<std::string> out;
    for (const GpuOp& op : ops) out.push_back(gfx::gpuOpText(op));
    return out;
}

enum class Layer { Low, High };

std::vector<GpuOp> recordLayer(Layer layer, int world, double scroll, double scale = 0.5) {
    gfx::View v;
    v.ox = 7;
    v.scale = scale;
    gfx::gpuRecordStart(false);
    if (layer == Layer::Low)
        gfx::drawStageLowLayer(v, world, scroll);
    else
        gfx::drawStageHighLayer(v, world, scroll);
    gfx::gpuRecordStop();
    return gfx::gpuRecordLog();
}

std::vector<GpuOp> recordMood(int world, int mood, double t) {
    gfx::View v;
    v.scale = 0.5;
    gfx::gpuRecordStart(false);
    gfx::drawMood(v, world, mood, t);
    gfx::gpuRecordStop();
    return gfx::gpuRecordLog();
}

TEST_F(StageTest, LayersBelongToTheirWorlds) {
    // Runs one past each end on purpose: the ground colour clamps such worlds, while the layers
    // draw nothing for them.
    for (int world = -1; world <= 10; ++world) {
        const bool low = world >= 0 && world <= 9 && world != 2 && world != 4 && world != 6;
        const bool high = world >= 0 && world <= 9 && world != 2 && world != 3 && world != 7 && world != 9;
        for (const double scroll : {0.0, 1234.5}) {
            const auto lows = recordLayer(Layer::Low, world, scroll), highs = recordLayer(Layer::High, world, scroll);
            EXPECT_EQ(!lows.empty(), low) << "low layer of world " << world;
            EXPECT_EQ(!highs.empty(), high) << "high layer of world " << world;
            // The same scroll always shows the same sky.
            EXPECT_EQ(texts(lows), texts(recordLayer(Layer::Low, world, scroll))) << world;
            EXPECT_EQ(texts(highs), texts(recordLayer(Layer::High, world, scroll))) << world;
        }
    }
}

TEST_F(StageTest, StreakFieldsAreVerticalAdditiveStreaks) {
    struct Case {
        int world;
        double r, stretch;  // the texture's size and how much taller it is drawn
    };
    for (const Case c : {Case{.world = 3, .r = 5, .stretch = 2.44}, Case{.world = 9, .r = 7, .stretch = 3.56},
                         Case{.world = 5, .r = 6, .stretch = 2.28}, Case{.world = 7, .r = 8, .stretch = 3}}) {
        int found = 0;
        for (const GpuOp& op : recordLayer(Layer::Low, c.world, 300)) {
            ASSERT_EQ(op.kind, GpuOpKind::BlitAdditiveRotated) << c.world;
            EXPECT_EQ(op.key.rfind("spr:glow:", 0), 0u) << op.key;
            // Width is r at scale 0.5, so world 3 looks for 2.5 wide and 2.5 * 2.44 = 6.1 high.
            // Streaks of other sizes may be present; one match is enough.
            if (std::abs(op.w - c.r * 0.5) < 1e-9 && std::abs(op.h / op.w - c.stretch) < 1e-9) ++found;
        }
        EXPECT_GT(found, 0) << "world " << c.world;
    }
}

TEST_F(StageTest, CloudsScrollAtTheirLayersSpeed) {
    // World 0's low clouds move 1.25 times the scroll: 400 units of scroll
    // take every cloud one 500-unit band down the screen.
    const auto before = recordLayer(Layer::Low, 0, 0, 1), after = recordLayer(Layer::Low, 0, 400, 1);
    ASSERT_FALSE(before.empty());
    // A cloud pairs with one that has the same sprite, x and angle, 500 lower. Those that leave or
    // enter the screen in between have no partner, so a few matches are asked for, not all.
    int matched = 0;
    for (const GpuOp& a : before)
        for (const GpuOp& b : after)
            if (a.key == b.key && a.x == b.x && a.angle == b.angle && std::abs(b.y - (a.y + 500)) < 1e-6) ++matched;
    EXPECT_GE(matched, 3) << "the clouds of three bands seen at both scrolls";
    for (const GpuOp& op : before) {
        EXPECT_EQ(op.kind, GpuOpKind::BlitTintedRotated);
        EXPECT_EQ(op.rgb, 0xffffffu);
        EXPECT_LE(op.alpha, 0.1 + 1e-12);
    }
}

TEST_F(StageTest, MoodsArePureFunctionsOfTime) {
    // Two recordings at the same t must be equal, so a mood may not carry changes from one call to
    // the next; the last check shows that t itself matters.
    for (int mood = 0; mood <= 9; ++mood)
        for (const double t : {0.0, 3.7, 61.25}) {
            const auto ops = recordMood(4, mood, t);
            EXPECT_FALSE(ops.empty()) << mood;
            EXPECT_EQ(texts(ops), texts(recordMood(4, mood, t))) << mood << " at " << t;
        }
    EXPECT_NE(texts(recordMood(4, 3, 1)), texts(recordMood(4, 3, 2))) << "fireflies move";
}

TEST_F(StageTest, MoodsAboveEightAreTheLastStand) {
    for (const int mood : {9, 10, 42, -1}) {
        const auto ops = recordMood(0, mood, 0.25);
        ASSERT_EQ(ops.size(), 1u) << mood;
        EXPECT_EQ(ops[0].kind, GpuOpKind::FillRect);
        EXPECT_EQ(ops[0].rgb, 0x400010u);
        EXPECT_DOUBLE_EQ(ops[0].alpha, 0.22 + 0.06 * std::sin(0.5));
        EXPECT_DOUBLE_EQ(ops[0].w, 300);
        EXPECT_DOUBLE_EQ(ops[0].h, 400);
    }
}

TEST_F(StageTest, FlakesFallInTheColdWorldsAndRainElsewhere) {
    struct Case {
        int world;
        bool flakes;
        unsigned colour;
    };
    for (const Case c : {Case{.world = 0, .flakes = false, .colour = 0xb0d8ff},
                         Case{.world = 3, .flakes = true, .colour = 0xd0c0ff},
                         Case{.world = 5, .flakes = true, .colour = 0xff8a40},
                         Case{.world = 6, .flakes = false, .colour = 0xb0ffb0},
                         Case{.world = 12, .flakes = false, .colour = 0x9aff80},  // clamped to world 9
                         Case{.world = -4, .flakes = false, .colour = 0xb0d8ff}}) {
        const auto ops = recordMood(c.world, 5, 2.5);
        ASSERT_EQ(ops.size(), 91u) << c.world;
        for (std::size_t i = 0; i < 90; ++i) {
            EXPECT_EQ(ops[i].kind, GpuOpKind::BlitAdditiveRotated);
            EXPECT_EQ(ops[i].rgb, c.colour) << c.world;
            EXPECT_EQ(ops[i].angle, c.flakes ? 0 : 8) << c.world;
            // At scale 0.5, so a flake is 7 field units high and a raindrop 26.
            EXPECT_DOUBLE_EQ(ops[i].h, c.flakes ? 3.5 : 13) << c.world;
        }
        EXPECT_EQ(ops[90].kind, GpuOpKind::FillRect);
        EXPECT_DOUBLE_EQ(ops[90].alpha, c.flakes ? 0.08 : 0.18) << c.world;
    }
}

TEST_F(StageTest, TheStormFlashesTwiceEvery63Seconds) {
    // The pattern repeats after 6.3: t 6.35 flashes as 0.05 does. Within a round the flash is on
    // at 0.05, off at 0.15, on at 0.23 and off at 0.3.
    for (const auto& [t, flash] : {std::pair{0.05, true}, std::pair{0.15, false}, std::pair{0.23, true},
                                   std::pair{0.3, false}, std::pair{6.35, true}, std::pair{3.0, false}}) {
        const auto ops = recordMood(2, 6, t);
        EXPECT_EQ(ops.size(), flash ? 2u : 1u) << t;
        if (flash) {
            EXPECT_EQ(ops[1].rgb, 0xe0e8ffu);
        }
    }
}

}  // namespace
