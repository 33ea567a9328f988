#include <gtest/gtest.h>

#include <SDL.h>

#include "app/placement.h"
#include "game/records.h"

namespace {

game::Settings stored(int w, int h) {
    game::Settings s;
    s.windowW = w;
    s.windowH = h;
    return s;
}

game::Settings storedAt(int w, int h, int x, int y) {
    game::Settings s = stored(w, h);
    s.windowX = x;
    s.windowY = y;
    s.windowPosStored = true;
    return s;
}

}  // namespace

TEST(Placement, Cases) {
    struct Case {
        const char* note;
        app::IntRect usable;
        game::Settings settings;
        int sizeW, sizeH;
        app::Placement expected;
    };
    const Case cases[] = {
        {"full HD usable area, nothing stored", {0, 0, 1920, 1040}, {}, 0, 0,
         {462, 240, 995, 560, false}},
        {"4K usable area", {0, 0, 3840, 2110}, {}, 0, 0, {998, 537, 1843, 1036, false}},
        {"display unreadable", {0, 0, 0, 0}, stored(1500, 900), 0, 0, {0, 0, 1280, 720, true}},
        {"accepted --size wins over everything", {0, 0, 1920, 1040}, storedAt(1500, 900, 5, 5),
         800, 600, {0, 0, 800, 600, true}},
        {"stored 0x0 gives the default size", {0, 0, 1920, 1040}, stored(0, 0), 0, 0,
         {462, 240, 995, 560, false}},
        {"stored oversize is cut to W-20 x H-80", {0, 0, 1280, 720}, stored(4000, 3000), 0, 0,
         {10, 40, 1260, 640, false}},
        {"small display: h = H - 80, w capped by W - 40", {0, 0, 900, 600}, {}, 0, 0,
         {20, 40, 860, 520, false}},
        {"default never below 820 x 460 before the cut", {0, 0, 700, 500}, {}, 0, 0,
         {10, 40, 680, 420, false}},
        {"area off the origin centres inside it", {100, 50, 1920, 1040}, stored(1000, 600), 0, 0,
         {560, 270, 1000, 600, false}},
        {"stored position far right and below is clamped in", {0, 0, 1920, 1040},
         storedAt(1000, 600, 5000, 4000), 0, 0, {920, 440, 1000, 600, false}},
        {"stored position far left and above: top 30 px below the area", {0, 0, 1920, 1040},
         storedAt(1000, 600, -3000, -500), 0, 0, {0, 30, 1000, 600, false}},
        {"stored position inside is kept", {0, 0, 1920, 1040}, storedAt(1000, 600, 300, 200), 0,
         0, {300, 200, 1000, 600, false}},
    };
    for (const Case& c : cases) {
        const app::Placement p = app::placeWindow(c.usable, c.settings, c.sizeW, c.sizeH);
        EXPECT_EQ(p.centred, c.expected.centred) << c.note;
        EXPECT_EQ(p.w, c.expected.w) << c.note;
        EXPECT_EQ(p.h, c.expected.h) << c.note;
        if (!c.expected.centred) {
            EXPECT_EQ(p.x, c.expected.x) << c.note;
            EXPECT_EQ(p.y, c.expected.y) << c.note;
        }
    }
}

TEST(Placement, FrameOffsetIsMeasuredOnlyWhenPlausible) {
    struct Case {
        int reqX, reqY;
        bool centred;
        int actualX, actualY;
        int offX, offY;
    };
    const Case cases[] = {
        {100, 100, false, 100, 130, 0, 30},
        {100, 100, false, 20, 20, -80, -80},   // the edge still counts
        {100, 100, false, 100, 181, 0, 0},     // moved elsewhere
        {100, 100, true, 452, 260, 0, 0},      // centred requests give none
    };
    for (const Case& c : cases) {
        app::GeometryTracker g;
        g.requestedX = c.reqX;
        g.requestedY = c.reqY;
        g.requestedCentred = c.centred;
        const std::string line = app::measurePlacement(g, c.actualX, c.actualY);
        EXPECT_TRUE(g.measured);
        EXPECT_EQ(g.offsetX, c.offX) << line;
        EXPECT_EQ(g.offsetY, c.offY) << line;
    }
    app::GeometryTracker g;
    g.requestedCentred = true;
    EXPECT_EQ(app::measurePlacement(g, 452, 260),
              "[window] asked " + std::to_string(int(SDL_WINDOWPOS_CENTERED)) + "|" +
                  std::to_string(int(SDL_WINDOWPOS_CENTERED)) +
                  ", placed 452|260: frame offset 0|0\n");
}

TEST(Placement, StoredPositionSubtractsTheFrameOffset) {
    app::GeometryTracker g;
    g.requestedX = 100;
    g.requestedY = 100;
    app::measurePlacement(g, 100, 130);
    game::Settings s;
    app::noteMoved(g, 200, 130, 1000, 600, 5.0);
    const std::string line = app::storeWindowGeometry(g, s, {false, false, false, 200, 130});
    EXPECT_EQ(s.windowX, 200);
    EXPECT_EQ(s.windowY, 100);  // requested at 100 next time, lands at 130 again
    EXPECT_TRUE(s.windowPosStored);
    EXPECT_EQ(s.windowW, 1000);
    EXPECT_EQ(s.windowH, 600);
    EXPECT_EQ(line, "[window] normal 1000x600 at 200|100\n");
    EXPECT_FALSE(g.pending.haveSize || g.pending.havePos);
}

TEST(Placement, PositionBeforeMeasurementKeepsTheOldOneButStoresTheSize) {
    app::GeometryTracker g;
    game::Settings s = storedAt(900, 500, 40, 50);
    app::noteMoved(g, 300, 300, 1100, 620, 0.2);
    app::storeWindowGeometry(g, s, {false, false, false, 300, 300});
    EXPECT_EQ(s.windowW, 1100);
    EXPECT_EQ(s.windowH, 620);
    EXPECT_EQ(s.windowX, 40);
    EXPECT_EQ(s.windowY, 50);
}

TEST(Placement, MaximisedMinimisedOrFullscreenStoreNothing) {
    struct Case {
        bool settingsFullscreen;
        app::WindowNow win;
        const char* line;
    };
    const Case cases[] = {
        {false, {false, false, true, 0, 0}, "[window] not stored (maximized) 900x500 at 40|50\n"},
        {false, {false, true, false, 0, 0}, "[window] not stored (maximized) 900x500 at 40|50\n"},
        {false, {true, false, false, 0, 0}, "[window] not stored (maximized) 900x500 at 40|50\n"},
        {true, {false, false, false, 0, 0},
         "[window] not stored (maximized) 900x500 at 40|50 fullscreen\n"},
    };
    for (const Case& c : cases) {
        app::GeometryTracker g;
        g.measured = true;
        game::Settings s = storedAt(900, 500, 40, 50);
        s.fullscreen = c.settingsFullscreen;
        app::noteMaximized(g, s, true);
        EXPECT_TRUE(g.dirty);
        app::noteSizeChanged(g, 1500, 900, 1.0);
        app::noteMoved(g, 7, 8, 1500, 900, 1.0);
        EXPECT_EQ(app::storeWindowGeometry(g, s, c.win), c.line);
        EXPECT_EQ(s.windowW, 900);
        EXPECT_TRUE(s.maximized);
        EXPECT_FALSE(g.pending.haveSize || g.pending.havePos);
    }
}

TEST(Placement, DelayedSaveIsDueOneSecondAfterTheLastChange) {
    app::GeometryTracker g;
    EXPECT_FALSE(app::geometrySaveDue(g, 100));
    app::noteSizeChanged(g, 1000, 600, 10.0);
    app::noteMoved(g, 5, 5, 0, 0, 10.5);
    EXPECT_EQ(g.pending.w, 1000);  // the size of the resize, not the window's
    EXPECT_FALSE(app::geometrySaveDue(g, 11.5));
    EXPECT_TRUE(app::geometrySaveDue(g, 11.51));
    // Maximising marks dirty without renewing the change time.
    game::Settings s;
    app::noteMaximized(g, s, false);
    EXPECT_EQ(g.changeTime, 10.5);
}
