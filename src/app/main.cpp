// The program: start-up in a fixed order, the paced frame loop around the
// screen stack, and shutdown in reverse order.
#include <SDL.h>
#include <cairo.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/crash_question.h"
#include "app/ctx.h"
#include "app/events.h"
#include "app/icon.h"
#include "app/msgbox.h"
#include "app/nav.h"
#include "app/overlay.h"
#include "app/placement.h"
#include "app/signals.h"
#include "app/switches.h"
#include "audio/audio.h"
#include "gfx/core/draw.h"
#include "gfx/core/gpu.h"
#include "gfx/core/sprites.h"
#include "gfx/hud/hud.h"
#include "gfx/play/dragonfly.h"
#include "i18n/i18n.h"
#include "platform/crash_linux.h"
#include "platform/input.h"
#include "platform/logtee.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/touch.h"
#include "platform/version.h"
#include "screens/screens.h"
#include "store/store.h"

namespace {

const char* orUnknown(const char* s) { return s ? s : "?"; }

void printLines(const std::vector<std::string>& lines) {
    for (const auto& l : lines) std::printf("[video] %s\n", l.c_str());
    std::fflush(stdout);
}

SDL_Window* createWindow(const app::Options& opt, const app::LoopSwitches& sw,
                         game::Settings& settings, app::GeometryTracker& geo) {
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
    if (settings.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    std::string offered;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (!offered.empty()) offered += ", ";
        offered += orUnknown(info.name);
    }
    std::printf("[video] offered: %s\n", offered.c_str());
    // Best first: a GPU with vsync, a GPU without, then the CPU.
    const Uint32 chain[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                            SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : chain)
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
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
        using GetString = const unsigned char* (*)(unsigned);
        if (std::strncmp(name, "opengl", 6) == 0) {
            if (auto gl = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
                auto s = [gl](unsigned what) {
                    const unsigned char* v = gl(what);
                    return v ? reinterpret_cast<const char*>(v) : "?";
                };
                // GL_VENDOR, GL_RENDERER, GL_VERSION
                std::snprintf(buf, sizeof buf, "OpenGL: %s | %s | %s", s(0x1F00), s(0x1F01),
                              s(0x1F02));
                lines.push_back(buf);
            }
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

app::WindowNow windowNow(SDL_Window* w) {
    const Uint32 f = SDL_GetWindowFlags(w);
    app::WindowNow n;
    n.fullscreen = (f & SDL_WINDOW_FULLSCREEN) != 0;  // also set by the desktop kind
    n.minimized = (f & SDL_WINDOW_MINIMIZED) != 0;
    n.maximized = (f & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowPosition(w, &n.x, &n.y);
    return n;
}

void storeGeometry(app::GeometryTracker& geo, game::Settings& s, SDL_Window* w) {
    std::fputs(app::storeWindowGeometry(geo, s, windowNow(w)).c_str(), stdout);
    std::fflush(stdout);
}

// Once-a-second frame statistics on standard error.
struct Stats {
    int frames = 0;
    double cpu = 0, gpu = 0, longest = 0;
    double since = 0;

    void add(double cpuSeconds, double gpuSeconds) {
        ++frames;
        cpu += cpuSeconds;
        gpu += gpuSeconds;
        longest = std::max(longest, cpuSeconds);
    }
    void maybePrint(double now, int ow, int oh) {
        if (now - since < 1.0 || frames == 0) return;
        std::fprintf(stderr,
                     "[stats] %3d fps   CPU %5.1f ms (longest %5.1f)   GPU %5.1f ms   %d copies  "
                     "%dx%d   painter %d %s\n",
                     frames, 1000 * cpu / frames, 1000 * longest, 1000 * gpu / frames,
                     gfx::gpuDrawCalls(), ow, oh, gfx::gpuAsyncQueued(), gfx::profReport().c_str());
        frames = 0;
        cpu = gpu = longest = 0;
        since = now;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const app::Options opt = app::parseArgs(argc, argv);
    if (opt.version) {
        app::printVersion();
        return 0;
    }
    if (opt.help) {
        app::printHelp();
        return 0;
    }

    // Before any file is opened, so none can land on a closed 0, 1 or 2.
    platform::ensureStdDescriptors();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    app::installTerminationHandlers();
    app::ignoreBrokenPipes();
    platform::crashInstall();
    paths::prepareFontconfig();

    store::init();
    game::Settings& settings = store::settings();
    {
        const char* lang = std::getenv("OVMOLTAVEN_LANG");
        i18n::setLanguage(lang && *lang ? std::string(lang) : settings.language);
    }
    app::applyTouchSwitch(settings);

    platform::SingleInstance lock(paths::dataDir() + "/.lock");
    if (!lock.acquired) {
        std::fprintf(stderr, "%s\n%s\n", i18n::T("instance.title"), i18n::T("instance.body"));
        app::showAlreadyRunning();
        return 1;
    }
    platform::logStart(paths::dataDir());
    // Every way out of main from here drains the tee into the log first.
    struct TeeDrain {
        ~TeeDrain() { platform::logStop(); }
    } teeDrain;

    app::readTestSwitches(app::testSwitches());
    app::applyCreditsSwitch(store::progress());
    if (opt.fullscreen) settings.fullscreen = true;
    const app::LoopSwitches sw = app::readLoopSwitches();

    SDL_SetHint("SDL_WINDOWS_DPI_SCALING", "1");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }

    app::GeometryTracker geo;
    const bool trackGeometry = opt.sizeW == 0;
    SDL_Window* window = createWindow(opt, sw, settings, geo);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    bool appliedFullscreen = settings.fullscreen;

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    {
        const auto lines = graphicsDetails(window, renderer);
        printLines(lines);
        platform::crashRecordGraphics(lines);
    }

    gfx::gpuInit(renderer);
    gfx::setDragonflyPainter(gfx::paintDragonflyStill);
    gfx::registerBundledFonts();
    input::init();
    if (!sw.mute) audio::init();
    audio::setMasterVolume(settings.soundOn ? settings.sfxVolume : 0);
    audio::setMusicVolume(settings.soundOn ? settings.musicVolume : 0);
    platform::crashRecordAudio(audioDetails());

    app::offerCrashReport(window);

    nav::setFactories(screens::factories());
    nav::root(nav::Menu, 0);
    {
        app::Ctx first;  // only makes the Menu; no screen runs yet
        nav::update(first);
    }
    app::openStartScreen();

    // The loop.
    app::Ctx ctx;
    app::Overlay overlay;
    Stats stats;
    const double start = app::nowSeconds();
    const bool shotMode = !sw.shotPath.empty();
    bool shown = sw.showDelayMs <= 0;
    double shownAt = start;
    double prevTime = start;
    bool running = true;
    bool shotRequested = false, shotTaken = false, shotWritten = false;
    int ow = 0, oh = 0;
    stats.since = start;

    for (;;) {
        const double frameStart = app::nowSeconds();
        app::resetFrame(ctx);

        if (!shown && (frameStart - start) * 1000 >= sw.showDelayMs) {
            SDL_ShowWindow(window);
            shown = true;
            shownAt = frameStart;
        }
        if (shown && !geo.measured && frameStart - shownAt > 0.35) {
            int px = 0, py = 0;
            SDL_GetWindowPosition(window, &px, &py);
            std::fputs(app::measurePlacement(geo, px, py).c_str(), stdout);
            std::fflush(stdout);
        }

        touch::beginFrame();
        gfx::setReserveSides(touch::active());

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            input::handleEvent(e);
            touch::handleEvent(e);
            switch (app::applyInputEvent(e, ctx)) {
                case app::EventAction::Quit: running = false; break;
                case app::EventAction::ToggleFullscreen:
                    settings.fullscreen = !settings.fullscreen;
                    store::saveSettings();
                    break;
                case app::EventAction::None: break;
            }
            if (e.type == SDL_APP_TERMINATING || e.type == SDL_APP_WILLENTERBACKGROUND) {
                ctx.focusLost = true;
                store::saveSettings();
                store::saveProgress();
                std::printf("[app] %s \xE2\x80\x94 saved\n",
                            e.type == SDL_APP_TERMINATING ? "terminating" : "background");
                std::fflush(stdout);
            } else if (e.type == SDL_WINDOWEVENT) {
                const double now = app::nowSeconds();
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!sw.keepFocus) ctx.focusLost = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (trackGeometry) app::noteSizeChanged(geo, e.window.data1, e.window.data2, now);
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        if (trackGeometry) {
                            int cw = 0, ch = 0;
                            SDL_GetWindowSize(window, &cw, &ch);
                            app::noteMoved(geo, e.window.data1, e.window.data2, cw, ch, now);
                        }
                        break;
                    case SDL_WINDOWEVENT_MAXIMIZED: app::noteMaximized(geo, settings, true); break;
                    case SDL_WINDOWEVENT_RESTORED: app::noteMaximized(geo, settings, false); break;
                    default: break;
                }
            }
        }

        if (settings.fullscreen != appliedFullscreen) {
            SDL_SetWindowFullscreen(window, settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            appliedFullscreen = settings.fullscreen;
        }

        int mx = 0, my = 0;
        ctx.mouseDown = (SDL_GetMouseState(&mx, &my) & SDL_BUTTON_LMASK) != 0;
        ctx.mouseX = mx;
        ctx.mouseY = my;
        ctx.held = input::heldActions() | touch::actions();
        if (touch::takePause()) ctx.pause = true;

        // A minimised window may report no output: nothing is drawn, but the
        // loop still paces and still honours every way to end.
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0 && ow > 0 && oh > 0 &&
            app::ensureOverlay(overlay, renderer, ow, oh)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            const double ratio = ww > 0 ? double(ow) / ww : 1.0;
            SDL_SetRenderTarget(renderer, nullptr);

            ctx.overlay = app::beginOverlay(overlay, ratio);
            ctx.w = ow / ratio;
            ctx.h = oh / ratio;
            touch::setFrame(ctx.w, ctx.h, 0, 0, false);
            touch::toPicture(mx, my, &ctx.mouseX, &ctx.mouseY);
            ctx.uiScale = std::clamp(std::min(ctx.h / 720, ctx.w / 1280), 0.7, 2.0);
            gfx::noteScreen(ctx);

            const double now = app::nowSeconds();
            ctx.time = now;
            ctx.dt = std::min(now - prevTime, 0.1);
            prevTime = now;
            if (shotMode && !shotRequested && ctx.time - start >= sw.shotAt) {
                ctx.shotPath = sw.shotPath;
                shotRequested = true;
            }

            const double cpuMark = app::nowSeconds();
            gfx::gpuSetScale(ratio);
            gfx::gpuBeginFrame();
            gfx::gpuPumpAsync(6);
            SDL_SetRenderDrawColor(renderer, 2, 3, 9, 255);
            SDL_RenderClear(renderer);

            nav::update(ctx);

            cairo_t* cr = ctx.overlay;
            ctx.overlay = nullptr;
            const double gpuMark = app::nowSeconds();
            app::compositeOverlay(overlay, renderer, cr);

            if (!ctx.shotPath.empty()) {
                const bool ok = app::writeScreenshot(renderer, ow, oh, ctx.shotPath);
                if (shotRequested && !shotTaken) {
                    shotTaken = true;
                    shotWritten = ok;
                }
                ctx.shotPath.clear();
            }
            SDL_RenderPresent(renderer);

            if (sw.stats) {
                const double after = app::nowSeconds();
                stats.add(gpuMark - cpuMark, after - gpuMark);
                stats.maybePrint(after, ow, oh);
            }
        }

        if (geo.dirty && app::geometrySaveDue(geo, app::nowSeconds())) {
            storeGeometry(geo, settings, window);
            store::saveSettings();
            geo.dirty = false;
        }

        if (!ctx.playing && !shotMode) {
            const bool focused = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
            const double budget = focused ? 1.0 / 60 : 1.0 / 30;
            const double remaining = budget - (app::nowSeconds() - frameStart);
            if (remaining > 0.002) SDL_Delay(Uint32(remaining * 1000));
        }

        if (ctx.quit || app::terminationRequested() || nav::empty() || !running ||
            (shotMode && shotTaken))
            break;
    }

    // Screens may hold textures and voices: they go before the services.
    nav::clear();

    if (trackGeometry) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowPosition(window, &x, &y);
        geo.pending = {true, true, w, h, x, y};
        storeGeometry(geo, settings, window);
    } else if (geo.dirty) {
        storeGeometry(geo, settings, window);
    }
    store::saveSettings();
    store::saveProgress();

    audio::shutdown();
    input::shutdown();
    gfx::gpuShutdown();
    app::destroyOverlay(overlay);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();

    if (shotMode && !shotWritten) {
        std::fprintf(stderr, "[reel] no screenshot written to %s\n", sw.shotPath.c_str());
        return 1;
    }
    return 0;
}
