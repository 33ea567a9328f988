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

// Six keys, deliberately out of byte order so that the sorting of the output can be seen. Between
// them they cover no conversion, one, two of different types, a length modifier, an escaped
// percent sign, and the text that has to keep its dash.
const char* const kEnglish =
    "# reference\n"
    "a.plain\tHello\n"
    "a.level\tLevel %d\n"
    "a.pair\tVersion %s · Build %d\n"
    "a.long\t%ld points\n"
    "a.percent\t100%% at level %d\n"
    "hud.hyper_ready\tOverdrive ready \xE2\x80\x94 press F\n";

// What one run of the generator leaves behind: its exit status, its error output, and whether the
// table source was written.
struct Result {
    int status;
    std::string err;
    bool wroteTables;
};

// Runs the generator in a fresh directory, with german as the whole content of de.tsv. Hebrew has
// nothing but a comment, so a language without any text is part of each run. With withGerman
// false, de stays in the language list but its file does not exist.
Result generate(const std::string& german, const std::string& english = kEnglish, bool withGerman = true) {
    TempDir d;
    std::filesystem::create_directories(d / "lang");
    // The columns are code, right-to-left flag and the language's own name, separated by tabs.
    writeText(d / "lang/languages.tsv", "# order\nde\t0\tDeutsch\nen\t0\tEnglish\nhe\t1\tעברית\n");
    writeText(d / "lang/en.tsv", english);
    writeText(d / "lang/he.tsv", "# nothing translated yet\n");
    if (withGerman) writeText(d / "lang/de.tsv", german);
    auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out"});
    // The output is looked up here because its path belongs to d, which ends with this call.
    return {r.status, r.err, std::filesystem::exists(d / "out/i18n_tables.cpp")};
}

// German leaves out a.long and Hebrew leaves out everything, and the run still has to succeed. The
// German texts also vary what may vary: a width, the spelling %i, and the words around a
// conversion.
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
    // Counts the keys of the English file, not those of German, which has five of the six.
    EXPECT_NE(header.find("kKeyCount = 6;"), std::string::npos);
    EXPECT_NE(header.find("kLangCount = 3;"), std::string::npos);
    // Keys in byte order, English where a language has no text yet.
    EXPECT_LT(tables.find("\"a.level\""), tables.find("\"a.long\""));
    EXPECT_LT(tables.find("\"a.long\""), tables.find("\"a.pair\""));
    // The source line holds a \n escape, a bare quote and an escaped backslash. The generator has
    // to decode these and then escape them again for a C++ literal, so the quote gains a backslash
    // and the other two look as they did in the source.
    EXPECT_NE(tables.find(R"("Zeile\neins \"x\\")"), std::string::npos) << tables;
    EXPECT_NE(tables.find("{\"he\", \"עברית\", true, VALUES_he}"), std::string::npos);
    // Searching from the Hebrew array onwards keeps a copy of the English text in an earlier array
    // from satisfying the check below.
    const size_t he = tables.find("VALUES_he[kKeyCount]");
    ASSERT_NE(he, std::string::npos);
    EXPECT_NE(tables.find("\"%ld points\"", he), std::string::npos);
}

TEST(I18nGenerator, RejectsBadTranslations) {
    // message is a fragment that must occur in the error output; note explains the case when an
    // expectation fails.
    struct Case {
        const char* german;
        const char* message;
        const char* note;
    };
    // Each source breaks one rule, so the message can be tied to it. Type names join the length
    // and the kind, so %ld reads "lint" and %d reads "int". A star adds an argument of its own:
    // %*d is listed as "int (width), int" against a single int in English. Swapped conversions
    // fail although the set of types is the same, since a number would land in %s.
    const Case cases[] = {
        {.german = "a.level\tStufe\n",
         .message = "a.level: conversions (none) differ from English (int)",
         .note = "conversion dropped"},
        {.german = "a.level\tStufe %d von %d\n", .message = "a.level: conversions",
         .note = "conversion added"},
        {.german = "a.pair\tBau %d, Version %s\n",
         .message = "a.pair: conversions (int, string) differ", .note = "order swapped"},
        {.german = "a.level\tStufe %s\n",
         .message = "a.level: conversions (string) differ from English (int)",
         .note = "kind changed"},
        {.german = "a.long\t%d Punkte\n",
         .message = "a.long: conversions (int) differ from English (lint)",
         .note = "length dropped"},
        {.german = "a.level\tStufe %*d\n", .message = "a.level: conversions (int (width), int)",
         .note = "star width takes an argument"},
        {.german = "a.level\tStufe %1$d\n", .message = "numbered arguments",
         .note = "positional argument"},
        {.german = "a.plain\tHallo %n\n", .message = "%n is not allowed", .note = "%n"},
        {.german = "a.plain\t100 %\n", .message = "'%' without a conversion",
         .note = "lone percent sign"},
        {.german = "a.plain\tHallo %y\n", .message = "unknown conversion %y",
         .note = "unknown conversion"},
        {.german = "a.plain\t100% fertig\n", .message = "a.plain: '% ' is not allowed",
         .note = "'% f' would be a conversion"},
        {.german = "a.nope\tWas\n", .message = "'a.nope' is not an English key",
         .note = "key not in English"},
        {.german = "a.plain\tHallo\na.plain\tHi\n", .message = "'a.plain' repeats line 1",
         .note = "duplicate key"},
        {.german = "a.plain\t   \n", .message = "a.plain: empty text", .note = "blank text"},
        {.german = "a.plain\tHallo\\x\n", .message = "unknown escape \\x", .note = "bad escape"},
        {.german = "a.plain Hallo\n", .message = "expected a key, a tab and the text",
         .note = "no tab"},
        {.german = "A.Plain\tHallo\n", .message = "bad key 'A.Plain'", .note = "upper-case key"},
        {.german = "hud.hyper_ready\tOverdrive bereit - F\n",
         .message = "hud.hyper_ready: must contain U+2014", .note = "dash lost"},
        {.german = "a.plain\t\xFF\xFE\n", .message = "not UTF-8", .note = "broken encoding"},
    };
    for (const Case& c : cases) {
        const Result r = generate(c.german);
        EXPECT_EQ(r.status, 1) << c.note;
        // The exit status alone would not show which rule had stopped the run.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.note << "\n" << r.err;
        EXPECT_NE(r.err.find("de.tsv:"), std::string::npos) << c.note << ": names the file";
        // A rejected source must leave no table source behind that a build could go on to compile.
        EXPECT_FALSE(r.wroteTables) << c.note;
    }
}

TEST(I18nGenerator, RejectsBadReferenceAndLanguageList) {
    // A listed language needs a file. One that holds nothing but a comment is accepted, as Hebrew
    // shows, but an absent one is an error.
    const Result missing = generate("", kEnglish, false);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("de.tsv: missing file"), std::string::npos) << missing.err;

    // The reference is held to the same format rules as the translations. The 1 in the expected
    // message is the line within en.tsv.
    const Result badEnglish = generate("", "a.plain\tfifty % off\n");
    EXPECT_EQ(badEnglish.status, 1);
    EXPECT_NE(badEnglish.err.find("en.tsv:1: a.plain: '% ' is not allowed"), std::string::npos)
        << badEnglish.err;

    TempDir d;
    std::filesystem::create_directories(d / "lang");
    // Five faults in three rows: the second row repeats de, has the flag 2 and lacks a name, the
    // third has a lower-case region, and no row lists en. A single run has to report them all
    // instead of stopping at the first.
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
// The baseline passes each check: no text equals its English one, and the captions stay within
// twice the English width, as "Spielen" does with 7 columns against a limit of 8 for "Play".
const std::map<std::string, std::string> kCheckGerman = {
    {"menu.play", "Spielen"},   {"menu.quit", "Beenden"},
    {"pause.title", "Pause"},   {"hud.score", "Punkte"},
    {"pop.bomb", "+1 BOMBE"},   {"touch.fire", "Feuer"},
    {"touch.hint", "Ziehe den Stick"}, {"world.1", "Korallenküste"},
    {"beast.crab", "Krabbe"},   {"hud.hyper_ready", "Overdrive bereit \xE2\x80\x94 F"},
};

// Writes the key, a tab and the text, in the order of the map. Nothing is escaped, so a text must
// not contain a line break, and a backslash would be read as the start of an escape.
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
    // The caption limit is twice the English width. "+1 BOMB" has 7 columns and allows 14, so "+1
    // SPORENBOMBEN" fails with 15; "Fire" allows 8, so "Feuern!!!" fails with 9. In the last case
    // the dropped beast.crab falls back to English and counts as the same, which together with
    // hud.score makes 2 of 10, or 20.0%.
    const Case cases[] = {
        {.change = {}, .status = 0, .message = "de\t10/10\t0.0% same as English\tDeutsch",
         .note = "all its own"},
        {.change = {{"beast.crab", "Crab"}}, .status = 0, .message = "same as English: beast.crab",
         .note = "one name kept: 10 %"},
        {.change = {{"beast.crab", "Crab"}, {"hud.score", "Score"}}, .status = 1,
         .message = "2 of 10 texts read the same as English", .note = "two kept: over 10 %"},
        {.change = {{"menu.play", "Jetzt spielen!"}}, .status = 1,
         .message = "menu.play (main menu): 'Jetzt spielen!' is more than 2x",
         .note = "main menu caption too long"},
        {.change = {{"pause.title", "Das Spiel ruht gerade"}}, .status = 1,
         .message = "pause.title (pause panel)", .note = "pause panel"},
        {.change = {{"pop.bomb", "+1 SPORENBOMBEN"}}, .status = 1, .message = "pop.bomb (HUD)",
         .note = "HUD popup"},
        {.change = {{"touch.fire", "Feuern!!!"}}, .status = 1, .message = "touch.fire (HUD)",
         .note = "touch button"},
        {.change = {{"touch.hint", "Ziehe den Stick und die Knöpfe dorthin, wo deine Daumen ruhen."}},
         .status = 0, .message = "de\t10/10", .note = "not a caption: any length"},
        {.change = {{"hud.score", "得点です"}}, .status = 0, .message = "de\t10/10",
         .note = "wide characters count two: 8 of 10 columns"},
        {.change = {{"hud.score", "スコア得点数"}}, .status = 1, .message = "hud.score (HUD)",
         .note = "wide characters count two: 12 of 10"},
        {.change = {{"beast.crab", ""}, {"hud.score", "Score"}, {"menu.play", "Jetzt spielen!"}},
         .status = 0, .message = "de\t9/10\t20.0% same as English (incomplete, not checked)",
         .note = "incomplete: reported only"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> german = kCheckGerman;
        for (const auto& [key, text] : c.change) {
            if (text.empty()) {
                // The key has to go entirely: writing it with a blank text would be a format
                // error, while a missing key just makes the language incomplete.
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
        // The report does not replace the tables: a run that passes writes them, and one that
        // fails a check does not.
        EXPECT_EQ(std::filesystem::exists(d / "out/i18n_tables.cpp"), c.status == 0) << c.note;
    }
}

// The medal's label may be any width the room test lets through, in every
// language: its English names less than the number beside it is. The rest
// of the HUD keeps the rule.
TEST(I18nGenerator, TheMedalLabelIsHeldByItsRoomNotByTheEnglishWidth) {
    // "Medals" has 6 columns, so the ordinary limit would be 12; "Bombs" has 5 and allows 10.
    const std::map<std::string, std::string> english = {{"hud.medal", "Medals"}, {"hud.bombs", "Bombs"}};
    struct Case {
        std::map<std::string, std::string> french;
        int status;
        const char* message;
    };
    // "Valeur de la médaille" takes 21 columns and passes as a reported exception. "Médailles"
    // takes 9 and stays under the ordinary limit. The last case repeats the wide medal label
    // beside "Bombes à spores", 15 columns against 10, and must fail for hud.bombs.
    const Case cases[] = {
        {{{"hud.medal", "Valeur de la médaille"}, {"hud.bombs", "Bombes"}}, 0,
         "exception hud.medal (every language)"},
        {{{"hud.medal", "Médailles"}, {"hud.bombs", "Bombes"}}, 0, "fr\t2/2\t0.0% same as English"},
        {{{"hud.medal", "Valeur de la médaille"}, {"hud.bombs", "Bombes à spores"}}, 1, "FAIL fr: hud.bombs (HUD)"},
    };
    for (const Case& c : cases) {
        TempDir d;
        std::filesystem::create_directories(d / "lang");
        writeText(d / "lang/languages.tsv", "en\t0\tEnglish\nfr\t0\tFrançais\n");
        writeText(d / "lang/en.tsv", tsv(english));
        writeText(d / "lang/fr.tsv", tsv(c.french));
        auto r = testsupport::run({TM_DEBIAN_PYTHON, TM_I18N_TOOL, d / "lang", d / "out", "--report"});
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        // Picks out the passing case whose expected message names no exception, the one with the
        // narrow label. Its report must not mention an exception at all.
        if (c.status == 0 && std::string(c.message).find("exception") == std::string::npos) {
            EXPECT_EQ(r.out.find("exception"), std::string::npos) << "a narrow label needs no exception:\n" << r.out;
        }
    }
}

// The shipped tables: prints each language's share of texts the same as
// English, and fails when a complete language breaks a check.
TEST(I18nGenerator, ShippedLanguagesPassTheTranslationChecks) {
    // Holds just the output; the sources are read from the source tree.
    TempDir d;
    auto r = testsupport::run(
        {TM_DEBIAN_PYTHON, TM_I18N_TOOL, std::string(TM_SOURCE_DIR) + "/src/i18n/lang", d / "out", "--report"});
    // Printed before the check, so the shares can be read on a passing run too.
    std::cout << r.out;
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
