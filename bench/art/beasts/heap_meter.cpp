// Replaces the global operator new and delete; kept in a file of its own so
// the compiler does not inline them into the callers' containers.
#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_live{0}, g_peak{0};

}  // namespace

namespace heapmeter {

long live() { return g_live.load(); }
void resetPeak() { g_peak = g_live.load(); }
long peak() { return g_peak.load(); }

}  // namespace heapmeter

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const long now = g_live += static_cast<long>(malloc_usable_size(p));
    long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (p) g_live -= static_cast<long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
