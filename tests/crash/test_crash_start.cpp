// The start after a crash, each run a new process going through the
// program's own start-up steps: the crashed run's log is kept beside the
// report, the question is answered through the message-box seam, and an
// unanswered question keeps the report for a later start. The whole
// program's start is in test_crash_start_game.cpp.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/crash_question.h"
#include "app/msgbox.h"
#include "app/signals.h"
#include "crash_fixture.h"
#include "mail_sandbox.h"
#include "platform/crash_linux.h"
#include "platform/fs.h"
#include "platform/logtee.h"
#include "support/tmpdir.h"
#include "support/wait.h"

using testsupport::readText;
using testsupport::writeText;

namespace {

using crashtest::env;

int g_asked = 0;

// Questions are answered with OVCRASH_ANSWER; a notice (a box without
// buttons) is printed.
int answerFromEnv(const app::MessageBox& box) {
    if (box.buttons.empty()) {
        std::printf("notice=%s\n", box.text.c_str());
        return 0;
    }
    ++g_asked;
    return std::atoi(env("OVCRASH_ANSWER").c_str());
}

// OVCRASH_STEP: "crash" dies once the log runs, "exit" ends before the
// question, "start" answers it with OVCRASH_ANSWER. Data in OVCRASH_DATA.
TEST(CrashStartChild, DISABLED_Run) {
    crashtest::noCoreDumps();
    const std::string step = env("OVCRASH_STEP");
    platform::ensureStdDescriptors();
    app::installTerminationHandlers();
    platform::crashInstall(crashtest::kRecipient);
    platform::logStart(env("OVCRASH_DATA"));
    std::printf("[test] step %s\n", step.c_str());
    if (step == "crash") {
        std::fflush(stdout);
        // Let the tee copy what there is: the log on disk is what counts.
        usleep(200 * 1000);
        crashtest::writeThroughNull();
    }
    if (step == "start") {
        platform::crashRecordGraphics({"SDL renderer: software"});
        platform::crashRecordAudio({"SDL audio driver: dummy"});
        app::setMessageBoxHandler(answerFromEnv);
        app::offerCrashReport(nullptr);
        std::printf("asked=%d\n", g_asked);
        // A send ends on the mail worker; the frame loop tells how.
        if (env("OVCRASH_ANSWER") == "1")
            testsupport::waitUntil([] {
                app::tellCrashSendsEnded(nullptr);
                const std::string log = readText(platform::logPath());
                return log.find("[crash] previous report sent\n") != std::string::npos ||
                       log.find("[crash] previous report could not be handed on") != std::string::npos;
            });
    }
    platform::logStop();
}

class NextStart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::fs::ensureDir(data)); }

    testsupport::RunResult run(const std::string& step, int answer = 0) {
        crashtest::Env e = world.env;
        e["OVCRASH_STEP"] = step;
        e["OVCRASH_ANSWER"] = std::to_string(answer);
        e["OVCRASH_DATA"] = data;
        return crashtest::rerun("CrashStartChild.DISABLED_Run", e);
    }
    // Crashes a run; returns its log as it was left on disk.
    std::string crash() {
        const auto r = run("crash");
        EXPECT_EQ(r.status, 128 + SIGSEGV) << r.out << r.err;
        EXPECT_TRUE(platform::fs::isFile(report)) << r.out;
        const std::string log = readText(data + "/ovTarnwickMoltaven.log");
        EXPECT_NE(log.find("[test] step crash\n"), std::string::npos) << log;
        return log;
    }
    static bool exists(const std::string& path) { return platform::fs::isFile(path); }
    static bool has(const std::string& s, const std::string& part) {
        return s.find(part) != std::string::npos;
    }

    // Sending can reach nothing but the recording stand-ins.
    crashtest::MailSandbox world;
    testsupport::TempDir& dir = world.dir;
    const std::string data = dir / "data";
    const std::string report = data + "/crash_report.txt";
    const std::string crashLog = data + "/crash_log.txt";
};

TEST_F(NextStart, DiscardRemovesBothFiles) {
    crash();
    auto r = run("start", 0);
    EXPECT_TRUE(has(r.out, "asked=1\n")) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "[crash] previous report discarded\n")) << r.out;
    EXPECT_FALSE(exists(report));
    EXPECT_FALSE(exists(crashLog));

    r = run("start", 0);
    EXPECT_TRUE(has(r.out, "asked=0\n")) << r.out << r.err;
    EXPECT_FALSE(has(r.out, "[crash] previous")) << r.out;
}

TEST_F(NextStart, UnansweredQuestionKeepsTheReportForLater) {
    const std::string crashed = crash();
    const std::string text = readText(report);
    for (int start = 0; start < 2; ++start) {
        const auto r = run("start", -1);
        EXPECT_TRUE(has(r.out, "asked=1\n")) << start << r.out << r.err;
        EXPECT_TRUE(has(r.out, "[crash] report kept: " + report + "\n")) << start << r.out;
        EXPECT_EQ(readText(report), text) << start;
        // Still the crashed run's log, not the log of the start before.
        EXPECT_EQ(readText(crashLog), crashed) << start;
    }
    const auto r = run("start", 0);
    EXPECT_TRUE(has(r.out, "[crash] previous report discarded\n")) << r.out;
    EXPECT_FALSE(exists(report));
}

TEST_F(NextStart, RunEndingBeforeTheQuestionKeepsTheCrashedLog) {
    const std::string crashed = crash();
    auto r = run("exit");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    r = run("start", -1);
    EXPECT_TRUE(has(r.out, "asked=1\n")) << r.out << r.err;
    EXPECT_EQ(readText(crashLog), crashed);
}

// A run that could not write its own log (an earlier run's log lies at its
// path and can be neither moved nor truncated) still ends its report with
// its own last lines, kept in memory, and the next start does not pair the
// earlier log with that report. Before, both came from the earlier run.
TEST_F(NextStart, ARunWithoutItsOwnLogReportsItsOwnLines) {
    const std::string earlier = dir / "earlier.log";
    writeText(earlier, "[earlier] a run before the crashed one\n");
    const timespec longAgo[2] = {{.tv_sec = time(nullptr) - 3600, .tv_nsec = 0},
                                 {.tv_sec = time(nullptr) - 3600, .tv_nsec = 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, earlier.c_str(), longAgo, 0), 0);
    const std::string log = data + "/ovTarnwickMoltaven.log";
    ASSERT_EQ(symlink(earlier.c_str(), log.c_str()), 0);  // never opened through a link
    ASSERT_TRUE(platform::fs::ensureDir(log + ".1/full"));  // so it cannot be moved there
    const auto r = run("crash");
    EXPECT_EQ(r.status, 128 + SIGSEGV) << r.out << r.err;
    const std::string text = readText(report);
    EXPECT_TRUE(has(text, "[test] step crash\n")) << text;
    EXPECT_FALSE(has(text, "[earlier]")) << text;
    EXPECT_TRUE(has(text, "Log file:\n  (unknown)")) << text;

    std::filesystem::remove_all(log + ".1");
    const auto next = run("exit");
    EXPECT_EQ(next.status, 0) << next.out << next.err;
    EXPECT_FALSE(exists(crashLog)) << readText(crashLog);
}

// A second crash before the first report was answered: each report keeps
// its own crash log and the next start offers both. Before, the second
// report truncated the first and its crash log replaced the first one's.
TEST_F(NextStart, SecondCrashKeepsTheFirstReport) {
    const std::string firstLog = crash();
    const std::string firstReport = readText(report);
    const std::string secondLog = crash();
    EXPECT_EQ(readText(report), firstReport);
    EXPECT_EQ(readText(crashLog), firstLog);
    const std::string second = data + "/crash_report-2.txt";
    EXPECT_TRUE(readText(second).ends_with("=== end of report ===\n"));

    auto r = run("start", -1);  // unanswered: both stay
    EXPECT_TRUE(has(r.out, "asked=1\n")) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "[crash] report kept: " + report + "\n")) << r.out;
    EXPECT_EQ(readText(data + "/crash_log-2.txt"), secondLog);
    EXPECT_EQ(readText(crashLog), firstLog);

    r = run("start", 0);  // each offered in turn, each discarded
    EXPECT_TRUE(has(r.out, "asked=2\n")) << r.out << r.err;
    for (const std::string& f : {report, crashLog, second, data + "/crash_log-2.txt"})
        EXPECT_FALSE(exists(f)) << f;
}

TEST_F(NextStart, PlantedFiles) {
    struct Case {
        const char* note;
        std::string report;
        bool crashLogOlder;  // the crash log predates the report
        int asked;
        std::string crashLog;  // expected afterwards
    };
    const Case cases[] = {
        {.note = "empty report",
         .report = "",
         .crashLogOlder = false,
         .asked = 0,
         .crashLog = "kept crash log\n"},
        {.note = "report with its crash log",
         .report = "=== report ===\n",
         .crashLogOlder = false,
         .asked = 1,
         .crashLog = "kept crash log\n"},
        // A newer crash overwrote the report: its log is the previous one.
        {.note = "crash log of an older report",
         .report = "=== report ===\n",
         .crashLogOlder = true,
         .asked = 1,
         .crashLog = "previous run\n"},
    };
    for (const Case& c : cases) {
        writeText(report, c.report);
        writeText(crashLog, "kept crash log\n");
        if (c.crashLogOlder) {
            const timespec old[2] = {{.tv_sec = 1000000000, .tv_nsec = 0},
                                     {.tv_sec = 1000000000, .tv_nsec = 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, crashLog.c_str(), old, 0), 0);
        }
        writeText(data + "/ovTarnwickMoltaven.log", "previous run\n");
        const auto r = run("start", -1);
        EXPECT_TRUE(has(r.out, "asked=" + std::to_string(c.asked) + "\n")) << c.note << r.out;
        EXPECT_EQ(readText(crashLog), c.crashLog) << c.note;
        EXPECT_EQ(readText(report), c.report) << c.note;
    }
}

// "Send report" is said to be sent only once something took the report.
// Before, it was said and the files renamed as sent at once, so with no
// mail program and no xdg-open the report was never offered again.
TEST_F(NextStart, SendThroughTheSeam) {
    struct Case {
        const char* note;
        int xdgEmail;  // its exit status
        int xdgOpen;   // its exit status; -1: not on PATH
        size_t xdgOpenCalls;
    };
    const Case cases[] = {
        {.note = "xdg-email takes the mail", .xdgEmail = 0, .xdgOpen = 0, .xdgOpenCalls = 0},
        // The fallback's two links go to xdg-open.
        {.note = "xdg-email fails", .xdgEmail = 3, .xdgOpen = 0, .xdgOpenCalls = 2},
        {.note = "nothing takes it", .xdgEmail = 127, .xdgOpen = -1, .xdgOpenCalls = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        world.standIn("xdg-email", c.xdgEmail);
        if (c.xdgOpen >= 0) world.standIn("xdg-open", c.xdgOpen);
        else std::filesystem::remove(dir / "bin/xdg-open");
        for (const char* f : {"xdg-email.args", "xdg-open.args"}) unlink((dir / "records" + "/" + f).c_str());
        const std::string crashed = crash();
        const std::string text = readText(report);
        const auto r = run("start", 1);
        if (c.xdgOpen < 0) {
            EXPECT_TRUE(has(r.out, "[crash] previous report could not be handed on - kept: " + report + "\n")) << r.out;
            EXPECT_FALSE(has(r.out, "[crash] previous report sent")) << r.out;
            EXPECT_TRUE(has(r.out, "notice=The crash report could not be handed to a mail program or a file manager, "
                                   "so it was not sent. It stays saved as \u2068" + report + "\u2069"))
                << r.out;
            EXPECT_EQ(readText(report), text);
            EXPECT_EQ(readText(crashLog), crashed);
            EXPECT_FALSE(exists(data + "/crash_report-sent.txt"));
            EXPECT_FALSE(exists(data + "/crash_log-sent.txt"));
            // Offered again at the next start.
            const auto again = run("start", 0);
            EXPECT_TRUE(has(again.out, "asked=1\n")) << again.out;
            continue;
        }
        EXPECT_TRUE(has(r.out, "[crash] previous report sent\n")) << c.note << r.out;
        EXPECT_FALSE(exists(report)) << c.note;
        EXPECT_EQ(readText(data + "/crash_log-sent.txt"), crashed) << c.note;
        const auto mails = world.calls("xdg-email");
        ASSERT_EQ(mails.size(), 1u) << c.note << r.out;
        const std::vector<std::string> tail = {"--attach", data + "/crash_report-sent.txt", "--attach",
                                               data + "/crash_log-sent.txt", "--attach",
                                               data + "/ovTarnwickMoltaven.log", crashtest::kRecipient};
        ASSERT_GE(mails[0].size(), tail.size()) << c.note;
        EXPECT_EQ(std::vector<std::string>(mails[0].end() - long(tail.size()), mails[0].end()), tail) << c.note;
        // Started detached: they record in their own time.
        testsupport::waitUntil([&] { return world.calls("xdg-open").size() >= c.xdgOpenCalls; });
        const auto opened = world.calls("xdg-open");
        EXPECT_EQ(opened.size(), c.xdgOpenCalls) << c.note << r.out;
        for (const auto& call : opened)
            EXPECT_TRUE(call.at(0).rfind("mailto:", 0) == 0 || call.at(0) == "file://" + data) << call.at(0);
    }
}

}  // namespace
