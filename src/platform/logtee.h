// The log file: once started, everything the process prints also goes to
// dataDir/ovTarnwickMoltaven.log. Main thread calls.
#pragma once

#include <string>

namespace platform {

void logStart(const std::string& dataDir);
// This run's log file, "" before logStart.
const std::string& logPath();

}  // namespace platform
