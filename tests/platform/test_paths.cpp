#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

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

// Places the probe in dir/bin (open to all) so its exeDir is ours to arrange.
std::string installProbe(const TempDir& d) {
    const std::string probe = testsupport::placeProgram(PATHS_PROBE, d / "bin");
    EXPECT_FALSE(probe.empty()) << PATHS_PROBE;
    return probe;
}

void makeFonts(const std::string& dir, bool withCjk) {
    std::filesystem::create_directories(dir + "/assets/fonts");
    testsupport::writeText(dir + "/assets/fonts/DejaVuSans.ttf", "");
    testsupport::writeText(dir + "/assets/fonts/DejaVuSans-Bold.ttf", "");
    if (withCjk) testsupport::writeText(dir + "/assets/fonts/TarnwickMoltavenCJK.otf", "");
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
        if (const std::string why = testsupport::whyCannotStart(uid, probe); !why.empty()) GTEST_SKIP() << why;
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

namespace {

// A probe run as user uid (and its group) in dir, its data folder's parts
// made by setup; nothing of the tester's environment.
struct AsUser {
    unsigned uid;
    std::string probe;
    std::string dir;
    testsupport::RunResult run(const std::map<std::string, std::optional<std::string>>& env) const {
        RunOptions o;
        o.clearEnv = true;
        o.cwd = dir;
        o.uid = uid;
        o.env = env;
        return testsupport::run({probe}, o);
    }
};

// The user's private place in /tmp and everything under its name goes.
void clearPrivatePlace(unsigned uid) {
    const std::string base = "ovTarnwickMoltaven-" + std::to_string(uid);
    for (const std::string& e : platform::fs::listDir("/tmp"))
        if (e == base || e.rfind(base + "-", 0) == 0) std::filesystem::remove_all("/tmp/" + e);
}

void madeBy(const std::string& path, unsigned uid, unsigned mode) {
    ASSERT_TRUE(platform::fs::ensureDir(path)) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
    ASSERT_EQ(chown(path.c_str(), uid, uid), 0) << path;
}

void linkBy(const std::string& target, const std::string& link, unsigned uid) {
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
    ASSERT_EQ(lchown(link.c_str(), uid, uid), 0) << link;
}

}  // namespace

// A data folder someone else could change is not taken: another user's
// folder or link in a shared sticky folder (as kiosk and diskless set-ups
// keep XDG_DATA_HOME), a shared home whose .local another user made, a
// ~/.local/share replaced by another user's, the player's link to someone
// else's folder, a folder others may write without the sticky bit, the
// game's own installation. The data go to the player's private place in
// /tmp, the same at every start, and the log says why. The player's own
// folders (and links) are taken as before. Before, the first six were taken
// as the data folder: saves, settings, log and lock in the other user's hands.
TEST(Paths, AFolderOthersCouldChangeIsNotTaken) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "playing two users needs root";
    const unsigned me = testsupport::unusedUid(4280), other = testsupport::unusedUid(me + 1);
    const std::string uidText = std::to_string(other);
    const std::string alone = "/tmp/ovTarnwickMoltaven-" + std::to_string(me) + "/.local/share/ovTarnwickMoltaven";
    using Env = std::map<std::string, std::optional<std::string>>;
    struct Case {
        const char* note;
        // Makes the case under d; returns the environment and the data
        // folder it names.
        std::function<Env(const TempDir& d)> setup;
        std::string usual;  // below d
        std::string why;    // after d's path; "" when the usual folder is taken
    };
    const std::string app = "/ovTarnwickMoltaven";
    const Case cases[] = {
        {.note = "another user's folder in a shared sticky folder",
         .setup = [&](const TempDir& d) {
             madeBy(d / "shared", 0, 01777);
             madeBy(d / "shared" + app, other, 0777);
             return Env{{"XDG_DATA_HOME", d / "shared"}, {"HOME", d / "home"}};
         },
         .usual = "shared" + app,
         .why = "shared" + app + " belongs to another user (uid " + uidText + ")"},
        {.note = "another user's link there to a folder of theirs",
         .setup = [&](const TempDir& d) {
             madeBy(d / "shared", 0, 01777);
             madeBy(d / "theirs", other, 0777);
             linkBy(d / "theirs", d / "shared" + app, other);
             return Env{{"XDG_DATA_HOME", d / "shared"}, {"HOME", d / "home"}};
         },
         .usual = "shared" + app,
         .why = "shared" + app + " is a link of another user's (uid " + uidText + ")"},
        {.note = "the player's link to another user's folder",
         .setup = [&](const TempDir& d) {
             madeBy(d / "theirs", other, 0755);
             madeBy(d / "data", me, 0700);
             linkBy(d / "theirs", d / "data" + app, me);
             return Env{{"XDG_DATA_HOME", d / "data"}, {"HOME", d / "home"}};
         },
         .usual = "data" + app,
         .why = "data" + app + " belongs to another user (uid " + uidText + ")"},
        {.note = "a shared home whose .local another user made",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", 0, 01777);
             madeBy(d / "home/.local/share", other, 0755);
             madeBy(d / "home/.local", other, 0755);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "home/.local/share" + app,
         .why = "home/.local belongs to another user (uid " + uidText + ")"},
        {.note = "~/.local/share replaced by another user's",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", me, 0755);
             madeBy(d / "home/.local", me, 0755);
             madeBy(d / "home/.local/share", other, 0755);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "home/.local/share" + app,
         .why = "home/.local/share belongs to another user (uid " + uidText + ")"},
        {.note = "a shared folder without the sticky bit",
         .setup = [&](const TempDir& d) {
             madeBy(d / "open", 0, 0777);
             madeBy(d / "open" + app, me, 0700);
             return Env{{"XDG_DATA_HOME", d / "open"}, {"HOME", d / "home"}};
         },
         .usual = "open" + app,
         .why = "open is open to other users (0777)"},
        {.note = "the game's installation",
         .setup = [&](const TempDir& d) {
             madeBy(d / "share", me, 0755);
             for (const char* p : {"", "/assets", "/assets/fonts"}) madeBy(d / "share" + app + p, me, 0755);
             for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "TarnwickMoltavenCJK.otf"})
                 testsupport::writeText(d / "share" + app + "/assets/fonts/" + f, "");
             return Env{{"XDG_DATA_HOME", d / "share"}, {"HOME", d / "home"}};
         },
         .usual = "share" + app,
         .why = "share" + app + " holds the game's installed files"},
        // The player's own, as before.
        {.note = "the player's own link to a folder of theirs (data on another disk)",
         .setup = [&](const TempDir& d) {
             madeBy(d / "mine", me, 0700);
             madeBy(d / "data", me, 0700);
             linkBy(d / "mine", d / "data" + app, me);
             return Env{{"XDG_DATA_HOME", d / "data"}, {"HOME", d / "home"}};
         },
         .usual = "data" + app,
         .why = ""},
        {.note = "the player's own folder in a shared sticky folder",
         .setup = [&](const TempDir& d) {
             madeBy(d / "shared", 0, 01777);
             madeBy(d / "shared" + app, me, 0700);
             return Env{{"XDG_DATA_HOME", d / "shared"}, {"HOME", d / "home"}};
         },
         .usual = "shared" + app,
         .why = ""},
        {.note = "the player's own folder others may enter, narrowed",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home/.local/share" + app, me, 0755);
             for (const std::string& p : {d / "home", d / "home/.local", d / "home/.local/share"}) madeBy(p, me, 0755);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "home/.local/share" + app,
         .why = ""},
        {.note = "a home the player's own group may write, made the rest",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", me, 0775);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "home/.local/share" + app,
         .why = ""},
        {.note = "a home on another disk through the player's link",
         .setup = [&](const TempDir& d) {
             madeBy(d / "disk", me, 0755);
             madeBy(d / "disk/home", me, 0700);
             linkBy(d / "disk/home", d / "home", me);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "home/.local/share" + app,
         .why = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        clearPrivatePlace(me);
        TempDir d;
        ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
        const AsUser user{.uid = me, .probe = installProbe(d), .dir = d.path()};
        if (const std::string why = testsupport::whyCannotStart(me, user.probe); !why.empty()) GTEST_SKIP() << why;
        const Env env = c.setup(d);
        const std::string usual = d / c.usual;
        const bool taken = c.why.empty();
        for (int start = 0; start < 2; ++start) {
            const auto r = user.run(env);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(field(r.out, "data"), taken ? usual : alone) << "start " << start << r.err;
            EXPECT_EQ(field(r.out, "usual"), taken ? "" : usual);
            EXPECT_EQ(field(r.out, "own"), "0");
            if (!taken) {
                EXPECT_NE(r.err.find("[data] " + d.path() + "/" + c.why + " - the data are in " + alone + " instead\n"),
                          std::string::npos)
                    << r.err;
            }
        }
        struct stat st {};
        EXPECT_EQ(stat((taken ? usual : alone).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, me);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        if (c.why.find("installed") != std::string::npos) {
            EXPECT_EQ(stat(usual.c_str(), &st) == 0 ? st.st_mode & 0777 : 0, 0755u) << "an installation stays open";
        }
        // Nothing of the player's where another user could reach it.
        if (!taken && platform::fs::isDir(usual) && lstat(usual.c_str(), &st) == 0 && st.st_uid != me) {
            EXPECT_EQ(st.st_mode & 0777, 0777u) << "another user's folder is left as it was";
        }
    }
    clearPrivatePlace(me);
}

// A home that is set but unusable (none there and none can be made, a
// file, read-only, "/" for an ordinary user, XDG_DATA_HOME=/usr/share), or
// a data folder of the player's that cannot be written: the data go to the
// player's private place in /tmp, the same at every start, and the log
// says why. Before, the unusable folder was kept and nothing could be
// saved all session ("Could not save ... The game keeps trying").
TEST(Paths, AnUnusableHomeTakesThePrivatePlace) {
    if (!testsupport::mayChangeUser()) GTEST_SKIP() << "root writes everywhere; an ordinary user is played";
    const unsigned me = testsupport::unusedUid(4290);
    const std::string alone = "/tmp/ovTarnwickMoltaven-" + std::to_string(me) + "/.local/share/ovTarnwickMoltaven";
    using Env = std::map<std::string, std::optional<std::string>>;
    struct Case {
        const char* note;
        std::function<Env(const TempDir& d)> setup;
        std::string usual;  // "" when the data stay where they belong
        std::string why;
        bool ownFolder;
    };
    const Case cases[] = {
        {.note = "HOME=/nonexistent/...",
         .setup = [](const TempDir&) { return Env{{"HOME", "/nonexistent/player"}}; },
         .usual = "/nonexistent/player/.local/share/ovTarnwickMoltaven",
         .why = "/nonexistent/player does not exist", .ownFolder = false},
        {.note = "HOME a file",
         .setup = [&](const TempDir& d) {
             testsupport::writeText(d / "file", "x");
             EXPECT_EQ(chown((d / "file").c_str(), me, me), 0);
             return Env{{"HOME", d / "file"}};
         },
         .usual = "<d>/file/.local/share/ovTarnwickMoltaven", .why = "<d>/file is not a folder", .ownFolder = false},
        {.note = "a read-only HOME",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", me, 0555);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "<d>/home/.local/share/ovTarnwickMoltaven",
         .why = "<d>/home/.local could not be made (Permission denied)", .ownFolder = false},
        {.note = "HOME=/",
         .setup = [](const TempDir&) { return Env{{"HOME", "/"}}; },
         .usual = "//.local/share/ovTarnwickMoltaven",
         .why = "//.local could not be made (Permission denied)", .ownFolder = false},
        {.note = "XDG_DATA_HOME=/usr/share",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", me, 0700);
             return Env{{"XDG_DATA_HOME", "/usr/share"}, {"HOME", d / "home"}};
         },
         .usual = "/usr/share/ovTarnwickMoltaven",
         .why = "/usr/share/ovTarnwickMoltaven could not be made (Permission denied)", .ownFolder = false},
        {.note = "the player's data folder made read-only",
         .setup = [&](const TempDir& d) {
             for (const char* p : {"home", "home/.local", "home/.local/share"}) madeBy(d / p, me, 0700);
             madeBy(d / "home/.local/share/ovTarnwickMoltaven", me, 0500);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "<d>/home/.local/share/ovTarnwickMoltaven",
         .why = "<d>/home/.local/share/ovTarnwickMoltaven cannot be written (Permission denied)", .ownFolder = true},
        {.note = "a usable home",
         .setup = [&](const TempDir& d) {
             madeBy(d / "home", me, 0700);
             return Env{{"HOME", d / "home"}};
         },
         .usual = "", .why = "", .ownFolder = false},
    };
    const auto inD = [](std::string s, const TempDir& d) {
        if (s.rfind("<d>", 0) == 0) s.replace(0, 3, d.path());
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        clearPrivatePlace(me);
        TempDir d;
        ASSERT_EQ(chmod(d.path().c_str(), 0755), 0);
        const AsUser user{.uid = me, .probe = installProbe(d), .dir = d.path()};
        if (const std::string why = testsupport::whyCannotStart(me, user.probe); !why.empty()) GTEST_SKIP() << why;
        const Env env = c.setup(d);
        const std::string usual = inD(c.usual, d), why = inD(c.why, d);
        for (int start = 0; start < 2; ++start) {
            const auto r = user.run(env);
            ASSERT_EQ(r.status, 0) << r.err;
            const std::string data = field(r.out, "data");
            if (usual.empty()) {
                EXPECT_EQ(data, d / "home/.local/share/ovTarnwickMoltaven");
                EXPECT_EQ(r.err, "");
                continue;
            }
            EXPECT_EQ(data, alone) << "start " << start << r.err;
            EXPECT_EQ(field(r.out, "usual"), usual);
            EXPECT_EQ(field(r.out, "own"), c.ownFolder ? "1" : "0");
            EXPECT_NE(r.err.find("[data] " + why + " - the data are in " + alone + " instead\n"), std::string::npos)
                << r.err;
        }
        if (!usual.empty()) {
            EXPECT_TRUE(platform::fs::isDir(alone));
        }
    }
    clearPrivatePlace(me);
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
