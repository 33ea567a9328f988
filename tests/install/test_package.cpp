// The Debian package CPack makes of this tree: what `cmake --install`
// installs, the program in /usr/games, DejaVu Sans as links to
// fonts-dejavu-core's files, the libraries dpkg-shlibdeps found, and from
// lintian no error and no warning but the one the crash report's package
// line earns (it reads dpkg's files itself).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "install/staged.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

bool runnable(const char* program) { return access(program, X_OK) == 0; }

}  // namespace

TEST(Package, DebHoldsTheInstalledFilesAndPassesLintian) {
    if (!runnable("/usr/bin/dpkg-shlibdeps") || !runnable("/usr/bin/lintian"))
        GTEST_SKIP() << "needs dpkg-shlibdeps (dpkg-dev) and lintian";
    testsupport::TempDir out;
    testsupport::RunOptions o;
    o.timeoutSeconds = 300;
    const auto made = testsupport::run(
        {TM_CPACK, "-G", "DEB", "--config", std::string(TM_BINARY_DIR) + "/CPackConfig.cmake", "-B", out.path()}, o);
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    std::string deb;
    for (const auto& e : std::filesystem::directory_iterator(out.path()))
        if (e.path().extension() == ".deb") deb = e.path().string();
    ASSERT_TRUE(std::filesystem::path(deb).filename().string().starts_with(TM_PACKAGE "_1.0.3_")) << made.out;

    // The sixth column of dpkg-deb's list is the path, "./usr/..." (no
    // installed name holds a space).
    const auto names = testsupport::run({"/bin/sh", "-c", "dpkg-deb -c \"$0\" | awk '$1 !~ /^d/ {print $6}'", deb}, o);
    ASSERT_EQ(names.status, 0) << names.err;
    std::set<std::string> got;
    std::istringstream lines(names.out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("./usr/")) got.insert(line.substr(6));
    EXPECT_EQ(got, installtest::expectedFiles("games")) << names.out;

    // The DejaVu files are relative links that land on fonts-dejavu-core's
    // own files once installed, not copies of them.
    const auto links = testsupport::run(
        {"/bin/sh", "-c", "dpkg-deb -c \"$0\" | awk '$1 ~ /^l/ {print $6 \" \" $8}'", deb}, o);
    ASSERT_EQ(links.status, 0) << links.err;
    std::map<std::string, std::string> target;
    std::istringstream linkLines(links.out);
    for (std::string path, to; linkLines >> path >> to;) target[path.substr(1)] = to;
    const auto dejavu = testsupport::run({"/usr/bin/dpkg-query", "-L", "fonts-dejavu-core"});
    ASSERT_EQ(dejavu.status, 0) << "needs fonts-dejavu-core: " << dejavu.err;
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path dir = "/usr/share/ovTarnwickMoltaven/assets/fonts";
        const auto it = target.find((dir / name).string());
        if (it == target.end()) {
            ADD_FAILURE() << "not a link:\n" << links.out;
            continue;
        }
        EXPECT_FALSE(it->second.starts_with("/")) << it->second;
        const std::string lands = (dir / it->second).lexically_normal().string();
        EXPECT_NE(dejavu.out.find("\n" + lands + "\n"), std::string::npos) << lands << "\n" << dejavu.out;
    }

    const auto depends = testsupport::run({"/usr/bin/dpkg-deb", "-f", deb, "Depends"});
    EXPECT_NE(depends.out.find("fonts-dejavu-core"), std::string::npos) << depends.out;
    EXPECT_NE(depends.out.find("libsdl2-2.0-0"), std::string::npos) << depends.out;
    EXPECT_NE(depends.out.find("libcairo2"), std::string::npos) << depends.out;
    // Without a libdecor plugin the window has no frame on Wayland.
    const auto recommends = testsupport::run({"/usr/bin/dpkg-deb", "-f", deb, "Recommends"});
    EXPECT_NE(recommends.out.find("libdecor-0-plugin-1-cairo"), std::string::npos) << recommends.out;

    const auto lint = testsupport::run({"/usr/bin/lintian", "--fail-on", "error", deb}, o);
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    std::printf("%s", lint.out.c_str());
    // "W: <package>: <tag> [<where>]"
    std::istringstream lintLines(lint.out);
    for (std::string line; std::getline(lintLines, line);) {
        std::istringstream words(line);
        std::string severity, package, tag;
        words >> severity >> package >> tag;
        if (severity == "E:" || severity == "W:") {
            EXPECT_EQ(tag, "uses-dpkg-database-directly") << line;
        }
    }
}
