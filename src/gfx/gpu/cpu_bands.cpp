// The rows of the layer's big blends, and the bands of its held draws
// (cpu_copy.cpp), shared with one helper thread.
//
// A full-window fill, the fog's stretched layer or the satellite's mesh
// each take a millisecond or more of the main thread on SDL's CPU
// renderer, while the second core waits. Every row of such a blend
// depends only on its own window row and the source, so both threads take
// runs of rows until none is left: the main thread chunks from the top,
// the helper smaller bites from the bottom. Each row is drawn exactly once
// by one of them, with the same arithmetic, so the bytes are those of the
// main thread alone. The main thread returns only when every row is done;
// it waits only for the bite the helper has under way, and a helper woken
// late finds nothing left.
//
// After a blend the helper stays awake a few tens of microseconds for the
// next, then sleeps on a futex; it is not started at all when the process
// may run on one core only.
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

// Below this many pixels (a thirty-second of a full-HD window) a blend
// stays on the main thread. The helper wakes 20 to 70 microseconds after
// it is called, about what a plain blend of that size takes on its own.
// At full HD the main thread is what holds the frame rate: the fight's
// turned, tinted and bent copies of 64 to 256 thousand pixels (2 to 4 ns
// a pixel) took 5 ms of it a frame unshared. Sharing them costs 1.5 to
// 2.5 ms more CPU a frame in all (wake-ups, the spin for the helper's last
// chunk, rows moving between caches) for 1 to 3 ms less on the main thread.
constexpr long kSplitPixels = 65536;
// While the helper is still awake from the blend before, blends from this
// many pixels on are shared too: no wake-up to pay.
constexpr long kWarmPixels = 16384;
// How long the helper stays awake after a blend, waiting for the next:
// the layer's big blends come in runs (the ground's tiles, the fog's
// layers), a few microseconds apart.
constexpr auto kLinger = std::chrono::microseconds(30);
// About this many pixels a chunk: small enough that a late helper still
// gets its share, large enough that claiming one is rare.
constexpr long kChunkPixels = 8192;
// The helper takes smaller bites: the main thread, done with its own
// rows, waits for the helper's bite under way, and at full HD a bite of
// a chunk (up to 30 microseconds of a bent or turned copy) made those
// waits add up to a good part of a millisecond a frame.
constexpr long kBitePixels = 2048;
// The main thread's wait for the helper's last bite: a few microseconds
// of spinning, then asleep.
constexpr int kSpins = 4096;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Whether this process may run on two cores or more.
bool twoCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
    return CPU_COUNT(&set) >= 2;
}

class Splitter {
public:
    ~Splitter() { stop(); }

    // Runs fn over rows [y0, y0 + rows) shared with the helper, the main
    // thread taking chunkRows rows at a time from the top, the helper
    // biteRows from the bottom; mainHalf true leaves the lower half to the
    // helper.
    void run(int y0, int rows, int chunkRows, int biteRows, detail::RowsFn fn, void* ctx, bool mainHalf) {
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { loop(); });
            // Named, so that a look at the process's threads tells it apart.
            pthread_setname_np(worker_.native_handle(), "tm-rows");
        }
        fn_ = fn;
        ctx_ = ctx;
        y0_ = y0;
        biteRows_.store(biteRows, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
        // Publishes the fields above to whoever claims rows.
        claim_.store(pack(0, std::uint32_t(rows)), std::memory_order_release);
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_one();
        const int mine = mainHalf ? rows / 2 : rows;
        int a = 0, b = 0;
        int ran = 0;
        while (takeTop(chunkRows, mine, &a, &b)) {
            fn_(ctx_, y0_ + a, y0_ + b, 0);
            ran += b - a;
        }
        // The rest are the helper's, done or under way.
        const int want = rows - ran;
        for (int spins = 0; done_.load(std::memory_order_acquire) != want; ++spins) {
            if (spins < kSpins) {
                relax();
                continue;
            }
            const int seen = done_.load(std::memory_order_acquire);
            if (seen != want) done_.wait(seen, std::memory_order_acquire);
        }
    }

    // Whether the helper is awake (a hint: it may be falling asleep).
    bool awake() const { return awake_.load(std::memory_order_relaxed); }

    void stop() {
        if (!worker_.joinable()) return;
        quit_.store(true, std::memory_order_release);
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_one();
        worker_.join();
        quit_.store(false, std::memory_order_relaxed);
    }

private:
    static std::uint64_t pack(std::uint32_t lo, std::uint32_t hi) { return std::uint64_t(lo) << 32 | hi; }

    // Up to n rows left from the top, none from limit on: [*a, *b).
    bool takeTop(int n, int limit, int* a, int* b) {
        std::uint64_t v = claim_.load(std::memory_order_acquire);
        for (;;) {
            const std::uint32_t lo = std::uint32_t(v >> 32), hi = std::uint32_t(v);
            if (lo >= hi || int(lo) >= limit) return false;
            const std::uint32_t end = std::min({hi, lo + std::uint32_t(n), std::uint32_t(limit)});
            if (claim_.compare_exchange_weak(v, pack(end, hi), std::memory_order_acq_rel)) {
                *a = int(lo);
                *b = int(end);
                return true;
            }
        }
    }

    // Up to n rows left from the bottom: [*a, *b).
    bool takeBottom(int n, int* a, int* b) {
        std::uint64_t v = claim_.load(std::memory_order_acquire);
        for (;;) {
            const std::uint32_t lo = std::uint32_t(v >> 32), hi = std::uint32_t(v);
            if (lo >= hi) return false;
            const std::uint32_t start = hi - std::min(hi - lo, std::uint32_t(n));
            if (claim_.compare_exchange_weak(v, pack(lo, start), std::memory_order_acq_rel)) {
                *a = int(start);
                *b = int(hi);
                return true;
            }
        }
    }

    void loop() {
        std::uint32_t seen = 0;
        for (;;) {
            if (!lingered(seen)) {
                awake_.store(false, std::memory_order_relaxed);
                posted_.wait(seen, std::memory_order_acquire);
                awake_.store(true, std::memory_order_relaxed);
            }
            seen = posted_.load(std::memory_order_acquire);
            if (quit_.load(std::memory_order_acquire)) return;
            // A claim made here belongs to the blend under way: the main
            // thread does not start another before every row is done.
            int a = 0, b = 0;
            // A helper woken late for the blend before may read the bite
            // of either: a claim is good whatever its size.
            while (takeBottom(biteRows_.load(std::memory_order_relaxed), &a, &b)) {
                fn_(ctx_, y0_ + a, y0_ + b, 1);
                done_.fetch_add(b - a, std::memory_order_release);
                done_.notify_one();
            }
        }
    }

    // Whether another blend is posted within kLinger of the last.
    bool lingered(std::uint32_t seen) const {
        const auto until = std::chrono::steady_clock::now() + kLinger;
        for (;;) {
            for (int i = 0; i < 64; ++i) {
                if (posted_.load(std::memory_order_acquire) != seen) return true;
                relax();
            }
            if (std::chrono::steady_clock::now() >= until) return false;
        }
    }

    std::thread worker_;
    std::atomic<std::uint32_t> posted_{0};      // bumped per blend and to stop
    std::atomic<std::uint64_t> claim_{0};       // rows left, from y0_: first << 32 | end
    std::atomic<int> done_{0};                  // rows the helper finished
    std::atomic<bool> quit_{false};
    std::atomic<bool> awake_{false};
    detail::RowsFn fn_ = nullptr;
    void* ctx_ = nullptr;
    int y0_ = 0;
    std::atomic<int> biteRows_{1};
};

Splitter& splitter() {
    static Splitter s;
    return s;
}

RowSplit& mode() {
    static RowSplit m = twoCores() ? RowSplit::Shared : RowSplit::Off;
    return m;
}

bool busy = false;  // a split under way (main thread only)
// Set on both threads while they draw held copies band by band: each
// band is already a share, and what a copy splits further stays inline.
thread_local bool inBands = false;

// Windows of fewer pixels leave their frame's pixel work within a vsync
// on one core (a 1280 x 720 fight takes 8 to 12 ms all told), where the
// helper's wake-ups and shared rows would cost more CPU than they save.
constexpr long kShareFromWindow = 1600L * 875;
bool bigWindow = true;  // set per frame (main thread only)

}  // namespace

namespace detail {

void splitRowsWith(int y0, int y1, int width, int chunks, RowsFn fn, void* ctx) {
    const int rows = y1 - y0;
    const RowSplit how = mode();
    const bool halves = how == RowSplit::Halves;
    if (rows <= 0) return;
    if (inBands) {
        fn(ctx, y0, y1, 0);
        return;
    }
    const long least = splitter().awake() ? kWarmPixels : kSplitPixels;
    if (how == RowSplit::Off || busy || rows < 2 || (!halves && (!bigWindow || long(rows) * width < least))) {
        fn(ctx, y0, y1, 0);
        return;
    }
    int chunkRows = 1, biteRows = 1;
    if (!halves && chunks > 0) {
        // Every run costs a set-up: the helper takes whole chunks too.
        chunkRows = biteRows = std::max(1, (rows + chunks - 1) / chunks);
    } else if (!halves) {
        chunkRows = int(std::max<long>(1, kChunkPixels / std::max(width, 1)));
        biteRows = int(std::max<long>(1, kBitePixels / std::max(width, 1)));
    }
    busy = true;
    splitter().run(y0, rows, chunkRows, biteRows, fn, ctx, halves);
    busy = false;
}

bool bandsShared() { return mode() != RowSplit::Off; }

void shareBands(int y0, int y1, int bandRows, RowsFn fn, void* ctx) {
    const int rows = y1 - y0;
    if (rows <= 0) return;
    struct Call {
        RowsFn fn;
        void* ctx;
    } call{fn, ctx};
    // Both threads mark themselves: the helper's flag is its own.
    const RowsFn marked = [](void* c, int a, int b, int who) {
        inBands = true;
        static_cast<Call*>(c)->fn(static_cast<Call*>(c)->ctx, a, b, who);
        inBands = false;
    };
    if (mode() == RowSplit::Off || busy || rows < 2) {
        marked(&call, y0, y1, 0);
        return;
    }
    const int n = std::max(1, bandRows);
    busy = true;
    splitter().run(y0, rows, n, n, marked, &call, mode() == RowSplit::Halves);
    busy = false;
}

void splitShutdown() { splitter().stop(); }

void splitForWindow(int w, int h) { bigWindow = long(w) * h >= kShareFromWindow; }

}  // namespace detail

void gpuSplitRows(RowSplit how) { mode() = how; }

RowSplit gpuRowSplit() { return mode(); }

void gpuShareRows(int y0, int y1, int width, void (*fn)(void* ctx, int a, int b), void* ctx) {
    struct Call {
        void (*fn)(void*, int, int);
        void* ctx;
    } call{fn, ctx};
    detail::splitRowsWith(
        y0, y1, width, 0, [](void* c, int a, int b, int) { static_cast<Call*>(c)->fn(static_cast<Call*>(c)->ctx, a, b); },
        &call);
}

}  // namespace gfx
