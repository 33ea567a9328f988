// The screen stack with recording fake screens: the factory table below
// stands in for the screens' one, so every construction, frame, resume and
// destruction lands in one log in the order it happened.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"

namespace {

// Shared by all fakes, and it outlives them, so a destructor can still write its line after the
// test has let go of the screen.
std::vector<std::string> g_log;
// What the next screen of a name does in its constructor / each update.
std::map<std::string, std::function<void()>> g_onMake;
// Both maps are looked up by a fake's full name, argument included: a hook for Play with argument
// 3 would need the key "Play3".
std::map<std::string, std::function<void(app::Ctx&)>> g_onUpdate;

class Fake : public app::Screen {
public:
    explicit Fake(std::string name) : name_(std::move(name)) {
        g_log.push_back("make " + name_);
        // The hook runs while the screen is still being constructed, which lets a test make a nav
        // request from inside a constructor.
        if (auto it = g_onMake.find(name_); it != g_onMake.end()) it->second();
    }
    ~Fake() override { g_log.push_back("destroy " + name_); }
    void update(app::Ctx& ctx) override {
        g_log.push_back("update " + name_);
        // Runs after the log line, so whatever the hook requests is logged behind this screen's
        // own update.
        if (auto it = g_onUpdate.find(name_); it != g_onUpdate.end()) it->second(ctx);
    }
    void resumed() override { g_log.push_back("resumed " + name_); }

private:
    std::string name_;
};

std::unique_ptr<app::Screen> fake(const std::string& name) { return std::make_unique<Fake>(name); }
// The argument becomes part of the name, so the log shows that it arrived: "Scores" with -1 logs
// as "Scores-1".
std::unique_ptr<app::Screen> fakeWith(const char* name, int arg) {
    return fake(name + std::to_string(arg));
}

// The screens' table in miniature: the ending's two modes, arguments passed
// on where the real screens take one.
nav::Factories fakes() {
    nav::Factories f{};
    f[nav::Menu] = [](int) { return fake("Menu"); };
    f[nav::Settings] = [](int) { return fake("Settings"); };
    f[nav::About] = [](int) { return fake("About"); };
    f[nav::Licenses] = [](int) { return fake("Licenses"); };
    f[nav::Hangar] = [](int a) { return fakeWith("Hangar", a); };
    f[nav::Scores] = [](int a) { return fakeWith("Scores", a); };
    f[nav::Play] = [](int a) { return fakeWith("Play", a); };
    f[nav::Levels] = [](int) { return fake("Levels"); };
    f[nav::Debug] = [](int) { return fake("Debug"); };
    f[nav::Tunnel] = [](int a) { return fakeWith("Tunnel", a); };
    f[nav::TouchSetup] = [](int) { return fake("TouchSetup"); };
    f[nav::Map] = [](int a) { return fakeWith("Map", a); };
    f[nav::Victory] = [](int) { return fakeWith("Ending", 0); };
    f[nav::Grades] = [](int) { return fakeWith("Ending", 1); };
    return f;
}

// The stack and the factory table belong to nav, not to the fixture, so they would carry over from
// test to test. SetUp therefore installs the fakes and empties everything, and TearDown empties it
// again so no screen or hook is left behind.
class Nav : public ::testing::Test {
protected:
    void SetUp() override {
        nav::setFactories(fakes());
        reset();
    }
    void TearDown() override { reset(); }
    static void reset() {
        // The stack goes first: destroying its screens writes to the log, which is cleared only
        // afterwards.
        nav::clear();
        g_log.clear();
        g_onMake.clear();
        g_onUpdate.clear();
    }
    // Builds a stack bottom first, one frame per screen, then forgets the log.
    void build(std::initializer_list<nav::Id> ids) {
        bool first = true;
        for (nav::Id id : ids) {
            if (first) nav::root(id, 0);
            else nav::push(id, 0);
            first = false;
            // Only one request can wait at a time, so each needs its own frame; without this the
            // next push would replace the one before. These frames also update the screens already
            // on the stack, which is why the log is cleared at the end.
            nav::update(ctx);
        }
        g_log.clear();
    }
    app::Ctx ctx;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Nav, EveryIdReachesItsFactoryWithItsArgument) {
    struct Case {
        int id, arg;
        const char* made;
    };
    // Ids are plain numbers here, so renumbering nav::Id shows up as a failure. Arguments are
    // logged in decimal: 0x23 is 35 and 0x1012 is 4114.
    const Case cases[] = {
        {.id = 0, .arg = 5, .made = "Menu"},
        {.id = 1, .arg = 5, .made = "Settings"},
        {.id = 2, .arg = 5, .made = "About"},
        {.id = 3, .arg = 5, .made = "Licenses"},
        {.id = 4, .arg = 17, .made = "Hangar17"},
        {.id = 5, .arg = -1, .made = "Scores-1"},
        {.id = 6, .arg = 3, .made = "Play3"},
        {.id = 7, .arg = 5, .made = "Levels"},
        {.id = 8, .arg = 5, .made = "Debug"},
        {.id = 9, .arg = 0x23, .made = "Tunnel35"},
        {.id = 10, .arg = 5, .made = "TouchSetup"},
        {.id = 11, .arg = 0x1012, .made = "Map4114"},
        {.id = 12, .arg = 5, .made = "Ending0"},
        {.id = 13, .arg = 5, .made = "Ending1"},
        // Outside the table: the Menu.
        {.id = 14, .arg = 5, .made = "Menu"},
        {.id = 99, .arg = 5, .made = "Menu"},
        {.id = -1, .arg = 5, .made = "Menu"},
    };
    for (const Case& c : cases) {
        reset();
        nav::root(nav::Id(c.id), c.arg);
        nav::update(ctx);
        // One line is the whole log: the empty stack had nothing to update, and a new screen gets
        // its first update only in the next frame.
        EXPECT_EQ(g_log, Log{std::string("make ") + c.made}) << "id " << c.id;
    }
}

TEST_F(Nav, RequestsApplyAfterTheTopScreensFrame) {
    struct Case {
        const char* note;
        std::function<void()> request;  // made by the top screen during its update
        Log expected;
        Log stackAfter;  // top screen of the next frame
    };
    const Case cases[] = {
        {.note = "push then pop in one frame: only the pop",
         .request = [] { nav::push(nav::Settings, 0); nav::pop(); },
         .expected = {"update About", "destroy About", "resumed Menu"},
         .stackAfter = {"update Menu"}},
        {.note = "push", .request = [] { nav::push(nav::Scores, 4); },
         .expected = {"update About", "make Scores4"}, .stackAfter = {"update Scores4"}},
        {.note = "replace destroys the old screen before the new one exists",
         .request = [] { nav::replace(nav::Levels, 0); },
         .expected = {"update About", "destroy About", "make Levels"},
         .stackAfter = {"update Levels"}},
        {.note = "root destroys bottom first before constructing",
         .request = [] { nav::root(nav::Map, 2); },
         .expected = {"update About", "destroy Menu", "destroy About", "make Map2"},
         .stackAfter = {"update Map2"}},
        {.note = "overMenu from a stack of two", .request = [] { nav::overMenu(nav::Play, 0); },
         .expected = {"update About", "destroy Menu", "destroy About", "make Menu", "make Play0"},
         .stackAfter = {"update Play0"}},
    };
    for (const Case& c : cases) {
        reset();
        build({nav::Menu, nav::About});
        // The hook holds a reference to this row, which is good only until the loop moves on; it
        // is removed below before that.
        g_onUpdate["About"] = [&c](app::Ctx&) { c.request(); };
        nav::update(ctx);
        EXPECT_EQ(g_log, c.expected) << c.note;
        g_log.clear();
        // Without the hook the second frame makes no new request, so its log shows just which
        // screen is on top.
        g_onUpdate.clear();
        nav::update(ctx);
        EXPECT_EQ(g_log, c.stackAfter) << c.note;
        EXPECT_FALSE(ctx.quit) << c.note;
    }
}

TEST_F(Nav, OverMenuDestroysThreeScreensBottomFirst) {
    build({nav::Menu, nav::Settings, nav::About});
    // Requested outside a frame, yet About still gets its update first: the request waits for the
    // end of the next frame.
    nav::overMenu(nav::Play, 0);
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update About", "destroy Menu", "destroy Settings", "destroy About",
                          "make Menu", "make Play0"}));
    g_log.clear();
    // The pop shows what lies under Play: the newly made Menu, which is resumed and not made
    // again.
    nav::pop();
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update Play0", "destroy Play0", "resumed Menu"}));
}

TEST_F(Nav, PoppingTheLastScreenKeepsItAndAsksToQuit) {
    build({nav::Menu});
    g_onUpdate["Menu"] = [](app::Ctx&) { nav::pop(); };
    nav::update(ctx);
    EXPECT_TRUE(ctx.quit);
    // The request to quit leaves the stack alone: no destroy line is logged and Menu is still
    // there.
    EXPECT_FALSE(nav::empty());
    EXPECT_EQ(g_log, Log{"update Menu"});
}

TEST_F(Nav, PopOnAnEmptyStackAsksToQuit) {
    nav::pop();
    // With no screen to update, the frame must still handle the pop.
    nav::update(ctx);
    EXPECT_TRUE(ctx.quit);
    EXPECT_TRUE(nav::empty());
}

TEST_F(Nav, ReplaceOnAnEmptyStackMakesTheOnlyScreen) {
    nav::replace(nav::Settings, 0);
    nav::update(ctx);
    EXPECT_EQ(g_log, Log{"make Settings"});
    g_log.clear();
    // A pop that asks to quit, where a deeper stack would log a resumed screen, proves that
    // Settings stands alone.
    nav::pop();
    nav::update(ctx);
    EXPECT_TRUE(ctx.quit);
    EXPECT_EQ(g_log, Log{"update Settings"});
}

TEST_F(Nav, PushFromAConstructorWaitsOneFrame) {
    build({nav::Menu});
    // About is requested while the push of Settings is still being carried out. It must neither be
    // lost nor applied in the same frame, so About is made only after Settings has had its first
    // update.
    g_onMake["Settings"] = [] { nav::push(nav::About, 0); };
    nav::push(nav::Settings, 0);
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update Menu", "make Settings"}));
    g_log.clear();
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update Settings", "make About"}));
}

TEST_F(Nav, ARequestOfTheTopScreenReplacesAWaitingOne) {
    build({nav::Menu});
    nav::push(nav::Settings, 0);  // made outside any frame, as at start-up
    // Menu's update runs before the waiting push is applied and overwrites it, so Settings is
    // never made.
    g_onUpdate["Menu"] = [](app::Ctx&) { nav::push(nav::About, 0); };
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update Menu", "make About"}));
}

TEST_F(Nav, ResumedRunsOnceAfterAPop) {
    build({nav::Menu, nav::Settings});
    nav::pop();
    // The popping frame itself calls resumed, but Menu's update starts only with the next frame.
    // The two further frames show that resumed is not repeated.
    nav::update(ctx);
    nav::update(ctx);
    nav::update(ctx);
    EXPECT_EQ(g_log, (Log{"update Settings", "destroy Settings", "resumed Menu", "update Menu",
                          "update Menu"}));
}

TEST_F(Nav, ClearDestroysBottomFirstAndDropsTheRequest) {
    build({nav::Menu, nav::Settings, nav::About});
    // Left waiting on purpose: if clear kept it, the update at the end would log "make Levels".
    nav::push(nav::Levels, 0);
    nav::clear();
    EXPECT_EQ(g_log, (Log{"destroy Menu", "destroy Settings", "destroy About"}));
    EXPECT_TRUE(nav::empty());
    g_log.clear();
    nav::update(ctx);
    EXPECT_TRUE(g_log.empty());
}
