// The Debian package CPack makes of this tree: what `cmake --install`
// installs, the program in /usr/games, the libraries dpkg-shlibdeps found,
// and no error from lintian.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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

    const auto depends = testsupport::run({"/usr/bin/dpkg-deb", "-f", deb, "Depends"});
    EXPECT_NE(depends.out.find("libsdl2-2.0-0"), std::string::npos) << depends.out;
    EXPECT_NE(depends.out.find("libcairo2"), std::string::npos) << depends.out;
    // Without a libdecor plugin the window has no frame on Wayland.
    const auto recommends = testsupport::run({"/usr/bin/dpkg-deb", "-f", deb, "Recommends"});
    EXPECT_NE(recommends.out.find("libdecor-0-plugin-1-cairo"), std::string::npos) << recommends.out;

    const auto lint = testsupport::run({"/usr/bin/lintian", "--fail-on", "error", deb}, o);
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    std::printf("%s", lint.out.c_str());
}
