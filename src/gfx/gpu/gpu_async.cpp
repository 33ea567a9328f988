// Background painter threads: cairo jobs painted off the main thread and
// uploaded into the texture cache by gpuPumpAsync.

#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "gfx/gpu/cores.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "platform/log.h"

namespace gfx {

namespace {

struct AsyncJob {
    std::string key;
    int w = 0, h = 0;
    double scale = 1.0;
    std::int64_t serial = 0;
    std::int64_t asked = -1;  // the frame it was last asked for in, once it is pumped
    AsyncPainter paint;
    cairo_surface_t* result = nullptr;
    bool kept = false;  // handed back by gpuTakeAsync, never uploaded
    int pumps = 0;      // pumps a finished kept job has waited through

    AsyncJob() = default;
    AsyncJob(AsyncJob&& o) noexcept { *this = std::move(o); }
    AsyncJob& operator=(AsyncJob&& o) noexcept {
        if (this != &o) {
            discard();
            key = std::move(o.key);
            w = o.w;
            h = o.h;
            scale = o.scale;
            serial = o.serial;
            asked = o.asked;
            paint = std::move(o.paint);
            result = std::exchange(o.result, nullptr);
            kept = o.kept;
            pumps = o.pumps;
        }
        return *this;
    }
    ~AsyncJob() { discard(); }

    // Whoever holds the job when it ends destroys its picture.
    void discard() {
        if (result) cairo_surface_destroy(result);
        result = nullptr;
    }
};

struct Async {
    std::mutex mutex;
    std::condition_variable cv;
    std::condition_variable finished;  // a job moved to `done`
    std::deque<AsyncJob> queue;
    std::vector<AsyncJob> done;
    // Keys queued, painting or finished, each with the frame it was last
    // asked for in.
    std::map<std::string, std::int64_t> pending;
    std::map<std::string, std::int64_t> dropped;
    std::int64_t serial = 0;
    std::vector<Thread> threads;
    bool tried = false;     // the threads were asked for since gpuInit
    bool paintHere = false; // none could be had: jobs are painted where they are asked for
    bool stop = false;
    // Work for a painter, before the next job; one painter at a time does
    // it, the other goes on with the jobs.
    std::deque<std::function<void()>> chores;
    bool choring = false;
    // Blocks written through for textures of their sizes (see
    // gpuReserveUpload), oldest first, and those a painter is writing.
    struct Reserve {
        void* block = nullptr;
        int w = 0, h = 0;
        double asked = 0;  // steady seconds of the last request for its size
    };
    std::vector<Reserve> reserves;
    std::vector<Reserve> reserving;  // sizes only

    // Safety net for a process that ends without gpuShutdown: a joinable
    // thread in a static destructor would abort it.
    ~Async() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        cv.notify_all();
        for (Thread& t : threads) t.join();
        for (Reserve& r : reserves) SDL_free(r.block);
    }
};

Async& async() {
    static Async a;
    return a;
}

// The test stand-in for the painter threads; main thread only. The queue
// keeps the real one's order: urgent jobs first, an urgent repeat moved up.
struct FakeQueue {
    bool on = false;
    std::vector<AsyncRequest> log;
    std::deque<AsyncRequest> queue;

    std::deque<AsyncRequest>::iterator find(const std::string& key) {
        return std::find_if(queue.begin(), queue.end(), [&](const AsyncRequest& r) { return r.key == key; });
    }
};

FakeQueue& fake() {
    static FakeQueue f;
    return f;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Paints one job into its own surface. Nothing escapes: a failed painter
// leaves no picture (null), and the key is freed at its pump.
cairo_surface_t* paintSurface(const std::string& key, int w, int h, double scale,
                              const AsyncPainter& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        platform::logError("gpu", "painter job %s %dx%d failed: %s", key.c_str(), w, h,
                           cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* cr = cairo_create(surface);
    const char* failure = nullptr;
    std::string what;
    try {
        paint(cr);
    } catch (const std::exception& e) {
        what = e.what();
        failure = what.c_str();
    } catch (...) {
        failure = "unknown exception";
    }
    cairo_destroy(cr);
    if (failure) {
        platform::logError("gpu", "painter job %s failed: %s", key.c_str(), failure);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

void paintJob(AsyncJob& job) { job.result = paintSurface(job.key, job.w, job.h, job.scale, job.paint); }

// A painter runs this much nicer than the thread that started it. With as
// many runnable threads as cores (two cores, a painter, Pango's font
// matching threads, llvmpipe's), an equal share let a long job halve the
// main thread's time and its frames came late; the painter loses no time
// when a core is idle.
constexpr int kPainterNice = 10;

void worker(int nice) {
    // Linux takes a thread id for PRIO_PROCESS and sets that thread alone;
    // where that fails the painter keeps the main thread's share.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
    Async& a = async();
    for (;;) {
        AsyncJob job;
        std::function<void()> chore;
        {
            std::unique_lock lock(a.mutex);
            if (a.stop) return;
            const auto choreFree = [&] { return !a.chores.empty() && !a.choring; };
            a.cv.wait(lock, [&] { return a.stop || !a.queue.empty() || choreFree(); });
            if (a.stop) return;
            // A chore (a block mapped ahead) first: it is wanted within a
            // few frames of its asking, and the pictures queued wait only
            // the milliseconds it takes.
            if (choreFree()) {
                chore = std::move(a.chores.front());
                a.chores.pop_front();
                a.choring = true;
            } else {
                job = std::move(a.queue.front());
                a.queue.pop_front();
            }
        }
        if (chore) {
            chore();
            {
                std::lock_guard lock(a.mutex);
                a.choring = false;
            }
            a.cv.notify_one();
            continue;
        }
        paintJob(job);
        // The main thread looks at the finished list once per frame; nobody
        // to wake.
        {
            std::lock_guard lock(a.mutex);
            a.done.push_back(std::move(job));
        }
        a.finished.notify_all();
    }
}

// SDL's software renderer keeps a texture's pixels in a surface it
// allocates and clears on the calling thread. A full-window texture is some
// 2,000 fresh pages, and the first touch of each costs several microseconds:
// a frame that uploads one came late by 25 ms. While a job is stored, a
// block a painter wrote through ahead answers SDL's first allocation that
// fits it; every other allocation goes on to SDL's own allocator.
//
// Above a texture's pixels SDL asks for its alignment, padding and a
// pointer.
std::size_t reserveBytes(int w, int h) { return std::size_t(w) * h * 4 + 4096; }

// Matches the blocks kept or being written for a w x h texture.
auto ofSize(int w, int h) {
    return [w, h](const Async::Reserve& r) { return r.w == w && r.h == h; };
}

// Blocks kept or being written at most: the few big textures one screen
// change makes, and no more memory held than those.
constexpr std::size_t kReservesKept = 8;

// A block not asked for again within this many seconds goes back: the
// screen that asked has gone before its picture came (a menu left at its
// first frame), and a screen change takes a few seconds at most.
double gReserveSeconds = 6;

double steadyNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Frees the blocks whose size has not been asked for in time.
void expireReserves(Async& a) {
    const double before = steadyNow() - gReserveSeconds;
    std::vector<void*> old;
    {
        std::lock_guard lock(a.mutex);
        for (auto it = a.reserves.begin(); it != a.reserves.end();) {
            if (it->asked >= before) {
                ++it;
                continue;
            }
            old.push_back(it->block);
            it = a.reserves.erase(it);
        }
    }
    for (void* block : old) SDL_free(block);
}

// The block on offer to SDL's allocator. Only the thread named in owner
// may take it; every other thread, and any call after the offer, passes
// through to the allocator SDL had.
struct Offer {
    std::atomic<std::thread::id> owner{};
    std::atomic<SDL_malloc_func> passOn{nullptr};
    void* block = nullptr;  // owner's alone, as are the rest
    std::size_t least = 0, most = 0;
    bool taken = false;
};

Offer& offer() {
    static Offer o;
    return o;
}

void* SDLCALL offeredMalloc(size_t n) {
    Offer& o = offer();
    if (o.owner.load() == std::this_thread::get_id() && !o.taken && n >= o.least && n <= o.most) {
        o.taken = true;
        return o.block;
    }
    return o.passOn.load()(n);
}

// Uploads a finished job unless a later gpuDropPrefix covers its key; true
// when its texture is now cached. Main thread, outside the lock.
bool storeJob(AsyncJob& job) {
    if (!job.result || detail::askedForAnotherSize(job.asked)) return false;
    GpuReserveOffer reserve(job.w, job.h);
    return detail::storeSurface(job.key, job.w, job.h, std::exchange(job.result, nullptr), job.asked);
}

// Discards job's picture when a gpuDropPrefix after its request covers it.
// Under the lock.
void applyDrops(Async& a, AsyncJob& job) {
    for (const auto& [prefix, serial] : a.dropped)
        if (serial > job.serial && startsWith(job.key, prefix)) job.discard();
}

// The painter threads, started with the first job. Those the system
// refuses are done without; with none at all, every job is painted where
// it is asked for, at once (paintQueuedHere).
void startThreads(Async& a) {
    if (a.tried) return;
    a.tried = true;
    a.stop = false;  // no thread runs yet, so no lock is needed
    const int n = gpuPainterThreads(usableThreads());
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const int nice = std::min((errno == 0 ? own : 0) + kPainterNice, 19);
    for (int i = 0; i < n; ++i) {
        Thread t;
        if (!startThread("tm-paint", &t, [nice] { worker(nice); })) break;
        a.threads.push_back(std::move(t));
    }
    a.paintHere = a.threads.empty();
    if (a.paintHere) platform::logError("gpu", "no painter thread - pictures are painted on the main thread");
}

// Without painter threads: the queued jobs painted on this thread, in the
// order a painter would take them, and finished as a painter finishes them.
void paintQueuedHere(Async& a) {
    if (!a.paintHere) return;
    for (;;) {
        AsyncJob job;
        {
            std::lock_guard lock(a.mutex);
            if (a.queue.empty()) return;
            job = std::move(a.queue.front());
            a.queue.pop_front();
        }
        paintJob(job);
        std::lock_guard lock(a.mutex);
        a.done.push_back(std::move(job));
    }
}

enum class Took { Nothing, Queued, Painted };

// Takes key's job, with a.mutex held by lock: out of the queue when it has
// not started, else out of the finished ones once it is painted. Waiting
// for a job being painted is never slower than painting it again, and the
// thread is already part way.
Took takeJob(Async& a, std::unique_lock<std::mutex>& lock, const std::string& key, AsyncJob& job) {
    if (!a.pending.count(key)) return Took::Nothing;
    auto queued = std::find_if(a.queue.begin(), a.queue.end(), [&](const AsyncJob& j) { return j.key == key; });
    if (queued != a.queue.end()) {
        job = std::move(*queued);
        a.queue.erase(queued);
        a.pending.erase(key);
        return Took::Queued;
    }
    auto painted = [&] {
        return std::find_if(a.done.begin(), a.done.end(), [&](const AsyncJob& j) { return j.key == key; });
    };
    a.finished.wait(lock, [&] { return a.stop || painted() != a.done.end(); });
    auto it = painted();
    if (it == a.done.end()) return Took::Nothing;
    job = std::move(*it);
    a.done.erase(it);
    a.pending.erase(key);
    return Took::Painted;
}

}  // namespace

namespace detail {

double reserveSecondsFrom(double seconds) { return std::exchange(gReserveSeconds, seconds); }

void asyncShutdown() {
    Async& a = async();
    {
        std::lock_guard lock(a.mutex);
        a.stop = true;
    }
    a.cv.notify_all();
    a.finished.notify_all();
    for (Thread& t : a.threads) t.join();
    a.threads.clear();
    a.tried = false;
    a.paintHere = false;
    std::deque<AsyncJob> queue;
    std::vector<AsyncJob> done;
    std::vector<Async::Reserve> reserves;
    {
        std::lock_guard lock(a.mutex);
        queue.swap(a.queue);
        done.swap(a.done);
        a.pending.clear();
        a.chores.clear();
        reserves.swap(a.reserves);
        a.reserving.clear();
    }
    for (Async::Reserve& r : reserves) SDL_free(r.block);
    // Released here, outside the lock: painters may own anything.
}

}  // namespace detail

// A block not taken goes back, unless the kept ones are full.
GpuReserveOffer::GpuReserveOffer(int w, int h) : w_(w), h_(h) {
    Async& a = async();
    void* block = nullptr;
    {
        std::lock_guard lock(a.mutex);
        if (!detail::state().software) return;
        auto it = std::find_if(a.reserves.begin(), a.reserves.end(), ofSize(w, h));
        if (it == a.reserves.end()) return;
        block = it->block;
        asked_ = it->asked;
        a.reserves.erase(it);
    }
    Offer& o = offer();
    o.block = block;
    o.least = std::size_t(w) * h * 4;
    o.most = reserveBytes(w, h);
    o.taken = false;
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    o.passOn.store(malloc_);
    o.owner.store(std::this_thread::get_id());
    SDL_SetMemoryFunctions(offeredMalloc, calloc_, realloc_, free_);
    active_ = true;
}

GpuReserveOffer::~GpuReserveOffer() {
    if (!active_) return;
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
    Offer& o = offer();
    o.owner.store(std::thread::id{});
    void* spare = o.taken ? nullptr : o.block;
    o.block = nullptr;
    if (!spare) return;
    Async& a = async();
    {
        std::lock_guard lock(a.mutex);
        if (a.reserves.size() < kReservesKept) {
            a.reserves.push_back({.block = spare, .w = w_, .h = h_, .asked = asked_});
            spare = nullptr;
        }
    }
    SDL_free(spare);
}

bool GpuReserveOffer::taken() const { return active_ && offer().taken; }

int gpuPainterThreads(unsigned hardwareThreads) { return hardwareThreads > 2 ? 2 : 1; }

int gpuAsyncThreads() { return static_cast<int>(async().threads.size()); }

void gpuPaintAsync(const std::string& key, int w, int h, AsyncPainter paint, bool urgent) {
    if (!gpuRenderer() || w <= 0 || h <= 0 || gpuHas(key, w, h)) return;
    if (FakeQueue& f = fake(); f.on) {
        f.log.push_back({.key = key, .w = w, .h = h, .urgent = urgent, .paint = paint});
        auto it = f.find(key);
        if (it == f.queue.end() || urgent) {
            AsyncRequest job = it == f.queue.end() ? f.log.back() : std::move(*it);
            if (it != f.queue.end()) f.queue.erase(it);
            if (urgent)
                f.queue.push_front(std::move(job));
            else
                f.queue.push_back(std::move(job));
        }
        return;
    }
    Async& a = async();
    startThreads(a);
    AsyncPainter unused;  // a repeat's painter, released outside the lock
    bool added = false;
    {
        std::lock_guard lock(a.mutex);
        if (const auto was = a.pending.find(key); was != a.pending.end()) {
            was->second = gpuFrame();
            if (urgent) {
                for (auto it = a.queue.begin(); it != a.queue.end(); ++it) {
                    if (it->key != key) continue;
                    AsyncJob job = std::move(*it);
                    a.queue.erase(it);
                    a.queue.push_front(std::move(job));
                    break;
                }
            }
            unused = std::move(paint);
        } else {
            AsyncJob job;
            job.key = key;
            job.w = w;
            job.h = h;
            job.scale = gpuScale();
            job.serial = ++a.serial;
            job.paint = std::move(paint);
            a.pending.emplace(key, gpuFrame());
            added = true;
            if (urgent)
                a.queue.push_front(std::move(job));
            else
                a.queue.push_back(std::move(job));
        }
    }
    if (added) a.cv.notify_one();
    paintQueuedHere(a);
}

int gpuPumpAsync(int n) {
    Async& a = async();
    expireReserves(a);
    std::vector<AsyncJob> batch;
    std::vector<AsyncJob> stale;  // released outside the lock
    {
        std::lock_guard lock(a.mutex);
        std::vector<AsyncJob> left;
        for (AsyncJob& job : a.done) {
            if (job.kept) {
                // Asked for within the frame it was requested in; one nobody
                // took by the next frame never will be.
                if (++job.pumps > 1) {
                    a.pending.erase(job.key);
                    stale.push_back(std::move(job));
                } else {
                    left.push_back(std::move(job));
                }
            } else if (n > 0 && static_cast<int>(batch.size()) < n) {
                if (const auto was = a.pending.find(job.key); was != a.pending.end()) job.asked = was->second;
                a.pending.erase(job.key);
                applyDrops(a, job);
                batch.push_back(std::move(job));
            } else {
                left.push_back(std::move(job));
            }
        }
        a.done = std::move(left);
    }
    int made = 0;
    for (AsyncJob& job : batch)
        if (storeJob(job)) ++made;
    return made;
}

void gpuPaintSurfaceAsync(const std::string& key, int w, int h, AsyncPainter paint) {
    if (w <= 0 || h <= 0 || fake().on) return;
    Async& a = async();
    startThreads(a);
    AsyncPainter unused;  // a repeat's painter, released outside the lock
    {
        std::lock_guard lock(a.mutex);
        if (a.pending.count(key)) {
            unused = std::move(paint);
            return;
        }
        AsyncJob job;
        job.key = key;
        job.w = w;
        job.h = h;
        job.serial = ++a.serial;
        job.paint = std::move(paint);
        job.kept = true;
        a.pending.emplace(key, gpuFrame());
        // Wanted later in this very frame: ahead of any sprite.
        a.queue.push_front(std::move(job));
    }
    a.cv.notify_one();
    paintQueuedHere(a);
}

cairo_surface_t* gpuTakeAsync(const std::string& key) {
    if (fake().on) return nullptr;
    Async& a = async();
    AsyncJob job;
    {
        std::unique_lock lock(a.mutex);
        if (takeJob(a, lock, key, job) != Took::Painted) return nullptr;
    }
    return std::exchange(job.result, nullptr);
}

bool gpuAsyncClaim(const std::string& key) {
    if (fake().on) return false;
    Async& a = async();
    AsyncJob job;
    {
        std::unique_lock lock(a.mutex);
        // Not started: the caller paints it now, nobody else will.
        if (takeJob(a, lock, key, job) != Took::Painted) return false;
        applyDrops(a, job);
    }
    return storeJob(job);
}

void gpuDropPrefix(const std::string& prefix) {
    std::erase_if(fake().queue, [&](const AsyncRequest& r) { return startsWith(r.key, prefix); });
    Async& a = async();
    std::vector<AsyncJob> removed;
    {
        std::lock_guard lock(a.mutex);
        a.dropped[prefix] = ++a.serial;
        for (auto it = a.queue.begin(); it != a.queue.end();) {
            if (startsWith(it->key, prefix)) {
                a.pending.erase(it->key);
                removed.push_back(std::move(*it));
                it = a.queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    auto& textures = detail::state().textures;
    auto it = textures.lower_bound(prefix);
    while (it != textures.end() && startsWith(it->first, prefix)) {
        detail::destroyTexture(it->second.texture);
        it = textures.erase(it);
    }
}

namespace detail {

void withdrawAskedBefore(std::int64_t frame) {
    Async& a = async();
    std::vector<AsyncJob> removed;  // released outside the lock
    std::vector<void*> blocks;
    {
        std::lock_guard lock(a.mutex);
        for (auto it = a.queue.begin(); it != a.queue.end();) {
            const auto was = a.pending.find(it->key);
            if (it->kept || was == a.pending.end() || was->second >= frame) {
                ++it;
                continue;
            }
            a.pending.erase(was);
            removed.push_back(std::move(*it));
            it = a.queue.erase(it);
        }
        // Sized for the window before, too.
        for (const Async::Reserve& r : a.reserves) blocks.push_back(r.block);
        a.reserves.clear();
    }
    for (void* block : blocks) SDL_free(block);
}

}  // namespace detail

void gpuReserveUpload(int w, int h, int count) {
    if (!gpuRenderer() || !detail::state().software || w <= 0 || h <= 0 || fake().on) return;
    Async& a = async();
    startThreads(a);
    // Mapped ahead only off the main thread: without a painter SDL maps
    // the pixels as it always did.
    if (a.paintHere) return;
    int asked = 0;
    {
        std::lock_guard lock(a.mutex);
        const auto sized = ofSize(w, h);
        const double now = steadyNow();
        for (Async::Reserve& r : a.reserves)
            if (sized(r)) r.asked = now;
        const long have = std::count_if(a.reserves.begin(), a.reserves.end(), sized) +
                          std::count_if(a.reserving.begin(), a.reserving.end(), sized);
        for (long n = have; n < count && a.reserving.size() < kReservesKept; ++n, ++asked) {
            a.reserving.push_back({.w = w, .h = h});
            a.chores.push_back([w, h] {
                const std::size_t size = reserveBytes(w, h);
                // From SDL's own allocator, as SDL will free it.
                void* block = SDL_malloc(size);
                if (block) {
                    // A word per page maps it: SDL clears the block itself.
                    volatile char* bytes = static_cast<char*>(block);
                    for (std::size_t i = 0; i < size; i += 4096) bytes[i] = 0;
                }
                Async& a = async();
                void* dropped = nullptr;
                {
                    std::lock_guard lock(a.mutex);
                    auto it = std::find_if(a.reserving.begin(), a.reserving.end(), ofSize(w, h));
                    if (it != a.reserving.end()) a.reserving.erase(it);
                    if (block) {
                        // The oldest makes room: a size asked for long ago
                        // is the least likely still to come.
                        if (a.reserves.size() >= kReservesKept) {
                            dropped = a.reserves.front().block;
                            a.reserves.erase(a.reserves.begin());
                        }
                        a.reserves.push_back({.block = block, .w = w, .h = h, .asked = steadyNow()});
                    }
                }
                SDL_free(dropped);
            });
        }
    }
    for (int i = 0; i < asked; ++i) a.cv.notify_one();
}

bool gpuUploadReserved() {
    Async& a = async();
    std::lock_guard lock(a.mutex);
    return !a.reserves.empty();
}

int gpuAsyncQueued() {
    if (fake().on) return static_cast<int>(fake().queue.size());
    Async& a = async();
    std::lock_guard lock(a.mutex);
    return static_cast<int>(a.pending.size());
}

bool gpuAsyncBusy(const std::string& key) {
    if (fake().on) return fake().find(key) != fake().queue.end();
    Async& a = async();
    std::lock_guard lock(a.mutex);
    return a.pending.count(key) != 0;
}

int gpuAsyncFinished() {
    Async& a = async();
    std::lock_guard lock(a.mutex);
    return static_cast<int>(a.done.size());
}

void gpuFakeAsync(bool on) {
    FakeQueue& f = fake();
    f.on = on;
    f.log.clear();
    f.queue.clear();
}

int gpuFakeAsyncRun(int n) {
    FakeQueue& f = fake();
    int made = 0;
    for (; n > 0 && !f.queue.empty(); --n) {
        const AsyncRequest job = std::move(f.queue.front());
        f.queue.pop_front();
        cairo_surface_t* surface = paintSurface(job.key, job.w, job.h, gpuScale(), job.paint);
        if (surface && detail::storeSurface(job.key, job.w, job.h, surface)) ++made;
    }
    return made;
}

const std::vector<AsyncRequest>& gpuFakeAsyncLog() { return fake().log; }

}  // namespace gfx
