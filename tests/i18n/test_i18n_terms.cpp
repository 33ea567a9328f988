// Every language's term base against its table: a text whose English
// carries one of the game's terms (terms/en.tsv) must use that language's
// word for it (terms/<code>.tsv), so the sub-weapon, the Nest or a graze
// reads the same on every screen. Stems and texts are compared after NFC and
// case folding, so inflected and capitalised forms pass.
// Beside it, from the same sources: the names of the weapons, sub-weapons
// and firing styles are told apart, and each table's "#" glossary header
// names the words its texts and term base use.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <cstring>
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

// A table's "#" glossary header against its texts and its term base. The
// header lists each concept's English name and the table's word for it, in
// one of two forms:
//   # Glossary (notes):                  # Glossary: dragonfly libel; the
//   #   dragonfly libel · the Nest het    # Nest het Nest; ... Address: je.
//   #   Nest · ...
// (entries split by " · " or ";" on the indented lines, or by ";" up to
// "Address:" in running text). In a word, "(...)" notes and quotation marks
// are left out; "a, b" names two words, "a/b" two forms of one. A word holds
// when, in a text whose English carries the concept, each of its words
// appears with at least its first three fifths (three letters at least), so
// inflected forms pass; or when it carries a stem of the concept's term base.
// A concept no English text carries is not checked.
struct GlossaryConcept {
    const char* name;                      // as the headers write it, compared folded
    const char* term;                      // the term base's concept, or null
    const char* english = nullptr;         // the regular expression of its English, if not the term's
    std::vector<std::string> keys = {};    // its texts, if no expression finds them
    std::vector<std::string> except = {};  // texts the expression finds that mean another thing
};

// The texts of "level" in the sense of a weapon's, the pilot's and the
// difficulty's.
const std::vector<std::string> kWeaponLevelKeys = {"hangar.stat_floor", "pop.level", "up.reactor_desc",
                                                   "up.missile_desc", "sk.sub.extra_desc"};
const std::vector<std::string> kPilotLevelKeys = {"hud.pilot_level", "hud.level_up"};

std::vector<std::string> otherLevelKeys() {
    std::vector<std::string> keys = kWeaponLevelKeys;
    keys.insert(keys.end(), kPilotLevelKeys.begin(), kPilotLevelKeys.end());
    keys.insert(keys.end(), {"grades.title", "menu.grades"});
    return keys;
}

const std::vector<GlossaryConcept>& glossaryConcepts() {
    static const std::vector<GlossaryConcept> list = {
        {.name = "dragonfly", .term = "dragonfly"},
        {.name = "the nest", .term = "nest"},
        {.name = "credits", .term = "credits"},
        {.name = "crystals", .term = "crystal"},
        {.name = "beast", .term = "beast"},
        {.name = "main weapon", .term = "weapon", .english = "main weapon"},
        {.name = "sub-weapon", .term = "subweapon"},
        {.name = "fireflies", .term = "firefly"},
        {.name = "formation", .term = nullptr, .english = "formation"},
        {.name = "firing style", .term = "style"},
        {.name = "skill", .term = nullptr, .english = "\\bskill"},
        {.name = "rank (of a skill)", .term = "rank"},
        {.name = "rank", .term = "rank"},
        {.name = "upgrade", .term = nullptr, .english = "upgrade"},
        {.name = "power-up", .term = nullptr, .english = "power-ups?"},
        {.name = "level (stage)", .term = nullptr, .english = "\\blevels?\\b", .except = otherLevelKeys()},
        {.name = "weapon level", .term = nullptr, .keys = kWeaponLevelKeys},
        {.name = "pilot level", .term = nullptr, .keys = kPilotLevelKeys},
        {.name = "difficulty", .term = "difficulty"},
        {.name = "overdrive", .term = "overdrive"},
        {.name = "graze", .term = "graze"},
        {.name = "medal value", .term = nullptr, .keys = {"hud.medal"}},
        {.name = "medal", .term = "medal"},
        {.name = "stingers", .term = nullptr, .english = "stinger"},
        {.name = "quiver", .term = nullptr, .english = "quiver"},
        {.name = "needles", .term = nullptr, .english = "needle"},
        {.name = "shards", .term = nullptr, .english = "shard"},
        {.name = "thorns", .term = nullptr, .english = "thorn"},
        {.name = "shield (charge)", .term = "shield"},
        {.name = "bomb", .term = "bomb"},
        {.name = "lives", .term = nullptr, .english = "\\blives?\\b|\\blife\\b"},
        {.name = "world", .term = nullptr, .english = "\\bworlds?\\b"},
        {.name = "mecha", .term = nullptr, .english = "mecha"},
        {.name = "clockwork", .term = nullptr, .english = "clockwork"},
        {.name = "sparks", .term = nullptr, .english = "spark"},
        {.name = "lightning", .term = nullptr, .english = "lightning"},
        {.name = "flame", .term = nullptr, .english = "flame"},
        {.name = "enemy bullets", .term = nullptr, .english = "enemy bullets"},
        {.name = "enemy", .term = nullptr, .english = "\\benem"},
        {.name = "effects volume", .term = "volume", .keys = {"settings.volume"}},
        {.name = "combo", .term = nullptr, .english = "combo"},
        {.name = "swarm", .term = "swarm"},
        {.name = "sickle", .term = nullptr, .english = "sickle"},
        {.name = "spore bombs", .term = nullptr, .english = "spore bomb"},
        {.name = "spores", .term = nullptr, .english = "spore"},
        {.name = "waves", .term = nullptr, .english = "\\bwaves?\\b"},
        {.name = "stick (touch)", .term = nullptr, .english = "\\bstick\\b"},
        {.name = "lance", .term = nullptr, .english = "\\blances?\\b"},
        {.name = "weapon core", .term = nullptr, .english = "\\bcore\\b"},
        {.name = "tunnel", .term = nullptr, .english = "\\btunnel"},
        {.name = "high score", .term = nullptr, .english = "high.?score|hi-score"},
    };
    return list;
}

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Replaces every `from` in s by `to`.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

// Split at any of the separators.
std::vector<std::string> splitAny(std::string s, const std::vector<std::string>& seps) {
    for (std::size_t i = 1; i < seps.size(); ++i) s = replaced(s, seps[i], seps[0]);
    std::vector<std::string> out;
    for (std::size_t from = 0;;) {
        const std::size_t at = s.find(seps[0], from);
        out.push_back(trimmed(s.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) break;
        from = at + seps[0].size();
    }
    return out;
}

// The entries of a table's glossary header; false when it has none.
bool glossaryEntries(const std::string& source, std::vector<std::string>& entries) {
    std::vector<std::string> header;
    std::istringstream in(source);
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == '#';) {
        if (line.back() == '\r') line.pop_back();
        header.push_back(line);
    }
    std::size_t at = 0;
    while (at < header.size() && !startsWith(header[at], "# Glossary")) ++at;
    if (at == header.size()) return false;
    if (startsWith(header[at], "# Glossary:")) {
        std::string text = header[at].substr(std::strlen("# Glossary:"));
        for (std::size_t i = at + 1; i < header.size(); ++i) {
            const std::string& l = header[i];
            if (startsWith(l, "# Keys") || startsWith(l, "# Initials") || startsWith(l, "#   ")) break;
            text += " " + trimmed(l.substr(1));
        }
        if (const std::size_t address = text.find("Address:"); address != std::string::npos) text.resize(address);
        text = trimmed(text);
        if (!text.empty() && text.back() == '.') text.pop_back();
        for (const std::string& e : splitAny(text, {";"}))
            if (!e.empty()) entries.push_back(e);
        return true;
    }
    bool begun = false;
    for (std::size_t i = at + 1; i < header.size(); ++i) {
        if (!startsWith(header[i], "#   ")) {
            if (begun) break;
            continue;
        }
        begun = true;
        for (const std::string& e : splitAny(header[i].substr(4), {"\xC2\xB7", ";"}))
            if (!e.empty()) entries.push_back(e);
    }
    return true;
}

// Folded, without the zero-width spaces that mark word breaks in Khmer,
// Lao and Burmese texts, no-break spaces as spaces.
std::string comparable(const std::string& s) {
    return fold(replaced(replaced(replaced(s, "\u200B", ""), "\u00A0", " "), "\u202F", " "));
}

// The first three fifths of a word (three letters at least, all of a
// shorter word), in characters.
std::string wordStem(const std::string& word) {
    const long n = g_utf8_strlen(word.c_str(), -1);
    const long keep = std::max(std::min(n, 3L), (3 * n + 4) / 5);
    return std::string(word.c_str(), g_utf8_offset_to_pointer(word.c_str(), keep) - word.c_str());
}

// The keys of the texts whose English carries the concept.
std::vector<std::string> conceptKeys(const GlossaryConcept& g, const Table& english,
                                     const std::vector<Concept>& concepts) {
    if (!g.keys.empty()) return g.keys;
    std::regex pattern;
    if (g.english) {
        pattern = std::regex(g.english, std::regex::ECMAScript | std::regex::icase);
    } else {
        const auto c = std::find_if(concepts.begin(), concepts.end(), [&](const Concept& c) { return c.id == g.term; });
        if (c == concepts.end()) return {};
        pattern = c->english;
    }
    std::vector<std::string> keys;
    for (const auto& [key, text] : english)
        if (std::regex_search(text, pattern) && std::find(g.except.begin(), g.except.end(), key) == g.except.end())
            keys.push_back(key);
    return keys;
}

// The words an entry names for its concept: "(...)" notes, quotation marks
// and a colon after the concept left out; each a list of its forms.
std::vector<std::vector<std::string>> glossaryWords(const std::string& rest) {
    std::string plain;
    int depth = 0;
    for (char ch : rest) {
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            plain += ch;
    }
    for (const char* q : {"\"", "\u201C", "\u201D", "\u201E", "\u00AB", "\u00BB", "\u2018", "\u2019", "\u201A"})
        plain = replaced(plain, q, "");
    plain = plain.substr(std::min(plain.size(), plain.find_first_not_of(" :")));
    std::vector<std::vector<std::string>> words;
    for (const std::string& word : splitAny(plain, {","})) {
        std::vector<std::string> forms;
        for (const std::string& form : splitAny(word, {"/"}))
            if (!form.empty()) forms.push_back(form);
        if (!forms.empty()) words.push_back(forms);
    }
    return words;
}

// Whether a form of a word holds in the text: each of its words' stems
// appears in it.
bool formInText(const std::string& form, const std::string& text) {
    for (const std::string& w : splitAny(form, {" "}))
        if (!w.empty() && text.find(wordStem(w)) == std::string::npos) return false;
    return true;
}

std::string listed(const std::vector<std::string>& items, std::size_t most, const char* sep) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < most; ++i) out += (i ? sep : "") + items[i];
    return items.size() > most ? out + sep + "..." : out;
}

// What one table's glossary header says that its texts and term base do
// not, one line each.
std::vector<std::string> glossaryFindings(const std::string& code, const std::string& source,
                                          const std::string& termSource, const Table& english,
                                          const std::vector<Concept>& concepts) {
    std::vector<std::string> entries;
    if (!glossaryEntries(source, entries)) return {code + ": no glossary header (\"# Glossary\")"};
    const Table table = parseTable(source);
    std::map<std::string, std::vector<std::string>> stems;  // concept -> comparable stems
    for (const auto& [n, line] : dataLines(termSource)) {
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() < 2 || f[0].find('.') != std::string::npos) continue;
        for (const std::string& st : split(f[1], '|'))
            if (!st.empty()) stems[f[0]].push_back(comparable(st));
    }
    std::vector<const GlossaryConcept*> longestFirst;
    for (const GlossaryConcept& g : glossaryConcepts()) longestFirst.push_back(&g);
    std::stable_sort(longestFirst.begin(), longestFirst.end(), [](const GlossaryConcept* a, const GlossaryConcept* b) {
        return std::strlen(a->name) > std::strlen(b->name);
    });
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
        const std::string folded = fold(entry);
        const auto g = std::find_if(longestFirst.begin(), longestFirst.end(), [&](const GlossaryConcept* c) {
            const std::size_t n = std::strlen(c->name);
            return folded.rfind(c->name, 0) == 0 && folded.size() > n && (folded[n] == ' ' || folded[n] == ':');
        });
        if (g == longestFirst.end()) {
            found.push_back(code + ": glossary: \"" + entry + "\" names no concept the check knows");
            continue;
        }
        const GlossaryConcept& c = **g;
        const std::vector<std::string> keys = conceptKeys(c, english, concepts);
        if (keys.empty()) continue;
        const std::vector<std::string>& own =
            c.term && stems.count(c.term) ? stems[c.term] : std::vector<std::string>{};
        for (const std::vector<std::string>& forms : glossaryWords(entry.substr(std::strlen(c.name)))) {
            bool holds = false;
            for (const std::string& form : forms) {
                const std::string f = comparable(form);
                for (const std::string& st : own) holds = holds || f.find(st) != std::string::npos;
                for (const std::string& key : keys)
                    holds = holds || (table.count(key) && formInText(f, comparable(table.at(key))));
            }
            if (holds) continue;
            found.push_back(
                code + ": glossary: " + c.name + " \"" + listed(forms, forms.size(), "/") +
                "\" is in none of its texts (" + listed(keys, 3, ", ") + ")" +
                (c.term ? " and holds no stem of its term base (" + listed(own, own.size(), " | ") + ")" : ""));
        }
    }
    return found;
}

TEST(I18nGlossary, EveryHeaderAgreesWithItsTexts) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    const std::vector<Concept> concepts = parseConcepts(testsupport::readText(kLangDir + "/terms/en.tsv"));
    ASSERT_FALSE(english.empty());
    std::vector<std::string> found;
    int languages = 0;
    for (const auto& [n, line] : dataLines(testsupport::readText(kLangDir + "/languages.tsv"))) {
        const std::string code = split(line, '\t')[0];
        if (code == "en") continue;
        ++languages;
        for (std::string& f :
             glossaryFindings(code, testsupport::readText(kLangDir + "/" + code + ".tsv"),
                              testsupport::readText(kLangDir + "/terms/" + code + ".tsv"), english, concepts))
            found.push_back(std::move(f));
    }
    EXPECT_EQ(languages, 82);
    EXPECT_TRUE(found.empty()) << found.size() << " findings:\n" << joined(found);
}

// A small table in either header form; each case changes one thing in its
// source and names how many findings that must give.
TEST(I18nGlossary, FindsWhatBreaksTheRules) {
    const Table english = {{"hangar.stat_floor", "Weapon level"},
                           {"hangar.title", "The Nest"},
                           {"hud.stage_n", "LEVEL %d"},
                           {"sk.sub.rate", "Full Quiver"},
                           {"up.reactor_desc", "Your main weapon starts higher."}};
    const std::vector<Concept> concepts = parseConcepts("weapon\t(^|[^-])\\bweapon\nnest\t\\bnest\\b\n");
    const std::string terms = "weapon\tarme\nnest\tnid\n";
    const std::string texts =
        "hangar.stat_floor\tPuissance\nhangar.title\tLe Nid\nhud.stage_n\tÉTAPE %d\nsk.sub.rate\tCarquois plein\n"
        "up.reactor_desc\tTon arme principale démarre plus haut.\n";
    const std::string dots =
        "# Texts in X.\n# Glossary (one term per concept; address: vous;\n# quotes « »):\n"
        "#   main weapon arme principale \xC2\xB7 the Nest le Nid\n"
        "#   quiver carquois \xC2\xB7 weapon level puissance \xC2\xB7 level (stage) étape\n"
        "# Keys: AZERTY.\n" +
        texts;
    const std::string prose =
        "# Texts in X.\n# Glossary: main weapon arme principale; the Nest le Nid; quiver\n"
        "# carquois; weapon level puissance. Address: vous. Quotes: « ».\n" +
        texts;
    struct Case {
        const char* note;
        const std::string* source;
        const char* from;  // replaced by `to` in the source; null keeps it
        const char* to;
        std::size_t expect;
        const char* mentions;
    };
    const Case cases[] = {
        {"the indented form as written", &dots, nullptr, nullptr, 0, ""},
        {"the running form as written", &prose, nullptr, nullptr, 0, ""},
        {"a word no text uses", &dots, "quiver carquois", "quiver fourreau", 1, "quiver \"fourreau\" is in none"},
        {"a word no text uses, in running text", &prose, "quiver\n# carquois", "quiver\n# fourreau", 1,
         "(sk.sub.rate)"},
        {"the main weapon with the old word", &dots, "main weapon arme principale", "main weapon canon principal", 1,
         "main weapon \"canon principal\" is in none of its texts (up.reactor_desc) and holds no stem of its term base "
         "(arme)"},
        {"another word beside the term base's stem", &dots, "main weapon arme principale", "main weapon arme maîtresse",
         0, ""},
        {"an inflected form", &dots, "quiver carquois", "quiver carquoisses", 0, ""},
        {"notes and quotation marks", &dots, "quiver carquois", "quiver \u00ABcarquois\u00BB (of stingers)", 0, ""},
        {"a colon after the concept", &dots, "quiver carquois", "quiver: carquois", 0, ""},
        {"two words, one unused", &dots, "quiver carquois", "quiver carquois, fourreau", 1, "\"fourreau\""},
        {"two forms, one used", &dots, "quiver carquois", "quiver fourreau/carquois", 0, ""},
        {"a decomposed accent against capitals", &dots, "level (stage) étape", "level (stage) e\xCC\x81tape", 0, ""},
        {"a text with zero-width spaces", &dots, "Carquois plein", "Car\u200Bquois plein", 0, ""},
        {"a concept no English text carries", &dots, "the Nest le Nid", "formation ligne", 0, ""},
        {"a concept the check does not know", &dots, "the Nest le Nid", "gadget machin", 1,
         "\"gadget machin\" names no concept"},
        {"no glossary", &dots, "# Glossary (", "# Words (", 1, "no glossary header"},
        {"a stage word the texts dropped", &prose, "weapon level puissance.",
         "weapon level puissance; level (stage) palier.", 1, "level (stage) \"palier\""},
    };
    for (const Case& c : cases) {
        const std::string source = c.from ? replaced(*c.source, c.from, c.to) : *c.source;
        if (c.from) {
            ASSERT_NE(source, *c.source) << c.note;
        }
        const std::vector<std::string> found = glossaryFindings("xx", source, terms, english, concepts);
        EXPECT_EQ(found.size(), c.expect) << c.note << ":\n" << joined(found);
        if (found.size() == 1) {
            EXPECT_NE(found[0].find(c.mentions), std::string::npos) << c.note << ": " << found[0];
        }
    }
}

// The real Turkish table agrees with its header; the header naming another
// word for the quiver than the texts use gives exactly that one finding (in
// memory: the file stays as it is).
TEST(I18nGlossary, OneChangedWordInARealHeaderIsFound) {
    const Table english = parseTable(testsupport::readText(kLangDir + "/en.tsv"));
    const std::vector<Concept> concepts = parseConcepts(testsupport::readText(kLangDir + "/terms/en.tsv"));
    const std::string terms = testsupport::readText(kLangDir + "/terms/tr.tsv");
    const std::string source = testsupport::readText(kLangDir + "/tr.tsv");
    ASSERT_TRUE(glossaryFindings("tr", source, terms, english, concepts).empty())
        << joined(glossaryFindings("tr", source, terms, english, concepts));
    const std::string changed = replaced(source, "quiver sadak", "quiver okluk");
    ASSERT_NE(changed, source);
    const std::vector<std::string> found = glossaryFindings("tr", changed, terms, english, concepts);
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("tr: glossary: quiver \"okluk\""), std::string::npos) << found[0];
}

}  // namespace
