// What one save and one load cost besides the disk: encoding, sealing,
// opening and decoding a full progress record (every skill owned, a full
// score table, a run in progress).
#include <benchmark/benchmark.h>

#include "game/skills.h"
#include "store/save_crypt.h"
#include "store/store.h"

namespace {

// All four benchmarks take their input from here and build it before their timed loops, so its
// cost stays out of the figures.
game::Progress fullProgress() {
    game::Progress p;
    p.credits = 123456;
    p.creditsTotal = 999999;
    for (const auto& s : game::skills()) p.skillRanks.push_back(s.maxRank);
    // Scores fall from 1000000 to 999991, so the ten rows are distinct and already in descending
    // order.
    for (int i = 0; i < 10; ++i) p.scores.push_back({1000000 - i, 50, 1, 2, 1700000000, "ABC"});
    p.runActive = true;
    p.runStage = 57;
    return p;
}

void BM_encodeProgress(benchmark::State& state) {
    const game::Progress p = fullProgress();
    for (auto _ : state) benchmark::DoNotOptimize(store::encodeProgress(p));
}

void BM_decodeProgress(benchmark::State& state) {
    const std::string text = store::encodeProgress(fullProgress());
    game::Progress p;
    // The same p goes into every pass, so from the second on the decoder writes to a record that
    // an earlier pass was given.
    for (auto _ : state) benchmark::DoNotOptimize(store::decodeProgress(text, &p));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

void BM_saveEncrypt(benchmark::State& state) {
    const std::string text = store::encodeProgress(fullProgress());
    for (auto _ : state) benchmark::DoNotOptimize(platform::saveEncrypt(text));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

void BM_saveDecrypt(benchmark::State& state) {
    const std::string sealed = platform::saveEncrypt(store::encodeProgress(fullProgress()));
    std::string plain;
    for (auto _ : state) benchmark::DoNotOptimize(platform::saveDecrypt(sealed, &plain));
    // Throughput counts sealed bytes here but plain text bytes in BM_saveEncrypt, so compare the
    // two by time per iteration.
    state.SetBytesProcessed(state.iterations() * std::int64_t(sealed.size()));
}

}  // namespace

// With no unit set, times come out in nanoseconds, the library's default.
BENCHMARK(BM_encodeProgress);
BENCHMARK(BM_decodeProgress);
BENCHMARK(BM_saveEncrypt);
BENCHMARK(BM_saveDecrypt);
