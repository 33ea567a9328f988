// The crash reporter: writes a plain-text report when the process dies on a
// fatal signal, keeps system, graphics and audio details ready for it, and
// on the next start finds the pending report and mails it through the
// desktop's mail programs. Every call is a main-thread call except the
// signal handler itself, `record_audio` (any thread) and the mail worker
// that `send` starts. Failures are silent: nothing throws for a missing
// file or an unavailable desktop service; what is worth saying goes to
// `App::log`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ovcrash {

// The application's identity and callbacks. `install` copies the record
// (not the strings): the texts must live as long as the process.
struct App {
    const char* name = "App";     // folder-style name: report header, file names, mail subject
    const char* version = "?";
    const char* build = "?";
    const char* recipient = "";   // mailbox crash mails are composed to
    const char* id = "";          // lower-case id, the first guess at the package name
    // The reporter's own log lines, level "INFO" or "WARN"; may be called on
    // the mail worker thread. Null: nothing is logged.
    void (*log)(const char* level, const std::string& text) = nullptr;
    // Opens a mailto: or file:// URI, on the mail worker thread: 0 when a
    // program took it, anything else when nothing did (the report then
    // stays waiting). It may block while it finds out. Null: xdg-open is
    // started instead.
    int (*openUri)(const std::string& uri) = nullptr;
    // The application's own private runtime folder ("" for none): the
    // report's second place, tried before $XDG_RUNTIME_DIR, $TMPDIR and
    // /tmp. Used only when it is absolute and a folder of this user's that
    // nobody else may enter.
    const char* runtime_dir = "";
    // Starts job on a thread nobody joins (the mail worker): true when it
    // runs, false when no thread could be had. Null: a std::thread.
    bool (*start_thread)(std::function<void()> job) = nullptr;
};

// The context slots a report carries, in report order.
enum Context : int { Graphics = 0, Audio = 1, System = 2 };

// Installs the fatal-signal handler (SIGSEGV, SIGABRT, SIGFPE, SIGBUS,
// SIGILL, SIGTRAP). Until `set_report_dir` a crash writes the early report
// "<dir>/<name>_crash.txt", and after it a report the report directory
// cannot take goes there too. dir is `App::runtime_dir` when it passes its
// look, else the first of $XDG_RUNTIME_DIR and $TMPDIR that is an absolute
// path to a folder, else /tmp: a relative value is never used. Returns the
// last sigaction result.
int install(const App& app);

// This run's log file, whose tail ends a report. "" when the run could
// not write one: the report then ends with what keep_log_tail kept.
void set_log_file(const std::string& path);
// Appends what the run printed to the last 2500 bytes kept in memory for a
// report. One writer at a time (any thread); signal-safe for the reader.
void keep_log_tail(const char* data, size_t n);
// Reports go to dir/crash_report.txt from now on; an early report of an
// earlier run is moved there, and the crashed run's log is kept beside it
// as dir/crash_log.txt.
void set_report_dir(const std::string& dir);
std::string report_path();
std::string crash_log_path();
// Moves an existing log to log + ".1"; returns that path, or "" when
// nothing was moved.
std::string rotate_log(const std::string& log);

// Stores text (at most 2047 bytes) in a slot; a slot number outside the
// three is ignored. Writers of one slot must not overlap.
void set_context(Context slot, const std::string& text);
// Package line for the header, system lines into the System slot.
void record_system();
// Adapter lines and the caller's renderer lines into the Graphics slot.
void record_graphics(const std::vector<std::string>& lines);
// Audio lines into the Audio slot, unless they equal the last ones. Any
// thread.
void record_audio(const std::vector<std::string>& lines);

// True when a non-empty report of an earlier run waits (one being sent
// does not count); its text goes to *report when report is not null.
bool pending(std::string* report);
// Composes a mail with the report files (copied to their "-sent" names)
// and the log at `log` attached, on a detached worker; returns at once.
// Only once a mail program, or the mailto link or the report's folder,
// was really taken by a program does the report count as sent: its
// waiting files go and the "-sent" copies stay. Otherwise the copies go and
// the report waits for the next start. finished_sends says which.
void send(const std::string& log);
// How a send ended: the report it was about, and whether anything took it.
struct Sent {
    std::string report;
    bool handed_on = false;
};
// The sends that ended since the last call, in the order they ended. Any
// thread.
std::vector<Sent> finished_sends();
// Deletes the report and the crash log.
void discard();

// How this program was installed: a snap, Flatpak or AppImage, or the
// package that owns the executable ("unpackaged" when none does).
std::string package_line();
// Operating system, kernel, C library, processor, memory, session, package
// and sound cards, one line each.
std::vector<std::string> system_lines();
// One line per graphics card, never empty.
std::vector<std::string> gpu_lines();

}  // namespace ovcrash
