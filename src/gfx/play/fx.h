// The short-lived effects of a level: particles (explosions, sparks, smoke,
// dust, droplets, rings, beast pieces, veil clouds), floating score popups,
// the screen shake and the screen flash. The simulation never touches them:
// the play screen turns the world's events into emitter calls, advances the
// effects once per frame with update() and drawWorld draws them in three
// layers (drawGround, draw, drawVeil); the HUD draws the popups.
//
// Main thread only. Units: field units, seconds, degrees; colours 0xRRGGBB.
// Every random value comes from the effects' own xorshift32 generator `rng`,
// seeded once when the play screen makes the effects and never reseeded,
// so one event sequence always gives the same particles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/field.h"
#include "game/vec2.h"
#include "gfx/core/view.h"

namespace gfx {

// The particle kinds; a particle stores the value in `kind`.
enum class ParticleKind : std::uint8_t {
    Glow, Spark, FastGlow, Smoke, Debris, Ring, EngineGlow, Fireball, Flicker, GroundLight,
    Piece, Dust, Veil, Swirl, Droplet, GroundRing
};

struct Particle {
    game::Vec2 pos;
    game::Vec2 vel;               // units/s
    double born = 0;              // may lie ahead: such a particle waits, unmoved and unseen
    double life = 1;              // removed once now > born + life
    double size0 = 10, size1 = 10;  // at birth and at death
    std::uint32_t rgb0 = 0xFFFFFF, rgb1 = 0xFFFFFF;
    double alpha = 1;
    double angle = 0;             // degrees
    double spin = 0;              // degrees/s
    double drag = 0;              // velocity damping per second
    std::uint8_t kind = 0;        // ParticleKind
    std::uint8_t variant = 0;     // sprite variant; piece index; flicker phase
    bool ground = false;          // scrolls with the ground; kinds 3 and 11 draw in the ground layer
    double trailTimer = 0;        // seconds to the next smoke puff; 0 = no trail
    int beast = -1;               // beast index of a Piece
    bool lightning = false;       // a Veil cloud that throws bolts
};

struct Popup {
    game::Vec2 pos;
    std::string text;
    double born = 0;
    std::uint32_t rgb = 0xFFFFFF;
    double size = 0;
};

class Fx {
public:
    std::vector<Particle> particles;  // insertion order is drawing order
    std::vector<Popup> popups;
    std::size_t cap = 5000;           // emitters add nothing at this count
    double density = 1;               // scales most emitters' counts
    double shake = 0;                 // 0..24
    double flash = 0;                 // 0..1
    std::uint32_t flashColor = 0xFFFFFF;
    std::uint32_t rng = 0x01234567;

    // Next value in [0, 1) of the effects' generator.
    double rnd();
    // Effects setting 0..2 (clamped): density and cap; drops the newest
    // particles beyond the new cap.
    void setLevel(int level);
    // dt: frame time (callers pass at most 0.1); now: play clock;
    // groundDelta: ground scroll of this frame.
    void update(double dt, double now, double groundDelta);
    // Erases the oldest when more than 40 are held, then appends. A popup
    // lives 1.1 s and rises 30 units/s.
    void popup(game::Vec2 pos, const std::string& text, std::uint32_t rgb, double born,
               double size);

    void drawGround(const View& v, double now) const;
    void draw(const View& v, double now) const;
    // True when at least one veil cloud was drawn.
    bool drawVeil(const View& v, double now) const;

    // ---- emitters (fx_emit.cpp); `now` is the play clock ----
    // type 1 is a ground explosion, any other value an air explosion.
    void explosion(game::Vec2 pos, double size, int type, double now);
    void bigExplosion(game::Vec2 pos, double size, double now);
    void bomb(game::Vec2 pos, double now);
    void splash(game::Vec2 pos, double size, bool big, double now);
    void veil(game::Vec2 pos, double size, double now, double delay, bool dark, bool lightning,
              bool storm);
    void dust(game::Vec2 pos, double size, double now, bool ground);
    // dir: the sideways sign.
    void snort(game::Vec2 pos, double dir, double now);
    void ink(game::Vec2 pos, double size, double now);
    void gas(game::Vec2 pos, double size, double now);
    // Thrown from `from` up and off the top of the field at x = toX.
    void toss(game::Vec2 from, double toX, double now);
    // fieldW: the field's width in field units.
    void pieceOff(game::Vec2 pos, int beast, int piece, double angleDeg, double now,
                  double fieldW = game::kBaseFieldW);
    void swirl(game::Vec2 pos, double size, game::Vec2 dir, double now);
    void smokeTrail(game::Vec2 pos, game::Vec2 vel, double now);
    void hit(game::Vec2 pos, std::uint32_t rgb, double now);
    void pickup(game::Vec2 pos, std::uint32_t rgb, double now);
    void shockwave(game::Vec2 pos, double radius, std::uint32_t rgb, double now, double life);
    void muzzle(game::Vec2 pos, std::uint32_t rgb, double size, double now);
    void graze(game::Vec2 pos, double now);
    void engine(game::Vec2 pos, std::uint32_t rgb, double size, double now);

    // The numbers of the cloud effects' puffs and of a cloud of them, known
    // only to the emitters (fx_emit.cpp), which keep their tables.
    struct PuffSpec;
    struct CloudSpec;

private:
    // Appends when below the cap; the appended record, or null when refused.
    Particle* add(const Particle& p);
    // `count` sparks flying out of pos (fx_emit.cpp).
    struct SparkSpec;
    void sparkBurst(game::Vec2 pos, double now, int count, const SparkSpec& spec);
    // One puff of a cloud effect from what its emitter drew for its place,
    // speed and birth, and a whole cloud of ink or gas (fx_emit.cpp).
    Particle puff(const PuffSpec& spec, game::Vec2 pos, game::Vec2 vel, double born, double size, int variant);
    void cloud(game::Vec2 pos, double size, double now, const CloudSpec& spec);
};

// Per channel a + (b - a) x clamp(t, 0, 1), rounded half up.
std::uint32_t lerpColor(std::uint32_t a, std::uint32_t b, double t);

}  // namespace gfx
