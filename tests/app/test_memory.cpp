// The address space the start check asks for holds the game. A fight from
// a level whose beast dies and falls, with the next level's after it, runs
// under a hard limit of exactly the need the game reported for it: no
// thread is refused, no picture fails, and the peak stays within it. The
// figures of platform/limits.cpp were measured on the same fights; this
// repeats the measurement (the peak is printed) and holds the game to them.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

using apptest::contains;

// The number after `label` in text; -1 when it is not there.
long long numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::stoll(text.substr(at + label.size()));
}

// The first n cores this process may use, as taskset takes them; all of
// them when n is 0.
std::string cores(int n) {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "0";
    std::string list;
    int taken = 0;
    for (int i = 0; i < CPU_SETSIZE && (n == 0 || taken < n); ++i) {
        if (!CPU_ISSET(i, &set)) continue;
        list += (list.empty() ? "" : ",") + std::to_string(i);
        ++taken;
    }
    return list;
}

}  // namespace

TEST(Memory, AFightRunsWithinTheAddressSpaceTheCheckAsksFor) {
    struct Case {
        const char* note;
        int cores;  // 0: all usable
        const char* size;
    };
    const Case cases[] = {
        {.note = "every usable core, 1920x1080", .cores = 0, .size = "1920x1080"},
        {.note = "two cores, 1280x720", .cores = 2, .size = "1280x720"},
    };
    constexpr unsigned long long kMiB = 1 << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const std::string cpus = cores(c.cores);
        // The need, as the game reports it under a roomy limit.
        long long need = -1;
        {
            testsupport::TempDir dir;
            auto o = apptest::headlessShotEnv(dir);
            o.limits = {{RLIMIT_AS, 8192 * kMiB, 8192 * kMiB}};
            const auto r = testsupport::run({"/usr/bin/taskset", "-c", cpus, TM_GAME_BIN, "--size", c.size}, o);
            ASSERT_EQ(r.status, 0) << r.out << r.err;
            need = numberAfter(r.out, "[limits] address space: 8192 MiB allowed, ");
            ASSERT_GT(need, 0) << r.out;
        }
        testsupport::TempDir dir;
        auto o = apptest::autoplayEnv(dir, 90, "play:15");
        o.env["OVMOLTAVEN_BOT"] = std::nullopt;
        o.env["OVMOLTAVEN_AT"] = std::nullopt;
        o.env["OVMOLTAVEN_BOSSTEST"] = "1";
        o.env["OVMOLTAVEN_GEAR"] = "max";
        o.env["OVMOLTAVEN_FIRE"] = "1";
        o.limits = {{RLIMIT_AS, need * kMiB, need * kMiB}};
        // The game as $2..., its output in $1/out.txt; its peak read just
        // before the stop signal, once the second beast is down.
        const std::string script =
            "d=\"$1\"; shift; \"$@\" >\"$d/out.txt\" 2>&1 & pid=$!\n"
            "i=0; until grep -q 'boss\\] down stage 16' \"$d/out.txt\" 2>/dev/null; do\n"
            "  i=$((i+1)); [ $i -gt " + std::to_string(int(1200 * testsupport::kSlowdown)) +
            " ] && break; kill -0 $pid 2>/dev/null || break; sleep 0.05; done\n"
            "grep VmPeak /proc/$pid/status; kill -TERM $pid; wait $pid; echo \"status=$?\"; cat \"$d/out.txt\"\n";
        const auto r = testsupport::run({"/bin/sh", "-c", script, "sh", dir.path(), "/usr/bin/taskset", "-c", cpus,
                                         TM_GAME_BIN, "--size", c.size},
                                        o);
        const long long peakKiB = numberAfter(r.out, "VmPeak:");
        std::printf("[memory] %s: peak %lld MiB of %lld MiB needed\n", c.note, peakKiB >> 10, need);
        EXPECT_TRUE(contains(r.out, "status=0\n")) << r.out;
        EXPECT_TRUE(contains(r.out, "[boss] down stage 15")) << r.out;
        EXPECT_TRUE(contains(r.out, "[boss] down stage 16")) << r.out;
        EXPECT_GT(peakKiB, 0) << r.out;
        EXPECT_LE(peakKiB, need << 10);
        EXPECT_FALSE(contains(r.out, "[threads]")) << r.out;
        EXPECT_FALSE(contains(r.out, "failed")) << r.out;
        EXPECT_FALSE(contains(r.out, "cannot run")) << r.out;
    }
}
