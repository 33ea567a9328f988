// The nest on synthetic frames: its layout, the tab it opens on, what
// each card offers and what a purchase changes, saves and logs, the tab
// badges, keyboard focus over the price buttons, the autoplayer, and the
// whole round from the menu through a level and the nest to the next one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/nav.h"
#include "app/switches.h"
#include "game/progress.h"
#include "game/skills.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "screens/nav_record.h"
#include "screens/nest.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/save_crypt.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "support/tmpdir.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using screens::Cue;
using screens::NestCard;

using navtest::g_made;

nav::Factories recorders() {
    return navtest::recordersFor({nav::Menu, nav::Map, nav::Settings});
}

// The progress as the save file holds it.
game::Progress saved() {
    // Decryption comes first and its failure skips the decoding. Either failure leaves credits at
    // -1, a balance no test here sets, so a missing or unreadable save shows up in a comparison
    // instead of passing for a blank one.
    game::Progress p;
    std::string plain;
    if (platform::saveDecrypt(testsupport::readText(paths::dataDir() + "/saves.dat"), &plain) != 0 ||
        !store::decodeProgress(plain, &p))
        p.credits = -1;
    return p;
}

// Looks a skill up by key, so the tests don't depend on its place in the table. An unknown key
// fails the test but lets it go on, and the 0 returned then is an index the callers can still use.
int skillIndex(const std::string& key) {
    const auto& t = game::skills();
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (key == t[i].key) return i;
    ADD_FAILURE() << "no skill " << key;
    return 0;
}

// The nest reads global state: the stored progress, the test switches, the language and the page
// stack. The fixture resets these before a test and keeps a record of sounds (cues) and of pages
// made (g_made). The nest itself is owned here, not by the page stack, and exists only after
// open(); tests that just call screens::buy do without it.
class Nest : public ::testing::Test {
protected:
    uitest::UiFrame frame{1280, 720};
    std::vector<screens::CueCall> cues;

    void SetUp() override {
        store::init();
        // Comes after init, so whatever init leaves in the progress does not reach the test.
        store::progress() = game::Progress{};
        app::testSwitches() = app::TestSwitches{};
        i18n::setLanguage("en");
        g_made.clear();
        nav::setFactories(recorders());
        nav::clear();
        // The recorder is handed a pointer to this fixture's vector and writes into it for as long
        // as it is set.
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        // Unhooks the recorder while cues still exists; the pointer would dangle once the
        // fixture's members are destroyed.
        screens::testing::recordCues(nullptr);
        nav::clear();
        app::testSwitches() = app::TestSwitches{};
    }

    // A nest above a blank menu page; the first frame has run.
    screens::Hangar& open(int tab = 0) {
        // The menu has to be made before the nest so that leaving has a page to return to. Making
        // it leaves an entry in g_made, which is cleared so that the tests see just what the nest
        // itself opens.
        nav::root(nav::Menu, 0);
        nav::update(frame.ctx);
        g_made.clear();
        auto s = std::make_unique<screens::Hangar>(1);
        // The reference outlives the move below: moving the unique_ptr hands over ownership, but
        // the nest stays at the same address until hangar is reset or the fixture ends.
        screens::Hangar& h = *s;
        // Set after construction, so it overrides the tab the constructor picked, and before the
        // first frame, so that frame already shows it.
        h.tab = tab;
        hangar = std::move(s);
        step();
        return h;
    }
    void step(std::initializer_list<UiKey> keys = {}) {
        // The order matters: fresh input, then the nest, then the page stack. A page the nest asks
        // for in this frame is thus made before step() returns, and the tests can look at g_made
        // straight away. The nest needs its own update call because the stack doesn't know it.
        frame.next(keys);
        hangar->update(frame.ctx);
        nav::update(frame.ctx);
    }
    int count(Cue c) const {
        int n = 0;
        for (const screens::CueCall& k : cues) n += k.cue == c;
        return n;
    }

    std::unique_ptr<screens::Hangar> hangar;
};

TEST(NestLayout, MedalColumnTabsAndCards) {
    struct Case {
        const char* note;
        double w, h, u;
        bool run;
        double radius, stats, cardsBottom;
    };
    // A run makes the stats 26u taller (176 against 150) and keeps 108u free under the cards: 720
    // - 108 = 612. Without a run they reach down to 720 - 24 = 696. At u = 2 the lengths double:
    // 1440 - 216 = 1224.
    const Case cases[] = {
        {.note = "1280x720", .w = 1280, .h = 720, .u = 1, .run = true, .radius = 149,
         .stats = 176, .cardsBottom = 612},
        {.note = "no run: four rows, cards to 24u above the bottom", .w = 1280, .h = 720, .u = 1, .run = false,
         .radius = 150, .stats = 150, .cardsBottom = 696},
        {.note = "low window: R stays 60u", .w = 820, .h = 460, .u = 1, .run = true, .radius = 60,
         .stats = 176, .cardsBottom = 352},
        {.note = "narrow too: 60u beats 0.4 L", .w = 400, .h = 460, .u = 1, .run = false, .radius = 60,
         .stats = 150, .cardsBottom = 436},
        {.note = "scaled", .w = 2560, .h = 1440, .u = 2, .run = true, .radius = 298, .stats = 352,
         .cardsBottom = 1224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const screens::NestLayout l = screens::nestLayout(c.w, c.h, c.u, c.run);
        EXPECT_DOUBLE_EQ(l.radius, c.radius);
        EXPECT_DOUBLE_EQ(l.stats, c.stats);
        EXPECT_DOUBLE_EQ(l.cards.y + l.cards.h, c.cardsBottom);
        // The medal's centre follows from its radius: in the first case 92 + 149 + 6 = 247. The
        // stats panel then starts at 247 + 1.55 * 149 + 14 = 491.95.
        EXPECT_DOUBLE_EQ(l.cy, 92 * c.u + l.radius + 6 * c.u);
        EXPECT_DOUBLE_EQ(l.statsPanel.y, l.cy + 1.55 * l.radius + 14 * c.u);
        // Eleven tabs of at most 56u fit the right area.
        EXPECT_LE(l.tab, 56 * c.u);
        // Eleven tabs with ten gaps of 5u must end at least 30u before the right edge. The 1e-9
        // absorbs rounding when they fill the room exactly.
        EXPECT_LE(l.areaX + 11 * l.tab + 10 * 5 * c.u, c.w - 30 * c.u + 1e-9);
        EXPECT_LE(l.launch.w, 400 * c.u);
    }
}

TEST(NestStartTab, FromTheSwitchClampedAndNeverForTheAutoplayer) {
    struct Case {
        const char* env;
        bool bot;
        int tab;
    };
    // The number is clamped to the tabs 0 to 10, so 12 gives 10 and -3 gives 0. Leading digits
    // count and the rest is ignored ("7th" is 7); text without a number, or no value, gives 0. The
    // autoplayer starts at 0 whatever the value, since it works through the tabs in order.
    const Case cases[] = {
        {.env = "12", .bot = false, .tab = 10}, {.env = "-3", .bot = false, .tab = 0},
        {.env = "4", .bot = false, .tab = 4},   {.env = "4", .bot = true, .tab = 0},
        {.env = nullptr, .bot = false, .tab = 0}, {.env = "wing", .bot = false, .tab = 0},
        {.env = "7th", .bot = false, .tab = 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::nestStartTab(c.env, c.bot), c.tab) << (c.env ? c.env : "unset") << " bot " << c.bot;
}

TEST(NestCards, ElevenTabsOfCards) {
    EXPECT_EQ(screens::nestCards(0).size(), 9u);
    // Tabs 1 to 8 hold six consecutive skills each, so tab 3 shows 12 to 17 and tab 8 ends at 47.
    // The last two tabs share 48 to 55. Inserting a skill in the table shifts the cards of the
    // tabs after it.
    for (int tab = 1; tab <= 8; ++tab) {
        const auto cards = screens::nestCards(tab);
        // Stops the test on a wrong size, since cards[5] below would read past a shorter list.
        ASSERT_EQ(cards.size(), 6u) << tab;
        EXPECT_EQ(cards[0].skill, 6 * (tab - 1));
        EXPECT_EQ(cards[5].skill, 6 * (tab - 1) + 5);
    }
    EXPECT_EQ(screens::nestCards(9).front().skill, 48);
    EXPECT_EQ(screens::nestCards(10).back().skill, 55);
}

// Every line of a description starts at the edge its language starts at:
// the left one in English, the right one in Arabic and Persian, also when
// the text opens with a Latin word (Pango alone would take that for a
// left-to-right paragraph).
TEST(NestCards, DescriptionLinesStartAtTheLanguagesEdge) {
    struct Case {
        const char* lang;
        std::string text;
        bool fromRight;
    };
    // i18n::T answers in the current language, so the language is switched before each text is
    // fetched. The std::string copies keep the texts through the later switches.
    i18n::setLanguage("ar");
    const std::string arabic = i18n::T("up.magnet_desc"), latinFirst = std::string("Overdrive ") + arabic;
    i18n::setLanguage("fa");
    const std::string persian = i18n::T("up.reactor_desc");
    i18n::setLanguage("en");
    const std::string english = i18n::T("up.reactor_desc");
    const Case cases[] = {
        {.lang = "en", .text = english, .fromRight = false},
        {.lang = "ar", .text = arabic, .fromRight = true},
        {.lang = "ar", .text = latinFirst, .fromRight = true},
        {.lang = "fa", .text = persian, .fromRight = true},
    };
    // Nothing is painted on it; the layout just needs a cairo context to measure with.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 100);
    cairo_t* cr = cairo_create(surface);
    const double width = 214;  // a card's text room at 1280 x 720
    for (const Case& c : cases) {
        // descriptionLayout takes no language argument and goes by the current one, so this has to
        // precede the call. The case of a Latin word before Arabic text depends on it.
        i18n::setLanguage(c.lang);
        PangoLayout* layout = screens::descriptionLayout(cr, width, c.text, 12.5, 3);
        ASSERT_GE(pango_layout_get_line_count(layout), 2) << c.lang << ": a short line shows the alignment";
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoRectangle ink, logical;
            pango_layout_iter_get_line_extents(it, &ink, &logical);
            // Pango measures in units of 1/PANGO_SCALE pixel. The logical rectangle is used
            // because the ink one starts where the first glyph has paint, which can lie a little
            // off the edge.
            const double left = logical.x / double(PANGO_SCALE),
                         right = (logical.x + logical.width) / double(PANGO_SCALE);
            SCOPED_TRACE(std::string(c.lang) + ", line at y " + std::to_string(logical.y / PANGO_SCALE));
            EXPECT_LT(right, width + 0.5);
            EXPECT_GT(left, -0.5);
            // A right-aligned line must end at 214, a left-aligned one start at 0, each within
            // half a pixel. The two checks above keep the other end inside the card as well.
            EXPECT_NEAR(c.fromRight ? right : left, c.fromRight ? width : 0, 0.5);
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        g_object_unref(layout);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // The language is global and outlives this test, which has no fixture to reset it.
    i18n::setLanguage("en");
}

TEST_F(Nest, PurchasesTakeTheCreditsRaiseSaveAndLog) {
    struct Case {
        const char* note;
        // Holds either an upgrade or a skill; a negative skill index marks an upgrade card, and
        // the setup below branches on that.
        NestCard card;
        int level = 0;          // owned before
        bool run = false;
        int lives = 3;          // the run's
        int options = 0;        // the run's
        int speed = 1;
        int shields = 0;
        std::int64_t price;
        // Searched for within the output, so a line may stop early: those without "credits left"
        // check just the item, level and price.
        const char* line;
        int livesAfter = 3;
        int optionsAfter = 0;
    };
    const int dmg = skillIndex("sk.vulcan.dmg");
    // The price belongs to the next level, so owning 3 reactor levels asks for the fourth at 440
    // and leaves 5000 - 440 = 4560. During a run, the hull adds a life and the lantern a firefly
    // at once; nine lives is the ceiling, so the purchase at nine still goes through but adds
    // none.
    const Case cases[] = {
        {.note = "first reactor", .card = {.upgrade = 0}, .price = 90,
         .line = "[hangar] bought up.reactor level 1 for 90, credits left 4910"},
        {.note = "fourth reactor", .card = {.upgrade = 0}, .level = 3, .price = 440,
         .line = "[hangar] bought up.reactor level 4 for 440, credits left 4560"},
        {.note = "hull in a run: a life", .card = {.upgrade = 3}, .run = true, .lives = 4, .price = 260,
         .line = "[hangar] bought up.hull level 1 for 260, credits left 4740", .livesAfter = 5},
        {.note = "hull in a run at nine lives", .card = {.upgrade = 3}, .level = 2, .run = true, .lives = 9,
         .price = 750, .line = "[hangar] bought up.hull level 3 for 750, credits left 4250", .livesAfter = 9},
        {.note = "hull without a run", .card = {.upgrade = 3}, .lives = 3, .price = 260,
         .line = "[hangar] bought up.hull level 1 for 260", .livesAfter = 3},
        {.note = "lantern in a run: a firefly", .card = {.upgrade = 1}, .run = true, .price = 160,
         .line = "[hangar] bought up.drones level 1 for 160", .optionsAfter = 1},
        {.note = "thrusters in a run: speed stays", .card = {.upgrade = 7}, .run = true, .speed = 1, .price = 120,
         .line = "[hangar] bought up.thrusters level 1 for 120"},
        {.note = "armour in a run: shields stay", .card = {.upgrade = 5}, .run = true, .price = 140,
         .line = "[hangar] bought up.armor level 1 for 140"},
        {.note = "a skill", .card = {.skill = dmg}, .price = 60,
         .line = "[hangar] bought sk.vulcan.dmg level 1 for 60, credits left 4940"},
        {.note = "a skill's third rank", .card = {.skill = dmg}, .level = 2, .price = 155,
         .line = "[hangar] bought sk.vulcan.dmg level 3 for 155"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // A reference to the stored progress itself. The assignment below resets it in place, and
        // what buy() changes is visible through p without fetching it again.
        game::Progress& p = store::progress();
        p = game::Progress{};
        p.credits = p.creditsTotal = 5000;
        p.runActive = c.run;
        p.runLives = c.lives;
        p.runLoadout.options = c.options;
        p.runLoadout.speed = c.speed;
        p.runLoadout.shields = c.shields;
        if (c.card.skill >= 0) {
            // A blank progress need not have a slot for this skill, so the list gets its full
            // length before it is indexed.
            p.skillRanks.assign(game::skillCount(), 0);
            p.skillRanks[c.card.skill] = c.level;
        } else {
            p.upgrades[c.card.upgrade] = c.level;
        }
        // Checked before buying, because the expected balance below is worked out from this price.
        ASSERT_EQ(screens::cardState(p, c.card).price, c.price);
        cues.clear();
        testing::internal::CaptureStdout();
        screens::buy(c.card);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_EQ(p.credits, 5000 - c.price);
        EXPECT_EQ(screens::cardState(p, c.card).level, c.level + 1);
        EXPECT_EQ(p.runLives, c.livesAfter);
        EXPECT_EQ(p.runLoadout.options, c.optionsAfter);
        EXPECT_EQ(p.runLoadout.speed, c.speed);
        EXPECT_EQ(p.runLoadout.shields, c.shields);
        EXPECT_EQ(count(Cue::Buy), 1);
        // Comparing the encoded text covers the saved fields in one go, including those this test
        // doesn't look at. A failed read gives credits -1 and so differs too.
        EXPECT_EQ(store::encodeProgress(saved()), store::encodeProgress(p)) << "saved at once";
    }
}

TEST_F(Nest, RunFloorsRiseWithTheUpgrades) {
    game::Progress& p = store::progress();
    p.credits = 10000;
    p.runActive = true;
    // A floor lifts a value that lies below it and leaves a higher one alone: level 1 rises to 2,
    // while missile stays at 3 over its floor of 1.
    p.runLoadout.level = 1;
    p.runLoadout.bombs = 1;  // spent in the level before
    p.runLoadout.missile = 3;
    screens::buy({.upgrade = 0});  // reactor: weapon level floor 2
    EXPECT_EQ(p.runLoadout.level, 2);
    EXPECT_EQ(p.runLoadout.bombs, 3) << "the bombs' floor comes with any purchase";
    screens::buy({.upgrade = 2});  // stinger quiver: floor 1, below the run's 3
    EXPECT_EQ(p.runLoadout.missile, 3);
}

TEST_F(Nest, ShortSkillListsGrowBeforeTheyAreWritten) {
    game::Progress& p = store::progress();
    p.credits = 1000;
    p.skillRanks = {2, 1};  // a save from before the later skills
    const int rate = skillIndex("sk.opt.rate");
    testing::internal::CaptureStdout();
    screens::buy({.skill = rate});
    testing::internal::GetCapturedStdout();
    // An assertion, because the lines below index up to the bought skill, which lies beyond the
    // two entries of the old save.
    ASSERT_EQ(static_cast<int>(p.skillRanks.size()), game::skillCount());
    EXPECT_EQ(p.skillRanks[0], 2);
    EXPECT_EQ(p.skillRanks[1], 1);
    EXPECT_EQ(p.skillRanks[rate], 1);
    // The slot before the bought one stands for the gap between the old entries and the new rank,
    // which must be filled with zeros.
    EXPECT_EQ(p.skillRanks[rate - 1], 0);
    EXPECT_EQ(saved().skillRanks, p.skillRanks);
}

TEST_F(Nest, StylesAreEquippedWhenBoughtAndToggled) {
    game::Progress& p = store::progress();
    p.credits = 5000;
    p.stagesCleared = 40;  // world 4: both laser styles open
    p.skillRanks.assign(game::skillCount(), 0);
    const int dmg = skillIndex("sk.laser.dmg"), first = skillIndex("sk.laser.var1"),
              second = skillIndex("sk.laser.var2");
    p.skillRanks[dmg] = 2;
    testing::internal::CaptureStdout();
    screens::buy({.skill = first});
    // variants has one entry per weapon; 1 is the laser here. Its value is 0 for the standard
    // style, or 1 or 2 for the style skill equipped.
    EXPECT_EQ(p.variants[1], 1) << "bought is equipped";
    screens::buy({.skill = second});
    EXPECT_EQ(p.variants[1], 2);
    screens::toggleStyle(first);
    EXPECT_EQ(p.variants[1], 1) << "equip the other style";
    screens::toggleStyle(first);
    EXPECT_EQ(p.variants[1], 0) << "unequip: the standard style";
    EXPECT_EQ(saved().variants[1], 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The two lines are matched as one string, so nothing else may be logged between the toggles.
    EXPECT_NE(out.find("[hangar] weapon 1 style 1\n[hangar] weapon 1 style 0"), std::string::npos) << out;
    // The ticks come from the two toggles; the two purchases before them add none.
    EXPECT_EQ(count(Cue::Tick), 2);
    EXPECT_EQ(p.variants[0], 0) << "other weapons keep theirs";
}

TEST(NestLocks, TheWorldFirstThenTheMissingSkill) {
    i18n::setLanguage("en");
    struct Case {
        const char* skill;
        int stagesCleared;
        int needRank;  // rank of the required skill
        bool open;
        const char* line;
    };
    // With both conditions unmet the line names the world, as in the first case. At 25 stages the
    // world is reached and the missing skill is named instead: rank 1 is too low, rank 2 opens the
    // card. A high rank doesn't make up for the world, as the fourth case shows.
    const Case cases[] = {
        {.skill = "sk.vulcan.var1", .stagesCleared = 0, .needRank = 0, .open = false, .line = "From world 3"},
        {.skill = "sk.vulcan.var1", .stagesCleared = 25, .needRank = 1, .open = false, .line = "First: Spark Core"},
        {.skill = "sk.vulcan.var1", .stagesCleared = 25, .needRank = 2, .open = true, .line = ""},
        {.skill = "sk.opt.sparks", .stagesCleared = 39, .needRank = 5, .open = false, .line = "From world 5"},
        {.skill = "sk.vulcan.dmg", .stagesCleared = 0, .needRank = 0, .open = true, .line = ""},
    };
    for (const Case& c : cases) {
        game::Progress p;
        p.stagesCleared = c.stagesCleared;
        p.skillRanks.assign(game::skillCount(), 0);
        const int s = skillIndex(c.skill);
        const int need = game::skills()[s].requiresSkill;
        // A skill without a requirement has a negative index here, which must not be used on the
        // list.
        if (need >= 0) p.skillRanks[need] = c.needRank;
        EXPECT_EQ(screens::cardState(p, {.skill = s}).open, c.open) << c.skill << " " << c.stagesCleared;
        if (!c.open) {
            EXPECT_EQ(screens::lockedLine(p, s), c.line) << c.skill << " " << c.stagesCleared;
        }
    }
}

TEST(NestBadges, ATabOffersWhatIsOpenAffordableAndNotFull) {
    struct Case {
        const char* note;
        std::int64_t credits;
        int tab;
        bool offers;
    };
    const Case cases[] = {
        {.note = "no credits", .credits = 0, .tab = 0, .offers = false},
        {.note = "lure scent at 60", .credits = 60, .tab = 0, .offers = true},
        {.note = "59 buys nothing", .credits = 59, .tab = 0, .offers = false},
        {.note = "weapon damage at 60", .credits = 60, .tab = 3, .offers = true},
        {.note = "sub-weapon from 70", .credits = 69, .tab = 9, .offers = false},
        {.note = "sub-weapon at 70", .credits = 70, .tab = 9, .offers = true},
        {.note = "firefly damage at 70", .credits = 70, .tab = 10, .offers = true},
    };
    for (const Case& c : cases) {
        // skillRanks is left as a new progress has it, so the skill tabs are also checked without
        // ranks having been filled in. The limits are inclusive: 60 credits buy an item at 60, 59
        // do not.
        game::Progress p;
        p.credits = c.credits;
        EXPECT_EQ(screens::tabOffers(p, c.tab), c.offers) << c.note;
    }
    // Everything owned: nothing to offer however rich.
    game::Progress rich;
    rich.credits = 1000000;
    for (int u = 0; u < game::kUpgradeCount; ++u) rich.upgrades[u] = game::upgradeMax(static_cast<game::Upgrade>(u));
    EXPECT_FALSE(screens::tabOffers(rich, 0));
    // Closed skills are not offered: tab 10 holds only the damage skill at rank 0.
    game::Progress locked;
    locked.credits = 1000000;
    locked.skillRanks.assign(game::skillCount(), 0);
    // At rank 5 the damage skill is full and drops out, so the tab's remaining skills decide. A
    // million credits rule out the price as the reason for the result.
    locked.skillRanks[skillIndex("sk.opt.dmg")] = 5;
    EXPECT_FALSE(screens::tabOffers(locked, 10)) << "rate from world 2, shield and sparks later";
}

TEST_F(Nest, UnaffordablePricesAreSkippedByTheKeys) {
    // 100 credits: the heart crystal (90), the spore pouch (70), the lure
    // scent (60) and the overdrive spark (100) can be bought; the other
    // five price buttons are disabled and take no focus.
    store::progress().credits = 100;
    screens::Hangar& h = open();
    step();
    // The focus order is the back button, the eleven tabs, then the price buttons that can be
    // used: 1 + 11 + 4 = 16.
    EXPECT_EQ(h.focus.count, 1 + 11 + 4);
    // Up from the back button wraps to the last enabled button: the spark.
    testing::internal::CaptureStdout();
    step({UiKey::Up});
    step({UiKey::Ok});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[hangar] bought up.hyper level 1 for 100, credits left 0"), std::string::npos) << out;
    // Another frame is needed for the focus list to be built again with the new balance; at 0
    // credits the four price buttons drop out and 1 + 11 remain.
    step();
    EXPECT_EQ(h.focus.count, 12) << "nothing affordable is left";
    EXPECT_TRUE(g_made.empty()) << "no launch without a run";
}

TEST_F(Nest, LaunchOnlyWithARun) {
    game::Progress& p = store::progress();
    p.runActive = true;
    p.runStage = 0;
    p.runLoop = 1;
    screens::Hangar& h = open();
    step();
    // Without credits no price button takes focus, so launch comes last and Up from the back
    // button wraps onto it.
    EXPECT_EQ(h.focus.count, 13) << "back, tabs and launch";
    step({UiKey::Up});
    step({UiKey::Ok});
    EXPECT_EQ(g_made, std::vector<std::string>{"Map 0"});
}

TEST_F(Nest, TabsOpenWithATickAndBackLeaves) {
    screens::Hangar& h = open(4);
    h.scroll.offset = 40;
    // Focus 0 is the back button, so tab i sits at 1 + i.
    h.focus.cur = 1 + 4;  // the open tab's button
    step({UiKey::Ok});
    EXPECT_EQ(count(Cue::Tick), 0) << "the open tab again: no tick";
    EXPECT_EQ(h.scroll.offset, 0) << "but its cards go back to the top";
    h.focus.cur = 1 + 9;
    step({UiKey::Ok});
    EXPECT_EQ(h.tab, 9);
    EXPECT_EQ(count(Cue::Tick), 1);
    // Drops the tick from the tab change, so the cues below belong to leaving.
    cues.clear();
    step({UiKey::Back});
    // Going back returns to the menu already there, so no page is made. The title song has to be
    // the last cue, as the menu's music takes over from the nest's.
    EXPECT_EQ(g_made, std::vector<std::string>{});
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.back().cue, Cue::Song);
    EXPECT_EQ(cues.back().arg, static_cast<int>(audio::Song::Title));
}

TEST_F(Nest, BadgesOnClosedTabsThatOfferSomething) {
    // Compares the frame's pixels about each badge with and without the
    // credits for the 60-credit items: the dragonfly tab and the weapons
    // other than the open one (tab 1) light up; sub-weapons and fireflies
    // start at 70.
    auto badgeArea = [&](int i) {
        // The layout must match the frame on screen: 1280 x 720, scale 1 and no run. Badge i is
        // centred 7 pixels in from the right edge of its tab, with the tabs l.tab + 5 apart, and a
        // 7 x 7 block about that point is compared.
        const screens::NestLayout l = screens::nestLayout(1280, 720, 1, false);
        const double x = l.areaX + i * (l.tab + 5) + l.tab - 7, y = 83;
        std::vector<std::uint32_t> px;
        const auto all = frame.canvas.pixels();
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                px.push_back(all[static_cast<int>(y + dy) * 1280 + static_cast<int>(x + dx)]);
        return px;
    };
    open(1);
    std::vector<std::vector<std::uint32_t>> without, with;
    step();
    // All eleven areas are copied before the credits change, because the next step() redraws the
    // same canvas.
    for (int i = 0; i < 11; ++i) without.push_back(badgeArea(i));
    store::progress().credits = 60;
    step();
    for (int i = 0; i < 11; ++i) with.push_back(badgeArea(i));
    for (int i = 0; i < 11; ++i) {
        const bool badge = i == 0 || (i >= 2 && i <= 8);
        EXPECT_EQ(with[i] != without[i], badge) << "tab " << i;
    }
}

TEST_F(Nest, TheAutoplayerBuysThenLaunches) {
    app::testSwitches().bot = true;
    game::Progress& p = store::progress();
    p.runActive = true;
    p.runStage = 3;
    p.credits = 700;
    p.stagesCleared = 3;
    screens::Hangar& h = open(5);
    EXPECT_EQ(h.tab, 5) << "set by the test";
    h.tab = 0;
    testing::internal::CaptureStdout();
    // Twenty frames to the second of game time, so the limit of 1200 frames below allows a minute.
    // The loop normally ends sooner, when the map is made.
    frame.ctx.dt = 0.05;
    std::vector<double> tabChanges;
    int last = 0;
    double t = 0;
    for (int i = 0; i < 1200 && g_made.empty(); ++i) {
        step();
        t += 0.05;
        if (h.tab != last) {
            // The autoplayer may not skip a tab, or affordable items there would be left behind.
            EXPECT_EQ(h.tab, last + 1);
            last = h.tab;
            tabChanges.push_back(t);
        }
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_made, std::vector<std::string>{"Map 0"});
    ASSERT_EQ(tabChanges.size(), 10u);
    // It stays at least 1.8 seconds on a tab, which is 36 frames here. The ten changes are
    // measured against each other; the time before the first is not checked.
    for (std::size_t i = 1; i < tabChanges.size(); ++i)
        EXPECT_GE(tabChanges[i] - tabChanges[i - 1], 1.8 - 1e-9) << "tab " << i + 1;
    EXPECT_NE(out.find("[hangar] bought"), std::string::npos) << out;
    EXPECT_NE(out.find("[bot] nest done, credits left " + std::to_string(p.credits)), std::string::npos) << out;
    for (int tab = 0; tab < 11; ++tab) EXPECT_FALSE(screens::tabOffers(p, tab)) << "left affordable on tab " << tab;
    // The cheapest item costs 60, so with the loop above this confirms that the money ran out.
    EXPECT_LT(p.credits, 60);
}

TEST_F(Nest, WithoutARunTheAutoplayerStays) {
    app::testSwitches().bot = true;
    screens::Hangar& h = open();
    frame.ctx.dt = 0.1;
    // Thirty seconds of game time, ample for ten tab changes of about 1.8 seconds. The autoplayer
    // then rests on the last tab, since there is no run to launch.
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(h.tab, 10);
    EXPECT_TRUE(g_made.empty());
}

// The menu's first Ok on a fresh save, through the map's flight, the
// first level (unhittable, won at once, flown by the autoplayer), its
// tally, the nest and the next flight, to the start of level 2.
// Drawn ahead on another screen's frames, the nest opens with every panel,
// plaque and icon of its first frame cached, and draws that frame as it
// would have cold; so does the first frame of another tab, whose cards are
// of another size. Nothing drawn ahead acts, whatever the frames carry.
TEST_F(Nest, DrawnAheadItOpensPaintedAndTheSame) {
    struct Case {
        int w, h;
        double u;
        bool run;  // a run in progress adds the score row and the launch
    };
    const Case cases[] = {
        {.w = 1280, .h = 720, .u = 1.0, .run = false},
        {.w = 1920, .h = 1080, .u = 1.5, .run = true},
    };
    for (const Case& c : cases) {
        game::Progress& p = store::progress();
        p = game::Progress{};
        p.credits = 5000;
        p.runActive = c.run;
        app::testSwitches().bot = true;  // the autoplayer buys where it may act
        const screens::NestLayout l = screens::nestLayout(c.w, c.h, c.u, c.run);
        // The centre of tab 3. The pointer rests there in the frames that are compared, and the
        // frames drawn ahead click there, which would switch tabs if the nest took the input.
        const double tabX = l.areaX + 3 * (l.tab + 5 * c.u) + 0.5 * l.tab, tabY = 76 * c.u + 0.5 * l.tab;
        // Draws the first frame of a new nest on a new canvas and returns a copy of its bytes, as
        // the canvas is gone on return. The pointer is in the same place each time, so the hover
        // look can't make two frames differ.
        auto firstFrame = [&](int tab) {
            uitest::UiFrame f(c.w, c.h, c.u);
            f.next();
            f.moveTo(tabX, tabY);
            testing::internal::CaptureStdout();
            screens::Hangar nest(1);
            testing::internal::GetCapturedStdout();
            nest.tab = tab;
            nest.update(f.ctx);
            // cairo may still hold drawing back, so the surface is flushed before its memory is
            // read directly.
            cairo_surface_flush(f.canvas.surface);
            const unsigned char* data = cairo_image_surface_get_data(f.canvas.surface);
            return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(f.canvas.surface) * c.h);
        };
        // A weapon's tab: six cards, and the dragonfly with that weapon.
        constexpr int kOther = 4;
        gfx::orn::dropCachedSurfaces();
        gfx::orn::dropTextPictures();
        const std::vector<unsigned char> cold = firstFrame(0);
        // Emptied again, so that this tab is drawn cold as well and can't borrow pictures made for
        // tab 0.
        gfx::orn::dropCachedSurfaces();
        gfx::orn::dropTextPictures();
        const std::vector<unsigned char> coldOther = firstFrame(kOther);

        gfx::orn::dropCachedSurfaces();
        gfx::orn::dropTextPictures();
        cues.clear();
        screens::NestAhead ahead(1);
        uitest::UiFrame other(c.w, c.h, c.u);
        int parts = 0;
        bool more = true;
        while (more) {
            // Each frame carries keys, a click and a held button, and the autoplayer has 5000
            // credits to spend. A part that handled input would leave a trace in the cues, g_made
            // or the credits, which are checked after the loop.
            other.next({UiKey::Ok, UiKey::Right});
            other.click(tabX, tabY);
            other.ctx.mouseDown = true;
            more = ahead.step(other.ctx);
            // Carries out any page change that was asked for, so that it would show up in g_made.
            nav::update(other.ctx);
            ++parts;
            ASSERT_LT(parts, 400) << "drawing ahead never ends";
        }
        EXPECT_GT(parts, 2 * screens::kNestTabs) << "a part per frame, not all at once";
        // Once finished, a further step must stay finished and report no more work.
        EXPECT_FALSE(ahead.step(other.ctx));
        EXPECT_TRUE(cues.empty()) << c.w;
        EXPECT_TRUE(g_made.empty()) << c.w;
        EXPECT_EQ(p.credits, 5000) << c.w;

        // The count of cached pictures serves as the test for a miss: a picture painted anew
        // during the first frame would be added and raise it. Matching pixels alone would not show
        // that.
        const std::size_t cached = gfx::orn::cachedSurfaces();
        const std::vector<unsigned char> warm = firstFrame(0);
        EXPECT_EQ(gfx::orn::cachedSurfaces(), cached) << c.w << ": the first frame painted a picture anew";
        // Compared inside EXPECT_TRUE, so a failure prints one line and not two buffers of over 8
        // million bytes at 1920 x 1080.
        EXPECT_TRUE(warm == cold) << c.w;
        const std::vector<unsigned char> warmOther = firstFrame(kOther);
        EXPECT_EQ(gfx::orn::cachedSurfaces(), cached) << c.w << ": another tab painted a picture anew";
        EXPECT_TRUE(warmOther == coldOther) << c.w;
    }
}

TEST_F(Nest, FromTheMenuToTheSecondLevel) {
    app::TestSwitches& ts = app::testSwitches();
    ts.god = ts.autowin = ts.bot = true;
    ts.at = 95;
    // Replaces the fixture's recorders with the real pages, because here the game itself has to
    // run from one page to the next.
    nav::setFactories(screens::factories());
    testing::internal::CaptureStdout();
    nav::root(nav::Menu, 0);
    frame.ctx.dt = 0.1;
    frame.next();
    nav::update(frame.ctx);
    frame.next({UiKey::Ok});  // "menu.play" has the focus
    nav::update(frame.ctx);
    std::string out;
    // At 0.1 seconds a frame this allows ten minutes of game time; the check below leaves the loop
    // as soon as the second level starts.
    for (int i = 0; i < 6000; ++i) {
        frame.next();
        nav::update(frame.ctx);
        // Reading the captured output also ends the capture, so it is started again unless the
        // goal was found. Looking every 50 frames saves doing that on each one.
        if (i % 50 == 0) {
            out += testing::internal::GetCapturedStdout();
            if (out.find("[stage] start stage 2") != std::string::npos) break;
            testing::internal::CaptureStdout();
        }
    }
    // Without a match the loop ends with a capture still running, so its rest is collected here.
    // After a match there is none open to read.
    if (out.find("[stage] start stage 2") == std::string::npos) out += testing::internal::GetCapturedStdout();
    const char* lines[] = {"[screen] menu",    "[run] new run: stage 1", "[screen] map",
                           "[stage] start stage 1", "[stage] cleared stage 1", "[screen] hangar",
                           "[bot] nest done",  "[screen] map",           "[stage] start stage 2"};
    // Each search starts after the previous match, which enforces the order and lets "[screen]
    // map" be found twice: on the way to the first level and again after the nest.
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " (in this order)\n" << out;
        at = found + 1;
    }
    EXPECT_EQ(store::progress().stagesCleared, 1);
    // runStage counts from 0, so 1 is the second level. It is read from the save file, which must
    // already hold it when that level starts.
    EXPECT_EQ(saved().runStage, 1);
}

}  // namespace
