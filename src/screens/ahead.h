// Screens drawn ahead while another one shows: their parts are drawn a part
// a frame on a scratch overlay, so that the caches their first frame would
// fill (sprites on the painter threads, texts, replayed drawings) are full
// when it comes. Main thread; the pixels a screen shows are those it would
// draw itself.
#pragma once

#include <algorithm>
#include <memory>

#include "app/ctx.h"

typedef struct _cairo_surface cairo_surface_t;

namespace screens {

namespace play_screen {
class Play;
}

// An image surface as large as a frame's overlay. The caches key their
// pictures by device size and scale, so a drawing on it fills them as the
// same drawing on the overlay would.
class ScratchOverlay {
public:
    ScratchOverlay() = default;
    ~ScratchOverlay();
    ScratchOverlay(const ScratchOverlay&) = delete;
    ScratchOverlay& operator=(const ScratchOverlay&) = delete;
    // A frame like frame in c (its size, scales, time and pointer, none of
    // its input), drawing on the scratch with the overlay's transformation
    // and font options; the caller destroys c.overlay. made says the
    // scratch is new (the first, or a new window size). False, c as it
    // was, without an image overlay to follow or when no scratch is made.
    bool open(const app::Ctx& frame, app::Ctx& c, bool* made = nullptr);
    // Frees the scratch.
    void release();

private:
    cairo_surface_t* surface_ = nullptr;
};

// The parts drawn ahead so far and their main-thread time, for the log.
struct AheadTally {
    int parts = 0;
    double totalMs = 0, longestMs = 0;
    void add(double ms) {
        ++parts;
        totalMs += ms;
        longestMs = std::max(longestMs, ms);
    }
};

// The first frame of the level the stored run stands at, drawn ahead while
// the map flies to it: the sprites it and then the level ask for are queued
// on the painter threads (not the ground, which the level drops as it
// starts), its texts are painted by the text thread and its HUD's replayed
// drawings kept, so that the level's first frame is as short as the later
// ones. Nothing without a run in progress.
class PlayAhead {
public:
    PlayAhead();
    ~PlayAhead();
    PlayAhead(const PlayAhead&) = delete;
    PlayAhead& operator=(const PlayAhead&) = delete;
    // Draws the next part for a frame like frame; false once all are drawn.
    bool step(const app::Ctx& frame);

private:
    std::unique_ptr<play_screen::Play> play;
    ScratchOverlay scratch;
    bool done = false;
    AheadTally tally;
};

}  // namespace screens
