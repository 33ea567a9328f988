#include "platform/crash_linux.h"

#include <string>

#include "crash/ovcrash.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/logtee.h"
#include "platform/paths.h"
#include "platform/threads.h"
#include "platform/version.h"

namespace platform {

namespace {

void logLine(const char* level, const std::string& text) {
    platform::logInfo("crash", "%s %s", level, text.c_str());
}

}  // namespace

void crashInstall(const char* recipient) {
    static const std::string build = std::to_string(kBuild);
    ovcrash::App self;
    self.name = "ovTarnwickMoltaven";
    self.version = kVersion;
    self.build = build.c_str();
    self.recipient = recipient ? recipient : supportMailbox();
    self.id = "ovtarnwickmoltaven";
    self.log = logLine;
    // The reporter starts xdg-open itself: SDL_OpenURL says "opened" even
    // when nothing was there to open the link, and a report must count as
    // sent only when something took it.
    self.openUri = nullptr;
    // The game's own runtime folder outlives its environment's: a report
    // written there while the data folder cannot take it is found again.
    self.runtime_dir = paths::userRuntimeDir().c_str();
    self.start_thread = [](std::function<void()> job) { return startDetached("tm-mail", std::move(job)); };
    ovcrash::install(self);
}

bool crashPending(std::string* report) { return ovcrash::pending(report); }
void crashSend() { ovcrash::send(logPath()); }
void crashDiscard() { ovcrash::discard(); }
std::vector<CrashSendEnd> crashSendsEnded() {
    std::vector<CrashSendEnd> ends;
    for (const ovcrash::Sent& s : ovcrash::finished_sends()) ends.push_back({s.report, s.handed_on});
    return ends;
}
std::string crashReportPath() { return ovcrash::report_path(); }
void crashRecordGraphics(const std::vector<std::string>& lines) { ovcrash::record_graphics(lines); }
void crashRecordAudio(const std::vector<std::string>& lines) { ovcrash::record_audio(lines); }

}  // namespace platform
