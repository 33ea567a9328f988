// The HUD over one snapshot of a level: deterministic pixels, the texts it
// builds, the pilot ring's segments, popups' fading, the compact line and
// the boss bar's place, the lag and the banners' timing; the ring painted
// ahead gives the bytes painted in place.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "app/ctx.h"
#include "game/field.h"
#include "game/progress.h"
#include "game/world.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/core/test_draw_canvas.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ahead.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "gfx/play/fx.h"
#include "i18n/i18n.h"
#include "support/bundled_fonts.h"
#include "support/wait.h"

namespace {

using testcanvas::Canvas;

struct Snapshot {
    std::unique_ptr<game::World> world;
    gfx::Fx fx;
    explicit Snapshot(int stage = 37) {
        world = std::make_unique<game::World>(stage, game::Difficulty::Normal, game::Loadout{}, 3, 12345, 0,
                                              game::World::levelSeed(stage, 0));
        world->time = 20;
        world->phase = game::Phase::Script;
        world->phaseTime = 18;
    }
};

struct Frame {
    Canvas canvas;
    app::Ctx ctx;
    gfx::View view;
    Frame(int w, int h, double u) : canvas(w, h) {
        ctx.overlay = canvas.cr;
        ctx.w = w;
        ctx.h = h;
        ctx.uiScale = u;
        ctx.time = 3;
        view = gfx::fieldView(ctx);
        view.time = 20;
    }
    std::vector<std::uint32_t> draw(const Snapshot& s, const gfx::HudInfo& info = {}) {
        cairo_save(canvas.cr);
        cairo_set_operator(canvas.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(canvas.cr);
        cairo_restore(canvas.cr);
        gfx::drawHud(ctx, view, *s.world, s.fx, info);
        return canvas.pixels();
    }
    // Non-transparent pixels inside a rectangle.
    int inked(const std::vector<std::uint32_t>& px, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(canvas.h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(canvas.w, x1); ++x)
                n += testcanvas::alphaOf(px[static_cast<std::size_t>(y) * canvas.w + x]) != 0;
        return n;
    }
};

TEST(HudDraw, SamePixelsTwiceAndInsideTheWindow) {
    i18n::setLanguage("en");
    Snapshot s;
    Frame f(1280, 720, 1);
    const auto a = f.draw(s);
    EXPECT_EQ(a, f.draw(s));
    EXPECT_FALSE(testcanvas::blank(a));
    // The field's middle stays clear in flight: the texts live on the panels.
    EXPECT_EQ(f.inked(a, 420, 200, 860, 600), 0);
}

TEST(HudDraw, Texts) {
    i18n::setLanguage("en");
    EXPECT_EQ(gfx::creditsText(1500, 7), "1 500");
    EXPECT_EQ(gfx::creditsText(-1, 12), "+12");
    EXPECT_EQ(gfx::stageWord("LEVEL %d"), "LEVEL");
    EXPECT_EQ(gfx::stageWord(" %d. Stufe"), ". Stufe");
    EXPECT_EQ(gfx::hyperReadyText("Overdrive ready \u2014 press F", true), "Overdrive ready");
    EXPECT_EQ(gfx::hyperReadyText("Overdrive ready \u2014 press F", false), "Overdrive ready \u2014 press F");
    EXPECT_EQ(gfx::hyperReadyText("Ready", true), "Ready");
}

TEST(HudDraw, LifeCountOnlyAboveFive) {
    Frame f(1280, 720, 1);
    const gfx::Lay L = gfx::layout(f.ctx, f.view);
    const int x0 = static_cast<int>((L.cx - 4) * L.scale), y = static_cast<int>((L.livesY + 1) * L.scale);
    for (int lives : {5, 6, 9}) {
        Snapshot s;
        s.world->lives = lives;
        const auto px = f.draw(s);
        EXPECT_EQ(f.inked(px, x0, y - 12, x0 + 80, y + 12) > 0, lives > 5) << lives;
    }
}

TEST(HudDraw, PilotRingSegments) {
    Frame f(1280, 720, 1);
    const gfx::Lay L = gfx::layout(f.ctx, f.view);
    const double cx = L.rightX + L.cx * L.scale, cy = L.portraitY * L.scale, R = (L.portraitR + 9) * L.scale;
    auto at = [&](const std::vector<std::uint32_t>& px, double angle, double r) {
        const int x = static_cast<int>(std::lround(cx + r * std::cos(angle)));
        const int y = static_cast<int>(std::lround(cy + r * std::sin(angle)));
        return testcanvas::colourOf(px[static_cast<std::size_t>(y) * 1280 + x]);
    };
    const double pi = std::numbers::pi;
    Snapshot s;
    s.world->pilotXpFrac = 0.5;
    const auto half = f.draw(s);
    const auto lit = at(half, 11.5 * pi / 12 - pi / 2, R);    // the 12th segment
    const auto dim = at(half, 12.5 * pi / 12 - pi / 2, R);    // the 13th
    EXPECT_GT(lit.g, 150) << "lit segments are bright green";
    EXPECT_LT(dim.g, 100);

    // A sliver of progress draws neither the glow arc nor the head spark:
    // beyond the band it looks like no progress at all.
    s.world->pilotXpFrac = 0;
    const auto none = f.draw(s);
    s.world->pilotXpFrac = 0.001;
    const auto sliver = f.draw(s);
    s.world->pilotXpFrac = 0.1;
    const auto some = f.draw(s);
    const double head = 0.1 * 2 * pi - pi / 2;
    auto same = [&](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, double angle) {
        for (double r : {R + 7.5, R + 9.0})
            if (a[static_cast<std::size_t>(std::lround(cy + r * std::sin(angle))) * 1280 +
                  std::lround(cx + r * std::cos(angle))] !=
                b[static_cast<std::size_t>(std::lround(cy + r * std::sin(angle))) * 1280 +
                  std::lround(cx + r * std::cos(angle))])
                return false;
        return true;
    };
    EXPECT_TRUE(same(none, sliver, -pi / 2 + 0.01));
    EXPECT_FALSE(same(none, some, head)) << "the head spark of 0.1";
}

// The ring and the pilot's level while the level-up flash fades are painted
// ahead; asked for with the frame's world, they must come out as drawn in
// place, and be drawn in place wherever the frame differs from what was
// asked for.
TEST(HudDraw, RingPaintedAheadSameBytesAsInPlace) {
    i18n::setLanguage("en");
    const struct Case {
        int w, h;
        double u;
        double since;       // seconds since the level-up, when asked
        double drawnSince;  // ... when drawn
        bool underRing;     // something drawn where the ring goes after the request
        bool asks;
        const char* note;
    } cases[] = {
        {1280, 720, 1, 0.1, 0.1, false, true, "flash just begun"},
        // More rings than painters at one size: one is drawn on a scratch
        // that holds the last.
        {1280, 720, 1, 0.3, 0.3, false, true, "720p again"},
        {1280, 720, 1, 0.5, 0.5, false, true, "720p a third time"},
        {1920, 1080, 1.5, 0.7, 0.7, false, true, "fading, 1080p"},
        {2560, 1440, 2, 1.1, 1.1, false, true, "last of the flash, scale 2"},
        {1920, 1080, 1.5, 0.7, 0.7 + 1 / 120.0, false, true, "the world a tick further than asked"},
        {1920, 1080, 1.5, 0.7, 0.7, true, true, "drawn on under the ring"},
        {1920, 1080, 1.5, 1.3, 1.3, false, false, "flash over: kept, not asked"},
    };
    for (const Case& c : cases) {
        Snapshot s;
        s.world->pilotXpFrac = 0.4;
        Frame f(c.w, c.h, c.u);
        const gfx::Lay L = gfx::layout(f.ctx, f.view);
        auto draw = [&](bool ahead) {
            gfx::hudAhead(ahead);
            gfx::orn::dropTextPictures();  // nothing kept from the last draw
            cairo_save(f.canvas.cr);
            cairo_set_operator(f.canvas.cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(f.canvas.cr);
            cairo_restore(f.canvas.cr);
            s.world->levelUpAt = s.world->time - c.since;
            gfx::paintHudAhead(f.ctx, f.view, *s.world);
            EXPECT_EQ(gfx::gpuAsyncQueued() > 0, ahead && c.asks) << c.note;
            testsupport::waitUntil([] {
                return gfx::gpuAsyncQueued() <= gfx::gpuAsyncFinished() && gfx::orn::textAheadPending() == 0;
            });
            const long taken = gfx::orn::textAheadTaken(), copies = gfx::ahead::copies();
            if (c.underRing) {
                cairo_rectangle(f.canvas.cr, L.rightX + L.cx * L.scale, L.portraitY * L.scale, 8, 8);
                cairo_set_source_rgb(f.canvas.cr, 0.2, 0.4, 0.9);
                cairo_fill(f.canvas.cr);
            }
            s.world->levelUpAt = s.world->time - c.drawnSince;
            gfx::drawHud(f.ctx, f.view, *s.world, s.fx, {});
            // The score, the high score, the level-up's title and the
            // pilot's level swollen by the flash come from the painting
            // thread when the frame is the one asked for.
            if (ahead && c.asks && c.since == c.drawnSince) {
                EXPECT_EQ(gfx::orn::textAheadTaken() - taken, 4) << c.note;
            }
            // The ring is copied from its painter exactly then, unless
            // something was drawn under it.
            EXPECT_EQ(gfx::ahead::copies() - copies, ahead && c.asks && c.since == c.drawnSince && !c.underRing)
                << c.note;
            gfx::gpuPumpAsync(1);  // one not taken goes at the second
            gfx::gpuPumpAsync(1);
            EXPECT_EQ(gfx::gpuAsyncQueued(), 0) << c.note;
            gfx::hudAhead(true);
            return f.canvas.pixels();
        };
        const auto inPlace = draw(false);
        const auto ahead = draw(true);
        EXPECT_TRUE(ahead == inPlace) << c.note;
    }
}

// A new score and high score asked for ahead of the frame are taken from
// the painting thread, finished or waited for, or painted in place when
// still queued: the frame's bytes are those painted in place either way.
TEST(HudDraw, ScoresPaintedAheadSameBytesAsInPlace) {
    i18n::setLanguage("en");
    const struct Case {
        int w, h;
        double u;
        std::int64_t score, best;
        bool settle;  // the thread finishes before the HUD is drawn
        long taken;   // pictures taken from the thread when settled
        const char* note;
    } cases[] = {
        {1920, 1080, 1.5, 1234567, 0, true, 2, "score above the best: both new"},
        {1280, 720, 1, 98765, 5000000, true, 2, "best above the score: the best shown"},
        {2560, 1440, 2, 4321, 0, true, 2, "scale 2"},
        {1920, 1080, 1.5, 7654321, 0, false, -1, "drawn at once: waited for or withdrawn"},
    };
    std::int64_t bump = 0;
    for (const Case& c : cases) {
        Snapshot s;
        Frame f(c.w, c.h, c.u);
        const gfx::HudInfo info{.bestScore = c.best};
        auto draw = [&](bool ahead) {
            // A value never drawn before, so that nothing is kept already.
            s.world->score = c.score + ++bump;
            gfx::hudAhead(ahead);
            cairo_save(f.canvas.cr);
            cairo_set_operator(f.canvas.cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(f.canvas.cr);
            cairo_restore(f.canvas.cr);
            gfx::paintHudAhead(f.ctx, f.view, *s.world);
            if (c.settle) testsupport::waitUntil([] { return gfx::orn::textAheadPending() == 0; });
            const long taken = gfx::orn::textAheadTaken();
            gfx::drawHud(f.ctx, f.view, *s.world, s.fx, info);
            if (ahead && c.taken >= 0) {
                EXPECT_EQ(gfx::orn::textAheadTaken() - taken, c.taken) << c.note;
            }
            EXPECT_EQ(gfx::orn::textAheadPending(), 0) << c.note;
            gfx::hudAhead(true);
            return f.canvas.pixels();
        };
        // The high score the HUD last drew is the one asked for ahead.
        draw(false);
        const auto inPlace = draw(false);
        bump -= 1;
        gfx::orn::dropTextPictures();
        const auto ahead = draw(true);
        EXPECT_TRUE(ahead == inPlace) << c.note;
    }
}

// The pilot's badges and armour row are copied back while they and the
// pixels under them stand still: every frame of a run, memos on, must give
// the bytes the same frame drawn from scratch gives.
TEST(HudDraw, BadgesAndArmourReplayAsDrawn) {
    i18n::setLanguage("en");
    struct State {
        int w = 1280, h = 720;
        double u = 1;
        int armourMax = 5, armourLeft = 3;
        double since = -1;  // seconds since a level-up (-1: none)
        double xp = 0.4;
        double time = 20;
    };
    // The XP head at the pilot badge (up and right of the ring's centre).
    constexpr double kHeadAtBadge = 0.125;
    const struct Case {
        const char* note;
        std::vector<State> frames;
    } cases[] = {
        {"unchanged", {{}, {}, {}}},
        {"one armour lost", {{}, {.armourLeft = 2}}},
        {"armour regained", {{.armourLeft = 0}, {.armourLeft = 1}}},
        {"a longer armour row", {{}, {.armourMax = 6}}},
        {"no armour at all", {{.armourMax = 0, .armourLeft = 0}, {.armourMax = 0, .armourLeft = 0}}},
        {"level-up flash grows the pilot badge", {{}, {.since = 0.3}, {.since = 0.3}}},
        {"XP head pulsing under the badge",
         {{.xp = kHeadAtBadge}, {.xp = kHeadAtBadge, .time = 20.05}, {.xp = kHeadAtBadge, .time = 20.1}}},
        {"moved: a wider window", {{}, {.w = 1400}}},
        {"moved by half a pixel", {{}, {.w = 1281}}},
        {"resized", {{}, {.w = 1920, .h = 1080, .u = 1.5}}},
        {"after a window resize and back", {{}, {.w = 1920, .h = 1080, .u = 1.5}, {}}},
    };
    auto draw = [](const State& st) {
        Snapshot s;
        s.world->pilotArmorMax = st.armourMax;
        s.world->pilotArmorLeft = st.armourLeft;
        s.world->pilotXpFrac = st.xp;
        s.world->time = st.time;
        s.world->levelUpAt = st.since < 0 ? -1 : st.time - st.since;
        Frame f(st.w, st.h, st.u);
        return f.draw(s);
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const auto memo = draw(c.frames[i]);
            gfx::pixelMemos(false);
            const auto drawn = draw(c.frames[i]);
            gfx::pixelMemos(true);
            EXPECT_TRUE(memo == drawn) << c.note << ", frame " << i;
        }
    }
}

TEST(HudDraw, PopupsFadeOutByTheirAge) {
    Frame f(1280, 720, 1);
    for (double age : {0.2, 1.1}) {
        Snapshot s;
        s.world->stage = 37;
        s.fx.popup({300, 400}, "12345", 0xFFD040, f.view.time - age, 1.0);
        const auto px = f.draw(s);
        const int x = static_cast<int>(f.view.ox + 300 * f.view.scale), y = static_cast<int>(400 * f.view.scale);
        EXPECT_EQ(f.inked(px, x - 40, y - 20, x + 40, y + 20) > 0, age < 1) << age;
    }
}

TEST(HudDraw, CompactLineMovesTheBossBarDown) {
    Snapshot s(0);
    game::World& w = *s.world;
    w.skipTo(w.script.bossTime);
    for (int i = 0; i < 120 * 20 && !w.boss(); ++i) w.step(0);
    ASSERT_NE(w.boss(), nullptr);
    Frame f(1280, 720, 1);
    for (double ox : {190.0, 189.0}) {
        f.view.ox = ox;
        const auto px = f.draw(s);
        const int x = static_cast<int>(ox + 36 + 100);
        const bool panels = ox >= 190;
        EXPECT_EQ(f.inked(px, x, 28, x + 4, 32) > 0, panels) << ox;
        EXPECT_EQ(f.inked(px, x, 70, x + 4, 74) > 0, !panels) << ox;
    }
}

TEST(BossBar, LagTrailsLosses) {
    gfx::BossLag lag;
    EXPECT_DOUBLE_EQ(lag.update(7, 0.8, 10), 0.8) << "a new target starts without lag";
    EXPECT_NEAR(lag.update(7, 0.5, 10.01), 0.8 - 0.83 * 0.01, 1e-12) << "0.83 of the bar per second at first";
    const double before = lag.lag;
    EXPECT_NEAR(lag.update(7, 0.5, 11), before - ((before - 0.5) * 2.5 + 0.08) * 0.1, 1e-12) << "at most 0.1 s";
    const double held = lag.lag;
    EXPECT_DOUBLE_EQ(lag.update(7, 0.5, 5), held) << "time going back counts as none";
    EXPECT_DOUBLE_EQ(lag.update(7, 0.9, 5.1), 0.9) << "healing lifts it at once";
    for (int i = 0; i < 100; ++i) lag.update(7, 0.2, 5.2 + 0.1 * i);
    EXPECT_GE(lag.lag, 0.2) << "never below the health";
    EXPECT_DOUBLE_EQ(lag.update(8, 0.6, 20), 0.6);
}

TEST(Banners, Timing) {
    struct Case {
        double (*alpha)(double);
        double t, expect;
        const char* note;
    };
    const Case cases[] = {
        {.alpha = gfx::banner::emblem, .t = 0.25, .expect = 0.5, .note = "emblem fading in"},
        {.alpha = gfx::banner::level, .t = 0.5, .expect = 1, .note = "level banner full from 0.5 s"},
        {.alpha = gfx::banner::level, .t = 3.83, .expect = 1, .note = "... to 3.83 s"},
        {.alpha = gfx::banner::level, .t = 4.5, .expect = 0, .note = "gone at 4.5 s"},
        {.alpha = gfx::banner::levelUp, .t = 1.7, .expect = 0.25, .note = "level-up 1.7 s old"},
        {.alpha = gfx::banner::levelUp, .t = 1.8, .expect = 0, .note = "gone at 1.8 s"},
        {.alpha = gfx::banner::approach, .t = 0.4, .expect = 1, .note = "approach full at 0.4 s"},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.alpha(c.t), c.expect, 0.004) << c.note;

    // Level 10 at 0.25 s shows the emblem (world 2), level 11 the banner.
    Frame f(1280, 720, 1);
    for (int stage : {10, 11}) {
        Snapshot s(stage);
        s.world->time = 0.25;
        s.world->phase = game::Phase::Intro;
        s.world->phaseTime = 0.25;
        const auto px = f.draw(s);
        const bool emblem = stage == 10;
        // The emblem's disc sits at 0.27 h; the level banner's ribbon at 0.36 h.
        EXPECT_EQ(f.inked(px, 630, 190, 650, 200) > 0, emblem) << stage;
    }
}

}  // namespace
