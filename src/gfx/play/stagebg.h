// The scrolling stage ground under a level, its two parallax layers and the
// mood overlay of the level's place in its world. World indices are those
// of the stage (stage / 10); a level is 0..99. Main thread only, but for the
// tile jobs, which run on the painter threads.
#pragma once

#include "art/ground/ground.h"
#include "gfx/core/view.h"
#include "gfx/gpu/gpu.h"

namespace gfx {

// The ground tiles under the field at this scroll, over the world's base
// colour. Tile i covers stage distance 400 i .. 400 i + 400 and is painted
// in the background ("bg:<level>:<i>:<device width>"); the visible tiles
// are asked for first, three more ahead, and a tile is drawn once ready.
void drawStageGround(const View& v, int world, int level, double scroll);
// Forgets every tile texture and queued tile job ("bg:") and the lake
// pictures with theirs; the play screen calls it when a level begins and
// whenever the View scale changes.
void dropStageTiles();
// True when every visible tile is cached at v's size.
bool stageTilesReady(const View& v, int level, double scroll);
// Clouds, streaks and sparks under the foes and clouds over them.
void drawStageLowLayer(const View& v, int world, double scroll);
void drawStageHighLayer(const View& v, int world, double scroll);
// The mood of a level, 0..9 (its place in the world; above 8 the last
// stand); time in seconds.
void drawMood(const View& v, int world, int mood, double time);

// The first and last tile under the field at this scroll, 40 units
// beyond its edges included.
int firstVisibleTile(double scroll);
int lastVisibleTile(double scroll);
// The ground painter of a world (clamped to 0..9).
GroundPainter groundPainter(int world);
// The painter-thread job of one tile at View scale `scale`: it scales its
// context to field units and calls paint(cr, level, tile, field units per
// device pixel). Holds copies of its arguments only.
AsyncPainter stageTileJob(GroundPainter paint, int level, int tile, double scale);
// Tiles the scroll has passed are dropped as it goes; off keeps them until
// dropStageTiles (to measure what that saves).
void setDropPassedTiles(bool on);

}  // namespace gfx
