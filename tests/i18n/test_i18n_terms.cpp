// Every language's term base against its table: a text whose English
// carries one of the game's terms (terms/en.tsv) must use that language's
// word for it (terms/<code>.tsv), so the sub-weapon, the Nest or a graze
// reads the same on every screen. Stems and texts are compared after NFC and
// case folding, so inflected and capitalised forms pass.
#include <gtest/gtest.h>

#include <glib.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/tmpdir.h"

namespace {

const std::string kLangDir = std::string(TM_SOURCE_DIR) + "/src/i18n/lang";

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + 1)
        out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

// The lines of a source that carry data, with their line numbers: blank
// lines and '#' lines are comments.
std::vector<std::pair<int, std::string>> dataLines(const std::string& source) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(source);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') out.emplace_back(n, line);
    }
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\n' : s[i + 1] == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// key -> text of a language source.
using Table = std::map<std::string, std::string>;

Table parseTable(const std::string& source) {
    Table t;
    for (const auto& [n, line] : dataLines(source)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) t[line.substr(0, tab)] = unescape(line.substr(tab + 1));
    }
    return t;
}

std::string fold(const std::string& s) {
    gchar* nfc = g_utf8_normalize(s.c_str(), -1, G_NORMALIZE_NFC);
    if (!nfc) return s;  // not UTF-8: compared as it is
    gchar* folded = g_utf8_casefold(nfc, -1);
    std::string out(folded);
    g_free(folded);
    g_free(nfc);
    return out;
}

struct Concept {
    std::string id;
    std::regex english;
};

std::vector<Concept> parseConcepts(const std::string& source) {
    std::vector<Concept> out;
    for (const auto& [n, line] : dataLines(source)) {
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() >= 2) out.push_back({f[0], std::regex(f[1], std::regex::ECMAScript | std::regex::icase)});
    }
    return out;
}

// What one language's term base and table break, one line each.
std::vector<std::string> termFindings(const std::string& code, const std::string& termSource, const Table& english,
                                      const std::vector<Concept>& concepts, const Table& table) {
    std::vector<std::string> found;
    std::map<std::string, const Concept*> byId;
    for (const Concept& c : concepts) byId[c.id] = &c;
    std::map<std::string, std::vector<std::string>> stems;     // concept -> folded stems
    std::set<std::pair<std::string, std::string>> exceptions;  // key, concept
    for (const auto& [n, line] : dataLines(termSource)) {
        const std::vector<std::string> f = split(line, '\t');
        const std::string where = "terms/" + code + ".tsv:" + std::to_string(n) + ": ";
        if (f[0].find('.') != std::string::npos) {
            if (f.size() < 3 || !byId.count(f[1]) || !english.count(f[0])) {
                found.push_back(where + "an exception needs a key of en.tsv, a concept and a reason: " + line);
                continue;
            }
            if (!std::regex_search(english.at(f[0]), byId[f[1]]->english))
                found.push_back(code + ": exception " + f[0] + " (" + f[1] + "): its English \"" + english.at(f[0]) +
                                "\" does not carry the term");
            exceptions.insert({f[0], f[1]});
            continue;
        }
        std::vector<std::string> folded;
        if (f.size() >= 2)
            for (const std::string& s : split(f[1], '|'))
                if (!s.empty()) folded.push_back(fold(s));
        if (!byId.count(f[0]) || folded.empty()) {
            found.push_back(where + "a term line needs a concept of en.tsv and its stems: " + line);
            continue;
        }
        stems[f[0]] = folded;
    }
    for (const Concept& c : concepts)
        if (!stems.count(c.id)) found.push_back(code + ": no term for '" + c.id + "'");
    for (const auto& [key, text] : english) {
        for (const Concept& c : concepts) {
            if (!stems.count(c.id) || exceptions.count({key, c.id}) || !std::regex_search(text, c.english)) continue;
            const auto own = table.find(key);
            const std::string theirs = own == table.end() ? "" : own->second;
            const std::string folded = fold(theirs);
            bool holds = false;
            std::string list;
            for (const std::string& s : stems[c.id]) {
                holds = holds || folded.find(s) != std::string::npos;
                list += (list.empty() ? "" : " | ") + s;
            }
            if (!holds)
                found.push_back(code + ": " + key + " (" + c.id + "): \"" + theirs + "\" has none of " + list +
                                " (English \"" + text + "\")");
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(I18nTerms, EveryLanguageUsesItsTerms) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    const std::vector<Concept> concepts = parseConcepts(testsupport::readText(kLangDir + "/terms/en.tsv"));
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(concepts.empty());
    std::vector<std::string> found;
    int languages = 0;
    for (const auto& [n, line] : dataLines(testsupport::readText(kLangDir + "/languages.tsv"))) {
        const std::string code = split(line, '\t')[0];
        if (code == "en") continue;
        ++languages;
        const std::string termPath = kLangDir + "/terms/" + code + ".tsv";
        if (!std::filesystem::exists(termPath)) {
            found.push_back(code + ": no term base (terms/" + code + ".tsv)");
            continue;
        }
        const Table table = parseTable(testsupport::readText(kLangDir + "/" + code + ".tsv"));
        for (std::string& f : termFindings(code, testsupport::readText(termPath), english, concepts, table))
            found.push_back(std::move(f));
    }
    EXPECT_EQ(languages, 82);
    EXPECT_TRUE(found.empty()) << found.size() << " findings:\n" << joined(found);
}

// A small English table, two concepts and a language that uses them. Each
// case changes one thing and names how many findings that must give.
TEST(I18nTerms, FindsWhatBreaksTheRules) {
    const Table english = {{"a.weapon", "Weapon"},
                           {"a.sub", "Sub-weapon"},
                           {"a.main", "Your main weapon starts higher."},
                           {"a.nest", "The Nest"},
                           {"a.other", "Nothing of them"}};
    const std::vector<Concept> concepts = parseConcepts("# fixture\nweapon\t(^|[^-])\\bweapon\nnest\t\\bnest\\b\n");
    // Capital, precomposed and inflected forms against lower-case stems, one
    // of them written decomposed (e + U+0301).
    const Table good = {{"a.weapon", "ÉPÉE"},
                        {"a.sub", "Épée seconde"},
                        {"a.main", "Ton épée principale"},
                        {"a.nest", "Le Nid"},
                        {"a.other", "Rien"}};
    const std::string terms =
        "# fixture\nweapon\te\xCC\x81p\xC3\xA9"
        "e\nnest\tnid\n";
    struct Case {
        const char* note;
        std::string terms;
        std::pair<const char*, const char*> text;  // key, replacement text ({} keeps the table)
        std::size_t expect;
        const char* mentions;
    };
    const Case cases[] = {
        {.note = "the table as written", .terms = terms, .text = {}, .expect = 0, .mentions = ""},
        {.note = "one text with another word",
         .terms = terms,
         .text = {"a.main", "Ton arme principale"},
         .expect = 1,
         .mentions = "a.main (weapon): \"Ton arme principale\""},
        {.note = "a text the table lacks",
         .terms = terms,
         .text = {"a.nest", nullptr},
         .expect = 1,
         .mentions = "a.nest (nest)"},
        {.note = "a listed exception",
         .terms = terms + "a.main\tweapon\tthe sentence names the blade\n",
         .text = {"a.main", "Ton arme principale"},
         .expect = 0,
         .mentions = ""},
        {.note = "an exception whose English lacks the term",
         .terms = terms + "a.other\tnest\twhy\n",
         .text = {},
         .expect = 1,
         .mentions = "exception a.other (nest)"},
        {.note = "an exception without a reason",
         .terms = terms + "a.main\tweapon\n",
         .text = {},
         .expect = 1,
         .mentions = "an exception needs"},
        {.note = "an exception of an unknown key",
         .terms = terms + "a.none\tweapon\twhy\n",
         .text = {},
         .expect = 1,
         .mentions = "an exception needs"},
        {.note = "a concept without its term",
         .terms = "weapon\tépée\n",
         .text = {},
         .expect = 1,
         .mentions = "no term for 'nest'"},
        {.note = "a term line without stems",
         .terms = terms + "nest\t|\n",
         .text = {},
         .expect = 1,
         .mentions = "a term line needs"},
        {.note = "a term of no concept",
         .terms = terms + "wepon\tépée\n",
         .text = {},
         .expect = 1,
         .mentions = "a term line needs"},
    };
    for (const Case& c : cases) {
        Table table = good;
        if (c.text.first) {
            if (c.text.second)
                table[c.text.first] = c.text.second;
            else
                table.erase(c.text.first);
        }
        const std::vector<std::string> found = termFindings("xx", c.terms, english, concepts, table);
        EXPECT_EQ(found.size(), c.expect) << c.note << ":\n" << joined(found);
        if (found.size() == 1) {
            EXPECT_NE(found[0].find(c.mentions), std::string::npos) << c.note << ": " << found[0];
        }
    }
}

// The real German table passes; one of its texts with another word for the
// weapon gives exactly that one finding (in memory: the file stays as it is).
TEST(I18nTerms, OneChangedTermInARealTableIsFound) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    const std::vector<Concept> concepts = parseConcepts(testsupport::readText(kLangDir + "/terms/en.tsv"));
    const std::string terms = testsupport::readText(kLangDir + "/terms/de.tsv");
    Table german = parseTable(testsupport::readText(kLangDir + "/de.tsv"));
    ASSERT_TRUE(termFindings("de", terms, english, concepts, german).empty());
    ASSERT_EQ(german.count("up.reactor_desc"), 1u);
    german["up.reactor_desc"] = "Deine Hauptkanone startet eine Stufe höher und fällt nie darunter.";
    const std::vector<std::string> found = termFindings("de", terms, english, concepts, german);
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("up.reactor_desc (weapon)"), std::string::npos) << found[0];
}

// The names a player tells apart: the eight main weapons, the four
// sub-weapons and the sixteen firing styles each differ from the others of
// their group, and a weapon's two styles from the weapon's own name, the
// heading of the Nest's tab they are bought on. Compared after NFC and case
// folding, so "Bola Api" and "BOLA API" are one name.
constexpr const char* kWeaponWords[] = {"vulcan", "laser", "wave", "homing", "lightning", "sickle", "flame", "prism"};

std::vector<std::string> nameClashes(const std::string& code, const Table& english, const Table& table) {
    auto shown = [&](const std::string& key) {
        const auto own = table.find(key);
        return own != table.end() ? own->second : english.count(key) ? english.at(key) : std::string();
    };
    std::vector<std::pair<const char*, std::vector<std::string>>> groups = {
        {"main weapons", {}},
        {"sub-weapons", {"sub.homing", "sub.side", "sub.rear", "sub.spore"}},
        {"firing styles", {}}};
    for (const char* w : kWeaponWords) {
        groups[0].second.push_back(std::string("weapon.") + w);
        for (const char* v : {".var1", ".var2"}) groups[2].second.push_back(std::string("sk.") + w + v);
    }
    for (const char* w : kWeaponWords)
        groups.push_back(
            {"a weapon's tab in the Nest",
             {std::string("weapon.") + w, std::string("sk.") + w + ".var1", std::string("sk.") + w + ".var2"}});
    std::vector<std::string> found;
    std::set<std::pair<std::string, std::string>> told;  // a style pair clashes once, in its first group
    for (const auto& [what, keys] : groups) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                const std::string a = shown(keys[i]), b = shown(keys[j]);
                if (a.empty() || fold(a) != fold(b) || !told.insert({keys[i], keys[j]}).second) continue;
                found.push_back(code + ": " + keys[j] + ": \"" + b + "\" is also " + keys[i] + " \"" + a + "\" (" +
                                what + ")");
            }
        }
    }
    return found;
}

TEST(I18nNames, EveryLanguageTellsItsNamesApart) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    ASSERT_FALSE(english.empty());
    std::vector<std::string> found;
    int languages = 0;
    for (const auto& [n, line] : dataLines(testsupport::readText(kLangDir + "/languages.tsv"))) {
        const std::string code = split(line, '\t')[0];
        ++languages;
        const Table table = parseTable(testsupport::readText(kLangDir + "/" + code + ".tsv"));
        for (std::string& f : nameClashes(code, english, table)) found.push_back(std::move(f));
    }
    EXPECT_EQ(languages, 83);
    EXPECT_TRUE(found.empty()) << found.size() << " names shared:\n" << joined(found);
}

// The Indonesian and Vietnamese tables tell their names apart; each case
// copies one name over another in memory (the files stay as they are) and
// names the finding that must give.
TEST(I18nNames, OneCopiedNameIsFound) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    std::map<std::string, Table> tables;
    for (const char* code : {"id", "vi"}) {
        tables[code] = parseTable(testsupport::readText(kLangDir + "/" + code + ".tsv"));
        ASSERT_TRUE(nameClashes(code, english, tables[code]).empty())
            << joined(nameClashes(code, english, tables[code]));
    }
    struct Case {
        const char* note;
        const char* lang;
        const char* key;  // takes the text of `from`, or `text` when set
        const char* from;
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {.note = "the fireball's name on the fire orbs",
         .lang = "id",
         .key = "sk.vulcan.var2",
         .from = "sk.flame.var1",
         .text = nullptr,
         .mentions = "\"Bola Api\" (firing styles)"},
        {.note = "a weapon's name in capitals on another",
         .lang = "id",
         .key = "weapon.wave",
         .from = "weapon.laser",
         .text = "TOMBAK CAHAYA",
         .mentions = "is also weapon.laser \"Tombak Cahaya\" (main weapons)"},
        {.note = "a style named as its weapon",
         .lang = "id",
         .key = "sk.prism.var1",
         .from = "weapon.prism",
         .text = nullptr,
         .mentions = "(a weapon's tab in the Nest)"},
        // "GAI BÊN SƯỜN" with its accents as combining marks.
        {.note = "a sub-weapon's name in capitals, decomposed, on another",
         .lang = "vi",
         .key = "sub.rear",
         .from = "sub.side",
         .text = "GAI BE\xCC\x82N SU\xCC\x9BO\xCC\x9B\xCC\x80N",
         .mentions = "(sub-weapons)"},
    };
    for (const Case& c : cases) {
        Table table = tables[c.lang];
        table[c.key] = c.text ? c.text : table.at(c.from);
        const std::vector<std::string> found = nameClashes(c.lang, english, table);
        EXPECT_EQ(found.size(), 1u) << c.note << ":\n" << joined(found);
        if (found.size() != 1) continue;
        EXPECT_NE(found[0].find(c.mentions), std::string::npos) << c.note << ": " << found[0];
        EXPECT_NE(found[0].find(c.from), std::string::npos) << c.note << ": " << found[0];
        EXPECT_NE(found[0].find(c.key), std::string::npos) << c.note << ": " << found[0];
    }
}

}  // namespace
