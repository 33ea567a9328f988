// The module graph of src/: every #include "module/..." line that crosses
// from one module into another must be listed in allowed_edges.txt beside
// this file with a reason, no include may break a layer rule, listed or
// not, and the listed edges must not form a loop. A module is the first
// directory under src/ (two levels for gfx/ and art/); the touch controls and
// the program's own main files are modules of their own although they sit in
// platform/ and app/. A plain record may be let through a rule by naming its
// header in the list ("gfx/core -> game/vec2.h"): it must include no header
// of the project, so nothing else comes through with it. A header named
// *_internal.h is private to its folder: only files in that folder (or below
// it) may include it, whatever the list says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/tmpdir.h"

namespace {

namespace fs = std::filesystem;

const char* const kAllowList = "tests/layers/allowed_edges.txt";

// Files that form a module of their own inside another module's directory.
struct Named {
    std::string_view prefix;  // path below src/
    std::string_view module;
};
constexpr Named kNamedModules[] = {
    {.prefix = "platform/touch", .module = "touch"},
    {.prefix = "app/main", .module = "main"},
};

std::string moduleOf(std::string_view path) {
    for (const Named& n : kNamedModules)
        if (path.starts_with(n.prefix)) return std::string(n.module);
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view first = path.substr(0, slash);
    if (first == "gfx" || first == "art") {
        const auto second = path.find('/', slash + 1);
        if (second != std::string_view::npos) return std::string(path.substr(0, second));
    }
    return std::string(first);
}

// System headers that a rule may forbid; other <...> includes are free.
std::string systemModuleOf(std::string_view header) {
    for (std::string_view lib : {"SDL", "cairo", "pango"})
        if (header.starts_with(lib)) return "<" + std::string(lib) + ">";
    return {};
}

// True when module m is `pattern` or lies below it ("gfx" covers gfx/core).
bool covers(std::string_view pattern, std::string_view m) {
    return m == pattern || (m.starts_with(pattern) && m.size() > pattern.size() &&
                            m[pattern.size()] == '/');
}

// A layer rule: modules under `from` may include nothing of `forbidden`, or,
// when `only` is given, no other module than those (system headers aside).
struct Rule {
    std::string from;
    std::vector<std::string> forbidden = {};
    std::vector<std::string> only = {};
    std::string text;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {.from = "game",
         .forbidden = {"gfx", "art", "screens", "audio", "app", "main", "touch", "<SDL>", "<cairo>",
                       "<pango>"},
         .text = "game/ includes nothing of gfx, screens, audio, app or SDL (it runs headless)"},
        {.from = "game",
         .forbidden = {"platform", "crash"},
         .text = "game/ includes nothing of platform (its controls are game::Action bits)"},
        {.from = "gfx/core",
         .forbidden = {"gfx/play", "gfx/hud", "art", "screens", "app", "main", "touch"},
         .text = "gfx/core includes nothing of gfx/play, gfx/hud, art, screens or app"},
        {.from = "gfx/core",
         .forbidden = {"game"},
         .text = "gfx/core includes nothing of game (a plain record may be named in the list)"},
        {.from = "gfx/gpu",
         .only = {"platform"},
         .text = "gfx/gpu includes only platform (it lies below every drawing kit, painter and screen)"},
        {.from = "gfx/hud",
         .only = {"gfx/core", "gfx/gpu", "gfx/play", "game", "i18n"},
         .text = "gfx/hud includes only gfx/core, gfx/gpu, gfx/play, game and i18n (nothing of app, "
                 "screens or touch: it takes a gfx::UiFrame)"},
        {.from = "platform",
         .only = {"platform", "crash"},
         .text = "platform (outside touch) includes nothing above it"},
        {.from = "art",
         .only = {"gfx/core", "game"},
         .text = "art/ includes only gfx/core (and game types an interface needs)"},
        {.from = "i18n",
         .forbidden = {"gfx", "art", "touch", "screens", "<SDL>", "<cairo>", "<pango>"},
         .text = "i18n includes no drawing"},
        {.from = "store",
         .forbidden = {"gfx", "art", "touch", "screens", "<SDL>", "<cairo>", "<pango>"},
         .text = "store includes no drawing"},
    };
    return table;
}

const Rule* brokenRule(const std::string& from, const std::string& to) {
    for (const Rule& r : rules()) {
        if (!covers(r.from, from)) continue;
        const auto hit = [&to](const std::string& p) { return covers(p, to); };
        if (std::any_of(r.forbidden.begin(), r.forbidden.end(), hit)) return &r;
        const bool system = to.starts_with("<");
        if (!r.only.empty() && !system && !covers(r.from, to) &&
            std::none_of(r.only.begin(), r.only.end(), hit))
            return &r;
    }
    return nullptr;
}

struct Include {
    std::string file;  // below src/
    int line = 0;
    std::string text;  // as written between the quotes or brackets
    bool system = false;
};

// `#include <x>` or `# include "x"`, spaces allowed around the hash.
bool parseInclude(std::string_view line, Include* inc) {
    const auto skipSpace = [&] {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    };
    skipSpace();
    if (!line.starts_with('#')) return false;
    line.remove_prefix(1);
    skipSpace();
    if (!line.starts_with("include")) return false;
    line.remove_prefix(7);
    skipSpace();
    if (!line.starts_with('<') && !line.starts_with('"')) return false;
    inc->system = line.front() == '<';
    line.remove_prefix(1);
    const std::size_t end = line.find_first_of(">\"");
    if (end == 0 || end == std::string_view::npos) return false;
    inc->text = std::string(line.substr(0, end));
    return true;
}

std::vector<Include> includesOf(const std::string& file, std::istream& in) {
    std::vector<Include> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        Include inc{.file = file, .line = n, .text = {}, .system = false};
        if (parseInclude(line, &inc)) out.push_back(inc);
    }
    return out;
}

struct Edge {
    std::string from, to;  // `to` a module, "*", or one header ("game/vec2.h")
    auto operator<=>(const Edge&) const = default;
};

bool namesHeader(std::string_view to) { return to.ends_with(".h"); }

// The folder a private header belongs to ("gfx/gpu" for
// "gfx/gpu/gpu_internal.h"); empty for a header any folder may include.
std::string_view privateFolderOf(std::string_view header) {
    const auto slash = header.rfind('/');
    if (slash == std::string_view::npos || !header.ends_with("_internal.h")) return {};
    return header.substr(0, slash);
}

bool inFolder(std::string_view file, std::string_view folder) {
    return file.starts_with(folder) && file.size() > folder.size() && file[folder.size()] == '/';
}

struct AllowList {
    std::map<Edge, int> edges;  // edge -> line in the list
    std::vector<std::string> problems;
};

// Lines "from -> to  reason"; '#' starts a comment line. A target "*"
// allows every edge out of `from`.
AllowList parseAllowList(std::istream& in) {
    AllowList a;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream s(line);
        std::string from, arrow, to, reason;
        if (!(s >> from) || from.starts_with("#")) continue;
        s >> arrow >> to;
        std::getline(s >> std::ws, reason);
        const std::string at = std::string(kAllowList) + ":" + std::to_string(n) + ": ";
        if (arrow != "->" || to.empty())
            a.problems.push_back(at + "expected \"from -> to  reason\"");
        else if (reason.empty())
            a.problems.push_back(at + from + " -> " + to + " gives no reason");
        else if (!a.edges.emplace(Edge{from, to}, n).second)
            a.problems.push_back(at + from + " -> " + to + " is listed twice");
    }
    return a;
}

// Every edge the allow-list itself forms into a loop, as "a -> b -> a".
std::vector<std::string> cyclesOf(const AllowList& a) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [e, line] : a.edges)
        if (e.to != "*") out[e.from].push_back(namesHeader(e.to) ? moduleOf(e.to) : e.to);
    std::vector<std::string> found;
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& m) {
        state[m] = 1;
        path.push_back(m);
        for (const std::string& next : out[m]) {
            if (state[next] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    loop += *it + " -> ";
                found.push_back(loop + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[m] = 2;
    };
    for (const auto& [m, targets] : out)
        if (state[m] == 0) visit(m);
    return found;
}

// Every problem of the includes against the rules and the allow-list,
// each naming the file, the line and the rule or the missing entry.
std::vector<std::string> check(const std::vector<Include>& includes, const AllowList& allowed) {
    std::vector<std::string> problems = allowed.problems;
    std::set<Edge> used;
    for (const Include& inc : includes) {
        const std::string from = moduleOf(inc.file);
        const std::string to = inc.system ? systemModuleOf(inc.text) : moduleOf(inc.text);
        const std::string where = "src/" + inc.file + ":" + std::to_string(inc.line) + ": #include " +
                                  (inc.system ? "<" + inc.text + ">" : "\"" + inc.text + "\"") + ": ";
        if (const std::string_view folder = inc.system ? "" : privateFolderOf(inc.text);
            !folder.empty() && !inFolder(inc.file, folder)) {
            problems.push_back(where + "the header is private to src/" + std::string(folder) +
                               "/ (include the folder's public headers instead)");
            continue;
        }
        if (from.empty() || to.empty() || from == to) continue;
        if (!inc.system && allowed.edges.count({from, inc.text})) {
            used.insert({from, inc.text});
            continue;
        }
        if (const Rule* r = brokenRule(from, to)) {
            problems.push_back(where + r->text);
            continue;
        }
        if (inc.system) continue;
        if (allowed.edges.count({from, "*"})) {
            used.insert({from, "*"});
        } else if (allowed.edges.count({from, to})) {
            used.insert({from, to});
        } else {
            problems.push_back(where + "the edge " + from + " -> " + to + " is not in " + kAllowList +
                               " (pass a value or a function in instead, or add the edge with a "
                               "one-line reason)");
        }
    }
    for (const auto& [e, line] : allowed.edges) {
        const std::string at = std::string(kAllowList) + ":" + std::to_string(line) + ": ";
        if (!used.count(e))
            problems.push_back(at + e.from + " -> " + e.to + " is no longer used; remove it");
        if (namesHeader(e.to)) {
            for (const Include& inc : includes)
                if (inc.file == e.to && !inc.system)
                    problems.push_back(at + e.from + " -> " + e.to + " names a header that includes \"" +
                                       inc.text + "\"; only a plain record may be named");
            continue;
        }
        if (const Rule* r = e.to == "*" ? nullptr : brokenRule(e.from, e.to))
            problems.push_back(at + e.from + " -> " + e.to + " breaks a rule: " + r->text);
    }
    for (const std::string& loop : cyclesOf(allowed))
        problems.push_back(std::string(kAllowList) + ": the allowed edges form a loop: " + loop);
    return problems;
}

std::vector<Include> scanTree(const fs::path& src) {
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
        std::ifstream in(entry.path());
        const auto found = includesOf(fs::relative(entry.path(), src).generic_string(), in);
        all.insert(all.end(), found.begin(), found.end());
    }
    std::sort(all.begin(), all.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return all;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(Layers, EveryIncludeOfTheSourceTreeIsAllowed) {
    std::ifstream list(std::string(TM_SOURCE_DIR) + "/" + kAllowList);
    ASSERT_TRUE(list) << kAllowList;
    const auto problems = check(scanTree(fs::path(TM_SOURCE_DIR) / "src"), parseAllowList(list));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Layers, ModulesOfPaths) {
    struct Case {
        const char* path;
        const char* module;
    };
    const Case cases[] = {
        {.path = "game/world.h", .module = "game"},
        {.path = "gfx/core/draw.h", .module = "gfx/core"},
        {.path = "art/beasts/beasts_w3.cpp", .module = "art/beasts"},
        {.path = "screens/widgets/list.h", .module = "screens"},
        {.path = "platform/touch.cpp", .module = "touch"},
        {.path = "platform/input.h", .module = "platform"},
        {.path = "app/main.cpp", .module = "main"},
        {.path = "app/main_frame.cpp", .module = "main"},
        {.path = "app/nav.h", .module = "app"},
        {.path = "version.h", .module = ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.module, moduleOf(c.path)) << c.path;
}

// The checker itself, on small made-up trees: each row is one source file
// with one include line and an allow-list, and the problem it must report
// (empty: none).
TEST(Layers, ForbiddenAndUnlistedIncludesAreReported) {
    struct Case {
        const char* file;
        const char* include;  // the whole line
        const char* allowed;  // the allow-list's text
        const char* expect;   // a piece of the single problem, "" for none
    };
    const Case cases[] = {
        {.file = "game/bot.cpp", .include = "#include \"gfx/core/draw.h\"",
         .allowed = "game -> gfx/core  it would like to draw",
         .expect = "src/game/bot.cpp:2: #include \"gfx/core/draw.h\": game/ includes nothing"},
        {.file = "game/world.cpp", .include = "#include <SDL.h>", .allowed = "",
         .expect = "#include <SDL.h>: game/ includes nothing"},
        {.file = "gfx/core/sprites.h", .include = "#include \"gfx/play/view.h\"", .allowed = "",
         .expect = "gfx/core includes nothing of gfx/play"},
        {.file = "game/bot.cpp", .include = "#include \"platform/input.h\"",
         .allowed = "game -> platform  the bot reads the keys",
         .expect = "game/ includes nothing of platform"},
        {.file = "gfx/core/sprites.cpp", .include = "#include \"game/enemies.h\"",
         .allowed = "gfx/core -> game  sprites know the foes", .expect = "gfx/core includes nothing of game"},
        {.file = "gfx/core/sprites.h", .include = "#include \"game/vec2.h\"",
         .allowed = "gfx/core -> game/vec2.h  blits take field positions", .expect = ""},
        {.file = "gfx/core/sprites.h", .include = "#include \"game/world.h\"",
         .allowed = "gfx/core -> game/vec2.h  blits take field positions",
         .expect = "gfx/core includes nothing of game"},
        {.file = "gfx/hud/hud.cpp", .include = "#include \"app/ctx.h\"",
         .allowed = "gfx/hud -> app  the HUD reads the frame", .expect = "gfx/hud includes only"},
        {.file = "gfx/hud/panels.cpp", .include = "#include \"gfx/play/ship.h\"",
         .allowed = "gfx/hud -> gfx/play  the portrait shows the ship", .expect = ""},
        {.file = "gfx/hud/panels.cpp", .include = "#include \"store/store.h\"",
         .allowed = "gfx/hud -> store  the panels read the settings", .expect = "gfx/hud includes only"},
        {.file = "platform/logtee.cpp", .include = "#include \"app/version.h\"", .allowed = "",
         .expect = "platform (outside touch) includes nothing above it"},
        {.file = "platform/touch.cpp", .include = "#include \"app/ctx.h\"",
         .allowed = "touch -> app  draws on the frame context", .expect = ""},
        {.file = "platform/touch.cpp", .include = "#include \"app/ctx.h\"", .allowed = "",
         .expect = "the edge touch -> app is not in"},
        {.file = "art/insects/insects_w1.cpp", .include = "#include \"gfx/hud/hud.h\"",
         .allowed = "", .expect = "art/ includes only gfx/core"},
        {.file = "art/beasts/beasts_w1.cpp", .include = "#include \"gfx/gpu/gpu.h\"",
         .allowed = "art/beasts -> gfx/gpu  beasts cache themselves", .expect = "art/ includes only gfx/core"},
        {.file = "gfx/gpu/gpu.cpp", .include = "#include \"gfx/core/draw.h\"",
         .allowed = "gfx/gpu -> gfx/core  the cache draws text", .expect = "gfx/gpu includes only platform"},
        {.file = "app/overlay.cpp", .include = "#include \"gfx/gpu/gpu_internal.h\"",
         .allowed = "app -> gfx/gpu  the layer blends the overlay",
         .expect = "#include \"gfx/gpu/gpu_internal.h\": the header is private to src/gfx/gpu/"},
        {.file = "gfx/gpudemo/blit.cpp", .include = "#include \"gfx/gpu/gpu_internal.h\"", .allowed = "",
         .expect = "the header is private to src/gfx/gpu/"},
        {.file = "gfx/gpu/blit.cpp", .include = "#include \"gfx/gpu/gpu_internal.h\"", .allowed = "",
         .expect = ""},
        {.file = "gfx/gpu/cpu/copy.cpp", .include = "#include \"gfx/gpu/gpu_internal.h\"", .allowed = "",
         .expect = ""},
        {.file = "store/store.cpp", .include = "  #  include <cairo.h>", .allowed = "",
         .expect = "store includes no drawing"},
        {.file = "i18n/i18n.cpp", .include = "#include \"gfx/core/draw.h\"", .allowed = "",
         .expect = "i18n includes no drawing"},
        {.file = "app/main.cpp", .include = "#include \"screens/screens.h\"",
         .allowed = "main -> *  the program wires every module", .expect = ""},
        {.file = "app/nav.cpp", .include = "#include \"app/ctx.h\"", .allowed = "", .expect = ""},
        {.file = "screens/menu.cpp", .include = "// #include \"store/store.h\"", .allowed = "",
         .expect = ""},
        {.file = "screens/menu.cpp", .include = "#include <cairo.h>", .allowed = "",
         .expect = ""},
        {.file = "screens/menu.cpp", .include = "#include \"app/ctx.h\"",
         .allowed = "screens -> app", .expect = "screens -> app gives no reason"},
        {.file = "screens/menu.cpp", .include = "#include \"app/ctx.h\"",
         .allowed = "screens -> app  frames\nscreens -> store  settings",
         .expect = "screens -> store is no longer used"},
        {.file = "screens/menu.cpp", .include = "#include \"app/ctx.h\"",
         .allowed = "screens -> app  frames\napp -> screens  factories",
         .expect = "form a loop: app -> screens -> app"},
    };
    for (const Case& c : cases) {
        std::istringstream source(std::string("// a file\n") + c.include + "\n");
        std::istringstream list(c.allowed);
        const auto problems = check(includesOf(c.file, source), parseAllowList(list));
        if (*c.expect == '\0') {
            EXPECT_TRUE(problems.empty()) << c.file << ": " << joined(problems);
            continue;
        }
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.file << ": wanted \"" << c.expect << "\", got\n" << joined(problems);
    }
}

// A header named in the allow-list passes a rule only while it is a plain
// record: once it includes a header of the project, the entry is reported.
TEST(Layers, HeaderNamedInTheListMustBeAPlainRecord) {
    struct Case {
        const char* record;  // the named header's text
        const char* expect;  // a piece of one of the problems, "" for none
    };
    const Case cases[] = {
        {.record = "#pragma once\n#include <cmath>\nstruct Vec2 {};\n", .expect = ""},
        {.record = "#pragma once\n#include \"game/enemies.h\"\n",
         .expect = "gfx/core -> game/vec2.h names a header that includes \"game/enemies.h\""},
        {.record = "#pragma once\n#include \"platform/paths.h\"\n",
         .expect = "names a header that includes \"platform/paths.h\""},
    };
    for (const Case& c : cases) {
        std::istringstream user("#pragma once\n#include \"game/vec2.h\"\n");
        std::istringstream record(c.record);
        std::istringstream list("gfx/core -> game/vec2.h  blits take field positions\n");
        auto includes = includesOf("gfx/core/sprites.h", user);
        const auto more = includesOf("game/vec2.h", record);
        includes.insert(includes.end(), more.begin(), more.end());
        const auto problems = check(includes, parseAllowList(list));
        if (*c.expect == '\0') {
            EXPECT_TRUE(problems.empty()) << c.record << joined(problems);
            continue;
        }
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.record << "wanted \"" << c.expect << "\", got\n" << joined(problems);
    }
}

// The scan reads real files below the tree and names them from src/.
TEST(Layers, TreeScanFindsNestedFiles) {
    testsupport::TempDir dir;
    fs::create_directories(dir / "src/gfx/core");
    testsupport::writeText(dir / "src/gfx/core/a.h", "#pragma once\n#include \"gfx/hud/b.h\"\n");
    std::istringstream none;
    const auto problems = check(scanTree(dir / "src"), parseAllowList(none));
    ASSERT_EQ(1u, problems.size()) << joined(problems);
    EXPECT_EQ(0u, problems[0].find("src/gfx/core/a.h:2: #include \"gfx/hud/b.h\": gfx/core"))
        << problems[0];
}
