#include "app/crash_question.h"

#include <string>

#include "app/msgbox.h"
#include "platform/crash_linux.h"
#include "platform/log.h"

namespace app {

// Several crashes may have left a report each: every one is offered in
// turn. An unanswered question keeps the rest for a later start too, and a
// report that neither sending nor discarding could move is not asked
// about twice.
void offerCrashReport(SDL_Window* parent) {
    std::string last;
    while (platform::crashPending(nullptr)) {
        const std::string path = platform::crashReportPath();
        if (path == last) break;
        last = path;
        const CrashAnswer answer = askToSendCrashReport(parent);
        switch (answer) {
            case CrashAnswer::Send:
                // Said to be sent once a mail program took it.
                platform::crashSend();
                platform::logInfo("crash", "handing the previous report to the mail programs");
                break;
            case CrashAnswer::Discard:
                platform::crashDiscard();
                platform::logInfo("crash", "previous report discarded");
                break;
            case CrashAnswer::Unanswered:
                platform::logInfo("crash", "report kept: %s", path.c_str());
                break;
        }
        if (answer == CrashAnswer::Unanswered) break;
    }
}

void tellCrashSendsEnded(SDL_Window* parent) {
    for (const platform::CrashSendEnd& end : platform::crashSendsEnded()) {
        if (end.handedOn) {
            platform::logInfo("crash", "previous report sent");
            continue;
        }
        platform::logInfo("crash", "previous report could not be handed on - kept: %s", end.report.c_str());
        showMessageBox(crashNotSentBox(parent, end.report));
    }
}

}  // namespace app
