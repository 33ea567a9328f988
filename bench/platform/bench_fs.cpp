/*
 * Times reading a 4 KiB or 200 KiB temporary file whole, written before the loop and removed after
 * it.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/fs.h"

// A settings-sized file read whole, the store's common case.
static void BM_ReadFile(benchmark::State& state) {
    // A writable array, not a literal pointer, because mkstemp replaces the X's in place.
    char path[] = "/tmp/tmbench.XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("mkstemp");
        return;
    }
    close(fd);
    platform::fs::writeFile(path, std::string(static_cast<size_t>(state.range(0)), 'x'));
    std::string out;
    for (auto _ : state) {
        platform::fs::readFile(path, &out);
        benchmark::DoNotOptimize(out.data());
    }
    std::remove(path);
}
BENCHMARK(BM_ReadFile)->Arg(4 << 10)->Arg(200 << 10);
