// The about screen (the dragonfly's figure of eight, its laps and flashes,
// the version line, the links and the way on) and the licences screen (its
// rows, layout, the way back, and that every row is something this build
// really loads).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/links.h"
#include "screens/about.h"
#include "screens/licenses.h"
#include "screens/screens.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

constexpr double kLap = 2 * 3.14159265358979323846 / 0.35;  // 17.95 s

TEST(AboutMotion, EightLapsThenTheLooksComeRound) {
    struct Case {
        double t;
        int lap;
    };
    const Case cases[] = {{.t = 0, .lap = 0},          {.t = kLap - 0.01, .lap = 0}, {.t = kLap + 0.01, .lap = 1},
                          {.t = 143.5, .lap = 7},      {.t = 143.7, .lap = 0},       {.t = 9 * kLap + 1, .lap = 1}};
    for (const Case& c : cases) EXPECT_EQ(screens::aboutLap(c.t), c.lap) << c.t;
}

TEST(AboutMotion, EachLapOpensWithAFlashOfSixTenths) {
    struct Case {
        double t;
        double flash;
    };
    const Case cases[] = {{.t = 0, .flash = 1},           {.t = 0.3, .flash = 0.5},        {.t = 0.6, .flash = 0},
                          {.t = 5, .flash = 0},           {.t = kLap + 0.15, .flash = 0.75}, {.t = 3 * kLap - 0.1, .flash = 0}};
    for (const Case& c : cases) EXPECT_NEAR(screens::aboutFlash(c.t), c.flash, 1e-6) << c.t;
}

// The figure widens with the window but keeps 500 of the 800 units of
// height, and the heading follows the flight.
TEST(AboutMotion, TheFigureWidensButKeepsItsHeight) {
    for (double viewW : {1000.0, 4000.0}) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (double tau = 0; tau < kLap; tau += 0.01) {
            const game::Vec2 p = screens::aboutPath(tau, viewW);
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        EXPECT_NEAR(x0, 0.1 * viewW, 0.01 * viewW) << viewW;
        EXPECT_NEAR(x1, 0.9 * viewW, 0.01 * viewW) << viewW;
        EXPECT_NEAR(y0, 180, 0.5) << viewW;
        EXPECT_NEAR(y1, 680, 0.5) << viewW;
    }
    // At tau 0 it flies right and down (140 and 175 units a second); a
    // quarter lap on, straight up.
    EXPECT_NEAR(screens::aboutHeading(0, 1000), 51.3, 0.5);
    EXPECT_NEAR(screens::aboutHeading(kLap / 4, 1000), -90, 2);
}

TEST(AboutScreen, VersionLineNamesVersionAndBuild) {
    i18n::setLanguage("en");
    EXPECT_EQ(screens::aboutVersionLine(), "Version 1.0.3 \u00b7 Build 1293");
}

std::vector<std::string> g_opened;
int recordOpen(const std::string& uri) {
    g_opened.push_back(uri);
    return 0;
}

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::setLanguage("en");
        navtest::start(f.ctx);
        g_opened.clear();
        platform::testing::setUriOpener(recordOpen);
        testing::internal::CaptureStdout();
        about = screens::makeAbout();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        platform::testing::setUriOpener(nullptr);
        nav::clear();
    }
    void frame() {
        about->update(f.ctx);
        nav::update(f.ctx);
    }
    // The buttons at 1280 x 720, u = 1: the two links side by side 334 down,
    // the licences 466 down.
    static constexpr double kLinkY = 334 + 17, kMailX = 640 - 137, kSiteX = 640 + 137, kLicencesY = 466 + 23;
    UiFrame f{1280, 720, 1.0};
    std::unique_ptr<app::Screen> about;
};

TEST_F(AboutTest, LinksOpenOnlyWhenActivated) {
    f.next();
    f.moveTo(kMailX, kLinkY);
    frame();
    f.next();
    f.moveTo(kSiteX, kLinkY);
    f.ctx.mouseDown = f.ctx.mousePressed = true;
    frame();
    EXPECT_TRUE(g_opened.empty()) << "hover and press open nothing";

    f.next();
    f.click(kMailX, kLinkY);
    frame();
    // The focus goes from the back button over the mail link to the web
    // site, one step a frame.
    f.next({UiKey::Down});
    frame();
    f.next({UiKey::Down});
    frame();
    f.next({UiKey::Ok});
    frame();
    const std::vector<std::string> expect{std::string("mailto:") + platform::supportMailbox(), platform::website()};
    EXPECT_EQ(g_opened, expect);
    EXPECT_TRUE(navtest::g_made.empty());
}

TEST_F(AboutTest, TheLicencesButtonCoversIt) {
    f.next();
    f.click(640, kLicencesY);
    frame();
    EXPECT_EQ(navtest::g_made, std::vector<std::string>{"Licenses 0"});
    EXPECT_TRUE(g_opened.empty());
}

TEST_F(AboutTest, TheFrameIsTheSameAtTheSameTime) {
    f.next();
    frame();
    const auto first = f.canvas.pixels();
    f.next();
    f.ctx.time -= f.ctx.dt;
    frame();
    EXPECT_EQ(first, f.canvas.pixels());
    EXPECT_FALSE(testcanvas::blank(first));
}

// The page's two sentences under the credits are read in the player's
// language: every language has its own words for them.
TEST(AboutScreen, ItsSentencesAreTranslated) {
    i18n::setLanguage("en");
    const std::string tagline = i18n::T("about.tagline"), music = i18n::T("about.music_credit");
    EXPECT_NE(tagline, "about.tagline");
    EXPECT_NE(music, "about.music_credit");
    for (const i18n::Language& l : i18n::languages()) {
        if (l.code == "en") continue;
        i18n::setLanguage(l.code);
        EXPECT_NE(i18n::T("about.tagline"), tagline) << l.code;
        EXPECT_NE(i18n::T("about.music_credit"), music) << l.code;
    }
    i18n::setLanguage("en");
}

TEST(Licenses, EveryRowNamesItsComponentLicenceAndHomePage) {
    const auto rows = screens::licensedComponents();
    EXPECT_EQ(rows.size(), 36u);
    for (const screens::Component& c : rows) {
        SCOPED_TRACE(c.name);
        EXPECT_STRNE(c.name, "");
        EXPECT_STRNE(c.licence, "");
        EXPECT_STRNE(c.homePage, "");
        EXPECT_EQ(std::string(c.homePage).find("://"), std::string::npos) << "no scheme";
    }
}

TEST(Licenses, ColumnAndContentHeight) {
    struct Case {
        double w, u;
        double width;
    };
    const Case cases[] = {
        {.w = 1280, .u = 1, .width = 720},
        {.w = 799, .u = 1, .width = 719},
        {.w = 700, .u = 1, .width = 620},
        {.w = 2560, .u = 2, .width = 1440},
        {.w = 1000, .u = 1.5, .width = 880},
    };
    for (const Case& c : cases) {
        const screens::LicensesLayout l = screens::licensesLayout(c.w, c.u);
        EXPECT_DOUBLE_EQ(l.width, c.width) << c.w << " at " << c.u;
        EXPECT_DOUBLE_EQ(l.x, (c.w - c.width) / 2);
        // 36 panels of 52u, 8u apart, under the two intro lines.
        EXPECT_DOUBLE_EQ(l.contentHeight, 2236 * c.u);
    }
}

// Every screen a recorder but the licences, which are the real screen.
void startWithTheLicenses(UiFrame& f) {
    navtest::start(f.ctx);
    nav::Factories table = navtest::recordersOf(std::make_integer_sequence<int, nav::kIdCount>{});
    table[nav::Licenses] = [](int) { return screens::makeLicenses(); };
    nav::setFactories(table);
}

TEST(Licenses, BackReturnsToTheAboutScreen) {
    UiFrame f;
    startWithTheLicenses(f);
    testing::internal::CaptureStdout();
    nav::push(nav::About);
    nav::update(f.ctx);
    nav::push(nav::Licenses);
    nav::update(f.ctx);
    f.next({UiKey::Back});
    nav::update(f.ctx);
    navtest::g_ran.clear();
    f.next();
    nav::update(f.ctx);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[screen] licenses\n");
    EXPECT_EQ(navtest::g_ran, std::vector<std::string>{"About"});
    nav::clear();
}

TEST(Licenses, KeysScrollTheList) {
    struct Case {
        const char* note;
        std::vector<UiKey> keys;
        bool next, prev;
        double from, to;
    };
    // At u = 1 a row is 60 and a page of a 636-high viewport 576; the
    // content is 2236, so the list ends at 1600.
    const Case cases[] = {
        {.note = "Down, a row", .keys = {UiKey::Down}, .next = false, .prev = false, .from = 0, .to = 60},
        {.note = "held Down, still one row", .keys = {UiKey::Down, UiKey::Down, UiKey::Down}, .next = false,
         .prev = false, .from = 120, .to = 180},
        {.note = "Up, a row", .keys = {UiKey::Up}, .next = false, .prev = false, .from = 200, .to = 140},
        {.note = "Up at the top", .keys = {UiKey::Up}, .next = false, .prev = false, .from = 0, .to = 0},
        {.note = "PageDown, a page", .keys = {}, .next = true, .prev = false, .from = 60, .to = 636},
        {.note = "PageDown near the end", .keys = {}, .next = true, .prev = false, .from = 1500, .to = 1600},
        {.note = "PageUp, a page", .keys = {}, .next = false, .prev = true, .from = 1600, .to = 1024},
        {.note = "Down at the end", .keys = {UiKey::Down}, .next = false, .prev = false, .from = 1600, .to = 1600},
        {.note = "no key keeps a drag's overshoot", .keys = {UiKey::Ok}, .next = false, .prev = false, .from = -30,
         .to = -30},
    };
    for (const Case& c : cases) {
        app::Ctx ctx;
        ctx.uiScale = 1;
        ctx.keys = c.keys;
        ctx.next = c.next;
        ctx.prev = c.prev;
        EXPECT_DOUBLE_EQ(screens::licensesKeyScroll(ctx, c.from, 636, 2236), c.to) << c.note;
    }
}

// The list itself moves under Down and comes back under Up.
TEST(Licenses, TheListMovesUnderTheKeys) {
    i18n::setLanguage("en");
    UiFrame f;
    startWithTheLicenses(f);
    testing::internal::CaptureStdout();
    nav::push(nav::Licenses);
    nav::update(f.ctx);
    testing::internal::GetCapturedStdout();
    // The column below the intro, away from the back button's pulsing frame.
    auto column = [&f] {
        const std::vector<std::uint32_t> px = f.canvas.pixels();
        return std::vector<std::uint32_t>(px.begin() + 200 * 1280, px.begin() + 700 * 1280);
    };
    f.next();
    nav::update(f.ctx);
    const auto top = column();
    f.next({UiKey::Down});
    nav::update(f.ctx);
    EXPECT_NE(column(), top);
    f.next({UiKey::Up});
    nav::update(f.ctx);
    EXPECT_EQ(column(), top);
    f.next();
    f.ctx.next = true;
    nav::update(f.ctx);
    EXPECT_NE(column(), top);
    nav::clear();
}

// The long German intro in the narrowest window stays inside its column,
// clear of the viewport's edges, which would cut its first and last letters.
TEST(Licenses, TheIntroStaysInItsColumn) {
    i18n::setLanguage("de");
    UiFrame f(820, 460, 0.7);
    startWithTheLicenses(f);
    testing::internal::CaptureStdout();
    nav::push(nav::Licenses);
    nav::update(f.ctx);
    testing::internal::GetCapturedStdout();
    f.next();
    nav::update(f.ctx);
    const screens::LicensesLayout l = screens::licensesLayout(820, 0.7);
    // The intro's light grey-blue letters, in the band of its line.
    int left = 820, right = -1;
    for (int y = 52; y < 68; ++y) {
        for (int x = 0; x < 820; ++x) {
            const testcanvas::Colour c = testcanvas::colourOf(f.canvas.at(x, y));
            if (c.r + c.g + c.b < 330 || c.b <= c.r) continue;  // not the gold thumb
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_LE(left, right) << "no intro drawn";
    EXPECT_GE(left, l.x);
    EXPECT_LE(right, l.x + l.width);
    nav::clear();
    i18n::setLanguage("en");
}

// The libraries the dynamic linker loads for the game.
std::string linkedLibraries() {
    const std::string cmd = std::string("ldd '") + TM_GAME_BIN + "'";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// Each row is loaded by the game (one of its libraries shows in ldd) or
// shipped with it (a font file in the build's assets). A new row needs its
// evidence here.
TEST(Licenses, EveryRowIsInThisBuild) {
    const std::map<std::string, std::vector<std::string>> libraries = {
        {"SDL2", {"libSDL2-2.0.so"}},
        {"Cairo", {"libcairo.so"}},
        {"Pango", {"libpango-1.0.so", "libpangocairo-1.0.so"}},
        {"GLib / GObject / GIO", {"libglib-2.0.so", "libgobject-2.0.so", "libgio-2.0.so"}},
        {"HarfBuzz", {"libharfbuzz.so"}},
        {"FreeType", {"libfreetype.so"}},
        {"Fontconfig", {"libfontconfig.so"}},
        {"FriBidi", {"libfribidi.so"}},
        {"Pixman", {"libpixman-1.so"}},
        {"libpng", {"libpng16.so"}},
        {"zlib", {"libz.so"}},
        {"PulseAudio (client)", {"libpulse.so"}},
        {"ALSA (libasound)", {"libasound.so"}},
        {"libsndfile", {"libsndfile.so"}},
        {"libogg / libvorbis", {"libogg.so", "libvorbis.so"}},
        {"FLAC", {"libFLAC.so"}},
        {"Opus", {"libopus.so"}},
        {"mpg123", {"libmpg123.so"}},
        {"LAME (libmp3lame)", {"libmp3lame.so"}},
        {"libsamplerate", {"libsamplerate.so"}},
        {"libasyncns", {"libasyncns.so"}},
        {"libdecor", {"libdecor-0.so"}},
        {"X.Org client libraries (Xlib, XCB)", {"libX11.so", "libxcb.so"}},
        {"Graphite2", {"libgraphite2.so"}},
        {"libthai / libdatrie", {"libthai.so", "libdatrie.so"}},
        {"PCRE2", {"libpcre2-8.so"}},
        {"libffi", {"libffi.so"}},
        {"libselinux", {"libselinux.so"}},
        {"Expat", {"libexpat.so"}},
        {"util-linux (libblkid, libmount)", {"libblkid.so", "libmount.so"}},
        {"XZ Utils (liblzma)", {"liblzma.so"}},
        {"Wayland (client libraries)", {"libwayland-client.so"}},
        {"Brotli", {"libbrotlicommon.so"}},
        {"libsodium", {"libsodium.so"}},
    };
    const std::map<std::string, std::string> fonts = {
        {"DejaVu Sans", "DejaVuSans.ttf"},
        {"Noto Sans", "TarnwickMoltavenCJK.otf"},
    };
    const std::string ldd = linkedLibraries();
    ASSERT_NE(ldd.find("libc.so"), std::string::npos) << ldd;
    for (const screens::Component& c : screens::licensedComponents()) {
        SCOPED_TRACE(c.name);
        if (auto lib = libraries.find(c.name); lib != libraries.end()) {
            for (const std::string& so : lib->second) EXPECT_NE(ldd.find(so), std::string::npos) << so;
        } else if (auto font = fonts.find(c.name); font != fonts.end()) {
            EXPECT_TRUE(platform::fs::isFile(std::string(TM_BINARY_DIR) + "/assets/fonts/" + font->second));
        } else {
            ADD_FAILURE() << "no library or font stands for this row";
        }
    }
}

}  // namespace
