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
// Hands the pending report, with this run's log attached, to the mail
// programs on a worker; it is sent once one of them (or a folder window)
// took it, and waits for the next start otherwise.
void crashSend();
void crashDiscard();
// Sends that ended since the last call: the report, and whether anything
// took it. Any thread.
struct CrashSendEnd {
    std::string report;
    bool handedOn = false;
};
std::vector<CrashSendEnd> crashSendsEnded();
std::string crashReportPath();
void crashRecordGraphics(const std::vector<std::string>& lines);
void crashRecordAudio(const std::vector<std::string>& lines);

}  // namespace platform
