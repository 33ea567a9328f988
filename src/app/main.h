// The program's own parts, shared by its main*.cpp files only: holders that
// give each SDL object and service back in the reverse order of taking it,
// the window and renderer set-up, and the frame loop. Main thread only.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/overlay.h"
#include "app/placement.h"
#include "app/switches.h"

namespace game {
struct Settings;
}

namespace program {

// "[start] <seconds since load> s <phase>": where a slow start spends its time.
void startMark(const char* phase);

// ---- holders ---------------------------------------------------------------

// SDL itself: SDL_Quit when it was started.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

struct DestroyWindow {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
// The surface an own frame's renderer drew into goes with it.
void releaseOwnFrame();
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const {
        SDL_DestroyRenderer(r);
        releaseOwnFrame();
    }
};
using WindowPtr = std::unique_ptr<SDL_Window, DestroyWindow>;
using RendererPtr = std::unique_ptr<SDL_Renderer, DestroyRenderer>;

// The overlay's surface and texture, which must go before the renderer.
struct OverlayHolder {
    app::Overlay overlay;
    OverlayHolder() = default;
    ~OverlayHolder() { app::destroyOverlay(overlay); }
    OverlayHolder(const OverlayHolder&) = delete;
    OverlayHolder& operator=(const OverlayHolder&) = delete;
};

// The render core, the fonts, input and sound for the life of the window;
// stopped sound first, render core last.
class Services {
public:
    Services(SDL_Renderer* renderer, const app::LoopSwitches& sw, const game::Settings& settings);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
};

// ---- window and renderer (main_video.cpp) -------------------------------------

// SDL started, but only on a driver that shows nothing (offscreen, dummy)
// which the environment did not ask for: no display could be reached
// (started over ssh, from a script outside the session, after the session
// ended). Says so in a "[video]" line. The game would run unseen and hold
// its lock, refusing every later start.
bool noDisplayReached();

// Before SDL starts: a Wayland compositor SDL would connect to that takes
// no connection or does not answer a first request within a few seconds
// (SDL would wait for it for ever, holding the lock) is left alone. False
// when no other display is named, with a "[video]" line; where DISPLAY
// names one, SDL is sent to X11 alone (sentAwayFromWayland then says so).
bool waylandAnswersOrAvoided();
bool sentAwayFromWayland();

// Where the video driver has no frame buffer of its own (Wayland), SDL's
// software renderer drawing into a surface of the program's own, whose
// frames go to the compositor in shared memory (main_wayland.cpp); null
// elsewhere and when it cannot be had. Its surface follows the window's
// size at fitOwnFrame, before a frame is drawn, and goes out at
// presentOwnFrame, after SDL_RenderPresent; both do nothing without it.
SDL_Renderer* createOwnFrameRenderer(SDL_Window* window);
SDL_Surface* ownFrameSurface();
void fitOwnFrame(SDL_Renderer* renderer);
void presentOwnFrame();

// The window placed from the settings and "--size"; geo learns where it was
// asked to be. Null on failure, with SDL's error left for the caller.
// The options with a "--size" the displays cannot hold refused.
app::Options boundWindowSize(const app::Options& opt);
SDL_Window* createWindow(const app::Options& opt, const app::LoopSwitches& sw,
                         const game::Settings& settings, app::GeometryTracker& geo);
// Desktop fullscreen on or off; where no window manager would do it (an X
// server without one), the window is moved and sized over the display
// and back.
void setFullscreen(SDL_Window* window, bool on);
// An X server without a window manager shows the window (main_x11.cpp).
bool withoutWindowManager(SDL_Window* window);
// Logs the offered drivers and takes the best renderer that can be made;
// with softwareOnly (the address space has no room for GL), SDL's own.
SDL_Renderer* createRenderer(SDL_Window* window, bool softwareOnly);
// Prints the "[video]" lines and hands them to the crash reporter.
void reportGraphics(SDL_Window* window, SDL_Renderer* renderer);
// The audio driver and output devices for the crash reporter.
std::vector<std::string> audioDetails();
// Writes the window's size and position into the settings as far as its
// state allows, with the log line.
void storeGeometry(app::GeometryTracker& geo, game::Settings& s, SDL_Window* w);

// ---- the frame loop (main_frame.cpp) ------------------------------------------

struct Loop {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::Overlay* overlay = nullptr;
    const app::LoopSwitches* sw = nullptr;
    game::Settings* settings = nullptr;
    app::GeometryTracker* geo = nullptr;
    bool trackGeometry = false;  // no "--size": moves and resizes are remembered
    bool appliedFullscreen = false;
};

struct LoopEnd {
    bool shotMissing = false;  // screenshot mode, and no screenshot was written
};

// Runs frames until the player, a signal, the screen stack or the
// screenshot ends the loop.
LoopEnd runFrames(const Loop& loop);

}  // namespace program
