/*
 * Checks language selection and text lookup against the generated tables. The tests choose a
 * language with i18n::setLanguage, sometimes after setEnv has arranged the locale variables, and
 * compare the public calls with the raw KEYS and LANGS arrays. keyIndex and row scan those arrays
 * linearly, so expected values do not depend on the lookup under test. Environment and chosen
 * language outlive a single test, so a test that depends on the language sets it first, and the
 * fixture clears the variables afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "i18n/i18n.h"
#include "i18n/i18n_data.h"
#include "support/alloc_counter.h"

namespace {

using i18n_data::KEYS;
using i18n_data::kKeyCount;
using i18n_data::kLangCount;
using i18n_data::LANGS;

// A null member means the variable is unset, while "" means it is set but empty. Cases written as
// {} leave all four unset. The order of the members is the order of the initialisers in the case
// table.
struct Env {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
};

// Touches all four variables on each call, so nothing from the previous case or from the shell
// that started the tests leaks in.
void setEnv(const Env& env) {
    const std::pair<const char*, const char*> vars[] = {
        {"LANGUAGE", env.language}, {"LC_ALL", env.lcAll}, {"LC_MESSAGES", env.lcMessages}, {"LANG", env.lang}};
    for (const auto& [name, value] : vars) {
        if (value) {
            // The 1 overwrites a value that already exists; with 0 an inherited one would survive.
            // An empty string also takes this branch, as only the pointer is tested.
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
}

// Works even if the table is out of order. Returns -1 for an absent key, so callers must check the
// result before indexing with it.
int keyIndex(const char* key) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (std::strcmp(KEYS[i], key) == 0) return i;
    }
    return -1;
}

// A reference has to refer to something, so an unknown code records a failure and yields the first
// row. ASSERT macros cannot be used here, since they return without a value.
const i18n_data::LangRow& row(const char* code) {
    for (const auto& r : LANGS) {
        if (std::strcmp(r.code, code) == 0) return r;
    }
    ADD_FAILURE() << "no language " << code;
    return LANGS[0];
}

// The argument types a printf format consumes; "?" for a malformed
// conversion. Width and precision stars take an int of their own.
std::vector<std::string> conversions(const char* s) {
    // Kept in the order of the arguments: "%s · Build %d" gives {"s", "int"}, and "%*.2f" gives
    // {"int", "double"}.
    std::vector<std::string> out;
    for (const char* p = s; (p = std::strchr(p, '%')); ) {
        ++p;
        // "%%" takes no argument. Skipping both characters keeps the second one from starting a
        // conversion, so "100%% at level %d" gives just {"int"}.
        if (*p == '%') {
            ++p;
            continue;
        }
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        if (*p == '*') {
            out.push_back("int");
            ++p;
        }
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                out.push_back("int");
                ++p;
            }
            while (*p >= '0' && *p <= '9') ++p;
        }
        std::string length;
        while (*p && std::strchr("hljztL", *p)) length += *p++;
        // A short or char passed through varargs is promoted to int, so %hd and %d take the same
        // argument.
        if (length == "h" || length == "hh") length.clear();
        // At the end of the string p stays on the terminator, so the next search stops there
        // instead of running past it.
        const char c = *p ? *p++ : '\0';
        // strchr also finds the terminator of its own string, so without the test of c a text
        // ending in a bare "%" would count as "int" instead of "?".
        if (std::strchr("di", c) && c) {
            out.push_back(length + "int");
        } else if (std::strchr("ouxX", c) && c) {
            out.push_back(length + "unsigned");
        } else if (std::strchr("fFeEgGaA", c) && c) {
            out.push_back(length + "double");
        } else if (c == 's' || c == 'c' || c == 'p') {
            out.push_back(length + c);
        } else {
            out.push_back("?");
        }
    }
    return out;
}

class I18n : public ::testing::Test {
protected:
    // Clears the variables rather than restoring them. The chosen language is left as the test set
    // it.
    void TearDown() override { setEnv({nullptr, nullptr, nullptr, nullptr}); }
};

TEST_F(I18n, ResolvesSettingAndEnvironment) {
    struct Case {
        const char* setting;
        Env env;
        const char* expected;
        const char* note;
    };
    // The rows that expect "en" while LANG names a translated language show that the search ends
    // at the first variable that is neither empty nor exactly C or POSIX, even when no table
    // matches it.
    const Case cases[] = {
        {"auto", {"pt_BR:en", nullptr, nullptr, nullptr}, "pt", "only the first entry of LANGUAGE counts"},
        {"auto", {nullptr, nullptr, nullptr, "zh_HK.UTF-8"}, "zh_TW", "Hong Kong writes traditional"},
        {"auto", {nullptr, nullptr, nullptr, "zh_Hant_TW"}, "zh_TW", "script tag"},
        {"auto", {nullptr, nullptr, nullptr, "zh_CN"}, "zh", "region falls back to the language"},
        {"auto", {nullptr, nullptr, nullptr, "nn_NO"}, "nb", "nynorsk reads bokmål"},
        {"auto", {nullptr, nullptr, nullptr, "fil_PH"}, "tl", "Filipino"},
        {"auto", {nullptr, nullptr, nullptr, "sr@latin"}, "sr", "modifier dropped"},
        {"auto", {nullptr, nullptr, nullptr, "de-AT"}, "de", "dash as separator"},
        {"auto", {nullptr, "C", nullptr, "fr_FR.UTF-8"}, "fr", "C is skipped"},
        {"auto", {nullptr, "POSIX", nullptr, "fr_FR.UTF-8"}, "fr", "POSIX is skipped"},
        {"auto", {"", nullptr, nullptr, "fr_FR.UTF-8"}, "fr", "empty is skipped"},
        {"auto", {nullptr, "C.UTF-8", nullptr, "fr_FR.UTF-8"}, "en", "C.UTF-8 qualifies and stops the search"},
        {"auto", {"xx_YY", nullptr, nullptr, "de_DE"}, "en", "the first usable variable decides"},
        {"auto", {nullptr, nullptr, "it_IT.UTF-8", "de_DE"}, "it", "LC_MESSAGES before LANG"},
        {"auto", {nullptr, nullptr, nullptr, nullptr}, "en", "no locale at all"},
        {"", {nullptr, nullptr, nullptr, "ja_JP.eucJP"}, "ja", "empty setting means auto"},
        {"zh_Hant_TW", {nullptr, nullptr, nullptr, "de_DE"}, "zh_TW", "a setting ignores the environment"},
        {"zh_MO", {}, "zh_TW", ""},
        {"zh_Hant", {}, "zh_TW", ""},
        {"zh_CN", {}, "zh", ""},
        {"nn_NO", {}, "nb", ""},
        {"no", {}, "nb", ""},
        {"fil_PH", {}, "tl", ""},
        {"sr@latin", {}, "sr", ""},
        {"de-AT", {}, "de", ""},
        {"zh_TW", {}, "zh_TW", "exact code with a region"},
        {"DE", {nullptr, nullptr, nullptr, "fr_FR"}, "en", "matching is case-sensitive"},
        {"xx", {nullptr, nullptr, nullptr, "fr_FR"}, "en", "unknown code"},
        {"@euro", {}, "en", "nothing left after the cut"},
    };
    for (const Case& c : cases) {
        setEnv(c.env);
        i18n::setLanguage(c.setting);
        EXPECT_EQ(i18n::effectiveLanguage(), c.expected) << "setting '" << c.setting << "': " << c.note;
        // language() gives back the setting, not what it resolved to: "DE" stays "DE" although the
        // effective language is "en". An empty setting reads as "auto".
        EXPECT_EQ(i18n::language(), *c.setting ? c.setting : "auto") << c.setting;
    }
}

TEST_F(I18n, RtlAndDecimalSeparatorFollowTheLanguage) {
    struct Case {
        const char* code;
        bool rtl;
        char separator;
    };
    // The unknown "xx" comes right after "fr", so a comma left over from French would show up
    // here.
    const Case cases[] = {{"he", true, '.'}, {"en", false, '.'}, {"de", false, ','}, {"zh_TW", false, '.'},
                          {"ar", true, ','}, {"fr", false, ','}, {"xx", false, '.'}};
    for (const Case& c : cases) {
        i18n::setLanguage(c.code);
        EXPECT_EQ(i18n::rtl(), c.rtl) << c.code;
        EXPECT_EQ(i18n::decimalSeparator(), c.separator) << c.code;
    }
}

TEST_F(I18n, LookupFindsEveryKeyInEveryLanguage) {
    for (const auto& r : LANGS) {
        i18n::setLanguage(r.code);
        ASSERT_EQ(i18n::effectiveLanguage(), r.code);
        for (int i = 0; i < kKeyCount; ++i) {
            // A copy, so the search compares text, not pointers.
            const std::string key = KEYS[i];
            // Both sides are C string pointers, so this compares addresses: T must return the
            // table's own string.
            ASSERT_EQ(i18n::T(key.c_str()), r.values[i]) << r.code << " " << key;
        }
    }
}

TEST_F(I18n, LookupEdges) {
    i18n::setLanguage("en");
    EXPECT_STREQ(i18n::T("about.licenses"), "Licences");
    EXPECT_STREQ(i18n::T("world.9_sub"), row("en").values[kKeyCount - 1]);
    EXPECT_STREQ(i18n::T("menu.play"), "Play");
    EXPECT_STREQ(i18n::T(nullptr), "");
    // Missing keys come back as the very pointer given, on both sides of
    // the table and between neighbours.
    for (const char* key : {"", "a", "about", "about.licenses.x", "menu.playx", "world.9_subx", "zzz", "Menu.play"}) {
        // Compares addresses on purpose; EXPECT_STREQ would also accept a copy of the key.
        EXPECT_EQ(i18n::T(key), key) << '"' << key << '"';
    }
    i18n::setLanguage("de");
    EXPECT_STREQ(i18n::T("menu.play"), "Spielen");
    EXPECT_STREQ(i18n::T("common.back"), "Zurück");
}

TEST_F(I18n, LookupAllocatesNothing) {
    i18n::setLanguage("de");
    const std::string copy = "hud.stage_n";
    // Read after setLanguage and the copy, so that their allocations are not counted.
    const long before = testsupport::allocations();
    const char* sink = nullptr;
    for (int i = 0; i < 1000; ++i) {
        sink = i18n::T(KEYS[i % kKeyCount]);
        sink = i18n::T("no.such.key");
        sink = i18n::T(copy.c_str());
        sink = i18n::T(nullptr);
    }
    EXPECT_EQ(testsupport::allocations() - before, 0);
    EXPECT_NE(sink, nullptr);
}

TEST_F(I18n, TablesAreCompleteAndSorted) {
    ASSERT_EQ(kLangCount, 83);
    ASSERT_EQ(kKeyCount, 468);
    EXPECT_STREQ(KEYS[0], "about.licenses");
    EXPECT_STREQ(KEYS[(kKeyCount - 1) / 2], "pause.resume");  // the search's first probe
    EXPECT_STREQ(KEYS[kKeyCount - 1], "world.9_sub");
    // Strictly less, so a duplicate key fails as well as a misplaced one.
    for (int i = 1; i < kKeyCount; ++i) {
        EXPECT_LT(std::strcmp(KEYS[i - 1], KEYS[i]), 0) << KEYS[i - 1] << " / " << KEYS[i];
    }
    for (const auto& r : LANGS) {
        ASSERT_NE(r.values, nullptr) << r.code;
        EXPECT_TRUE(r.name && *r.name) << r.code;
        for (int i = 0; i < kKeyCount; ++i) {
            ASSERT_TRUE(r.values[i] && *r.values[i]) << r.code << " " << KEYS[i];
        }
    }
}

TEST_F(I18n, EveryTranslationFormatsLikeEnglish) {
    const auto& en = row("en");
    const int hyper = keyIndex("hud.hyper_ready");
    ASSERT_GE(hyper, 0);
    for (const auto& r : LANGS) {
        for (int i = 0; i < kKeyCount; ++i) {
            // Number, order and type of the arguments must match, because callers pass the same
            // ones in every language. A literal width may differ.
            EXPECT_EQ(conversions(r.values[i]), conversions(en.values[i])) << r.code << " " << KEYS[i] << ": "
                                                                           << r.values[i];
        }
        // The HUD cuts this text at the dash when the touch controls need room.
        EXPECT_NE(std::strstr(r.values[hyper], "\xE2\x80\x94"), nullptr) << r.code;
    }
    // The quoted formats, which callers fill with fixed arguments.
    const std::pair<const char*, const char*> formats[] = {
        {"about.version", "Version %s · Build %d"}, {"ending.cleared", "%s cleared!"},
        {"map.cleared", "%s cleared!"},           {"ending.next", "Continue with: %s"},
        {"grades.current", "In progress: level %d / 100"},
        {"hangar.next_sub", "Level %d"},          {"levels.level", "Level %d"},
        {"menu.continue_sub", "Level %d"},        {"scores.stage", "Level %d"},
        {"hud.stage_n", "LEVEL %d"},              {"pop.level", "LEVEL %d"},
        {"map.world", "World %d"},                {"nest.from_world", "From world %d"},
        {"nest.needs", "First: %s"},              {"pop.healed", "+%d HEALED"},
    };
    for (const auto& [key, text] : formats) {
        const int i = keyIndex(key);
        // Stops before a missing key could index the row with -1.
        ASSERT_GE(i, 0) << key;
        EXPECT_STREQ(en.values[i], text) << key;
    }
}

TEST_F(I18n, LanguageListInTableOrder) {
    // Not plain byte order: zh_TW stands before zh.
    const char* const codes[] = {
        "af", "am", "ar", "az", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu",
        "fa", "fi", "fr", "gl", "gu", "ha", "he", "hi", "hr", "hu", "hy", "id", "ig", "is", "it", "ja", "ka",
        "kk", "km", "kn", "ko", "ku", "ky", "lo", "lt", "lv", "mg", "mk", "ml", "mn", "mr", "ms", "my", "nb",
        "ne", "nl", "pa", "pl", "ps", "pt", "ro", "ru", "rw", "si", "sk", "sl", "so", "sq", "sr", "sv", "sw",
        "ta", "te", "tg", "th", "tk", "tl", "tr", "uk", "ur", "uz", "vi", "yo", "zh_TW", "zh", "zu"};
    const std::set<std::string> rtl = {"ar", "fa", "he", "ps", "ur"};
    const auto& list = i18n::languages();
    // Fatal, because the loop below indexes codes by the length of the list.
    ASSERT_EQ(list.size(), std::size(codes));
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].code, codes[i]);
        EXPECT_EQ(list[i].name, LANGS[i].name);
        EXPECT_EQ(list[i].rtl, rtl.count(codes[i]) == 1) << codes[i];
        EXPECT_TRUE(names.insert(list[i].name).second) << "name used twice: " << list[i].name;
    }
    EXPECT_STREQ(row("zh_TW").name, "正體中文");
    EXPECT_STREQ(row("zh").name, "中文");
    EXPECT_STREQ(row("nb").name, "Norsk bokmål");
    EXPECT_STREQ(row("tl").name, "Filipino");
    EXPECT_STREQ(row("sr").name, "Српски");
    EXPECT_STREQ(row("de").name, "Deutsch");
    EXPECT_STREQ(row("en").name, "English");
    EXPECT_STREQ(row("ar").name, "العربية");
}

}  // namespace
