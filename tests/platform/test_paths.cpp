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

// No usable HOME and no password entry: the data go to a private folder of
// the user's in /tmp, the same one at every start even when someone else
// holds its first name, and the log says where they are. Before, each
// start then made a fresh mkdtemp folder: progress began from nothing
// every time, silently, and a folder was left behind.
TEST(Paths, PrivateHomeInTmpIsFoundAgain) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "playing a user with no password entry needs root";
    const unsigned uid = testsupport::unusedUid(4250);
    const std::string base = "ovTarnwickMoltaven-" + std::to_string(uid), name = "/tmp/" + base;
    const auto under = [&](const std::string& e) { return e == base || e.rfind(base + "-", 0) == 0; };
    // Everything under that name goes at the end, whoever made it.
    const auto clear = [&] {
        for (const std::string& e : platform::fs::listDir("/tmp"))
            if (under(e)) std::filesystem::remove_all("/tmp/" + e);
    };
    struct Case {
        const char* note;
        bool taken;  // someone else holds the first name, with a decoy and a link beside it
    };
    for (const Case c : {Case{"the name is free", false}, Case{"someone else holds the name", true}}) {
        SCOPED_TRACE(c.note);
        clear();
        TempDir d;
        ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
        const std::string probe = installProbe(d);
        ASSERT_EQ(chmod((d / "bin").c_str(), 0755), 0);
        if (c.taken) {
            ASSERT_EQ(mkdir(name.c_str(), 0700), 0);
            ASSERT_EQ(mkdir((name + "-aaaaaa").c_str(), 0700), 0);  // another user's, in a fallback's form
            ASSERT_EQ(symlink(d.path().c_str(), (name + "-000000").c_str()), 0);
        }
        RunOptions o = cleanEnv(d);
        o.uid = uid;
        std::string first;
        for (int start = 0; start < 3; ++start) {
            const auto r = testsupport::run({probe}, o);
            ASSERT_EQ(r.status, 0) << r.err;
            const std::string data = field(r.out, "data");
            if (start == 0) first = data;
            EXPECT_EQ(data, first) << "start " << start;
            EXPECT_NE(r.out.find("[data] no usable HOME - the data are in " + data + "\n"), std::string::npos)
                << r.out;
        }
        const std::string home = first.substr(0, first.size() - std::string("/.local/share/ovTarnwickMoltaven").size());
        EXPECT_EQ(home == name, !c.taken) << home;
        EXPECT_EQ(home.rfind(name + "-", 0) == 0, c.taken) << home;
        struct stat st;
        ASSERT_EQ(lstat(home.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, uid);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // One place of the user's, however many starts.
        int own = 0;
        for (const std::string& e : platform::fs::listDir("/tmp"))
            if (under(e) && lstat(("/tmp/" + e).c_str(), &st) == 0 && st.st_uid == uid) ++own;
        EXPECT_EQ(own, 1);
    }
    clear();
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
