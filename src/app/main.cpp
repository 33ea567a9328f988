// The program: start-up in a fixed order, the frame loop, and shutdown in
// the reverse order. Every SDL object and service is taken by a holder from
// main.h, so each way out gives back what was taken, last taken first.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "app/crash_question.h"
#include "app/ctx.h"
#include "app/main.h"
#include "app/msgbox.h"
#include "app/nav.h"
#include "app/signals.h"
#include "app/switches.h"
#include "audio/audio.h"
#include "game/records.h"
#include "gfx/core/draw.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/dragonfly.h"
#include "i18n/i18n.h"
#include "platform/crash_linux.h"
#include "platform/input.h"
#include "platform/library_threads.h"
#include "platform/limits.h"
#include "platform/log.h"
#include "platform/logtee.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/threads.h"
#include "platform/touch.h"
#include "screens/screens.h"
#include "store/store.h"

namespace program {

namespace {
// Set before main runs, so the start-up lines count from the program's load.
const std::chrono::steady_clock::time_point g_mainStart = std::chrono::steady_clock::now();
}  // namespace

void startMark(const char* phase) {
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - g_mainStart;
    platform::logInfo("start", "%.3f s %s", since.count(), phase);
}

SdlSession::SdlSession() {
    SDL_SetHint("SDL_WINDOWS_DPI_SCALING", "1");
    ok_ = SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0;
}

SdlSession::~SdlSession() {
    if (ok_) SDL_Quit();
}

Services::Services(SDL_Renderer* renderer, const app::LoopSwitches& sw,
                   const game::Settings& settings) {
    gfx::gpuInit(renderer, program::ownFrameSurface());
    gfx::setDragonflyPainter(gfx::paintDragonflyStill);
    // Where they came from tells a build tree from an installed prefix.
    if (gfx::registerBundledFonts())
        platform::logInfo("fonts", "registered from %s", paths::asset("assets/fonts").c_str());
    startMark("fonts registered");
    input::init();
    if (!sw.mute) audio::init();
    startMark("input and sound");
    audio::setMasterVolume(settings.soundOn ? settings.sfxVolume : 0);
    audio::setMusicVolume(settings.soundOn ? settings.musicVolume : 0);
    platform::crashRecordAudio(audioDetails());
}

Services::~Services() {
    audio::shutdown();
    input::shutdown();
    gfx::gpuShutdown();
}

}  // namespace program

namespace {

// Before any file is opened, so none can land on a closed 0, 1 or 2; SDL
// leaves the signals to our own handlers.
void guardProcess() {
    platform::ensureStdDescriptors();
    platform::logHoldEarly();  // the log, once it starts, holds the lines before it
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    app::installTerminationHandlers();
    app::ignoreBrokenPipes();
    app::surviveFileSizeLimit();
    platform::crashInstall();
    paths::prepareFontconfig();
}

// What the game will run, for the address space it needs: the renderer
// createRenderer takes and the threads of the drawing code.
platform::Plan plannedRun(const app::Options& opt) {
    platform::Plan p;
    p.cores = platform::usableCores();
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    p.named = named && *named;
    p.gl = p.named ? std::strcmp(named, "software") != 0 : gfx::gpuDeviceNode();
    const auto cores = static_cast<unsigned>(p.cores);
    p.painters = gfx::gpuPainterThreads(cores);
    p.rowHelpers = gfx::gpuBandHelpers(p.cores);
    p.woodHelpers = gfx::orn::woodHelperThreads(cores);
    if (opt.sizeW > 0 && opt.sizeH > 0) p.framePixels = long(opt.sizeW) * opt.sizeH;
    return p;
}

void sayLimits(const platform::Limits& limits) {
    for (const std::string& raised : limits.raised)
        platform::logInfo("limits", "%s, as the game needs", raised.c_str());
    if (!limits.shortfall.empty())
        platform::logError("limits", "%s, and the hard limit allows no more - not starting",
                           limits.shortfall.c_str());
}

// Under an address-space limit, what the game was judged to need there.
void sayAddressSpace(const platform::Limits& limits, const platform::Plan& plan) {
    if (!limits.addressSpace) return;
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    const bool gl = plan.gl && !limits.softwareOnly;
    platform::logInfo("limits", "address space: %zu MiB allowed, %zu MiB needed (%s renderer, %d cores, %ld pixels)",
                      limits.addressSpace / kMiB, (limits.need + kMiB - 1) / kMiB, gl ? "GL" : "software", plan.cores,
                      plan.framePixels);
    if (limits.softwareOnly)
        platform::logInfo("limits", "too little address space for GL: SDL's software renderer is taken");
    if (limits.arenas > 0) platform::logInfo("limits", "malloc keeps to %d arenas under that limit", limits.arenas);
}

// The language of a start that may not load the records: the stored one,
// read without changing any file, or "OVMOLTAVEN_LANG".
void speakStoredLanguage() {
    const char* lang = std::getenv("OVMOLTAVEN_LANG");
    i18n::setLanguage(lang && *lang ? std::string(lang) : store::peekSettings().language);
}

// The stored records, the language they (or "OVMOLTAVEN_LANG") choose and
// the touch switch.
void loadRecords() {
    store::init();
    game::Settings& settings = store::settings();
    const char* lang = std::getenv("OVMOLTAVEN_LANG");
    i18n::setLanguage(lang && *lang ? std::string(lang) : settings.language);
    app::applyTouchSwitch(settings);
    if (screens::debugEnabled() && !app::envOn("OVMOLTAVEN_DEBUG_FRESH")) screens::loadDebugState();
}

// Refused before the records are loaded: the message speaks the stored
// language, read without changing any file the running copy owns. A
// second copy is told so; a start that found no lock to take at all is
// told that instead, since nothing else runs.
int refuseStart(bool busy) {
    speakStoredLanguage();
    const app::MessageBox box = busy ? app::alreadyRunningBox() : app::noLockBox(paths::dataDir());
    std::fprintf(stderr, "%s\n%s\n", box.title.c_str(), box.text.c_str());
    app::showMessageBox(box);
    return 1;
}

// Every way out of main after the log started drains the tee into it first.
struct LogDrain {
    LogDrain() = default;
    ~LogDrain() { platform::logStop(); }
    LogDrain(const LogDrain&) = delete;
    LogDrain& operator=(const LogDrain&) = delete;
};

// The system allows too few resources (detail names which): said on
// standard error, in the log and in a box where one can be shown. A start
// on a tiny stack shows none: the box's own code could overflow it.
int refuseResources(const std::string& detail, bool showBox) {
    const app::MessageBox box = app::resourcesBox(detail);
    platform::sayEnding(box.text);
    if (showBox) app::showMessageBox(box);
    return 1;
}

// Refused before the records are loaded, which a start without the
// resources it needs must not risk; the log holds the lines all the same.
int refuseLimits(const platform::Limits& limits) {
    speakStoredLanguage();
    const app::MessageBox box = app::resourcesBox(limits.shortfall);
    // Shown now and held for the log, which holds it even when no thread
    // can be had to copy later lines into it.
    std::fprintf(stderr, "%s\n", box.text.c_str());
    platform::logStart(paths::dataDir());
    const LogDrain drain;
    if (!limits.stackShort) app::showMessageBox(box);
    return 1;
}

// The switches read once the log runs; returns the loop's own.
app::LoopSwitches readSwitches(const app::Options& opt) {
    app::readTestSwitches(app::testSwitches());
    app::applyCreditsSwitch(store::progress());
    if (opt.fullscreen) store::settings().fullscreen = true;
    return app::readLoopSwitches();
}

// The Menu at the bottom of the stack, made before the first frame, and
// the start screen the switches ask for above it.
void openScreens() {
    nav::setFactories(screens::factories());
    // The side panels end their columns above the touch controls.
    gfx::setTouchGeometry([](const gfx::UiFrame& c, const gfx::View& v, int ctl, double* x, double* y, double* r) {
        touch::geometry(c, v, static_cast<touch::Ctl>(ctl), x, y, r);
    });
    nav::root(nav::Menu, 0);
    app::Ctx first;  // only makes the Menu; no screen runs yet
    nav::update(first);
    app::openStartScreen();
}

// Screens may hold textures and voices: they go before the services. Then
// the window's geometry and both records are saved. Hurried by a second
// stop signal, the screens are left to the exit.
void closeScreensAndSave(const program::Loop& loop) {
    if (!app::hurriedExitStatus()) nav::clear();
    app::GeometryTracker& geo = *loop.geo;
    if (loop.trackGeometry) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(loop.window, &w, &h);
        SDL_GetWindowPosition(loop.window, &x, &y);
        geo.pending = {true, true, w, h, x, y};
        program::storeGeometry(geo, *loop.settings, loop.window);
    } else if (geo.dirty) {
        program::storeGeometry(geo, *loop.settings, loop.window);
    }
    store::saveSettings();
    store::saveProgress();
}

// A second stop signal during the end: the records are written, so leave
// now, without the orderly teardown of sound, painter threads and SDL.
void leaveIfHurried() {
    const int status = app::hurriedExitStatus();
    if (!status) return;
    platform::logError("app", "second stop signal - records saved, leaving at once");
    platform::logStop();
    std::_Exit(status);
}

struct RunEnd {
    int status = 0;            // the process's exit status
    bool shotMissing = false;  // said once SDL is gone
};

// SDL, the window, the renderer, the overlay and the services, taken in
// this order and given back in the reverse one on every way out.
RunEnd runWindowed(const app::Options& args, const app::LoopSwitches& sw, bool softwareOnly) {
    if (!program::waylandAnswersOrAvoided()) {
        platform::sayEnding(i18n::T("app.nodisplay"));
        return {.status = 1};
    }
    const program::SdlSession sdl;
    program::startMark("SDL started");
    if (!sdl.ok()) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        // X11 alone, past a silent compositor, and no X server either.
        if (program::sentAwayFromWayland()) platform::sayEnding(i18n::T("app.nodisplay"));
        return {.status = 1};
    }
    if (program::noDisplayReached()) {
        platform::sayEnding(i18n::T("app.nodisplay"));
        return {.status = 1};
    }
    const app::Options opt = program::boundWindowSize(args);
    game::Settings& settings = store::settings();
    app::GeometryTracker geo;
    const program::WindowPtr window(program::createWindow(opt, sw, settings, geo));
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return {.status = 1};
    }
    const bool appliedFullscreen = settings.fullscreen;
    program::startMark("window made");

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const program::RendererPtr renderer(program::createRenderer(window.get(), softwareOnly));
    if (!renderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return {.status = 1};
    }
    program::startMark("renderer made");
    program::reportGraphics(window.get(), renderer.get());

    program::OverlayHolder overlay;  // taken before the services, given back after them
    const program::Services services(renderer.get(), sw, settings);
    app::tellNewerFormat(window.get(), store::newerFormatCopies());
    app::offerCrashReport(window.get());
    openScreens();
    program::startMark("menu made");

    const program::Loop loop{.window = window.get(),
                             .renderer = renderer.get(),
                             .overlay = &overlay.overlay,
                             .sw = &sw,
                             .settings = &settings,
                             .geo = &geo,
                             .trackGeometry = opt.sizeW == 0,
                             .appliedFullscreen = appliedFullscreen};
    const program::LoopEnd end = program::runFrames(loop);
    closeScreensAndSave(loop);
    leaveIfHurried();
    return {.status = end.shotMissing ? 1 : 0, .shotMissing = end.shotMissing};
}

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

    // Before anything deep runs or any thread starts: a raised stack limit
    // must hold for all of it.
    const platform::Plan plan = plannedRun(opt);
    const platform::Limits limits = platform::fitLimits(plan);
    guardProcess();
    app::printArgWarnings(opt);
    sayLimits(limits);
    // The lock before the records: a copy that read them first could wait
    // out the running one and then save its stale copy over the new saves.
    const std::string lockPath = paths::dataDir() + "/.lock";
    platform::SingleInstance lock(lockPath, platform::runtimeLockPath(lockPath));
    if (!lock.acquired) return refuseStart(lock.busy);
    if (!limits.shortfall.empty()) return refuseLimits(limits);
    // Before any library starts a thread of its own.
    if (!platform::takeOverLibraryThreads()) platform::logError("threads", "no reserve thread to be had");
    loadRecords();
    platform::logStart(paths::dataDir());
    const LogDrain drain;
    sayAddressSpace(limits, plan);
    const app::LoopSwitches sw = readSwitches(opt);
    program::startMark("records, lock and log");

    RunEnd end;
    try {
        end = runWindowed(opt, sw, limits.softwareOnly);
    } catch (const std::exception& e) {
        // A thread or memory the system would not give, past the limits
        // checked at start (std::system_error, std::bad_alloc): said, with
        // the records saved as at any end, instead of an abort in silence.
        store::saveSettings();
        store::saveProgress();
        return refuseResources(e.what(), true);
    }
    if (end.shotMissing)
        platform::logError("reel", "no screenshot written to %s", sw.shotPath.c_str());
    // The records were saved as at any end.
    if (platform::threadsRanOut()) return refuseResources(platform::ranOutDetail(), true);
    return end.status;
}
