// The music's hot paths: rendering frames on the audio thread and
// composing a song on the main thread.
#include <benchmark/benchmark.h>

#include "audio/audio.h"
#include "audio/compose.h"
#include "audio/music.h"

namespace {

// One minute of the title song, frame by frame as the mixer asks for it.
void BM_RenderTitleMinute(benchmark::State& state) {
    for (auto _ : state) {
        audio::music::reset();
        audio::playSong(audio::Song::Title);
        float l = 0, r = 0;
        for (int i = 0; i < 60 * 48000; ++i) audio::music::render(&l, &r);
        benchmark::DoNotOptimize(l + r);
    }
    state.SetLabel("60 s of audio per iteration");
}
BENCHMARK(BM_RenderTitleMinute)->Unit(benchmark::kMillisecond);

void BM_Compose(benchmark::State& state) {
    const auto song = static_cast<audio::Song>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(audio::music::compose(song));
}
BENCHMARK(BM_Compose)->DenseRange(1, audio::kSongCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
