/*
 * Checks how the app picks a window's place and size and remembers them between runs. placeWindow
 * turns usable area, settings and a requested size into a placement. The other tests follow a
 * GeometryTracker: the request goes in, measurePlacement compares it with where the window landed,
 * the note functions collect pending changes, and storeWindowGeometry writes them to the settings
 * or drops them. The tracker is shared by these calls, so their order decides what gets stored.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/placement.h"
#include "game/records.h"

namespace {

// Sets a size without marking a position as stored, so cases using it inside a readable area
// expect the window centred there.
game::Settings stored(int w, int h) {
    game::Settings s;
    s.windowW = w;
    s.windowH = h;
    return s;
}

// Sets windowPosStored along with the coordinates, so that placement uses them instead of
// centring.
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
        // 0 x 0 stands for no size given on the command line.
        int sizeW, sizeH;
        app::Placement expected;
    };
    // Expected values read x, y, w, h, centred. For the area at 100|50 with a stored 1000x600, x
    // is 100 + (1920 - 1000) / 2 = 560 and y is 50 + (1040 - 600) / 2 = 270. In the 700x500 area
    // the 820x460 minimum is then cut to 680x420, so the margins win over the minimum.
    const Case cases[] = {
        {.note = "full HD usable area, nothing stored", .usable = {0, 0, 1920, 1040},
         .settings = {}, .sizeW = 0, .sizeH = 0, .expected = {462, 240, 995, 560, false}},
        {.note = "4K usable area", .usable = {0, 0, 3840, 2110}, .settings = {}, .sizeW = 0,
         .sizeH = 0, .expected = {998, 537, 1843, 1036, false}},
        {.note = "display unreadable", .usable = {0, 0, 0, 0}, .settings = stored(1500, 900),
         .sizeW = 0, .sizeH = 0, .expected = {0, 0, 1280, 720, true}},
        {.note = "accepted --size wins over everything", .usable = {0, 0, 1920, 1040},
         .settings = storedAt(1500, 900, 5, 5), .sizeW = 800, .sizeH = 600,
         .expected = {0, 0, 800, 600, true}},
        {.note = "stored 0x0 gives the default size", .usable = {0, 0, 1920, 1040},
         .settings = stored(0, 0), .sizeW = 0, .sizeH = 0, .expected = {462, 240, 995, 560, false}},
        {.note = "stored oversize is cut to W-20 x H-80", .usable = {0, 0, 1280, 720},
         .settings = stored(4000, 3000), .sizeW = 0, .sizeH = 0,
         .expected = {10, 40, 1260, 640, false}},
        {.note = "small display: h = H - 80, w capped by W - 40", .usable = {0, 0, 900, 600},
         .settings = {}, .sizeW = 0, .sizeH = 0, .expected = {20, 40, 860, 520, false}},
        {.note = "default never below 820 x 460 before the cut", .usable = {0, 0, 700, 500},
         .settings = {}, .sizeW = 0, .sizeH = 0, .expected = {10, 40, 680, 420, false}},
        {.note = "area off the origin centres inside it", .usable = {100, 50, 1920, 1040},
         .settings = stored(1000, 600), .sizeW = 0, .sizeH = 0,
         .expected = {560, 270, 1000, 600, false}},
        {.note = "stored position far right and below is clamped in", .usable = {0, 0, 1920, 1040},
         .settings = storedAt(1000, 600, 5000, 4000), .sizeW = 0, .sizeH = 0,
         .expected = {920, 440, 1000, 600, false}},
        {.note = "stored position far left and above: top 30 px below the area",
         .usable = {0, 0, 1920, 1040}, .settings = storedAt(1000, 600, -3000, -500), .sizeW = 0,
         .sizeH = 0, .expected = {0, 30, 1000, 600, false}},
        {.note = "stored position inside is kept", .usable = {0, 0, 1920, 1040},
         .settings = storedAt(1000, 600, 300, 200), .sizeW = 0, .sizeH = 0,
         .expected = {300, 200, 1000, 600, false}},
    };
    for (const Case& c : cases) {
        const app::Placement p = app::placeWindow(c.usable, c.settings, c.sizeW, c.sizeH);
        EXPECT_EQ(p.centred, c.expected.centred) << c.note;
        EXPECT_EQ(p.w, c.expected.w) << c.note;
        EXPECT_EQ(p.h, c.expected.h) << c.note;
        // A centred placement leaves the position to the window system, so the zeros in those
        // expected rows are fillers and x and y go unchecked.
        if (!c.expected.centred) {
            EXPECT_EQ(p.x, c.expected.x) << c.note;
            EXPECT_EQ(p.y, c.expected.y) << c.note;
        }
    }
}

// The offset is actual minus requested, accepted up to 80 pixels either way. Landing at 20 for a
// request of 100 gives -80 and counts; landing at 181 gives 81, so the offset stays 0.
TEST(Placement, FrameOffsetIsMeasuredOnlyWhenPlausible) {
    struct Case {
        int reqX, reqY;
        bool centred;
        int actualX, actualY;
        int offX, offY;
    };
    const Case cases[] = {
        {.reqX = 100, .reqY = 100, .centred = false, .actualX = 100, .actualY = 130, .offX = 0,
         .offY = 30},
        {.reqX = 100, .reqY = 100, .centred = false, .actualX = 20, .actualY = 20, .offX = -80,
         .offY = -80},   // the edge still counts
        {.reqX = 100, .reqY = 100, .centred = false, .actualX = 100, .actualY = 181, .offX = 0,
         .offY = 0},     // moved elsewhere
        {.reqX = 100, .reqY = 100, .centred = true, .actualX = 452, .actualY = 260, .offX = 0,
         .offY = 0},      // centred requests give none
    };
    for (const Case& c : cases) {
        app::GeometryTracker g;
        g.requestedX = c.reqX;
        g.requestedY = c.reqY;
        g.requestedCentred = c.centred;
        const std::string line = app::measurePlacement(g, c.actualX, c.actualY);
        // Even a rejected or centred placement counts as measured, with offset 0, so later
        // positions can be stored.
        EXPECT_TRUE(g.measured);
        EXPECT_EQ(g.offsetX, c.offX) << line;
        EXPECT_EQ(g.offsetY, c.offY) << line;
    }
    app::GeometryTracker g;
    g.requestedCentred = true;
    // A centred request is logged with SDL's marker constant on both axes, not with the tracker's
    // requested coordinates.
    EXPECT_EQ(app::measurePlacement(g, 452, 260),
              "[window] asked " + std::to_string(int(SDL_WINDOWPOS_CENTERED)) + "|" +
                  std::to_string(int(SDL_WINDOWPOS_CENTERED)) +
                  ", placed 452|260: frame offset 0|0\n");
}

TEST(Placement, StoredPositionSubtractsTheFrameOffset) {
    app::GeometryTracker g;
    g.requestedX = 100;
    g.requestedY = 100;
    // Gives a frame offset of 0|30. It has to come before the store, which keeps the old position
    // while nothing is measured.
    app::measurePlacement(g, 100, 130);
    game::Settings s;
    app::noteMoved(g, 200, 130, 1000, 600, 5.0);
    // The initialiser holds three window state flags, then the current position; with all flags
    // clear the pending geometry may be stored.
    const std::string line = app::storeWindowGeometry(g, s, {false, false, false, 200, 130});
    EXPECT_EQ(s.windowX, 200);
    EXPECT_EQ(s.windowY, 100);  // requested at 100 next time, lands at 130 again
    EXPECT_TRUE(s.windowPosStored);
    EXPECT_EQ(s.windowW, 1000);
    EXPECT_EQ(s.windowH, 600);
    EXPECT_EQ(line, "[window] normal 1000x600 at 200|100\n");
    // Storing uses up the pending values, so the same change is not written twice.
    EXPECT_FALSE(g.pending.haveSize || g.pending.havePos);
}

// Without a measurement the frame offset is unknown, so 300|300 is left out and 40|50 stays. The
// size needs no offset and is stored at once.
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
        {.settingsFullscreen = false, .win = {false, false, true, 0, 0},
         .line = "[window] not stored (maximized) 900x500 at 40|50\n"},
        {.settingsFullscreen = false, .win = {false, true, false, 0, 0},
         .line = "[window] not stored (maximized) 900x500 at 40|50\n"},
        {.settingsFullscreen = false, .win = {true, false, false, 0, 0},
         .line = "[window] not stored (maximized) 900x500 at 40|50\n"},
        {.settingsFullscreen = true, .win = {false, false, false, 0, 0},
         .line = "[window] not stored (maximized) 900x500 at 40|50 fullscreen\n"},
    };
    for (const Case& c : cases) {
        app::GeometryTracker g;
        // Set by hand so that the refusal to store comes from the window state and not from a
        // missing measurement.
        g.measured = true;
        game::Settings s = storedAt(900, 500, 40, 50);
        s.fullscreen = c.settingsFullscreen;
        // Sets the maximized setting itself, which is why each expected line says "(maximized)"
        // whichever window flag is set.
        app::noteMaximized(g, s, true);
        EXPECT_TRUE(g.dirty);
        app::noteSizeChanged(g, 1500, 900, 1.0);
        app::noteMoved(g, 7, 8, 1500, 900, 1.0);
        // The line reports the kept 900x500 at 40|50, not the noted 1500x900 at 7|8.
        EXPECT_EQ(app::storeWindowGeometry(g, s, c.win), c.line);
        EXPECT_EQ(s.windowW, 900);
        EXPECT_TRUE(s.maximized);
        // Refused changes are dropped too; left pending, the maximised size could be stored as the
        // normal one later.
        EXPECT_FALSE(g.pending.haveSize || g.pending.havePos);
    }
}

TEST(Placement, DelayedSaveIsDueOneSecondAfterTheLastChange) {
    app::GeometryTracker g;
    // With no change noted nothing is due, however late the clock.
    EXPECT_FALSE(app::geometrySaveDue(g, 100));
    app::noteSizeChanged(g, 1000, 600, 10.0);
    // The move restarts the delay at 10.5. Its 0x0 size does not replace the pending 1000x600,
    // whereas a move with no pending size supplies its own.
    app::noteMoved(g, 5, 5, 0, 0, 10.5);
    EXPECT_EQ(g.pending.w, 1000);  // the size of the resize, not the window's
    // Exactly one second after 10.5 is still too early; the wait must be exceeded.
    EXPECT_FALSE(app::geometrySaveDue(g, 11.5));
    EXPECT_TRUE(app::geometrySaveDue(g, 11.51));
    // Maximising marks dirty without renewing the change time.
    game::Settings s;
    app::noteMaximized(g, s, false);
    EXPECT_EQ(g.changeTime, 10.5);
}
