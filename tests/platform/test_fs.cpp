/*
 * Runs the platform::fs helpers on real files and checks both what they return and what they leave
 * on disk. Each test lays out files in a TempDir with writeText or plain system calls, then calls
 * the helper. Failing calls count as much as working ones: they report false, -1 or an empty list,
 * and data that was there must stay as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "support/tmpdir.h"

namespace fs = platform::fs;
using testsupport::TempDir;
using testsupport::writeText;

TEST(Fs, ReadFileWholeAndEdges) {
    TempDir d;
    // Three full 64 KiB pieces and 8 KiB over, so the last piece is a partial one.
    std::string big(200 * 1024, '\0');
    // i * 131 alone repeats every 256 bytes; the i >> 9 term makes neighbouring 64 KiB pieces
    // differ. Byte 0 is 0 and byte 65536 is 128, so a piece read twice or swapped with the next
    // shows up.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 + (i >> 9));
    writeText(d / "big", big);
    writeText(d / "empty", "");

    // Starts non-empty, so a read that appended to the old text instead of replacing it would fail
    // here.
    std::string out = "old";
    EXPECT_TRUE(fs::readFile(d / "big", &out));
    EXPECT_EQ(out, big);  // more than one 64 KiB piece

    out = "old";
    EXPECT_TRUE(fs::readFile(d / "empty", &out));
    EXPECT_EQ(out, "");

    // A failed read must leave the caller's string alone.
    out = "kept";
    EXPECT_FALSE(fs::readFile(d / "missing", &out));
    EXPECT_EQ(out, "kept");
}

TEST(Fs, WriteFile) {
    TempDir d;
    EXPECT_TRUE(fs::writeFile(d / "a", "hello"));
    std::string out;
    ASSERT_TRUE(fs::readFile(d / "a", &out));
    EXPECT_EQ(out, "hello");
    EXPECT_TRUE(fs::writeFile(d / "a", ""));  // truncates
    EXPECT_EQ(fs::fileSize(d / "a"), 0);

    // The parent folder is not made on the way; a write into a missing one fails and leaves
    // nothing behind.
    EXPECT_FALSE(fs::writeFile(d / "nodir/a", "x"));
    EXPECT_FALSE(fs::isDir(d / "nodir"));
    EXPECT_FALSE(fs::isFile(d / "nodir/a"));

    // Never through a link, whether it leads to a file or to nothing yet.
    writeText(d / "theirs", "kept");
    ASSERT_EQ(symlink((d / "theirs").c_str(), (d / "link").c_str()), 0);
    ASSERT_EQ(symlink((d / "none").c_str(), (d / "dangling").c_str()), 0);
    EXPECT_FALSE(fs::writeFile(d / "link", "x"));
    EXPECT_FALSE(fs::writeFile(d / "dangling", "x"));
    // The false results alone would not show that a write got through before the failure, so both
    // link targets are looked at as well.
    ASSERT_TRUE(fs::readFile(d / "theirs", &out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(fs::isFile(d / "none"));
}

TEST(Fs, ReplaceAtomic) {
    TempDir d;
    writeText(d / "src", "new");
    writeText(d / "dst", "old");
    EXPECT_TRUE(fs::replaceAtomic(d / "src", d / "dst"));
    std::string out;
    ASSERT_TRUE(fs::readFile(d / "dst", &out));
    EXPECT_EQ(out, "new");
    // The source is moved, not copied, which is also why the second call fails.
    EXPECT_FALSE(fs::isFile(d / "src"));

    EXPECT_FALSE(fs::replaceAtomic(d / "src", d / "dst"));  // source gone
    ASSERT_TRUE(fs::readFile(d / "dst", &out));
    EXPECT_EQ(out, "new");
}

TEST(Fs, SyncFile) {
    TempDir d;
    writeText(d / "a", "x");
    EXPECT_TRUE(fs::syncFile(d / "a"));
    EXPECT_FALSE(fs::syncFile(d / "missing"));
}

TEST(Fs, PathQueries) {
    TempDir d;
    writeText(d / "file", "abc");
    ASSERT_EQ(::mkdir((d / "dir").c_str(), 0755), 0);
    ASSERT_EQ(::symlink((d / "file").c_str(), (d / "link").c_str()), 0);

    struct Case {
        std::string path;
        bool isFile, isDir;
        std::int64_t size;
        bool ensureDir;
    };
    const Case cases[] = {
        {.path = d / "file", .isFile = true, .isDir = false, .size = 3, .ensureDir = false},  // a regular file is no directory
        {.path = d / "link", .isFile = true, .isDir = false, .size = 3, .ensureDir = false},  // links are followed
        {.path = d / "dir", .isFile = false, .isDir = true, .size = -1, .ensureDir = true},   // existing directory
        {.path = d / "missing", .isFile = false, .isDir = false, .size = -1, .ensureDir = true},
        {.path = "", .isFile = false, .isDir = false, .size = -1, .ensureDir = false},
    };
    // ensureDir has to come last: for "missing" it creates the folder, and the queries before it
    // would then find a directory.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(fs::isFile(c.path), c.isFile);
        EXPECT_EQ(fs::isDir(c.path), c.isDir);
        EXPECT_EQ(fs::fileSize(c.path), c.size);
        EXPECT_EQ(fs::ensureDir(c.path), c.ensureDir);
    }
    // None of the three levels exists yet, so the parents must be made too.
    EXPECT_TRUE(fs::ensureDir(d / "x/y/z"));
    EXPECT_TRUE(fs::isDir(d / "x/y/z"));
}

// Every folder ensureDir makes is the player's alone, whatever the umask;
// one that was there keeps its mode. Before, they were made 0777 less the
// umask: 0755 under 022, open to everyone under 000.
TEST(Fs, NewFoldersArePrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t(022), mode_t(0), mode_t(002)}) {
        SCOPED_TRACE(mask);
        TempDir d;
        ASSERT_EQ(::mkdir((d / "there").c_str(), 0755), 0);
        // mkdir's mode is cut by the umask the test was started with; chmod sets 0755 exactly.
        ASSERT_EQ(::chmod((d / "there").c_str(), 0755), 0);
        // The umask belongs to the whole process. It is put back before ASSERT_TRUE, which leaves
        // the test at once on failure.
        const mode_t before = ::umask(mask);
        const bool made = fs::ensureDir(d / "there/a/b/") && fs::ensureDir(d / "there//c");
        ::umask(before);
        ASSERT_TRUE(made);
        // 07777 keeps the setuid, setgid and sticky bits in the comparison; -1 means the path
        // could not be read.
        const auto mode = [](const std::string& p) {
            struct stat st;
            return ::stat(p.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        EXPECT_EQ(mode(d / "there"), 0755);
        for (const char* p : {"there/a", "there/a/b", "there/c"}) EXPECT_EQ(mode(d / p), 0700) << p;
    }
}

TEST(Fs, Remove) {
    TempDir d;
    writeText(d / "file", "x");
    ASSERT_EQ(::mkdir((d / "full").c_str(), 0755), 0);
    writeText(d / "full/inner", "x");
    ASSERT_EQ(::mkdir((d / "empty").c_str(), 0755), 0);

    EXPECT_TRUE(fs::remove(d / "file"));
    EXPECT_FALSE(fs::isFile(d / "file"));
    EXPECT_FALSE(fs::remove(d / "missing"));
    // A folder with something in it is refused, not emptied; the empty one below goes.
    EXPECT_FALSE(fs::remove(d / "full"));
    EXPECT_TRUE(fs::isFile(d / "full/inner"));
    EXPECT_TRUE(fs::remove(d / "empty"));
}

TEST(Fs, ListDirByteOrder) {
    TempDir d;
    for (const char* n : {"b", "a", "C"}) writeText(d / n, "");
    // Upper case sorts first by byte value: 'C' is 0x43, 'a' is 0x61.
    EXPECT_EQ(fs::listDir(d.path()), (std::vector<std::string>{"C", "a", "b"}));
    EXPECT_TRUE(fs::listDir(d / "missing").empty());
}
