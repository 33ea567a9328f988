// The start-up cost of the crash reporter's system record on this machine.
// The benchmark binary belongs to no package, so on a dpkg system every
// ".list" file is searched, twice (header and system lines).
#include <benchmark/benchmark.h>

#include "crash/ovcrash.h"
#include "crash/ovcrash_detail.h"

namespace {

void BM_RecordSystemUnpackaged(benchmark::State& state) {
    ovcrash::App app;
    app.id = "ovtarnwickmoltaven";
    ovcrash::detail::set_app(app);
    for (auto _ : state) ovcrash::record_system();
    state.SetLabel(ovcrash::package_line());
}
BENCHMARK(BM_RecordSystemUnpackaged)->Unit(benchmark::kMillisecond);

}  // namespace
