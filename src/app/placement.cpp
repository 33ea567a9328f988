/*
 * Chooses the window's starting rectangle and turns later moves and resizes into settings that
 * reproduce it. placeWindow computes a size and position from the usable area and the stored
 * settings. After the window appears, measurePlacement records how far it landed from the
 * requested spot. The note functions then collect changes in the GeometryTracker, geometrySaveDue
 * reports when they have settled, and storeWindowGeometry writes them to the settings with that
 * offset removed.
 */
#include "app/placement.h"

#include <SDL.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "game/records.h"

namespace app {

namespace {

constexpr double kAspect = 16.0 / 9.0;

std::string line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string line(const char* fmt, ...) {
    // Longer text is cut to 255 characters plus the terminator.
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

}  // namespace

Placement placeWindow(const IntRect& u, const game::Settings& s, int sizeW, int sizeH) {
    if (sizeW > 0 && sizeH > 0) return {0, 0, sizeW, sizeH, true};
    if (u.w <= 0 || u.h <= 0) return {0, 0, 1280, 720, true};

    int w = 0, h = 0;
    if (s.windowW > 0 && s.windowH > 0) {
        w = s.windowW;
        h = s.windowH;
    } else {
        // Half the display's width at most, 16:9, leaving room for panels.
        double dw = std::min((u.h - 80) * kAspect, 0.48 * u.w);
        double dh = dw / kAspect;
        // On a 1920x1040 area the width starts at 921.6 and the height at 518.4; that is under
        // 560, so the height becomes 560 and the width 995.
        if (dh < 560) {
            dh = u.h >= 640 ? 560 : u.h - 80;
            dw = std::min(double(u.w - 40), dh * kAspect);
        }
        w = int(std::max(dw, 820.0));
        h = int(std::max(dh, 460.0));
    }
    Placement p;
    p.w = std::min(w, u.w - 20);
    p.h = std::min(h, u.h - 80);
    // A position left over from a larger desktop is pulled back inside: with x from 0 to 1920 and
    // a width of 995, a stored 2500 becomes 925.
    if (s.windowPosStored) {
        // Keep the title bar reachable: the top stays 30 px below the area's.
        p.x = std::clamp(s.windowX, u.x, std::max(u.x, u.x + u.w - p.w));
        p.y = std::clamp(s.windowY, u.y + 30, std::max(u.y + 30, u.y + u.h - p.h));
    } else {
        p.x = u.x + (u.w - p.w) / 2;
        p.y = u.y + (u.h - p.h) / 2;
    }
    return p;
}

std::string measurePlacement(GeometryTracker& g, int actualX, int actualY) {
    g.measured = true;
    const int reqX = g.requestedCentred ? int(SDL_WINDOWPOS_CENTERED) : g.requestedX;
    const int reqY = g.requestedCentred ? int(SDL_WINDOWPOS_CENTERED) : g.requestedY;
    const int dx = actualX - reqX, dy = actualY - reqY;
    // Window decorations are tens of pixels; a larger gap means the window
    // manager moved the window elsewhere, which is not an offset to undo.
    if (!g.requestedCentred && dx >= -80 && dx <= 80 && dy >= -80 && dy <= 80) {
        // Asked for 100|100 and placed at 108|130, the offset is 8|30; a window later read at
        // 208|230 is stored as 200|200.
        g.offsetX = dx;
        g.offsetY = dy;
    }
    return line("[window] asked %d|%d, placed %d|%d: frame offset %d|%d\n", reqX, reqY, actualX,
                actualY, g.offsetX, g.offsetY);
}

void noteSizeChanged(GeometryTracker& g, int w, int h, double now) {
    g.pending.haveSize = true;
    g.pending.w = w;
    g.pending.h = h;
    g.dirty = true;
    g.changeTime = now;
}

void noteMoved(GeometryTracker& g, int x, int y, int curW, int curH, double now) {
    g.pending.havePos = true;
    g.pending.x = x;
    g.pending.y = y;
    // A size already pending is kept; otherwise the current one is saved along with the position.
    if (!g.pending.haveSize) {
        g.pending.haveSize = true;
        g.pending.w = curW;
        g.pending.h = curH;
    }
    g.dirty = true;
    g.changeTime = now;
}

void noteMaximized(GeometryTracker& g, game::Settings& s, bool maximized) {
    s.maximized = maximized;
    g.dirty = true;
}

bool geometrySaveDue(const GeometryTracker& g, double now) {
    // Each move or resize restarts the one-second wait, while noteMaximized leaves changeTime
    // alone.
    return g.dirty && now - g.changeTime > 1.0;
}

std::string storeWindowGeometry(GeometryTracker& g, game::Settings& s, const WindowNow& win) {
    const char* state = "normal";
    if (s.fullscreen || win.fullscreen || win.minimized || win.maximized) {
        state = "not stored";
    } else {
        if (g.pending.haveSize) {
            s.windowW = g.pending.w;
            s.windowH = g.pending.h;
        }
        if (g.pending.havePos && g.measured) {
            s.windowX = win.x - g.offsetX;
            s.windowY = win.y - g.offsetY;
            s.windowPosStored = true;
        }
    }
    // Dropped even when nothing was stored, so a size reported while maximized or fullscreen is
    // not saved later as the normal one.
    g.pending.haveSize = g.pending.havePos = false;
    return line("[window] %s%s %dx%d at %d|%d%s\n", state, s.maximized ? " (maximized)" : "",
                s.windowW, s.windowH, s.windowX, s.windowY, s.fullscreen ? " fullscreen" : "");
}

}  // namespace app
