// Insect and dragonfly looks, the wing and body drawing and its shadow.
#include "gfx/play/insect.h"

#include <algorithm>
#include <cmath>

#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/motion.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

// The wing picture spans 56 units root to tip inside its 64-unit frame.
constexpr double kWingFrame = 64.0 / 56.0;

// The look's wobble can only raise the tail sway above the floor set for its kind.
Motion bodyMotion(const InsectLook& look, double time) {
    Motion m;
    m.time = time;
    m.wingEdge = 0.2;
    m.legFreq = 1.2;
    if (look.wingCount > 0) {
        m.breatheAmp = 0.022;
        m.breatheFreq = 1.3;
        m.tailAmp = std::max(0.035, look.wobble);
        m.tailFreq = 1.4;
        m.headBobAmp = 0.02;
        m.headBobFreq = 1.1;
    } else {
        // A wingless look crawls.
        m.breatheAmp = 0.03;
        m.breatheFreq = 1.3;
        m.tailAmp = std::max(0.05, look.wobble);
        m.tailFreq = 1.8;
        m.headBobAmp = 0.03;
        m.headBobFreq = 1.6;
        m.legAmp = 0.06;
        m.legFreq = 3.2;
    }
    // This must follow both branches, since each of them sets a tail sway. A rigid look still
    // breathes and bobs its head.
    if (look.rigid) m.tailAmp = 0;
    return m;
}

// Centre, length and height are in field units and the angle is in degrees; callers convert to
// screen units when they draw.
struct WingPlace {
    game::Vec2 centre;
    double length, height, angle;
};

// Where the wing of slot w on side sigma goes at beat factor f.
WingPlace placeWing(game::Vec2 pos, const WingSlot& w, double angleDeg, int sigma, double f,
                    double scale) {
    // The slot is given for the right side of an upright insect. Sigma mirrors the root's x and
    // the wing's direction, then the body's angle turns both.
    const double c = std::cos(angleDeg * game::kRad), s = std::sin(angleDeg * game::kRad);
    const double ca = std::cos(w.angle * game::kRad), sa = std::sin(w.angle * game::kRad);
    const game::Vec2 root = game::Vec2{c * sigma * w.x - s * w.y, s * sigma * w.x + c * w.y} * scale + pos;
    const game::Vec2 d{c * sigma * ca - s * sa, s * sigma * ca + c * sa};
    // The beat shortens the wing along its length only, and the centre moves in with it, so the
    // root stays attached to the body. A wing of length 28 at f = 0.5 and scale 1 has its centre 7
    // units from the root and a frame 16 long, of which 14 are wing.
    return {root + d * (f * w.length * scale / 2), f * kWingFrame * w.length * scale,
            kWingFrame * w.length * w.aspect * scale, angleDeg + sigma * w.angle};
}

}  // namespace

// Out of range requests get the nearest valid look: world 12 reads table 9 and index -1 reads
// entry 0. The clamp limits must match the ten tables and the fifteen looks each one serves.
InsectLook insectLook(int world, int index) {
    using LookFn = InsectLook (*)(int);
    static constexpr LookFn kTables[] = {insectLookW0, insectLookW1, insectLookW2, insectLookW3,
                                         insectLookW4, insectLookW5, insectLookW6, insectLookW7,
                                         insectLookW8, insectLookW9};
    const int w = std::clamp(world, 0, 9);
    InsectLook look = kTables[w](std::clamp(index, 0, 14));
    // Set after the lookup, so the world number replaces any b that came from the table and
    // reaches the body's paint function.
    look.b = w;
    return look;
}

// A negative level gives the same look as level 0, and levels above 7 count as 7. Growth lengthens
// the wings and leaves the body at 80: at level 7, D is 1.42 and the front wing is about 44 long.
InsectLook dragonflyLook(int level, int weapon) {
    InsectLook look;
    look.paint = paintDragonfly;
    look.size = 80;
    look.wingCount = 2;
    const unsigned c = weaponColor(weapon);
    double D = 1;
    if (level < 0) {
        look.a = 0;
    } else {
        const int L = std::min(level, 7);
        look.a = L;
        D = 1 + 0.06 * L;
        // The weapon colour's weight in the mix rises with the level, from 0.51 at level 2 to 0.91
        // at level 7.
        if (L >= 2) look.wingColor = pk::mix(0x9ADCFF, c, 0.08 * L + 0.35);
        if (L >= 4) look.wingKind = 4;
    }
    look.b = weapon;
    look.wings[0] = {.x = 4.5, .y = -15, .length = 31 * D, .aspect = 1.05, .angle = -8, .phase = 0};
    // The second pair is 0.18 of a beat ahead of the first, so the two pairs never flap as one.
    look.wings[1] = {.x = 4.5, .y = -7, .length = 29 * D, .aspect = 1, .angle = 14, .phase = 0.18};
    look.flapRate = 17;
    look.flapDepth = 0.5;
    look.rigid = true;  // the ship's body never sways
    return look;
}

// Fits the wing painter to the two int arguments that painted passes on. The colour travels as an
// int and is cast back here with its bits unchanged.
void wingThunk(cairo_t* cr, int kind, int colour) {
    pk::wing(cr, kind, static_cast<unsigned>(colour));
}

// Wings are painted before the body, which covers their roots. Scale enlarges both the placement
// and the pictures, so the parts stay joined at any size.
void drawInsect(const View& v, game::Vec2 pos, const InsectLook& look, double angleDeg, double time,
                double flash, double alpha, double scale, double glow) {
    if (look.wingCount > 0) {
        SDL_Texture* wing = painted("wing", wingThunk, look.wingKind, static_cast<int>(look.wingColor),
                                    64, scale * v.scale);
        // Counting down leaves slot 0 on top where pairs overlap, and the cap means that no more
        // than four slots are read.
        for (int k = std::min(look.wingCount, 4) - 1; k >= 0; --k) {
            const WingSlot& w = look.wings[k];
            const double p = time * look.flapRate + w.phase;
            // The factor runs between 1 - flapDepth and 1, so a depth of 0.5 shortens the wing to
            // half at most.
            const double f = 1 - look.flapDepth * (0.5 + 0.5 * std::sin(2 * kPi * p));
            // The same wing half a beat away, drawn faintly under the sharp one to suggest a blur.
            // The two are always at opposite ends of the stroke, so f + g stays at 2 - flapDepth.
            const double g = 1 - look.flapDepth * (0.5 + 0.5 * std::sin(2 * kPi * (p + 0.5)));
            for (int sigma : {1, -1}) {
                const WingPlace blur = placeWing(pos, w, angleDeg, sigma, g, scale);
                gpuBlitMirrored(wing, screenX(v, blur.centre.x), screenY(v, blur.centre.y),
                                blur.length * v.scale, blur.height * v.scale, blur.angle, sigma < 0,
                                0.28 * alpha);
                const WingPlace beat = placeWing(pos, w, angleDeg, sigma, f, scale);
                gpuBlitMirrored(wing, screenX(v, beat.centre.x), screenY(v, beat.centre.y),
                                beat.length * v.scale, beat.height * v.scale, beat.angle, sigma < 0,
                                0.92 * alpha);
                if (glow > 0)
                    gpuBlitAdditiveRotated(wing, screenX(v, beat.centre.x), screenY(v, beat.centre.y),
                                           beat.length * v.scale, beat.height * v.scale, beat.angle,
                                           look.wingColor, glow, sigma < 0);
            }
        }
    }
    SDL_Texture* body = painted("ins", look.paint, look.a, look.b, look.size, scale * v.scale);
    const Motion m = bodyMotion(look, time);
    blitMoving(body, v, pos, look.size * scale, angleDeg, alpha, m, 8);
    // The flash uses the same motion as the body, so the white follows its bending outline.
    if (flash > 0) blitAddMoving(body, v, pos, look.size * scale, angleDeg, 0xFFFFFF, 0.9 * flash, m, 8);
}

// The beat uses the same formula as drawInsect, so for the same time the shadow's wings flap in
// step with the real ones. The faint second wing and the glow are left out.
void drawInsectShadow(const View& v, game::Vec2 pos, const InsectLook& look, double angleDeg,
                      double time, double alpha) {
    constexpr double kScale = 0.85;  // a big insect casts a normal-sized shadow
    if (look.wingCount > 0) {
        SDL_Texture* wing = painted("wing", wingThunk, look.wingKind, static_cast<int>(look.wingColor),
                                    64, v.scale);
        for (int k = 0; k < std::min(look.wingCount, 4); ++k) {
            const WingSlot& w = look.wings[k];
            const double p = time * look.flapRate + w.phase;
            const double f = 1 - look.flapDepth * (0.5 + 0.5 * std::sin(2 * kPi * p));
            for (int sigma : {1, -1}) {
                const WingPlace at = placeWing(pos, w, angleDeg, sigma, f, kScale);
                // This offset must equal the one given to the body's shadow below, or the wings
                // would come away from it.
                const game::Vec2 c = at.centre + game::Vec2{16, 26};
                gpuBlitTintedRotated(wing, screenX(v, c.x), screenY(v, c.y),
                                     f * kWingFrame * w.length * 0.7225 * v.scale,
                                     kWingFrame * w.length * w.aspect * 0.7225 * v.scale, at.angle, 0,
                                     0.6 * alpha, sigma < 0);
            }
        }
    }
    SDL_Texture* body = painted("ins", look.paint, look.a, look.b, look.size, v.scale);
    blitShadowMoving(body, v, pos, look.size, angleDeg, alpha, kScale, bodyMotion(look, time), 6,
                     {16, 26});
}

// Lists all 150 looks, world by world, in index order.
std::vector<SheetItem> insectSheet() {
    static const char* const kRoles[] = {"L", "F", "H", "S", "G"};
    std::vector<SheetItem> items;
    for (int w = 0; w < 10; ++w)
        for (int i = 0; i < 15; ++i) {
            SheetItem item;
            item.look = insectLook(w, i);
            // The letter is the role, i % 5, and the last digit the group of five the look belongs
            // to. World 2 with index 7 reads W3 H1.
            item.label = "W" + std::to_string(w + 1) + " " + kRoles[i % 5] + std::to_string(i / 5);
            items.push_back(item);
        }
    return items;
}

}  // namespace gfx
