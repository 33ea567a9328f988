#include "audio/audio.h"

#include <algorithm>

#include "audio/music.h"

namespace audio {

// stub: no device, no synthesiser; the music renders only offline.
void init() {}
void setMasterVolume(double) {}
void setMusicVolume(double) {}
void shutdown() {}

void playSong(Song song) { music::request(song); }

double songTime(Song song) { return music::elapsed(song); }

Song songForStage(int world) {
    return static_cast<Song>(static_cast<int>(Song::StageA) + std::clamp(world, 0, 9));
}

Song songForTunnel(int world) {
    return static_cast<Song>(static_cast<int>(Song::Tunnel0) + std::clamp(world, 0, 9));
}

}  // namespace audio
