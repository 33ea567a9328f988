// What the crash reporter's own source files share; not for the
// application. Tests use it to drive the report writer and the system
// probes without crashing or touching the real system.
#pragma once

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
void write_report(int fd, int sig);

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
// is private to the user (mode 0600).
bool file_copy(const std::string& from, const std::string& to);

// Where the system probes find "/proc", "/sys", "/etc", "/var/lib" and
// "/usr/bin"; "" is the real system. Tests point it at a fixture tree.
void set_system_root(const std::string& root);

}  // namespace ovcrash::detail
