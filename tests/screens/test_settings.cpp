// The settings page on synthetic frames: the mixer's volumes, when the
// settings file is written, the cards in one column or two, the difficulty
// buttons by the tiers cleared, and the language list that takes all input
// while it is open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/events.h"
#include "game/records.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/screens.h"
#include "screens/settings.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

int g_writes = 0;  // settings files written

// Focus indices of the page with no tier cleared.
constexpr int kSoundToggle = 1, kFullscreen = 4, kLanguageRow = 14;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        g_writes = 0;
        store::testing::setFaults({.beforeRename = [](const std::string& target) {
            g_writes += target.ends_with("settings.dat");
        }});
        navtest::start(f.ctx);
        nav::push(nav::Settings, 0);  // stands for the page on the stack
        nav::update(f.ctx);
        navtest::g_made.clear();
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        screens::testing::recordCues(nullptr);
        store::testing::setFaults({});
        unsetenv("OVMOLTAVEN_TAB");
        i18n::setLanguage("auto");
        nav::clear();
    }
    void frame(screens::Settings& s, std::initializer_list<UiKey> keys = {}) {
        f.next(keys);
        s.update(f.ctx);
        nav::update(f.ctx);
    }
    // One frame in which the player pressed key, turned into the frame's
    // keys as the main loop does.
    void press(screens::Settings& s, SDL_Keycode key) {
        f.next();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        app::applyInputEvent(e, f.ctx);
        s.update(f.ctx);
        nav::update(f.ctx);
    }
    // Ok on the widget with that focus index.
    void okOn(screens::Settings& s, int index) {
        frame(s);
        s.focus.cur = index;
        frame(s, {UiKey::Ok});
    }
    bool popped() {
        navtest::g_ran.clear();
        f.next();
        nav::update(f.ctx);
        return navtest::g_ran == std::vector<std::string>{"Menu"};
    }
    screens::SettingsLayout layout() const { return screens::settingsLayout(f.ctx.w, f.ctx.h, f.ctx.uiScale); }
    std::vector<screens::CueCall> volumes() const {
        std::vector<screens::CueCall> v;
        for (const screens::CueCall& c : cues)
            if (c.cue == screens::Cue::EffectsVolume || c.cue == screens::Cue::MusicVolume) v.push_back(c);
        return v;
    }

    UiFrame f{1280, 720, 1.0};
    std::vector<screens::CueCall> cues;
};

TEST_F(SettingsTest, SoundOffSilencesTheMixerAndKeepsTheSliders) {
    screens::Settings s;
    okOn(s, kSoundToggle);
    ASSERT_FALSE(store::settings().soundOn);
    std::vector<screens::CueCall> v = volumes();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].cue, screens::Cue::EffectsVolume);
    EXPECT_EQ(v[0].value, 0);
    EXPECT_EQ(v[1].cue, screens::Cue::MusicVolume);
    EXPECT_EQ(v[1].value, 0);
    EXPECT_EQ(store::settings().sfxVolume, 0.3);
    EXPECT_EQ(store::settings().musicVolume, 0.15);
    cues.clear();
    frame(s, {UiKey::Ok});
    v = volumes();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].value, 0.3);
    EXPECT_EQ(v[1].value, 0.15);
}

TEST_F(SettingsTest, ASliderDragMovesTheMixerEveryFrameAndIsWrittenOnceReleased) {
    screens::Settings s;
    frame(s);
    // The effects slider's track: the second row of the Sound card, 200u
    // wide ending 14u before the row's end.
    const gfx::Rect c{layout().sound.x + 22, layout().sound.y + 54, layout().sound.w - 44, 150};
    const double x0 = c.x + c.w - 214, y = c.y + 75;
    struct Step {
        double x;
        bool release;
        double value;
        int writes;
    };
    const Step steps[] = {
        {.x = x0 + 100, .release = false, .value = 0.5, .writes = 0},
        {.x = x0 + 150, .release = false, .value = 0.75, .writes = 0},
        {.x = x0 + 40, .release = false, .value = 0.2, .writes = 0},
        {.x = x0 + 40, .release = true, .value = 0.2, .writes = 1},
        {.x = x0 + 40, .release = false, .value = 0.2, .writes = 1},
    };
    f.next();
    f.press(steps[0].x, y);
    s.update(f.ctx);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) {
            f.next();
            if (steps[i].release) f.release(steps[i].x, y);
            else if (i < 4) f.moveTo(steps[i].x, y);
            s.update(f.ctx);
        }
        EXPECT_NEAR(store::settings().sfxVolume, steps[i].value, 1e-9) << i;
        EXPECT_EQ(g_writes, steps[i].writes) << i;
    }
    const std::vector<screens::CueCall> v = volumes();
    ASSERT_EQ(v.size(), 3u) << "one per frame that moved it";
    EXPECT_NEAR(v[1].value, 0.75, 1e-9);
}

TEST_F(SettingsTest, AKeyChangeIsWrittenInItsFrame) {
    screens::Settings s;
    okOn(s, kFullscreen);
    EXPECT_TRUE(store::settings().fullscreen);
    EXPECT_EQ(g_writes, 1);
    frame(s);
    EXPECT_EQ(g_writes, 1);
}

TEST_F(SettingsTest, BackSavesAndLeaves) {
    screens::Settings s;
    frame(s, {UiKey::Back});
    EXPECT_EQ(g_writes, 1);
    EXPECT_TRUE(popped());
}

TEST(SettingsLayout, TwoColumnsFrom1100UnitsElseOneThatScrolls) {
    struct Case {
        double w, h, u;
        int columns;
    };
    const Case cases[] = {
        {.w = 1280, .h = 720, .u = 1, .columns = 2},  {.w = 1100, .h = 720, .u = 1, .columns = 2},
        {.w = 1099, .h = 720, .u = 1, .columns = 1},  {.w = 1280, .h = 720, .u = 1.2, .columns = 1},
        {.w = 1920, .h = 1080, .u = 1.5, .columns = 2}, {.w = 820, .h = 460, .u = 0.7, .columns = 2},
    };
    for (const Case& c : cases) {
        const screens::SettingsLayout l = screens::settingsLayout(c.w, c.h, c.u);
        EXPECT_EQ(l.columns, c.columns) << c.w << " at " << c.u;
        const gfx::Rect cards[] = {l.sound, l.display, l.controls, l.difficulty, l.language};
        for (const gfx::Rect& r : cards) {
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, c.w);
        }
        if (c.columns == 1) {
            for (int i = 1; i < 5; ++i) {
                EXPECT_EQ(cards[i].x, cards[0].x);
                EXPECT_NEAR(cards[i].y, cards[i - 1].y + cards[i - 1].h + 18 * c.u, 1e-9) << "in this order";
            }
        } else {
            EXPECT_EQ(l.controls.y, l.sound.y);
            EXPECT_GT(l.controls.x, l.sound.x + l.sound.w);
        }
    }
}

TEST_F(SettingsTest, OneColumnScrollsToTheLanguageCard) {
    UiFrame narrow{1000, 720, 1.0};
    screens::Settings s;
    narrow.next();
    s.update(narrow.ctx);
    EXPECT_EQ(s.scroll.offset, 0);
    narrow.next({UiKey::Up});  // from the back button round to the language row
    s.update(narrow.ctx);
    const screens::SettingsLayout l = screens::settingsLayout(1000, 720, 1);
    EXPECT_EQ(l.columns, 1);
    const double rowBottom = l.language.y + 54 + 50 - s.scroll.offset;
    EXPECT_LE(rowBottom, l.viewport.y + l.viewport.h);
    EXPECT_GT(s.scroll.offset, 400);
}

TEST_F(SettingsTest, DifficultyButtonsFollowTheTiersCleared) {
    struct Case {
        const char* note;
        int cleared;
        bool open[6];
    };
    const Case cases[] = {
        {.note = "none", .cleared = 0, .open = {true, true, true, false, false, false}},
        {.note = "Hard", .cleared = 4, .open = {true, true, true, true, false, false}},
        {.note = "all but Insane", .cleared = 31, .open = {true, true, true, true, true, true}},
    };
    const screens::SettingsLayout l = layout();
    const double bw = (l.difficulty.w - 44 - 16) / 3;
    auto centre = [&](int t) {
        return std::pair{l.difficulty.x + 22 + (t % 3) * (bw + 8) + bw / 2, l.difficulty.y + 54 + 4 + (t / 3) * 50 + 21};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        store::progress().tiersCleared = c.cleared;
        for (int t = 5; t >= 0; --t) {
            store::settings().difficulty = 1;
            screens::Settings s;
            frame(s);
            f.next();
            f.click(centre(t).first, centre(t).second);
            s.update(f.ctx);
            EXPECT_EQ(store::settings().difficulty, c.open[t] ? t : 1) << "tier " << t;
        }
    }
    // The stored tier is the ruby button, the others blue.
    store::settings().difficulty = 2;
    screens::Settings s;
    frame(s);
    const std::vector<std::uint32_t> px = f.canvas.pixels();
    auto face = [&](int t) {
        const auto [x, y] = centre(t);
        return px[static_cast<std::size_t>(y + 6) * 1280 + static_cast<std::size_t>(x - bw / 2 + 20)];
    };
    const std::uint32_t primary = face(2), normal = face(0);
    EXPECT_GT(primary >> 16 & 0xFF, primary & 0xFF);
    EXPECT_GT(normal & 0xFF, normal >> 16 & 0xFF);
}

// The hint under the tier buttons: its line stays clear of the card's
// corner vines on both sides. English starts at the line's left end,
// Arabic and Persian end at its right end, and the long German, Greek and
// Malay hints stay inside it: beside the line the band of the hint is
// the same as in a language that leaves that side empty (Arabic on the
// left, English on the right), vines and all.
TEST_F(SettingsTest, TheDifficultyHintKeepsClearOfTheCornerVines) {
    const screens::SettingsLayout l = layout();
    const gfx::Rect& card = l.difficulty;
    const screens::TextLine line = screens::difficultyHint(card, 1);
    // At 1280 x 720 the card is 560 x 214 with a 13 px frame.
    const double reach = gfx::orn::woodSideReach(card.w, card.h, 13);
    EXPECT_NEAR(reach, 28, 2);
    EXPECT_GE(line.x, card.x + reach + 6) << "the left vine's curl";
    EXPECT_LE(line.x + line.w, card.x + card.w - reach - 6) << "the right vine's curl";
    EXPECT_EQ(line.y, card.y + 54 + 2 * 50 + 8);
    EXPECT_EQ(line.size, 13);

    const int top = static_cast<int>(line.y), x0 = static_cast<int>(card.x);
    // A pixel of antialiasing either side of the line's ends.
    const int left = static_cast<int>(std::floor(line.x)) - 1;
    const int right = static_cast<int>(std::ceil(line.x + line.w)) + 1;
    const int x1 = static_cast<int>(card.x + card.w);
    auto band = [&](const char* lang) {
        i18n::setLanguage(lang);
        screens::Settings s;
        frame(s);
        const std::vector<std::uint32_t> px = f.canvas.pixels();
        std::vector<std::uint32_t> out;
        for (int y = top; y < top + 18; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(px[static_cast<std::size_t>(y) * 1280 + x]);
        return out;
    };
    const std::vector<std::uint32_t> english = band("en"), arabic = band("ar");
    const int w = x1 - x0;
    // The columns in which two bands differ, from the left or the right.
    auto firstDiff = [&](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < 18; ++y)
                if (a[y * w + x] != b[y * w + x]) return x0 + x;
        return x1;
    };
    auto lastDiff = [&](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        for (int x = w - 1; x >= 0; --x)
            for (int y = 0; y < 18; ++y)
                if (a[y * w + x] != b[y * w + x]) return x0 + x;
        return x0 - 1;
    };
    // English against Arabic: the one's start, the other's end.
    EXPECT_GE(firstDiff(english, arabic), left);
    EXPECT_LT(firstDiff(english, arabic), line.x + 4);
    EXPECT_LE(lastDiff(english, arabic), right);
    EXPECT_GT(lastDiff(english, arabic), line.x + line.w - 4);
    for (const char* lang : {"de", "el", "ms", "fa"}) {
        SCOPED_TRACE(lang);
        const std::vector<std::uint32_t> own = band(lang);
        EXPECT_GE(firstDiff(own, arabic), left) << "into the left vines";
        EXPECT_LE(lastDiff(own, english), right) << "into the right vines";
        if (std::string(lang) == "fa") {
            EXPECT_GT(lastDiff(own, english), line.x + line.w - 4) << "Persian ends at the right";
        }
    }
}

TEST_F(SettingsTest, TheLanguageListOpensAtOnceWhenAskedAndBackClosesItFirst) {
    setenv("OVMOLTAVEN_TAB", "language", 1);
    screens::Settings s;
    EXPECT_TRUE(s.languageOpen);
    frame(s, {UiKey::Back});
    EXPECT_FALSE(s.languageOpen);
    EXPECT_FALSE(popped());
    EXPECT_EQ(g_writes, 0);
    frame(s, {UiKey::Back});
    EXPECT_EQ(g_writes, 1) << "saved before leaving";
    EXPECT_TRUE(popped());
    screens::Settings again;
    EXPECT_TRUE(again.languageOpen) << "every time the page is made";
}

TEST_F(SettingsTest, WhileTheListIsOpenThePageGetsNoInput) {
    screens::Settings s;
    frame(s);
    s.focus.cur = 3;
    s.languageOpen = true;
    frame(s, {UiKey::Down, UiKey::Down});
    EXPECT_EQ(s.focus.cur, 3) << "no keys";
    EXPECT_TRUE(s.languageOpen);
    f.next();
    f.moveTo(640, 300);
    f.ctx.wheel = -3;
    s.update(f.ctx);
    EXPECT_EQ(s.scroll.offset, 0) << "no wheel";
    // A click left of the list, on the page's fullscreen row: it closes the
    // list and flips nothing.
    f.next();
    f.click(100, layout().display.y + 54 + 25);
    s.update(f.ctx);
    EXPECT_FALSE(s.languageOpen);
    EXPECT_FALSE(store::settings().fullscreen);
}

TEST_F(SettingsTest, TheListsEntriesStoreTheSystemOrALanguagesCode) {
    const std::vector<i18n::Language>& langs = i18n::languages();
    ASSERT_GT(langs.size(), 5u);
    struct Case {
        int entry;
        std::string stored;
    };
    const Case cases[] = {{.entry = 5, .stored = langs[4].code}, {.entry = 0, .stored = "auto"}, {.entry = 1, .stored = langs[0].code}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        screens::Settings s;
        s.languageOpen = true;
        frame(s);
        s.listFocus.cur = c.entry;
        const int writes = g_writes;
        frame(s, {UiKey::Ok});
        EXPECT_FALSE(s.languageOpen);
        EXPECT_EQ(store::settings().language, c.stored);
        EXPECT_EQ(i18n::language(), c.stored);
        EXPECT_EQ(g_writes, writes + 1);
    }
    EXPECT_EQ(screens::languageLabel("auto"), i18n::T("settings.system"));
    EXPECT_EQ(screens::languageLabel("xx"), i18n::T("settings.system"));
    EXPECT_EQ(screens::languageLabel(langs[4].code), langs[4].name);
}

TEST_F(SettingsTest, OkOnTheLanguageRowOpensTheListAndItStaysOpen) {
    screens::Settings s;
    frame(s);
    ASSERT_EQ(s.focus.count, kLanguageRow + 1) << "the language row is the page's last widget";
    s.focus.cur = kLanguageRow;
    frame(s, {UiKey::Ok});
    EXPECT_TRUE(s.languageOpen);
    EXPECT_EQ(store::settings().language, "auto") << "the Ok chose nothing";
    for (int i = 0; i < 3; ++i) frame(s);
    EXPECT_TRUE(s.languageOpen);
}

// The back button is not shown while the list is up; the page's focus must
// still be on the language row once the list is gone, whether an entry was
// chosen or the list was closed, so the next Return opens the list again
// and touches no other row.
TEST_F(SettingsTest, TheFocusComesBackToTheLanguageRowAfterTheList) {
    const std::vector<i18n::Language>& langs = i18n::languages();
    struct Case {
        const char* note;
        std::vector<SDL_Keycode> inList;
        std::string stored;
    };
    const Case cases[] = {
        {.note = "an entry chosen", .inList = {SDLK_DOWN, SDLK_RETURN}, .stored = langs[0].code},
        {.note = "closed with Escape", .inList = {SDLK_ESCAPE}, .stored = "auto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        i18n::setLanguage("auto");
        store::settings() = game::Settings{};
        const int tier = store::settings().difficulty;
        screens::Settings s;
        frame(s);
        press(s, SDLK_UP);  // from the back button round to the language row
        ASSERT_EQ(s.focus.cur, kLanguageRow);
        press(s, SDLK_RETURN);
        ASSERT_TRUE(s.languageOpen);
        frame(s);
        for (SDL_Keycode k : c.inList) press(s, k);
        ASSERT_FALSE(s.languageOpen);
        EXPECT_EQ(store::settings().language, c.stored);
        for (int i = 0; i < 3; ++i) frame(s);
        EXPECT_EQ(s.focus.cur, kLanguageRow);
        press(s, SDLK_RETURN);
        EXPECT_TRUE(s.languageOpen) << "the list again";
        EXPECT_EQ(store::settings().difficulty, tier);
        EXPECT_EQ(store::settings().language, c.stored);
    }
}

}  // namespace
