/*
 * Checks text measuring, drawing, alignment, font coverage and font registration, mostly by
 * drawing the same text two ways and comparing the pixels exactly. A global test environment
 * registers the bundled fonts before the first test, since the measured widths and the families
 * picked depend on them. Coverage is checked by shaping with Pango directly and collecting the
 * font families that were really used. Registration failures are checked in child processes: the
 * binary runs itself again with an environment variable set, and an initialiser reports on stdout
 * and exits before gtest starts.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/core/draw.h"
#include "i18n/i18n.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"
#include "test_draw_canvas.h"

// fontconfig drops parts of its font sets without freeing them, even in a
// program that only registers one file; LeakSanitizer would blame every
// text test for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using testcanvas::alphaOf;
using testcanvas::Canvas;

// Child mode of FontRegistration: register, report, and leave before any
// test runs. Set only by the tests below.
const bool kRegistrationChild = [] {
    // Only the presence of the variable counts, so an empty value also selects child mode. As a
    // namespace-scope initialiser this runs before main.
    if (!std::getenv("TM_FONTS_CHILD")) return false;
    const bool ok = gfx::registerBundledFonts();
    // The application set holds only fonts added by the program itself, so installed system fonts
    // do not affect the count. A null set is reported as 0 fonts.
    FcFontSet* app = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    std::printf("result=%d fonts=%d\n", ok ? 1 : 0, app ? app->nfont : 0);
    // _Exit does not flush stdio buffers; without this the report would be lost when stdout is a
    // pipe.
    std::fflush(stdout);
    std::_Exit(0);
    return true;
}();

// Registers the fonts once for the whole run. The ASSERT makes a failure fatal to the global
// set-up, so gtest does not go on to run tests with other fonts.
class BundledFonts : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(gfx::registerBundledFonts()); }
};
// gtest takes ownership of the environment, so nothing here deletes it. Initialisers run in order
// within a source file, so a child process has already left before this one is reached.
testing::Environment* const kFonts = testing::AddGlobalTestEnvironment(new BundledFonts);

const char* const kLine = "Tarnwick Moltaven Nest";

// Defaults describe plain left-aligned text: a maxWidth of 0 means no limit, and minScale then has
// no effect.
gfx::TextStyle style(double size, double maxWidth = 0, double minScale = 0.6, int align = 0) {
    gfx::TextStyle s;
    s.size = size;
    s.rgb = 0xFF0000;
    s.maxWidth = maxWidth;
    s.minScale = minScale;
    s.align = align;
    return s;
}

// Measuring needs only a context, not room to draw, so a tiny canvas will do. Null skips the
// height.
double widthOf(const std::string& text, const gfx::TextStyle& st) {
    Canvas cv(8, 8);
    double w = 0;
    gfx::measureText(cv.cr, text, st, &w, nullptr);
    return w;
}

// Each call draws on a new canvas of the same size, so two results can be compared pixel by pixel.
// Code that interprets the pixels must use the same 640 by 80.
std::vector<std::uint32_t> drawn(double x, double y, const std::string& text, const gfx::TextStyle& st) {
    Canvas cv(640, 80);
    gfx::drawText(cv.cr, x, y, text, st);
    return cv.pixels();
}

// One shrinking step by maxWidth / width, never below minScale; the result
// must look exactly like the text set at that size without a limit.
TEST(Text, ShrinksOnceToFitButNotBelowMinScale) {
    const double size = 24;
    const double full = widthOf(kLine, style(size));
    // Guards the cases below: with a width near zero, the limits derived from it would prove
    // nothing.
    ASSERT_GT(full, 100);
    struct Case {
        const char* note;
        double maxWidth, minScale, scale;
    };
    // The expected scale is maxWidth / full, clamped to the range minScale to 1. Half the room
    // gives 0.5: with minScale 0.6 the text stays at 0.6 and overruns the limit, with 0.3 it
    // shrinks to 0.5. Limits of zero or below leave the size alone.
    const Case cases[] = {
        {"half the room, held at minScale", full / 2, 0.6, 0.6},
        {"half the room, shrunk to fit", full / 2, 0.3, 0.5},
        {"exactly as wide as allowed", full, 0.3, 1.0},
        {"room to spare", full * 2, 0.3, 1.0},
        {"no limit", 0, 0.3, 1.0},
        {"negative limit", -5, 0.3, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const gfx::TextStyle limited = style(size, c.maxWidth, c.minScale);
        // The reference carries the scaled size and no limit, for example 24 * 0.5 = 12. The
        // comparison is with that size and not with maxWidth, because rounded advances can make
        // the shrunk text slightly wider or narrower than the limit.
        const gfx::TextStyle reference = style(size * c.scale);
        EXPECT_EQ(widthOf(kLine, limited), widthOf(kLine, reference));
        EXPECT_EQ(drawn(10, 10, kLine, limited), drawn(10, 10, kLine, reference));
    }
}

// Alignment moves a 120 px text so that x is its left edge, middle or
// right edge; unknown values align left.
TEST(Text, AlignmentPlacesTheText) {
    // Hinting rounds every advance, so the width jumps with the size: find
    // a word and the smallest size that makes it 120 px wide.
    std::string text;
    double size = 0;
    for (const char* word : {"Nest", "Hangar", "Moltaven", "Wings", "Tarnwick"}) {
        // Bisection keeps hi at a size whose width is at least 120 and lo at one that is narrower.
        // After 24 halvings the 196 between them is down to about 0.00001, so hi sits just above
        // the jump.
        double lo = 4, hi = 200;
        for (int i = 0; i < 24; ++i) {
            const double mid = 0.5 * (lo + hi);
            (widthOf(word, style(mid)) >= 120 ? hi : lo) = mid;
        }
        // A word can jump past the target, say from 119 to 121, and is then passed over for the
        // next one.
        if (widthOf(word, style(hi)) == 120) {
            text = word;
            size = hi;
            break;
        }
    }
    ASSERT_FALSE(text.empty()) << "no word is exactly 120 px wide at any size";
    struct Case {
        int align;
        double x, left;
    };
    // For a width of 120, the middle at 500 puts the left edge at 500 - 60 = 440, and the right
    // edge at 500 puts it at 500 - 120 = 380. Even the left-aligned text ends at 620, inside the
    // 640 px canvas.
    const Case cases[] = {{0, 500, 500}, {1, 500, 440}, {2, 500, 380}, {7, 500, 500}, {-1, 500, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align);
        const auto px = drawn(c.x, 10, text, style(size, 0, 0.6, c.align));
        EXPECT_EQ(px, drawn(c.left, 10, text, style(size)));
        // Comparing two drawings alone would not notice both being shifted alike, so the ink is
        // also checked against absolute positions. The 2 px slack allows for glyphs that reach
        // slightly outside their advance box.
        const testcanvas::Box b = testcanvas::inkBox(px, 640, 80);
        EXPECT_GE(b.x0, c.left - 2);
        EXPECT_LE(b.x1, c.left + 122);
    }
}

TEST(Text, CentredInBothDirections) {
    const gfx::TextStyle st = style(24);
    Canvas probe(8, 8);
    double w = 0, h = 0;
    gfx::measureText(probe.cr, kLine, st, &w, &h);
    Canvas cv(640, 80);
    // Right alignment is passed on purpose: the result must equal a left-aligned drawing at the
    // computed corner, so align must not move centred text.
    gfx::drawTextCentered(cv.cr, 320, 40, kLine, style(24, 0, 0.6, 2));
    EXPECT_EQ(cv.pixels(), drawn(320 - w / 2, 40 - h / 2, kLine, st));
}

TEST(Text, DrawsInItsColourAndNothingForAnEmptyText) {
    const auto px = drawn(10, 10, kLine, style(24));
    ASSERT_FALSE(testcanvas::blank(px));
    for (std::uint32_t p : px) {
        // premultiplied pure red: red equals alpha, no green or blue
        ASSERT_EQ((p >> 16) & 0xFFu, p >> 24);
        ASSERT_EQ(p & 0xFFFFu, 0u);
    }
    EXPECT_TRUE(testcanvas::blank(drawn(10, 10, "", style(24))));
    Canvas cv(640, 80);
    gfx::drawTextCentered(cv.cr, 100, 40, "", style(24));
    EXPECT_TRUE(testcanvas::blank(cv.pixels()));

    // Starting at -1 shows whether both values are really written. An empty text has no width but
    // still has the height of a line.
    double w = -1, h = -1;
    gfx::measureText(cv.cr, "", style(24), &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_GT(h, 20);
}

// A destroyed context's address is handed to the next one: the cached
// layout must take the new context's font options, not keep the old ones.
TEST(Text, FollowsANewContextAtAReusedAddress) {
    cairo_surface_t* first = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 80);
    cairo_t* cr = cairo_create(first);
    cairo_font_options_t* crisp = cairo_font_options_create();
    cairo_font_options_set_antialias(crisp, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, crisp);
    cairo_font_options_destroy(crisp);
    gfx::drawText(cr, 10, 10, kLine, style(24));
    // Kept only for comparison; the context behind it is destroyed on the next line and must not
    // be used through this pointer.
    cairo_t* const firstAddress = cr;
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(first);
    const unsigned char* data = cairo_image_surface_get_data(first);
    // Starts at byte 3, the alpha byte of a little-endian ARGB32 pixel. Without antialiasing a
    // pixel is either fully covered or empty, which shows that the first context's options took
    // effect.
    for (int i = 3; i < 640 * 80 * 4; i += 4) ASSERT_TRUE(data[i] == 0 || data[i] == 255) << "not drawn crisp";
    cairo_surface_destroy(first);

    Canvas second(640, 80);
    // Reuse of the address is up to cairo's allocation, so a different address skips the test
    // rather than failing it.
    if (second.cr != firstAddress) GTEST_SKIP() << "cairo did not reuse the context's address";
    gfx::drawText(second.cr, 10, 10, kLine, style(24));
    const auto px = second.pixels();
    // One partly covered pixel is enough, since drawing without antialiasing produces none.
    bool smooth = false;
    for (std::uint32_t p : px) smooth = smooth || (alphaOf(p) > 0 && alphaOf(p) < 255);
    EXPECT_TRUE(smooth) << "the old context's antialiasing was kept";

    Canvas other(640, 80);
    // second, other and fresh are all alive at once, so their addresses differ and fresh cannot be
    // mistaken for an earlier context. Its drawing is therefore a clean reference for px.
    Canvas fresh(640, 80);
    gfx::drawText(other.cr, 10, 10, "x", style(24));  // moves the cache to another context
    gfx::drawText(fresh.cr, 10, 10, kLine, style(24));
    EXPECT_EQ(px, fresh.pixels());
}

// Splits the comma-separated family list and strips leading spaces, so "A, B" gives "A" and "B".
// Every entry needs a non-space character, otherwise substr throws. Duplicates collapse in the
// set.
std::set<std::string> uiFamilies() {
    std::set<std::string> out;
    std::stringstream list(gfx::kUiFamily);
    std::string family;
    while (std::getline(list, family, ',')) out.insert(family.substr(family.find_first_not_of(' ')));
    return out;
}

// One text can be split into runs drawn by different fonts, hence a set of families.
struct Shaped {
    int unknown = 0;
    std::set<std::string> families;
};

// Lays out text in the interface families and reports what drew it.
class Shaper {
public:
    explicit Shaper(cairo_t* cr) : layout_(pango_cairo_create_layout(cr)) {}
    ~Shaper() { g_object_unref(layout_); }
    // The destructor drops the one reference to the layout, so a copy would release it twice.
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // Font and text are both replaced on each call, so one layout can serve thousands of texts
    // without carrying anything over.
    Shaped shape(const std::string& text, bool bold) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, gfx::kUiFamily);
        // An absolute size is in device units, so the result does not depend on the resolution set
        // for the font map.
        pango_font_description_set_absolute_size(font, 24 * PANGO_SCALE);
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout_, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
        Shaped out;
        out.unknown = pango_layout_get_unknown_glyphs_count(layout_);
        PangoLayoutIter* it = pango_layout_get_iter(layout_);
        do {
            PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
            // The iterator yields a null run at the end of each line. In a do-while loop, continue
            // jumps to the condition, so the iterator still advances.
            if (!run) continue;
            PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
            // The family string belongs to the description, so it is copied into the set before
            // the description is freed.
            out.families.insert(pango_font_description_get_family(used));
            pango_font_description_free(used);
        } while (pango_layout_iter_next_run(it));
        pango_layout_iter_free(it);
        return out;
    }

    // True when every glyph was found, in the interface families only;
    // *why lists what drew the text otherwise.
    bool bundled(const std::string& text, bool bold, std::string* why) {
        static const std::set<std::string> ours = uiFamilies();
        const Shaped s = shape(text, bold);
        bool ok = s.unknown == 0;
        // The list is built on success too, because a text expected to fail needs the explanation
        // when it unexpectedly passes.
        std::string families;
        for (const std::string& f : s.families) {
            ok = ok && ours.count(f) > 0;
            families += f + "; ";
        }
        *why = "unknown glyphs " + std::to_string(s.unknown) + ", families " + families;
        return ok;
    }

private:
    PangoLayout* layout_;
};

// Every script of the game's languages is drawn from the bundled families:
// no missing-glyph boxes, no system font filling in.
TEST(Text, EveryScriptComesFromTheBundledFonts) {
    struct Case {
        const char* langs;
        const char* text;
        bool bundled;
    };
    const Case cases[] = {
        {"ar", "العربية ابدأ اللعبة ٣", true},
        {"fa", "فارسی گ چ پ ژ ۴", true},
        {"ps", "پښتو ځ ښ ډ ړ ګ", true},
        {"ur", "اردو ٹ ڈ ڑ ں ے", true},
        {"he", "עברית שָׁלוֹם", true},
        {"hi mr ne", "हिन्दी खेल शुरू करें मराठी ळ नेपाली", true},
        {"bn", "বাংলা খেলা শুরু", true},
        {"pa", "ਪੰਜਾਬੀ ਖੇਡ", true},
        {"gu", "ગુજરાતી રમત", true},
        {"ta", "தமிழ் விளையாடு", true},
        {"te", "తెలుగు ఆట", true},
        {"kn", "ಕನ್ನಡ ಆಟ", true},
        {"ml", "മലയാളം കളി", true},
        {"si", "සිංහල ක්‍රීඩාව", true},
        {"th", "ไทย เริ่มเกม", true},
        {"lo", "ລາວ ເລີ່ມເກມ", true},
        {"km", "ខ្មែរ ចាប់ផ្ដើម", true},
        {"my", "မြန်မာ ကစားမည်", true},
        {"am", "አማርኛ ጨዋታ ጀምር", true},
        {"hy", "Հայերեն Խաղ", true},
        {"ka", "ქართული თამაში", true},
        {"ja", "日本語 ゲームを始める。", true},
        {"ko", "한국어 게임 시작", true},
        {"zh", "中文 开始游戏", true},
        {"zh_TW", "正體中文 開始遊戲", true},
        {"el", "Ελληνικά Παιχνίδι", true},
        {"ru uk bg sr mk be", "Русский Українська Ґґ Її Български Српски Ђђ Љљ Македонски Ѓѓ Ќќ Беларуская Ўў", true},
        {"kk ky tg mn", "Қазақ әғқңөұүһі Кыргызча Тоҷикӣ ҳҷӯ Монгол өү", true},
        {"vi", "Tiếng Việt ằẳẵặ ỹ", true},
        {"yo ig ha", "Yorùbá ẹ̀ ọ́ ṣ Asụsụ Igbo ị ụ ṅ Hausa ƙ ɗ ɓ ƴ", true},
        {"az tr tk uz", "Azərbaycan Türkçe Türkmen ň ž ý Oʻzbek gʻ", true},
        {"cs hu pl is ro de da", "Čeština Ő ű Łódź Þ ð Română ș ț ß Ø Æ", true},
        {"punctuation", "« » „ “ ” ‘ ’ … – — • ° × ·", true},
        // A script none of the bundled fonts has: the check must see it.
        {"chr (not bundled)", "ᏣᎳᎩ", false},
    };
    // Pins the number of distinct families in kUiFamily; adding or removing one means updating
    // this number.
    ASSERT_EQ(uiFamilies().size(), 20u);
    Canvas cv(8, 8);
    Shaper shaper(cv.cr);
    for (const Case& c : cases) {
        // Bold and regular can resolve to different fonts, so one passing says nothing about the
        // other.
        for (bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.langs << (bold ? " bold" : ""));
            std::string why;
            EXPECT_EQ(shaper.bundled(c.text, bold, &why), c.bundled) << why;
        }
        // The shaper bypasses gfx, so this also takes the text through gfx::drawText and requires
        // visible ink.
        if (c.bundled) {
            EXPECT_FALSE(testcanvas::blank(drawn(10, 10, c.text, style(24))));
        }
    }
}

// Keys of the reference language file: one "key<TAB>text" a line.
std::vector<std::string> textKeys() {
    // Only the part before the first tab is kept; blank lines, lines starting with # and lines
    // without a tab are skipped. An unreadable file gives an empty list, which the caller's
    // minimum count catches.
    std::vector<std::string> keys;
    std::ifstream in(std::string(TM_SOURCE_DIR) + "/src/i18n/lang/en.tsv");
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        keys.push_back(line.substr(0, tab));
    }
    return keys;
}

// What the player can actually be shown: every text of every language and
// the language names of the picker, in regular and bold.
TEST(Text, EveryTextOfEveryLanguageComesFromTheBundledFonts) {
    const std::vector<std::string> keys = textKeys();
    ASSERT_GT(keys.size(), 400u);
    ASSERT_EQ(i18n::languages().size(), 83u);
    Canvas cv(8, 8);
    Shaper shaper(cv.cr);
    std::vector<std::string> failures;
    for (const i18n::Language& lang : i18n::languages()) {
        // The language is global state that i18n::T reads, so it must be set before the texts are
        // fetched. The check after it stops a fallback language from being tested under the wrong
        // name.
        i18n::setLanguage(lang.code);
        ASSERT_EQ(i18n::effectiveLanguage(), lang.code);
        std::vector<std::pair<std::string, std::string>> texts = {{"(name)", lang.name}};
        for (const std::string& key : keys) texts.emplace_back(key, i18n::T(key.c_str()));
        for (const auto& [key, text] : texts) {
            for (bool bold : {false, true}) {
                std::string why;
                if (!shaper.bundled(text, bold, &why))
                    failures.push_back(lang.code + " " + key + (bold ? " (bold): " : ": ") + text + " -- " + why);
            }
        }
    }
    std::string report;
    // The report is capped at 30 entries, since one missing glyph can affect many texts; the
    // message still gives the full count.
    for (size_t i = 0; i < failures.size() && i < 30; ++i) report += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " texts fall outside the bundled fonts:\n" << report;
}

// Fonts are found through the asset directory; a file fontconfig refuses
// is named once on stderr and the others are still registered.
TEST(FontRegistration, NamesEachFileItCannotRegister) {
    const std::vector<std::string> files = {
        "DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
        "TarnwickMoltavenCJK.otf", "TarnwickMoltavenArabic.ttf", "TarnwickMoltavenHebrew.ttf",
        "TarnwickMoltavenDevanagari.ttf", "TarnwickMoltavenBengali.ttf", "TarnwickMoltavenThai.ttf",
        "TarnwickMoltavenEthiopic.ttf", "TarnwickMoltavenArmenian.ttf", "TarnwickMoltavenGeorgian.ttf",
        "TarnwickMoltavenKhmer.ttf", "TarnwickMoltavenLao.ttf", "TarnwickMoltavenMyanmar.ttf",
        "TarnwickMoltavenSinhala.ttf", "TarnwickMoltavenTamil.ttf", "TarnwickMoltavenTelugu.ttf",
        "TarnwickMoltavenKannada.ttf", "TarnwickMoltavenMalayalam.ttf", "TarnwickMoltavenGujarati.ttf",
        "TarnwickMoltavenGurmukhi.ttf",
    };
    struct Case {
        const char* missing;  // null: every file present
        bool garbage;         // the file is there but is no font
    };
    // Covers a complete set, an absent file and a file that exists but cannot be parsed.
    const Case cases[] = {{nullptr, false}, {"TarnwickMoltavenThai.ttf", false}, {"TarnwickMoltavenLao.ttf", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing ? c.missing : "none missing");
        testsupport::TempDir dir;
        const std::string fonts = dir / "assets/fonts";
        ASSERT_EQ(std::system(("mkdir -p '" + fonts + "'").c_str()), 0);
        for (const std::string& f : files) {
            const std::string target = fonts + "/" + f;
            // The chosen file is never linked: it is either left out or replaced by plain text.
            if (c.missing && f == c.missing) {
                if (c.garbage) testsupport::writeText(target, "not a font\n");
                continue;
            }
            const std::string from = std::string(TM_BINARY_DIR) + "/assets/fonts/" + f;
            ASSERT_EQ(::symlink(from.c_str(), target.c_str()), 0) << target;
        }
        testsupport::RunOptions opt;
        // Without this variable the child would run the whole suite, including this test, and
        // start children of its own.
        opt.env["TM_FONTS_CHILD"] = "1";
        opt.env["OVMOLTAVEN_ASSET_DIR"] = dir.path();
        opt.env["SNAP"] = std::nullopt;
        opt.env["APPDIR"] = std::nullopt;
        // The child execs this very binary again.
        const testsupport::RunResult r = testsupport::run({"/proc/self/exe"}, opt);
        // The child exits with 0 even when registration fails; its verdict is in the printed
        // result, so another status means it never got that far.
        ASSERT_EQ(r.status, 0) << r.err;

        // Only lines beginning with the font prefix are kept, so other output on stderr does not
        // disturb the comparison.
        std::vector<std::string> fontLines;
        std::istringstream err(r.err);
        for (std::string line; std::getline(err, line);)
            if (line.rfind("[fonts]", 0) == 0) fontLines.push_back(line);
        if (c.missing) {
            // One of 21 files fails, so the overall result is 0 while the other 20 are still
            // registered. Comparing the whole list also fails if the file is named twice.
            EXPECT_EQ(r.out, "result=0 fonts=20\n");
            EXPECT_EQ(fontLines, std::vector<std::string>{"[fonts] could not register " + fonts + "/" + c.missing});
        } else {
            EXPECT_EQ(r.out, "result=1 fonts=21\n");
            EXPECT_TRUE(fontLines.empty());
        }
    }
}

}  // namespace
