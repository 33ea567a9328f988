#include "app/crash_question.h"

#include <cstdio>
#include <string>

#include "app/msgbox.h"
#include "platform/crash_linux.h"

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
                platform::crashSend();
                std::printf("[crash] previous report sent\n");
                break;
            case CrashAnswer::Discard:
                platform::crashDiscard();
                std::printf("[crash] previous report discarded\n");
                break;
            case CrashAnswer::Unanswered:
                std::printf("[crash] report kept: %s\n", path.c_str());
                break;
        }
        std::fflush(stdout);
        if (answer == CrashAnswer::Unanswered) break;
    }
}

}  // namespace app
