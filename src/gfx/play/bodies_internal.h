// What the foe drawers of this directory share (not part of the module's
// interface): the halo textures of the body drawing, the blink visibility,
// the low-health glow and the drawers of the beast branch and of parts,
// satellites, minions and statues. Main thread only.
#pragma once

#include <SDL.h>

#include "game/vec2.h"
#include "gfx/core/view.h"

namespace game {
struct Enemy;
class World;
}

namespace gfx {

// The halos of the body drawing, painted at 40/64 of the field density
// whatever size they are drawn at; the ring at 160/128.
SDL_Texture* bodyLight(const View& v);
SDL_Texture* bodyGlow(const View& v);
SDL_Texture* bodyRing(const View& v);

// Visibility 0..1 of a blinking beast: fading out over 1.2 s, unseen to
// 3.4 s, fading in to 4.4 s; 1 when not blinking.
double blinkVisibility(double blinkTime);
// A rotated by angleDeg, then moved to `at`.
game::Vec2 turned(game::Vec2 p, double angleDeg);

// The centre of a leg hung from `hip` with a swing of g degrees and reach L.
game::Vec2 legFrom(game::Vec2 hip, double g, double L);
// The additive copies over a piece of a hand-built body: white at `alpha`
// (nothing at 0), and the red pulse of a beast in its last fight phase.
void flashOver(SDL_Texture* tex, const View& v, game::Vec2 at, double size, double angle, double alpha);
void enragedPulse(SDL_Texture* tex, const View& v, game::Vec2 at, double size, double angle);

// The orange glow of a mid-boss or boss below 35 % of its hit points.
void lowHealthGlow(const game::Enemy& e, const View& v);

// A boss of a painted or rigged beast (and, for now, the hand-built ones).
void drawBeast(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawPart(const game::Enemy& e, const View& v, bool shadowPass);
// Parts often go a few frames apart, and each body with parts cut out is a
// whole-beast painting of several frames' time: the bodies with one more
// part gone, and with the two weakest parts gone, are queued on the painter
// threads (the likeliest first, urgent once a part is off), so the next cut
// is not painted mid-fight on the main thread. Cached or queued pictures
// are skipped.
void paintCutsAhead(const game::World& w, const View& v);

// ---- hand-built bodies (handbuilt_*.cpp), assembled from painted pieces ----
// Draws a beast of fight style 10..20 whose body is built; false for any
// other beast.
bool drawHandBuilt(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawHyena(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawBisonBoss(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawRatBoss(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawRaccoon(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawCat(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawCrow(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
// The opossum with the smoke screen of its fight's start.
void drawOpossumBoss(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawBulldog(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawRhino(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawStag(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
// The otter in profile, under water as a silhouette, or from the front split
// at its water line (which clips, then restores the field clip).
void drawOtter(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
// What the buffalo, the rat and the opossum share in a frame, at any
// scale: the boss draws at 1, its runners and pups smaller.
struct RunnerPose {
    game::Vec2 pos;
    double facing = 1;     // +1 or -1
    double scale = 1;      // 1 for the boss
    double size = 0;       // the beast's sprite size
    double gait = 0;       // in stride cycles
    double flash = 0;      // the hit flash, 0..1
    bool enraged = false;  // its last fight phase: the red pulse
};
// The boss's own pose from its enemy record, facing `facing`.
RunnerPose bossRun(const game::Enemy& e, double facing);

// The opossum (its pups too), faded by alpha.
struct OpossumPose {
    RunnerPose run;
    bool walking = false;
    double alpha = 1;
};
void drawOpossum(const View& v, const OpossumPose& pose, bool shadowPass, bool castShadow);

// The buffalo (its runners too): idle for the pawing stance whose head
// toss pawClock drives.
struct BisonPose {
    RunnerPose run;
    bool idle = false;
    double pawClock = 0;
};
void drawBison(const View& v, const BisonPose& pose, bool shadowPass, bool castShadow);

// The rat's tail pose: side swing about -1..1, length factor, extra curl in degrees.
struct RatTail {
    double wag = 0;
    double length = 1;
    double curl = 0;
};
// The rat (its runners too), turned by `rotation`; with a manhole centre
// it is clipped to the column above that hole and casts no shadow.
struct RatPose {
    RunnerPose run;
    bool walking = false;
    double rotation = 0;
    RatTail tail{};
    const game::Vec2* hole = nullptr;
};
void drawRat(const View& v, const RatPose& pose, bool shadowPass, bool castShadow);
void drawSatellite(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawMinion(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawStatue(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);
void drawStatueBeast(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow);

}  // namespace gfx
