// What the crash reporter's own source files share; not for the
// application. Tests use it to drive the report writer and the system
// probes without crashing or touching the real system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "crash/ovcrash.h"

namespace ovcrash::detail {

void set_app(const App& app);
App& app();
// Forwards to App::log when the application gave one.
void log(const char* level, const std::string& text);
void set_header_package(const std::string& line);
// Each line followed by "\n".
std::string join(const std::vector<std::string>& lines);

// The report exactly as the signal handler writes it, into fd. Signal-safe.
// False when a write failed and the report is cut.
bool write_report(int fd, int sig);

// Reports of several crashes wait side by side: the first under its base
// name ("crash_report.txt"), the next ones numbered ("crash_report-2.txt"
// up to -9), each with its own crash log ("crash_log-2.txt").
constexpr int kMaxReports = 9;
// base with its n-th name into out; signal-safe; "" when it does not fit.
void numbered_name(char* out, size_t size, const char* base, int n);
std::string numbered(const std::string& base, int n);
// A non-empty regular file of this user, not through a link.
bool own_report_file(const std::string& path);
// The early path fixed at install (runtime or temporary directory).
std::string early_report_path();
// The waiting report pending() found last ("" before, and after it was
// sent or discarded), and the crash log that belongs to a report.
const std::string& current_report();
std::string log_for(const std::string& report);

// Once the report directory is known: when a report waits and no crash log
// at least as new as the report is beside it, the previous run's log
// becomes the crash log.
void pair_crash_log();

bool file_exists(const std::string& path);
bool file_rename(const std::string& from, const std::string& to);
int file_remove(const std::string& path);
// False when the file cannot be opened (out untouched); otherwise out holds
// up to about limit bytes of it.
bool file_read(const std::string& path, std::string* out, size_t limit);
// False when either side cannot be opened or nothing was copied. The copy
// is private to the user (mode 0600) and made as file_replace makes it; a
// source that is a link, or no regular file, is not read.
bool file_copy(const std::string& from, const std::string& to);
// Makes `to` anew: fill writes into a fresh file beside it (mode 0600),
// which then replaces whatever is at `to` in one rename, a link someone
// planted there included; nothing is ever written through a link. False
// when fill or any step failed; no temporary is left.
bool file_replace(const std::string& to, const std::function<bool(int fd)>& fill);

// The mail subject: name, version, build.
std::string subject();
// text cut to about limit bytes: the oldest log lines go first, then the
// end; a cut is marked "[...]".
std::string mail_body(const std::string& text, size_t limit);
// RFC 3986: everything but letters, digits and "-._~" as %XX.
std::string url_encode(const std::string& s);
// "file://" + dir, nothing escaped.
std::string folder_uri(const std::string& dir);
// App::openUri when set (true for its 0), else xdg-open in a grandchild:
// true when it exited with status 0 within a few seconds or still runs
// then (a program took the address). Blocks meanwhile: the worker only.
bool open_uri(const std::string& uri);
// Opens a new mail with the files attached: the mail client's compose
// option, the desktop Email portal, then xdg-email. True when one of them
// took it. Blocks while they run; never on the main thread.
bool compose_with_attachments(const std::string& to, const std::string& subject,
                              const std::string& body, const std::vector<std::string>& attachments);
// Where the system probes find "/proc", "/sys", "/etc", "/var/lib" and
// "/usr/bin"; "" is the real system. Tests point it at a fixture tree.
void set_system_root(const std::string& root);

}  // namespace ovcrash::detail
