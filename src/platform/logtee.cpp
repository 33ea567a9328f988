#include "platform/logtee.h"

#include <cstdio>

#include "crash/ovcrash.h"

namespace platform {

namespace {
std::string g_logPath;
}

// stub: no rotation, no pipe and no tee thread; output stays on the
// terminal only.
void logStart(const std::string& dataDir) {
    g_logPath = dataDir + "/ovTarnwickMoltaven.log";
    ovcrash::set_log_file(g_logPath);
    ovcrash::set_report_dir(dataDir);
    std::printf("[start] %s %s build %d\n", "Tarnwick Moltaven", "1.0.3", 1293);
    std::fflush(stdout);
    ovcrash::record_system();
}

const std::string& logPath() { return g_logPath; }

}  // namespace platform
