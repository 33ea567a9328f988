// Effects state: the generator, the quality level, the per-frame update and
// the three drawing layers. The emitters are in fx_emit.cpp.
#include "gfx/play/fx.h"

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

using PK = ParticleKind;

bool is(const Particle& p, PK k) { return p.kind == static_cast<std::uint8_t>(k); }

// Age fraction of a particle that shows now. A particle not yet born, or
// one whose life is not positive (shockwave takes it from its caller), is
// not drawn, so no NaN ever reaches a blit.
bool showing(const Particle& p, double now, double* f) {
    // The negated test also rejects a NaN life, which a plain p.life <= 0 would let through. On
    // false *f is left as it was, so callers must test the result before using it.
    if (now < p.born || !(p.life > 0)) return false;
    *f = (now - p.born) / p.life;
    return true;
}

// Strictly later than the end, so a particle at exactly born + life is still kept. One whose birth
// lies ahead stays too, because its end lies later still.
bool expired(const Particle& p, double now) { return !(p.life > 0) || now > p.born + p.life; }

double sizeAt(const Particle& p, double f) { return p.size0 + (p.size1 - p.size0) * f; }
// Fast at first, then slowing: at f = 0.25 half of the growth is already done. The max keeps a
// negative f out of the square root.
double sizeSqrt(const Particle& p, double f) {
    return p.size0 + (p.size1 - p.size0) * std::sqrt(std::max(f, 0.0));
}
std::uint32_t colourAt(const Particle& p, double f) { return lerpColor(p.rgb0, p.rgb1, f); }

// Full until 60 % of the life, then fading out linearly.
double lateFade(double f) { return f < 0.6 ? 1 : 1 - (f - 0.6) / 0.4; }

// The fire ramp of Fireball particles: white-yellow, orange, dark red.
std::uint32_t fireRamp(double f) {
    // Neighbouring stretches share their end colours, so the ramp has no jump. At f = 0.3 the
    // second one is at (0.3 - 0.15) / 0.3 = 0.5, midway between yellow and orange.
    if (f < 0.15) return lerpColor(0xFFFFF0, 0xFFE070, f / 0.15);
    if (f < 0.45) return lerpColor(0xFFE070, 0xFF7A20, (f - 0.15) / 0.3);
    return lerpColor(0xFF7A20, 0x5A1004, (f - 0.45) / 0.55);
}

// Room for the largest sets drawn here, the six fireballs and six debris shapes. Slots beyond the
// count asked for stay null, so an index must be reduced modulo that count.
struct Variants {
    SDL_Texture* t[6] = {};
};

Variants variants(const char* name, SpritePainter painter, int n, double r, const View& v) {
    Variants out;
    for (int i = 0; i < n; ++i) out.t[i] = sized(name, painter, i, r, v);
    return out;
}

void smokePuff(const Particle& p, const Variants& tex, const View& v, double f, double alpha) {
    tintedAt(tex.t[p.variant % 4], v, p.pos, sizeAt(p, f), sizeAt(p, f), p.angle, colourAt(p, f),
             alpha);
}

// The beast piece picture, darkening as it falls.
void drawPiece(const Particle& p, const View& v, double f) {
    const double box = pieceBox(p.beast, p.variant);
    // A piece without a positive box has nothing to paint, and the box also sets the drawn size
    // below.
    if (box <= 0) return;
    SDL_Texture* t = painted("bpiece", paintBeastPiece, p.variant, p.beast, box, v.scale);
    // The tint runs from white to 0x584038 and gets there at f = 0.625. Halfway, at c = 0.5, red
    // is 255 - 83.5 = 171.5, rounded to 172.
    const double c = std::min(1.6 * f, 1.0);
    const unsigned r = static_cast<unsigned>(std::lround(255 + (0x58 - 255) * c));
    const unsigned g = static_cast<unsigned>(std::lround(255 + (0x40 - 255) * c));
    const unsigned b = static_cast<unsigned>(std::lround(255 + (0x38 - 255) * c));
    // For a piece size0 is a factor on its box, not a size in field units; pieceOff sets it to 1.
    const double side = box * p.size0;
    // Opaque for the first two thirds of the life, then fading linearly to nothing.
    tintedAt(t, v, p.pos, side, side, p.angle, r << 16 | g << 8 | b, std::min(1.0, 3 * (1 - f)));
}

// Drawing is const and must not touch Fx::rng, so the whole bolt is worked out from the cloud's
// birth time and the clock. The same moment therefore gives the same picture, however many frames
// are drawn.
void drawLightning(const Particle& p, const View& v, double now, double s, double e) {
    // The birth time in whole milliseconds, scattered over 32 bits by a multiplication that wraps.
    // Clouds born in the same millisecond share their flash times and bolt shapes.
    const std::uint32_t h = static_cast<std::uint32_t>(static_cast<int>(1000 * p.born)) * 0x9e3779b1u;
    // The low bits of h give a phase of 0 to 1, and the clock adds 1.3 flashes a second. The whole
    // part of B numbers the flash and the fraction u is the place within it: a bolt shows for 0.14
    // / 1.3, about 0.11 s, of every 0.77 s.
    const double B = (h & 0x3FF) / 1023.0 + 1.3 * now;
    const double u = std::fmod(B, 1.0);
    if (u >= 0.14) return;
    // Two bright strokes, u below 0.04 and between 0.07 and 0.1, with a dim glow between and after
    // them.
    const double G = (u < 0.04 || (u > 0.07 && u < 0.1)) ? 1 : 0.35;
    SDL_Texture* light = lightTex(v, 40);
    SDL_Texture* beam = painted("beam", paintBeam, 0, 0, 64, v.scale);
    // Seeded from the flash number, not the time, so the bolt keeps its shape through all frames
    // of one flash and changes with the next.
    std::uint32_t x = (static_cast<std::uint32_t>(static_cast<int>(B)) * 0x9e37u) ^ h;
    // Steps x and returns 0 to 1, both ends possible. Each call moves the sequence on, so the
    // order of the calls below decides the bolt's shape.
    auto w = [&x] {
        x = xorshift(x);
        return (x & 0xFFFF) / 65535.0;
    };
    // Start point: two draws, x first.
    const double wx = w();
    const double wy = w();
    // Offsets of up to 0.2 s sideways, and from 0.21 s above to 0.09 s below the cloud's centre,
    // so most bolts start in its upper part.
    game::Vec2 at{p.pos.x + (wx - 0.5) * 0.4 * s, p.pos.y + (wy - 0.7) * 0.3 * s};
    double a = 70 + 40 * w();
    // Lays one beam between two points by centring it on their middle, and returns the far end so
    // that calls can be chained. The beam's length is the sprite's height, hence the quarter turn
    // added to the heading.
    auto strip = [&](game::Vec2 from, double headingDeg, double len, double width, unsigned rgb,
                     double alpha) {
        const game::Vec2 d = game::fromAngle(headingDeg);
        const game::Vec2 mid = from + d * (len / 2);
        additiveAt(beam, v, mid, width, len, headingDeg + 90, rgb, alpha);
        return from + d * len;
    };
    // Each segment bends by at most 35 degrees from the last and is 0.05 to 0.09 s long. The wide
    // blue strip and the narrow white one start at the same point; only the second moves `at` on.
    for (int seg = 0; seg < 6; ++seg) {
        a += (w() - 0.5) * 70;
        const double len = (0.05 + 0.04 * w()) * s;
        strip(at, a, len, 9, 0x8AB0FF, 0.6 * G * e);
        at = strip(at, a, len, 3, 0xFFFFFF, 0.95 * G * e);
        // One side branch leaves from the end of the third segment; it is not chained, so the main
        // bolt goes on from the same point.
        if (seg == 2) strip(at, a + 50, 0.06 * s, 2.5, 0xD8E4FF, 0.8 * G * e);
    }
    additiveAt(light, v, p.pos, 0.8 * s, 0.8 * s, 0, 0x7890D0, 0.35 * G * e);
}

}  // namespace

std::uint32_t lerpColor(std::uint32_t a, std::uint32_t b, double t) {
    t = clamp01(t);
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // With t clamped the sum stays below 256, so a channel cannot spill into its neighbour.
        // From 0 to 255 at t = 0.5 it is 127.5 + 0.5 = 128.
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * t + 0.5) << shift;
    }
    return out;
}

// The low 24 bits over 2^24, so the largest result is just under 1 and n * rnd() cast to an
// integer stays below n. The state must not be zero: these steps would keep it zero for good,
// while a non-zero state stays non-zero.
double Fx::rnd() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return (rng & 0xFFFFFF) / 16777216.0;
}

void Fx::setLevel(int level) {
    static constexpr double kDensity[] = {0.4, 0.7, 1.0};
    static constexpr std::size_t kCap[] = {1200, 3000, 6000};
    level = std::clamp(level, 0, 2);
    density = kDensity[level];
    cap = kCap[level];
    // The test makes sure resize only cuts. New particles are appended, so what goes is the tail
    // of the list.
    if (particles.size() > cap) particles.resize(cap);
}

// The pointer refers into the vector and holds only until the next append, removal or resize.
Particle* Fx::add(const Particle& p) {
    if (particles.size() >= cap) return nullptr;
    particles.push_back(p);
    return &particles.back();
}

// Puffs are gathered first, then particles move, then the expired go, and only then are the puffs
// added. Adding them inside the loop could reallocate the vector being walked, and adding them
// after the removal lets them use the places just freed.
void Fx::update(double dt, double now, double groundDelta) {
    std::vector<Particle> trail;
    for (Particle& p : particles) {
        if (now < p.born) continue;
        // A trail stops after 80 % of the life, so the last puffs are not left behind by something
        // already fading.
        if (p.trailTimer > 0 && now - p.born < 0.8 * p.life) {
            // The timer is reset before it can count down to 0, since 0 means no trail at all.
            // What is left of dt is dropped, so a particle leaves at most one puff a frame,
            // however long the frame.
            if (p.trailTimer - dt <= 0) {
                p.trailTimer = 0.035;
                Particle puff;
                puff.kind = static_cast<std::uint8_t>(PK::Smoke);
                puff.pos = p.pos;
                puff.born = now;
                puff.life = 0.5;
                const bool piece = is(p, PK::Piece);
                // A piece's size0 is the factor 1, not a size, so its puffs get fixed sizes: 0.9
                // and 2.2 times 22.
                puff.size0 = piece ? 19.8 : 0.9 * p.size0;
                puff.size1 = piece ? 48.4 : 2.2 * p.size0;
                puff.rgb0 = 0x5A5A60;
                puff.rgb1 = 0x202024;
                puff.alpha = 0.45;
                const double angle = 360 * rnd();
                const double variant = 4 * rnd();
                puff.angle = angle;
                puff.variant = static_cast<std::uint8_t>(variant);
                trail.push_back(puff);
            } else {
                p.trailTimer -= dt;
            }
        }
        // At dt = 0.1 and drag 5 half of the speed is left. The floor of 0 keeps a long frame or a
        // strong drag from turning the motion round.
        const double k = std::max(0.0, 1 - dt * p.drag);
        p.vel = p.vel * k;
        // Gravity for the two kinds that fall; y grows downwards. It comes before the move, so
        // this frame's step already includes it.
        if (is(p, PK::Piece)) p.vel.y += 520 * dt;
        if (is(p, PK::Droplet)) p.vel.y += 760 * dt;
        p.pos += p.vel * dt;
        if (p.ground) p.pos.y += groundDelta;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles, [now](const Particle& p) { return expired(p, now); });
    for (const Particle& puff : trail) add(puff);
    std::erase_if(popups, [now](const Popup& q) { return now > q.born + 1.1; });
    for (Popup& q : popups) q.pos.y -= 30 * dt;
    // Both run down at a fixed rate: a full shake of 24 lasts 0.8 s and a full flash of 1 about
    // 0.45 s.
    shake = std::max(0.0, shake - 30 * dt);
    flash = std::max(0.0, flash - 2.2 * dt);
}

void Fx::popup(game::Vec2 pos, const std::string& text, std::uint32_t rgb, double born,
               double size) {
    // The test comes before the append, so the list holds 41 popups at the most when it is filled
    // through here.
    if (popups.size() > 40) popups.erase(popups.begin());
    popups.push_back({pos, text, born, rgb, size});
}

// Separate passes over the same list fix the stacking: lights lowest, then rings, dust and smoke.
// Within a pass the insertion order decides.
void Fx::drawGround(const View& v, double now) const {
    SDL_Texture* light = lightTex(v, 120);
    SDL_Texture* ring = ringTex(v, 160);
    const Variants dust = variants("dust", paintDust, 4, 60, v);
    const Variants smoke = variants("smoke", paintSmoke, 4, 60, v);
    // Puffs of dust and smoke of every variant are drawn in turn.
    gpuSheet({dust.t[0], dust.t[1], dust.t[2], dust.t[3], smoke.t[0], smoke.t[1], smoke.t[2], smoke.t[3]});
    const GpuSoftCopies soft;
    double f = 0;
    for (const Particle& p : particles) {
        if (!is(p, PK::GroundLight) || !showing(p, now, &f)) continue;
        const double s = sizeAt(p, f) * v.scale;
        gpuBlitAdditive(light, screenX(v, p.pos.x) - s / 2, screenY(v, p.pos.y) - s / 2, s, s,
                        colourAt(p, f), p.alpha * (1 - f) * (1 - f));
    }
    for (const Particle& p : particles) {
        if (!is(p, PK::GroundRing) || !showing(p, now, &f)) continue;
        const double s = sizeSqrt(p, f) * v.scale;
        // The ring is squashed to 0.42 of its width, so it seems to lie flat on the ground; 0.21
        // is half of that and keeps it centred on the particle.
        gpuBlitAdditive(ring, screenX(v, p.pos.x) - s / 2, screenY(v, p.pos.y) - 0.21 * s, s,
                        0.42 * s, colourAt(p, f), (1 - f) * p.alpha);
    }
    for (const Particle& p : particles) {
        if (!is(p, PK::Dust) || !p.ground || !showing(p, now, &f)) continue;
        smokePuff(p, dust, v, f, p.alpha * lateFade(f));
    }
    for (const Particle& p : particles) {
        if (!is(p, PK::Smoke) || !p.ground || !showing(p, now, &f)) continue;
        // Black smoke is a scorch mark and keeps its full alpha.
        smokePuff(p, smoke, v, f, (1 - f) * p.alpha * (p.rgb0 == 0 ? 1 : 0.8));
    }
}

void Fx::draw(const View& v, double now) const {
    SDL_Texture* glow = glowTex(v, 40);
    SDL_Texture* spark = sized("spark", paintSpark, 0, 30, v);
    SDL_Texture* ring = ringTex(v, 160);
    const Variants smoke = variants("smoke", paintSmoke, 4, 60, v);
    const Variants dust = variants("dust", paintDust, 4, 60, v);
    const Variants swirl = variants("swirl", paintSwirl, 4, 60, v);
    Variants debris;
    // Painted one by one because their scale is not the view's own: 14 units spread over a box of
    // 24, with a floor of 0.1 for very small views.
    for (int i = 0; i < 6; ++i)
        debris.t[i] = painted("debris", paintDebris, i, 0, 24, std::max(14 * v.scale / 24, 0.1));
    const Variants fire = variants("fireball", paintFireball, 6, 50, v);
    gpuSheet({dust.t[0], dust.t[1], dust.t[2], dust.t[3], smoke.t[0], smoke.t[1], smoke.t[2], smoke.t[3]});
    // Puffs, fire and lights may be drawn soft; what has sharp edges (the
    // beast's pieces, shards, sparks and droplets) is drawn exactly, each in
    // a GpuExactCopies of its own, which settles the soft layer as it ends:
    // once a piece, shard, spark or droplet.
    const GpuSoftCopies soft;
    double f = 0;
    // Pass 1: the solid particles, normal blending. Ground smoke and dust
    // belong to drawGround; debris, pieces and swirls draw here either way.
    for (const Particle& p : particles) {
        if ((p.ground && (is(p, PK::Smoke) || is(p, PK::Dust))) || !showing(p, now, &f)) continue;
        const double s = sizeAt(p, f);
        switch (static_cast<PK>(p.kind)) {
            case PK::Smoke: smokePuff(p, smoke, v, f, (1 - f) * p.alpha); break;
            case PK::Debris: {
                const GpuExactCopies exact;
                tintedAt(debris.t[p.variant % 6], v, p.pos, s, s, p.angle, colourAt(p, f),
                         std::min(1.0, 2 * (1 - f)));
                break;
            }
            case PK::Dust: smokePuff(p, dust, v, f, lateFade(f) * p.alpha); break;
            case PK::Swirl:
                tintedAt(swirl.t[p.variant % 4], v, p.pos, s, s, p.angle, colourAt(p, f),
                         (1 - f * f) * p.alpha);
                break;
            case PK::Piece: {
                const GpuExactCopies exact;
                drawPiece(p, v, f);
                break;
            }
            default: break;
        }
    }
    // Pass 2: the lights, additive, ground flag or not.
    for (const Particle& p : particles) {
        if (!showing(p, now, &f)) continue;
        const double s = sizeAt(p, f);
        const unsigned c = colourAt(p, f);
        const double speed = length(p.vel);
        // The spark sprite is stretched along its height, so a quarter turn lines it up with the
        // flight.
        const double course = degreesOf(p.vel.x, p.vel.y) + 90;
        switch (static_cast<PK>(p.kind)) {
            case PK::Glow:
            case PK::EngineGlow: additiveAt(glow, v, p.pos, s, s, 0, c, (1 - f) * p.alpha); break;
            case PK::FastGlow: additiveAt(glow, v, p.pos, s, s, 0, c, (1 - f * f) * p.alpha); break;
            case PK::Spark: {
                const GpuExactCopies exact;
                // Faster sparks are longer: 3 times their width at 240 units/s, and 4 times from
                // 360 on. The particle's own alpha plays no part here.
                additiveAt(spark, v, p.pos, s, (1 + std::min(speed / 120, 3.0)) * s, course, c,
                           1 - f);
                break;
            }
            case PK::Ring: additiveAt(ring, v, p.pos, s, s, 0, c, (1 - f) * p.alpha); break;
            case PK::Fireball:
                // Colour comes from fireRamp, so changing a fireball's rgb0 or rgb1 changes
                // nothing on screen.
                additiveAt(fire.t[p.variant % 6], v, p.pos, s, s, p.angle, fireRamp(f), lateFade(f));
                break;
            case PK::Flicker:
                // The brightness swings between 0.2 and 1 nearly five times a second. The variant
                // is the phase in radians, which keeps neighbouring embers out of step.
                additiveAt(glow, v, p.pos, 2 * s, 2 * s, 0, c,
                           (1 - f) * (0.6 + 0.4 * std::sin(p.variant + 30 * now)));
                break;
            case PK::Droplet: {
                const GpuExactCopies exact;
                // Three layers: a coloured halo, a pale streak along the flight, 2 to 5 times as
                // long as wide, and a small white core. All fade with the square of the age, so a
                // droplet stays bright for most of its fall.
                const double g = f * f;
                additiveAt(glow, v, p.pos, 3.2 * s, 3.2 * s, 0, c, 0.55 * p.alpha * (1 - g));
                additiveAt(spark, v, p.pos, 1.6 * s, (2 + std::min(speed / 110, 3.0)) * 1.6 * s,
                           course, 0xE8FAFF, p.alpha * (1 - g));
                additiveAt(glow, v, p.pos, 1.4 * s, 1.4 * s, 0, 0xFFFFFF, 0.9 * (1 - g));
                break;
            }
            default: break;
        }
    }
}

bool Fx::drawVeil(const View& v, double now) const {
    const Variants dust = variants("dust", paintDust, 4, 60, v);
    bool drawn = false;
    double f = 0;
    for (const Particle& p : particles) {
        if (!is(p, PK::Veil) || !showing(p, now, &f)) continue;
        const double s = sizeSqrt(p, f);
        // Fades in over the first 8 % of the life, holds until 65 %, then fades out. For a cloud
        // of 5 s that is 0.4 s in and the last 1.75 s out.
        const double e = f < 0.08 ? f / 0.08 : (f <= 0.65 ? 1 : 1 - (f - 0.65) / 0.35);
        tintedAt(dust.t[p.variant % 4], v, p.pos, s, s, p.angle, colourAt(p, f), e * p.alpha);
        drawn = true;
        // No bolts from a cloud still forming or nearly gone. A bolt is drawn right after its own
        // cloud, so clouds later in the list cover it.
        if (p.lightning && e > 0.3) drawLightning(p, v, now, s, e);
    }
    return drawn;
}

}  // namespace gfx
