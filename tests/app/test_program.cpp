// The game binary under SDL's dummy video driver (and a real X server when
// xvfb-run is there), each run with its own throw-away data directory.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_run.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

testsupport::RunOptions gameEnv(const testsupport::TempDir& dir) { return apptest::gameEnv(dir, 30); }

// The "[video] Window: WxH" line of a run.
bool windowSize(const std::string& out, int* w, int* h) {
    const std::string said = "[video] Window: ";
    const std::size_t at = out.find(said);
    return at != std::string::npos && std::sscanf(out.c_str() + at + said.size(), "%dx%d", w, h) == 2;
}

void expectPngOfWindow(const std::string& path, const std::string& out) {
    int w = 0, h = 0;
    ASSERT_TRUE(windowSize(out, &w, &h)) << out;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << path;
    EXPECT_EQ(cairo_image_surface_get_width(png), w);
    EXPECT_EQ(cairo_image_surface_get_height(png), h);
    cairo_surface_destroy(png);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string which(const char* program) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string p = std::string(dir) + "/" + program;
        if (access(p.c_str(), X_OK) == 0) return p;
    }
    return "";
}

// The value of "name=" on a line of its own.
std::string field(const std::string& out, const std::string& name) {
    const std::string key = "\n" + name + "=";
    const std::size_t at = ("\n" + out).find(key);
    if (at == std::string::npos) return "?";
    const std::size_t from = at + key.size() - 1;
    return out.substr(from, out.find('\n', from) - from);
}

}  // namespace

TEST(Game, ScreenshotOfTheFirstFrameThenExit) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "0";
    const auto r = testsupport::run({TM_GAME_BIN}, o);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("[reel] shot " + dir / "shot.png"), std::string::npos) << r.out;
    expectPngOfWindow(dir / "shot.png", r.out);
    // Shutdown stored the geometry and saved the records.
    EXPECT_NE(r.out.find("[window] normal"), std::string::npos) << r.out;
    EXPECT_TRUE(exists(dir / "data/ovTarnwickMoltaven/settings.dat"));
}

TEST(Game, ScreenshotThatCannotBeWrittenFails) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SHOT"] = dir / "no/such/dir/shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "0";
    const auto r = testsupport::run({TM_GAME_BIN}, o);
    EXPECT_NE(r.status, 0);
    // Errors after start-up go through the log tee to standard output.
    EXPECT_NE((r.out + r.err).find("[reel] no screenshot written to " + dir / "no/such/dir/shot.png"),
              std::string::npos)
        << r.out << r.err;
}

// Where the only GL is Mesa's CPU rasteriser (as under the offscreen driver
// here), the game draws with SDL's own renderer, which costs a third of the
// CPU; a driver named in the environment is kept. Both still take the shot.
TEST(Game, ACpuRasteriserGivesWayUnlessTheDriverIsNamed) {
    struct Case {
        const char* how;
        std::optional<std::string> driver;
        const char* renderer;  // the "[video] SDL renderer: " it reports
    };
    const Case cases[] = {
        {.how = "nothing named", .driver = std::nullopt, .renderer = "software"},
        {.how = "GL named", .driver = "opengl", .renderer = "opengl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["SDL_VIDEODRIVER"] = "offscreen";
        o.env["SDL_RENDER_DRIVER"] = c.driver;
        o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
        o.env["OVMOLTAVEN_SHOT_AT"] = "0";
        const auto r = testsupport::run({TM_GAME_BIN}, o);
        if (c.driver && r.out.find("llvmpipe") == std::string::npos)
            GTEST_SKIP() << "the GL here is not llvmpipe:\n" << r.out;
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(std::string("[video] SDL renderer: ") + c.renderer), std::string::npos) << r.out;
        expectPngOfWindow(dir / "shot.png", r.out);
    }
}

// The renderer the game chooses there, and GL when it is named.
TEST(Game, ScreenshotInARealXWindow) {
    const std::string xvfbRun = which("xvfb-run");
    if (xvfbRun.empty()) GTEST_SKIP() << "no xvfb-run";
    const std::optional<std::string> drivers[] = {std::nullopt, "opengl"};
    for (const std::optional<std::string>& driver : drivers) {
        SCOPED_TRACE(driver.value_or("chosen by the game"));
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["SDL_VIDEODRIVER"] = std::nullopt;
        o.env["SDL_RENDER_DRIVER"] = driver;
        o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
        o.env["OVMOLTAVEN_SHOT_AT"] = "0.5";
        o.timeoutSeconds = 50;
        const auto r =
            testsupport::run(testsupport::onOwnDisplay(xvfbRun, {"-s", "-screen 0 1600x900x24", TM_GAME_BIN}), o);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("[video] SDL video driver: x11"), std::string::npos) << r.out;
        if (driver) {
            EXPECT_NE(r.out.find("[video] SDL renderer: " + *driver), std::string::npos) << r.out;
        }
        expectPngOfWindow(dir / "shot.png", r.out);
    }
}

// A picture's share of pixels that are not black, in [0, 1]; -1 when it
// cannot be read.
double litShare(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    double share = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        long lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto p = *reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride + 4 * x);
                lit += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) > 30;
            }
        share = w * h > 0 ? double(lit) / (double(w) * h) : -1;
    }
    cairo_surface_destroy(s);
    return share;
}

// On a Wayland compositor without a GPU (weston drawing with pixman,
// nested in an X server that has none), SDL gives its renderer no frame
// buffer: the game still draws with SDL's own renderer, not GL on the CPU,
// and its frames are what the compositor shows.
TEST(Game, WaylandWithoutAGpuDrawsOnTheCpuAndShowsItsFrames) {
    const std::string xvfbRun = which("xvfb-run");
    if (xvfbRun.empty() || which("weston").empty() || which("weston-screenshooter").empty())
        GTEST_SKIP() << "needs xvfb-run, weston and weston-screenshooter";
    testsupport::TempDir dir;
    mkdir((dir / "run").c_str(), 0700);
    // The compositor's own picture is taken once the game has drawn for a
    // while; kiosk-shell gives the window the whole output.
    const std::string script = std::string(
        "d=\"$1\"; export XDG_RUNTIME_DIR=\"$d/run\"\n"
        "weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --debug --idle-time=0 \\\n"
        "  --width=1024 --height=600 --socket=tm-wl >\"$d/weston.txt\" 2>&1 & wpid=$!\n"
        "i=0; until [ -S \"$XDG_RUNTIME_DIR/tm-wl\" ]; do i=$((i+1)); [ $i -gt ") +
        std::to_string(int(200 * testsupport::kSlowdown)) + " ] && break; sleep 0.05; done\n"
        "(sleep " + std::to_string(int(4 * testsupport::kSlowdown)) +
        "; cd \"$d\" && WAYLAND_DISPLAY=tm-wl weston-screenshooter) >\"$d/shooter.txt\" 2>&1 &\n"
        "env -u DISPLAY WAYLAND_DISPLAY=tm-wl \"$0\"; echo \"status=$?\"\n"
        "kill $wpid; wait $wpid\n";
    auto o = gameEnv(dir);
    o.env["SDL_VIDEODRIVER"] = "wayland";
    o.env["SDL_RENDER_DRIVER"] = std::nullopt;
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = std::to_string(int(6 * testsupport::kSlowdown));
    o.timeoutSeconds = 60;
    const auto r =
        testsupport::run(testsupport::onOwnDisplay(xvfbRun, {"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}), o);
    const std::string log = r.out + r.err + testsupport::readText(dir / "weston.txt");
    EXPECT_EQ(field(r.out, "status"), "0") << log;
    EXPECT_NE(r.out.find("[video] SDL video driver: wayland"), std::string::npos) << log;
    EXPECT_NE(r.out.find("[video] SDL renderer: software"), std::string::npos) << log;
    EXPECT_NE(r.out.find("frames of the program's own"), std::string::npos) << log;
    EXPECT_EQ(r.out.find("[video] OpenGL:"), std::string::npos) << log;
    expectPngOfWindow(dir / "shot.png", r.out);
    // What the compositor shows: the menu over its backdrop, not the
    // black of an output nobody drew on.
    std::string shown;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("wayland-screenshot")) shown = e.path();
    ASSERT_FALSE(shown.empty()) << testsupport::readText(dir / "shooter.txt") << log;
    EXPECT_GT(litShare(shown), 0.5) << shown;
}

// An X server with no window manager leaves a fullscreen request unanswered.
// Before, during and after a switch by F11 (from a window, and back from
// "--fullscreen"), the picture the game draws ("[stats]" names its size)
// must be the size the window really has; in fullscreen the window covers
// the screen, and a second F11 brings the first size and place back.
TEST(Game, FullscreenWithoutAWindowManagerDrawsForTheRealWindow) {
    const std::string xvfbRun = which("xvfb-run");
    if (xvfbRun.empty() || which("xdotool").empty() || which("xwininfo").empty())
        GTEST_SKIP() << "needs xvfb-run, xdotool and xwininfo";
    // Each phase waits for two statistics lines after the key, so one of
    // them was made wholly after the switch.
    const std::string script = std::string(
        "d=\"$1\"; \"$0\" $2 >\"$d/out.txt\" 2>&1 & pid=$!\n"
        "lines() { grep -c '^\\[stats\\]' \"$d/out.txt\"; }\n"
        "wait_lines() { i=0; until [ \"$(lines)\" -ge \"$1\" ]; do\n"
        "  i=$((i+1)); [ $i -gt ") + std::to_string(int(400 * testsupport::kSlowdown)) + " ] && break; sleep 0.05; done; }\n"
        "phase() {\n"
        "  wait_lines $(($(lines) + 2))\n"
        "  xwininfo -id \"$w\" | awk -v p=\"$1\" '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}\n"
        "    /Width:/{w=$2} /Height:/{h=$2} END{print p \".window=\" w \"x\" h; print p \".at=\" x \",\" y}'\n"
        "  echo \"$1.picture=$(grep '^\\[stats\\]' \"$d/out.txt\" | tail -n 1 |\n"
        "    sed -n 's/.* copies  *\\([0-9]*x[0-9]*\\) .*/\\1/p')\"\n"
        "}\n"
        "wait_lines 1\n"
        "w=$(xdotool search --name '^Tarnwick Moltaven$' | head -n 1)\n"
        "xdotool windowfocus \"$w\"\n"
        "phase before\n"
        "xdotool key F11; phase during\n"
        "xdotool key F11; phase after\n"
        "kill -TERM $pid; wait $pid; echo \"status=$?\"\n";
    struct Case {
        const char* how;
        const char* arg;  // the game's argument, if any
        bool startsFull;
    };
    const Case cases[] = {
        {.how = "F11 from a window", .arg = "", .startsFull = false},
        {.how = "--fullscreen, F11 back", .arg = "--fullscreen", .startsFull = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        testsupport::TempDir dir;
        auto o = gameEnv(dir);
        o.env["SDL_VIDEODRIVER"] = std::nullopt;
        o.env["SDL_RENDER_DRIVER"] = std::nullopt;
        o.env["OVMOLTAVEN_STATS"] = "1";
        o.env["OVMOLTAVEN_SHOT"] = std::nullopt;
        o.timeoutSeconds = 60;
        const auto r = testsupport::run(
            testsupport::onOwnDisplay(
                xvfbRun, {"-s", "-screen 0 1600x900x24", "/bin/sh", "-c", script, TM_GAME_BIN, dir.path(), c.arg}),
            o);
        const std::string log = r.out + r.err;
        EXPECT_EQ(field(r.out, "status"), "0") << log;
        for (const char* phase : {"before", "during", "after"}) {
            const std::string window = field(r.out, std::string(phase) + ".window");
            EXPECT_EQ(field(r.out, std::string(phase) + ".picture"), window) << phase << "\n" << log;
        }
        const char* full = c.startsFull ? "before" : "during";
        const char* windowed = c.startsFull ? "during" : "before";
        EXPECT_EQ(field(r.out, std::string(full) + ".window"), "1600x900") << log;
        EXPECT_EQ(field(r.out, std::string(full) + ".at"), "0,0") << log;
        EXPECT_NE(field(r.out, std::string(windowed) + ".window"), "1600x900") << log;
        EXPECT_EQ(field(r.out, "after.window"), field(r.out, "before.window")) << log;
        EXPECT_EQ(field(r.out, "after.at"), field(r.out, "before.at")) << log;
    }
}

TEST(Game, TerminateEndsAfterTheFrameAndSaves) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    // Wait until the loop runs, then one SIGTERM.
    const std::string script = apptest::signalOnceRunning("TERM", "0.2") + "cat \"$1/out.txt\"\n";
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    EXPECT_NE(r.out.find("status=0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[window] normal"), std::string::npos) << r.out;
    EXPECT_TRUE(exists(dir / "data/ovTarnwickMoltaven/settings.dat"));
}

// SDL's own renderer, drawing straight into the window, reports a vsync it
// never waits for; play on it still runs at 60 frames a second, not at
// whatever the CPU allows (a hundred and more).
TEST(Game, PlayOnSdlsOwnRendererIsHeldToSixtyFrames) {
    testsupport::TempDir dir;
    auto o = gameEnv(dir);
    o.env["OVMOLTAVEN_SCREEN"] = "play:1";
    o.env["OVMOLTAVEN_KEEPFOCUS"] = "1";
    o.env["OVMOLTAVEN_GOD"] = "1";
    o.env["OVMOLTAVEN_STATS"] = "1";
    const std::string script =
        apptest::signalOnceLogged("TERM", "2.5", "^\\[stats\\]", 20) + "cat \"$1/out.txt\"\n";
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    ASSERT_NE(r.out.find("status=0\n"), std::string::npos) << r.out;
    // The first second's line includes the start.
    std::vector<int> fps;
    for (std::size_t at = r.out.find("[stats]"); at != std::string::npos; at = r.out.find("[stats]", at + 1)) {
        int n = 0;
        if (std::sscanf(r.out.c_str() + at, "[stats] %d fps", &n) == 1) fps.push_back(n);
    }
    ASSERT_GE(fps.size(), 2u) << r.out;
    for (std::size_t i = 1; i < fps.size(); ++i) EXPECT_LE(fps[i], 66) << r.out;
}

TEST(Game, HelpPrintsAndLeaves) {
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "800x600", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Tarnwick Moltaven 1.0.3 (Build 1293)\n"
              "  --version     print the version\n"
              "  --fullscreen  start in fullscreen\n"
              "  --size WxH    start with this window size\n"
              "\n"
              "Test switches (environment):\n"
              "  OVMOLTAVEN_SCREEN=menu|play:N|levels|hangar[:N]|scores|settings|about|licenses\n"
              "  OVMOLTAVEN_AT=95             skip the stage script to this second (95 = after the mid-boss)\n"
              "  OVMOLTAVEN_GOD=1             ship cannot be hit (hits are counted)\n"
              "  OVMOLTAVEN_GEAR=max          full weapon, drones, missiles, bombs, overdrive\n"
              "  OVMOLTAVEN_CREDITS=5000      credits in the save (ONLY with a throw-away HOME)\n"
              "  OVMOLTAVEN_AUTOWIN=1         boss falls 3 s after it appears\n"
              "  OVMOLTAVEN_FIRE=1            fire without a key (screenshots)\n"
              "  OVMOLTAVEN_BOSSTEST=1        every level starts at its boss; PgDn/PgUp/R next/previous/again\n"
              "  OVMOLTAVEN_INPUT=up,left,fire,focus  hold actions\n"
              "  OVMOLTAVEN_LANG=de           language for this run (not saved)\n"
              "  OVMOLTAVEN_STATS=1           fps, CPU, GPU, draw calls, profile\n"
              "  OVMOLTAVEN_MUTE=1            do not open any sound device\n"
              "  OVMOLTAVEN_KEEPFOCUS=1       do not pause when focus is lost\n"
              "  OVMOLTAVEN_SHOW_DELAY_MS=N   show the window only after N ms\n");
    EXPECT_EQ(r.err, "");
}

TEST(Game, VersionAfterOtherArguments) {
    const auto r = testsupport::run({TM_GAME_BIN, "--fullscreen", "--size", "800x300", "--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Tarnwick Moltaven 1.0.3 (Build 1293)\n");
}
