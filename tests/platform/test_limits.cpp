// The limits the game starts under, fitted by a probe started under each:
// a soft limit the hard one lets rise is raised, and the raised stack holds
// for the main thread and for every thread made after it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>

#include "support/subprocess.h"

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

// Started on a 64 KiB stack that may grow: the probe raises it and then
// goes 2 MiB deep on the main thread and on a new one. Before the raise
// reached new threads, they kept the 64 KiB glibc took from the limit at
// start; without the raise, the main thread overflowed at once.
TEST(Limits, ARaisedStackHoldsForEveryThread) {
    testsupport::RunOptions o;
    o.limits = {{RLIMIT_STACK, 64 * 1024, testsupport::RunOptions::kKeepHard}};
    const auto r = testsupport::run({LIMITS_PROBE}, o);
    ASSERT_FALSE(r.signaled) << r.status << "\n" << r.out << r.err;
    EXPECT_TRUE(has(r.out, "raised=ulimit -s raised from 64 to 8192\n")) << r.out;
    EXPECT_TRUE(has(r.out, "shortfall=\n")) << r.out;
    EXPECT_TRUE(has(r.out, "main=2048\n")) << r.out;
    EXPECT_TRUE(has(r.out, "thread=2048\n")) << r.out;
}

// A hard limit below the need is said, not raised past.
TEST(Limits, AHardLimitBelowTheNeedIsTheShortfall) {
    struct Case {
        int resource;
        unsigned long long value;
        const char* said;
    };
    const Case cases[] = {
        {RLIMIT_STACK, 512 * 1024, "shortfall=ulimit -s: 512 < 1024\n"},
        {RLIMIT_NOFILE, 64, "shortfall=ulimit -n: 64 < 128\n"},
        {RLIMIT_FSIZE, 4096, "shortfall=ulimit -f: 4 < 1024\n"},
    };
    for (const Case& c : cases) {
        testsupport::RunOptions o;
        o.limits = {{c.resource, c.value, c.value}};
        const auto r = testsupport::run({LIMITS_PROBE}, o);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_TRUE(has(r.out, c.said)) << r.out;
    }
}
