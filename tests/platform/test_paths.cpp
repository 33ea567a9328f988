#include <gtest/gtest.h>

#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/paths.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

using testsupport::RunOptions;
using testsupport::TempDir;

namespace {

std::string field(const std::string& out, const std::string& name) {
    std::string tag = name + "=";
    size_t at = out.find(tag);
    if (at == std::string::npos) return "<none>";
    size_t end = out.find('\n', at);
    return out.substr(at + tag.size(), end - at - tag.size());
}

// Copies the probe into dir/bin so its exeDir is ours to arrange.
std::string installProbe(const TempDir& d) {
    std::filesystem::create_directories(d / "bin");
    std::string probe = d / "bin/paths_probe";
    std::filesystem::copy_file(PATHS_PROBE, probe);
    ::chmod(probe.c_str(), 0755);
    return probe;
}

void makeFonts(const std::string& dir, bool withCjk) {
    std::filesystem::create_directories(dir + "/assets/fonts");
    testsupport::writeText(dir + "/assets/fonts/DejaVuSans.ttf", "");
    testsupport::writeText(dir + "/assets/fonts/DejaVuSans-Bold.ttf", "");
    if (withCjk) testsupport::writeText(dir + "/assets/fonts/TarnwickMoltavenCJK.ttf", "");
}

RunOptions cleanEnv(const TempDir& d) {
    RunOptions o;
    o.clearEnv = true;
    o.cwd = d.path();
    return o;
}

}  // namespace

TEST(Paths, DataDirFromEnvironment) {
    TempDir d;
    std::string probe = installProbe(d);
    struct Case {
        const char* note;
        std::map<std::string, std::optional<std::string>> env;
        std::string expected;
    };
    const Case cases[] = {
        {"xdg wins", {{"XDG_DATA_HOME", d / "xdg"}, {"HOME", d / "home"}}, d / "xdg/ovTarnwickMoltaven"},
        {"empty xdg counts as unset", {{"XDG_DATA_HOME", ""}, {"HOME", d / "home"}},
         d / "home/.local/share/ovTarnwickMoltaven"},
        // Only absolute paths count; before, these put the data under the
        // working directory.
        {"relative xdg counts as unset", {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", d / "home"}},
         d / "home/.local/share/ovTarnwickMoltaven"},
        {"relative home counts as unset", {{"XDG_DATA_HOME", d / "xdg"}, {"HOME", "rel/home"}},
         d / "xdg/ovTarnwickMoltaven"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        RunOptions o = cleanEnv(d);
        o.env = c.env;
        auto r = testsupport::run({probe}, o);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(field(r.out, "data"), c.expected);
        EXPECT_EQ(field(r.out, "data2"), c.expected);  // kept after the env changed
        EXPECT_TRUE(platform::fs::isDir(c.expected));
    }
}

// Without a usable HOME the user's home comes from the password database,
// never the working directory. Before, "." was used.
TEST(Paths, DataDirWithoutUsableHome) {
    TempDir d;
    std::string probe = installProbe(d);
    const passwd* pw = getpwuid(getuid());
    if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/') GTEST_SKIP() << "no home in the password database";
    const std::string share = std::string(pw->pw_dir) + "/.local/share";
    const std::string expected = share + "/ovTarnwickMoltaven";
    // The probe makes the directory in the real home: take away what it made.
    std::vector<std::string> made;
    for (const std::string& p : {std::string(pw->pw_dir) + "/.local", share, expected})
        if (!std::filesystem::exists(p)) made.insert(made.begin(), p);
    const std::map<std::string, std::optional<std::string>> envs[] = {
        {},
        {{"HOME", ""}, {"XDG_DATA_HOME", ""}},
        {{"HOME", "."}, {"XDG_DATA_HOME", "."}},
    };
    for (const auto& env : envs) {
        RunOptions o = cleanEnv(d);
        o.env = env;
        auto r = testsupport::run({probe}, o);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(field(r.out, "data"), expected);
    }
    EXPECT_FALSE(std::filesystem::exists(d / ".local")) << "nothing under the working directory";
    for (const std::string& p : made) std::filesystem::remove(p);
}

TEST(Paths, AssetSearch) {
    TempDir d;
    std::string probe = installProbe(d);
    makeFonts(d / "share/ovTarnwickMoltaven", true);  // candidate 4
    makeFonts(d / "partial", false);                  // only the DejaVu pair
    makeFonts(d / "own", true);
    makeFonts(d / "snap/usr/share/ovTarnwickMoltaven", true);
    const std::string fromBin = d / "bin/../share/ovTarnwickMoltaven";

    struct Case {
        const char* note;
        std::map<std::string, std::optional<std::string>> env;
        std::string expected;
    };
    const Case cases[] = {
        {"sibling share keeps the literal /..", {}, fromBin},
        {"two fonts are not enough", {{"OVMOLTAVEN_ASSET_DIR", d / "partial"}}, fromBin},
        {"own asset dir", {{"OVMOLTAVEN_ASSET_DIR", d / "own"}}, d / "own"},
        {"snap before own", {{"SNAP", d / "snap"}, {"OVMOLTAVEN_ASSET_DIR", d / "own"}},
         d / "snap/usr/share/ovTarnwickMoltaven"},
        {"empty snap counts as unset", {{"SNAP", ""}}, fromBin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        RunOptions o = cleanEnv(d);
        o.env = c.env;
        o.env["HOME"] = d / "home";
        auto r = testsupport::run({probe}, o);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(field(r.out, "asset"), c.expected);
        EXPECT_EQ(field(r.out, "exe"), d / "bin");
    }
}

TEST(Paths, AssetSearchFallsBackToExeDir) {
    TempDir d;
    std::string probe = installProbe(d);
    RunOptions o = cleanEnv(d);
    o.env["HOME"] = d / "home";
    auto r = testsupport::run({probe}, o);
    ASSERT_EQ(r.status, 0) << r.err;
    // Unless the machine has the game installed under /usr/share.
    if (platform::fs::isFile("/usr/share/ovTarnwickMoltaven/assets/fonts/DejaVuSans.ttf"))
        GTEST_SKIP() << "the game is installed under /usr/share";
    EXPECT_EQ(field(r.out, "asset"), d / "bin");
}

// A directory only this user can reach: made 0700 when missing, and taken
// as it is only when nobody else could have put anything in it. (Without a
// usable HOME the data went under a shared /tmp; the fallbacks now go to
// such directories.)
TEST(Paths, PrivateDirectory) {
    TempDir d;
    ASSERT_TRUE(paths::privateDir(d / "new"));
    struct stat st;
    ASSERT_EQ(lstat((d / "new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(mkdir((d / "open").c_str(), 0755), 0);
    ASSERT_EQ(chmod((d / "open").c_str(), 0755), 0);
    EXPECT_FALSE(paths::privateDir(d / "open"));
    ASSERT_EQ(symlink((d / "new").c_str(), (d / "link").c_str()), 0);
    EXPECT_FALSE(paths::privateDir(d / "link"));
    testsupport::writeText(d / "file", "x");
    EXPECT_FALSE(paths::privateDir(d / "file"));
    EXPECT_TRUE(paths::privateDir(paths::userRuntimeDir()));
}
