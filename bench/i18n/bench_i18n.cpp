// Screens call T for every label of every frame; this is its cost.
#include <benchmark/benchmark.h>

#include "i18n/i18n.h"
#include "i18n/i18n_data.h"

namespace {

void BM_T_everyKey(benchmark::State& state) {
    i18n::setLanguage("de");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(i18n::T(i18n_data::KEYS[i]));
        // Wraps by hand, so successive passes walk the whole key table and the index stays below
        // kKeyCount however many iterations run.
        if (++i == i18n_data::kKeyCount) i = 0;
    }
}
BENCHMARK(BM_T_everyKey);

void BM_T_missingKey(benchmark::State& state) {
    i18n::setLanguage("de");
    for (auto _ : state) benchmark::DoNotOptimize(i18n::T("menu.playx"));
}
BENCHMARK(BM_T_missingKey);

void BM_setLanguage(benchmark::State& state) {
    for (auto _ : state) {
        // The same code is set every time, so each pass after the first switches from zh_Hant_TW
        // to itself.
        i18n::setLanguage("zh_Hant_TW");
        benchmark::DoNotOptimize(i18n::effectiveLanguage().data());
    }
}
BENCHMARK(BM_setLanguage);

}  // namespace
