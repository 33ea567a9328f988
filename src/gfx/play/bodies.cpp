// drawEnemyBody: one foe in one pass, whatever its kind. The visibility
// gate, the dispatch by type, insects and the mid-boss, the generic "enemy"
// sprites and the small objects beasts throw or drop live here; beasts,
// parts, satellites, minions and statues in beasts.cpp and parts.cpp.
#include <algorithm>
#include <cmath>

#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/gpu/gpu.h"
#include "gfx/core/sprites.h"
#include "gfx/play/bodies_internal.h"
#include "gfx/play/insect.h"
#include "gfx/play/motion.h"
#include "gfx/play/playkit.h"
#include "gfx/core/props.h"
#include "gfx/play/render.h"
#include "gfx/play/render_internal.h"

namespace gfx {

using namespace playkit;

namespace {

using game::EnemyType;

using game::SmallKind;

// Serves both ordinary insects and the mid-boss. The id shifts the clock so a swarm does not beat
// its wings in step, and the shadow uses the same clock to match the body.
void insectFoe(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    const InsectLook look = insectLook(e.world, e.look);
    const double angle = 90 + e.heading;
    const double clock = 0.37 * e.id + v.time;
    if (shadowPass) {
        if (castShadow) drawInsectShadow(v, e.pos, look, angle, clock, 0.26);
        return;
    }
    SDL_Texture* light = bodyLight(v);
    // Drawn before the insect so the halo lies behind it. Its strength pulses between about 0.13
    // and 0.32, out of step from one insect to the next.
    blitAdd(light, v, e.pos, 3.2 * e.radius * e.scale, 0, worldGlow(e.world),
            0.32 * (0.7 + 0.3 * std::sin(1.7 * e.id + 6 * v.time)));
    const bool mid = e.type == EnemyType::MidBoss;
    drawInsect(v, e.pos, look, angle, clock, e.hitFlash, 1, e.scale, mid ? 0.25 : 0);
    if (e.charge > 0.02) {
        const double r = e.radius * e.scale, c = e.charge;
        // A fountain charge shows as four lights around the body. Other patterns get one larger
        // light in the middle, green for gas and orange otherwise.
        if (e.pattern == game::Pattern::Fountain) {
            for (game::Vec2 d : {game::Vec2{-0.45, -0.35}, game::Vec2{0.45, -0.35},
                                 game::Vec2{-0.45, 0.35}, game::Vec2{0.45, 0.35}})
                blitAdd(light, v, e.pos + d * r, r * (0.5 * c + 0.6), 0, 0xFFA040, 0.9 * c);
        } else {
            blitAdd(light, v, e.pos, 2.4 * r * (0.5 * c + 0.6), 0,
                    e.pattern == game::Pattern::Gas ? 0x80FF60 : 0xFFA040, 0.9 * c);
        }
    }
}

// Fallback for types and small kinds without a drawer of their own. Shadow and body share one
// Motion, so the shadow bends as the body does.
void generic(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    const bool small = e.type == EnemyType::Small;
    // Small objects use type number 4 for both the picture and the box, and they alone are scaled
    // by e.scale here.
    const int type = small ? 4 : static_cast<int>(e.type);
    const double size = boxFor(static_cast<EnemyType>(type)) * (small ? e.scale : 1);
    SDL_Texture* tex = painted("enemy", paintEnemy, type, e.world, size, v.scale);
    Motion m;
    m.time = v.time;
    m.phase = 0.41 * e.id;
    m.breatheFreq = 0.45;
    m.wingEdge = 0.2;
    m.tailFreq = 0.6;
    m.headBobFreq = 0.35;
    m.legFreq = 1.2;
    double angle = e.heading;
    if (e.type == EnemyType::Carrier) {
        // A carrier ignores its heading and rocks 5 degrees either side of 180.
        angle = 180 + 5 * std::sin(4 * v.time + e.id);
        m.breatheAmp = 0.02, m.breatheFreq = 1.4;
        m.tailAmp = 0.02, m.tailFreq = 2.2;
        m.headBobAmp = 0.025, m.headBobFreq = 2.2;
    } else if (e.type == EnemyType::Spore) {
        m.breatheAmp = 0.05, m.breatheFreq = 1.6;
    }
    if (shadowPass) {
        if (castShadow) blitShadowMoving(tex, v, e.pos, size, angle, 0.26, 0.8, m, 6, {16, 26});
        return;
    }
    blitMoving(tex, v, e.pos, size, angle, 1, m, 8);
    if (e.hitFlash > 0) blitAddMoving(tex, v, e.pos, size, angle, 0xFFFFFF, 0.9 * e.hitFlash, m, 8);
}

// Like generic, but at a fixed size of 48 and with Motion's default settings apart from time and
// phase.
void pup(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* tex = painted("pup", paintArmadilloPup, 0, 0, 48, v.scale);
    Motion m;
    m.time = v.time;
    m.phase = 0.41 * e.id;
    if (shadowPass) {
        if (castShadow) blitShadowMoving(tex, v, e.pos, 48, e.heading, 0.26, 0.8, m, 6, {16, 26});
        return;
    }
    blitMoving(tex, v, e.pos, 48, e.heading, 1, m, 8);
    if (e.hitFlash > 0) blitAddMoving(tex, v, e.pos, 48, e.heading, 0xFFFFFF, 0.9 * e.hitFlash, m, 8);
}

// moveParam selects the state: below 2 the bin stands, rattling when it is exactly 1, and from 2
// up it is in the air. The standing branch returns early, so the rest deals with flight.
void bin(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* standing = painted("bin", paintTrashCan, 0, 0, 64, v.scale);
    if (e.moveParam < 2) {
        // The rattle widens with time: 4 degrees at the start, 15 after half a second.
        const double angle = e.moveParam == 1 ? (22 * e.timer + 4) * std::sin(38 * e.timer) : 0;
        if (shadowPass) {
            if (castShadow) blitShadow(standing, v, e.pos + game::Vec2{4, 6}, 64, angle, 0.35, 1);
            return;
        }
        blit(standing, v, e.pos, 64, angle, 1);
        if (e.hitFlash > 0) blitAdd(standing, v, e.pos, 64, angle, 0xFFFFFF, 0.8 * e.hitFlash);
        return;
    }
    // Knocked into the air: one of eight tumbling pictures by its heading.
    const int frame = static_cast<int>(std::floor(e.heading / 45)) & 7;
    // The mask with 7 wraps the frame for headings outside a full turn: -45 gives frame 7 and 405
    // gives frame 1.
    SDL_Texture* flying = painted("bin", paintTrashCan, 1, frame, 64, v.scale);
    // Tilts with the velocity just while falling faster than 1, and stays level otherwise.
    const double angle = e.vel.y > 1 ? -degreesOf(e.vel.y, e.vel.x) : 0;
    if (shadowPass) {
        if (castShadow) blitShadow(flying, v, e.pos + game::Vec2{4, 6}, 64, angle, 0.35, 1);
        return;
    }
    const double lift = 1.5 * std::abs(std::sin(e.heading * game::kRad));
    const game::Vec2 up{e.pos.x, e.pos.y - lift};
    const double k = e.timer / 0.18;
    double sy = 1, alpha = 1;
    // At k = 0.5 both pictures are at half strength, the standing one squashed to 0.75 of its
    // height and 5 units up, the flying one at 0.8.
    if (k < 1) {
        // Cross-fades from the standing picture over the first 0.18 s.
        blit(standing, v, {e.pos.x, e.pos.y - 10 * (1 - k)}, 64, angle, 1 - k, 1, 1 - 0.5 * k);
        sy = 0.6 + 0.4 * k;
        alpha = k;
    }
    blit(flying, v, up, 64, angle, alpha, 1, sy);
    if (e.hitFlash > 0) blitAdd(flying, v, up, 64, angle, 0xFFFFFF, 0.8 * e.hitFlash, 1, sy);
    // Height left above the target line. At 60 units q is 0.5, the blink rate 29 and the strength
    // 0.525. From the line on, the fixed 44 and 0.8 are the values the formulas reach at zero, so
    // nothing jumps on arrival.
    const double d = e.anchor.y - e.pos.y;
    if (d < 120) {
        // Blinks red faster the nearer it falls to its target line.
        const double q = d > 0 ? 1 - d / 120 : 1;
        const double rate = d > 0 ? 30 * q + 14 : 44;
        const double strength = d > 0 ? 0.55 * q + 0.25 : 0.8;
        const double p = 0.5 + 0.5 * std::sin(rate * v.time);
        blitAdd(flying, v, up, 64, angle, 0xFF3010, strength * p, 1, sy);
        blitAdd(bodyLight(v), v, e.pos, 40 * q + 70, 0, 0xFF4020, 0.5 * q * p);
    }
}

void egg(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* tex = painted("egg", paintPigeonEgg, 0, 0, 32, v.scale);
    if (shadowPass) {
        if (castShadow) blitShadow(tex, v, e.pos + game::Vec2{6, 10}, 32, e.heading, 0.3, 0.9);
        return;
    }
    blit(tex, v, e.pos, 32, e.heading, 1);
    if (e.hitFlash > 0) blitAdd(tex, v, e.pos, 32, e.heading, 0xFFFFFF, 0.8 * e.hitFlash);
    const double d = e.anchor.y - e.pos.y;
    // The same warning as the falling bin, starting at 90 units. At 45 units the rate is 31 and
    // the strength 0.55, and the values from the line on again match the formulas' end point.
    if (d < 90) {
        const double q = d > 0 ? 1 - d / 90 : 1;
        const double rate = d > 0 ? 30 * q + 16 : 46;
        const double strength = d > 0 ? 0.5 * q + 0.3 : 0.8;
        blitAdd(tex, v, e.pos, 32, e.heading, 0xFF4020, strength * (0.5 + 0.5 * std::sin(rate * v.time)));
    }
}

void crowBomb(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    SDL_Texture* tex = painted("crowbomb", paintCrowBomb, 0, 0, 56, v.scale);
    const double k = clamp01(1 - e.timer / 2.6);  // the fuse, 1 when fresh
    // k is 0 at a timer of 2.6 or more and 1 at zero. As it rises, the pulse quickens from 6 to
    // 28, and below a timer of 0.78 the red flash at the end of this function joins in.
    const double p = 0.5 + 0.5 * std::sin((6 + 22 * k) * v.time);
    if (shadowPass) {
        // The shadow stays on the target line and shrinks while it is high.
        const double high = std::max(0.0, e.anchor.y - e.pos.y) / 260;
        // At 65 units up the shadow is 42 wide, and from 130 units it stays at half size, 28.
        if (castShadow)
            blitShadow(tex, v, game::Vec2{e.pos.x, e.anchor.y} + game::Vec2{3, 4},
                       56 * (1 - std::min(0.5, high)), 0, 0.35, 1);
        return;
    }
    // Once landed, the bomb stands upright and gains a red ring that strengthens with k.
    const bool landed = e.moveParam >= 1;
    if (landed)
        blitAdd(bodyRing(v), v, e.pos, 147, 0, 0xFF3020, (0.25 + 0.5 * k) * (0.4 * p + 0.6));
    const double a = landed ? 0 : e.heading;
    blit(tex, v, e.pos, 56, a, 1);
    if (e.hitFlash > 0) blitAdd(tex, v, e.pos, 56, a, 0xFFFFFF, 0.8 * e.hitFlash);
    const double ar = a * game::kRad;
    // The picture point (10, -25) turned by the bomb's angle, so the spark stays at the same spot
    // of the picture as the bomb tumbles.
    const game::Vec2 fuse{10 * std::cos(ar) + 25 * std::sin(ar), 10 * std::sin(ar) - 25 * std::cos(ar)};
    blitAdd(bodyLight(v), v, e.pos + fuse, 10 * p + 12, 0, 0xFFC040, 0.9);
    if (k > 0.7) blitAdd(tex, v, e.pos, 56, a, 0xFF3010, 0.5 * p);
}

void starfish(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    // Uses the spines picture of the star urchin, requested at 120 but drawn at 36. The factor 0.3
    // is 36 / 120 and keeps the density right for the smaller size.
    SDL_Texture* tex = painted("starfish", paintSpinStar, 0, 0xFFFFFF, 120, 0.3 * v.scale);
    const double angle = e.spin * e.age;
    if (shadowPass) {
        if (castShadow) blitShadow(tex, v, e.pos + game::Vec2{3, 4}, 36, angle, 0.35, 1);
        return;
    }
    gpuBlitTintedRotated(tex, screenX(v, e.pos.x), screenY(v, e.pos.y), 36 * v.scale, 36 * v.scale, angle,
                         hueColor(50 * e.id + 90 * e.age), 1, false);
    SDL_Texture* light = bodyLight(v);
    if (e.moveParam >= 1) {
        // The pulse speeds up as the timer runs down: rate 23 at 1.6 s and 83 at zero, which the
        // other branch then holds. The added 0.4 keeps the division finite. Strength climbs from
        // 0.3 at 3.3 s to 1 at 1.2 s.
        const double t = e.timer;
        const double p = t > 0 ? 0.5 + 0.5 * std::sin((30 / (t + 0.4) + 8) * v.time)
                               : 0.5 + 0.5 * std::sin(83 * v.time);
        const double strength = t > 0 ? std::clamp(1.4 - t / 3, 0.3, 1.0) : 1;
        blitAdd(light, v, e.pos, 20 * p + 30, 0, 0xFF3030, (0.55 * p + 0.25) * strength);
    } else {
        blitAdd(light, v, e.pos, 34, 0, 0xFFE0A0, 0.4);
    }
    if (e.hitFlash > 0) blitAdd(tex, v, e.pos, 36, angle, 0xFFFFFF, 0.9 * e.hitFlash);
}

// A crab draws its shadow and body whenever it is drawn, in either pass.
void crab(const game::Enemy& e, const View& v) {
    if (e.moveParam >= 1) {
        // A pose above 0.3 shows picture 2. Otherwise pictures 0 and 1 alternate nine times a
        // second as the walk.
        const int pose = e.pose > 0.3 ? 2 : static_cast<int>(9 * e.age) % 2;
        SDL_Texture* tex = painted("crab", paintSpaceCrab, pose, 0, 48, v.scale);
        const double w = std::sin(18 * e.age);
        blitShadow(tex, v, e.pos + game::Vec2{3, 5}, 44, 180 + 5 * w, 0.3, 1);
        const game::Vec2 at{e.pos.x, e.pos.y - 1.5 * std::abs(w)};
        blit(tex, v, at, 44, 180 + 5 * w, 1);
        if (e.hitFlash > 0) blitAdd(tex, v, at, 44, 180 + 5 * w, 0xFFFFFF, 0.8 * e.hitFlash);
        // Rises over the last half second of the timer, 0.5 at 0.25 s. The glow below takes the
        // stronger of this and the pose.
        const double g = clamp01(1 - 2 * e.timer);
        if (g > 0.01 || e.pose > 0.01)
            blitAdd(bodyLight(v), v, e.pos + game::Vec2{0, 14}, 16 * g + 26, 0, 0xFF8060,
                    0.6 * std::max(e.pose, g));
        return;
    }
    SDL_Texture* tex = painted("crab", paintSpaceCrab, e.pose > 0.3 ? 2 : 0, 0, 48, v.scale);
    // Progress of the throw, with a floor of 0.1 on the timer to avoid dividing by zero. Halfway,
    // the crab grows to 59.4 while its shadow shrinks to 30.8 at strength 0.15. At both ends the
    // arc is zero, so the sizes meet the resting ones.
    const double u = e.throwTime / std::max(e.timer, 0.1);
    double size = 44, shadowSize = 44, shadowAlpha = 0.3;
    if (u >= 0 && u <= 1) {
        const double arc = std::sin(kPi * u);
        size = 44 * (1 + 0.35 * arc);
        shadowSize = 44 * (1 - 0.3 * arc);
        shadowAlpha = 0.3 * (1 - 0.5 * arc);
    }
    const double uc = clamp01(u);
    // The shadow runs straight from start to target while the crab is drawn at its own position,
    // and the gap between them reads as height. Clamping stops the shadow at the target.
    const game::Vec2 ground = e.startPos + (e.anchor - e.startPos) * uc;
    blitShadow(tex, v, ground + game::Vec2{4, 6}, shadowSize, e.heading, shadowAlpha, 1);
    blit(tex, v, e.pos, size, e.heading, 1);
    if (e.hitFlash > 0) blitAdd(tex, v, e.pos, size, e.heading, 0xFFFFFF, 0.8 * e.hitFlash);
}

void smallObject(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    switch (game::smallKind(e)) {
        case SmallKind::Pup: pup(e, v, shadowPass, castShadow); break;
        case SmallKind::Bin: bin(e, v, shadowPass, castShadow); break;
        case SmallKind::Egg: egg(e, v, shadowPass, castShadow); break;
        case SmallKind::CrowBomb: crowBomb(e, v, shadowPass, castShadow); break;
        case SmallKind::Starfish: starfish(e, v, shadowPass, castShadow); break;
        case SmallKind::Crab: crab(e, v); break;
        default: generic(e, v, shadowPass, castShadow); break;
    }
}

// Hidden foes are skipped in both passes, with exceptions. A blinking one must still reach its
// drawer, which does the fading itself, and so must the Lake beast, a statue of look 3 that is
// still fading, and one that is peeking.
bool hiddenFromView(const game::Enemy& e) {
    if (!e.hidden || e.peeking || e.blinkTime > 0) return false;
    if (e.type == EnemyType::Statue && e.look == 3 && e.fade > 0.01) return false;
    if (e.type == EnemyType::Boss && game::beastFor(e.kind).bmove == game::BMove::Lake) return false;
    return true;
}

}  // namespace

// The box in world units for the "enemy" pictures. generic uses it both to request the picture and
// to draw it, so the two sizes agree.
double boxFor(EnemyType type) {
    switch (type) {
        case EnemyType::Carrier: return 64;
        case EnemyType::Spore: return 42;
        case EnemyType::Rock: return 86;
        case EnemyType::Small: return 38;
        default: return 48;
    }
}

// This light and the two pictures below follow the view scale, not the drawn size, so callers of
// any size share one picture. At scale 1 the density is 0.625, and the floor of 0.1 keeps it above
// zero when zoomed far out.
SDL_Texture* bodyLight(const View& v) {
    return painted("light", paintLight, 0, 0, 64, std::max(0.1, 40 * v.scale / 64));
}
SDL_Texture* bodyGlow(const View& v) {
    return painted("glow", paintGlow, 0, 0, 64, std::max(0.1, 40 * v.scale / 64));
}
SDL_Texture* bodyRing(const View& v) {
    return painted("ring", paintRing, 0, 0, 128, std::max(0.1, 160 * v.scale / 128));
}

// Fades out until 1.2 s, stays gone until 3.4 s and is back at 4.4 s, so 0.6 s and 3.9 s both give
// 0.5. The smooth curve is flat at its ends, so the stages join without a jerk. Zero or less means
// no blink.
double blinkVisibility(double c) {
    auto smooth = [](double x) {
        x = clamp01(x);
        return x * x * (3 - 2 * x);
    };
    if (c <= 0) return 1;
    if (c < 1.2) return 1 - smooth(c / 1.2);
    if (c < 3.4) return 0;
    if (c < 4.4) return smooth(c - 3.4);
    return 1;
}

// With y growing downwards a positive angle turns clockwise on the screen: (1, 0) turned by 90
// becomes (0, 1).
game::Vec2 turned(game::Vec2 p, double angleDeg) {
    const double c = std::cos(angleDeg * game::kRad), s = std::sin(angleDeg * game::kRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Finds the far end of a leg of length L. Angle 0 hangs straight down from the hip, and 90 points
// left.
game::Vec2 legFrom(game::Vec2 hip, double g, double L) {
    const double r = g * game::kRad;
    return hip + game::Vec2{-std::sin(r), std::cos(r)} * L;
}

void flashOver(SDL_Texture* tex, const View& v, game::Vec2 at, double size, double angle, double alpha) {
    if (alpha > 0) blitAdd(tex, v, at, size, angle, 0xFFFFFF, alpha);
}

// Strength swings between 0.02 and 0.18 about once a second, without dropping to nothing. rigged
// and paintedBeast repeat the same numbers, so change them together.
void enragedPulse(SDL_Texture* tex, const View& v, game::Vec2 at, double size, double angle) {
    blitAdd(tex, v, at, size, angle, 0xFF3018, 0.08 * std::sin(6.5 * v.time) + 0.1);
}

// Draws nothing at 35% of maxHp or above. Below that, the glow sits slightly up and to the right
// of the centre and flickers between 0.4 and 0.7, shifted by id.
void lowHealthGlow(const game::Enemy& e, const View& v) {
    if (e.hp >= 0.35 * e.maxHp) return;
    blitAdd(bodyGlow(v), v, e.pos + game::Vec2{0.3 * e.radius, -0.2 * e.radius}, 1.2 * e.radius, 0,
            0xFF6020, 0.4 + 0.3 * (0.5 + 0.5 * std::sin(23 * v.time + e.id)));
}

// Call it once per pass with the same foe. In the shadow pass the drawers leave the body out,
// apart from the crab, and the low-health glow is added just in the body pass, after the body so
// it lies on top.
void drawEnemyBody(const game::Enemy& e, const View& v, bool shadowPass, bool castShadow) {
    if (hiddenFromView(e)) return;
    switch (e.type) {
        case EnemyType::Insect: insectFoe(e, v, shadowPass, castShadow); break;
        case EnemyType::MidBoss:
            insectFoe(e, v, shadowPass, castShadow);
            if (!shadowPass) lowHealthGlow(e, v);
            break;
        case EnemyType::Small: smallObject(e, v, shadowPass, castShadow); break;
        case EnemyType::Boss:
            // The statues flag is tested before drawBeast, so such a boss does not reach the
            // hand-built, skeleton or painted choice made there.
            if (game::beastFor(e.kind).statues)
                drawStatueBeast(e, v, shadowPass, castShadow);
            else
                drawBeast(e, v, shadowPass, castShadow);
            if (!shadowPass) lowHealthGlow(e, v);
            break;
        case EnemyType::Part: drawPart(e, v, shadowPass); break;
        case EnemyType::Satellite: drawSatellite(e, v, shadowPass, castShadow); break;
        case EnemyType::Minion: drawMinion(e, v, shadowPass, castShadow); break;
        case EnemyType::Statue: drawStatue(e, v, shadowPass, castShadow); break;
        default: generic(e, v, shadowPass, castShadow); break;
    }
}

}  // namespace gfx
