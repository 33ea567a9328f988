// What each world's ground files give the rest of the program: the object
// files of world N (wN.cpp, wN_*.cpp) define no global name but
// gfx::paintGroundWN and their test hooks in gfx::wN, so two worlds' kits
// never meet at link time. Read from the module's archive with nm.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Global symbols defined by each member of the archive, demangled, by member.
std::map<std::string, std::vector<std::string>> definedBy(const std::string& archive) {
    std::map<std::string, std::vector<std::string>> out;
    const std::string cmd = "nm -C -g --defined-only '" + archive + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::string member;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (s.empty()) continue;
        if (s.back() == ':') {
            member = s.substr(0, s.size() - 1);
            continue;
        }
        // "<address> <type> <name>"; weak and unique definitions (inline
        // functions, templates) belong to no file.
        const auto a = s.find(' ');
        if (a == std::string::npos || a + 3 > s.size()) continue;
        const char type = s[a + 1];
        if (type == 'W' || type == 'V' || type == 'u' || type == 'w' || type == 'v') continue;
        out[member].push_back(s.substr(a + 3));
    }
    pclose(p);
    return out;
}

TEST(GroundSymbols, EachWorldExportsItsPainterAndHooksOnly) {
    const auto members = definedBy(TM_GROUND_ARCHIVE);
    ASSERT_FALSE(members.empty()) << "nm could not read " << TM_GROUND_ARCHIVE;
    const std::regex file(R"(w(\d)(_\w+)?\.cpp\.o)");
    int worlds = 0;
    for (const auto& [member, names] : members) {
        std::smatch m;
        if (!std::regex_match(member, m, file)) continue;
        const std::string n = m[1];
        ++worlds;
        for (const std::string& name : names) {
            const bool painter = name.rfind("gfx::paintGroundW" + n + "(", 0) == 0;
            const bool hook = name.rfind("gfx::w" + n + "::", 0) == 0;
            EXPECT_TRUE(painter || hook) << member << " exports " << name;
        }
    }
    EXPECT_GE(worlds, 10);
}

}  // namespace
