// The music player: renders the prepared tracks of one song frame by frame
// at 48000 frames a second, fades between songs, and publishes the playing
// song's clock for the tunnel screen.
//
// Threads: request() on the main thread (it composes there, then hands the
// song number over with release); render() on the audio thread, or on the
// thread of an offline render while no device plays; elapsed() from any
// thread (song and seconds are published as one atomic word).
#pragma once

#include <cstdint>

#include "audio/audio.h"

namespace audio::music {

// Composes the song if needed and asks the player to switch to it. Asking
// for the playing song keeps it playing (and fades it back in when another
// request had begun to fade it out).
void request(Song song);
// The song last asked for.
Song current();
// Seconds played of that song at its last publication (every 64 frames),
// -1 when the publication belongs to another song or none was made.
double elapsed(Song song);
// Adds one stereo frame of music, faded, to *left and *right.
void render(float* left, float* right);

// What the player is doing; read it only on the rendering thread.
struct PlayerState {
    int playing = 0;        // song rendered
    double pos = 0;         // steps within the arrangement
    double beats = 0;       // steps since the song started, across loops
    double gain = 1;        // fade gain
    double target = 1;      // where the fade gain is heading
    double kickPhase = 0;   // cycles of the kick oscillator
    bool stopped = false;   // a song that plays once has ended
    std::int64_t frames = 0;  // frames rendered of the playing song
};
PlayerState inspect();
// Back to the start: silence, nothing asked for or published. For tests and
// offline renders; never while another thread renders.
void reset();

}  // namespace audio::music
