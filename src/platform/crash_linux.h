// The program's glue to the crash reporter: its identity and callbacks,
// the pending-report check of the start-up question, and the graphics and
// audio details for a report. Main thread calls.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Installs the crash reporter; first thing after the termination handlers.
// Crash mails go to the build's support mailbox; tests pass their own.
void crashInstall(const char* recipient = nullptr);
bool crashPending(std::string* report);
// Sends the pending report with this run's log attached.
void crashSend();
void crashDiscard();
std::string crashReportPath();
void crashRecordGraphics(const std::vector<std::string>& lines);
void crashRecordAudio(const std::vector<std::string>& lines);

}  // namespace platform
