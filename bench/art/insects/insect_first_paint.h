// First paints of a world's fifteen insect bodies as a cache miss on the
// main thread pays them (art/first_paint.h): each body at the play size of
// a 1080-line window (density 1.35) and as a mid-boss (2.4 times that), at
// device scale 1 and 2. Benchmarks are named
// "BM_InsectFirstPaint/W<world+1>-<role><tier>/<play|boss>/<device scale>",
// so --benchmark_filter='W1-' picks world 0. SummaryReporter prints, after
// the usual table, each world's total and worst five per size and device
// scale, and names every play-size body over a quarter frame (4 ms) at
// device scale 2. The summary counts CPU time: on this shared machine the
// real time carries the waits of other programs' builds.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "art/first_paint.h"
#include "art/insects/look.h"

namespace insectfirst {

constexpr double kBossScale = 2.4;
constexpr double kBudgetMs = 4;  // a quarter of a 60 Hz frame

using LookFn = gfx::InsectLook (*)(int);

inline std::string label(int world, int index) {
    static const char* const kRoles[] = {"L", "F", "H", "S", "G"};
    return "W" + std::to_string(world + 1) + "-" + kRoles[index % 5] + std::to_string(index / 5);
}

// Registers the first paint of each of the world's fifteen bodies.
inline void registerWorld(int world, LookFn looks) {
    for (int index = 0; index < 15; ++index)
        for (bool boss : {false, true}) {
            const std::string name = "BM_InsectFirstPaint/" + label(world, index) + (boss ? "/boss" : "/play");
            const double density = firstpaint::kViewScale * (boss ? kBossScale : 1);
            benchmark::RegisterBenchmark(name.c_str(),
                                         [looks, index, density](benchmark::State& state) {
                                             const gfx::InsectLook look = looks(index);
                                             firstpaint::run(state, look.paint, look.a, look.b, look.size, density);
                                         })
                ->Arg(1)
                ->Arg(2)
                ->Unit(benchmark::kMillisecond);
        }
}

// The console table, then per world, size and device scale the total of
// the fifteen first paints and the worst five (mean CPU time, ms).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that the summary lines of a piped or
    // logged run start clean.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            // "BM_InsectFirstPaint/W1-L0/play/2"
            const std::string name = r.benchmark_name();
            const std::size_t a = name.find('/'), b = name.find('/', a + 1);
            if (a == std::string::npos || b == std::string::npos) continue;
            const std::string body = name.substr(a + 1, b - a - 1);
            const std::string group = body.substr(0, body.find('-')) + " " + name.substr(b + 1);
            Sample& s = groups_[group][body];
            s.ms += r.GetAdjustedCPUTime();
            ++s.n;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [group, bodies] : groups_) {
            std::vector<std::pair<double, std::string>> times;
            double total = 0;
            for (const auto& [body, s] : bodies) {
                times.emplace_back(s.ms / s.n, body);
                total += s.ms / s.n;
            }
            std::sort(times.rbegin(), times.rend());
            std::printf("[bench] %s: %zu bodies, total %.2f ms; worst:", group.c_str(), times.size(), total);
            for (std::size_t i = 0; i < std::min<std::size_t>(5, times.size()); ++i)
                std::printf(" %s %.2f", times[i].second.c_str(), times[i].first);
            std::printf("\n");
            if (group.find("play/2") != std::string::npos)
                for (const auto& [ms, body] : times)
                    if (ms > kBudgetMs) std::printf("[bench] %s over %.0f ms at play size, device scale 2: %.2f ms\n",
                                                    body.c_str(), kBudgetMs, ms);
        }
        std::fflush(stdout);
    }

private:
    struct Sample {
        double ms = 0;
        int n = 0;
    };
    std::map<std::string, std::map<std::string, Sample>> groups_;
};

// main() of an insect benchmark: the worlds registered, then the run.
inline int runMain(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace insectfirst
