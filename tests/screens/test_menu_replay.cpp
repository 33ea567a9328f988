// Menus replay the pixels of the widgets that did not change since the
// frame before: every frame of a scripted session, replayed, is byte for
// byte the frame drawn with nothing kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/nav.h"
#include "game/progress.h"
#include "game/purchase.h"
#include "game/records.h"
#include "game/skills.h"
#include "gfx/core/pixelmemo.h"
#include "i18n/i18n.h"
#include "nav_record.h"
#include "screens/nest.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "screens/widgets_kit.h"
#include "store/store.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

// What the player does in one frame, and what changes under the screen.
struct Step {
    const char* note = "";
    std::vector<UiKey> keys = {};
    double mouseX = -100, mouseY = -100;
    bool mouseDown = false;
    int cleared = -1;            // >= 0: levels cleared from this frame on
    const char* lang = nullptr;  // a language from this frame on
    std::function<void()> change = {};  // anything else changed from this frame on
};

// Runs the steps on a fresh frame, drawing each with draw(); the pixels of
// every frame.
std::vector<std::vector<std::uint32_t>> session(const std::vector<Step>& steps,
                                                const std::function<void(UiFrame&)>& begin,
                                                const std::function<void(UiFrame&)>& draw) {
    UiFrame f(1280, 720, 1.0);
    i18n::setLanguage("en");
    begin(f);
    std::vector<std::vector<std::uint32_t>> frames;
    for (const Step& s : steps) {
        f.next();
        f.ctx.keys = s.keys;
        f.moveTo(s.mouseX, s.mouseY);
        f.ctx.mouseDown = s.mouseDown;
        if (s.cleared >= 0) store::progress().stagesCleared = s.cleared;
        if (s.lang) i18n::setLanguage(s.lang);
        if (s.change) s.change();
        draw(f);
        frames.push_back(f.canvas.pixels());
    }
    return frames;
}

// The same session with the memos on and off: the same bytes every frame,
// and some of them replayed.
void expectReplaysAsDrawn(const std::vector<Step>& steps, const std::function<void(UiFrame&)>& begin,
                          const std::function<void(UiFrame&)>& draw) {
    const int replayedBefore = ui::kit::buttonMemo().replayed();
    const auto kept = session(steps, begin, draw);
    const int replayed = ui::kit::buttonMemo().replayed() - replayedBefore;
    gfx::pixelMemos(false);
    const auto drawn = session(steps, begin, draw);
    gfx::pixelMemos(true);
    i18n::setLanguage("en");
    ASSERT_EQ(kept.size(), drawn.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(steps[i].note);
        ASSERT_FALSE(testcanvas::blank(kept[i]));
        std::size_t first = 0;
        while (first < kept[i].size() && kept[i][first] == drawn[i][first]) ++first;
        EXPECT_EQ(first, kept[i].size()) << "first differing pixel at " << first % 1280 << ", " << first / 1280;
    }
    EXPECT_GT(replayed, 0) << "nothing was replayed: the session shows nothing";
}

class MenuReplay : public ::testing::Test {
protected:
    void SetUp() override {
        store::init();
        store::progress() = game::Progress{};
        i18n::setLanguage("en");
    }
    void TearDown() override {
        nav::clear();
        gfx::pixelMemos(true);
        i18n::setLanguage("en");
    }
};

TEST_F(MenuReplay, LevelSelect) {
    // World 1 on the left at 30..330, its first card at 384..; a world
    // button is 54 high from y = 84, 60 apart.
    const std::vector<Step> steps = {
        {.note = "first frame"},
        {.note = "the same again"},
        {.note = "focus moved to world 1", .keys = {UiKey::Down}},
        {.note = "focus moved to world 2", .keys = {UiKey::Down}},
        {.note = "pointer over level 1's card", .mouseX = 600, .mouseY = 120},
        {.note = "pointer still there", .mouseX = 600, .mouseY = 120},
        {.note = "the card pressed", .mouseX = 600, .mouseY = 120, .mouseDown = true},
        {.note = "the pointer gone"},
        {.note = "levels up to 13 open", .cleared = 12},
        {.note = "the same again"},
        {.note = "in German", .lang = "de"},
        {.note = "the same again"},
        {.note = "focus back on the back button", .keys = {UiKey::Up}},
        {.note = "pointer over a closed world", .mouseX = 180, .mouseY = 84 + 5 * 60 + 27},
    };
    std::unique_ptr<app::Screen> screen;
    expectReplaysAsDrawn(
        steps,
        [&](UiFrame& f) {
            store::progress().stagesCleared = 0;
            navtest::start(f.ctx);
            screen = screens::makeLevels();
        },
        [&](UiFrame& f) {
            screen->update(f.ctx);
            nav::update(f.ctx);
        });
}

// A column of buttons of each style, a label shrunk to fit and one too
// wide at the smallest size (it overflows its plaque), second lines, a
// disabled one, over the dim and under a title.
TEST_F(MenuReplay, ButtonsTitleAndDim) {
    const std::string overflowing(120, 'W');
    const std::vector<Step> steps = {
        {.note = "first frame"},
        {.note = "the same again"},
        {.note = "focus on the primary one", .keys = {UiKey::Down}},
        {.note = "focus on the shrunk label", .keys = {UiKey::Down}},
        {.note = "pointer over the primary one", .mouseX = 220, .mouseY = 124},
        {.note = "pointer still there", .mouseX = 220, .mouseY = 124},
        {.note = "pressed", .mouseX = 220, .mouseY = 124, .mouseDown = true},
        {.note = "pressed still", .mouseX = 220, .mouseY = 124, .mouseDown = true},
        {.note = "pointer over the disabled one", .mouseX = 220, .mouseY = 364},
        {.note = "in German", .lang = "de"},
    };
    ui::Focus focus;
    int frame = 0;
    expectReplaysAsDrawn(
        steps,
        [&](UiFrame&) {
            focus = {};
            frame = 0;
        },
        [&](UiFrame& f) {
            ++frame;
            ui::dim(f.ctx, 0.4);
            ui::begin(f.ctx, focus);
            ui::backButton(f.ctx, focus);
            ui::screenTitle(f.ctx, frame < 4 ? i18n::T("levels.title") : "Ribbon");
            ui::button(f.ctx, focus, {100, 100, 240, 48}, "Primary", ui::Style::Primary, "second line");
            ui::button(f.ctx, focus, {100, 160, 240, 48}, "A label shrunk to fit its plaque, a good deal too long");
            ui::button(f.ctx, focus, {400, 160, 240, 48}, overflowing);
            ui::button(f.ctx, focus, {100, 220, 240, 40}, i18n::T("common.back"), ui::Style::Quiet);
            ui::button(f.ctx, focus, {100, 266, 240, 48}, "Neighbour", ui::Style::Normal,
                       frame < 6 ? "" : "now with a second line");
            ui::button(f.ctx, focus, {100, 340, 240, 48}, "Closed", ui::Style::Normal, "locked", false);
            ui::lockIcon(f.ctx.overlay, 320, 364, 14);
            ui::end(focus);
        });
}

// The nest's cards: bought, filled up, priced out of reach, on a tab of
// closed and style cards, under the pointer and the keys, in another
// language and written right to left.
TEST_F(MenuReplay, NestCards) {
    std::unique_ptr<screens::Hangar> nest;
    game::Progress& p = store::progress();
    const int reactorMax = game::upgradeMax(game::Upgrade(0));
    const std::vector<Step> steps = {
        {.note = "first frame"},
        {.note = "the same again"},
        {.note = "focus moved along the tabs", .keys = {UiKey::Down, UiKey::Down, UiKey::Right}},
        {.note = "a level bought", .change = [&] { p.upgrades[1] = 1; }},
        {.note = "the same again"},
        {.note = "the first card full", .change = [&] { p.upgrades[0] = reactorMax; }},
        {.note = "credits spent", .change = [&] { p.credits = 20; }},
        {.note = "pointer over a price", .mouseX = 920, .mouseY = 484},
        {.note = "pointer still there", .mouseX = 920, .mouseY = 484},
        {.note = "the vulcan's skills", .change = [&] { nest->tab = 1; }},
        {.note = "the same again"},
        {.note = "a style bought",
         .change =
             [&] {
                 const auto& t = game::skills();
                 for (int s = 0; s < static_cast<int>(t.size()); ++s)
                     if (t[s].group == 0 && game::skillStyle(t[s]) == 1) p.skillRanks[s] = 1;
             }},
        {.note = "in German", .lang = "de"},
        {.note = "the same again"},
        {.note = "in Arabic", .lang = "ar"},
        {.note = "the same again"},
    };
    expectReplaysAsDrawn(
        steps,
        [&](UiFrame& f) {
            p = game::Progress{};
            p.credits = 5000;
            p.upgrades[0] = reactorMax - 1;
            p.skillRanks.assign(game::skillCount(), 0);
            navtest::start(f.ctx);
            nest = std::make_unique<screens::Hangar>(1);
        },
        [&](UiFrame& f) {
            nest->update(f.ctx);
            nav::update(f.ctx);
        });
}

// The settings' cards under the page's toggles and sliders: moved over by
// the keys, a toggle and a slider changed, in another language and written
// right to left.
TEST_F(MenuReplay, SettingsCards) {
    const std::vector<Step> steps = {
        {.note = "first frame"},
        {.note = "the same again"},
        {.note = "focus down the page", .keys = {UiKey::Down, UiKey::Down, UiKey::Down}},
        {.note = "the focused control changed", .keys = {UiKey::Ok}},
        {.note = "a slider moved", .keys = {UiKey::Right}},
        {.note = "the same again"},
        {.note = "in German", .lang = "de"},
        {.note = "the same again"},
        {.note = "in Arabic", .lang = "ar"},
        {.note = "the same again"},
    };
    std::unique_ptr<app::Screen> screen;
    expectReplaysAsDrawn(
        steps,
        [&](UiFrame& f) {
            store::settings() = game::Settings{};
            navtest::start(f.ctx);
            screen = screens::makeSettings();
        },
        [&](UiFrame& f) {
            screen->update(f.ctx);
            nav::update(f.ctx);
        });
}

}  // namespace
