// The program's log lines: "[tag] text" and a newline, flushed at once, so
// the log tee and a crash report hold every line written before a fault.
// Information goes to standard output, errors (and the statistics) to
// standard error. The tag names the module ("store", "video", "screen").
// Any thread: the stream is locked for the whole line, so lines written by
// two threads never mix. Header only, so every layer above the platform may
// log without linking anything.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace platform {

namespace logdetail {

inline void line(std::FILE* to, const char* tag, const char* fmt, std::va_list args) {
    flockfile(to);
    std::fprintf(to, "[%s] ", tag);
    std::vfprintf(to, fmt, args);
    std::fputc('\n', to);
    std::fflush(to);
    funlockfile(to);
}

}  // namespace logdetail

// "[tag] " and the printf-formatted text with a newline, on standard output.
[[gnu::format(printf, 2, 3)]] inline void logInfo(const char* tag, const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    logdetail::line(stdout, tag, fmt, args);
    va_end(args);
}

// The same on standard error.
[[gnu::format(printf, 2, 3)]] inline void logError(const char* tag, const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    logdetail::line(stderr, tag, fmt, args);
    va_end(args);
}

}  // namespace platform
