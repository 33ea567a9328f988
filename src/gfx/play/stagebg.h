// The scrolling stage ground under a level, its two parallax layers and the
// mood overlay of the level's place in its world. World indices are those
// of the stage (stage / 10); a level is 0..99. Main thread only.
#pragma once

#include "gfx/core/view.h"

namespace gfx {

// The ground tiles under the field at this scroll, over the world's base
// colour.
void drawStageGround(const View& v, int world, int level, double scroll);
// Forgets every tile texture and queued tile job ("bg:"); the play screen
// calls it when a level begins and whenever the View scale changes.
void dropStageTiles();
// True when every visible tile is cached at v's size.
bool stageTilesReady(const View& v, int level, double scroll);
// Clouds, streaks and sparks under the foes and clouds over them.
void drawStageLowLayer(const View& v, int world, double scroll);
void drawStageHighLayer(const View& v, int world, double scroll);
// The mood of a level, 0..9 (its place in the world; above 8 the last
// stand); time in seconds.
void drawMood(const View& v, int world, int mood, double time);

}  // namespace gfx
