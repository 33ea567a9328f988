#include "platform/threads.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/log.h"

namespace platform {

namespace {

constexpr std::size_t kOwnStack = std::size_t(2) << 20;

// A test's refusal: `allowed` more starts pass, then `refused` more are
// refused (-1: all), then all pass again.
struct Seam {
    std::mutex mutex;
    bool on = false;
    int allowed = 0, refused = 0;
};

Seam& seam() {
    static Seam s;
    return s;
}

std::atomic<bool> g_seamOn{false};
std::atomic<int> g_refused{0};

std::mutex& saidMutex() {
    static std::mutex m;
    return m;
}

// Takes one start from a test's allowance; false when the test refuses it.
bool takeAllowance() {
    if (!g_seamOn.load()) return true;
    Seam& s = seam();
    const std::lock_guard lock(s.mutex);
    if (!s.on) return true;
    if (s.allowed > 0) {
        --s.allowed;
        return true;
    }
    if (s.refused == 0) return true;
    if (s.refused > 0) --s.refused;
    return false;
}

struct Start {
    std::string name;
    std::function<void()> job;
};

// The thread names itself before its job runs: named from outside after the
// start, a short job could run (or end) still under its parent's name.
void* trampoline(void* arg) {
    const std::unique_ptr<Start> start(static_cast<Start*>(arg));
    ::pthread_setname_np(::pthread_self(), start->name.c_str());
    start->job();
    return nullptr;
}

// The start itself; the error number, 0 when it runs.
int launch(const char* name, bool detached, std::size_t stack, pthread_t* id, std::function<void()> job) {
    if (!takeAllowance()) return EAGAIN;
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) != 0) return EAGAIN;
    ::pthread_attr_setstacksize(&attr, stack);
    if (detached) ::pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    auto* owned = new Start{name, std::move(job)};
    const int err = ::pthread_create(id, &attr, trampoline, owned);
    ::pthread_attr_destroy(&attr);
    if (err != 0) {
        delete owned;
        return err;
    }
    return 0;
}

bool started(const char* name, int err) {
    if (err == 0) return true;
    noteRefusedThread(name, std::strerror(err));
    return false;
}

// The reserve: parked until released, on a stack of a library thread's
// size, which the library's thread then gets from glibc's cache of stacks.
struct Reserve {
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    Thread thread;
    // A process ending with it held must not wait for it.
    ~Reserve() {
        {
            const std::lock_guard lock(mutex);
            release = true;
        }
        cv.notify_all();
    }
};

Reserve& reserve() {
    static Reserve r;
    return r;
}

std::atomic<bool> g_ranOut{false};

}  // namespace

Thread::~Thread() { join(); }

Thread::Thread(Thread&& other) noexcept
    : id_(other.id_), running_(std::exchange(other.running_, false)) {}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        join();
        id_ = other.id_;
        running_ = std::exchange(other.running_, false);
    }
    return *this;
}

void Thread::join() {
    if (!running_) return;
    ::pthread_join(id_, nullptr);
    running_ = false;
}

std::size_t defaultThreadStack() {
    std::size_t size = 0;
    pthread_attr_t attr;
    if (::pthread_getattr_default_np(&attr) == 0) {
        ::pthread_attr_getstacksize(&attr, &size);
        ::pthread_attr_destroy(&attr);
    }
    return size > 0 ? size : std::size_t(8) << 20;
}

std::size_t ownThreadStack() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The checks' frames are several times larger.
    return defaultThreadStack();
#else
    return std::min(defaultThreadStack(), kOwnStack);
#endif
}

bool startThread(const char* name, Thread* thread, std::function<void()> job) {
    return startThreadWithStack(name, thread, ownThreadStack(), std::move(job));
}

bool startThreadWithStack(const char* name, Thread* thread, std::size_t stack, std::function<void()> job) {
    pthread_t id{};
    if (!started(name, launch(name, false, stack, &id, std::move(job)))) return false;
    *thread = Thread();
    thread->id_ = id;
    thread->running_ = true;
    return true;
}

bool startDetached(const char* name, std::function<void()> job) {
    pthread_t id{};
    return started(name, launch(name, true, ownThreadStack(), &id, std::move(job)));
}

bool threadStartAllowed() { return takeAllowance(); }

void noteRefusedThread(const char* name, const char* why) {
    g_refused.fetch_add(1);
    static std::set<std::string> said;
    {
        const std::lock_guard lock(saidMutex());
        if (!said.insert(name).second) return;
    }
    logError("threads", "no new thread for %s (%s) - going on without it", name, why);
}

int refusedThreadStarts() { return g_refused.load(); }

RefuseThreads::RefuseThreads(int allowed, int refused) {
    Seam& s = seam();
    const std::lock_guard lock(s.mutex);
    s.on = true;
    s.allowed = std::max(allowed, 0);
    s.refused = refused;
    g_seamOn.store(true);
}

RefuseThreads::~RefuseThreads() {
    Seam& s = seam();
    const std::lock_guard lock(s.mutex);
    s.on = false;
    g_seamOn.store(false);
}

bool holdThreadReserve() {
    Reserve& r = reserve();
    if (r.thread.joinable()) return true;
    r.release = false;
    return startThreadWithStack("tm-reserve", &r.thread, defaultThreadStack(), [&r] {
        std::unique_lock lock(r.mutex);
        r.cv.wait(lock, [&r] { return r.release; });
    });
}

bool releaseThreadReserve() {
    Reserve& r = reserve();
    {
        const std::lock_guard lock(r.mutex);
        if (!r.thread.joinable() || r.release) return false;
        r.release = true;
    }
    r.cv.notify_all();
    // Joined, so its place and its stack are free before the caller asks again.
    r.thread.join();
    return true;
}

void ranOutOfThreads(const char* name) {
    logError("threads", "no new thread for %s even with the reserve given back - the game ends", name);
    g_ranOut.store(true);
}

bool threadsRanOut() { return g_ranOut.load(); }

const char* ranOutDetail() { return "ulimit -u, ulimit -v: no new thread"; }

}  // namespace platform
