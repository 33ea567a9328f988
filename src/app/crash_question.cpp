#include "app/crash_question.h"

#include <cstdio>

#include "app/msgbox.h"
#include "platform/crash_linux.h"

namespace app {

void offerCrashReport(SDL_Window* parent) {
    if (!platform::crashPending(nullptr)) return;
    switch (askToSendCrashReport(parent)) {
        case CrashAnswer::Send:
            platform::crashSend();
            std::printf("[crash] previous report sent\n");
            break;
        case CrashAnswer::Discard:
            platform::crashDiscard();
            std::printf("[crash] previous report discarded\n");
            break;
        case CrashAnswer::Unanswered:
            std::printf("[crash] report kept: %s\n", platform::crashReportPath().c_str());
            break;
    }
    std::fflush(stdout);
}

}  // namespace app
