// The audio device, the voice slots and the mixer that SDL calls on its
// audio thread (or the caller of an offline render).
#include "audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "audio/music.h"
#include "audio/voice.h"
#include "platform/log.h"

namespace audio {

namespace {

struct State {
    SDL_AudioDeviceID device = 0;  // 0 while none is open
    bool offline = false;          // voices may start without a device
    std::uint32_t rng = 0x12345678;  // the noise generator, mixing thread only
    std::atomic<float> sfxVolume{0.8f};
    std::atomic<float> musicVolume{0.5f};
    std::atomic<bool> sfxPaused{false};
    Voice voices[kVoiceSlots];
    double smooth[2] = {0, 0};  // output smoother, left and right
};

State g;

// Sounds that belong to menus and tallies, which run while play is paused.
bool playsWhilePaused(int kind) { return kind == Voice::Tally || kind == Voice::Buy || kind == Voice::Tick; }

// First free slot; when all are busy the oldest voice, the lower slot on a tie.
Voice& chooseSlot() {
    for (Voice& v : g.voices) {
        if (v.kind == Voice::Free) return v;
    }
    int best = 0;
    double oldest = -1;
    for (int i = 0; i < kVoiceSlots; ++i) {
        if (g.voices[i].age > oldest) {
            oldest = g.voices[i].age;
            best = i;
        }
    }
    return g.voices[best];
}

void mix(float* out, int frames) {
    const double sfxVolume = g.sfxVolume.load();
    const double musicVolume = g.musicVolume.load();
    const double duck = g.sfxPaused.load() ? 0.35 : 1.0;
    for (int i = 0; i < frames; ++i) {
        double sfxL = 0, sfxR = 0;
        for (Voice& v : g.voices) {
            if (v.kind != Voice::Free && !voiceSample(v, sfxL, sfxR)) v.kind = Voice::Free;
        }
        float musicL = 0, musicR = 0;
        music::render(&musicL, &musicR);
        // Effects are soft-clipped on their own bus, the sum smoothed and
        // clipped again, so the output never leaves +-0.97.
        const double x[2] = {std::tanh(0.9 * sfxL) * sfxVolume + musicL * musicVolume * duck,
                             std::tanh(0.9 * sfxR) * sfxVolume + musicR * musicVolume * duck};
        for (int c = 0; c < 2; ++c) {
            g.smooth[c] += 0.55 * (x[c] - g.smooth[c]);
            out[2 * i + c] = static_cast<float>(0.97 * std::tanh(0.95 * g.smooth[c]));
        }
    }
}

float clampVolume(double v) { return v < 0 ? 0.0f : v > 1 ? 1.0f : static_cast<float>(v); }

}  // namespace

void callback(void*, unsigned char* stream, int len) {
    if (len < 8) return;
    mix(reinterpret_cast<float*>(stream), len / 8);
}

Claim::Claim(int kind, double gain, double param) {
    if (g.device == 0 && !g.offline) return;
    if (g.sfxPaused.load() && !playsWhilePaused(kind)) return;
    if (g.device != 0) {
        SDL_LockAudioDevice(g.device);
        locked_ = g.device;
    }
    voice = &chooseSlot();
    *voice = Voice{};
    voice->kind = kind;
    voice->gain = gain;
    voice->param = param;
}

Claim::~Claim() {
    if (locked_ != 0) SDL_UnlockAudioDevice(locked_);
}

double noise() {
    std::uint32_t x = g.rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    g.rng = x;
    return (x & 0xFFFFFF) * (1.0 / (1 << 23)) - 1;
}

Voice& voiceSlot(int i) { return g.voices[std::clamp(i, 0, kVoiceSlots - 1)]; }

void resetSynth() {
    g.offline = false;
    g.rng = 0x12345678;
    g.sfxVolume.store(0.8f);
    g.musicVolume.store(0.5f);
    g.sfxPaused.store(false);
    std::fill(std::begin(g.voices), std::end(g.voices), Voice{});
    g.smooth[0] = g.smooth[1] = 0;
}

void init() {
    if (g.device != 0) return;
    // The program starts SDL without its audio part, so a muted game never
    // touches the sound system.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::logError("audio", "no sound: %s", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = callback;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    g.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (g.device == 0) {
        platform::logError("audio", "no device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    platform::logInfo("audio", "device open: %d Hz, %d channels, driver %s", obtained.freq, obtained.channels,
                      driver ? driver : "?");
    SDL_PauseAudioDevice(g.device, 0);
}

void shutdown() {
    if (g.device == 0) return;
    SDL_CloseAudioDevice(g.device);
    g.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void setMasterVolume(double v) { g.sfxVolume.exchange(clampVolume(v)); }
void setMusicVolume(double v) { g.musicVolume.exchange(clampVolume(v)); }
void pauseSfx(bool on) { g.sfxPaused.exchange(on); }

void offlineBegin() { g.offline = true; }

bool offlineRender(float* out, int frames) {
    if (frames <= 0) return true;
    if (g.device != 0) {
        // The device's callback would mix the same voices at the same time.
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
        platform::logError("audio", "offline render refused: a device is open");
        return false;
    }
    mix(out, frames);
    return true;
}

void playSong(Song song) { music::request(song); }

double songTime(Song song) { return music::elapsed(song); }

Song songForStage(int world) {
    return static_cast<Song>(static_cast<int>(Song::StageA) + std::clamp(world, 0, 9));
}

Song songForTunnel(int world) {
    return static_cast<Song>(static_cast<int>(Song::Tunnel0) + std::clamp(world, 0, 9));
}

}  // namespace audio
