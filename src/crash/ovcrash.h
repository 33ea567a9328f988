// The crash reporter: writes a report when the process dies on a fatal
// signal and offers it for mailing on the next start. Main thread calls,
// except the handler itself.
#pragma once

#include <string>
#include <vector>

namespace ovcrash {

struct App {
    const char* name;
    const char* version;
    const char* build;
    const char* recipient;  // mailbox crash mails go to
    const char* id;
    void (*log)(const char* level, const std::string& text);
    void (*openUri)(const std::string& uri);
};

void install(const App& app);
// True when a non-empty report of an earlier run exists; its text goes to
// *report when report is not null.
bool pending(std::string* report);
void send(const std::string& logPath);
void discard();
void record_graphics(const std::vector<std::string>& lines);
void record_audio(const std::vector<std::string>& lines);
void record_system();
// Moves an existing log to logPath + ".1"; returns that path or "".
std::string rotate_log(const std::string& logPath);
void set_log_file(const std::string& path);
void set_report_dir(const std::string& dir);

}  // namespace ovcrash
