// The developer screen is not in this build: its gesture asks for nothing
// and its id makes the title menu.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "screens/menu.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace {

// Counts every screen that counted() makes, the root screen too, so a test sets it to zero right
// before the part it measures.
int g_made = 0;

struct Blank : app::Screen {
    void update(app::Ctx&) override {}
};

std::unique_ptr<app::Screen> counted(int) {
    ++g_made;
    return std::make_unique<Blank>();
}

TEST(DebugHooks, AreClosed) {
    EXPECT_FALSE(screens::debugEnabled());
    EXPECT_FALSE(screens::debugOpen());
    store::init();
    const game::Settings before = store::settings();
    screens::loadDebugState();
    EXPECT_EQ(store::settings(), before);
}

TEST(DebugHooks, TheGestureChangesNoScreen) {
    nav::Factories f{};
    // Each id gets the counting factory, so whichever screen the gesture might ask for would show
    // in g_made.
    for (auto& entry : f) entry = counted;
    nav::setFactories(f);
    nav::clear();
    nav::root(nav::Menu, 0);
    app::Ctx ctx;
    // Lets the root request take effect before the counter is zeroed; otherwise the menu's own
    // creation would be taken for the gesture's.
    nav::update(ctx);
    g_made = 0;
    for (int k = 0; k < 3; ++k) {
        screens::toggleDebug();
        nav::update(ctx);
    }
    EXPECT_EQ(g_made, 0);
    EXPECT_FALSE(nav::empty());
    EXPECT_FALSE(ctx.quit) << "nothing was popped";
    nav::clear();
}

TEST(DebugHooks, TheDebugIdMakesTheMenuWithItsSong) {
    store::init();
    std::vector<screens::CueCall> cues;
    screens::testing::recordCues(&cues);
    const std::unique_ptr<app::Screen> s = screens::makeDebug();
    // The recorder writes through a pointer to the local vector, so it has to be detached before
    // that vector goes away.
    screens::testing::recordCues(nullptr);
    EXPECT_NE(dynamic_cast<screens::Menu*>(s.get()), nullptr);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].cue, screens::Cue::Song);
    EXPECT_EQ(cues[0].arg, int(audio::Song::Title));
}

}  // namespace
