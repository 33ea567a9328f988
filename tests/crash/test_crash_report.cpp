// The report as the signal handler writes it, driven in-process: signal
// texts, the log tail, the context slots and their records. The handler
// itself runs in the crash children of test_crash_signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"
#include "crash_fixture.h"
#include "support/tmpdir.h"

using crashtest::between;
using testsupport::readText;
using testsupport::writeText;

namespace {

// Writes crash reports into an ordinary file inside the test process and compares the text between
// fixed titles, so no signal has to be raised. The reporter keeps its state for the whole process,
// so the fixture installs it anew and empties the log path, package line and context slots before
// each test. The record calls send their lines two ways: through the collect callback into
// g_logged, and into a context slot that the next report() prints. A test therefore records first,
// then calls report(), and checks both sides.
std::vector<std::string> g_logged;

// Level and text are joined by one space, which is why the expected entries read like "INFO Audio:
// Output: one".
void collect(const char* level, const std::string& text) {
    g_logged.push_back(std::string(level) + " " + text);
}

// The line feeds around both titles are part of them, so between() returns the log tail alone,
// with its own last line feed still on it.
constexpr const char* kTailTitle = "\nLog (last lines before the crash):\n";
constexpr const char* kLogFileTitle = "\nLog file:\n  ";

class Report : public ::testing::Test {
protected:
    // The order matters: install() comes first because the loop after it takes the signal handlers
    // back out, and g_logged is cleared last so that lines logged by the setup itself do not count
    // in a test.
    void SetUp() override {
        ovcrash::App a;
        a.name = "ovReportTest";
        a.version = "1.0.3";
        a.build = "1293";
        a.recipient = crashtest::kRecipient;
        a.id = "ovtarnwickmoltaven";
        a.log = collect;
        ovcrash::install(a);
        // The handler stays out of this process: a failing test should
        // die as it would without it.
        for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP}) signal(s, SIG_DFL);
        // An empty system: the records stay quick and predictable.
        ovcrash::detail::set_system_root(dir / "root");
        ovcrash::set_report_dir(dir.path());
        ovcrash::set_log_file("");
        ovcrash::detail::set_header_package("");
        for (auto slot : {ovcrash::Graphics, ovcrash::Audio, ovcrash::System})
            ovcrash::set_context(slot, "");
        g_logged.clear();
    }
    // dir is destroyed only after TearDown, so the system root stops pointing into it while it
    // still exists.
    void TearDown() override { ovcrash::detail::set_system_root(""); }

    // O_TRUNC lets a test call this more than once: a shorter second report must not keep the end
    // of a longer first one. The open is checked with EXPECT because ASSERT returns without a
    // value and cannot be used in a function that returns a string.
    std::string report(int sig = SIGSEGV) {
        const std::string path = dir / "written.txt";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        ovcrash::detail::write_report(fd, sig);
        close(fd);
        return readText(path);
    }

    testsupport::TempDir dir;
};

TEST_F(Report, SignalTexts) {
    struct Case {
        int sig;
        const char* text;
    };
    // The last three numbers are not among the signals with a text of their own; they must still
    // produce a complete Signal line.
    const Case cases[] = {
        {.sig = SIGILL, .text = "SIGILL (Illegal instruction)"},
        {.sig = SIGTRAP, .text = "SIGTRAP (Trap - usually a fatal GLib/GTK error)"},
        {.sig = SIGABRT, .text = "SIGABRT (Abort)"},
        {.sig = SIGBUS, .text = "SIGBUS (Bus error)"},
        {.sig = SIGFPE, .text = "SIGFPE (Floating point exception)"},
        {.sig = SIGSEGV, .text = "SIGSEGV (Segmentation fault)"},
        {.sig = 9, .text = "unknown signal"},
        {.sig = 10, .text = "unknown signal"},
        {.sig = 12, .text = "unknown signal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(between(report(c.sig), "Signal: ", "\nTime (unix): "), c.text) << c.sig;
}

TEST_F(Report, HeaderBeforeAnyRecord) {
    const std::string text = report();
    // rfind with position 0 can match only at the very start, so this is a "starts with" check. It
    // also pins Signal directly after Version, where a package line would otherwise stand.
    EXPECT_EQ(text.rfind("=== ovReportTest crash report ===\nVersion: 1.0.3 (Build 1293)\nSignal: ", 0),
              0u)
        << text;
    // No package line and no context block until something is recorded.
    EXPECT_EQ(text.find("Package: "), std::string::npos);
    EXPECT_EQ(text.find("\n--- "), std::string::npos);
    // With no log file the tail is empty, so the text after its title begins at once with the line
    // feed of the log file title.
    EXPECT_EQ(between(text, kTailTitle, "\n=== end of report ===\n"), "\nLog file:\n  (unknown)");
}

TEST_F(Report, LogTail) {
    // Each line is exactly width bytes: the number, padded with dots to width - 1, then a line
    // feed. So lines(250, 10) gives 2,500 bytes.
    auto lines = [](int n, int width) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            std::string line = std::to_string(i);
            line.resize(size_t(width - 1), '.');
            s += line + "\n";
        }
        return s;
    };
    const std::string longer = lines(400, 13);  // 5,200 bytes, the cut falls inside a line
    struct Case {
        const char* note;
        std::optional<std::string> log;  // nullopt: no file
        std::string expect;
    };
    const Case cases[] = {
        {.note = "missing", .log = std::nullopt, .expect = ""},
        {.note = "empty", .log = "", .expect = ""},
        {.note = "leading line feed", .log = "\nfirst\nsecond\n", .expect = "first\nsecond\n"},
        {.note = "exactly 2,500 bytes", .log = lines(250, 10), .expect = lines(250, 10)},
        {.note = "longer",
         .log = longer,
         .expect = longer.substr(longer.find('\n', longer.size() - 2500) + 1)},
        {.note = "5,000 bytes, no line feed", .log = std::string(5000, 'x'), .expect = ""},
    };
    for (const Case& c : cases) {
        const std::string log = dir / "run.log";
        // Each case starts without a log, so a nullopt case cannot pick up the file of an earlier
        // one.
        unlink(log.c_str());
        if (c.log) writeText(log, *c.log);
        ovcrash::set_log_file(log);
        const std::string text = report();
        EXPECT_EQ(between(text, kTailTitle, kLogFileTitle), c.expect) << c.note;
        // The path is printed even when the file is missing or empty.
        EXPECT_EQ(between(text, kLogFileTitle, "\n=== end"), log) << c.note;
    }
    // These guard the inputs above: if the helper's sizes changed, the cases would no longer sit
    // on and beyond the limit.
    ASSERT_EQ(lines(250, 10).size(), 2500u);
    ASSERT_GT(longer.size(), 5000u);
}

TEST_F(Report, ContextSlots) {
    ovcrash::set_context(ovcrash::Graphics, "renderer\n");
    // Slot numbers outside the known ones, too high or negative, are ignored. Both texts contain
    // the word "slot", so one search further down shows that neither got into the report.
    ovcrash::set_context(ovcrash::Context(3), "slot three\n");
    ovcrash::set_context(ovcrash::Context(-1), "slot minus one\n");
    ovcrash::set_context(ovcrash::System, std::string(3000, 's'));
    std::string text = report();
    EXPECT_EQ(between(text, "\n--- Graphics ---\n", "\n--- System ---\n"), "renderer\n");
    // A slot keeps at most 2,047 bytes; the other 953 of the 3,000 are dropped without a mark. As
    // the end marker is the tail title, System is also shown to be the last block.
    EXPECT_EQ(between(text, "\n--- System ---\n", kTailTitle), std::string(2047, 's'));
    EXPECT_EQ(text.find("slot"), std::string::npos);
    // An empty slot has no title either.
    EXPECT_EQ(text.find("\n--- Audio ---\n"), std::string::npos);

    // A later text replaces the earlier one whole, also a shorter one.
    ovcrash::set_context(ovcrash::System, "short\n");
    // An empty text clears the slot, and its title goes with it.
    ovcrash::set_context(ovcrash::Graphics, "");
    text = report();
    EXPECT_EQ(between(text, "\n--- System ---\n", kTailTitle), "short\n");
    EXPECT_EQ(text.find("\n--- Graphics ---\n"), std::string::npos);
}

TEST_F(Report, AudioRecordedOncePerChange) {
    // Texts of their own: the last recorded lines outlive a test.
    static int round = 0;
    // The counter keeps the text new when the test is repeated in one process; a text equal to the
    // last recorded one would not be logged.
    const std::string tag = std::to_string(++round) + "-" + std::to_string(getpid());
    const std::vector<std::string> first = {"SDL audio driver: dummy " + tag, "Output: one"};
    ovcrash::record_audio(first);
    // The same lines again must add nothing to the log, so g_logged holds two entries and not
    // four.
    ovcrash::record_audio(first);
    EXPECT_EQ(g_logged, (std::vector<std::string>{"INFO Audio: SDL audio driver: dummy " + tag,
                                                  "INFO Audio: Output: one"}));
    EXPECT_EQ(between(report(), "\n--- Audio ---\n", kTailTitle),
              "SDL audio driver: dummy " + tag + "\nOutput: one\n");

    ovcrash::record_audio({"SDL audio driver: none " + tag});
    // A changed list is logged again, two entries plus one, and replaces the block whole: "Output:
    // one" is gone from the report.
    EXPECT_EQ(g_logged.size(), 3u);
    EXPECT_EQ(between(report(), "\n--- Audio ---\n", kTailTitle), "SDL audio driver: none " + tag + "\n");
}

TEST_F(Report, GraphicsLeadWithTheAdapters) {
    ovcrash::record_graphics({});
    ovcrash::record_graphics({"SDL renderer: software"});
    // The adapter line is put before the caller's lines on each call, so it is logged twice: one
    // entry from the empty list, two from the second call. The block holds only the second call's
    // lines. The adapters are not readable because the system root has no such folder, yet the
    // text names the path without that root.
    EXPECT_EQ(g_logged, (std::vector<std::string>{"INFO Graphics: GPUs: /sys/class/drm not readable",
                                                  "INFO Graphics: GPUs: /sys/class/drm not readable",
                                                  "INFO Graphics: SDL renderer: software"}));
    EXPECT_EQ(between(report(), "\n--- Graphics ---\n", kTailTitle),
              "GPUs: /sys/class/drm not readable\nSDL renderer: software\n");
}

TEST_F(Report, SystemRecordFillsHeaderAndBlock) {
    ovcrash::record_system();
    const std::string text = report();
    const std::string header = between(text, "\nPackage: ", "\n");
    EXPECT_EQ(header, "unpackaged ()");
    const std::string block = between(text, "\n--- System ---\n", kTailTitle);
    // The header's value is searched for in the block, so the two places cannot drift apart. The
    // line feeds on both sides make it match a whole line.
    EXPECT_NE(block.find("\nPackage: " + header + "\n"), std::string::npos) << block;
    EXPECT_EQ(block.rfind("OS: unknown\n", 0), 0u) << block;
    EXPECT_EQ(g_logged.front(), "INFO System: OS: unknown");
}

TEST_F(Report, RotateLog) {
    const std::string log = dir / "game.log";
    writeText(log + ".1", "older");
    // Without a current log there is nothing to rotate: the result is empty and the older copy
    // stays. Once a log exists, it replaces that copy and its new name is returned.
    EXPECT_EQ(ovcrash::rotate_log(log), "");
    EXPECT_EQ(readText(log + ".1"), "older");
    writeText(log, "last run");
    EXPECT_EQ(ovcrash::rotate_log(log), log + ".1");
    EXPECT_EQ(readText(log + ".1"), "last run");
    EXPECT_FALSE(ovcrash::detail::file_exists(log));
}

TEST_F(Report, Paths) {
    EXPECT_EQ(ovcrash::report_path(), dir / "crash_report.txt");
    EXPECT_EQ(ovcrash::crash_log_path(), dir / "crash_log.txt");
}

TEST_F(Report, FileHelpers) {
    const std::string from = dir / "from.txt";
    writeText(from, std::string(10000, 'a'));
    std::string out = "untouched";
    // A failed read leaves the output string as it was.
    EXPECT_FALSE(ovcrash::detail::file_read(dir / "missing", &out, 4096));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(ovcrash::detail::file_read(from, &out, 4096));
    EXPECT_EQ(out.size(), 4096u);
    // The second read replaces the first 4,096 bytes instead of adding to them, or the size would
    // be 14,096. A limit above the file's size is no error.
    EXPECT_TRUE(ovcrash::detail::file_read(from, &out, 262144));
    EXPECT_EQ(out.size(), 10000u);

    EXPECT_TRUE(ovcrash::detail::file_copy(from, dir / "to.txt"));
    EXPECT_EQ(readText(dir / "to.txt"), readText(from));
    writeText(dir / "empty", "");
    // An empty source counts as a failed copy, like a missing one, and a missing source must not
    // leave an empty target behind.
    EXPECT_FALSE(ovcrash::detail::file_copy(dir / "empty", dir / "to.txt"));
    EXPECT_FALSE(ovcrash::detail::file_copy(dir / "missing", dir / "other.txt"));
    EXPECT_FALSE(ovcrash::detail::file_exists(dir / "other.txt"));
    // A link is not read through: what it leads to is nothing of the report's.
    ASSERT_EQ(symlink(from.c_str(), (dir / "link.txt").c_str()), 0);
    EXPECT_FALSE(ovcrash::detail::file_copy(dir / "link.txt", dir / "other.txt"));
    EXPECT_FALSE(ovcrash::detail::file_exists(dir / "other.txt"));
}

// The previous run's log is kept beside a waiting report as crash_log.txt;
// a link planted at that name, to a file of the player's or to one not
// made yet, is replaced and leads to nothing written. Before, the copy
// followed it: the player's file was overwritten, or made where the link
// pointed.
TEST_F(Report, TheCrashLogIsNeverWrittenThroughALink) {
    struct Case {
        const char* note;
        bool victimThere;
    };
    for (const Case c : {Case{"a link to a file of the player's", true}, Case{"a link to nothing yet", false}}) {
        SCOPED_TRACE(c.note);
        const std::string victim = dir / "victim", crashLog = dir / "crash_log.txt", log = dir / "run.log";
        unlink(victim.c_str());
        // unlink removes the name itself, link or file. The first round leaves a regular file
        // here, and symlink would fail on an existing name.
        unlink(crashLog.c_str());
        writeText(dir / "crash_report.txt", "=== ovReportTest crash report ===\n");
        writeText(log, "[start] the crashed run\n");
        if (c.victimThere) {
            writeText(victim, "the player's own\n");
            // Older than the report, as a file of long ago is.
            const timespec longAgo[2] = {{.tv_sec = time(nullptr) - 3600, .tv_nsec = 0},
                                         {.tv_sec = time(nullptr) - 3600, .tv_nsec = 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, victim.c_str(), longAgo, 0), 0);
        }
        ASSERT_EQ(symlink(victim.c_str(), crashLog.c_str()), 0);
        // rotate_log has to run before set_report_dir: it moves the crashed run's log aside, and
        // set_report_dir then finds the waiting report and keeps that log as crash_log.txt.
        ASSERT_FALSE(ovcrash::rotate_log(log).empty());
        ovcrash::set_report_dir(dir.path());
        EXPECT_EQ(readText(victim), c.victimThere ? "the player's own\n" : "");
        // An empty text could also come from an empty file made through the link, so existence is
        // checked by itself.
        EXPECT_EQ(access(victim.c_str(), F_OK) == 0, c.victimThere);
        struct stat st;
        // lstat looks at the name and not at what it leads to; stat would follow a link still in
        // place and could report a regular file.
        ASSERT_EQ(lstat(crashLog.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(readText(crashLog), "[start] the crashed run\n");
    }
}

}  // namespace
