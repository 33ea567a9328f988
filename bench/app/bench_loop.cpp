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
//
// The level start: the first level played from its first frame at a window
// size for 10 s, the frame-time distribution of its first 5 s from the
// once-a-second lines: frames over 33 ms (two vsyncs), frames that painted
// more than 4 ms on the main thread, the longest such painting, and the
// same counts after the first second. Builds without the "[frames]" line
// report -1 for the painting counts.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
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

Run run(const std::string& size, const char* screen, double seconds,
        const std::map<std::string, std::string>& extra = {}) {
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
    for (const auto& [k, v] : extra) o.env[k] = v;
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

// Per second of the run: [stats] longest CPU frame; [frames] slow frames,
// painting frames and the longest main-thread painting (-1 when absent).
struct Second {
    double longest = 0;
    int slow = -1, painting = -1;
    double paintLongest = -1;
};

std::vector<Second> seconds(const std::string& log) {
    std::vector<Second> out;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        double fps = 0, cpu = 0, longest = 0;
        if (std::sscanf(line.c_str(), "[stats] %lf fps CPU %lf ms (longest %lf)", &fps, &cpu, &longest) == 3) {
            out.push_back({.longest = longest});
            continue;
        }
        int slow = 0, painting = 0;
        double paintLongest = 0;
        if (!out.empty() &&
            std::sscanf(line.c_str(), "[frames] %d over 33 ms %d painting over 4 ms (longest %lf", &slow,
                        &painting, &paintLongest) == 3) {
            out.back().slow = slow;
            out.back().painting = painting;
            out.back().paintLongest = paintLongest;
        }
    }
    return out;
}

void BM_LevelStart(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    for (auto _ : state) {
        const Run r = run(size, "play:1", 10, {{"OVMOLTAVEN_GOD", "1"}, {"OVMOLTAVEN_FIRE", "1"}});
        const std::vector<Second> s = seconds(r.log);
        if (s.size() < 5) {
            std::fprintf(stderr, "%s\n", r.log.c_str());
            state.SkipWithError("fewer than five [stats] lines");
            return;
        }
        double longest = 0, longestLater = 0, paintLater = -1;
        int slow = 0, slowLater = 0, painting = 0, paintingLater = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            longest = std::max(longest, s[i].longest);
            slow += s[i].slow;
            painting += s[i].painting;
            if (i == 0) continue;
            longestLater = std::max(longestLater, s[i].longest);
            slowLater += s[i].slow;
            paintingLater += s[i].painting;
            paintLater = std::max(paintLater, s[i].paintLongest);
        }
        state.SetIterationTime(longestLater / 1000);
        state.counters["longest_ms"] = longest;
        state.counters["longest_after_1s_ms"] = longestLater;
        state.counters["over_33ms"] = s[0].slow < 0 ? -1 : slow;
        state.counters["over_33ms_after_1s"] = s[0].slow < 0 ? -1 : slowLater;
        state.counters["painting_over_4ms"] = s[0].slow < 0 ? -1 : painting;
        state.counters["painting_over_4ms_after_1s"] = s[0].slow < 0 ? -1 : paintingLater;
        state.counters["paint_longest_after_1s_ms"] = paintLater;
    }
}

BENCHMARK_CAPTURE(BM_IdleLoop, menu, "")
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LevelStart)->Args({1920, 1080})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
