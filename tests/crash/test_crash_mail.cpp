// Sending a crash report. The texts (subject, body, encoding) are checked
// in-process; every sending case runs in a child of this binary inside a
// closed world (mail_sandbox.h) whose mail programs, portal and xdg tools
// are recording stand-ins.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"
#include "crash_fixture.h"
#include "mail_sandbox.h"
#include "support/tmpdir.h"
#include "support/wait.h"

using crashtest::Env;
using crashtest::MailSandbox;
using testsupport::readText;
using testsupport::writeText;

namespace {

using Calls = std::vector<std::vector<std::string>>;

using crashtest::env;

ovcrash::App testApp() {
    ovcrash::App a;
    a.name = "ovCrashTest";
    a.version = "1.0.3";
    a.build = "1293";
    a.recipient = crashtest::kRecipient;
    a.id = "ovtarnwickmoltaven";
    return a;
}

constexpr const char* kSubject = "ovCrashTest 1.0.3 (Build 1293) crash report";
constexpr const char* kMarker = "Log (last lines before the crash):\n";

// A report whose log section has `lines` numbered lines.
std::string makeReport(int lines) {
    std::string text =
        "=== ovCrashTest crash report ===\nVersion: 1.0.3 (Build 1293)\n"
        "Signal: SIGSEGV (Segmentation fault)\n\nBacktrace:\n./game(+0x1234) [0x5555]\n\n";
    text += kMarker;
    for (int i = 0; i < lines; ++i) text += "[run] line " + std::to_string(i) + " of the crashed run\n";
    return text + "\nLog file:\n  /data/ovTarnwickMoltaven.log\n=== end of report ===\n";
}

std::string urlDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// --- texts ---

TEST(MailText, Subject) {
    ovcrash::detail::set_app(testApp());
    EXPECT_EQ(ovcrash::detail::subject(), kSubject);
}

TEST(MailText, UrlEncode) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {.in = "a b~c", .out = "a%20b~c"},
        {.in = "\xC3\xA4", .out = "%C3%A4"},
        {.in = "\n", .out = "%0A"},
        {.in = "AZaz09-._~/?&=+", .out = "AZaz09-._~%2F%3F%26%3D%2B"},
    };
    for (const Case& c : cases) EXPECT_EQ(ovcrash::detail::url_encode(c.in), c.out) << c.in;
}

TEST(MailText, MailBody) {
    const std::string head = std::string("header\n") + kMarker;
    auto logOf = [](size_t bytes) {
        std::string log;
        for (int i = 0; log.size() < bytes; ++i) log += "line " + std::to_string(i) + "\n";
        return log.substr(0, bytes);
    };
    const std::string fits = head + logOf(6000 - head.size());
    const std::string seven = head + logOf(7000 - head.size());
    // The oldest lines up to the first line feed 1,008 bytes past the
    // marker go; "[...]" stands where they were.
    const size_t start = head.size();
    const size_t cut = seven.find('\n', start + 1008);
    const std::string sevenCut = seven.substr(0, start) + "[...]" + seven.substr(cut);
    // More to drop than the log holds: no line feed is found past it.
    const std::string longHead = std::string(19000, 'h') + "\n" + kMarker;
    const std::string twenty = longHead + logOf(20000 - longHead.size());
    const std::string plain(7000, 'x');
    struct Case {
        const char* note;
        std::string text;
        std::string expect;
    };
    const Case cases[] = {
        {.note = "6,000 fits", .text = fits, .expect = fits},
        {.note = "7,000 loses its oldest log lines", .text = seven, .expect = sevenCut},
        {.note = "20,000 with a short log, plain cut",
         .text = twenty,
         .expect = twenty.substr(0, 6000) + "\n[...]"},
        {.note = "no log marker, plain cut", .text = plain, .expect = plain.substr(0, 6000) + "\n[...]"},
    };
    for (const Case& c : cases) {
        const std::string body = ovcrash::detail::mail_body(c.text, 6000);
        EXPECT_EQ(body, c.expect) << c.note;
        EXPECT_LE(body.size(), 6006u) << c.note;
    }
    ASSERT_EQ(fits.size(), 6000u);
    EXPECT_LE(sevenCut.size(), 6000u);
}

// --- the child: one attempt in the closed world ---

std::mutex g_mu;
std::condition_variable g_cv;
bool g_done = false;

// Straight to the descriptor: the stdio buffer keeps a line of its own
// that no forked child may write a second time.
void say(const std::string& line) {
    const std::string l = line + "\n";
    (void)!write(1, l.data(), l.size());
}

void logLine(const char* level, const std::string& text) {
    say(std::string("LOG ") + level + " " + text);
    if (text.rfind("Crash report: ", 0) == 0) {
        std::lock_guard<std::mutex> lock(g_mu);
        g_done = true;
        g_cv.notify_all();
    }
}

int recordUri(const std::string& uri) {
    say("URI " + uri);
    return 0;
}

// No program takes the link.
int refuseUri(const std::string& uri) {
    say("URI " + uri);
    return -1;
}

int zombieChildren() {
    int n = 0;
    DIR* d = opendir("/proc");
    while (const dirent* e = d ? readdir(d) : nullptr) {
        const std::string stat = readText(std::string("/proc/") + e->d_name + "/stat");
        const size_t paren = stat.rfind(')');
        if (paren == std::string::npos || paren + 4 >= stat.size()) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + paren + 2, "%c %d", &state, &ppid) == 2 && ppid == getpid() &&
            state == 'Z')
            ++n;
    }
    if (d) closedir(d);
    return n;
}

// OVCRASH_MODE "send": send(OVCRASH_LOG), wait for the worker's last line
// and say how the send ended ("sent=1 <report>": something took it);
// "compose": the composers alone with OVCRASH_ATTACH (":"-separated).
// OVCRASH_OPENURI "null" leaves App::openUri null, "fail" has every link
// refused; OVCRASH_THREAD "refuse" has the worker's thread refused.
TEST(CrashMailChild, DISABLED_Run) {
    ovcrash::App a = testApp();
    a.log = logLine;
    const std::string opener = env("OVCRASH_OPENURI");
    a.openUri = opener == "null" ? nullptr : opener == "fail" ? refuseUri : recordUri;
    if (env("OVCRASH_THREAD") == "refuse") a.start_thread = [](std::function<void()>) { return false; };
    ovcrash::install(a);
    ovcrash::set_report_dir(env("OVCRASH_REPORT_DIR"));
    std::printf("[test] buffered line\n");
    if (env("OVCRASH_MODE") == "send") {
        ovcrash::send(env("OVCRASH_LOG"));
        say("pending=" + std::to_string(ovcrash::pending(nullptr)));
        std::unique_lock<std::mutex> lock(g_mu);
        g_cv.wait(lock, [] { return g_done; });
        for (const ovcrash::Sent& sent : ovcrash::finished_sends())
            say("sent=" + std::to_string(sent.handed_on) + " " + sent.report);
    } else {
        std::vector<std::string> files;
        const std::string list = env("OVCRASH_ATTACH");
        for (size_t at = 0; at <= list.size();) {
            const size_t colon = std::min(list.find(':', at), list.size());
            files.push_back(list.substr(at, colon - at));
            at = colon + 1;
        }
        const bool ok = ovcrash::detail::compose_with_attachments(crashtest::kRecipient, "S", "B", files);
        say("composed=" + std::to_string(ok));
    }
    say("zombies=" + std::to_string(zombieChildren()));
}

// --- the parent ---

struct Result {
    testsupport::RunResult run;
    double seconds = 0;

    // What the child said after prefix, line by line.
    std::vector<std::string> lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (size_t at = 0; at < run.out.size();) {
            const size_t nl = std::min(run.out.find('\n', at), run.out.size());
            const std::string l = run.out.substr(at, nl - at);
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
            at = nl + 1;
        }
        return out;
    }
    bool said(const std::string& line) const { return run.out.find("\n" + line + "\n") != std::string::npos; }
};

// One closed world holding a report, its crash log and this run's log.
struct Attempt {
    Attempt() {
        writeText(report() + ".txt", reportText);
        writeText(reportDir() + "/crash_log.txt", crashLog);
        writeText(log(), "[start] this run\n");
    }

    std::string reportDir() const { return box.dir / "report"; }
    std::string report() const { return reportDir() + "/crash_report"; }  // without ".txt"
    std::string log() const { return box.dir / "report/ovCrashTest.log"; }
    std::string bin(const std::string& name) const { return box.dir / "bin" + "/" + name; }

    // Waits for the child to end, as long as it takes.
    Result run(const Env& extra = {}) const {
        Env e = box.env;
        e["OVCRASH_MODE"] = "send";
        e["OVCRASH_REPORT_DIR"] = reportDir();
        e["OVCRASH_LOG"] = log();
        for (const auto& [k, v] : extra) e[k] = v;
        const auto t0 = std::chrono::steady_clock::now();
        Result r;
        r.run = crashtest::rerun("CrashMailChild.DISABLED_Run", e);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return r;
    }

    std::string body(bool withCrashLog = true) const {
        std::string b = "Attached: crash report and log files. The same follows as text.\n\n" + reportText;
        if (withCrashLog) b += "\n=== crash_log.txt (log of the crashed run) ===\n" + crashLog;
        return b;
    }

    MailSandbox box;
    std::string reportText = makeReport(20);
    std::string crashLog = "[start] the crashed run\n[play] level 3\n";
};

TEST(Mail, SendAttachesTheRenamedFilesAndTheLog) {
    struct Case {
        const char* note;
        bool crashLog;
        std::optional<std::string> log;  // replaces the run's log path
        size_t attachments;
    };
    const Case cases[] = {
        {.note = "report, crash log and log", .crashLog = true, .log = std::nullopt, .attachments = 3},
        {.note = "no crash log", .crashLog = false, .log = std::nullopt, .attachments = 2},
        {.note = "missing log", .crashLog = true, .log = "/nonexistent/ovCrashTest.log", .attachments = 2},
        {.note = "empty log path", .crashLog = true, .log = "", .attachments = 2},
    };
    for (const Case& c : cases) {
        Attempt a;
        a.box.standIn("xdg-email", 0);
        // A report sent before is replaced.
        writeText(a.report() + "-sent.txt", "an older report\n");
        if (!c.crashLog) unlink((a.reportDir() + "/crash_log.txt").c_str());
        Env extra;
        if (c.log) extra["OVCRASH_LOG"] = *c.log;
        const Result r = a.run(extra);

        EXPECT_TRUE(r.said("pending=0")) << c.note << r.run.out;
        EXPECT_TRUE(r.said("sent=1 " + a.report() + ".txt")) << c.note << r.run.out;
        EXPECT_FALSE(std::filesystem::exists(a.report() + ".txt")) << c.note;
        EXPECT_EQ(readText(a.report() + "-sent.txt"), a.reportText) << c.note;
        const std::string sentLog = a.reportDir() + "/crash_log-sent.txt";
        EXPECT_EQ(readText(sentLog), c.crashLog ? a.crashLog : "") << c.note;
        std::vector<std::string> expected = {"--utf8",   "--subject", kSubject, "--body", a.body(c.crashLog),
                                             "--attach", a.report() + "-sent.txt"};
        if (c.crashLog) expected.insert(expected.end(), {"--attach", sentLog});
        if (!c.log) expected.insert(expected.end(), {"--attach", a.log()});
        expected.push_back(crashtest::kRecipient);
        EXPECT_EQ(a.box.calls("xdg-email"), Calls{expected}) << c.note;
        EXPECT_TRUE(r.said("LOG INFO Crash report: mail composed with " + std::to_string(c.attachments) +
                           " attachments"))
            << c.note << r.run.out;
    }
}

// No thread to compose the mail on (the limit on processes used up by
// then): the report and its log wait as they were, no "-sent" copy claims
// otherwise, no mail program was started, and the send ends as not taken.
// Before, the refused start threw std::system_error out of the question.
TEST(Mail, NoThreadToComposeOnLeavesTheReportWaiting) {
    Attempt a;
    a.box.standIn("xdg-email", 0);
    const Result r = a.run({{"OVCRASH_THREAD", "refuse"}});
    EXPECT_TRUE(r.said("sent=0 " + a.report() + ".txt")) << r.run.out;
    EXPECT_TRUE(r.said("LOG WARN Crash report: no thread to compose the mail on - it waits for the next start"))
        << r.run.out;
    EXPECT_EQ(readText(a.report() + ".txt"), a.reportText);
    EXPECT_EQ(readText(a.reportDir() + "/crash_log.txt"), a.crashLog);
    EXPECT_FALSE(std::filesystem::exists(a.report() + "-sent.txt"));
    EXPECT_FALSE(std::filesystem::exists(a.reportDir() + "/crash_log-sent.txt"));
    EXPECT_TRUE(a.box.calls("xdg-email").empty());
}

// A report counts as sent only once something took it: a mail program, or
// the mailto link or the report's folder opened by a program. Otherwise
// its files stay as they were, no "-sent" copy claims otherwise, and the
// next start offers it again. Before, the files were renamed as sent
// before anything was tried: with no mail client and no xdg-open the
// report was never offered again.
TEST(Mail, OnlyWhatSomethingTookIsSent) {
    struct Case {
        const char* note;
        const char* opener;  // OVCRASH_OPENURI
        int xdgOpen;         // the stand-in's exit status; -1: not on PATH
        bool sent;
        const char* line;    // the worker's last line
    };
    const Case cases[] = {
        {.note = "the application opens nothing", .opener = "fail", .xdgOpen = -1, .sent = false,
         .line = "LOG WARN Crash report: nothing took it - it waits for the next start"},
        {.note = "no xdg-open", .opener = "null", .xdgOpen = -1, .sent = false,
         .line = "LOG WARN Crash report: nothing took it - it waits for the next start"},
        {.note = "xdg-open finds no program", .opener = "null", .xdgOpen = 4, .sent = false,
         .line = "LOG WARN Crash report: nothing took it - it waits for the next start"},
        {.note = "xdg-open opens both", .opener = "null", .xdgOpen = 0, .sent = true,
         .line = "LOG WARN Crash report: no way to attach files - opened mailto and the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Attempt a;  // no mail client, portal or xdg-email
        if (c.xdgOpen >= 0) a.box.standIn("xdg-open", c.xdgOpen);
        const Result r = a.run({{"OVCRASH_OPENURI", c.opener}});
        EXPECT_TRUE(r.said("sent=" + std::to_string(c.sent) + " " + a.report() + ".txt")) << r.run.out;
        EXPECT_TRUE(r.said(c.line)) << r.run.out;
        const std::string sentLog = a.reportDir() + "/crash_log-sent.txt";
        if (c.sent) {
            EXPECT_FALSE(std::filesystem::exists(a.report() + ".txt"));
            EXPECT_EQ(readText(a.report() + "-sent.txt"), a.reportText);
            EXPECT_EQ(readText(sentLog), a.crashLog);
        } else {
            EXPECT_EQ(readText(a.report() + ".txt"), a.reportText);
            EXPECT_EQ(readText(a.reportDir() + "/crash_log.txt"), a.crashLog);
            EXPECT_FALSE(std::filesystem::exists(a.report() + "-sent.txt"));
            EXPECT_FALSE(std::filesystem::exists(sentLog));
        }
        EXPECT_TRUE(r.said("zombies=0")) << r.run.out;
    }
}

TEST(Mail, MailClientComposes) {
    struct Case {
        const char* note;
        const char* id;
        const char* program;
        std::string args;  // after the program, before the field code
        std::vector<std::string> words;
        bool copies;
    };
    const Case cases[] = {
        {.note = "the client itself",
         .id = "thunderbird.desktop",
         .program = "thunderbird",
         .args = "",
         .words = {},
         .copies = false},
        {.note = "the client as a Flatpak",
         .id = "org.mozilla.Thunderbird.desktop",
         .program = "flatpak",
         .args = " run --branch=stable --command=thunderbird --file-forwarding org.mozilla.Thunderbird @@u",
         .words = {"run", "--branch=stable", "--command=thunderbird", "--file-forwarding",
                   "org.mozilla.Thunderbird"},
         .copies = true},
    };
    for (const Case& c : cases) {
        Attempt a;
        a.box.standIn(c.program);
        a.box.standIn("xdg-email", 0);
        a.box.mailtoHandler(c.id, a.bin(c.program) + c.args + " %u @@");
        const Result r = a.run();
        crashtest::waitFor(a.box.dir / "records" + "/" + c.program + ".args");

        const std::string copies = a.box.dir / "home/Downloads/ovCrashTest crash report";
        const std::string folder = c.copies ? copies : a.reportDir();
        std::vector<std::string> files = {folder + "/crash_report-sent.txt", folder + "/crash_log-sent.txt",
                                          folder + "/ovCrashTest.log"};
        std::string att;
        for (const auto& f : files) att += (att.empty() ? "file://" : ",file://") + f;
        // A space in the copies' folder is escaped in its URI.
        if (c.copies) {
            for (size_t at; (at = att.find(' ')) != std::string::npos;) att.replace(at, 1, "%20");
        }
        std::vector<std::string> expected = c.words;
        expected.push_back("-compose");
        expected.push_back(std::string("to='") + crashtest::kRecipient + "',subject='" + kSubject +
                           "',message='" + folder + "/mail-body.txt',attachment='" + att + "'");
        EXPECT_EQ(a.box.calls(c.program), Calls{expected}) << c.note;
        EXPECT_EQ(readText(folder + "/mail-body.txt"), a.body()) << c.note;
        struct stat body;
        ASSERT_EQ(stat((folder + "/mail-body.txt").c_str(), &body), 0);
        EXPECT_EQ(body.st_mode & 0777, 0600u) << c.note;
        EXPECT_EQ(a.box.calls("xdg-email").size(), 0u) << c.note;
        EXPECT_TRUE(r.lines("URI ").empty()) << c.note;
        EXPECT_TRUE(r.lines("LOG WARN ").empty()) << c.note << r.run.out;
        EXPECT_TRUE(r.said(std::string("LOG INFO Thunderbird -compose") +
                           (c.copies ? " (files copied to " + copies + ")" : "")))
            << c.note << r.run.out;
        if (c.copies) {
            struct stat st;
            ASSERT_EQ(stat(copies.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(readText(files[0]), a.reportText);
            EXPECT_EQ(readText(files[2]), "[start] this run\n");
        }
    }
}

// Every file a send makes (the "-sent" copies, the mail client's message
// file, a sandboxed client's copies) replaces whatever is at its name and
// never writes through it: a link planted there to a file of the
// player's, or to one not made yet, leaves that file as it was and gets a
// file of the report's in its place. Before, the copy opened its target
// for writing and followed the link: a planted "crash_report-sent.txt"
// made "Send" overwrite the player's file (~/.bashrc, ~/.ssh/...).
TEST(Mail, FilesItMakesNeverWriteThroughALink) {
    enum class Route { XdgEmail, Client, SandboxedClient };
    struct Case {
        const char* note;
        Route route;
        std::vector<std::string> planted;  // names made links, below the folder the route uses
    };
    const Case cases[] = {
        {.note = "the -sent copies", .route = Route::XdgEmail,
         .planted = {"crash_report-sent.txt", "crash_log-sent.txt"}},
        {.note = "the mail client's message file", .route = Route::Client, .planted = {"mail-body.txt"}},
        {.note = "a sandboxed client's copies and message file", .route = Route::SandboxedClient,
         .planted = {"crash_report-sent.txt", "ovCrashTest.log", "mail-body.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Attempt a;
        const std::string copies = a.box.dir / "home/Downloads/ovCrashTest crash report";
        const std::string folder = c.route == Route::SandboxedClient ? copies : a.reportDir();
        std::filesystem::create_directories(folder);
        switch (c.route) {
            case Route::XdgEmail: a.box.standIn("xdg-email", 0); break;
            case Route::Client:
                a.box.standIn("thunderbird");
                a.box.mailtoHandler("thunderbird.desktop", a.bin("thunderbird") + " %u");
                break;
            case Route::SandboxedClient:
                a.box.standIn("flatpak");
                a.box.mailtoHandler("org.mozilla.Thunderbird.desktop",
                                    a.bin("flatpak") + " run --command=thunderbird org.mozilla.Thunderbird @@u %u @@");
                break;
        }
        // Every other planted link leads to a file not made yet.
        std::vector<std::string> victims;
        for (size_t i = 0; i < c.planted.size(); ++i) {
            const std::string victim = a.box.dir / ("victim" + std::to_string(i));
            if (i % 2 == 0) {
                writeText(victim, "the player's own\n");
                ASSERT_EQ(chmod(victim.c_str(), 0600), 0);
            }
            ASSERT_EQ(symlink(victim.c_str(), (folder + "/" + c.planted[i]).c_str()), 0);
            victims.push_back(victim);
        }
        const Result r = a.run();
        if (c.route == Route::XdgEmail) {
            EXPECT_EQ(a.box.calls("xdg-email").size(), 1u) << r.run.out;
        } else {
            crashtest::waitFor(a.box.dir / "records" + "/" + (c.route == Route::Client ? "thunderbird" : "flatpak") + ".args");
        }
        for (size_t i = 0; i < victims.size(); ++i) {
            if (i % 2 == 0) {
                EXPECT_EQ(readText(victims[i]), "the player's own\n") << c.planted[i];
            } else {
                EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victims[i]))) << c.planted[i];
            }
            const std::string made = folder + "/" + c.planted[i];
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(made))) << made;
            struct stat st;
            ASSERT_EQ(lstat(made.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u) << made;
        }
        const std::map<std::string, std::string> expected = {
            {"crash_report-sent.txt", a.reportText}, {"crash_log-sent.txt", a.crashLog},
            {"ovCrashTest.log", "[start] this run\n"}, {"mail-body.txt", a.body()}};
        for (const std::string& name : c.planted) EXPECT_EQ(readText(folder + "/" + name), expected.at(name)) << name;
        // No temporary left beside them.
        for (const auto& e : std::filesystem::directory_iterator(folder))
            for (const std::string& name : c.planted)
                EXPECT_NE(e.path().filename().string().rfind(name + ".", 0), 0u) << e.path();
        EXPECT_TRUE(r.said("zombies=0")) << r.run.out;
    }
}

// The bus's own answer, at once, to a call for a name nobody owns: a call
// that waited for a portal to come up would end in a timeout instead.
constexpr const char* kNoPortal = "Mail portal: GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown:";

// Which composer takes the mail, one closed world per row; each ends on the
// worker's last line.
TEST(Mail, ComposersFallThrough) {
    struct Case {
        const char* note;
        bool otherHandler = false;  // a mailto handler that is not the mail client
        bool mailClient = false;    // the mail client as the mailto handler
        bool bus = false;           // a private bus without a portal
        int xdgEmail = -1;          // its exit status; -1: not on PATH
        const char* sandbox = nullptr;  // SNAP or FLATPAK_ID
        std::vector<std::string> warnings = {};
        size_t xdgEmailCalls = 0;
        size_t uris = 0;  // the fallback opened the mailto link and the folder
    };
    const Case cases[] = {
        {.note = "another handler, no portal on the bus, xdg-email",
         .otherHandler = true,
         .bus = true,
         .xdgEmail = 0,
         .warnings = {kNoPortal},
         .xdgEmailCalls = 1},
        {.note = "xdg-email fails",
         .bus = true,
         .xdgEmail = 3,
         .warnings = {kNoPortal, "xdg-email: exit 3", "Crash report: no way"},
         .xdgEmailCalls = 1,
         .uris = 2},
        {.note = "xdg-email missing",
         .bus = true,
         .warnings = {kNoPortal, "xdg-email: exit 127", "Crash report: no way"},
         .uris = 2},
        {.note = "no session bus",
         .xdgEmail = 0,
         .warnings = {"Mail portal: no session bus ("},
         .xdgEmailCalls = 1},
        {.note = "inside a snap",
         .mailClient = true,
         .xdgEmail = 0,
         .sandbox = "SNAP",
         .warnings = {"Mail portal: no session bus (", "Crash report: no way"},
         .uris = 2},
        {.note = "inside a Flatpak",
         .mailClient = true,
         .xdgEmail = 0,
         .sandbox = "FLATPAK_ID",
         .warnings = {"Mail portal: no session bus (", "Crash report: no way"},
         .uris = 2},
    };
    for (const Case& c : cases) {
        Attempt a;
        if (c.otherHandler) {
            a.box.standIn("other-mail");
            a.box.mailtoHandler("other.desktop", a.bin("other-mail") + " %u");
        }
        if (c.mailClient) {
            a.box.standIn("thunderbird");
            a.box.mailtoHandler("thunderbird.desktop", a.bin("thunderbird") + " %u");
        }
        if (c.xdgEmail >= 0) a.box.standIn("xdg-email", c.xdgEmail);
        std::optional<crashtest::PrivateBus> bus;
        if (c.bus) {
            bus.emplace(a.box.dir.path());
            ASSERT_FALSE(bus->address().empty()) << c.note;
            a.box.env["DBUS_SESSION_BUS_ADDRESS"] = bus->address();
        }
        if (c.sandbox) a.box.env[c.sandbox] = "x";
        const Result r = a.run();

        const std::vector<std::string> warnings = r.lines("LOG WARN ");
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.note << r.run.out;
        for (size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_EQ(warnings[i].rfind(c.warnings[i], 0), 0u) << c.note << ": " << warnings[i];
        EXPECT_EQ(r.lines("LOG INFO Crash report: ").size() + r.lines("LOG WARN Crash report: ").size(), 1u)
            << c.note << r.run.out;
        EXPECT_EQ(a.box.calls("xdg-email").size(), c.xdgEmailCalls) << c.note;
        EXPECT_EQ(a.box.calls("thunderbird").size() + a.box.calls("other-mail").size(), 0u) << c.note;
        EXPECT_EQ(r.lines("URI ").size(), c.uris) << c.note;
        EXPECT_TRUE(r.said("zombies=0")) << c.note << r.run.out;
    }
}

TEST(Mail, FallbackOpensTheMailtoLinkAndTheFolder) {
    struct Case {
        const char* note;
        bool openUri;  // else xdg-open is started
    };
    const Case cases[] = {{.note = "the application opens them", .openUri = true},
                          {.note = "xdg-open opens them", .openUri = false}};
    for (const Case& c : cases) {
        Attempt a;
        a.reportText = makeReport(400);  // longer than a mailto body may be
        writeText(a.report() + ".txt", a.reportText);
        a.box.standIn("xdg-open");
        Env extra;
        if (!c.openUri) extra["OVCRASH_OPENURI"] = "null";
        const Result r = a.run(extra);

        std::vector<std::string> uris = r.lines("URI ");
        if (!c.openUri) {
            EXPECT_TRUE(uris.empty()) << c.note;
            // Started detached: both record in their own time.
            testsupport::waitUntil([&] { return a.box.calls("xdg-open").size() >= 2; });
            for (const auto& call : a.box.calls("xdg-open")) uris.push_back(call.empty() ? "?" : call[0]);
            // Started in order, but the two detached runs race to record.
            std::stable_partition(uris.begin(), uris.end(),
                                  [](const std::string& x) { return x.rfind("mailto:", 0) == 0; });
        }
        ASSERT_EQ(uris.size(), 2u) << c.note << r.run.out;
        const std::string head = std::string("mailto:") + crashtest::kRecipient + "?subject=";
        ASSERT_EQ(uris[0].rfind(head, 0), 0u) << uris[0];
        const size_t amp = uris[0].find("&body=");
        ASSERT_NE(amp, std::string::npos);
        EXPECT_EQ(urlDecode(uris[0].substr(head.size(), amp - head.size())), kSubject);
        ovcrash::detail::set_app(testApp());
        EXPECT_EQ(urlDecode(uris[0].substr(amp + 6)), ovcrash::detail::mail_body(a.reportText, 6000));
        EXPECT_EQ(uris[1], "file://" + a.reportDir()) << c.note;
        EXPECT_TRUE(r.said("zombies=0")) << c.note << r.run.out;
        // The forked children left without writing this process's buffer.
        EXPECT_EQ(crashtest::count(r.run.out, "[test] buffered line\n"), 1u) << c.note << r.run.out;
    }
}

// The portal stand-in on a private bus takes the mail through descriptors.
// Missing attachments are left out; an answer other than 0 goes on to
// xdg-email.
class Portal : public ::testing::Test {
protected:
    Result compose(const std::string& version, const std::string& answer) {
        a.box.standIn("xdg-email", 0);
        crashtest::PrivateBus bus(a.box.dir.path());
        EXPECT_FALSE(bus.address().empty());
        crashtest::Portal portal(bus.address(), version, answer, record());
        EXPECT_TRUE(portal.ready());
        return a.run({{"DBUS_SESSION_BUS_ADDRESS", bus.address()},
                      {"OVCRASH_MODE", "compose"},
                      {"OVCRASH_ATTACH", a.report() + ".txt:" + a.reportDir() + "/missing.txt:" + a.log()}});
    }
    std::string record() const { return a.box.dir / "portal.txt"; }
    // What the stand-in should have been given.
    std::string expected(const char* addressKey) const {
        auto esc = [](std::string s) {
            std::string out;
            for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
            return out;
        };
        return std::string("key handle_token\nkey ") + addressKey + "\naddress " + crashtest::kRecipient +
               "\nkey subject\nkey body\nkey attachment_fds\nattachment " + esc(a.reportText) +
               "\nattachment " + esc("[start] this run\n") + "\n";
    }

    Attempt a;
};

TEST_F(Portal, VersionAnswerAndDescriptors) {
    struct Case {
        const char* version;
        const char* answer;
        const char* addressKey;
        const char* line;
        size_t xdgEmailCalls;
    };
    const Case cases[] = {
        {.version = "3", .answer = "0", .addressKey = "addresses", .line = "LOG INFO Mail portal v3: response 0",
         .xdgEmailCalls = 0},
        {.version = "2", .answer = "0", .addressKey = "address", .line = "LOG INFO Mail portal v2: response 0",
         .xdgEmailCalls = 0},
        // A failed version query counts as version 0.
        {.version = "none", .answer = "0", .addressKey = "address",
         .line = "LOG INFO Mail portal v0: response 0", .xdgEmailCalls = 0},
        // Cancelled by the player: xdg-email is next.
        {.version = "3", .answer = "1", .addressKey = "addresses", .line = "LOG WARN Mail portal v3: response 1",
         .xdgEmailCalls = 1},
    };
    for (const Case& c : cases) {
        unlink(record().c_str());
        unlink((a.box.dir / "records/xdg-email.args").c_str());
        const Result r = compose(c.version, c.answer);
        EXPECT_EQ(readText(record()), expected(c.addressKey)) << c.version << "/" << c.answer;
        EXPECT_TRUE(r.said(c.line)) << r.run.out;
        EXPECT_TRUE(r.said("composed=1")) << r.run.out;
        EXPECT_EQ(a.box.calls("xdg-email").size(), c.xdgEmailCalls) << c.version << "/" << c.answer;
    }
}

// Waits the portal's full half minute for an answer that never comes.
TEST_F(Portal, NoAnswerGivesUpAfterHalfAMinute) {
    const Result r = compose("3", "none");
    EXPECT_EQ(readText(record()), expected("addresses"));
    EXPECT_TRUE(r.said("LOG WARN Mail portal v3: response none (30 s)")) << r.run.out;
    EXPECT_EQ(a.box.calls("xdg-email").size(), 1u);
    EXPECT_GE(r.seconds, 29.0);
}

}  // namespace
