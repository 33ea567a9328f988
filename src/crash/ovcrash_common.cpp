#include "crash/ovcrash.h"

namespace ovcrash {

// stub: no signal handler, no report, no system details, no mail; nothing
// is ever pending.
void install(const App&) {}
bool pending(std::string*) { return false; }
void send(const std::string&) {}
void discard() {}
void record_graphics(const std::vector<std::string>&) {}
void record_audio(const std::vector<std::string>&) {}
void record_system() {}
std::string rotate_log(const std::string&) { return ""; }
void set_log_file(const std::string&) {}
void set_report_dir(const std::string&) {}

}  // namespace ovcrash
