// The application record, the pending report across runs, log rotation and
// the records that fill the report's context slots.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"

namespace ovcrash {

namespace {

constexpr size_t kReportLimit = 262144;
constexpr size_t kCrashLogLimit = 49152;
constexpr size_t kMailtoBodyLimit = 6000;

App g_app;
std::string g_prev_log;  // where rotate_log put the previous run's log; "" when nothing moved
std::string g_current;   // the waiting report pending() found; "" when none
// Reports a worker is sending: no longer offered, though their files stay
// until something took them. Main thread only.
std::set<std::string> g_sending;
// What the workers say when they end; guarded by g_ended_mu.
std::mutex g_ended_mu;
std::vector<Sent> g_ended;
std::atomic<bool> g_any_ended{false};

// Where this run's crash would go first: the report path with no waiting
// report chosen.
std::string report_dir_report() {
    const std::string keep = std::move(g_current);
    g_current.clear();
    std::string base = report_path();
    g_current = keep;
    return base;
}

// The reports of earlier crashes in the order they are offered: those in
// the report directory, then early ones that could not be moved there (a
// read-only data directory).
std::vector<std::string> waiting_reports() {
    std::vector<std::string> found;
    std::vector<std::string> bases = {report_dir_report()};
    if (detail::early_report_path() != bases[0]) bases.push_back(detail::early_report_path());
    for (const std::string& b : bases) {
        for (int n = 1; n <= detail::kMaxReports; ++n) {
            const std::string path = detail::numbered(b, n);
            if (detail::own_report_file(path)) found.push_back(path);
        }
    }
    return found;
}

// a is older than b, to the nanosecond.
bool older(const struct stat& a, const struct stat& b) {
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
}

// The number after "label" on a line of the report; false without one.
bool report_number(const std::string& report, const std::string& label, long long* out) {
    const size_t at = report.find("\n" + label);
    if (at == std::string::npos) return false;
    char* end = nullptr;
    const char* from = report.c_str() + at + 1 + label.size();
    *out = std::strtoll(from, &end, 10);
    return end != from;
}

// The crashed run started after the log was last written: that log is an
// earlier run's (this run could not write its own), and pairing it would
// hand out the wrong lines. A report without the two times counts as the
// log's.
bool log_older_than_run(const std::string& report_path, const struct stat& log) {
    std::string report;
    long long crashed = 0, running = 0;
    if (!detail::file_read(report_path, &report, kReportLimit) || !report_number(report, "Time (unix): ", &crashed) ||
        !report_number(report, "Running for (s): ", &running))
        return false;
    return log.st_mtim.tv_sec < crashed - running;
}

}  // namespace

namespace detail {

void set_app(const App& a) { g_app = a; }
App& app() { return g_app; }

void log(const char* level, const std::string& text) {
    if (g_app.log) g_app.log(level, text);
}

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

const std::string& current_report() { return g_current; }

std::string log_for(const std::string& report) {
    // "crash_report<n>.txt" -> "crash_log<n>.txt"; an early report in the
    // shared temporary directory gets none.
    const size_t slash = report.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : report.substr(0, slash);
    const std::string name = report.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string stem = "crash_report";
    if (name.rfind(stem, 0) != 0) return {};
    return dir + "/crash_log" + name.substr(stem.size());
}

void pair_crash_log() {
    if (g_prev_log.empty()) return;
    // The previous run's log belongs to the newest report: the run that
    // wrote it is the one before this.
    std::string newest;
    struct stat report {}, candidate;
    for (const std::string& path : waiting_reports()) {
        if (log_for(path).empty() || ::stat(path.c_str(), &candidate) != 0) continue;
        if (newest.empty() || older(report, candidate)) {
            newest = path;
            report = candidate;
        }
    }
    if (newest.empty()) return;
    // A crash log as new as the report was paired with it by an earlier
    // start that ended before the question; a later run's log must not
    // replace it.
    struct stat crashLog, prev;
    const std::string logPath = log_for(newest);
    if (::stat(logPath.c_str(), &crashLog) == 0 && !older(crashLog, report)) return;
    if (::stat(g_prev_log.c_str(), &prev) == 0 && log_older_than_run(newest, prev)) {
        log("WARN", "Crash report: the last log is older than the crashed run - not kept with the report");
        return;
    }
    file_copy(g_prev_log, logPath);
}

}  // namespace detail

std::string rotate_log(const std::string& log) {
    const std::string prev = log + ".1";
    g_prev_log.clear();
    if (detail::file_exists(log) && detail::file_rename(log, prev)) g_prev_log = prev;
    return g_prev_log;
}

bool pending(std::string* report) {
    g_current.clear();
    for (const std::string& path : waiting_reports()) {
        std::string text;
        if (g_sending.count(path) || !detail::file_read(path, &text, kReportLimit) || text.empty()) continue;
        g_current = path;
        if (report) *report = text;
        return true;
    }
    return false;
}

void discard() {
    detail::file_remove(report_path());
    const std::string log = crash_log_path();
    if (!log.empty()) detail::file_remove(log);
    g_current.clear();
}

namespace {

// "crash_report.txt" -> "crash_report-sent.txt".
std::string sent_name(const std::string& path) {
    const size_t dot = path.rfind(".txt");
    return dot == std::string::npos ? path + "-sent" : path.substr(0, dot) + "-sent.txt";
}

std::string file_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// What one worker sends: its own copies of everything, since the caller
// has returned long ago.
struct Outgoing {
    std::string path;                     // the waiting report
    std::string report;                   // its text
    std::vector<std::string> waiting;     // the report's files under their waiting names
    std::vector<std::string> copies;      // the same under their "-sent" names, attached
    std::vector<std::string> attachments; // the copies, then the current log
    std::string crashLog;                 // the head of the crashed run's log
};

// No way to attach: the report goes as text, and the folder is opened so
// the files can be attached by hand. Says which of the two a program took.
void open_by_hand(const App& a, const Outgoing& out, bool* mailto, bool* folder) {
    *mailto = detail::open_uri(std::string("mailto:") + a.recipient +
                               "?subject=" + detail::url_encode(detail::subject()) +
                               "&body=" + detail::url_encode(detail::mail_body(out.report, kMailtoBodyLimit)));
    const size_t slash = out.path.find_last_of("/\\");
    *folder = slash != std::string::npos && detail::open_uri(detail::folder_uri(out.path.substr(0, slash)));
}

// The worker's thread, as the application starts threads if it says how.
bool start_worker(std::function<void()> job) {
    if (const auto start = detail::app().start_thread) return start(std::move(job));
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void mail_worker(Outgoing out) {
    const App& a = detail::app();
    std::string body = "Attached: crash report and log files. The same follows as text.\n\n" + out.report;
    if (!out.crashLog.empty())
        body += "\n=== crash_log.txt (log of the crashed run) ===\n" + out.crashLog;
    const bool composed = detail::compose_with_attachments(a.recipient, detail::subject(), body, out.attachments);
    bool mailto = false, folder = false;
    if (!composed) open_by_hand(a, out, &mailto, &folder);
    const bool taken = composed || mailto || folder;
    // Sent: the "-sent" copies are all that is left. Not sent: the report
    // waits as it was, and no copy claims otherwise.
    for (const std::string& f : taken ? out.waiting : out.copies) detail::file_remove(f);
    {
        const std::lock_guard<std::mutex> lock(g_ended_mu);
        g_ended.push_back({.report = out.path, .handed_on = taken});
    }
    g_any_ended.store(true);
    // The last line once the files are as they stay.
    if (composed)
        detail::log("INFO", "Crash report: mail composed with " + std::to_string(out.attachments.size()) +
                                " attachments");
    else if (mailto && folder)
        detail::log("WARN", "Crash report: no way to attach files - opened mailto and the folder");
    else if (taken)
        detail::log("WARN", std::string("Crash report: no way to attach files - opened ") +
                                (mailto ? "mailto, not the folder" : "the folder, not mailto"));
    else
        detail::log("WARN", "Crash report: nothing took it - it waits for the next start");
}

}  // namespace

void send(const std::string& log) {
    Outgoing out;
    out.path = report_path();
    detail::file_read(out.path, &out.report, kReportLimit);
    // Attached under the names they keep once sent: a mail program may read
    // them only when its window opens.
    for (const std::string& p : {out.path, crash_log_path()}) {
        const std::string sent = sent_name(p);
        if (!detail::file_exists(p)) continue;
        if (!detail::file_copy(p, sent)) {
            detail::file_remove(sent);  // a cut copy (a full disk) claims nothing
            continue;
        }
        out.waiting.push_back(p);
        out.copies.push_back(sent);
    }
    g_sending.insert(out.path);
    g_current.clear();
    out.attachments = out.copies;
    if (!log.empty() && detail::file_exists(log)) out.attachments.push_back(log);
    // The head of the crashed run's log; the report already ends with its
    // tail.
    for (const auto& path : out.copies)
        if (file_name(path).find("crash_log") != std::string::npos)
            detail::file_read(path, &out.crashLog, kCrashLogLimit);
    const std::string path = out.path;
    const std::vector<std::string> copies = out.copies;
    auto held = std::make_shared<Outgoing>(std::move(out));
    if (start_worker([held] { mail_worker(std::move(*held)); })) return;
    // No thread to compose it on: the report waits as it was.
    for (const std::string& f : copies) detail::file_remove(f);
    {
        const std::lock_guard<std::mutex> lock(g_ended_mu);
        g_ended.push_back({.report = path, .handed_on = false});
    }
    g_any_ended.store(true);
    detail::log("WARN", "Crash report: no thread to compose the mail on - it waits for the next start");
}

std::vector<Sent> finished_sends() {
    if (!g_any_ended.load()) return {};
    const std::lock_guard<std::mutex> lock(g_ended_mu);
    std::vector<Sent> ended;
    ended.swap(g_ended);
    g_any_ended.store(false);
    return ended;
}

namespace detail {

std::string subject() {
    const App& a = app();
    return std::string(a.name) + " " + a.version + " (Build " + a.build + ") crash report";
}

std::string mail_body(const std::string& text, size_t limit) {
    static const std::string marker = "Log (last lines before the crash):\n";
    std::string result = text;
    const size_t at = result.find(marker);
    if (at != std::string::npos && result.size() > limit) {
        // Drop just enough of the oldest log lines, cut at a line's end.
        const size_t start = at + marker.size();
        const size_t from = std::min(start + (result.size() - limit) + 8, result.size());
        const size_t n = result.find('\n', from);
        if (n != std::string::npos) result = result.substr(0, start) + "[...]" + result.substr(n);
    }
    if (result.size() > limit) result = result.substr(0, limit) + "\n[...]";
    return result;
}

std::string url_encode(const std::string& s) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : s) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace detail

void record_system() {
    detail::set_header_package(package_line());
    const std::vector<std::string> lines = system_lines();
    for (const auto& l : lines) detail::log("INFO", "System: " + l);
    set_context(System, detail::join(lines));
}

void record_graphics(const std::vector<std::string>& lines) {
    std::vector<std::string> all = gpu_lines();
    all.insert(all.end(), lines.begin(), lines.end());
    for (const auto& l : all) detail::log("INFO", "Graphics: " + l);
    set_context(Graphics, detail::join(all));
}

void record_audio(const std::vector<std::string>& lines) {
    static std::mutex m;
    static std::string last;
    const std::string text = detail::join(lines);
    std::lock_guard<std::mutex> lock(m);
    if (text == last) return;
    last = text;
    for (const auto& l : lines) detail::log("INFO", "Audio: " + l);
    set_context(Audio, text);
}

}  // namespace ovcrash
