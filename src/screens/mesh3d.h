// The bonus tunnel's small software 3D pipeline, behind the dragonfly and
// the insects of dragonfly3d.h. A model is built on the CPU from three
// primitives (lit ellipsoids, flat limbs, textured wing sheets); each
// becomes screen-space triangles with per-vertex colours, and the list is
// sorted far to near and drawn through the renderer's geometry call. There
// is no depth buffer, no clipping beyond a near plane and no back-face
// culling: the painter's order decides what covers what.
//
// Model space: x to the model's right, y up, z forward (into the screen).
// The camera sits behind and above the model, at (0, 62, -150), looking at
// its origin; the origin lands at (screenX, screenY) logical pixels and one
// model unit there spans `scale` logical pixels. A point less than 8 units
// in front of the eye is behind the near plane.
//
// Threads: the builders are pure and write only into the list their Ctx
// points at; flush draws and is main-thread only. Nothing here keeps state
// except the reused scratch buffers, which are thread-local.
#pragma once

#include <SDL.h>

#include <vector>

namespace gfx {
struct Dragonfly3D;
}

namespace gfx::mesh3d {

struct V3 {
    double x = 0, y = 0, z = 0;
};

// One triangle ready for drawing.
struct Tri {
    SDL_Vertex v[3];       // device pixels, colour, texture coordinates
    double depth;          // sort key: larger is farther
    SDL_Texture* texture;  // null: untextured
};

// How one model is placed; filled from its pose by makeCtx.
struct Ctx {
    double cosBank = 1, sinBank = 0;    // roll about the forward axis
    double cosPitch = 1, sinPitch = 0;  // about the right axis
    double cosSpin = 1, sinSpin = 0;    // about the vertical axis
    V3 offset;                          // model units, added after the rotation
    double screenX = 0, screenY = 0;    // logical pixels of the model origin
    double scale = 1;                   // logical pixels per model unit at the origin
    double pixelScale = 1;              // device pixels per logical pixel
    std::vector<Tri>* tris = nullptr;   // the list the primitives append to
};

Ctx makeCtx(const Dragonfly3D& pose, double x, double y, double scale, double pixelScale,
            std::vector<Tri>* tris);

// A model point turned by bank, pitch and spin, then moved by the offset;
// rotate leaves the offset out (normals).
V3 transform(const Ctx& ctx, V3 p);
V3 rotate(const Ctx& ctx, V3 n);

// A world point on the screen in device pixels; visible is false behind the
// near plane (x and y are then meaningless).
struct Projected {
    float x = 0, y = 0;
    double depth = 0;
    bool visible = false;
};
Projected project(const Ctx& ctx, V3 world);

// Vertex lighting of colour rgb at world position p with unit normal n:
// diffuse from a fixed light above-left-behind, a specular highlight of
// strength spec, a rim toward the silhouette; glow 0..1 fades toward the
// colour's own light.
SDL_Color shade(unsigned rgb, V3 n, V3 p, double spec, double glow);

// The primitives; lengths in model units, angles in radians.
// A lit ellipsoid on a rings x segments grid; cells touching a vertex
// behind the near plane are left out.
void ellipsoid(const Ctx& ctx, V3 centre, V3 radii, unsigned rgb, double spec, int rings, int segments,
               double glow);
// A flat unlit band from a to b, `width` wide; nothing when either end is
// behind the near plane.
void limb(const Ctx& ctx, V3 a, V3 b, double width, unsigned rgb);
// A textured wing sheet of 56 size units from root to tip, bent up by flap
// and swept back by sweep; side is +1 right, -1 left. Dropped whole when
// any of its vertices is behind the near plane.
void wing(const Ctx& ctx, SDL_Texture* texture, V3 root, double size, double side, double flap,
          double sweep);

// Sorts the list far to near (it stays sorted) and draws it with one
// geometry call per run of triangles of one texture. Returns the calls made.
// On SDL's CPU renderer, outside a recording, the runs are drawn by
// fillOpaque and blitTextured.
int flush(SDL_Renderer* renderer, std::vector<Tri>& tris);
// Opaque untextured triangles (device pixels, three vertices each) filled
// into the window as SDL's CPU renderer fills them blended, pixel for
// pixel (gfx::gpuFillTriangles). False, with nothing drawn, when SDL must
// draw them: another renderer or a render target, a translucent vertex, a
// vertex 4096 pixels or more from the origin, or a pair SDL would draw as
// a rectangle.
bool fillOpaque(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);
// Textured triangles, each of one colour, blended into the window as SDL's
// CPU renderer blends them, likewise (gfx::gpuBlitTriangles); false, with
// nothing drawn, when SDL must: as above, or a texture that is not a
// streaming ARGB8888 one, blended or added, with no colour or alpha of its
// own.
bool blitTextured(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);

// The models, appended to ctx.tris (time in seconds drives the wings).
// The dragonfly at ship level 0..7 (others clamped) with weapon colour;
// wings is its wing texture.
void buildDragonfly(const Ctx& ctx, int level, int weapon, double time, SDL_Texture* wings);
// Insect build kind mod 10 (negative kinds wrap); wings[p] is the texture
// of wing pair p (see bugWingKind).
void buildBug(const Ctx& ctx, int kind, double time, SDL_Texture* const wings[2]);
// Build number 0..9 of any kind.
int bugBuild(int kind);
// The wing outline kind of a build's pair 0 or 1; -1 when it has no such pair.
int bugWingKind(int build, int pair);

}  // namespace gfx::mesh3d
