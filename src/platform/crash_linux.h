// The program's glue to the crash reporter: its identity and callbacks,
// the pending-report check of the start-up dialog, and the graphics and
// audio details for a report. Main thread calls.
#pragma once

#include <string>
#include <vector>

namespace platform {

void crashInstall();
bool crashPending(std::string* report);
void crashSend();
void crashDiscard();
void crashRecordGraphics(const std::vector<std::string>& lines);
void crashRecordAudio(const std::vector<std::string>& lines);

}  // namespace platform
