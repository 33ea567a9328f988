// System and package lines read from fixture trees standing in for "/":
// os-release quoting, processors, memory, sessions, sound and graphics
// cards, and the installation kinds with their package databases.
#include <gtest/gtest.h>

#include <gnu/libc-version.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"
#include "support/tmpdir.h"

using testsupport::readText;

namespace {

// Every variable the probes read, cleared for each test and put back after.
constexpr const char* kVariables[] = {
    "SNAP",     "SNAP_INSTANCE_NAME", "SNAP_VERSION",      "SNAP_REVISION",    "FLATPAK_ID",
    "APPDIR",   "APPIMAGE",           "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
    "DISPLAY",  "LANG"};

// Puts each test on a made-up system: the variables in kVariables are unset and ovcrash reads its
// files below a temporary directory, so a test finds only what it plants. Both settings belong to
// the whole process, which is why TearDown has to undo them. A probe that reads a further variable
// needs it added to kVariables, or the result depends on the machine running the test.
class SysInfo : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVariables) {
            const char* old = std::getenv(v);
            // Pushed in kVariables order, because TearDown pairs saved[i] with kVariables[i]. An
            // unset variable is stored as nullopt, which keeps it apart from one set to an empty
            // text.
            saved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
        ovcrash::App a;
        // The id is also the package name in the first dpkg case of PackageLine, where the list
        // file is ovtarnwickmoltaven:amd64.list. Changing one means changing the other.
        a.id = "ovtarnwickmoltaven";
        ovcrash::detail::set_app(a);
        ovcrash::detail::set_system_root(root.path());
    }
    void TearDown() override {
        // Done here because the member root is destroyed only after TearDown, so ovcrash is not
        // left pointing at this test's tree.
        ovcrash::detail::set_system_root("");
        for (size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]) setenv(kVariables[i], saved[i]->c_str(), 1);
            else unsetenv(kVariables[i]);
        }
    }

    // A file under the fixture root, parents made on the way.
    void plant(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(root / rel).parent_path());
        testsupport::writeText(root / rel, text);
    }
    // The target is stored as given and need not exist, so a link may name a driver or program
    // this machine lacks. symlink() fails if the name is already taken: a test that links the same
    // path in several cases must clear the tree in between. The ASSERT leaves only this helper,
    // not the calling test.
    void link(const std::string& rel, const std::string& target) {
        std::filesystem::create_directories(std::filesystem::path(root / rel).parent_path());
        ASSERT_EQ(symlink(target.c_str(), (root / rel).c_str()), 0) << rel;
    }
    // The script has to carry execute permission, since it takes the place of a program that
    // ovcrash runs.
    void executable(const std::string& rel, const std::string& script) {
        plant(rel, script);
        chmod((root / rel).c_str(), 0755);
    }
    // The system line that begins with prefix, without it; "?" when none.
    static std::string line(const std::string& prefix) {
        // The lines are gathered anew on each call, so a test can change a file or variable and
        // ask again. rfind with position 0 matches only at the start of the line; the first match
        // wins.
        for (const auto& l : ovcrash::system_lines())
            if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
        return "?";
    }

    testsupport::TempDir root;
    // Values from before the test, one per entry of kVariables; nullopt means the variable was not
    // set.
    std::vector<std::optional<std::string>> saved;
};

TEST_F(SysInfo, OsRelease) {
    struct Case {
        const char* note;
        std::string text;
        const char* expect;
    };
    // The expected shape is name (id version, like others), with absent parts left out. Quote
    // removal takes the first and the last character whatever the last one is: "Arch without a
    // closing quote becomes Arc, and with a carriage return at the end it is the return that goes,
    // leaving Fedora 40 with its closing quote. A value of one character stays whole. ID_LIKE
    // standing before ID shows that the key must match in full, not just by its first letters.
    const Case cases[] = {
        {.note = "quoted, with version",
         .text = "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n",
         .expect = "Debian GNU/Linux 12 (bookworm) (debian 12)"},
        {.note = "ID_LIKE before ID, apostrophes",
         .text = "ID_LIKE='ubuntu debian'\nPRETTY_NAME='Mint 21'\nID=linuxmint\n",
         .expect = "Mint 21 (linuxmint, like ubuntu debian)"},
        {.note = "none of the keys", .text = "NAME=x\n", .expect = " ()"},
        {.note = "one character, even a quote", .text = "PRETTY_NAME=\"\nID=x\n", .expect = "\" (x)"},
        {.note = "opening quote only", .text = "PRETTY_NAME=\"Arch\nID=arch\n", .expect = "Arc (arch)"},
        {.note = "carriage returns",
         .text = "PRETTY_NAME=\"Fedora 40\"\r\nID=fedora\r\nVERSION_ID=40\r\n",
         .expect = "Fedora 40\" (fedora\r 40\r)"},
    };
    for (const Case& c : cases) {
        plant("etc/os-release", c.text);
        EXPECT_EQ(line("OS: "), c.expect) << c.note;
    }
}

TEST_F(SysInfo, OsReleaseCandidatesByKind) {
    struct Case {
        const char* note;
        const char* var;  // the kind's variable, or null
        std::vector<std::string> files;
        const char* expect;
    };
    // Where a sandbox exposes the host's file, that one wins over the sandbox's own, even with
    // both present. A flatpak without it names its own system but says so. An AppImage ignores
    // run/host and, with no file of its own, ends at unknown.
    const Case cases[] = {
        {.note = "plain, second candidate",
         .var = nullptr,
         .files = {"usr/lib/os-release"},
         .expect = "Own (own)"},
        {.note = "plain, nothing", .var = nullptr, .files = {}, .expect = "unknown"},
        {.note = "snap sees the host",
         .var = "SNAP",
         .files = {"etc/os-release", "var/lib/snapd/hostfs/usr/lib/os-release"},
         .expect = "Host (host)"},
        {.note = "flatpak sees the host",
         .var = "FLATPAK_ID",
         .files = {"etc/os-release", "run/host/os-release"},
         .expect = "Host (host)"},
        {.note = "flatpak without the host",
         .var = "FLATPAK_ID",
         .files = {"usr/lib/os-release"},
         .expect = "host not readable from the sandbox; sandbox: Own"},
        {.note = "appimage reads its own files only",
         .var = "APPDIR",
         .files = {"run/host/os-release"},
         .expect = "unknown"},
    };
    for (const Case& c : cases) {
        // Files of the case before would still be candidates, so the whole tree goes. That removes
        // the root directory too, hence the next line.
        std::filesystem::remove_all(root.path());
        std::filesystem::create_directories(root.path());
        for (const auto& f : c.files) {
            // The path decides the content: run/host and hostfs contain "host" and get the Host
            // text, the others get Own. The expected line thus tells which file was read.
            const bool host = f.find("host") != std::string::npos;
            plant(f, host ? "PRETTY_NAME=Host\nID=host\n" : "PRETTY_NAME=Own\nID=own\n");
        }
        if (c.var) setenv(c.var, "x", 1);
        EXPECT_EQ(line("OS: "), c.expect) << c.note;
        // One fixture serves all the cases, so SetUp does not clear this again. A SNAP left set
        // would also decide the flatpak cases, as snap is tested first.
        if (c.var) unsetenv(c.var);
    }
}

TEST_F(SysInfo, ProcessorMemoryAndSession) {
    // The count comes from the running machine, not from the fixture: the planted cpuinfo lists
    // two processors, yet the expected number is whatever sysconf returns here.
    const std::string threads = std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " threads";
    plant("proc/cpuinfo",
          "processor\t: 0\nmodel name\t: Test CPU @ 3.00GHz\n\nprocessor\t: 1\nmodel name\t: Other\n");
    // The values are in kB and divided by 1024: 16384000 / 1024 = 16000 MB and 8192000 / 1024 =
    // 8000 MB.
    plant("proc/meminfo", "MemTotal:       16384000 kB\nMemFree: 1 kB\nMemAvailable:    8192000 kB\n");
    // With two model names in cpuinfo the first is taken; "Other" must not show up.
    EXPECT_EQ(line("CPU: "), "Test CPU @ 3.00GHz, " + threads);
    EXPECT_EQ(line("RAM: "), "16000 MB, available 8000 MB");
    // Desktop, type and language print "?" when unset, while the Wayland and X parts are left out
    // altogether.
    EXPECT_EQ(line("Session: "), "desktop ?, type ?, lang ?");

    // Without a model name or MemTotal only that part turns to unknown; the thread count and the
    // available memory are still given.
    plant("proc/cpuinfo", "processor\t: 0\nflags\t: fpu\n");
    plant("proc/meminfo", "MemAvailable:    8192000 kB\n");
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    setenv("XDG_SESSION_TYPE", "wayland", 1);
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    setenv("DISPLAY", ":0", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(line("CPU: "), "unknown, " + threads);
    EXPECT_EQ(line("RAM: "), "unknown, available 8000 MB");
    EXPECT_EQ(line("Session: "),
              "desktop GNOME, type wayland, Wayland wayland-0, X :0, lang de_DE.UTF-8");
}

TEST_F(SysInfo, LinesInOrder) {
    // Each card takes two lines here; only the one with the card number is reported, without its
    // leading space.
    plant("proc/asound/cards",
          " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
          "                      HDA Intel PCH at 0xf7f10000 irq 32\n"
          " 1 [NVidia         ]: HDA-Intel - HDA NVidia\n"
          "                      HDA NVidia at 0xf7080000 irq 17\n");
    const auto lines = ovcrash::system_lines();
    const std::vector<std::string> prefixes = {"OS: ",  "Kernel: ",  "glibc: ",
                                               "CPU: ", "RAM: ",     "Session: ",
                                               "Package: "};
    // Seven fixed lines plus one for each of the two cards, which puts the cards at indexes 7 and
    // 8. An ASSERT, because the checks below index into the vector.
    ASSERT_EQ(lines.size(), prefixes.size() + 2);
    for (size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[7], "ALSA card 0 [PCH            ]: HDA-Intel - HDA Intel PCH");
    EXPECT_EQ(lines[8], "ALSA card 1 [NVidia         ]: HDA-Intel - HDA NVidia");
    EXPECT_EQ(lines[2], std::string("glibc: ") + gnu_get_libc_version());

    // A readable file without cards and a missing file give different lines, so a report tells
    // "none" from "could not look".
    plant("proc/asound/cards", "--- no soundcards ---\n");
    EXPECT_EQ(ovcrash::system_lines().back(), "ALSA cards: none");
    std::filesystem::remove(root / "proc/asound/cards");
    EXPECT_EQ(ovcrash::system_lines().back(), "ALSA cards: not readable");
}

TEST_F(SysInfo, TwelveGraphicsCardsInByteOrder) {
    EXPECT_EQ(ovcrash::gpu_lines(), std::vector<std::string>{"GPUs: /sys/class/drm not readable"});
    // Render nodes and connectors share the directory with the cards but are not cards, so the
    // result is still "none". Both stay in place below, where exactly twelve lines are expected.
    std::filesystem::create_directories(root / "sys/class/drm/renderD128");
    std::filesystem::create_directories(root / "sys/class/drm/card0-HDMI-A-1");
    EXPECT_EQ(ovcrash::gpu_lines(), std::vector<std::string>{"GPUs: none in /sys/class/drm"});

    for (int i = 0; i < 12; ++i) {
        const std::string dev = "sys/class/drm/card" + std::to_string(i) + "/device/";
        plant(dev + "vendor", "0x8086\n");
        // The number is decimal text behind 0x: card10 gets 0x1010, which the last check looks
        // for.
        plant(dev + "device", "0x" + std::to_string(1000 + i) + "\n");
        plant(dev + "boot_vga", i == 0 ? "1\n" : "0\n");
    }
    plant("sys/class/drm/card0/device/subsystem_vendor", "0x17aa\n");
    plant("sys/class/drm/card0/device/subsystem_device", "0x2233\n");
    // Only the last part of the link target is reported, here i915. The target does not exist in
    // the tree, so the link must be read, not followed; the next one has no slash at all.
    link("sys/class/drm/card0/device/driver", "../../../bus/pci/drivers/i915");
    link("sys/class/drm/card1/device/driver", "nouveau");

    const auto lines = ovcrash::gpu_lines();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "GPU card0: PCI 0x8086:0x1000 (subsystem 0x17aa:0x2233), driver i915, boot_vga");
    EXPECT_EQ(lines[1], "GPU card1: PCI 0x8086:0x1001, driver nouveau");
    // Names are compared byte by byte, so card10 and card11 come before card2, because '1' sorts
    // below '2'.
    const char* order[] = {"card0", "card1", "card10", "card11", "card2", "card3",
                           "card4", "card5", "card6",  "card7",  "card8", "card9"};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(lines[i].rfind(std::string("GPU ") + order[i] + ":", 0), 0u) << lines[i];
    // Index 2 is card10 in that order. It has no driver link, which gives "?", and no subsystem
    // files, so that part is missing.
    EXPECT_EQ(lines[2], "GPU card10: PCI 0x8086:0x1010, driver ?");
}

TEST_F(SysInfo, PackageLine) {
    // A full-length commit of 40 characters; the expected line keeps the first 12.
    const std::string commit(40, 'c');
    // Notes its arguments in rpm.args beside itself, then prints a fixed answer. The record shows
    // whether rpm was run and with what.
    const std::string rpmScript =
        "#!/bin/sh\n"
        "echo \"$@\" >>\"$(dirname \"$0\")/rpm.args\"\n"
        "printf 'tarnwick 1.0.3-1.fc40\\n'\n";
    struct Case {
        const char* note;
        std::vector<std::pair<const char*, const char*>> vars = {};
        std::vector<std::pair<std::string, std::string>> files = {};
        // Null plants no link, so the executable path is empty.
        const char* exe = nullptr;  // target of proc/self/exe
        std::string rpmScript = {};  // a stand-in /usr/bin/rpm
        std::string expect;
        bool rpmRan = false;
    };
    // Several cases hold a decoy. The dpkg status file lists another package with its own version
    // first. Pacman's .hidden entry names the same program but must be skipped, and its lists have
    // no leading slash, so usr/bin/tarnwick has to match /usr/bin/tarnwick. The blank line in a
    // pacman list must not match an empty executable path. With both SNAP and FLATPAK_ID set, snap
    // wins.
    const Case cases[] = {
        {.note = "dpkg list under the architecture suffix",
         .files = {{"var/lib/dpkg/status",
                    "Package: other\nVersion: 9\n\nPackage: ovtarnwickmoltaven\nStatus: install ok\n"
                    "Version: 1.0.3-1\n"},
                   {"var/lib/dpkg/info/ovtarnwickmoltaven:amd64.list",
                    "/.\n/usr/games\n/usr/games/tarnwick-moltaven\n"}},
         .exe = "/usr/games/tarnwick-moltaven",
         .expect = "deb ovtarnwickmoltaven 1.0.3-1 (/usr/games/tarnwick-moltaven)"},
        {.note = "dpkg found by walking, no version",
         .files = {{"var/lib/dpkg/status", "Package: tarnwick\n"},
                   {"var/lib/dpkg/info/a.list", "/usr/bin/a\n"},
                   {"var/lib/dpkg/info/tarnwick:arm64.list", "/usr/bin/tarnwick\n"}},
         .exe = "/usr/bin/tarnwick",
         .expect = "deb tarnwick (/usr/bin/tarnwick)"},
        {.note = "rpm owns it",
         .exe = "/opt/t/tarnwick",
         .rpmScript = rpmScript,
         .expect = "rpm tarnwick 1.0.3-1.fc40 (/opt/t/tarnwick)",
         .rpmRan = true},
        {.note = "rpm does not know it",
         .exe = "/opt/t/tarnwick",
         .rpmScript = "#!/bin/sh\necho \"$@\" >>\"$(dirname \"$0\")/rpm.args\"\n"
                      "echo 'file /opt/t/tarnwick is not owned by any package'\nexit 1\n",
         .expect = "unpackaged (/opt/t/tarnwick)",
         .rpmRan = true},
        {.note = "an apostrophe never reaches rpm's shell line",
         .exe = "/opt/o'hara/tarnwick",
         .rpmScript = rpmScript,
         .expect = "unpackaged (/opt/o'hara/tarnwick)",
         .rpmRan = false},
        {.note = "pacman",
         .files = {{"var/lib/pacman/local/.hidden/files", "usr/bin/tarnwick\n"},
                   {"var/lib/pacman/local/other-1-1/files", "%FILES%\nusr/bin/other\n"},
                   {"var/lib/pacman/local/tarnwick-1.0.3-1/files", "%FILES%\nusr/\nusr/bin/tarnwick\n"}},
         .exe = "/usr/bin/tarnwick",
         .expect = "arch tarnwick-1.0.3-1 (/usr/bin/tarnwick)"},
        {.note = "no executable path, no pacman database",
         .files = {{"var/lib/pacman/local/tarnwick-1/files", "\n"}},
         .exe = nullptr,
         .expect = "unpackaged ()"},
        {.note = "snap before flatpak",
         .vars = {{"SNAP", "/snap/tarnwick/12"},
                  {"FLATPAK_ID", "com.example.Tarnwick"},
                  {"SNAP_INSTANCE_NAME", "tarnwick"},
                  {"SNAP_VERSION", "1.0.3"},
                  {"SNAP_REVISION", "12"}},
         .exe = "/snap/tarnwick/12/bin/tarnwick",
         .expect = "snap tarnwick 1.0.3 rev 12"},
        {.note = "flatpak with its info file",
         .vars = {{"FLATPAK_ID", "com.example.Tarnwick"}},
         .files = {{".flatpak-info",
                    "[Application]\nname=com.example.Tarnwick\n\n[Instance]\nbranch=stable\n"
                    "app-commit=" + commit + "\n"}},
         .expect = "flatpak com.example.Tarnwick branch stable commit cccccccccccc"},
        {.note = "flatpak without it",
         .vars = {{"FLATPAK_ID", "com.example.Tarnwick"}},
         .expect = "flatpak com.example.Tarnwick"},
        {.note = "appimage without its path",
         .vars = {{"APPDIR", "/tmp/.mount_x"}},
         .expect = "appimage "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(root.path());
        std::filesystem::create_directories(root.path());
        for (const auto& [name, value] : c.vars) setenv(name, value, 1);
        for (const auto& [rel, text] : c.files) plant(rel, text);
        if (c.exe) link("proc/self/exe", c.exe);
        if (!c.rpmScript.empty()) executable("usr/bin/rpm", c.rpmScript);

        EXPECT_EQ(ovcrash::package_line(), c.expect) << c.note;
        // The same text must also arrive through system_lines(), behind its prefix.
        EXPECT_EQ(line("Package: "), c.expect) << c.note;
        const std::string args = readText(root / "usr/bin/rpm.args");
        EXPECT_EQ(!args.empty(), c.rpmRan) << c.note << args;
        if (c.rpmRan) {
            // The script adds a line per run, so only the first is compared.
            EXPECT_EQ(args.substr(0, args.find('\n')),
                      std::string("-qf --qf %{NAME} %{VERSION}-%{RELEASE} ") + c.exe)
                << c.note;
        }
        for (const auto& [name, value] : c.vars) unsetenv(name);
    }
}

}  // namespace
