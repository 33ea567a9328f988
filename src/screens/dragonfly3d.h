// The bonus tunnel's 3D creatures: the player's dragonfly and the insect
// that flies ahead of it, seen from behind, rebuilt, depth-sorted and drawn
// every frame on the GPU layer (the pipeline is mesh3d.h). Main thread only.
#pragma once

typedef struct _cairo cairo_t;

namespace gfx {

// The pose of a 3D model.
struct Dragonfly3D {
    int level = 0;        // ship upgrade level, drawn clamped to 0..7 (insects ignore it)
    int weapon = 0;       // weapon 0..7: colour of bands, eyes and wings (insects ignore it)
    double time = 0;      // animation clock, seconds (wing beat)
    double bank = 0;      // roll about the forward axis, radians
    double pitch = 0;     // about the right axis, radians
    double spin = 0;      // about the vertical axis, radians
    double offset[3] = {0, 0, 0};  // model units, added after the rotation
};

// The dragonfly with its origin at logical pixel (x, y), `scale` logical
// pixels per model unit there. Nothing without a renderer.
void drawDragonfly3D(const Dragonfly3D& pose, double x, double y, double scale);
// Insect build kind mod 10 (the tunnel passes its world), likewise.
void drawBug3D(int kind, const Dragonfly3D& pose, double x, double y, double scale);

// Sprite painters of the wing textures: "wing3d" (a = level, b = weapon)
// and "bugwing" (a = wing outline kind, b = build).
void paintWing3D(cairo_t* cr, int level, int weapon);
void paintBugWing(cairo_t* cr, int kind, int build);

}  // namespace gfx
