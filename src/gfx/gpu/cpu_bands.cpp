// The rows of the layer's big blends, and the bands of its held draws
// (cpu_copy.cpp), shared with the row helpers: one thread fewer than the
// cores the process may run on, seven at most.
//
// A full-window fill, the fog's stretched layer or the satellite's mesh
// each take a millisecond or more of the main thread on SDL's CPU
// renderer, while the other cores wait. Every row of such a blend
// depends only on its own window row and the source, so the threads take
// runs of rows until none is left: the main thread chunks from the top,
// the helpers smaller bites from the bottom. Each row is drawn exactly
// once by one of them, with the same arithmetic, so the bytes are those
// of the main thread alone. The main thread returns only when every row
// is done; it waits only for the bites the helpers have under way, and a
// helper woken late finds nothing left.
//
// A blend takes as many helpers as its size is worth. The main thread
// wakes the first, which wakes the others: the main thread pays for one
// wake-up however many draw. After a blend a helper stays awake a few
// tens of microseconds for the next, then sleeps on a futex. None is
// started when the process may run on one core only, and a helper that
// cannot be started (the process's thread limit reached) leaves its share
// to the threads that run, down to the main thread alone.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "gfx/gpu/cores.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "platform/log.h"
#include "platform/threads.h"

namespace gfx {

namespace {

using detail::kBandThreads;

// Below this many pixels (a thirty-second of a full-HD window) a blend
// stays on the main thread. The helper wakes 20 to 70 microseconds after
// it is called, about what a plain blend of that size takes on its own.
// At full HD the main thread is what holds the frame rate: the fight's
// turned, tinted and bent copies of 64 to 256 thousand pixels (2 to 4 ns
// a pixel) took 5 ms of it a frame unshared. Sharing them costs 1.5 to
// 2.5 ms more CPU a frame in all (wake-ups, the spin for the helper's last
// chunk, rows moving between caches) for 1 to 3 ms less on the main thread.
constexpr long kSplitPixels = 65536;
// While the first helper is still awake from the blend before, blends
// from this many pixels on are shared too: no wake-up to pay.
constexpr long kWarmPixels = 16384;
// Each further helper takes part from this many pixels more: a blend is
// not cut finer than the smallest one worth sharing.
constexpr long kHelperPixels = kSplitPixels;
// How long a helper stays awake after a blend, waiting for the next: the
// layer's big blends come in runs (the ground's tiles, the fog's layers),
// a few microseconds apart.
constexpr auto kLinger = std::chrono::microseconds(30);
// About this many pixels a chunk: small enough that a late helper still
// gets its share, large enough that claiming one is rare.
constexpr long kChunkPixels = 8192;
// The helpers take smaller bites: the main thread, done with its own
// rows, waits for the bites under way, and at full HD a bite of a chunk
// (up to 30 microseconds of a bent or turned copy) made those waits add
// up to a good part of a millisecond a frame.
constexpr long kBitePixels = 2048;
// The main thread's wait for the helpers' last bites: a few microseconds
// of spinning, then asleep.
constexpr int kSpins = 4096;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

int startsRefusedFrom = -1;  // test seam: helper starts from this one on fail

// The threads that draw: the seam's count, else one a usable core.
int seamThreads = 0;
int drawingThreads() {
    static const int cores = 1 + gpuBandHelpers(int(std::min(usableThreads(), unsigned(kBandThreads))));
    return seamThreads > 0 ? seamThreads : cores;
}

class Splitter {
public:
    ~Splitter() { stop(); }

    // Starts helpers until n run (main thread); returns how many run, fewer
    // once a start has failed.
    int start(int n) {
        n = std::min(n, kBandThreads - 1);
        while (started_ < n && !refused_) {
            const int i = started_;
            // Named, so that a look at the process's threads tells them apart.
            char name[16];
            std::snprintf(name, sizeof name, i == 0 ? "tm-rows" : "tm-rows%d", i + 1);
            const bool seamRefuses = startsRefusedFrom >= 0 && i >= startsRefusedFrom;
            if (seamRefuses || !platform::startThread(name, &helpers_[i].thread, [this, i] { loop(i); })) {
                // Fewer threads draw the same rows; no start is tried again
                // until the layer is shut down.
                refused_ = true;
                platform::logError("gpu", "row helper %d not started: rows drawn by %d thread%s", i + 1, i + 1,
                                   i == 0 ? "" : "s");
                break;
            }
            ++started_;
        }
        return std::min(n, started_);
    }

    int running() const { return started_; }

    // Runs fn over rows [y0, y0 + rows) shared with the first `helpers` of
    // the helpers (started), the main thread taking chunkRows rows at a
    // time from the top, the helpers biteRows from the bottom; halves
    // leaves the lower half to the helpers, each a stripe of its own.
    void run(int y0, int rows, int chunkRows, int biteRows, detail::RowsFn fn, void* ctx, bool halves, int helpers) {
        fn_ = fn;
        ctx_ = ctx;
        y0_ = y0;
        biteRows_.store(biteRows, std::memory_order_relaxed);
        wanted_.store(helpers, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
        const int mine = halves ? rows / 2 : rows;
        if (halves) {
            // Published with the fields above to the helper that takes it.
            for (int i = 0; i < helpers; ++i) {
                const int a = mine + (rows - mine) * i / helpers, b = mine + (rows - mine) * (i + 1) / helpers;
                helpers_[i].stripe.store(a < b ? pack(std::uint32_t(a), std::uint32_t(b)) : 0,
                                         std::memory_order_release);
            }
        }
        // Publishes the fields above to whoever claims rows.
        claim_.store(pack(0, std::uint32_t(mine)), std::memory_order_release);
        // The first helper's last: once it sees its own, it sees the
        // others' it is to wake.
        for (int i = helpers - 1; i >= 0; --i) helpers_[i].posted.fetch_add(1);
        wake(0);
        int a = 0, b = 0;
        int ran = 0;
        while (takeTop(chunkRows, &a, &b)) {
            fn_(ctx_, y0_ + a, y0_ + b, 0);
            ran += b - a;
        }
        // The rest are the helpers', done or under way.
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

    // Whether the first helper is awake (a hint: it may be falling asleep).
    bool awake() const { return helpers_[0].awake.load(std::memory_order_relaxed); }

    void stop() {
        quit_.store(true, std::memory_order_release);
        for (int i = 0; i < started_; ++i) {
            helpers_[i].posted.fetch_add(1);
            helpers_[i].posted.notify_one();
            helpers_[i].thread.join();
        }
        started_ = 0;
        refused_ = false;
        quit_.store(false, std::memory_order_relaxed);
    }

private:
    // Each helper's own, on a cache line of its own.
    struct alignas(64) Helper {
        platform::Thread thread;
        std::atomic<std::uint32_t> posted{0};  // bumped for each blend it takes part in, and to stop
        std::atomic<std::uint64_t> stripe{0};  // halves: its rows, first << 32 | end
        std::atomic<bool> awake{false};
    };

    static std::uint64_t pack(std::uint32_t lo, std::uint32_t hi) { return std::uint64_t(lo) << 32 | hi; }

    // Wakes helper i unless it is awake. Its posted count is bumped first;
    // it clears awake before it sleeps, and both sides' order is total.
    void wake(int i) {
        if (!helpers_[i].awake.load()) helpers_[i].posted.notify_one();
    }

    // Up to n rows left from the top: [*a, *b).
    bool takeTop(int n, int* a, int* b) {
        std::uint64_t v = claim_.load(std::memory_order_acquire);
        for (;;) {
            const std::uint32_t lo = std::uint32_t(v >> 32), hi = std::uint32_t(v);
            if (lo >= hi) return false;
            const std::uint32_t end = std::min(hi, lo + std::uint32_t(n));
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

    void loop(int i) {
        Helper& me = helpers_[i];
        const int who = i + 1;
        std::uint32_t seen = 0;
        for (;;) {
            if (!lingered(me, seen)) {
                me.awake.store(false);
                me.posted.wait(seen);
                me.awake.store(true, std::memory_order_relaxed);
            }
            seen = me.posted.load(std::memory_order_acquire);
            if (quit_.load(std::memory_order_acquire)) return;
            // The first wakes the others the blend takes; a helper woken
            // late for the blend before finds its rows taken.
            if (i == 0)
                for (int j = 1; j < wanted_.load(std::memory_order_relaxed); ++j) wake(j);
            int a = 0, b = 0;
            // A claim made here belongs to the blend under way: the main
            // thread does not start another before every row is done.
            const std::uint64_t stripe = me.stripe.exchange(0, std::memory_order_acq_rel);
            if (stripe != 0) {
                a = int(stripe >> 32);
                b = int(std::uint32_t(stripe));
                fn_(ctx_, y0_ + a, y0_ + b, who);
                finished(b - a);
            }
            // A helper woken late for the blend before may read the bite
            // of either: a claim is good whatever its size.
            while (takeBottom(biteRows_.load(std::memory_order_relaxed), &a, &b)) {
                fn_(ctx_, y0_ + a, y0_ + b, who);
                finished(b - a);
            }
        }
    }

    void finished(int rows) {
        done_.fetch_add(rows, std::memory_order_release);
        done_.notify_one();
    }

    // Whether another blend is posted to me within kLinger of the last.
    static bool lingered(const Helper& me, std::uint32_t seen) {
        const auto until = std::chrono::steady_clock::now() + kLinger;
        for (;;) {
            for (int i = 0; i < 64; ++i) {
                if (me.posted.load(std::memory_order_acquire) != seen) return true;
                relax();
            }
            if (std::chrono::steady_clock::now() >= until) return false;
        }
    }

    Helper helpers_[kBandThreads - 1];
    int started_ = 0;        // main thread only
    bool refused_ = false;   // a start failed
    // Claimed by every thread, counted by the helpers, polled by the main
    // thread: each on a line of its own.
    alignas(64) std::atomic<std::uint64_t> claim_{0};  // rows left, from y0_: first << 32 | end
    alignas(64) std::atomic<int> done_{0};             // rows the helpers finished
    alignas(64) std::atomic<bool> quit_{false};
    std::atomic<int> wanted_{0};  // helpers the blend takes
    std::atomic<int> biteRows_{1};
    detail::RowsFn fn_ = nullptr;
    void* ctx_ = nullptr;
    int y0_ = 0;
};

Splitter& splitter() {
    static Splitter s;
    return s;
}

RowSplit& mode() {
    static RowSplit m = RowSplit::Shared;
    return m;
}

// Helpers a share may take, the seam's halves at least one; none when off.
int helpersAllowed() {
    if (mode() == RowSplit::Off) return 0;
    return std::max(drawingThreads(), mode() == RowSplit::Halves ? 2 : 1) - 1;
}

bool busy = false;  // a split under way (main thread only)
// Set on every thread while it draws held copies band by band: each band
// is already a share, and what a copy splits further stays inline.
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
    const long pixels = long(rows) * width;
    const long least = splitter().awake() ? kWarmPixels : kSplitPixels;
    const int allowed = helpersAllowed();
    if (allowed == 0 || busy || rows < 2 || (!halves && (!bigWindow || pixels < least))) {
        fn(ctx, y0, y1, 0);
        return;
    }
    int chunkRows = 1, biteRows = 1;
    int wanted = allowed;
    if (!halves && chunks > 0) {
        // Every run costs a set-up: the helpers take whole chunks too.
        chunkRows = biteRows = std::max(1, (rows + chunks - 1) / chunks);
        wanted = std::min<long>(wanted, std::max(1, chunks - 1));
    } else if (!halves) {
        chunkRows = int(std::max<long>(1, kChunkPixels / std::max(width, 1)));
        biteRows = int(std::max<long>(1, kBitePixels / std::max(width, 1)));
        wanted = int(std::min<long>(wanted, std::max(1L, pixels / kHelperPixels)));
    }
    const int helpers = splitter().start(wanted);
    if (helpers == 0) {
        fn(ctx, y0, y1, 0);
        return;
    }
    busy = true;
    splitter().run(y0, rows, chunkRows, biteRows, fn, ctx, halves, helpers);
    busy = false;
}

bool bandsShared() { return helpersAllowed() > 0; }

int bandThreadsFor(long pixels) {
    const int allowed = helpersAllowed();
    if (mode() == RowSplit::Halves) return allowed + 1;
    return 1 + int(std::min<long>(allowed, std::max(1L, pixels / kHelperPixels)));
}

void shareBands(int y0, int y1, int bandRows, RowsFn fn, void* ctx, int threads) {
    const int rows = y1 - y0;
    if (rows <= 0) return;
    struct Call {
        RowsFn fn;
        void* ctx;
    } call{fn, ctx};
    // Every thread marks itself: each helper's flag is its own.
    const RowsFn marked = [](void* c, int a, int b, int who) {
        inBands = true;
        static_cast<Call*>(c)->fn(static_cast<Call*>(c)->ctx, a, b, who);
        inBands = false;
    };
    const int n = std::max(1, bandRows);
    const bool halves = mode() == RowSplit::Halves;
    // No helper takes less than a band.
    const int wanted = std::min({helpersAllowed(), threads - 1, (rows + n - 1) / n - 1});
    const int helpers = busy || wanted <= 0 ? 0 : splitter().start(wanted);
    if (helpers == 0) {
        marked(&call, y0, y1, 0);
        return;
    }
    busy = true;
    splitter().run(y0, rows, n, n, marked, &call, halves, helpers);
    busy = false;
}

void splitShutdown() { splitter().stop(); }

void splitForWindow(int w, int h) { bigWindow = long(w) * h >= kShareFromWindow; }

int refuseHelperStartsFrom(int n) { return std::exchange(startsRefusedFrom, n); }

int rowHelpersRunning() { return splitter().running(); }

}  // namespace detail

int gpuBandHelpers(int usableCores) { return std::clamp(usableCores - 1, 0, detail::kBandThreads - 1); }

void gpuSetBandThreads(int threads) {
    seamThreads = threads > 0 ? std::min(threads, detail::kBandThreads) : 0;
}

int gpuBandThreads() { return drawingThreads(); }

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
