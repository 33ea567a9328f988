#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/switches.h"
#include "game/records.h"

namespace {

app::Options parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarnwick-moltaven");
    return app::parseArgs(int(args.size()), args.data());
}

}  // namespace

TEST(Switches, CommandLine) {
    struct Case {
        const char* note;
        std::vector<const char*> args;
        bool version, help, fullscreen;
        int w, h;
    };
    const Case cases[] = {
        {"nothing", {}, false, false, false, 0, 0},
        {"height below 400 is ignored and its value skipped", {"--size", "800x300", "--fullscreen"},
         false, false, true, 0, 0},
        {"the smallest accepted size", {"--size", "640x400"}, false, false, false, 640, 400},
        {"width below 640", {"--size", "639x480"}, false, false, false, 0, 0},
        {"a later accepted size overrides", {"--size", "800x600", "--size", "1024x768"}, false,
         false, false, 1024, 768},
        {"a later rejected size keeps the earlier", {"--size", "800x600", "--size", "big"}, false,
         false, false, 800, 600},
        {"--size as the last argument is ignored", {"--size"}, false, false, false, 0, 0},
        {"--version after other arguments", {"--fullscreen", "x", "--version"}, true, false, true,
         0, 0},
        {"--version consumed as the value of --size", {"--size", "--version"}, false, false, false,
         0, 0},
        {"--help stops the scan", {"--help", "--version"}, false, true, false, 0, 0},
        {"unknown arguments are ignored", {"-f", "--sizes", "1x1"}, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const app::Options o = parse(c.args);
        EXPECT_EQ(o.version, c.version) << c.note;
        EXPECT_EQ(o.help, c.help) << c.note;
        EXPECT_EQ(o.fullscreen, c.fullscreen) << c.note;
        EXPECT_EQ(o.sizeW, c.w) << c.note;
        EXPECT_EQ(o.sizeH, c.h) << c.note;
    }
}

TEST(Switches, EnvOn) {
    struct Case {
        const char* value;  // null: unset
        bool on;
    };
    const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true},
                          {"00", true},     {"no", true}};
    for (const Case& c : cases) {
        if (c.value) setenv("OVMOLTAVEN_TESTFLAG", c.value, 1);
        else unsetenv("OVMOLTAVEN_TESTFLAG");
        EXPECT_EQ(app::envOn("OVMOLTAVEN_TESTFLAG"), c.on) << (c.value ? c.value : "(unset)");
    }
}

TEST(Switches, LoopSwitches) {
    unsetenv("OVMOLTAVEN_SHOT");
    unsetenv("OVMOLTAVEN_SHOT_AT");
    unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
    app::LoopSwitches s = app::readLoopSwitches();
    EXPECT_TRUE(s.shotPath.empty());
    EXPECT_EQ(s.shotAt, 6);
    EXPECT_EQ(s.showDelayMs, 0);

    setenv("OVMOLTAVEN_SHOT", "/tmp/a.png", 1);
    setenv("OVMOLTAVEN_SHOT_AT", "0.5", 1);
    setenv("OVMOLTAVEN_SHOW_DELAY_MS", "-20", 1);
    s = app::readLoopSwitches();
    EXPECT_EQ(s.shotPath, "/tmp/a.png");
    EXPECT_EQ(s.shotAt, 0.5);
    EXPECT_EQ(s.showDelayMs, 0);

    // A second that can never come would leave screenshot mode running.
    setenv("OVMOLTAVEN_SHOT_AT", "nan", 1);
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
    setenv("OVMOLTAVEN_SHOT_AT", "inf", 1);
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
}

TEST(Switches, TouchSwitch) {
    struct Case {
        const char* value;
        int mode;
    };
    const Case cases[] = {{nullptr, 2}, {"", 2}, {"0", 2}, {"01", 2}, {"1", 1}, {"yes", 1}};
    for (const Case& c : cases) {
        if (c.value) setenv("OVMOLTAVEN_TOUCH", c.value, 1);
        else unsetenv("OVMOLTAVEN_TOUCH");
        game::Settings s;
        s.touchMode = 2;
        app::applyTouchSwitch(s);
        EXPECT_EQ(s.touchMode, c.mode) << (c.value ? c.value : "(unset)");
    }
}
