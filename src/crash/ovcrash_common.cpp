// The application record, the pending report across runs, log rotation and
// the records that fill the report's context slots.
#include <sys/stat.h>

#include <mutex>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"

namespace ovcrash {

namespace {

constexpr size_t kReportLimit = 262144;

App g_app;
std::string g_prev_log;  // where rotate_log put the previous run's log; "" when nothing moved

// a is older than b, to the nanosecond.
bool older(const struct stat& a, const struct stat& b) {
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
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

void pair_crash_log() {
    if (g_prev_log.empty()) return;
    struct stat report, crashLog;
    if (::stat(report_path().c_str(), &report) != 0 || report.st_size == 0) return;
    // A crash log as new as the report was paired with it by an earlier
    // start that ended before the question; a later run's log must not
    // replace it.
    if (::stat(crash_log_path().c_str(), &crashLog) == 0 && !older(crashLog, report)) return;
    file_copy(g_prev_log, crash_log_path());
}

}  // namespace detail

std::string rotate_log(const std::string& log) {
    const std::string prev = log + ".1";
    g_prev_log.clear();
    if (detail::file_exists(log) && detail::file_rename(log, prev)) g_prev_log = prev;
    return g_prev_log;
}

bool pending(std::string* report) {
    std::string text;
    if (!detail::file_read(report_path(), &text, kReportLimit) || text.empty()) return false;
    if (!g_prev_log.empty() && !detail::file_exists(crash_log_path()))
        detail::file_copy(g_prev_log, crash_log_path());
    if (report) *report = text;
    return true;
}

void discard() {
    detail::file_remove(report_path());
    detail::file_remove(crash_log_path());
}

// stub: no mail yet; the report stays where it is.
void send(const std::string&) {}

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
