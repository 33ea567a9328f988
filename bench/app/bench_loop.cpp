// The idle frame through the real main loop: the game itself, on SDL's
// dummy video driver with the software renderer, idling on a screen at a
// window size with "OVMOLTAVEN_STATS". From the steady seconds (the first
// two, start-up and first paints, left out) it reports the median per-frame
// milliseconds of the screens ("CPU") and of compositing the overlay and
// presenting ("GPU", on this renderer CPU work as well), the frame rate,
// and the CPU seconds the process spends per second of running: the
// difference between a 3 s and a 9 s run, so start-up cancels out.
// BENCH_GAME_BIN names another build of the game to measure (a before and
// after).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

double childCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec) +
           1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run {
    double cpuSeconds = 0;
    std::vector<double> fps, cpu, gpu;
    std::string log;
};

Run run(const std::string& size, const char* screen, double seconds) {
    testsupport::TempDir dir;
    testsupport::RunOptions o;
    o.env["HOME"] = dir.path();
    o.env["XDG_DATA_HOME"] = dir / "data";
    o.env["SDL_VIDEODRIVER"] = "dummy";
    o.env["SDL_AUDIODRIVER"] = "dummy";
    o.env["SDL_RENDER_DRIVER"] = "software";
    o.env["OVMOLTAVEN_MUTE"] = "1";
    o.env["OVMOLTAVEN_KEEPFOCUS"] = "1";
    o.env["OVMOLTAVEN_STATS"] = "1";
    if (*screen) o.env["OVMOLTAVEN_SCREEN"] = screen;
    o.timeoutSeconds = seconds;
    Run r;
    const double before = childCpuSeconds();
    const char* other = std::getenv("BENCH_GAME_BIN");
    const testsupport::RunResult res =
        testsupport::run({other && *other ? other : TM_GAME_BIN, "--size", size}, o);
    r.cpuSeconds = childCpuSeconds() - before;
    r.log = res.out + res.err;
    std::istringstream lines(r.log);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        double fps = 0, cpu = 0, longest = 0, gpu = 0;
        if (std::sscanf(line.c_str(), "[stats] %lf fps CPU %lf ms (longest %lf) GPU %lf", &fps, &cpu,
                        &longest, &gpu) != 4)
            continue;
        if (++n <= 2) continue;
        r.fps.push_back(fps);
        r.cpu.push_back(cpu);
        r.gpu.push_back(gpu);
    }
    return r;
}

void BM_IdleLoop(benchmark::State& state, const char* screen) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    for (auto _ : state) {
        const Run shortRun = run(size, screen, 3);
        const Run longRun = run(size, screen, 9);
        if (longRun.cpu.empty()) {
            std::fprintf(stderr, "%s\n", longRun.log.c_str());
            state.SkipWithError("no [stats] lines");
            return;
        }
        const double frame = median(longRun.cpu) + median(longRun.gpu);
        state.SetIterationTime(frame / 1000);
        state.counters["screens_ms"] = median(longRun.cpu);
        state.counters["composite_ms"] = median(longRun.gpu);
        state.counters["fps"] = median(longRun.fps);
        state.counters["cpu_s_per_s"] = (longRun.cpuSeconds - shortRun.cpuSeconds) / 6;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_IdleLoop, menu, "")
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
