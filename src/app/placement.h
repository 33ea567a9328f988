// Where the window opens and how its geometry is remembered: the pure rules
// of placement, the measured frame offset, the tracking of moves and size
// changes, and what goes into the settings. main feeds in what SDL reports.
#pragma once

#include <string>

namespace game {
struct Settings;
}

namespace app {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Placement {
    int x = 0, y = 0, w = 0, h = 0;
    bool centred = false;  // let SDL centre it; x and y are then unused
};

// usable: the usable area of the first display, all zero when unknown.
// sizeW, sizeH: an accepted "--size", 0 when none.
Placement placeWindow(const IntRect& usable, const game::Settings& s, int sizeW, int sizeH);

// What SDL says about the window when its geometry is stored.
struct WindowNow {
    bool fullscreen = false;  // either kind
    bool minimized = false;
    bool maximized = false;
    int x = 0, y = 0;
};

struct PendingGeometry {
    bool haveSize = false, havePos = false;
    int w = 0, h = 0, x = 0, y = 0;
};

// Geometry state of the running window.
struct GeometryTracker {
    int requestedX = 0, requestedY = 0;
    bool requestedCentred = false;
    bool measured = false;      // frame offset known; positions may be stored
    int offsetX = 0, offsetY = 0;
    PendingGeometry pending;
    bool dirty = false;
    double changeTime = 0;      // nowSeconds of the last move or size change
};

// Once the window has been visible a while: how far the window manager put
// it from where it was asked to be. Returns the log line.
std::string measurePlacement(GeometryTracker& g, int actualX, int actualY);

void noteSizeChanged(GeometryTracker& g, int w, int h, double now);
// curW, curH: the window's size now, used when no size change is pending.
void noteMoved(GeometryTracker& g, int x, int y, int curW, int curH, double now);
void noteMaximized(GeometryTracker& g, game::Settings& s, bool maximized);

// The delayed save is due: dirty and more than 1 s since the last change.
bool geometrySaveDue(const GeometryTracker& g, double now);

// Writes the pending size and position into the settings as far as the
// window's state allows and clears the pending flags. Returns the log line.
std::string storeWindowGeometry(GeometryTracker& g, game::Settings& s, const WindowNow& win);

}  // namespace app
