// Every scenario runs the real store in a forked child with its own data
// directory, because the store keeps its records and its data directory
// for the life of a process, as the game does.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fs.h"
#include "store/save_crypt.h"
#include "store/store.h"
#include "support/tmpdir.h"

namespace fs = std::filesystem;
using testsupport::readText;
using testsupport::TempDir;

namespace {

struct Child {
    bool killed = false;  // by a signal
    int code = -1;        // exit status or signal number
    std::string out, err;
};

// Runs body in a child whose data directory lives under home.
Child inChild(const std::string& home, const std::function<void()>& body) {
    TempDir cap;
    const std::string outPath = cap / "out", errPath = cap / "err";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        alarm(30);  // a hung child must not hang the suite
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Child c;
    c.killed = WIFSIGNALED(status);
    c.code = c.killed ? WTERMSIG(status) : WEXITSTATUS(status);
    c.out = readText(outPath);
    c.err = readText(errPath);
    return c;
}

// The store's data directory for a given XDG_DATA_HOME.
std::string dataDirUnder(const std::string& home) { return home + "/ovTarnwickMoltaven"; }
std::string dataDir(const TempDir& home) { return dataDirUnder(home.path()); }

// Decodes a sealed save file outside the store; -1 credits when it does not open.
game::Progress openSaves(const std::string& path) {
    game::Progress p;
    std::string plain;
    if (platform::saveDecrypt(readText(path), &plain) != 0 || !store::decodeProgress(plain, &p))
        p.credits = -1;
    return p;
}

void saveCredits(long long credits) {
    store::init();
    store::progress().credits = credits;
    store::saveProgress();
}

void printCredits() { std::printf("credits=%lld\n", (long long)store::progress().credits); }

// A valid envelope under key material that is not the game's.
std::string sealedUnderOtherKey(const std::string& text) {
    if (sodium_init() < 0) return {};
    unsigned char key[32], nonce[24], tag[16];
    randombytes_buf(key, sizeof key);
    randombytes_buf(nonce, sizeof nonce);
    std::string c(text.size(), '\0');
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
        reinterpret_cast<unsigned char*>(c.data()), tag, nullptr,
        reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0, nullptr, nonce, key);
    return std::string("OVCR\x01", 5) + std::string(reinterpret_cast<char*>(nonce), 24) +
           std::string(reinterpret_cast<char*>(tag), 16) + c;
}

}  // namespace

TEST(StoreFiles, FirstStartCreatesBothFilesAndReadsThemBack) {
    TempDir home;
    Child first = inChild(home.path(), [] {
        std::printf("init=%d\n", store::init());
        printCredits();
        store::progress().credits = 1234;
        store::settings().language = "de";
        store::saveSettings();
        store::saveProgress();
    });
    EXPECT_EQ(first.out, "init=0\ncredits=0\n");
    EXPECT_EQ(first.err, "");
    const std::string dir = dataDir(home);
    EXPECT_EQ(platform::fs::listDir(dir), (std::vector<std::string>{"saves.dat", "settings.dat"}));
    EXPECT_EQ(openSaves(dir + "/saves.dat").credits, 1234);

    Child second = inChild(home.path(), [] {
        std::printf("init=%d\n", store::init());
        printCredits();
        std::printf("language=%s\n", store::settings().language.c_str());
    });
    EXPECT_EQ(second.out, "init=1\ncredits=1234\nlanguage=de\n");
    EXPECT_EQ(second.err, "");
}

TEST(StoreFiles, BrokenSealIsMovedAside) {
    const std::string good = platform::saveEncrypt("format=1\ncredits=900\nlanguage=fr\n");
    std::string flipped = good;
    flipped[40] ^= 0x10;  // inside the tag
    struct Row {
        const char* note;
        const char* file;
        std::string bytes;
    };
    const Row rows[] = {
        {.note = "changed tag byte", .file = "saves.dat", .bytes = flipped},
        {.note = "cut to 44 bytes", .file = "saves.dat", .bytes = good.substr(0, 44)},
        {.note = "plain text", .file = "saves.dat", .bytes = "format=1\ncredits=99999\n"},
        {.note = "other key material", .file = "saves.dat",
         .bytes = sealedUnderOtherKey("format=1\ncredits=99999\n")},
        {.note = "broken settings", .file = "settings.dat", .bytes = flipped},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        TempDir home;
        const std::string dir = dataDir(home), path = dir + "/" + r.file;
        platform::fs::ensureDir(dir);  // as the game makes it: 0700
        testsupport::writeText(path, r.bytes);
        testsupport::writeText(path + ".manipuliert", "an earlier rejected file");
        Child c = inChild(home.path(), [] {
            store::init();
            std::printf("credits=%lld language=%s\n", (long long)store::progress().credits,
                        store::settings().language.c_str());
            store::saveProgress();
            store::saveSettings();
        });
        EXPECT_EQ(c.out, "credits=0 language=auto\n");
        EXPECT_EQ(c.err, "[store] " + path +
                             " could not be opened (seal broken) - moved aside as .manipuliert.1\n");
        EXPECT_EQ(readText(path + ".manipuliert"), "an earlier rejected file") << "kept, not replaced";
        EXPECT_EQ(readText(path + ".manipuliert.1"), r.bytes);
        std::string plain;
        EXPECT_EQ(platform::saveDecrypt(readText(path), &plain), 0) << "no fresh file written";
    }
}

TEST(StoreFiles, FailedWriteKeepsTheOldFile) {
    // Root writes through permissions, so the temporary file's name is
    // taken by a directory that cannot be moved out of the way either.
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(5); });
    fs::create_directory(path + ".neu");
    Child c = inChild(home.path(), [] {
        store::testing::setFaults({.moveFails = true});
        saveCredits(9);
    });
    EXPECT_EQ(c.err, "[store] could not write " + path + "\n");
    EXPECT_EQ(openSaves(path).credits, 5);
}

// A save that does not reach the disk says so and is tried again. Before,
// saveProgress returned nothing, the game went on as if saved, and a full
// disk left the cut temporary behind.
TEST(StoreFiles, FailedSaveIsReportedKeptAndRetried) {
    struct Row {
        const char* note;
        void (*breakDisk)();  // in the child, before the save
        void (*mendDisk)();
    };
    const Row rows[] = {
        {.note = "temporary cannot be written",
         .breakDisk = [] { store::testing::setFaults({.writeFails = true}); },
         .mendDisk = [] { store::testing::setFaults({}); }},
        // A file-size limit cuts the write part-way, as a full disk does;
        // it is above what the test's own output files take.
        {.note = "disk full part-way",
         .breakDisk = [] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit l{};
             getrlimit(RLIMIT_FSIZE, &l);
             l.rlim_cur = 120;
             setrlimit(RLIMIT_FSIZE, &l);
         },
         .mendDisk = [] {
             rlimit l{};
             getrlimit(RLIMIT_FSIZE, &l);
             l.rlim_cur = l.rlim_max;
             setrlimit(RLIMIT_FSIZE, &l);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        TempDir home;
        const std::string dir = dataDir(home), path = dir + "/saves.dat";
        inChild(home.path(), [] { saveCredits(5); });
        static const Row* row;
        row = &r;
        Child c = inChild(home.path(), [] {
            store::init();
            row->breakDisk();
            store::progress().credits = 9;
            const bool saved = store::saveProgress();
            std::printf("progress=%d failing=%d\n", saved, store::saveFailing());
            std::printf("temp=%d\n", int(fs::exists(fs::symlink_status(
                                          dataDirUnder(getenv("XDG_DATA_HOME")) + "/saves.dat.neu"))));
            row->mendDisk();
            // The next save of the other record takes the unsaved one along.
            const bool again = store::saveSettings();
            std::printf("settings=%d failing=%d\n", again, store::saveFailing());
        });
        EXPECT_EQ(c.out, "progress=0 failing=1\ntemp=0\nsettings=1 failing=0\n");
        EXPECT_EQ(c.err, "[store] could not write " + path + "\n");
        EXPECT_EQ(openSaves(path).credits, 9);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".neu")));
    }
}

// The temporary is made afresh whatever stands in its place. Before, a
// planted link was written through (a file outside the data directory
// overwritten, saves.dat turned into the link) and a directory failed
// every save of every run.
TEST(StoreFiles, TemporaryIsMadeAfresh) {
    struct Row {
        const char* note;
        std::function<void(const std::string& temp, const std::string& outside)> plant;
        const char* line;  // after "[store] <temp>", "" for none
    };
    const Row rows[] = {
        {.note = "stale temporary", .plant = [](const std::string& t, const std::string&) {
             testsupport::writeText(t, "left by a killed save");
         }, .line = ""},
        {.note = "link to a file outside", .plant = [](const std::string& t, const std::string& o) {
             testsupport::writeText(o, "not the game's");
             fs::create_symlink(o, t);
         }, .line = ""},
        {.note = "link to nothing yet", .plant = [](const std::string& t, const std::string& o) {
             fs::create_symlink(o, t);
         }, .line = ""},
        {.note = "directory", .plant = [](const std::string& t, const std::string&) {
             fs::create_directory(t);
             testsupport::writeText(t + "/inside", "x");
         }, .line = " was in the way - moved aside as "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        TempDir home, elsewhere;
        const std::string dir = dataDir(home), path = dir + "/saves.dat";
        const std::string outside = elsewhere / "target";
        inChild(home.path(), [] { saveCredits(5); });
        r.plant(path + ".neu", outside);
        const std::string before = readText(outside);

        Child c = inChild(home.path(), [] { saveCredits(9); });
        const std::string temp = path + ".neu";
        EXPECT_EQ(c.err, *r.line ? "[store] " + temp + r.line + temp + ".unreadable\n" : "");
        EXPECT_EQ(openSaves(path).credits, 9);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "saves.dat is no link";
        EXPECT_EQ(readText(outside), before) << "nothing written outside";
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        if (*r.line) {
            EXPECT_EQ(readText(temp + ".unreadable/inside"), "x");
        }
    }
}

// Files far larger than any record are not read. Before, the whole file
// was read first: under an address-space limit a 600 MB saves.dat aborted
// every start with bad_alloc and stayed where it was.
TEST(StoreFiles, OversizedRecordIsMovedAsideUnread) {
    struct Row {
        const char* note;
        off_t size;
        const char* suffix;  // where it ends up
        const char* line;
    };
    const Row rows[] = {
        {.note = "600 MB", .size = off_t(600) << 20, .suffix = ".unreadable",
         .line = " is larger than 1 MB - moved aside as "},
        {.note = "one byte over", .size = (off_t(1) << 20) + 1, .suffix = ".unreadable",
         .line = " is larger than 1 MB - moved aside as "},
        {.note = "at the bound: read, and its seal fails", .size = off_t(1) << 20,
         .suffix = ".manipuliert", .line = " could not be opened (seal broken) - moved aside as "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        TempDir home;
        const std::string dir = dataDir(home), path = dir + "/saves.dat";
        platform::fs::ensureDir(dir);  // as the game makes it: 0700
        {
            const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(ftruncate(fd, r.size), 0);  // sparse: no disk, all zeros
            close(fd);
        }
        Child c = inChild(home.path(), [] {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
            // The sanitizers reserve more address space than this allows.
            const rlimit limit{.rlim_cur = rlim_t(1536) << 20, .rlim_max = rlim_t(1536) << 20};
            setrlimit(RLIMIT_AS, &limit);
#endif
            saveCredits(4);
        });
        EXPECT_FALSE(c.killed) << "signal " << c.code;
        EXPECT_EQ(c.code, 0);
        const std::string shown = std::string(r.suffix) == ".manipuliert" ? r.suffix : path + r.suffix;
        EXPECT_EQ(c.err, "[store] " + path + r.line + shown + "\n");
        EXPECT_EQ(fs::file_size(path + r.suffix), std::uintmax_t(r.size));
        EXPECT_EQ(openSaves(path).credits, 4);
    }
}

// A broken seal that cannot be moved aside: before, the line said it was
// moved and the next save wrote over the original.
TEST(StoreFiles, BrokenSealThatCannotMoveIsNeverSavedOver) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    platform::fs::ensureDir(dir);  // as the game makes it: 0700
    testsupport::writeText(path, "format=1\ncredits=99999\n");
    Child c = inChild(home.path(), [] {
        store::testing::setFaults({.moveFails = true});
        saveCredits(1);
    });
    EXPECT_EQ(c.err, "[store] " + path +
                         " could not be opened (seal broken) nor moved aside - not saving over it\n"
                         "[store] could not write " + path + " (unreadable file kept)\n");
    EXPECT_EQ(readText(path), "format=1\ncredits=99999\n");
    EXPECT_FALSE(fs::exists(path + ".manipuliert"));
}

TEST(StoreFiles, ReadOnlyDataDirectory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(5); });
    chmod(dir.c_str(), 0555);
    Child c = inChild(home.path(), [] { saveCredits(9); });
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(c.err, "[store] could not write " + path + "\n");
    EXPECT_EQ(openSaves(path).credits, 5);
}

TEST(StoreFiles, UnreadableThingIsMovedAsideNotOverwritten) {
    // A directory under the file's name cannot be read, even by root.
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    platform::fs::ensureDir(path);
    testsupport::writeText(path + "/keep", "x");
    Child c = inChild(home.path(), [] { saveCredits(3); });
    EXPECT_EQ(c.err, "[store] " + path + " could not be read - moved aside as " + path + ".unreadable\n");
    EXPECT_TRUE(fs::is_regular_file(path + ".unreadable/keep"));
    EXPECT_EQ(openSaves(path).credits, 3);
}

TEST(StoreFiles, UnreadableSaveKeepsItsBytes) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(777); });
    const std::string original = readText(path);
    testsupport::writeText(path + ".unreadable", "set aside before");

    Child c = inChild(home.path(), [] {
        store::testing::setFaults({.readFails = true});
        store::init();
        printCredits();
        store::saveProgress();
    });
    EXPECT_EQ(c.out, "credits=0\n");
    EXPECT_EQ(c.err,
              "[store] " + path + " could not be read - moved aside as " + path + ".unreadable.1\n");
    EXPECT_EQ(readText(path + ".unreadable"), "set aside before");
    EXPECT_EQ(readText(path + ".unreadable.1"), original);
    EXPECT_EQ(openSaves(path + ".unreadable.1").credits, 777);
    EXPECT_EQ(openSaves(path).credits, 0);
}

TEST(StoreFiles, UnreadableSaveThatCannotMoveIsNeverSavedOver) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(777); });
    const std::string original = readText(path);

    Child c = inChild(home.path(), [] {
        store::testing::setFaults({.readFails = true, .moveFails = true});
        saveCredits(1);
        store::saveProgress();
        store::saveSettings();
    });
    EXPECT_EQ(c.err, "[store] " + path + " could not be read nor moved aside - not saving over it\n" +
                         "[store] could not write " + path + " (unreadable file kept)\n" +
                         "[store] could not write " + path + " (unreadable file kept)\n");
    EXPECT_EQ(readText(path), original);
    EXPECT_FALSE(fs::exists(path + ".neu"));
    EXPECT_TRUE(fs::exists(dir + "/settings.dat")) << "other files still save";
}

TEST(StoreFiles, PermissionDeniedSaveIsMovedAside) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads through permissions; the fault seam covers it";
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(777); });
    chmod(path.c_str(), 0);
    Child c = inChild(home.path(), [] { saveCredits(1); });
    EXPECT_EQ(c.err, "[store] " + path + " could not be read - moved aside as " + path + ".unreadable\n");
    chmod((path + ".unreadable").c_str(), 0600);
    EXPECT_EQ(openSaves(path + ".unreadable").credits, 777);
    EXPECT_EQ(openSaves(path).credits, 1);
}

TEST(StoreFiles, KilledBetweenWriteAndRename) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    inChild(home.path(), [] { saveCredits(1); });
    Child killed = inChild(home.path(), [] {
        store::testing::setFaults({.beforeRename = [](const std::string&) { std::raise(SIGKILL); }});
        saveCredits(2);
    });
    ASSERT_TRUE(killed.killed);
    EXPECT_EQ(killed.code, SIGKILL);
    EXPECT_EQ(openSaves(path).credits, 1);
    EXPECT_EQ(openSaves(path + ".neu").credits, 2) << "temporary file synced whole";

    Child next = inChild(home.path(), [] {
        store::init();
        printCredits();
        store::progress().credits = 3;
        store::saveProgress();
    });
    EXPECT_EQ(next.out, "credits=1\n");
    EXPECT_EQ(next.err, "");
    EXPECT_EQ(openSaves(path).credits, 3);
    EXPECT_FALSE(fs::exists(path + ".neu"));
}

TEST(StoreFiles, KilledAtAnyMomentLeavesAFileThatOpens) {
    TempDir home;
    const std::string path = dataDir(home) + "/saves.dat";
    inChild(home.path(), [] { saveCredits(1); });
    std::mt19937 gen(3);
    for (int round = 0; round < 6; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("XDG_DATA_HOME", home.path().c_str(), 1);
            alarm(30);
            store::init();
            for (long long i = 2;; ++i) {
                store::progress().credits = i;
                store::saveProgress();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(gen)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        EXPECT_GE(openSaves(path).credits, 1) << "round " << round;
    }
}

TEST(StoreFiles, DebugProgressKeepsRealProgressApart) {
    TempDir home;
    const std::string dir = dataDir(home);
    inChild(home.path(), [] {
        saveCredits(10);
        store::settings().difficulty = 3;
        store::saveSettings();
    });
    Child c = inChild(home.path(), [] {
        store::init();
        store::useDebugProgress(true);
        printCredits();  // no debug file yet: the real progress carries over
        store::progress().credits = 99;
        store::settings().difficulty = 0;
        store::saveSettings();  // writes the real difficulty
        store::useDebugProgress(false);
        printCredits();
        std::printf("difficulty=%d active=%d\n", store::settings().difficulty,
                    store::debugProgressActive());
    });
    EXPECT_EQ(c.out,
              "[store] debug progress on (saves-debug.dat)\ncredits=10\n"
              "[store] debug progress off, real progress reloaded\ncredits=10\ndifficulty=3 active=0\n");
    EXPECT_EQ(openSaves(dir + "/saves-debug.dat").credits, 99);
    EXPECT_EQ(openSaves(dir + "/saves.dat").credits, 10);
    std::string plain;
    platform::saveDecrypt(readText(dir + "/settings.dat"), &plain);
    EXPECT_NE(plain.find("\ndifficulty=3\n"), std::string::npos);
}

// A failed save is tried again on its own while its notice is up, a few
// seconds apart: a disk freed meanwhile takes it without another save.
// Before, it waited for the next purchase or the exit, and a kill lost it.
TEST(StoreFiles, FailedSaveIsRetriedOnItsOwn) {
    TempDir home;
    const std::string path = dataDir(home) + "/saves.dat";
    Child c = inChild(home.path(), [] {
        store::init();
        store::testing::setFaults({.writeFails = true});
        store::progress().credits = 4;
        store::saveProgress();
        store::retryFailedSaves(100);  // the clock starts with the failure
        store::testing::setFaults({});
        store::retryFailedSaves(101);
        std::printf("soon=%d\n", store::saveFailing());
        store::retryFailedSaves(103.5);
        std::printf("later=%d\n", store::saveFailing());
    });
    EXPECT_EQ(c.out, "soon=1\nlater=0\n");
    EXPECT_EQ(openSaves(path).credits, 4);
}

// A file that a newer version wrote is read as far as this one can, and
// its bytes are kept before the next save writes this version's format
// over it; a second start keeps no second copy. Before, its unknown keys
// were gone at the next save and nothing was kept.
TEST(StoreFiles, NewerFormatIsKeptBeforeItIsSavedOver) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    platform::fs::ensureDir(dir);  // as the game makes it: 0700
    const std::string sealed = platform::saveEncrypt("format=2\ncredits=70\nwings.glass=3\n");
    testsupport::writeText(path, sealed);
    for (int start = 0; start < 2; ++start) {
        Child c = inChild(home.path(), [] {
            store::init();
            for (const std::string& copy : store::newerFormatCopies()) std::printf("copy=%s\n", copy.c_str());
            printCredits();
            store::progress().credits += 1;
            std::printf("saved=%d\n", store::saveProgress());
        });
        EXPECT_EQ(c.out, "copy=" + path + ".format2\ncredits=70\nsaved=1\n");
        if (start == 0) {
            EXPECT_EQ(c.err, "[store] " + path + " was written by a newer version (format 2) - a copy is kept as " +
                                 path + ".format2\n");
            // The next start reads this version's own format again.
            testsupport::writeText(path, sealed);
        }
    }
    EXPECT_EQ(readText(path + ".format2"), sealed);
    EXPECT_FALSE(fs::exists(path + ".format2.1"));
}

// Once every name for a set-aside copy is taken, the oldest copy makes
// room and saving goes on. Before, a broken saves.dat then blocked every
// save for good, under a notice that blamed the disk.
TEST(StoreFiles, SetAsideNamesThatRunOutGiveUpTheOldest) {
    TempDir home;
    const std::string dir = dataDir(home), path = dir + "/saves.dat";
    platform::fs::ensureDir(dir);  // as the game makes it: 0700
    testsupport::writeText(path, "broken");
    for (int i = 0; i < 100; ++i) {
        const std::string name = path + ".manipuliert" + (i ? "." + std::to_string(i) : "");
        testsupport::writeText(name, "copy " + std::to_string(i));
        // The third copy is the oldest.
        const auto age = std::chrono::hours(i == 2 ? 48 : 1);
        fs::last_write_time(name, fs::file_time_type::clock::now() - age);
    }
    Child c = inChild(home.path(), [] {
        saveCredits(12);
        std::printf("failing=%d\n", store::saveFailing());
    });
    EXPECT_EQ(c.out, "failing=0\n");
    EXPECT_EQ(readText(path + ".manipuliert.2"), "broken");
    EXPECT_EQ(readText(path + ".manipuliert.3"), "copy 3");
    EXPECT_EQ(openSaves(path).credits, 12);
    EXPECT_NE(c.err.find("removed the oldest, " + path + ".manipuliert.2"), std::string::npos) << c.err;
}

// A file that can be neither read nor moved blocks its saves, and the
// failure says so, even while a write fails as well; a failed write alone
// is the disk's. Before, both were blamed on the disk.
TEST(StoreFiles, ABlockedSaveNamesItsCause) {
    TempDir home, plain;
    const std::string dir = dataDir(home);
    platform::fs::ensureDir(dir);  // as the game makes it: 0700
    testsupport::writeText(dir + "/saves.dat", "broken");
    Child c = inChild(home.path(), [] {
        store::testing::setFaults({.moveFails = true});
        saveCredits(1);
        std::printf("failing=%d refused=%d\n", store::saveFailing(), store::saveRefused());
        store::testing::setFaults({.writeFails = true});
        store::saveSettings();
        std::printf("settings refused=%d\n", store::saveRefused());
    });
    EXPECT_EQ(c.out, "failing=1 refused=1\nsettings refused=1\n");
    Child disk = inChild(plain.path(), [] {
        store::testing::setFaults({.writeFails = true});
        saveCredits(1);
        std::printf("failing=%d refused=%d\n", store::saveFailing(), store::saveRefused());
    });
    EXPECT_EQ(disk.out, "failing=1 refused=0\n");
}
