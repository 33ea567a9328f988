// The paced frame loop around the screen stack: events, one drawn frame,
// the delayed geometry save and the pacing sleep.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/crash_question.h"
#include "app/events.h"
#include "app/main.h"
#include "app/msgbox.h"
#include "app/nav.h"
#include "app/signals.h"
#include "game/actions.h"
#include "game/records.h"
#include "gfx/core/draw.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/threads.h"
#include "platform/touch.h"
#include "screens/screens.h"
#include "store/store.h"

namespace program {

namespace {

// Once-a-second frame statistics on standard error.
// The second line counts the frames longer than two vsyncs and those that
// painted more than a quarter of a frame on this thread.
struct Stats {
    int frames = 0;
    double cpu = 0, gpu = 0, longest = 0;
    int slow = 0, painting = 0;
    double paintLongest = 0;
    double since = 0;

    void add(double cpuSeconds, double gpuSeconds, double paintMs) {
        ++frames;
        cpu += cpuSeconds;
        gpu += gpuSeconds;
        longest = std::max(longest, cpuSeconds);
        if (cpuSeconds + gpuSeconds > 2.0 / 60) ++slow;
        if (paintMs > 4) ++painting;
        paintLongest = std::max(paintLongest, paintMs);
    }
    void maybePrint(double now, int ow, int oh) {
        if (now - since < 1.0 || frames == 0) return;
        platform::logError("stats",
                           "%3d fps   CPU %5.1f ms (longest %5.1f)   GPU %5.1f ms   %d copies  "
                           "%dx%d   painter %d %s",
                           frames, 1000 * cpu / frames, 1000 * longest, 1000 * gpu / frames,
                           gfx::gpuDrawCalls(), ow, oh, gfx::gpuAsyncQueued(), gfx::profReport().c_str());
        platform::logError("frames", "%d over 33 ms   %d painting over 4 ms (longest %.1f ms)", slow,
                           painting, paintLongest);
        frames = 0;
        cpu = gpu = longest = 0;
        slow = painting = 0;
        paintLongest = 0;
        since = now;
    }
};

// What the loop carries from one frame to the next.
struct Frames {
    app::Ctx ctx;
    Stats stats;
    double start = 0;     // app::nowSeconds when the loop began
    double shownAt = 0;   // when the window was shown
    double prevTime = 0;  // ctx.time of the previous drawn frame
    bool shown = false;
    bool presented = false;  // a frame reached the window
    bool running = true;  // no quit event yet
    bool appliedFullscreen = false;
    bool shotMode = false;  // "OVMOLTAVEN_SHOT": one screenshot, then the end
    // SDL's own renderer, drawing straight into the window, reports vsync
    // but waits for none: play would run at whatever the CPU allows.
    bool holdPlay = false;
    double due = 0;  // when the next held frame should start; 0 when not held
    bool shotRequested = false, shotTaken = false, shotWritten = false;
};

// A window made hidden is shown once its delay is over; once it has been
// visible a while, where the window manager put it is measured.
void showAndMeasure(const Loop& loop, Frames& f, double frameStart) {
    if (!f.shown && (frameStart - f.start) * 1000 >= loop.sw->showDelayMs) {
        SDL_ShowWindow(loop.window);
        f.shown = true;
        f.shownAt = frameStart;
    }
    if (f.shown && !loop.geo->measured && frameStart - f.shownAt > 0.35) {
        int px = 0, py = 0;
        SDL_GetWindowPosition(loop.window, &px, &py);
        std::fputs(app::measurePlacement(*loop.geo, px, py).c_str(), stdout);
        std::fflush(stdout);
    }
}

void onWindowEvent(const Loop& loop, Frames& f, const SDL_WindowEvent& w) {
    const double now = app::nowSeconds();
    app::GeometryTracker& geo = *loop.geo;
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!loop.sw->keepFocus) f.ctx.focusLost = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (loop.trackGeometry) app::noteSizeChanged(geo, w.data1, w.data2, now);
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (loop.trackGeometry) {
                int cw = 0, ch = 0;
                SDL_GetWindowSize(loop.window, &cw, &ch);
                app::noteMoved(geo, w.data1, w.data2, cw, ch, now);
            }
            break;
        case SDL_WINDOWEVENT_MAXIMIZED: app::noteMaximized(geo, *loop.settings, true); break;
        case SDL_WINDOWEVENT_RESTORED: app::noteMaximized(geo, *loop.settings, false); break;
        default: break;
    }
}

void pumpEvents(const Loop& loop, Frames& f) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input::handleEvent(e);
        touch::handleEvent(e);
        switch (app::applyInputEvent(e, f.ctx)) {
            case app::EventAction::Quit: f.running = false; break;
            case app::EventAction::ToggleFullscreen:
                loop.settings->fullscreen = !loop.settings->fullscreen;
                store::saveSettings();
                break;
            case app::EventAction::ToggleDebug: screens::toggleDebug(); break;
            case app::EventAction::None: break;
        }
        if (e.type == SDL_APP_TERMINATING || e.type == SDL_APP_WILLENTERBACKGROUND) {
            f.ctx.focusLost = true;
            store::saveSettings();
            store::saveProgress();
            platform::logInfo("app", "%s \xE2\x80\x94 saved",
                              e.type == SDL_APP_TERMINATING ? "terminating" : "background");
        } else if (e.type == SDL_WINDOWEVENT) {
            onWindowEvent(loop, f, e.window);
        }
    }
}

void applyFullscreen(const Loop& loop, Frames& f) {
    const bool want = loop.settings->fullscreen;
    if (want == f.appliedFullscreen) return;
    setFullscreen(loop.window, want);
    f.appliedFullscreen = want;
}

// The devices make the simulation's action bits and the frame hands them
// on as they are, so the two lists must agree bit for bit.
constexpr bool sameBit(input::Action device, game::Action sim) {
    return static_cast<unsigned>(device) == static_cast<unsigned>(sim);
}
static_assert(sameBit(input::ActUp, game::ActUp) && sameBit(input::ActDown, game::ActDown) &&
              sameBit(input::ActLeft, game::ActLeft) && sameBit(input::ActRight, game::ActRight) &&
              sameBit(input::ActFire, game::ActFire) && sameBit(input::ActBomb, game::ActBomb) &&
              sameBit(input::ActFocus, game::ActFocus) && sameBit(input::ActHyper, game::ActHyper));

// The mouse (also returned in window pixels), the held actions and the
// touch controls' pause.
void readPointer(Frames& f, int* mx, int* my) {
    f.ctx.mouseDown = (SDL_GetMouseState(mx, my) & SDL_BUTTON_LMASK) != 0;
    f.ctx.mouseX = *mx;
    f.ctx.mouseY = *my;
    f.ctx.held = input::heldActions() | touch::actions();
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    f.ctx.okHeld = keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER];
    if (touch::takePause()) f.ctx.pause = true;
}

// The context's overlay, sizes, scale and times for a frame of ow x oh
// device pixels; asks for the screenshot once its second has come. Returns
// the pixel ratio.
double prepareCtx(const Loop& loop, Frames& f, int ow, int oh, int mx, int my) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(loop.window, &ww, &wh);
    const double ratio = ww > 0 ? double(ow) / ww : 1.0;
    SDL_SetRenderTarget(loop.renderer, nullptr);

    app::Ctx& ctx = f.ctx;
    ctx.overlay = app::beginOverlay(*loop.overlay, ratio);
    ctx.w = ow / ratio;
    ctx.h = oh / ratio;
    touch::setFrame(ctx.w, ctx.h, 0, 0, false);
    touch::toPicture(mx, my, &ctx.mouseX, &ctx.mouseY);
    ctx.uiScale = std::clamp(std::min(ctx.h / 720, ctx.w / 1280), 0.7, 2.0);
    gfx::noteScreen(ctx);

    const double now = app::nowSeconds();
    ctx.time = now;
    ctx.dt = std::min(now - f.prevTime, 0.1);
    f.prevTime = now;
    if (f.shotMode && !f.shotRequested && ctx.time - f.start >= loop.sw->shotAt) {
        ctx.shotPath = loop.sw->shotPath;
        f.shotRequested = true;
    }
    return ratio;
}

void takeScreenshot(const Loop& loop, Frames& f, int ow, int oh) {
    if (f.ctx.shotPath.empty()) return;
    const bool ok = app::writeScreenshot(loop.renderer, ow, oh, f.ctx.shotPath);
    if (f.shotRequested && !f.shotTaken) {
        f.shotTaken = true;
        f.shotWritten = ok;
    }
    f.ctx.shotPath.clear();
}

// How long the start says that the data are not in their usual folder.
constexpr double kDetourNoticeSeconds = 10;

// text as two lines, broken at the space nearest its middle that lies
// outside a path set apart in it; as it is when it has no such space.
std::vector<std::string> twoLines(const std::string& text) {
    static const std::string open = "\u2068", close = "\u2069";
    const std::size_t middle = text.size() / 2;
    const auto off = [&](std::size_t at) { return at > middle ? at - middle : middle - at; };
    std::size_t best = std::string::npos;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, open.size(), open) == 0) ++depth;
        if (text.compare(i, close.size(), close) == 0) --depth;
        if (text[i] == ' ' && depth == 0 && (best == std::string::npos || off(i) < off(best))) best = i;
    }
    if (best == std::string::npos) return {text};
    return {text.substr(0, best), text.substr(best + 1)};
}

// While a record could not be saved, every frame says so along the top of
// the window, above whatever screen is open: play that goes on unsaved
// must not look saved. It names the cause: the disk, or a file of the
// player's that the game will not save over. For the first seconds the
// window shows, the same place says when the data are kept in the private
// place instead of their usual folder, and where; that text names two
// paths and takes two lines when one would not hold it.
void drawSaveNotice(const app::Ctx& ctx, bool detourDue) {
    if (!ctx.overlay) return;
    std::string notice;
    if (store::saveFailing())
        notice = app::textWithPath(store::saveRefused() ? "app.save_refused" : "app.save_failed", paths::dataDir());
    else if (detourDue)
        notice = app::textWithPaths("app.save_elsewhere", paths::dataDetour().usual, paths::dataDir());
    else
        return;
    const double s = ctx.uiScale;
    const double margin = 8 * s, pad = 8 * s;
    gfx::TextStyle style;
    style.size = 15 * s;
    style.bold = true;
    style.rgb = 0xFFF2D8;
    style.align = int(gfx::Align::Center);
    style.maxWidth = ctx.w - 2 * (margin + pad);
    style.minScale = 0.3;  // a long path in a long language still fits
    std::vector<std::string> lines = {notice};
    if (!store::saveFailing()) {
        gfx::TextStyle whole = style;
        whole.maxWidth = 0;
        double full = 0;
        gfx::measureText(ctx.overlay, notice, whole, &full, nullptr);
        if (full > style.maxWidth) lines = twoLines(notice);
    }
    double tw = 0, th = 0;
    std::vector<double> heights;
    for (const std::string& line : lines) {
        double lw = 0, lh = 0;
        gfx::measureText(ctx.overlay, line, style, &lw, &lh);
        tw = std::max(tw, lw);
        th += lh;
        heights.push_back(lh);
    }
    const gfx::Rect box{.x = (ctx.w - tw) / 2 - pad, .y = margin, .w = tw + 2 * pad, .h = th + 2 * pad};
    gfx::fillRoundedRect(ctx.overlay, box, 6 * s, 0x7A1410, 0.92);
    gfx::strokeRoundedRect(ctx.overlay, box, 6 * s, 1.5 * s, 0xFFB08A, 0.9);
    double y = margin + pad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        gfx::drawText(ctx.overlay, ctx.w / 2, y, lines[i], style);
        y += heights[i];
    }
}

void drawFrame(const Loop& loop, Frames& f, int mx, int my) {
    // A minimised window may report no output: nothing is drawn, but the
    // loop still paces and still honours every way to end.
    fitOwnFrame(loop.renderer);
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(loop.renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0 ||
        !app::ensureOverlay(*loop.overlay, loop.renderer, ow, oh))
        return;
    const double ratio = prepareCtx(loop, f, ow, oh, mx, my);

    const double cpuMark = app::nowSeconds();
    gfx::gpuSetScale(ratio);
    gfx::gpuBeginFrame();
    gfx::gpuPumpAsync(6);
    SDL_SetRenderDrawColor(loop.renderer, 2, 3, 9, 255);
    gfx::gpuRenderClear(loop.renderer);

    nav::update(f.ctx);
    drawSaveNotice(f.ctx, !paths::dataDetour().usual.empty() && f.ctx.time - f.shownAt < kDetourNoticeSeconds);

    cairo_t* cr = f.ctx.overlay;
    f.ctx.overlay = nullptr;
    const double gpuMark = app::nowSeconds();
    app::compositeOverlay(*loop.overlay, loop.renderer, cr);
    takeScreenshot(loop, f, ow, oh);
    // The frame is whole before it is shown (the overlay's blends drew
    // what the GPU layer held, with theirs, band by band).
    gfx::gpuFlush();
    SDL_RenderPresent(loop.renderer);
    presentOwnFrame();
    if (!f.presented) {
        f.presented = true;
        startMark("first frame shown");
    }

    if (loop.sw->stats) {
        const double after = app::nowSeconds();
        f.stats.add(gpuMark - cpuMark, after - gpuMark, gfx::gpuFramePaintMs());
        f.stats.maybePrint(after, ow, oh);
    }
}

void saveGeometryIfDue(const Loop& loop) {
    app::GeometryTracker& geo = *loop.geo;
    if (!geo.dirty || !app::geometrySaveDue(geo, app::nowSeconds())) return;
    storeGeometry(geo, *loop.settings, loop.window);
    store::saveSettings();
    geo.dirty = false;
}

// Menus run at 60 frames a second, 30 without focus; play is held by the
// renderer's vsync (here, on SDL's own renderer, which waits for none), and
// screenshot runs are not held back at all.
void pace(const Loop& loop, Frames& f, double frameStart) {
    if (f.shotMode || (f.ctx.playing && !f.holdPlay)) {
        f.due = 0;
        return;
    }
    const bool focused = (SDL_GetWindowFlags(loop.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    const double budget = focused || f.ctx.playing ? 1.0 / 60 : 1.0 / 30;
    f.due = app::nextFrameDue(f.due, frameStart, budget);
    const double remaining = f.due - app::nowSeconds();
    if (remaining > 0.002) SDL_Delay(Uint32(remaining * 1000));
}

bool finished(const Frames& f) {
    // A thread the game cannot do without was refused: it ends as a normal
    // end would, the records saved, and main says why.
    return f.ctx.quit || app::terminationRequested() || nav::empty() || !f.running ||
           (f.shotMode && f.shotTaken) || platform::threadsRanOut();
}

}  // namespace

LoopEnd runFrames(const Loop& loop) {
    Frames f;
    f.start = app::nowSeconds();
    f.shotMode = !loop.sw->shotPath.empty();
    SDL_RendererInfo info;
    f.holdPlay = SDL_GetRendererInfo(loop.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    f.shown = loop.sw->showDelayMs <= 0;
    f.shownAt = f.prevTime = f.stats.since = f.start;
    f.appliedFullscreen = loop.appliedFullscreen;
    // A GPU driver's cost on this thread grows with the draws a frame
    // makes; the layer's grouped copies make fewer, with the same pixels.
    gfx::gpuGroupCopies(true);

    // Hurried before the first frame: there is nothing left to draw for.
    while (!app::hurriedExitStatus()) {
        const double frameStart = app::nowSeconds();
        app::resetFrame(f.ctx);
        showAndMeasure(loop, f, frameStart);
        touch::beginFrame();
        gfx::setReserveSides(touch::active());
        pumpEvents(loop, f);
        store::retryFailedSaves(frameStart);
        app::tellCrashSendsEnded(loop.window);
        applyFullscreen(loop, f);
        int mx = 0, my = 0;
        readPointer(f, &mx, &my);
        drawFrame(loop, f, mx, my);
        saveGeometryIfDue(loop);
        pace(loop, f, frameStart);
        if (finished(f)) break;
    }
    return {.shotMissing = f.shotMode && !f.shotWritten};
}

}  // namespace program
