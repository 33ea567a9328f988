// Frame profiler: named begin/end pairs averaged into the statistics line.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

struct ProfEntry {
    double total = 0;  // seconds since the last report
    double start = 0;  // steady-clock seconds of the last begin
    int count = 0;     // ends since the last report
};

std::map<std::string, ProfEntry>& profMap() {
    static std::map<std::string, ProfEntry> m;
    return m;
}

double nowSeconds() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<double>(ns.count()) / 1e9;
}

}  // namespace

void profBegin(const char* name) {
    if (!detail::profOn()) return;
    profMap()[name].start = nowSeconds();
}

void profEnd(const char* name) {
    if (!detail::profOn()) return;
    ProfEntry& e = profMap()[name];
    e.count += 1;
    e.total += nowSeconds() - e.start;
}

std::string profReport() {
    std::string out;
    if (!detail::profOn()) return out;
    for (auto& [name, e] : profMap()) {
        if (e.count == 0) continue;
        char item[128];
        std::snprintf(item, sizeof item, " %s %.1f", name.c_str(), 1000.0 * e.total / e.count);
        out += item;
        e.total = 0;
        e.count = 0;
    }
    return out;
}

}  // namespace gfx
