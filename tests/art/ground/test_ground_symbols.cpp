// What each world's ground files give the rest of the program: the object
// files of world N (wN.cpp, wN_*.cpp) define no global name but
// gfx::paintGroundWN and their test hooks in gfx::wN, so two worlds' kits
// never meet at link time. Read from the module's archive with nm.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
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
        // The address checker adds an indicator beside each global; the
        // global itself is listed and judged.
        if (s.compare(a + 3, 11, "__odr_asan.") == 0) continue;
        out[member].push_back(s.substr(a + 3));
    }
    pclose(p);
    return out;
}

// The world of a ground object file, "wN.cpp.o" or "wN_part.cpp.o"; -1 for
// any other member.
int worldOf(std::string_view member) {
    const std::string_view ext = ".cpp.o";
    if (member.size() < 2 + ext.size() || member[0] != 'w' || member[1] < '0' || member[1] > '9' ||
        !member.ends_with(ext))
        return -1;
    const std::string_view part = member.substr(2, member.size() - 2 - ext.size());
    if (part.empty()) return member[1] - '0';
    if (part.size() < 2 || part[0] != '_') return -1;
    for (const char c : part.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return -1;
    return member[1] - '0';
}

TEST(GroundSymbols, EachWorldExportsItsPainterAndHooksOnly) {
    const auto members = definedBy(TM_GROUND_ARCHIVE);
    ASSERT_FALSE(members.empty()) << "nm could not read " << TM_GROUND_ARCHIVE;
    int worlds = 0;
    for (const auto& [member, names] : members) {
        const int world = worldOf(member);
        if (world < 0) continue;
        const std::string n = std::to_string(world);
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
