#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "platform/threads.h"
#include "test_gpu_fixture.h"
#include "support/wait.h"

namespace {

// The cores this process may run on.
unsigned usableThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::thread::hardware_concurrency();
    return static_cast<unsigned>(CPU_COUNT(&set));
}

using gputest::GpuTest;
using namespace std::chrono_literals;

// Waits for a state the painter threads reach on their own, as long as it
// takes: the test's timeout catches a hang.
bool waitFor(const std::function<bool()>& done) {
    testsupport::waitUntil(done);
    return true;
}

// Holds a painter until opened.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::atomic<bool> entered{false};

    void pass() {
        entered = true;
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return open; });
    }
    void release() {
        {
            std::lock_guard lock(m);
            open = true;
        }
        cv.notify_all();
    }
};

// Painters log their keys in the order they ran.
struct Log {
    std::mutex m;
    std::vector<std::string> keys;
    void add(const std::string& k) {
        std::lock_guard lock(m);
        keys.push_back(k);
    }
    std::vector<std::string> get() {
        std::lock_guard lock(m);
        return keys;
    }
};

gfx::AsyncPainter logging(Log& log, const std::string& key) {
    return [&log, key](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        log.add(key);
    };
}

gfx::AsyncPainter gated(Gate& g) {
    return [&g](cairo_t*) { g.pass(); };
}

// Waits for at least n finished jobs; true when there are exactly n.
bool finished(int n) {
    waitFor([n] { return gfx::gpuAsyncFinished() >= n; });
    return gfx::gpuAsyncFinished() == n;
}

// Occupies every painter thread with a gated job; the first gate paints
// firstKey. Threads are started by a finished and pumped "warm" job.
std::vector<std::unique_ptr<Gate>> holdAllThreads(const std::string& firstKey) {
    Log log;
    gfx::gpuPaintAsync("warm", 4, 4, logging(log, "warm"), false);
    EXPECT_TRUE(finished(1));
    gfx::gpuPumpAsync(1);
    std::vector<std::unique_ptr<Gate>> gates;
    for (int i = 0; i < gfx::gpuAsyncThreads(); ++i) {
        gates.push_back(std::make_unique<Gate>());
        gfx::gpuPaintAsync(i == 0 ? firstKey : "hold" + std::to_string(i), 4, 4,
                           gated(*gates.back()), false);
    }
    for (auto& g : gates) EXPECT_TRUE(waitFor([&] { return g->entered.load(); }));
    return gates;
}

TEST(PainterThreads, OneOrTwoByHardwareThreads) {
    const struct { unsigned hw; int threads; } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {64, 2}};
    for (const auto& c : cases) EXPECT_EQ(gfx::gpuPainterThreads(c.hw), c.threads) << c.hw;
}

// A process held to one or two cores starts one painter, whatever the
// machine has.
TEST_F(GpuTest, PaintersCountTheCoresTheProcessMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    gfx::gpuPaintAsync("bg:1", 8, 8, [](cairo_t*) {}, false);
    const int threads = gfx::gpuAsyncThreads();
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(threads, 1);
}

// A painter gives way to the frame when the cores are all busy: it runs
// nicer than the thread that started it.
TEST_F(GpuTest, PaintersRunNicerThanTheMainThread) {
    std::atomic<int> painterNice{-100};
    gfx::gpuPaintAsync(
        "nice", 4, 4,
        [&](cairo_t*) {
            errno = 0;
            const int n = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            painterNice = errno == 0 ? n : -99;
        },
        false);
    ASSERT_TRUE(finished(1));
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    ASSERT_EQ(errno, 0);
    if (own >= 19) GTEST_SKIP() << "already the nicest";
    EXPECT_GT(painterNice.load(), own);
}

TEST_F(GpuTest, SameKeyAskedTwicePaintsOnce) {
    gfx::gpuSetScale(2);
    std::atomic<int> calls{0};
    std::atomic<double> deviceScale{0};
    auto painter = [&](cairo_t* cr) {
        ++calls;
        double sx = 0, sy = 0;
        cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
        deviceScale = sx;
    };
    EXPECT_EQ(gfx::gpuAsyncThreads(), 0) << "threads start with the first request";
    gfx::gpuPaintAsync("bg:1", 32, 16, painter, false);
    EXPECT_EQ(gfx::gpuAsyncThreads(), gfx::gpuPainterThreads(usableThreads()));
    gfx::gpuBeginFrame();
    gfx::gpuPaintAsync("bg:1", 32, 16, painter, false);
    EXPECT_TRUE(gfx::gpuAsyncBusy("bg:1"));
    EXPECT_EQ(gfx::gpuAsyncQueued(), 1);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_FALSE(gfx::gpuAsyncBusy("bg:1"));
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    ASSERT_TRUE(gfx::gpuHas("bg:1", 32, 16));
    EXPECT_NE(gfx::gpuTexture("bg:1", 32, 16, nullptr, nullptr), nullptr);
    gfx::gpuPaintAsync("bg:1", 32, 16, painter, false);  // cached: ignored
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(deviceScale, 2);
}

TEST_F(GpuTest, RequestsThatCannotBePaintedAreDropped) {
    auto token = std::make_shared<int>(0);
    auto painter = [token](cairo_t*) { ++*token; };
    gfx::gpuPaintAsync("a", 0, 8, painter, false);
    gfx::gpuPaintAsync("a", 8, -1, painter, true);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    gputest::solid("cached", 0xFFFFFF, 1, 8, 8);
    gfx::gpuPaintAsync("cached", 8, 8, painter, false);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    gfx::gpuShutdown();
    gfx::gpuPaintAsync("a", 8, 8, painter, false);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    EXPECT_EQ(gfx::gpuAsyncThreads(), 0);
    EXPECT_EQ(token.use_count(), 2) << "every rejected painter was released";
    EXPECT_EQ(*token, 0);
}

// Keys finish in the order k9 .. k0, the reverse of their byte order, so the
// pump must follow completion and not the key.
TEST_F(GpuTest, PumpUploadsTheEarliestFinishedFirst) {
    Log log;
    for (int i = 9; i >= 0; --i) {
        const std::string key = "k" + std::to_string(i);
        gfx::gpuPaintAsync(key, 4, 4, logging(log, key), false);
        ASSERT_TRUE(finished(10 - i));
    }
    EXPECT_EQ(gfx::gpuPumpAsync(0), 0);
    EXPECT_EQ(gfx::gpuPumpAsync(-1), 0);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 10);
    EXPECT_EQ(gfx::gpuPumpAsync(6), 6);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gfx::gpuHas("k" + std::to_string(i), 4, 4), i >= 4) << i;
    EXPECT_EQ(gfx::gpuAsyncQueued(), 4);
    EXPECT_EQ(gfx::gpuAsyncFinished(), 4);
    EXPECT_EQ(gfx::gpuPumpAsync(6), 4);
    EXPECT_EQ(gfx::gpuTextureCount(), 10);
}

// Every painter thread is held by its own gate, so the order in which the
// queue is worked off is visible when the gates open one at a time.
TEST_F(GpuTest, UrgentRequestsJumpTheQueue) {
    Log log;
    auto gates = holdAllThreads("gate");
    const int threads = static_cast<int>(gates.size());
    for (const char* k : {"a", "b", "c"}) gfx::gpuPaintAsync(k, 4, 4, logging(log, k), false);
    gfx::gpuPaintAsync("c", 4, 4, logging(log, "c-again"), true);
    gfx::gpuPaintAsync("u", 4, 4, logging(log, "u"), true);
    gfx::gpuPaintAsync("gate", 4, 4, logging(log, "gate-again"), true);  // painting: no effect
    EXPECT_EQ(gfx::gpuAsyncQueued(), threads + 4);

    gates[0]->release();
    ASSERT_TRUE(finished(1 + 4));
    EXPECT_EQ(log.get(), (std::vector<std::string>{"u", "c", "a", "b"}));
    for (auto& g : gates) g->release();
    ASSERT_TRUE(finished(threads + 4));
    EXPECT_EQ(gfx::gpuPumpAsync(100), threads + 4);
}

TEST_F(GpuTest, PendingKeyAtAnotherSizeWaitsForItsPump) {
    Log log;
    gfx::gpuPaintAsync("lake-1", 8, 8, logging(log, "small"), false);
    gfx::gpuPaintAsync("lake-1", 16, 16, logging(log, "big"), false);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("lake-1", 8, 8));
    gfx::gpuPaintAsync("lake-1", 16, 16, logging(log, "big"), false);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("lake-1", 16, 16));
    EXPECT_EQ(gfx::gpuTextureCount(), 1);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"small", "big"}));
}

TEST_F(GpuTest, PrefixDropDuringAPaintDiscardsItsPicture) {
    Log log;
    gputest::solid("bg:old", 0xFFFFFF);
    auto gates = holdAllThreads("bg:1");
    const int threads = static_cast<int>(gates.size());
    gfx::gpuPaintAsync("bg:2", 4, 4, logging(log, "bg:2"), false);
    gfx::gpuPaintAsync("other", 4, 4, logging(log, "other"), false);

    gfx::gpuDropPrefix("bg:");
    EXPECT_FALSE(gfx::gpuHas("bg:old", 4, 4));
    EXPECT_FALSE(gfx::gpuAsyncBusy("bg:2")) << "queued: gone at once";
    EXPECT_TRUE(gfx::gpuAsyncBusy("bg:1")) << "being painted: pending until pumped";
    gfx::gpuPaintAsync("bg:1", 4, 4, logging(log, "bg:1 between"), false);  // ignored
    for (auto& g : gates) g->release();
    ASSERT_TRUE(finished(threads + 1));
    EXPECT_EQ(gfx::gpuPumpAsync(100), threads) << "the held jobs but bg:1, and other";
    EXPECT_FALSE(gfx::gpuHas("bg:1", 4, 4));
    EXPECT_TRUE(gfx::gpuHas("other", 4, 4));
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);

    gfx::gpuPaintAsync("bg:1", 4, 4, logging(log, "bg:1 after"), false);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("bg:1", 4, 4));
    EXPECT_EQ(log.get(), (std::vector<std::string>{"other", "bg:1 after"}));
}

// Out of memory in a painter ends that job only; the key is free again.
TEST_F(GpuTest, ThrowingPainterFailsItsJobAndIsLogged) {
    Log log;
    testing::internal::CaptureStderr();
    gfx::gpuPaintAsync("bg:boom", 4, 4, [](cairo_t*) { throw std::bad_alloc(); }, false);
    gfx::gpuPaintAsync("bg:odd", 4, 4, [](cairo_t*) { throw 42; }, false);
    gfx::gpuPaintAsync("bg:fine", 4, 4, logging(log, "bg:fine"), false);
    const bool all = finished(3);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(all);
    EXPECT_NE(err.find("[gpu] painter job bg:boom failed: std::bad_alloc\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("[gpu] painter job bg:odd failed: unknown exception\n"), std::string::npos)
        << err;
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("bg:fine", 4, 4));
    EXPECT_FALSE(gfx::gpuAsyncBusy("bg:boom"));
    gfx::gpuPaintAsync("bg:boom", 4, 4, logging(log, "bg:boom"), false);
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("bg:boom", 4, 4));
}

TEST_F(GpuTest, ShutdownReleasesQueuedJobsAndARestartWorks) {
    Log log;
    auto gates = holdAllThreads("gate");
    auto token = std::make_shared<int>(0);
    for (int i = 0; i < 5; ++i)
        gfx::gpuPaintAsync("q" + std::to_string(i), 4, 4, [token](cairo_t*) { ++*token; }, false);
    EXPECT_EQ(token.use_count(), 6);

    // The painting threads finish their pictures before they are joined, and
    // those finished pictures are thrown away; the gates open once shutdown
    // has had ample time to raise its stop flag.
    std::thread opener([&] {
        std::this_thread::sleep_for(200ms);
        for (auto& g : gates) g->release();
    });
    gfx::gpuShutdown();
    opener.join();
    EXPECT_EQ(gfx::gpuAsyncThreads(), 0);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    EXPECT_EQ(gfx::gpuAsyncFinished(), 0);
    EXPECT_EQ(token.use_count(), 1) << "queued painters were released";
    EXPECT_EQ(*token, 0) << "and never called";
    EXPECT_EQ(gfx::gpuPumpAsync(6), 0);

    gfx::gpuInit(renderer_);
    gfx::gpuPaintAsync("finished", 4, 4, logging(log, "again"), false);
    EXPECT_EQ(gfx::gpuAsyncThreads(), gfx::gpuPainterThreads(usableThreads()));
    ASSERT_TRUE(finished(1));
    EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
    EXPECT_TRUE(gfx::gpuHas("finished", 4, 4));
}

// A miss about to be painted on the main thread takes its job back when it
// has not started and waits for it when it has; either way it is painted once.
TEST_F(GpuTest, ClaimWithdrawsQueuedJobsAndWaitsForPaintingOnes) {
    Log log;
    auto gates = holdAllThreads("busy");
    gfx::gpuPaintAsync("queued", 4, 4, logging(log, "queued"), false);
    gfx::gpuPaintAsync("bg:dropped", 4, 4, logging(log, "dropped"), false);

    EXPECT_FALSE(gfx::gpuAsyncClaim("never asked"));
    EXPECT_FALSE(gfx::gpuAsyncClaim("queued")) << "not started: the caller paints it";
    EXPECT_FALSE(gfx::gpuAsyncBusy("queued"));
    EXPECT_FALSE(gfx::gpuHas("queued", 4, 4));

    std::thread opener([&] {
        std::this_thread::sleep_for(100ms);
        for (auto& g : gates) g->release();
    });
    EXPECT_TRUE(gfx::gpuAsyncClaim("busy")) << "waited for and uploaded";
    opener.join();
    EXPECT_TRUE(gfx::gpuHas("busy", 4, 4));
    EXPECT_FALSE(gfx::gpuAsyncBusy("busy"));

    // The held jobs and "bg:dropped" finish.
    const int others = static_cast<int>(gates.size()) - 1;
    ASSERT_TRUE(finished(others + 1));
    gfx::gpuDropPrefix("bg:");
    EXPECT_FALSE(gfx::gpuAsyncClaim("bg:dropped")) << "finished but dropped: nothing to upload";
    EXPECT_FALSE(gfx::gpuHas("bg:dropped", 4, 4));
    EXPECT_EQ(gfx::gpuPumpAsync(100), others);
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"dropped"})) << "the withdrawn job never ran";
}

// A surface job comes back whole to whoever takes it, never as a texture,
// before any texture job queued earlier, waited for while it is painted;
// one left untaken is dropped by the second pump after it finished, and
// its key is free again.
TEST_F(GpuTest, SurfaceJobsAreTakenNotUploaded) {
    Log log;
    auto gates = holdAllThreads("gate");
    Gate painting;
    gfx::gpuPaintAsync("tex", 4, 4, logging(log, "tex"), false);
    gfx::gpuPaintSurfaceAsync("halo", 6, 5, [&](cairo_t* cr) {
        painting.pass();
        logging(log, "halo")(cr);
    });
    gfx::gpuPaintSurfaceAsync("halo", 6, 5, logging(log, "halo-again"));  // pending: ignored
    EXPECT_EQ(gfx::gpuTakeAsync("nobody"), nullptr);
    gates[0]->release();
    EXPECT_TRUE(waitFor([&] { return painting.entered.load(); }));
    std::thread opener([&] {
        std::this_thread::sleep_for(20ms);
        painting.release();
    });
    cairo_surface_t* halo = gfx::gpuTakeAsync("halo");
    opener.join();
    for (auto& g : gates) g->release();
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(halo), 6);
    EXPECT_EQ(cairo_image_surface_get_height(halo), 5);
    cairo_surface_flush(halo);
    EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(halo)), 0xFFFFFFFFu);
    cairo_surface_destroy(halo);
    EXPECT_EQ(log.get().front(), "halo");
    EXPECT_FALSE(gfx::gpuAsyncBusy("halo"));

    gfx::gpuPaintSurfaceAsync("left", 4, 4, logging(log, "left"));
    ASSERT_TRUE(waitFor([] { return gfx::gpuAsyncQueued() == gfx::gpuAsyncFinished(); }));
    gfx::gpuPumpAsync(100);
    EXPECT_TRUE(gfx::gpuHas("tex", 4, 4));
    EXPECT_FALSE(gfx::gpuHas("left", 4, 4));
    EXPECT_TRUE(gfx::gpuAsyncBusy("left")) << "kept through the pump after it finished";
    gfx::gpuPumpAsync(100);
    EXPECT_FALSE(gfx::gpuAsyncBusy("left"));
    EXPECT_EQ(gfx::gpuTakeAsync("left"), nullptr);
}

// Still queued behind busy threads, a surface job is withdrawn for the
// caller to paint, and never painted.
TEST_F(GpuTest, QueuedSurfaceJobIsWithdrawn) {
    Log log;
    auto gates = holdAllThreads("gate");
    gfx::gpuPaintSurfaceAsync("halo", 4, 4, logging(log, "halo"));
    const bool taken = gfx::gpuTakeAsync("halo") != nullptr;
    const bool busy = gfx::gpuAsyncBusy("halo");
    for (auto& g : gates) g->release();
    EXPECT_FALSE(taken);
    EXPECT_FALSE(busy);
    ASSERT_TRUE(finished(static_cast<int>(gates.size())));
    gfx::gpuPumpAsync(100);
    for (const std::string& k : log.get()) EXPECT_NE(k, "halo");
}

// A picture with something in every byte: a gradient under a circle.
void paintBusy(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 23, 17);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.2, 0.1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.5, 0.9, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, 11, 8, 6.5, 0, 6.3);
    cairo_set_source_rgba(cr, 1, 1, 0.3, 0.5);
    cairo_fill(cr);
}

// A surface job's picture as bytes, taken once it is finished.
std::vector<unsigned char> takenBytes(const std::string& key) {
    EXPECT_TRUE(waitFor([&] { return gfx::gpuAsyncFinished() >= 1; }));
    cairo_surface_t* s = gfx::gpuTakeAsync(key);
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> bytes(data, data + std::size_t(cairo_image_surface_get_stride(s)) *
                                                     std::size_t(cairo_image_surface_get_height(s)));
    cairo_surface_destroy(s);
    return bytes;
}

// No painter thread to be had (the limit on processes used up after the
// start): each job is painted where it is asked for, at once, and comes
// out as the painters paint it; one of two refused leaves one. Before,
// the refused start threw std::system_error out of the frame.
TEST_F(GpuTest, RefusedPainterThreadsPaintWhereAsked) {
    const std::vector<unsigned char> painted = [] {
        gfx::gpuPaintSurfaceAsync("busy", 23, 17, paintBusy);
        return takenBytes("busy");
    }();
    EXPECT_GE(gfx::gpuAsyncThreads(), 1);
    ASSERT_FALSE(painted.empty());
    gfx::gpuShutdown();
    gfx::gpuInit(renderer_);
    gfx::gpuBeginFrame();
    {
        const platform::RefuseThreads none;
        gfx::gpuPaintSurfaceAsync("busy", 23, 17, paintBusy);
        EXPECT_EQ(gfx::gpuAsyncThreads(), 0);
        EXPECT_EQ(gfx::gpuAsyncFinished(), 1) << "painted before the call returned";
        EXPECT_EQ(takenBytes("busy"), painted);
        gfx::gpuPaintAsync("tex", 8, 8, paintBusy, false);
        EXPECT_EQ(gfx::gpuPumpAsync(6), 1);
        EXPECT_TRUE(gfx::gpuHas("tex", 8, 8));
    }
    if (gfx::gpuPainterThreads(usableThreads()) < 2) return;
    gfx::gpuShutdown();
    gfx::gpuInit(renderer_);
    const platform::RefuseThreads second(1);
    gfx::gpuPaintAsync("tex", 8, 8, paintBusy, false);
    EXPECT_EQ(gfx::gpuAsyncThreads(), 1);
    EXPECT_TRUE(finished(1));
}

class SoftwareAsync : public GpuTest {
protected:
    SoftwareAsync() : GpuTest(gputest::kWinW, gputest::kWinH, SDL_RENDERER_SOFTWARE) {}
};

long minorFaults() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_minflt;
}

// A texture's memory mapped ahead is taken by the upload of its size alone,
// which then meets no fresh page; any other upload leaves it. Each picture
// shows as painted, taken block or not.
TEST_F(SoftwareAsync, ReservedMemoryServesTheUploadOfItsSizeAlone) {
    constexpr int kW = 1024, kH = 1024;
    constexpr long kPages = long(kW) * kH * 4 / 4096;
    struct Case {
        const char* what;
        bool reserve;
        int w, h;
        bool taken;
    };
    const Case cases[] = {
        {.what = "no reserve", .reserve = false, .w = kW, .h = kH, .taken = false},
        {.what = "a small picture", .reserve = true, .w = 16, .h = 16, .taken = false},
        {.what = "a few rows fewer", .reserve = true, .w = kW, .h = kH - 8, .taken = false},
        {.what = "its size", .reserve = true, .w = kW, .h = kH, .taken = true},
    };
    long unreservedFaults = 0;
    int n = 0;
    for (const Case& c : cases) {
        if (c.reserve) {
            gfx::gpuReserveUpload(kW, kH);
            ASSERT_TRUE(waitFor([] { return gfx::gpuUploadReserved(); })) << c.what;
        }
        const std::string key = "pic" + std::to_string(n++);
        gfx::gpuPaintAsync(
            key, c.w, c.h,
            [](cairo_t* cr) {
                cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
                cairo_paint(cr);
            },
            false);
        ASSERT_TRUE(finished(1)) << c.what;
        const long before = minorFaults();
        ASSERT_EQ(gfx::gpuPumpAsync(1), 1) << c.what;
        const long faults = minorFaults() - before;
        if (!c.reserve) unreservedFaults = faults;
        EXPECT_EQ(gfx::gpuUploadReserved(), c.reserve && !c.taken) << c.what;
        if (c.taken) {
            EXPECT_LT(faults, kPages / 8) << c.what;
        }

        clear(0, 0, 0);
        SDL_Texture* tex = gfx::gpuTexture(key, c.w, c.h, nullptr, nullptr);
        ASSERT_NE(tex, nullptr) << c.what;
        const SDL_Rect corner{0, 0, 8, 8};
        SDL_RenderCopy(renderer_, tex, &corner, &corner);
        EXPECT_EQ(pixel(3, 3), 0x336699u) << c.what;
    }
    // Where fresh memory is not mapped page by page, there was no cost to spare.
    if (unreservedFaults < kPages / 2)
        GTEST_SKIP() << "an unreserved upload met only " << unreservedFaults << " faults";
}

// A block mapped ahead whose size nobody asks for again (the screen that
// asked went before its picture came) is freed after a while; one asked
// for again stays.
TEST_F(SoftwareAsync, AReserveNotAskedForAgainGoesBack) {
    const double before = gfx::detail::reserveSecondsFrom(0.2);
    for (const bool askedAgain : {true, false}) {
        SCOPED_TRACE(askedAgain ? "asked again" : "asked once");
        gfx::gpuReserveUpload(256, 256);
        ASSERT_TRUE(waitFor([] { return gfx::gpuUploadReserved(); }));
        for (int i = 0; i < 25; ++i) {
            if (askedAgain) gfx::gpuReserveUpload(256, 256);
            gfx::gpuPumpAsync(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        gfx::gpuPumpAsync(1);
        EXPECT_EQ(gfx::gpuUploadReserved(), askedAgain);
    }
    gfx::detail::reserveSecondsFrom(before);
}

}  // namespace

// Blocks mapped ahead for a size, several at once: a texture SDL makes
// while an offer of its size lives takes one and meets no fresh page; a
// texture of another size, or made with no offer alive, leaves them, and a
// block not taken goes back for the next offer.
TEST_F(SoftwareAsync, OfferedBlocksServeTexturesOfTheirSizeMadeInsideTheOffer) {
    constexpr int kW = 1024, kH = 1024;
    constexpr long kPages = long(kW) * kH * 4 / 4096;
    gfx::gpuReserveUpload(kW, kH, 2);
    // Asked again, the blocks already asked for count.
    gfx::gpuReserveUpload(kW, kH, 2);
    ASSERT_TRUE(waitFor([] { return gfx::gpuUploadReserved(); }));
    struct Case {
        const char* what;
        bool offered;
        int w, h;
        bool taken;
    };
    const Case cases[] = {
        {.what = "no offer alive", .offered = false, .w = kW, .h = kH, .taken = false},
        {.what = "another size", .offered = true, .w = kW, .h = kH - 8, .taken = false},
        {.what = "its size", .offered = true, .w = kW, .h = kH, .taken = true},
        {.what = "its size again", .offered = true, .w = kW, .h = kH, .taken = true},
        {.what = "none left", .offered = true, .w = kW, .h = kH, .taken = false},
    };
    std::vector<SDL_Texture*> made;
    for (const Case& c : cases) {
        if (c.taken) {
            // Both blocks are written by the painters in their own time.
            ASSERT_TRUE(waitFor([] { return gfx::gpuUploadReserved(); })) << c.what;
        }
        const long before = minorFaults();
        std::optional<gfx::GpuReserveOffer> offer;
        if (c.offered) offer.emplace(kW, kH);
        SDL_Texture* tex =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.w, c.h);
        ASSERT_NE(tex, nullptr) << c.what;
        made.push_back(tex);
        const long faults = minorFaults() - before;
        EXPECT_EQ(offer && offer->taken(), c.taken) << c.what;
        offer.reset();
        if (c.taken) {
            EXPECT_LT(faults, kPages / 8) << c.what;
        }

        // The texture works as any other, taken block or not.
        void* px = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(tex, nullptr, &px, &pitch), 0) << c.what;
        for (int y = 0; y < 8; ++y)
            std::fill_n(static_cast<Uint32*>(px) + std::ptrdiff_t(y) * (pitch / 4), 8, 0xFF336699u);
        SDL_UnlockTexture(tex);
        clear(0, 0, 0);
        const SDL_Rect corner{0, 0, 8, 8};
        SDL_RenderCopy(renderer_, tex, &corner, &corner);
        EXPECT_EQ(pixel(3, 3), 0x336699u) << c.what;
    }
    EXPECT_FALSE(gfx::gpuUploadReserved());
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
}
