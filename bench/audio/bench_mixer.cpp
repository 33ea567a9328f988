// The mixer's worst buffer: every slot a beast voice of the three costliest
// models (grains, brass partials, gears), crackling, over a playing song.
#include <benchmark/benchmark.h>

#include <xmmintrin.h>

#include <vector>

#include "audio/audio.h"
#include "audio/music.h"
#include "audio/voice.h"

namespace {

constexpr int kFrames = 1024;

void fillWithBeasts() {
    static const char* const kKeys[3] = {"beast.kraken", "beast.mammoth", "beast.mechaspider"};  // models 9, 11, 16
    for (int i = 0; i < audio::kVoiceSlots; ++i) audio::beastCall(kKeys[i % 3], 300, audio::Call::Death, 1);
    for (int i = 0; i < audio::kVoiceSlots; ++i) audio::voiceSlot(i).crackle = 0.5;
}

void worstBuffer(benchmark::State& state, bool flushDenormals) {
    const unsigned mxcsr = _mm_getcsr();
    if (flushDenormals) _mm_setcsr(mxcsr | 0x8040);  // flush-to-zero and denormals-are-zero
    audio::resetSynth();
    audio::music::reset();
    audio::offlineBegin();
    audio::playSong(audio::Song::FinalBoss);
    std::vector<unsigned char> buf(kFrames * 8);
    int rendered = 0;
    for (auto _ : state) {
        // A death cry lasts 1.9 s: start a fresh set before the first ends.
        if (rendered % 80 == 0) {
            state.PauseTiming();
            fillWithBeasts();
            state.ResumeTiming();
        }
        audio::callback(nullptr, buf.data(), static_cast<int>(buf.size()));
        benchmark::DoNotOptimize(buf.data());
        ++rendered;
    }
    _mm_setcsr(mxcsr);
    state.SetLabel("one 1024-frame buffer (21.3 ms of sound)");
}

void BM_CallbackWorstBuffer(benchmark::State& state) { worstBuffer(state, false); }
void BM_CallbackWorstBufferFlushingDenormals(benchmark::State& state) { worstBuffer(state, true); }
BENCHMARK(BM_CallbackWorstBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallbackWorstBufferFlushingDenormals)->Unit(benchmark::kMillisecond);

// One buffer of music alone, the mixer's usual load between cues.
void BM_CallbackMusicOnly(benchmark::State& state) {
    audio::resetSynth();
    audio::music::reset();
    audio::playSong(audio::Song::StageC);
    std::vector<unsigned char> buf(kFrames * 8);
    for (auto _ : state) {
        audio::callback(nullptr, buf.data(), static_cast<int>(buf.size()));
        benchmark::DoNotOptimize(buf.data());
    }
}
BENCHMARK(BM_CallbackMusicOnly)->Unit(benchmark::kMillisecond);

}  // namespace
