// Counts every heap allocation of the test binary, so a test can prove a
// path allocates nothing. It replaces the global operator new and delete,
// which may be defined once per program: include it in exactly one source
// file of a binary (a second one fails to link). The array and nothrow
// forms are replaced too: a sanitizer's runtime brings its own, whose
// blocks our delete would hand to free().
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace testsupport {

inline std::atomic<long> g_allocations{0};

// Allocations so far, from any thread.
inline long allocations() { return g_allocations.load(); }

}  // namespace testsupport

// Out of line, every one: GCC, seeing malloc() and free() meet operator
// new and delete inside one function, takes the pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
    testsupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    testsupport::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return ::operator new(n); }
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return ::operator new(n, t);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
