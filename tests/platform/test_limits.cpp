// The limits the game starts under, fitted by a probe started under each:
// a soft limit the hard one lets rise is raised, and the raised stack holds
// for the main thread and for every thread made after it.
#include <gtest/gtest.h>

#include <sched.h>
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

namespace {

// What the probe printed after "name=" on a line of its own.
std::string field(const std::string& out, const std::string& name) {
    const std::size_t at = ("\n" + out).find("\n" + name + "=");
    if (at == std::string::npos) return "?";
    const std::size_t from = at + name.size() + 1;
    return out.substr(from, out.find('\n', from) - from);
}

unsigned long long usableCores() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? static_cast<unsigned long long>(CPU_COUNT(&set)) : 1;
}

testsupport::RunResult probe(const std::string& kind, unsigned long long addressSpace) {
    testsupport::RunOptions o;
    if (addressSpace) o.limits = {{RLIMIT_AS, addressSpace, addressSpace}};
    return testsupport::run({LIMITS_PROBE, kind}, o);
}

}  // namespace

// The address space asked for follows the renderer: SDL's software
// renderer needs far less than GL through Mesa's llvmpipe. Between the
// two, a GL renderer the environment did not name gives way to the
// software one, while a named one is refused; below the software need the
// start is refused; a limit that is kept keeps malloc to the arenas its
// room holds. Before, every renderer needed 1 GiB and 256 MiB a core:
// under 2 GB on eleven cores "ulimit -v: 1953125 < 3932160".
TEST(Limits, TheAddressSpaceNeedFollowsTheRenderer) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checks' shadow memory cannot start under an address-space limit";
#endif
    const unsigned long long software = std::stoull(field(probe("", 0).out, "need"));
    const unsigned long long gl = std::stoull(field(probe("named-gl", 0).out, "need"));
    ASSERT_LT(software, gl);
    constexpr unsigned long long kKiB = 1024, kArena = 64ULL << 20;
    const unsigned long long between = (software + gl) / 2;
    struct Case {
        const char* kind;
        unsigned long long limit;
        std::string shortfall;
        const char* softwareOnly;
    };
    const Case cases[] = {
        {.kind = "", .limit = 2000000000ULL, .shortfall = "", .softwareOnly = "0"},
        {.kind = "", .limit = between, .shortfall = "", .softwareOnly = "0"},
        {.kind = "gl", .limit = between, .shortfall = "", .softwareOnly = "1"},
        {.kind = "named-gl", .limit = between,
         .shortfall = "ulimit -v: " + std::to_string(between / kKiB) + " < " + std::to_string(gl / kKiB),
         .softwareOnly = "0"},
        {.kind = "", .limit = software - (1 << 20),
         .shortfall = "ulimit -v: " + std::to_string((software - (1 << 20)) / kKiB) + " < " +
                      std::to_string(software / kKiB),
         .softwareOnly = "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " under " + std::to_string(c.limit));
        const auto r = probe(c.kind, c.limit);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(field(r.out, "shortfall"), c.shortfall) << r.out;
        if (!c.shortfall.empty()) continue;
        EXPECT_EQ(field(r.out, "softwareOnly"), c.softwareOnly) << r.out;
        EXPECT_EQ(std::stoull(field(r.out, "need")), *c.softwareOnly == '1' || !*c.kind ? software : gl);
        // As many as the room above the need holds; no cap where that is
        // glibc's own eight a core or more.
        const unsigned long long need = std::stoull(field(r.out, "need"));
        const unsigned long long arenas = 1 + (c.limit - need) / kArena;
        EXPECT_EQ(field(r.out, "arenas"), std::to_string(arenas >= 8 * usableCores() ? 0 : arenas)) << r.out;
    }
}
