// The table generator is the build's guard: a malformed language source,
// above all a text whose printf conversions differ from English, must fail
// it, so that no bad text ever reaches a formatting call.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

using testsupport::readText;
using testsupport::TempDir;
using testsupport::writeText;

const char* const kEnglish =
    "# reference\n"
    "a.plain\tHello\n"
    "a.level\tLevel %d\n"
    "a.pair\tVersion %s · Build %d\n"
    "a.long\t%ld points\n"
    "a.percent\t100%% at level %d\n"
    "hud.hyper_ready\tOverdrive ready \xE2\x80\x94 press F\n";

struct Result {
    int status;
    std::string err;
    bool wroteTables;
};

Result generate(const std::string& german, const std::string& english = kEnglish, bool withGerman = true) {
    TempDir d;
    std::filesystem::create_directories(d / "lang");
    writeText(d / "lang/languages.tsv", "# order\nde\t0\tDeutsch\nen\t0\tEnglish\nhe\t1\tעברית\n");
    writeText(d / "lang/en.tsv", english);
    writeText(d / "lang/he.tsv", "# nothing translated yet\n");
    if (withGerman) writeText(d / "lang/de.tsv", german);
    auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out"});
    return {r.status, r.err, std::filesystem::exists(d / "out/i18n_tables.cpp")};
}

TEST(I18nGenerator, AcceptsGoodSourcesAndFillsGapsWithEnglish) {
    TempDir d;
    std::filesystem::create_directories(d / "lang");
    writeText(d / "lang/languages.tsv", "de\t0\tDeutsch\nen\t0\tEnglish\nhe\t1\tעברית\n");
    writeText(d / "lang/en.tsv", kEnglish);
    writeText(d / "lang/he.tsv", "");
    writeText(d / "lang/de.tsv",
              "a.level\tStufe %2d\n"          // width may differ
              "a.pair\t%s-Version, Bau %d\n"
              "a.percent\t100 %% auf Stufe %i\n"  // %i takes the same int
              "a.plain\tZeile\\neins \"x\\\\\n"
              "hud.hyper_ready\tOverdrive bereit \xE2\x80\x94 F\n");
    auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string header = readText(d / "out/i18n_data.h");
    const std::string tables = readText(d / "out/i18n_tables.cpp");
    EXPECT_NE(header.find("kKeyCount = 6;"), std::string::npos);
    EXPECT_NE(header.find("kLangCount = 3;"), std::string::npos);
    // Keys in byte order, English where a language has no text yet.
    EXPECT_LT(tables.find("\"a.level\""), tables.find("\"a.long\""));
    EXPECT_LT(tables.find("\"a.long\""), tables.find("\"a.pair\""));
    EXPECT_NE(tables.find(R"("Zeile\neins \"x\\")"), std::string::npos) << tables;
    EXPECT_NE(tables.find("{\"he\", \"עברית\", true, VALUES_he}"), std::string::npos);
    const size_t he = tables.find("VALUES_he[kKeyCount]");
    ASSERT_NE(he, std::string::npos);
    EXPECT_NE(tables.find("\"%ld points\"", he), std::string::npos);
}

TEST(I18nGenerator, RejectsBadTranslations) {
    struct Case {
        const char* german;
        const char* message;
        const char* note;
    };
    const Case cases[] = {
        {"a.level\tStufe\n", "a.level: conversions (none) differ from English (int)", "conversion dropped"},
        {"a.level\tStufe %d von %d\n", "a.level: conversions", "conversion added"},
        {"a.pair\tBau %d, Version %s\n", "a.pair: conversions (int, string) differ", "order swapped"},
        {"a.level\tStufe %s\n", "a.level: conversions (string) differ from English (int)", "kind changed"},
        {"a.long\t%d Punkte\n", "a.long: conversions (int) differ from English (lint)", "length dropped"},
        {"a.level\tStufe %*d\n", "a.level: conversions (int (width), int)", "star width takes an argument"},
        {"a.level\tStufe %1$d\n", "numbered arguments", "positional argument"},
        {"a.plain\tHallo %n\n", "%n is not allowed", "%n"},
        {"a.plain\t100 %\n", "'%' without a conversion", "lone percent sign"},
        {"a.plain\tHallo %y\n", "unknown conversion %y", "unknown conversion"},
        {"a.plain\t100% fertig\n", "a.plain: '% ' is not allowed", "'% f' would be a conversion"},
        {"a.nope\tWas\n", "'a.nope' is not an English key", "key not in English"},
        {"a.plain\tHallo\na.plain\tHi\n", "'a.plain' repeats line 1", "duplicate key"},
        {"a.plain\t   \n", "a.plain: empty text", "blank text"},
        {"a.plain\tHallo\\x\n", "unknown escape \\x", "bad escape"},
        {"a.plain Hallo\n", "expected a key, a tab and the text", "no tab"},
        {"A.Plain\tHallo\n", "bad key 'A.Plain'", "upper-case key"},
        {"hud.hyper_ready\tOverdrive bereit - F\n", "hud.hyper_ready: must contain U+2014", "dash lost"},
        {"a.plain\t\xFF\xFE\n", "not UTF-8", "broken encoding"},
    };
    for (const Case& c : cases) {
        const Result r = generate(c.german);
        EXPECT_EQ(r.status, 1) << c.note;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.note << "\n" << r.err;
        EXPECT_NE(r.err.find("de.tsv:"), std::string::npos) << c.note << ": names the file";
        EXPECT_FALSE(r.wroteTables) << c.note;
    }
}

TEST(I18nGenerator, RejectsBadReferenceAndLanguageList) {
    const Result missing = generate("", kEnglish, false);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("de.tsv: missing file"), std::string::npos) << missing.err;

    const Result badEnglish = generate("", "a.plain\tfifty % off\n");
    EXPECT_EQ(badEnglish.status, 1);
    EXPECT_NE(badEnglish.err.find("en.tsv:1: a.plain: '% ' is not allowed"), std::string::npos)
        << badEnglish.err;

    TempDir d;
    std::filesystem::create_directories(d / "lang");
    writeText(d / "lang/languages.tsv", "de\t0\tDeutsch\nde\t2\t\nfr_fr\t0\tFrançais\n");
    writeText(d / "lang/de.tsv", "");
    auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out"});
    EXPECT_EQ(r.status, 1);
    for (const char* msg : {"language 'de' listed twice", "rtl flag must be 0 or 1", "empty language name",
                            "bad language code 'fr_fr'", "English (en) is not listed"}) {
        EXPECT_NE(r.err.find(msg), std::string::npos) << msg << "\n" << r.err;
    }
}

// Ten texts, six of them captions of the checked groups: one text the same
// as English is 10 % and allowed, two are not.
const std::map<std::string, std::string> kCheckEnglish = {
    {"menu.play", "Play"},      {"menu.quit", "Quit"},
    {"pause.title", "Paused"},  {"hud.score", "Score"},
    {"pop.bomb", "+1 BOMB"},    {"touch.fire", "Fire"},
    {"touch.hint", "Drag the stick"}, {"world.1", "Coral Coast"},
    {"beast.crab", "Crab"},     {"hud.hyper_ready", "Overdrive ready \xE2\x80\x94 press F"},
};
const std::map<std::string, std::string> kCheckGerman = {
    {"menu.play", "Spielen"},   {"menu.quit", "Beenden"},
    {"pause.title", "Pause"},   {"hud.score", "Punkte"},
    {"pop.bomb", "+1 BOMBE"},   {"touch.fire", "Feuer"},
    {"touch.hint", "Ziehe den Stick"}, {"world.1", "Korallenküste"},
    {"beast.crab", "Krabbe"},   {"hud.hyper_ready", "Overdrive bereit \xE2\x80\x94 F"},
};

std::string tsv(const std::map<std::string, std::string>& texts) {
    std::string out;
    for (const auto& [key, text] : texts) out += key + "\t" + text + "\n";
    return out;
}

// Complete languages are held to the translation checks; one still filling
// its table is only reported.
TEST(I18nGenerator, ReportChecksCompleteLanguages) {
    struct Case {
        std::map<std::string, std::string> change;  // over kCheckGerman; "" drops the key
        int status;
        const char* message;  // in the report, or on stderr for a failure
        const char* note;
    };
    const Case cases[] = {
        {{}, 0, "de\t10/10\t0.0% same as English\tDeutsch", "all its own"},
        {{{"beast.crab", "Crab"}}, 0, "same as English: beast.crab", "one name kept: 10 %"},
        {{{"beast.crab", "Crab"}, {"hud.score", "Score"}}, 1, "2 of 10 texts read the same as English",
         "two kept: over 10 %"},
        {{{"menu.play", "Jetzt spielen!"}}, 1, "menu.play (main menu): 'Jetzt spielen!' is more than 2x",
         "main menu caption too long"},
        {{{"pause.title", "Das Spiel ruht gerade"}}, 1, "pause.title (pause panel)", "pause panel"},
        {{{"pop.bomb", "+1 SPORENBOMBEN"}}, 1, "pop.bomb (HUD)", "HUD popup"},
        {{{"touch.fire", "Feuern!!!"}}, 1, "touch.fire (HUD)", "touch button"},
        {{{"touch.hint", "Ziehe den Stick und die Knöpfe dorthin, wo deine Daumen ruhen."}}, 0,
         "de\t10/10", "not a caption: any length"},
        {{{"hud.score", "得点です"}}, 0, "de\t10/10", "wide characters count two: 8 of 10 columns"},
        {{{"hud.score", "スコア得点数"}}, 1, "hud.score (HUD)", "wide characters count two: 12 of 10"},
        {{{"beast.crab", ""}, {"hud.score", "Score"}, {"menu.play", "Jetzt spielen!"}}, 0,
         "de\t9/10\t20.0% same as English (incomplete, not checked)", "incomplete: reported only"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> german = kCheckGerman;
        for (const auto& [key, text] : c.change) {
            if (text.empty()) {
                german.erase(key);
            } else {
                german[key] = text;
            }
        }
        TempDir d;
        std::filesystem::create_directories(d / "lang");
        writeText(d / "lang/languages.tsv", "de\t0\tDeutsch\nen\t0\tEnglish\n");
        writeText(d / "lang/en.tsv", tsv(kCheckEnglish));
        writeText(d / "lang/de.tsv", tsv(german));
        auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out", "--report"});
        EXPECT_EQ(r.status, c.status) << c.note << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.note << "\n" << r.out;
        EXPECT_EQ(std::filesystem::exists(d / "out/i18n_tables.cpp"), c.status == 0) << c.note;
    }
}

// The shipped tables: prints each language's share of texts the same as
// English, and fails when a complete language breaks a check.
TEST(I18nGenerator, ShippedLanguagesPassTheTranslationChecks) {
    TempDir d;
    auto r = testsupport::run(
        {TM_DEBIAN_PYTHON, TM_I18N_TOOL, std::string(TM_SOURCE_DIR) + "/src/i18n/lang", d / "out", "--report"});
    std::cout << r.out;
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
