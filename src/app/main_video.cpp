// The window, the renderer and what the log and the crash reporter are told
// about them.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/icon.h"
#include "app/main.h"
#include "game/records.h"
#include "gfx/gpu/gpu.h"
#include "platform/crash_linux.h"
#include "platform/log.h"
#include "platform/version.h"

namespace program {

namespace {

const char* orUnknown(const char* s) { return s ? s : "?"; }

using GlGetString = const unsigned char* (*)(unsigned);

// glGetString of the renderer's context, null unless it is one of SDL's GL
// renderers and the function can be found.
GlGetString glStrings(const char* rendererName) {
    if (!rendererName || std::strncmp(rendererName, "opengl", 6) != 0) return nullptr;
    return reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
}

constexpr unsigned kGlVendor = 0x1F00, kGlRenderer = 0x1F01, kGlVersion = 0x1F02;

// The GL driver of a renderer that rasterises on the CPU, null for any other.
// Mesa's llvmpipe takes three to four times the CPU that SDL's own renderer
// takes for one of our frames at full HD, at half its frame rate on two cores.
const char* cpuRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
    const GlGetString gl = glStrings(info.name);
    const unsigned char* name = gl ? gl(kGlRenderer) : nullptr;
    if (!name) return nullptr;
    const char* s = reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(s, cpu)) return s;
    return nullptr;
}

std::vector<std::string> graphicsDetails(SDL_Window* window, SDL_Renderer* renderer) {
    std::vector<std::string> lines;
    char buf[512];
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        const char* name = orUnknown(info.name);
        std::snprintf(buf, sizeof buf, "SDL renderer: %s%s%s", name,
                      (info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : " (software)",
                      (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync");
        lines.push_back(buf);
        if (const GlGetString gl = glStrings(name)) {
            auto s = [gl](unsigned what) {
                const unsigned char* v = gl(what);
                return v ? reinterpret_cast<const char*>(v) : "?";
            };
            std::snprintf(buf, sizeof buf, "OpenGL: %s | %s | %s", s(kGlVendor), s(kGlRenderer), s(kGlVersion));
            lines.push_back(buf);
        }
    }
    lines.push_back(std::string("SDL video driver: ") + orUnknown(SDL_GetCurrentVideoDriver()));
    SDL_version v;
    SDL_GetVersion(&v);
    std::snprintf(buf, sizeof buf, "SDL %d.%d.%d", v.major, v.minor, v.patch);
    lines.push_back(buf);
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_DisplayMode m;
        if (SDL_GetCurrentDisplayMode(i, &m) != 0) continue;
        std::snprintf(buf, sizeof buf, "Display %d: %dx%d @ %d Hz", i, m.w, m.h, m.refresh_rate);
        lines.push_back(buf);
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    std::snprintf(buf, sizeof buf, "Window: %dx%d", ww, wh);
    lines.push_back(buf);
    return lines;
}

// Where the window was before it covered the display by itself.
struct Windowed {
    bool kept = false;
    int x = 0, y = 0, w = 0, h = 0;
};
Windowed sWindowed;

// The window over the whole display it stands on.
void coverDisplay(SDL_Window* window) {
    SDL_Rect b{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &b) != 0) return;
    SDL_SetWindowPosition(window, b.x, b.y);
    SDL_SetWindowSize(window, b.w, b.h);
    SDL_RaiseWindow(window);
}

app::WindowNow windowNow(SDL_Window* w) {
    const Uint32 f = SDL_GetWindowFlags(w);
    app::WindowNow n;
    n.fullscreen = (f & SDL_WINDOW_FULLSCREEN) != 0;  // also set by the desktop kind
    n.minimized = (f & SDL_WINDOW_MINIMIZED) != 0;
    n.maximized = (f & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowPosition(w, &n.x, &n.y);
    return n;
}

}  // namespace

bool noDisplayReached() {
    // Named by the environment (tests, screenshots, benchmarks): honoured.
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (named && *named) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    platform::logError("video", "no display reached (DISPLAY=%s, WAYLAND_DISPLAY=%s); SDL fell back to %s, "
                       "which shows nothing - not starting",
                       x11 ? x11 : "(unset)", wayland ? wayland : "(unset)", orUnknown(driver));
    return true;
}

app::Options boundWindowSize(const app::Options& opt) {
    // Without any display (or its bounds) a generous fixed bound stands in.
    // The headless drivers' made-up display is none: windows of any sane
    // size are what screenshots there ask for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless =
        !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
    int w = 0, h = 0;
    for (int i = 0; !headless && i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect u{};
        if (SDL_GetDisplayUsableBounds(i, &u) != 0 || u.w <= 0) continue;
        w = std::max(w, u.w);
        h = std::max(h, u.h);
    }
    if (w <= 0 || h <= 0) w = h = 8192;
    return app::boundSize(opt, w, h);
}

SDL_Window* createWindow(const app::Options& opt, const app::LoopSwitches& sw,
                         const game::Settings& settings, app::GeometryTracker& geo) {
    SDL_Rect u{};
    if (SDL_GetDisplayUsableBounds(0, &u) != 0 || u.w <= 0) {
        u = SDL_Rect{};
        SDL_GetDisplayBounds(0, &u);  // left zeroed when even this fails
    }
    const app::Placement p = app::placeWindow({u.x, u.y, u.w, u.h}, settings, opt.sizeW, opt.sizeH);
    const int x = p.centred ? int(SDL_WINDOWPOS_CENTERED) : p.x;
    const int y = p.centred ? int(SDL_WINDOWPOS_CENTERED) : p.y;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    flags |= sw.showDelayMs > 0 ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(platform::kTitle, x, y, p.w, p.h, flags);
    if (!window) return nullptr;
    geo.requestedX = p.x;
    geo.requestedY = p.y;
    geo.requestedCentred = p.centred;

    SDL_SetWindowMinimumSize(window, 820, 460);
    app::setWindowIcon(window);
    if (settings.maximized && !settings.fullscreen && opt.sizeW == 0) SDL_MaximizeWindow(window);
    if (settings.fullscreen) setFullscreen(window, true);
    return window;
}

void setFullscreen(SDL_Window* window, bool on) {
    if (!withoutWindowManager(window)) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // Nobody would act on SDL's request: the window itself covers the
    // display and goes back, so its size stays the one the picture is
    // drawn for.
    if (on) {
        if (!sWindowed.kept) {
            SDL_GetWindowPosition(window, &sWindowed.x, &sWindowed.y);
            SDL_GetWindowSize(window, &sWindowed.w, &sWindowed.h);
            sWindowed.kept = true;
        }
        coverDisplay(window);
    } else if (sWindowed.kept) {
        SDL_SetWindowSize(window, sWindowed.w, sWindowed.h);
        SDL_SetWindowPosition(window, sWindowed.x, sWindowed.y);
        sWindowed.kept = false;
    }
}

namespace {

// SDL's software renderer on the window's frame buffer, or where the video
// driver has none (Wayland), on a surface of the program's own.
SDL_Renderer* cpuRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC)) return r;
    return createOwnFrameRenderer(window);
}

// Where the frames go when the program presents them itself.
void logOwnFrame() {
    if (ownFrameSurface())
        platform::logInfo("video", "%s gives no frame buffer: frames of the program's own, in shared memory",
                          orUnknown(SDL_GetCurrentVideoDriver()));
}

}  // namespace

SDL_Renderer* createRenderer(SDL_Window* window, bool softwareOnly) {
    std::string offered;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (!offered.empty()) offered += ", ";
        offered += orUnknown(info.name);
    }
    platform::logInfo("video", "offered: %s", offered.c_str());
    // Should it come to the CPU, its renderer draws straight into the
    // window's own pixels: by default SDL would hand each finished frame on
    // as one more texture through a GL context, costing a third of a frame
    // at full HD. The environment still has the last word.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL stops merging draws when a driver is named, in case the program
    // makes GL calls of its own; this one makes none between draws.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
    // Best first: a GPU with vsync, a GPU without, then the CPU.
    const Uint32 chain[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                            SDL_RENDERER_SOFTWARE};
    auto best = [window, &chain]() -> SDL_Renderer* {
        for (Uint32 flags : chain)
            if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
        return nullptr;
    };
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool named = asked && *asked;
    // Without a GPU to reach, GL could only be a CPU rasteriser, which loses
    // to SDL's own renderer: not even tried, since its driver, once loaded,
    // stays mapped for the life of the process (some 50 MB of it resident).
    if (!named && !gfx::gpuDeviceNode()) {
        if (SDL_Renderer* r = cpuRenderer(window)) {
            platform::logInfo("video", "no GPU device: SDL's software renderer, GL not tried");
            logOwnFrame();
            return r;
        }
    }
    // The start check found room for SDL's own renderer only.
    if (softwareOnly) {
        if (SDL_Renderer* r = cpuRenderer(window)) {
            platform::logInfo("video", "the address space leaves no room for GL: SDL's software renderer");
            logOwnFrame();
            return r;
        }
    }
    SDL_Renderer* r = best();
    // A "GPU" that is the CPU after all loses to SDL's own renderer, unless
    // the environment named the driver. A window takes one renderer at a
    // time, so the GL one goes first and comes back if the other can't be made.
    if (const char* cpu = r && !named ? cpuRasteriser(r) : nullptr) {
        const std::string driver = cpu;
        SDL_DestroyRenderer(r);
        r = cpuRenderer(window);
        if (r) {
            platform::logInfo("video", "%s draws on the CPU: SDL's software renderer instead", driver.c_str());
            logOwnFrame();
        } else {
            r = best();
        }
    }
    // A GL renderer makes the window anew where it was first asked to stand;
    // one that covers the display by itself does so again.
    if (r && sWindowed.kept) coverDisplay(window);
    return r;
}

void reportGraphics(SDL_Window* window, SDL_Renderer* renderer) {
    const auto lines = graphicsDetails(window, renderer);
    for (const auto& l : lines) platform::logInfo("video", "%s", l.c_str());
    platform::crashRecordGraphics(lines);
}

std::vector<std::string> audioDetails() {
    std::vector<std::string> lines;
    const char* driver = SDL_GetCurrentAudioDriver();
    lines.push_back(std::string("SDL audio driver: ") +
                    (driver ? driver : "none (muted or no device)"));
    if (driver) {
        for (int i = 0; i < SDL_GetNumAudioDevices(0); ++i)
            lines.push_back(std::string("Output: ") + orUnknown(SDL_GetAudioDeviceName(i, 0)));
    }
    return lines;
}

void storeGeometry(app::GeometryTracker& geo, game::Settings& s, SDL_Window* w) {
    std::fputs(app::storeWindowGeometry(geo, s, windowNow(w)).c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace program
