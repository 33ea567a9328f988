// The emitters of gfx::Fx: each turns one visual event into particles.
// Every random value is the next draw of Fx::rnd, one draw per use, taken
// in the order the fields are listed, so each draw stands in its own named
// local: reordering two of them changes every later picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/field.h"
#include "gfx/play/fx.h"

namespace gfx {

namespace {

using std::numbers::pi;
constexpr double kTwoPi = 2 * pi;

std::uint8_t kindOf(ParticleKind k) { return static_cast<std::uint8_t>(k); }

// Fields an emitter leaves alone keep the defaults of Particle: a life of 1 s, size 10, white,
// opaque, no drag, no trail and not tied to the ground. An emitter that sets only rgb1 therefore
// starts white and turns to that colour.
Particle make(ParticleKind kind, game::Vec2 pos, double now) {
    Particle p;
    p.kind = kindOf(kind);
    p.pos = pos;
    p.born = now;
    return p;
}

// Takes radians, while Particle::angle and spin are in degrees.
game::Vec2 dirOf(double a) { return {std::cos(a), std::sin(a)}; }

// Counts scaled by the density are truncated toward zero; a negative
// product makes none.
int scaled(double n) { return n > 0 ? static_cast<int>(n) : 0; }

}  // namespace

// Each spark's value is span x draw + min, drawn in the order angle, speed,
// life, size.
struct Fx::SparkSpec {
    double speedMin, speedSpan;  // field units per second
    double lifeMin, lifeSpan;    // seconds
    double sizeMin, sizeSpan;    // starting size, field units
    double size1;                // size at the end of its life
    std::uint32_t rgb0, rgb1;
    double drag;
};

// A spark takes exactly four draws, all made before add can refuse it.
void Fx::sparkBurst(game::Vec2 pos, double now, int count, const SparkSpec& b) {
    for (int i = 0; i < count; ++i) {
        const double a = kTwoPi * rnd();
        const double speed = b.speedSpan * rnd() + b.speedMin;
        const double life = b.lifeSpan * rnd() + b.lifeMin;
        const double size = b.sizeSpan * rnd() + b.sizeMin;
        Particle p = make(ParticleKind::Spark, pos, now);
        p.vel = dirOf(a) * speed;
        p.life = life;
        p.size0 = size;
        p.size1 = b.size1;
        p.rgb0 = b.rgb0;
        p.rgb1 = b.rgb1;
        p.drag = b.drag;
        if (!add(p)) {
            // The generator stays in step with an uncapped run.
            for (int k = 0; k < 4 * (count - i - 1); ++k) rnd();
            return;
        }
    }
}

// After its place, speed and birth, each puff of a cloud draws its life,
// both sizes, its angle and its spin, in this order, each span x draw +
// min; the sizes are times the size the puff is given.
struct Fx::PuffSpec {
    // Initialised by field name, which C++ allows only in the order of declaration: moving a field
    // here breaks the tables below.
    ParticleKind kind;
    double lifeSpan, lifeMin;  // seconds
    double grow0Span, grow0;   // starting size
    double grow1Span, grow1;   // size at the end of its life
    double spinRange;          // degrees per second, centred on 0
    std::uint32_t rgb0, rgb1;
    double alpha, drag;
};

// Only builds the puff; the caller must add it. A caller has to finish its own draws before the
// call, since five more are taken in here. The variant is stored as given, without a draw.
Particle Fx::puff(const PuffSpec& s, game::Vec2 pos, game::Vec2 vel, double born, double size, int variant) {
    const double life = s.lifeSpan * rnd() + s.lifeMin;
    const double size0 = (s.grow0Span * rnd() + s.grow0) * size;
    const double size1 = (s.grow1Span * rnd() + s.grow1) * size;
    const double angle = 360 * rnd();
    // A range of 120 gives -60 up to 60 degrees per second, so puffs turn either way.
    const double spin = s.spinRange * rnd() - s.spinRange / 2;
    Particle p = make(s.kind, pos, born);
    p.vel = vel;
    p.life = life;
    p.size0 = size0;
    p.size1 = size1;
    p.angle = angle;
    p.spin = spin;
    p.variant = static_cast<std::uint8_t>(variant);
    p.rgb0 = s.rgb0;
    p.rgb1 = s.rgb1;
    p.alpha = s.alpha;
    p.drag = s.drag;
    return p;
}

// Particles refused at the cap do not cut the loops short, so the number of draws depends on the
// size and the density alone. The order in which the parts are added is also the order in which
// they are drawn within a layer.
void Fx::explosion(game::Vec2 pos, double s, int type, double now) {
    const bool ground = type == 1;
    const double d = density;

    Particle light = make(ParticleKind::GroundLight, pos, now);
    // A larger blast lights the ground longer: 0.35 s plus 0.24 s at s = 40.
    light.life = 0.006 * s + 0.35;
    light.size0 = 7 * s;
    light.size1 = 9 * s;
    light.rgb0 = 0xFFD8A0;
    light.rgb1 = 0xFF6020;
    light.alpha = 0.9;
    // Here the flag only makes the light scroll with the ground; drawGround paints this kind with
    // or without it.
    light.ground = ground;
    add(light);

    Particle flashGlow = make(ParticleKind::Glow, pos, now);
    flashGlow.life = 0.12;
    flashGlow.size0 = 3.2 * s;
    flashGlow.size1 = 4.2 * s;
    flashGlow.rgb1 = 0xFFE0A0;
    add(flashGlow);

    // At s = 40 and density 1 this is 11.8, cut to 11. At least three remain at any density, so a
    // small blast still has a body of fire.
    const int fireballs = std::max(3, scaled((0.22 * s + 3) * d));
    // With 11 fireballs, min(10, 5) + 1 = 6 start in the first wave and 5 follow. With the least
    // count of 3 it is 2 and 1, so there is a late one in either case.
    const int immediate = std::min(fireballs - 1, fireballs / 2) + 1;
    for (int i = 0; i < fireballs; ++i) {
        const double a = kTwoPi * rnd();
        const double r = 0.55 * s * rnd();
        const double speed = 45 * rnd() + 15;
        // The same angle sets the offset and the velocity, so each fireball flies straight out
        // from the centre.
        Particle p = make(ParticleKind::Fireball, pos + dirOf(a) * r, now);
        p.vel = dirOf(a) * (speed * (s / 40 + 0.5));
        p.born = now + 0.12 * rnd();
        // Late fireballs take one draw more than the first ones and start a further 0.03 to 0.12 s
        // later, which stretches the burst.
        if (i >= immediate) p.born += 0.03 + 0.09 * rnd();
        // Larger blasts burn longer: at s = 40 the factor is 1.13 and a life lies between 0.51 and
        // 0.96 s.
        p.life = (0.4 * rnd() + 0.45) * (0.8 + s / 120);
        const double grow0 = 0.4 * rnd() + 0.7;
        const double grow1 = 0.8 * rnd() + 1.6;
        p.size0 = grow0 * s;
        p.size1 = grow1 * s;
        p.angle = 360 * rnd();
        p.spin = 180 * rnd() - 90;
        p.variant = static_cast<std::uint8_t>(i % 6);
        p.rgb0 = 0xFFF4D0;
        p.rgb1 = 0x701808;
        p.drag = 2.5;
        p.ground = ground;
        add(p);
    }

    // At s = 40 there are 56 sparks at density 1 and 22 at density 0.4.
    sparkBurst(pos, now, scaled((1.2 * s + 8) * d),
               {.speedMin = 150, .speedSpan = 370, .lifeMin = 0.18, .lifeSpan = 0.37, .sizeMin = 7,
                .sizeSpan = 7, .size1 = 2, .rgb0 = 0xFFFFE0, .rgb1 = 0xFF5010, .drag = 2.8});

    const int embers = scaled((0.5 * s + 4) * d);
    for (int i = 0; i < embers; ++i) {
        const double a = kTwoPi * rnd();
        const double r = 0.6 * s * rnd();
        // The two speeds are drawn apart, so an ember leaves only roughly along its angle. The -30
        // on y makes embers tend to rise.
        const double vx = (70 * rnd() + 20) * std::cos(a);
        const double vy = (70 * rnd() + 20) * std::sin(a) - 30;
        Particle p = make(ParticleKind::Flicker, pos + dirOf(a) * r, now);
        p.vel = {vx, vy};
        p.born = now + 0.05 + 0.2 * rnd();
        p.life = 0.8 * rnd() + 0.8;
        p.size0 = 3 * rnd() + 3;
        p.size1 = 1;
        // For this kind the variant is the flicker phase, not a picture number, so it may use
        // nearly the whole range of the byte.
        p.variant = static_cast<std::uint8_t>(255 * rnd());
        p.rgb0 = 0xFFD070;
        p.rgb1 = 0xFF3000;
        p.drag = 1.2;
        add(p);
    }

    // One more than the scaled count, unless the product is negative: at s = 40 and density 1 it
    // is 12 + 1 = 13, and a product below 1 still gives one puff.
    const int smokes = scaled((0.25 * s + 2) * d) + ((0.25 * s + 2) * d < 0 ? 0 : 1);
    for (int j = 0; j < smokes; ++j) {
        const double a = kTwoPi * rnd();
        const double r = 0.6 * s * rnd();
        const double k = 27 * rnd() + 8;
        Particle p = make(ParticleKind::Smoke, pos + dirOf(a) * r, now);
        p.vel = {k * std::cos(a), k * std::sin(a) - 12};
        // Smoke begins 0.18 to 0.35 s after the blast, when the first fire is already up.
        p.born = now + 0.18 + 0.17 * rnd();
        p.life = rnd() + 1;
        p.angle = 360 * rnd();
        p.spin = 60 * rnd() - 30;
        p.variant = static_cast<std::uint8_t>(j % 4);
        p.size0 = 0.9 * s;
        p.size1 = 2.6 * s;
        p.rgb0 = ground ? 0x4A3A2C : 0x3A3A42;
        p.rgb1 = 0x18181C;
        p.alpha = 0.6;
        p.drag = 1.4;
        // This flag picks the layer as well as the scrolling: ground smoke is painted by
        // drawGround, the rest by draw.
        p.ground = ground;
        add(p);
    }

    // At s = 40 and density 1 this is 8.67, cut to 8; two shards are the least.
    const int debris = std::max(2, scaled((s / 6 + 2) * d));
    for (int m = 0; m < debris; ++m) {
        const double a = kTwoPi * rnd();
        const double speed = 220 * rnd() + 80;
        const double life = 0.7 * rnd() + 0.7;
        const double size = (6 * rnd() + 5) * (s > 30 ? 1.6 : 1);
        Particle p = make(ParticleKind::Debris, pos, now);
        p.vel = dirOf(a) * speed;
        p.life = life;
        p.size0 = p.size1 = size;
        p.angle = 360 * rnd();
        p.spin = 1400 * rnd() - 700;
        p.variant = static_cast<std::uint8_t>(m % 6);
        p.rgb0 = 0x9A9FA6;
        p.rgb1 = 0x2A2C30;
        p.drag = 1;
        // The first puff comes after 0.03 s. From then on update sets the interval itself, so the
        // value here matters only as a start and as the sign that there is a trail.
        p.trailTimer = s > 14 ? 0.03 : 0;  // big blasts throw smoking debris
        add(p);
    }

    // Both rings take no draws, so this threshold does not shift the random sequence. The second
    // starts 0.05 s later, grows wider and lasts longer.
    if (s > 12) {
        shockwave(pos, 3.4 * s, 0xFFE0B0, now, 0.4);
        shockwave(pos, 5 * s, 0xFF8040, now + 0.05, 0.7);
    }

    if (ground) {
        // The scorch mark stays on the ground for 7 s and scrolls with it.
        Particle scorch = make(ParticleKind::Smoke, pos, now);
        scorch.ground = true;
        scorch.variant = 1;
        scorch.life = 7;
        scorch.size0 = scorch.size1 = 2.4 * s;
        // Pure black is also the mark by which drawGround knows a scorch and gives it its full
        // alpha. Any other colour would be drawn as ordinary smoke at 0.8 of it.
        scorch.rgb0 = scorch.rgb1 = 0;
        scorch.alpha = 0.5;
        add(scorch);
    }
    // One blast adds at most 8, reached at about s = 67, and the sum stops at 24. The shake has no
    // birth time: it starts with the call, even when `now` lies ahead.
    shake = std::min(shake + std::min(0.12 * s, 8.0), 24.0);
}

// Eighteen small blasts start 0.13 s apart, the last at 2.21 s, and the large one closes at 2.4 s.
// They are scattered over a box 2 s wide and 1.4 s high round pos.
void Fx::bigExplosion(game::Vec2 pos, double s, double now) {
    for (int i = 0; i < 18; ++i) {
        const double x = 2 * s * rnd() - s;
        const double y = 1.4 * s * rnd() - 0.7 * s;
        // All three draws must come before the call below, which takes many draws of its own.
        const double size = 16 * rnd() + 18;
        // The whole sequence is queued at once with births ahead of the clock. Waiting particles
        // count against the cap, so a long sequence can crowd out effects emitted in the meantime.
        explosion(pos + game::Vec2{x, y}, size, 0, now + 0.13 * i);
    }
    explosion(pos, 0.9 * s, 0, now + 2.4);
    shockwave(pos, 6 * s, 0xFFFFFF, now + 2.4, 1);
    shake = std::min(shake + 14, 24.0);
}

void Fx::bomb(game::Vec2 pos, double now) {
    struct RingSpec {
        double delay, size0, size1;
        std::uint32_t rgb;
    };
    // Each ring grows to the same 13.3 times its starting size, and each later one is larger
    // throughout.
    static constexpr RingSpec kRings[] = {{0, 63, 840, 0xFFFFFF},
                                          {0.12, 81, 1080, 0x80C0FF},
                                          {0.24, 99, 1320, 0xFFFFFF}};
    for (const RingSpec& r : kRings) {
        Particle p = make(ParticleKind::Ring, pos, now + r.delay);
        p.life = 0.9;
        p.size0 = r.size0;
        p.size1 = r.size1;
        p.rgb0 = p.rgb1 = r.rgb;
        // Rings take no draws and no room appears within this loop, so stopping at the first
        // refusal loses nothing.
        if (!add(p)) break;
    }
    sparkBurst(pos, now, scaled(60 * density),
               {.speedMin = 300, .speedSpan = 400, .lifeMin = 0.4, .lifeSpan = 0.5, .sizeMin = 14,
                .sizeSpan = 12, .size1 = 4, .rgb0 = 0xFFFFFF, .rgb1 = 0x4080FF, .drag = 1.5});
    // The colour replaces that of a flash still running, while the strength adds up to at most 1.
    flashColor = 0xD0E8FF;
    flash = std::min(flash + 0.85, 1.0);
    shake = std::min(shake + 16, 24.0);
}

void Fx::splash(game::Vec2 pos, double size, bool big, double now) {
    // The strength of the splash: 1 at size 90, held at 0.3 below size 27 and at 1.3 above 117. It
    // scales speeds, counts and droplet sizes, and through J the lifetimes, from 0.82 to 1.22.
    const double E = std::clamp(size / 90, 0.3, 1.3);
    const double J = 0.4 * E + 0.7;
    const double d = density;
    // Takes no draws itself; the callers draw everything first and then set birth, speed and life
    // on the result.
    auto droplet = [&](game::Vec2 at, double size0) {
        Particle p = make(ParticleKind::Droplet, at, now);
        p.size0 = size0;
        p.size1 = 0.6 * size0;
        p.rgb0 = 0xF4FDFF;
        p.rgb1 = 0x80C8F0;
        return p;
    };

    // At size 90 and density 1 this makes 26 droplets. A count of 0 skips the loop, so the
    // division by crown below is not reached.
    const int crown = scaled((16 * E + 10) * d);
    for (int i = 0; i < crown; ++i) {
        // Each droplet has its own slice of the circle and is moved by at most 0.6 of it, so the
        // crown closes evenly with no two droplets changing places.
        const double a = (i + 0.6 * rnd()) * kTwoPi / crown;
        const double size0 = (4 * rnd() + 4) * E + 2;
        const double born = now + 0.04 * rnd();
        const double lift = (100 * rnd() + 160) * E;
        const double k = 80 * rnd() + 90;
        const double life = (0.4 * rnd() + 0.6) * J;
        Particle p = droplet(pos + game::Vec2{std::cos(a), 0.45 * std::sin(a)} * (0.2 * size), size0);
        p.born = born;
        p.life = life;
        // The ring and its outward speed are flattened to 0.45 in y, like a circle seen at a
        // slant. The lift is taken off because up is negative; update's gravity brings the
        // droplets back down.
        p.vel = {k * E * std::cos(a), 0.45 * k * E * std::sin(a) - lift};
        add(p);
    }

    // The jet in the middle: at size 90 and density 1 it has 16 droplets, which start 0.02 to 0.12
    // s after the crown and rise faster, at 280 to 430 units/s.
    const int column = scaled((10 * E + 6) * d);
    for (int i = 0; i < column; ++i) {
        const double size0 = (4 * rnd() + 3) * E + 2;
        const double born = now + 0.02 + 0.1 * rnd();
        const double vx = (80 * rnd() - 40) * E;
        const double vy = -(150 * rnd() + 280) * E;
        const double x = pos.x + (0.24 * rnd() - 0.12) * size;
        const double life = (0.4 * rnd() + 0.6) * J;
        Particle p = droplet({x, pos.y}, size0);
        p.born = born;
        p.vel = {vx, vy};
        p.life = life;
        add(p);
    }

    // Fine drops that come last. Their sizes do not follow the splash, only their speed and the
    // width they start from do.
    const int spray = scaled(8 * d);
    for (int i = 0; i < spray; ++i) {
        const double size0 = 2 * rnd() + 2;
        const double born = now + 0.12 + 0.18 * rnd();
        const double vx = (2 * rnd() - 1) * 120 * E;
        const double vy = -(100 * rnd() + 80) * E;
        const double dx = (0.6 * rnd() - 0.3) * size;
        const double dy = 8 * rnd() - 4;
        const double life = (0.4 * rnd() + 0.6) * J;
        Particle p = droplet(pos + game::Vec2{dx, dy}, size0);
        p.born = born;
        p.vel = {vx, vy};
        p.life = life;
        add(p);
    }

    static constexpr PuffSpec kFoam{.kind = ParticleKind::Dust, .lifeSpan = 0.3, .lifeMin = 0.55, .grow0Span = 0.1,
                                    .grow0 = 0.18, .grow1Span = 0.15, .grow1 = 0.45, .spinRange = 120,
                                    .rgb0 = 0xF4FCFF, .rgb1 = 0x9AD0EA, .alpha = 0.45, .drag = 2.5};
    // Not scaled by the density: between 2 puffs at the weakest splash and 5 at the strongest.
    const int foam = static_cast<int>(3 * E) + 2;
    for (int j = 0; j < foam; ++j) {
        const double a = kTwoPi * rnd();
        const double dy = 10 * rnd();
        const double vx = (40 * rnd() + 30) * std::cos(a) * E;
        const double vy = -(60 * rnd() + 30) * E;
        const double born = now + 0.06 * rnd();
        const game::Vec2 at = pos + game::Vec2{0.25 * size * std::cos(a), 0.12 * size * std::sin(a) - dy};
        add(puff(kFoam, at, {vx, vy}, born, size, j % 4));
    }

    Particle glow = make(ParticleKind::Glow, pos, now);
    glow.life = 0.35;
    glow.size0 = 1.2 * size;
    glow.size1 = 2 * size;
    glow.rgb0 = 0xE8FBFF;
    glow.rgb1 = 0x80C0FF;
    glow.alpha = 0.55 * E;
    add(glow);

    // What follows takes no draws, so a big and a small splash of the same size leave the
    // generator in the same state.
    if (!big) return;
    struct RingSpec {
        double delay, grow, alpha;
    };
    // Each later ring spreads wider and is fainter than the one before it.
    static constexpr RingSpec kRings[] = {{0, 2.2, 0.6}, {0.16, 2.5, 0.48}, {0.32, 2.8, 0.36}};
    for (const RingSpec& r : kRings) {
        Particle p = make(ParticleKind::GroundRing, pos, now + r.delay);
        p.ground = true;
        p.life = 1.2;
        p.size0 = 0.4 * size;
        p.size1 = r.grow * size;
        p.rgb0 = 0xD8F6FF;
        p.rgb1 = 0x6AB0D8;
        p.alpha = r.alpha;
        if (!add(p)) break;
    }
}

void Fx::veil(game::Vec2 pos, double size, double now, double delay, bool dark, bool lightning,
              bool storm) {
    const PuffSpec spec{.kind = ParticleKind::Veil, .lifeSpan = 1, .lifeMin = 4.2, .grow0Span = 0.2, .grow0 = 0.55,
                        .grow1Span = 0.3, .grow1 = 1.2, .spinRange = 24,
                        .rgb0 = storm ? 0x9AA8C4u : dark ? 0x6A6264u : 0xEAD2A8u,
                        .rgb1 = storm ? 0x5A6886u : dark ? 0x2E2A2Cu : 0xC8A47Au, .alpha = 0.93, .drag = 0.3};
    // Three puffs at every density, so the cover a veil gives does not depend on the effects
    // setting.
    for (int i = 0; i < 3; ++i) {
        const double a = kTwoPi * rnd();
        const double r = 0.3 * size * rnd();
        const double vx = 36 * rnd() - 18;
        const double vy = 18 * rnd() + 10;
        const double born = now + delay + 0.12 * rnd();
        Particle p = puff(spec, pos + game::Vec2{std::cos(a), 0.7 * std::sin(a)} * r, {vx, vy}, born, size, i);
        // Applied after the puff has taken its draws, so a storm uses as many as any other veil.
        // Lives become 6.3 to 7.8 s in place of 4.2 to 5.2.
        if (storm) {
            // Storm clouds hang heavy and linger.
            p.vel = p.vel * 0.3;
            p.life *= 1.5;
        }
        p.lightning = lightning;
        add(p);
    }
}

void Fx::dust(game::Vec2 pos, double size, double now, bool ground) {
    // The first puff rises where the dust is raised, the others roll out
    // round it, smaller at first and growing further.
    const PuffSpec first{.kind = ParticleKind::Dust, .lifeSpan = 0.4, .lifeMin = 0.75, .grow0Span = 0.2, .grow0 = 0.7,
                         .grow1Span = 0.3, .grow1 = 1.3, .spinRange = 100, .rgb0 = 0xF0DCB4, .rgb1 = 0xB89870,
                         .alpha = std::min(size / 400 + 0.7, 0.95), .drag = 2.2};
    // A copy, so alpha, life, colours and drag stay the same for both kinds of puff; only the
    // growth differs.
    PuffSpec rolling = first;
    rolling.grow0 = 0.45;
    rolling.grow1Span = 0.35;
    rolling.grow1 = 1;
    // Grows with the size and not with the density: 4 + 3 = 7 puffs at size 100.
    const int n = static_cast<int>(size / 22) + 3;
    for (int i = 0; i < n; ++i) {
        Particle p;
        if (i == 0) {
            const double a = kTwoPi * rnd();
            const double m = rnd();
            p = puff(first, pos, {10 * m * std::cos(a), 8 * m * std::sin(a) - 8}, now, size, i % 4);
        } else {
            // Starts between 0.15 and 0.4 of the size away from pos and moves on along the same
            // angle. The speed factor rises with the size and stops at 1.6, reached at size 120.
            const double a = kTwoPi * rnd();
            const double r = (0.15 + 0.25 * rnd()) * size;
            const double k = 50 * rnd() + 45;
            const double speed = k * std::min(size / 120 + 0.6, 1.6);
            const double born = now + 0.06 * rnd();
            p = puff(rolling, pos + game::Vec2{std::cos(a), 0.8 * std::sin(a)} * r,
                     {speed * std::cos(a), 0.8 * speed * std::sin(a) - 8}, born, size, i % 4);
        }
        // Decides the layer: drawGround paints dust with the flag set, draw the rest.
        p.ground = ground;
        add(p);
    }
}

void Fx::snort(game::Vec2 pos, double dir, double now) {
    // Its sizes are field units: the puffs are given size 1.
    static constexpr PuffSpec kSnort{.kind = ParticleKind::Smoke, .lifeSpan = 0.4, .lifeMin = 0.5, .grow0Span = 4,
                                     .grow0 = 6, .grow1Span = 14, .grow1 = 26, .spinRange = 120, .rgb0 = 0xFFFFFF,
                                     .rgb1 = 0xC8CCD4, .alpha = 0.75, .drag = 3};
    for (int i = 0; i < 9; ++i) {
        const double dx = 6 * rnd() - 3;
        const double dy = 6 * rnd() - 3;
        // dir is used as a plain factor, so -1 and 1 give 70 to 150 units/s to either side, while
        // another value would also change the speed.
        const double vx = (80 * rnd() + 70) * dir;
        const double vy = 50 * rnd() + 20;
        const double born = now + 0.08 * rnd();
        add(puff(kSnort, pos + game::Vec2{dx, dy}, {vx, vy}, born, 1, i % 4));
    }
}

// Ink and gas: puffs thrown out round pos to within spread x size, each
// drawing its angle, its distance and its speeds along x and y (span x
// draw + min each) before what every puff draws.
struct Fx::CloudSpec {
    int count;
    double spread;             // times size
    double speed, speedBase;   // field units per second
    double rise;               // added to vel.y
    PuffSpec puff;
};

namespace {

// Ink drifts down (y grows downwards) as it spreads; gas spreads less far
// but faster, and lingers.
constexpr Fx::CloudSpec kInk{.count = 7, .spread = 0.5, .speed = 20, .speedBase = 5, .rise = 15,
                             .puff = {.kind = ParticleKind::Smoke, .lifeSpan = 0.6, .lifeMin = 1.8,
                                      .grow0Span = 0.3, .grow0 = 0.6, .grow1Span = 0.6, .grow1 = 1.5,
                                      .spinRange = 60, .rgb0 = 0x2A1438, .rgb1 = 0x0A0612, .alpha = 0.75,
                                      .drag = 0.8}};
constexpr Fx::CloudSpec kGas{.count = 5, .spread = 0.4, .speed = 22, .speedBase = 8, .rise = 0,
                             .puff = {.kind = ParticleKind::Smoke, .lifeSpan = 0.8, .lifeMin = 2,
                                      .grow0Span = 0.3, .grow0 = 0.5, .grow1Span = 0.6, .grow1 = 1.6,
                                      .spinRange = 50, .rgb0 = 0x6AD040, .rgb1 = 0x24481A, .alpha = 0.45,
                                      .drag = 0.6}};

}  // namespace

// Each puff takes nine draws, four here and five in puff, whether add takes it or not: 63 for ink
// and 45 for gas. The density plays no part.
void Fx::cloud(game::Vec2 pos, double size, double now, const CloudSpec& c) {
    for (int i = 0; i < c.count; ++i) {
        const double a = kTwoPi * rnd();
        const double r = c.spread * size * rnd();
        // The x and y speeds have draws of their own, so puffs leave only roughly along their
        // angle.
        const double vx = (c.speed * rnd() + c.speedBase) * std::cos(a);
        const double vy = (c.speed * rnd() + c.speedBase) * std::sin(a) + c.rise;
        add(puff(c.puff, pos + dirOf(a) * r, {vx, vy}, now, size, i % 4));
    }
}

void Fx::ink(game::Vec2 pos, double size, double now) { cloud(pos, size, now, kInk); }

void Fx::gas(game::Vec2 pos, double size, double now) { cloud(pos, size, now, kGas); }

void Fx::toss(game::Vec2 from, double toX, double now) {
    const double born = now + 0.15 * rnd();
    const double jx = 24 * rnd() - 12;
    const double jy = 24 * rnd() - 12;
    // The speed below is worked out from this shifted start, so the jitter does not move the
    // target. From y = 300 it is -360 / 0.85, about -424 units/s; with no drag set the rock
    // reaches y = -60 as its life ends.
    const game::Vec2 start = from + game::Vec2{jx, jy};
    // Flies off the top edge at toX by the end of its 0.85 s.
    const game::Vec2 vel{(toX - start.x) / 0.85, (-60 - start.y) / 0.85};
    // The rock more than doubles in size on its way, from between 16 and 20 to between 38 and 46.
    const double size0 = 4 * rnd() + 16;
    const double size1 = 8 * rnd() + 38;
    const double angle = 360 * rnd();
    const double spin = 840 * rnd() - 420;
    const double variant = 6 * rnd();
    Particle rock = make(ParticleKind::Debris, start, born);
    rock.vel = vel;
    rock.life = 0.85;
    rock.size0 = size0;
    rock.size1 = size1;
    rock.angle = angle;
    rock.spin = spin;
    rock.variant = static_cast<std::uint8_t>(variant);
    rock.rgb0 = 0xE8DCC8;
    rock.rgb1 = 0xA8C0E8;
    rock.trailTimer = 0.03;
    // Every draw has been taken by now, so leaving here does not disturb the sequence; it avoids a
    // glow without its rock.
    if (!add(rock)) return;
    // Copying the rock gives the glow the same start, birth, speed and life, which keeps it on the
    // rock for the whole flight.
    Particle glow = rock;
    glow.kind = kindOf(ParticleKind::Glow);
    glow.size0 = 44;
    glow.size1 = 80;
    glow.rgb0 = 0xC0E0FF;
    glow.rgb1 = 0x5070D0;
    glow.alpha = 1;
    // Cleared because the copy would otherwise leave a second trail along the same path.
    glow.trailTimer = 0;
    glow.variant = 0;
    add(glow);
}

void Fx::pieceOff(game::Vec2 pos, int beast, int piece, double angleDeg, double now, double fieldW) {
    // Thrown outward, away from the nearer side of the field, and up.
    const double side = pos.x < 0.5 * fieldW ? -1 : 1;
    const double vx = (80 * rnd() + 60) * side;
    // Upwards at 90 to 180 units/s. Against the 520 units/s² that update adds for pieces, the rise
    // ends within about 0.35 s and the piece falls for the rest of its life.
    const double vy = 90 * rnd() - 180;
    const double spin = 520 * rnd() - 260;
    Particle p = make(ParticleKind::Piece, pos, now);
    p.vel = {vx, vy};
    p.spin = spin;
    // For a piece this is the piece's index, which drawPiece uses as it is; it has to fit in a
    // byte.
    p.variant = static_cast<std::uint8_t>(piece);
    p.beast = beast;
    p.angle = angleDeg;
    p.life = 1.8;
    // A factor on the piece's own box, so it keeps its natural size as it falls.
    p.size0 = p.size1 = 1;
    p.drag = 0.3;
    p.trailTimer = 0.03;
    add(p);
}

void Fx::swirl(game::Vec2 pos, double size, game::Vec2 dir, double now) {
    const double speed = 40 * rnd() + 70;
    const double life = 0.25 * rnd() + 0.55;
    const double angle = 360 * rnd();
    // Turns at 220 to 320 degrees per second, the sign following the sideways direction; a dir.x
    // of 0 counts as positive.
    const double spin = (100 * rnd() + 220) * (dir.x >= 0 ? 1 : -1);
    const double variant = 4 * rnd();
    Particle p = make(ParticleKind::Swirl, pos, now);
    // dir is not normalised here, so its length scales the speed of 70 to 110 units/s.
    p.vel = dir * speed;
    p.life = life;
    p.angle = angle;
    p.spin = spin;
    p.variant = static_cast<std::uint8_t>(variant);
    p.size0 = 0.6 * size;
    p.size1 = 1.5 * size;
    p.rgb1 = 0xF0E4D0;
    p.alpha = 0.85;
    p.drag = 2;
    add(p);
}

void Fx::smokeTrail(game::Vec2 pos, game::Vec2 vel, double now) {
    // Thins the trail by chance: at density 0.4 about four calls in ten leave a puff, and at 1
    // each call does, since rnd stays below 1. A skipped call takes one draw, a full one four.
    if (rnd() > density) return;
    const double life = 0.2 * rnd() + 0.3;
    const double angle = 360 * rnd();
    const double variant = 4 * rnd();
    Particle p = make(ParticleKind::Smoke, pos, now);
    // A tenth of the given velocity, reversed, so the puff drifts back from what left it.
    p.vel = vel * -0.1;
    p.life = life;
    p.angle = angle;
    p.variant = static_cast<std::uint8_t>(variant);
    p.size0 = 6;
    p.size1 = 16;
    p.rgb0 = 0xD0D0D0;
    p.rgb1 = 0x606060;
    p.alpha = 0.35;
    add(p);
}

void Fx::hit(game::Vec2 pos, std::uint32_t rgb, double now) {
    // 3, 2 or 1 sparks at densities 1, 0.7 and 0.4.
    const int sparks = std::max(1, static_cast<int>(3 * density));
    for (int i = 0; i < sparks; ++i) {
        // From -162 to -18 degrees; the sine is negative throughout, which is up.
        const double a = -0.9 * pi + 0.8 * pi * rnd();  // upward fan
        const double speed = 180 * rnd() + 120;
        const double life = 0.12 * rnd() + 0.08;
        const double size = 4 * rnd() + 6;
        Particle p = make(ParticleKind::Spark, pos, now);
        p.vel = dirOf(a) * speed;
        p.life = life;
        p.size0 = size;
        p.size1 = 2;
        p.rgb1 = rgb;
        p.drag = 4;
        add(p);  // a refused spark has still taken its draws
    }
    Particle glow = make(ParticleKind::Glow, pos, now);
    glow.life = 0.08;
    glow.size0 = 16;
    glow.size1 = 8;
    glow.rgb1 = rgb;
    add(glow);
}

void Fx::pickup(game::Vec2 pos, std::uint32_t rgb, double now) {
    shockwave(pos, 50, rgb, now, 0.35);
    // Ten sparks 36 degrees apart at one speed, an even star with no draws, so stopping at a
    // refusal leaves the generator untouched.
    for (int k = 0; k < 10; ++k) {
        Particle p = make(ParticleKind::Spark, pos, now);
        p.vel = dirOf(k * pi / 5) * 180;
        p.life = 0.3;
        p.size0 = 9;
        p.size1 = 2;
        p.rgb1 = rgb;
        p.drag = 5;
        if (!add(p)) break;
    }
}

// A ring's size is the side of its square picture, so an end size of 2 * radius makes the wave
// reach radius on each side of pos.
void Fx::shockwave(game::Vec2 pos, double radius, std::uint32_t rgb, double now, double life) {
    Particle p = make(ParticleKind::Ring, pos, now);
    p.size0 = 0.15 * radius;
    p.size1 = 2 * radius;
    p.rgb0 = p.rgb1 = rgb;
    p.life = life;
    add(p);
}

void Fx::muzzle(game::Vec2 pos, std::uint32_t rgb, double size, double now) {
    Particle p = make(ParticleKind::Glow, pos, now);
    p.life = 0.06;
    p.size0 = size;
    p.size1 = size / 2;
    p.rgb1 = rgb;
    add(p);
}

void Fx::graze(game::Vec2 pos, double now) {
    Particle p = make(ParticleKind::Ring, pos, now);
    p.life = 0.25;
    p.size0 = 10;
    p.size1 = 22;
    p.rgb0 = 0xA0E0FF;
    p.rgb1 = 0x2040A0;
    p.alpha = 0.7;
    add(p);
}

void Fx::engine(game::Vec2 pos, std::uint32_t rgb, double size, double now) {
    // Called at a steady pace, this lets 90 % of the calls through at density 1 and 36 % at 0.4,
    // which gives the exhaust its flutter. A skipped call takes only this draw.
    if (rnd() > 0.9 * density) return;
    const double dx = 3 * rnd() - 1.5;
    const double vx = 30 * rnd() - 15;
    // Positive y, so the glow streams downwards at 160 to 260 units/s and shrinks to 0.3 of its
    // size within 0.16 s at most.
    const double vy = 100 * rnd() + 160;
    const double life = 0.08 * rnd() + 0.08;
    Particle p = make(ParticleKind::EngineGlow, pos + game::Vec2{dx, 0}, now);
    p.vel = {vx, vy};
    p.life = life;
    p.size0 = size;
    p.size1 = 0.3 * size;
    p.rgb1 = rgb;
    add(p);
}

}  // namespace gfx
