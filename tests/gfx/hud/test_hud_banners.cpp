// The banners held to the boxes they draw in: the same bytes as drawing
// their layers window-sized and the emblem's halo over the whole field, at
// each banner's fades and full strength, at the window sizes the scale
// steps through; the kept halo replayed gives those bytes too. The fading
// halo painted ahead on a painter thread gives the bytes painted in place,
// as does the level-up's swell, fades and all.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/ctx.h"
#include "game/field.h"
#include "game/world.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/core/test_draw_canvas.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "i18n/i18n.h"
#include "support/bundled_fonts.h"
#include "support/wait.h"

namespace {

using testcanvas::Canvas;

struct Case {
    int stage;          // 0-based; a world's first level shows the emblem
    game::Phase phase;
    double t;           // world time and time into the phase, seconds
    int w, h;
    const char* note;
};

app::Ctx bannerCtx(Canvas& canvas, const Case& c) {
    app::Ctx ctx;
    ctx.overlay = canvas.cr;
    ctx.w = c.w;
    ctx.h = c.h;
    ctx.uiScale = std::clamp(std::min(c.h / 720.0, c.w / 1280.0), 0.7, 2.0);
    ctx.time = 3;
    return ctx;
}

std::vector<std::uint32_t> drawBanners(Canvas& canvas, const Case& c, const game::World& world) {
    app::Ctx ctx = bannerCtx(canvas, c);
    const gfx::View view = gfx::fieldView(ctx);
    cairo_save(canvas.cr);
    cairo_set_operator(canvas.cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(canvas.cr);
    cairo_restore(canvas.cr);
    gfx::drawBanners(ctx, view, world);
    return canvas.pixels();
}

TEST(BannerBoxes, SameBytesAsWindowSizedLayers) {
    i18n::setLanguage("en");
    const Case cases[] = {
        {.stage = 0, .phase = game::Phase::Intro, .t = 0.2, .w = 1280, .h = 720, .note = "emblem fading in"},
        {.stage = 0, .phase = game::Phase::Intro, .t = 2, .w = 1280, .h = 720, .note = "emblem at full strength"},
        {.stage = 30, .phase = game::Phase::Script, .t = 4.5, .w = 1920, .h = 1080, .note = "emblem fading out"},
        {.stage = 10, .phase = game::Phase::Intro, .t = 1.5, .w = 1920, .h = 1080, .note = "emblem, 1080p"},
        {.stage = 70, .phase = game::Phase::Intro, .t = 3, .w = 1000, .h = 700, .note = "emblem, narrow window"},
        {.stage = 34, .phase = game::Phase::Intro, .t = 0.3, .w = 1280, .h = 720, .note = "level banner fading in"},
        {.stage = 34, .phase = game::Phase::Script, .t = 2, .w = 1920, .h = 1080, .note = "level banner, rods"},
        {.stage = 9, .phase = game::Phase::Warning, .t = 0.2, .w = 1280, .h = 720, .note = "approach fading in"},
        {.stage = 9, .phase = game::Phase::Warning, .t = 1.2, .w = 1920, .h = 1080, .note = "approach, 1080p"},
        {.stage = 54, .phase = game::Phase::Warning, .t = 3, .w = 2560, .h = 1440, .note = "approach, scale 2"},
        {.stage = 12, .phase = game::Phase::Cleared, .t = 2.8, .w = 1280, .h = 720, .note = "clear fading in"},
        {.stage = 12, .phase = game::Phase::Cleared, .t = 4, .w = 1920, .h = 1080, .note = "clear, 1080p"},
        {.stage = 12, .phase = game::Phase::Cleared, .t = 4, .w = 900, .h = 1000, .note = "clear, tall window"},
    };
    for (const Case& c : cases) {
        game::World world(c.stage, game::Difficulty::Normal, game::Loadout{}, 3, 12345, 0,
                          game::World::levelSeed(c.stage, 0));
        world.phase = c.phase;
        world.time = c.t;
        world.phaseTime = c.t;
        Canvas canvas(c.w, c.h);
        gfx::bannerBoxes(false);
        gfx::pixelMemos(false);
        const auto whole = drawBanners(canvas, c, world);
        gfx::bannerBoxes(true);
        gfx::pixelMemos(true);
        const auto boxed = drawBanners(canvas, c, world);
        const auto replayed = drawBanners(canvas, c, world);
        int inked = 0;
        for (std::uint32_t p : whole) inked += p != 0;
        EXPECT_GT(inked, 0) << c.note;
        EXPECT_TRUE(boxed == whole) << c.note;
        EXPECT_TRUE(replayed == whole) << c.note;
    }
}

struct AheadCase {
    Case at;
    double drawnAt;     // world time when the banners are drawn
    bool underHalo;     // something drawn where the halo goes, after the request
    bool asks;          // a job goes to the painter threads
    const char* note;
};

// The overlay as a frame leaves it for the banners: cleared, then drawn on
// (the status texts) away from the halo, with the halo asked for first.
std::vector<std::uint32_t> drawAhead(Canvas& canvas, const AheadCase& c, game::World& world, bool ahead) {
    gfx::hudAhead(ahead);
    app::Ctx ctx = bannerCtx(canvas, c.at);
    const gfx::View view = gfx::fieldView(ctx);
    cairo_save(canvas.cr);
    cairo_set_operator(canvas.cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(canvas.cr);
    cairo_restore(canvas.cr);
    world.time = world.phaseTime = c.at.t;
    gfx::paintHudAhead(ctx, view, world);
    EXPECT_EQ(gfx::gpuAsyncQueued() > 0, ahead && c.asks) << c.note;
    // The world's drawing gives the thread its time in a frame; here it is
    // waited for, or a halo still queued would be painted in place.
    testsupport::waitUntil([] { return gfx::gpuAsyncQueued() <= gfx::gpuAsyncFinished(); });
    cairo_rectangle(canvas.cr, 0, c.at.h - 3, 40, 3);
    cairo_set_source_rgb(canvas.cr, 0.8, 0.6, 0.2);
    cairo_fill(canvas.cr);
    if (c.underHalo) {
        cairo_rectangle(canvas.cr, c.at.w / 2.0 - 20, 0.27 * c.at.h, 40, 40);
        cairo_fill(canvas.cr);
    }
    world.time = world.phaseTime = c.drawnAt;
    gfx::drawBanners(ctx, view, world);
    // A halo asked for and not taken goes at the second pump.
    gfx::gpuPumpAsync(1);
    gfx::gpuPumpAsync(1);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0) << c.note;
    gfx::hudAhead(true);
    return canvas.pixels();
}

TEST(BannerAhead, HaloSameBytesAsPaintedInPlace) {
    i18n::setLanguage("en");
    const AheadCase cases[] = {
        {.at = {.stage = 0, .phase = game::Phase::Intro, .t = 0.2, .w = 1280, .h = 720, .note = ""}, .drawnAt = 0.2,
         .underHalo = false, .asks = true, .note = "fading in"},
        {.at = {.stage = 0, .phase = game::Phase::Script, .t = 4.5, .w = 1920, .h = 1080, .note = ""}, .drawnAt = 4.5,
         .underHalo = false, .asks = true, .note = "fading out, 1080p"},
        {.at = {.stage = 20, .phase = game::Phase::Script, .t = 4.3, .w = 1000, .h = 700, .note = ""}, .drawnAt = 4.3,
         .underHalo = false, .asks = true, .note = "narrow window, halo over the whole width"},
        {.at = {.stage = 90, .phase = game::Phase::Script, .t = 4.7, .w = 2560, .h = 1440, .note = ""}, .drawnAt = 4.7,
         .underHalo = false, .asks = true, .note = "scale 2"},
        {.at = {.stage = 0, .phase = game::Phase::Script, .t = 4.5, .w = 1920, .h = 1080, .note = ""}, .drawnAt = 4.5 + 1 / 120.0,
         .underHalo = false, .asks = true, .note = "the world a tick further than asked"},
        {.at = {.stage = 0, .phase = game::Phase::Script, .t = 4.5, .w = 1920, .h = 1080, .note = ""}, .drawnAt = 4.5,
         .underHalo = true, .asks = true, .note = "drawn on under the halo"},
        {.at = {.stage = 0, .phase = game::Phase::Intro, .t = 2, .w = 1920, .h = 1080, .note = ""}, .drawnAt = 2,
         .underHalo = false, .asks = false, .note = "full strength: kept, not asked"},
        {.at = {.stage = 34, .phase = game::Phase::Script, .t = 2, .w = 1920, .h = 1080, .note = ""}, .drawnAt = 2,
         .underHalo = false, .asks = false, .note = "no emblem"},
    };
    for (const AheadCase& c : cases) {
        game::World world(c.at.stage, game::Difficulty::Normal, game::Loadout{}, 3, 12345, 0,
                          game::World::levelSeed(c.at.stage, 0));
        world.phase = c.at.phase;
        Canvas canvas(c.at.w, c.at.h);
        const auto inPlace = drawAhead(canvas, c, world, false);
        const auto ahead = drawAhead(canvas, c, world, true);
        EXPECT_TRUE(ahead == inPlace) << c.note;
    }
}

// The level-up over its whole life at 60 frames a second (two world steps
// a frame), at a pace wavering between three and four and at a crawl: each
// frame asks for its own size as it starts and takes its picture, or fading
// its masks, from the painting thread, with the bytes of stroking it at
// once, and nothing else is asked for.
TEST(BannerAhead, LevelUpSwellSameBytesAsDrawnAtOnce) {
    i18n::setLanguage("en");
    const Case c{.stage = 34, .phase = game::Phase::Script, .t = 10, .w = 1280, .h = 720, .note = "level-up"};
    game::World world(c.stage, game::Difficulty::Normal, game::Loadout{}, 3, 12345, 0,
                      game::World::levelSeed(c.stage, 0));
    world.phase = c.phase;
    world.levelUpAt = c.t;
    Canvas canvas(c.w, c.h);
    auto run = [&](bool ahead, const std::vector<int>& pace) {
        gfx::orn::dropTextPictures();
        gfx::orn::textMasks(ahead);
        app::Ctx ctx = bannerCtx(canvas, c);
        const gfx::View view = gfx::fieldView(ctx);
        std::vector<std::vector<std::uint32_t>> frames;
        world.time = world.phaseTime = c.t;
        for (std::size_t frame = 0; world.time - c.t < 1.8; ++frame) {
            cairo_save(canvas.cr);
            cairo_set_operator(canvas.cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(canvas.cr);
            cairo_restore(canvas.cr);
            gfx::hudAhead(ahead);
            gfx::paintBannersAhead(ctx, view, world, ahead);
            gfx::hudAhead(true);
            // The world's drawing gives the thread its time.
            testsupport::waitUntil([] { return gfx::orn::textAheadPending() == 0; });
            // The status texts away from it: fading texts go through masks
            // only where the overlay holds paint.
            cairo_rectangle(canvas.cr, 0, c.h - 3, 40, 3);
            cairo_set_source_rgb(canvas.cr, 0.8, 0.6, 0.2);
            cairo_fill(canvas.cr);
            gfx::drawBanners(ctx, view, world);
            frames.push_back(canvas.pixels());
            for (int step = 0; step < pace[frame % pace.size()]; ++step) world.time += game::kTick;
            world.phaseTime = world.time;
        }
        gfx::orn::textMasks(true);
        return frames;
    };
    const std::vector<int> paces[] = {{2}, {3, 4}, {12}};  // world steps between frames, in turn
    for (const auto& pace : paces) {
        SCOPED_TRACE(testing::Message() << "steps a frame from " << pace[0]);
        const auto atOnce = run(false, pace);
        const long asked = gfx::orn::textAheadAsked(), taken = gfx::orn::textAheadTaken();
        const auto ahead = run(true, pace);
        ASSERT_EQ(ahead.size(), atOnce.size());
        for (std::size_t i = 0; i < ahead.size(); ++i) EXPECT_TRUE(ahead[i] == atOnce[i]) << "frame " << i;
        // Drawn at once: the frame where the fade-in meets full strength (an
        // alpha a hair under one) and a size whose gloss reaches its band's
        // ends (no masks), their masks asked for and left.
        const long frames = long(ahead.size()), took = gfx::orn::textAheadTaken() - taken;
        EXPECT_GE(took, frames - 2);
        EXPECT_LE(gfx::orn::textAheadAsked() - asked - took, 2) << "frames " << frames;
    }
    gfx::orn::dropTextPictures();
}

}  // namespace
