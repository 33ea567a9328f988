// The statistics switch is read once per process, so each setting runs in a
// child process of this test binary.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "gfx/gpu/gpu.h"
#include "support/subprocess.h"
#include "test_gpu_fixture.h"

namespace {

using namespace std::chrono_literals;

void slowPainter(cairo_t*, void*) { std::this_thread::sleep_for(5ms); }
void fastPainter(cairo_t*, void*) {}

// The child, run only on request: paints a slow and a fast picture and
// prints three reports.
class StatsChild : public gputest::GpuTest {};

TEST_F(StatsChild, DISABLED_Run) {
    gfx::gpuTexture("slow", 64, 64, slowPainter, nullptr);
    gfx::gpuTexture("fast", 64, 64, fastPainter, nullptr);
    std::printf("report:%s|\n", gfx::profReport().c_str());
    for (int ms : {2, 4}) {
        gfx::profBegin("zeta");
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        gfx::profEnd("zeta");
    }
    gfx::profBegin("alpha");
    gfx::profEnd("alpha");
    std::printf("report:%s|\n", gfx::profReport().c_str());
    std::printf("report:%s|\n", gfx::profReport().c_str());
    std::fflush(stdout);
}

testsupport::RunResult runChild(std::optional<std::string> stats) {
    testsupport::RunOptions o;
    o.env["OVMOLTAVEN_STATS"] = stats;
    o.timeoutSeconds = 60;
    // The child execs this very binary again.
    return testsupport::run({"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=StatsChild.DISABLED_Run"}, o);
}

int count(const std::string& s, const std::string& what) {
    int n = 0;
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// The line of a "[malen]" report for the key, or empty.
std::string malenLine(const std::string& err, const std::string& key) {
    const std::string head = "[malen] " + key;
    const auto p = err.find(head);
    if (p == std::string::npos) return {};
    return err.substr(p, err.find('\n', p) - p);
}

TEST(Stats, SlowPaintsAndProfileAreReportedWhenOn) {
    // The switch counts as on when set at all, even to an empty value.
    for (const std::string value : {"1", ""}) {
        const auto r = runChild(value);
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(count(r.err, "[malen]"), 1) << r.err;
        // "%-14s %4dx%-4d %6.1f ms" with a paint of at least 5 ms.
        const std::string line = malenLine(r.err, "slow");
        const std::string head = "[malen] slow             64x64   ";
        ASSERT_EQ(line.substr(0, head.size()), head) << r.err;
        const std::string ms = line.substr(head.size());
        double v = 0;
        char unit[8] = {};
        EXPECT_EQ(ms.size(), 9u) << ms;
        ASSERT_EQ(std::sscanf(ms.c_str(), "%lf %7s", &v, unit), 2) << ms;
        EXPECT_STREQ(unit, "ms");
        EXPECT_GE(v, 5.0);
        EXPECT_EQ(ms[ms.size() - 5], '.') << "one decimal";

        // A mean of sleeps of at least 2 and 4 ms, then reset.
        const std::string first = "report:|\nreport: alpha ";
        const auto p = r.out.find(first);
        ASSERT_NE(p, std::string::npos) << r.out;
        double alpha = -1, zeta = -1;
        ASSERT_EQ(std::sscanf(r.out.c_str() + p + first.size(), "%lf zeta %lf|", &alpha, &zeta), 2)
            << r.out;
        EXPECT_GE(zeta, 2.95);
        EXPECT_NE(r.out.find("|\nreport:|\n", p + first.size()), std::string::npos) << r.out;
    }
}

TEST(Stats, NothingIsReportedWhenOff) {
    const auto r = runChild(std::nullopt);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(count(r.err, "[malen]"), 0) << r.err;
    EXPECT_EQ(count(r.out, "report:|\n"), 3) << r.out;
}

}  // namespace
