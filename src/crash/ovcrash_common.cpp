#include "crash/ovcrash.h"

#include <sys/stat.h>

#include <cstdio>

namespace ovcrash {

namespace {
std::string g_previousLog;  // the last run's log, for a pending report
}

// stub: no signal handler, no report, no system details, no mail; nothing
// is ever pending.
void install(const App&) {}
bool pending(std::string*) { return false; }
void send(const std::string&) {}
void discard() {}
void record_graphics(const std::vector<std::string>&) {}
void record_audio(const std::vector<std::string>&) {}
void record_system() {}
void set_log_file(const std::string&) {}
void set_report_dir(const std::string&) {}

std::string rotate_log(const std::string& logPath) {
    struct stat st;
    if (::stat(logPath.c_str(), &st) != 0) return "";
    const std::string previous = logPath + ".1";
    if (std::rename(logPath.c_str(), previous.c_str()) != 0) return "";
    g_previousLog = previous;
    return previous;
}

}  // namespace ovcrash
