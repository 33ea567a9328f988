/*
 * Draws the scrolling ground from tiles painted in the background, the parallax layers of clouds
 * and streaks, and the tints and particles of a mood. The ground queues the visible tiles and a
 * few ahead, draws those that are finished over a base colour, and drops the ones scrolled past;
 * the only state kept here between frames is the record of that dropping. Layers and moods are
 * worked out afresh from hashes plus the scroll or the clock, so equal input gives an equal
 * picture. Field positions have y growing downwards, while scroll counts upwards along the level.
 */
#include "gfx/play/stagebg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/field.h"
#include "gfx/core/sprites.h"
#include "gfx/play/lake.h"

namespace gfx {

namespace {

// A world outside 0..9 takes the nearest end of the table, as in groundPainter, so colour and
// painter always belong together.
unsigned baseColor(int world) {
    static constexpr unsigned c[] = {0x125f88, 0xd0ac72, 0x14161e, 0x04050c, 0xc8e0f0,
                                     0x241a18, 0x2a5a2a, 0x3a4250, 0xd09a60, 0x241a2e};
    return c[std::clamp(world, 0, 9)];
}

// The pixel width is part of the key, so a resized window asks for new tiles instead of stretching
// old ones. dropStageTiles relies on the "bg:" prefix. The longest possible key, with three
// 11-character numbers, still fits the buffer.
std::string tileKey(int level, int tile, int w) {
    char key[48];
    std::snprintf(key, sizeof key, "bg:%d:%d:%d", level, tile, w);
    return key;
}

// A tile covers 600 x 400 field units. At view scale 1.5 and a GPU scale of 1 that is 900 x 600
// pixels.
int tileWidth(const View& v) { return static_cast<int>(std::lround(gpuScale() * 600 * v.scale)); }
int tileHeight(const View& v) { return static_cast<int>(std::lround(gpuScale() * 400 * v.scale)); }

// The passed tiles still held for one level at one size: everything from
// `lowest` up is kept.
struct Passed {
    bool drop = true;
    int level = -1, w = 0, lowest = 0;
};

Passed& passed() {
    static Passed p;
    return p;
}

// Drops the tiles below first - 1. A tile still queued or being painted is
// kept for a later frame, so its finished picture cannot slip back into the
// cache unseen.
void dropPassed(int level, int w, int first) {
    // A new level or tile size only restarts the record here; tiles of the former one are left to
    // dropStageTiles or the cache. One tile below the first visible one is kept as a margin.
    Passed& p = passed();
    if (!p.drop) return;
    if (p.level != level || p.w != w) {
        p = {.drop = true, .level = level, .w = w, .lowest = first - 1};
        return;
    }
    // Ends as the lowest tile still busy, or first - 1 if none is. With a record at 3 and first =
    // 6, tiles 3 and 4 are tried; if 4 is busy the record becomes 4 and the next frame tries it
    // again.
    int lowest = first - 1;
    for (int i = p.lowest; i < first - 1; ++i) {
        const std::string key = tileKey(level, i, w);
        if (gpuAsyncBusy(key))
            lowest = std::min(lowest, i);
        else
            gpuDrop(key);
    }
    p.lowest = std::max(p.lowest, lowest);
}

}  // namespace

// Tile i covers 400 * i to 400 * (i + 1) of the level, and the 40 units of margin at both ends
// allow for a shaken camera. Scroll 1000 gives tiles 2 to 4. At scroll 0 the first is -1, which is
// why this needs floor: a plain cast would give 0.
int firstVisibleTile(double scroll) { return static_cast<int>(std::floor((scroll - 40) / 400)); }
int lastVisibleTile(double scroll) { return static_cast<int>(std::floor((scroll + 840) / 400)); }

GroundPainter groundPainter(int world) {
    static constexpr GroundPainter fns[] = {paintGroundW0, paintGroundW1, paintGroundW2, paintGroundW3,
                                            paintGroundW4, paintGroundW5, paintGroundW6, paintGroundW7,
                                            paintGroundW8, paintGroundW9};
    return fns[std::clamp(world, 0, 9)];
}

// The job holds copies of its values because it may run on a painter thread after the calling
// frame is over. The painter draws in tile units and also receives the size of one device pixel in
// those units: view scale 1.5 on a surface with device scale 2 gives 1/3.
AsyncPainter stageTileJob(GroundPainter paint, int level, int tile, double scale) {
    return [paint, level, tile, scale](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        double deviceX = 1, deviceY = 1;
        cairo_surface_get_device_scale(cairo_get_target(cr), &deviceX, &deviceY);
        paint(cr, level, tile, 1 / (m.xx * deviceX));
    };
}

// Also forgets the level and the lowest tile, so the next drawn frame starts a new record from its
// own scroll.
void setDropPassedTiles(bool on) { passed() = {.drop = on}; }

void drawStageGround(const View& v, int world, int level, double scroll) {
    const double s = v.scale;
    const int w = tileWidth(v), h = tileHeight(v);
    const int first = firstVisibleTile(scroll), last = lastVisibleTile(scroll);
    const double xoff = (v.fieldW - 600) / 2;
    dropPassed(level, w, first);
    const GroundPainter paint = groundPainter(world);
    // Gathered before anything is drawn, because the fill below needs the covered rectangles and
    // has to lie under the tiles.
    std::vector<GpuCopyAt> tiles;
    // Three tiles beyond the visible ones are queued too, to be ready when the scroll reaches
    // them. The last argument of the call is true only for the visible ones.
    for (int i = first; i <= last + 3; ++i) {
        const std::string key = tileKey(level, i, w);
        gpuPaintAsync(key, w, h, stageTileJob(paint, level, i, s), i <= last);
        // A tile not finished yet is left out of this frame instead of being waited for; the base
        // colour stands in for it.
        if (i > last || !gpuHas(key, w, h)) continue;
        // No painter is passed, as gpuHas has just confirmed that the picture exists.
        SDL_Texture* tex = gpuTexture(key, w, h, nullptr, nullptr);
        // Half a pixel more than the tile hides the seams.
        const double top = (800 - (400.0 * (i + 1) - scroll) + v.camY) * s + v.oy, th = 400 * s + 0.5;
        tiles.push_back({tex, (xoff + v.camX) * s + v.ox, top, 600 * s, th});
    }
    // The base colour shows only through gaps: tiles not painted yet, a
    // shaken camera, the mirrored sides of a wide field. A GPU fills only
    // those gaps, not a whole field the tiles then cover again.
    gpuFillUnder((v.camX - 40) * s + v.ox, (v.camY - 40) * s + v.oy, (v.fieldW + 80) * s, 880 * s, baseColor(world),
                 1, tiles);
    for (const GpuCopyAt& t : tiles) {
        gpuBlit(t.tex, t.x, t.y, t.w, t.h, 1);
        // Only a field wider than 600 has sides to cover. At width 800 xoff is 100, so the copies
        // are centred on -200 and 1000 and meet the tile's edges at 100 and 700.
        if (xoff <= 0) continue;
        // A field wider than a tile shows mirrored copies at its sides.
        for (double cx : {xoff - 300, xoff + 900})
            gpuBlitMirrored(t.tex, (cx + v.camX) * s + v.ox, t.y + t.h / 2, 600 * s, t.h, 0, true, 1);
    }
}

void dropStageTiles() {
    gpuDropPrefix("bg:");
    // A lake picture of another scale is never drawn again: keeping it
    // until eviction would hold a whole-field texture per window size.
    dropLakePictures();
    // Makes the next dropPassed start a new record, while the drop switch keeps its setting.
    passed().level = -1;
}

// Only asks, without queueing anything: the tiles have to be requested elsewhere, as
// drawStageGround does. The tiles queued ahead do not count.
bool stageTilesReady(const View& v, int level, double scroll) {
    const int w = tileWidth(v), h = tileHeight(v);
    for (int i = firstVisibleTile(scroll); i <= lastVisibleTile(scroll); ++i)
        if (!gpuHas(tileKey(level, i, w), w, h)) return false;
    return true;
}

// ---- parallax layers --------------------------------------------------------
// Every item comes from a hash of its band, so the same scroll always shows
// the same sky and nothing is stored between frames.

namespace {

constexpr std::uint32_t kPrime = 0x01000193u;

// Zero maps to zero and would repeat for ever, so callers replace a zero hash by 1. A state other
// than zero never becomes zero.
std::uint32_t xorshift(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Stays below 1, so floor(4 * u) in cloud can only give 0 to 3.
double unit24(std::uint32_t x) { return (x & 0xffffff) / 16777216.0; }

// Rounds down for negative positions as well: -20 in bands of 400 lies in band -1, where a cast
// would put it in band 0.
int band(double at, double size) { return static_cast<int>(std::floor(at / size)); }

double fieldX(const View& v, double x) { return (x + v.camX) * v.scale + v.ox; }
double fieldY(const View& v, double y) { return (y + v.camY) * v.scale + v.oy; }

// One cloud of band i from the running hash state h (six steps taken).
void cloud(const View& v, std::uint32_t& h, int i, double s, unsigned rgb, double alpha, double size) {
    double u[6];
    // All six steps are taken before the texture is checked, and h is the caller's own state. A
    // second cloud of the same band thus continues the sequence and differs from the first.
    for (double& k : u) k = unit24(h = xorshift(h));
    SDL_Texture* tex = painted("cloud", paintSmoke, static_cast<int>(std::floor(4 * u[0])), 0, 64,
                               std::max(size * v.scale / 64, 0.05));
    if (!tex) return;
    // The width varies from 0.7 to 1.3 times the given size, and the height is three quarters of
    // the width.
    const double w = (0.7 + 0.6 * u[3]) * size;
    gpuBlitTintedRotated(tex, fieldX(v, 720 * u[1] - 60), fieldY(v, 800 - (500 * u[2] + 500.0 * i - s)),
                         w * v.scale, 0.75 * w * v.scale, 360 * u[5], rgb, (0.6 + 0.4 * u[4]) * alpha, false);
}

// A speed above 1 moves the layer faster than the ground, which makes it look nearer. Seed and
// salt set one layer's hash apart from another's, and the band number then picks the cloud within
// the layer.
void cloudLayer(const View& v, std::uint32_t salt, unsigned rgb, int seed, double scroll, double speed,
                double alpha, double size) {
    const double s = scroll * speed;
    const std::uint32_t F = ((static_cast<std::uint32_t>(seed) + 0x05a6127eu) ^ 0x811c9dc5u) * kPrime;
    const std::uint32_t G = (F << 6) + (F >> 2) + 0x9e3779b9u;
    // Reaches 300 units beyond the field's top and bottom so that a cloud is drawn before its edge
    // comes into view. At s = 0 these are bands -1 to 2, one cloud each.
    for (int i = band(s - 300, 500); i <= band(s + 1100, 500); ++i) {
        std::uint32_t h = ((static_cast<std::uint32_t>(i) + G) ^ F) * kPrime;
        h = (h ^ ((h << 6) + (h >> 2) + salt + 0x9e3779b9u)) * kPrime;
        if (h == 0) h = 1;
        cloud(v, h, i, s, rgb, alpha, size);
    }
}

// A field of vertical streaks (stars, embers, sparks) moving at k times the
// scroll.
struct Streaks {
    // r is the sprite size in field units; a and b give the field a hash of its own; n counts the
    // streaks in each band of 400 units; y stretches the sprite lengthwise.
    double r, k;
    std::uint32_t a, b;
    int n;
    unsigned c1;
    double alpha, y;
};

// In all four fields the stretch is 1 + 0.8 * k, so faster streaks are longer: k = 1.8 gives 2.44.
// Change k and y together to keep that.
constexpr Streaks kStarsA{.r = 5, .k = 1.8, .a = static_cast<std::uint32_t>(-0x63f384af), .b = 0x47afa462,
                          .n = 30, .c1 = 0xffffff, .alpha = 0.8, .y = 2.44};
constexpr Streaks kStarsB{.r = 7, .k = 3.2, .a = 0x5aca8199, .b = 0x42af9c83, .n = 14, .c1 = 0xffffff,
                          .alpha = 0.9, .y = 3.56};
constexpr Streaks kEmbers{.r = 6, .k = 1.6, .a = static_cast<std::uint32_t>(-0x24b4b41d), .b = 0x44af9fa9,
                          .n = 26, .c1 = 0xff7030, .alpha = 0.8, .y = 2.28};
constexpr Streaks kSparks{.r = 8, .k = 2.5, .a = 0x1a8a1c75, .b = 0x41af9af0, .n = 10, .c1 = 0xffffff,
                          .alpha = 0.35, .y = 3};

void streaks(const View& v, const Streaks& f, double scroll) {
    SDL_Texture* glow = painted("glow", paintGlow, 0, 0, 64, std::max(f.r * v.scale / 64, 0.05));
    if (!glow) return;
    const double s = scroll * f.k;
    for (int i = band(s - 20, 400); i <= band(s + 820, 400); ++i) {
        std::uint32_t h = ((static_cast<std::uint32_t>(i) + f.a) ^ f.b) * kPrime;
        h = (h ^ ((h << 6) + (h >> 2) + 0x9e3779b9u)) * kPrime;
        if (h == 0) h = 1;
        for (int n = 0; n < f.n; ++n) {
            // Two values place the streak, the third gives about 30 % of them a pale blue instead
            // of c1, and the fourth sets the brightness between 0.4 and 1 of the field's alpha.
            double u[4];
            for (double& k : u) k = unit24(h = xorshift(h));
            blitAdd(glow, v, {600 * u[0], 800 - (400 * u[1] + 400.0 * i - s)}, f.r, 0,
                    u[2] < 0.7 ? f.c1 : 0xa0c8ff, (0.6 * u[3] + 0.4) * f.alpha, 1, f.y);
        }
    }
}

// World 8's low bank of warm clouds, two to a band.
void cloudBank(const View& v, double scroll) {
    const double s = 1.4 * scroll;
    for (int i = band(s - 300, 500); i <= band(s + 1100, 500); ++i) {
        std::uint32_t h = ((static_cast<std::uint32_t>(i) - 0x68fb6b8eu) ^ 0x33af84e6u) * kPrime;
        h = (h ^ ((h << 6) + (h >> 2) + 0x9e3779c1u)) * kPrime;
        if (h == 0) h = 1;
        // Both clouds draw on the same running state h, so they differ in place, size and picture.
        for (int c = 0; c < 2; ++c) cloud(v, h, i, s, 0xffe0c0, 0.25, 220);
    }
}

}  // namespace

void drawStageLowLayer(const View& v, int world, double scroll) {
    switch (world) {
        case 0: cloudLayer(v, 0, 0xffffff, 1, scroll, 1.25, 0.1, 170); break;
        case 1: cloudLayer(v, 1, 0xffd0a0, 2, scroll, 1.2, 0.1, 150); break;
        case 3:
        case 9:
            // The second field is sparser and moves at 3.2 instead of 1.8 times the scroll, which
            // gives the stars depth.
            streaks(v, kStarsA, scroll);
            streaks(v, kStarsB, scroll);
            break;
        case 5: streaks(v, kEmbers, scroll); break;
        case 7: streaks(v, kSparks, scroll); break;
        case 8: cloudBank(v, scroll); break;
        default: break;  // worlds 2, 4 and 6 have no low layer
    }
}

void drawStageHighLayer(const View& v, int world, double scroll) {
    struct High {
        int world;
        unsigned rgb;
        int seed;
        double speed, alpha, size;
    };
    // Worlds without a row have no high layer. These speeds, 2.0 to 2.6, exceed those of the low
    // clouds, so this layer passes as the nearer one.
    static constexpr High table[] = {
        {.world = 0, .rgb = 0xffffff, .seed = 5, .speed = 2.2, .alpha = 0.3, .size = 260},
        {.world = 1, .rgb = 0xffe0c0, .seed = 6, .speed = 2.0, .alpha = 0.16, .size = 240},
        {.world = 4, .rgb = 0xe8f6ff, .seed = 7, .speed = 2.4, .alpha = 0.22, .size = 220},
        {.world = 5, .rgb = 0x403030, .seed = 8, .speed = 2.2, .alpha = 0.28, .size = 260},
        {.world = 6, .rgb = 0xd0ffd8, .seed = 10, .speed = 2.3, .alpha = 0.18, .size = 240},
        {.world = 8, .rgb = 0xfff0e0, .seed = 11, .speed = 2.6, .alpha = 0.35, .size = 300},
    };
    for (const High& h : table)
        if (h.world == world)
            cloudLayer(v, static_cast<std::uint32_t>(world), h.rgb, h.seed, scroll, h.speed, h.alpha, h.size);
}

// ---- moods -------------------------------------------------------------------

namespace {

// The random value of mood item j under salt k, 0..1.
double moodUnit(int j, std::uint32_t k) {
    const std::uint32_t F = ((static_cast<std::uint32_t>(j) + 0x05a6126au) ^ 0x811c9dc5u) * kPrime;
    const std::uint32_t G = (F << 6) + (F >> 2);
    std::uint32_t x = ((G + 0x9e3779b9u + k) ^ F) * kPrime;
    x = (x ^ ((x << 6) + (x >> 2) + 0x9e377a06u)) * kPrime;
    if (x == 0) x = 1;
    return (x & 0xffff) / 65535.0;
}

void fillField(const View& v, unsigned rgb, double alpha) {
    gpuFillRect(fieldX(v, 0), fieldY(v, 0), v.fieldW * v.scale, game::kFieldH * v.scale, rgb, alpha);
}

SDL_Texture* moodGlow(const View& v) {
    return painted("glow", paintGlow, 0, 0, 64, std::max(30 * v.scale / 64, 0.05));
}
SDL_Texture* moodLight(const View& v) {
    return painted("light", paintLight, 0, 0, 64, std::max(200 * v.scale / 64, 0.05));
}

// A rectangle of w x h units centred on (x, y), in window pixels.
struct Box {
    double x, y, w, h;
};
// Takes the centre and returns the top left corner, which the unrotated blits of fog and aurora
// are given.
Box box(const View& v, double x, double y, double w, double h) {
    return {fieldX(v, x - w / 2), fieldY(v, y - h / 2), w * v.scale, h * v.scale};
}

void fireflies(const View& v, double t) {
    SDL_Texture* glow = moodGlow(v);
    for (int j = 0; j < 40; ++j) {
        // fmod keeps the sign of its argument, so 600 is added first: the sway can take the sum
        // down to -30. The y below falls at 10 to 30 units a second and wraps at 800.
        const double x = std::fmod(600 * moodUnit(j, 1) + 30 * std::sin(0.7 * t + j) + 600, 600);
        const double y = std::fmod((20 * moodUnit(j, 3) + 10) * t + 800 * moodUnit(j, 2), 800);
        blitAdd(glow, v, {x, y}, 9, 0, 0xd0ff60, (0.5 * std::sin((3 * moodUnit(j, 4) + 2) * t + j) + 0.5) * 0.8);
    }
}

void fog(const View& v, double t) {
    SDL_Texture* light = moodLight(v);
    for (int j = 0; j < 7; ++j) {
        // The banks move at 14 to 62 units a second, and their centres run from -200 to 800 before
        // they wrap.
        const double x = std::fmod(600 * moodUnit(j, 5) + (14 + 8 * j) * t, 1000) - 200;
        const Box b = box(v, x, 800 * moodUnit(j, 6), 520, 280);
        gpuBlitTinted(light, b.x, b.y, b.w, b.h, 0xe8f0f8, 0.22);
    }
}

void fallingSky(const View& v, int world, double t) {
    static constexpr unsigned precip[] = {0xb0d8ff, 0xffd8a0, 0x80f0ff, 0xd0c0ff, 0xffffff,
                                          0xff8a40, 0xb0ffb0, 0xa0c0ff, 0xfff0e0, 0x9aff80};
    const bool flakes = world >= 3 && world <= 5;
    // Each item falls at 0.7 to 1.3 times this: 49 to 91 units a second for flakes, 364 to 676 for
    // rain. Flakes sway around their place while rain slides steadily sideways.
    const double base = flakes ? 70 : 520;
    SDL_Texture* glow = moodGlow(v);
    for (int j = 0; j < 90; ++j) {
        const double drift = flakes ? 20 * std::sin(j + t) : 60 * t;
        const double x = std::fmod(drift + 600 * moodUnit(j, 7) + 2400, 600);
        const double y = std::fmod((0.6 * moodUnit(j, 9) + 0.7) * base * t + 860 * moodUnit(j, 8), 860);
        if (flakes)
            blitAdd(glow, v, {x, y - 30}, 7, 0, precip[world], 0.7);
        else
            gpuBlitAdditiveRotated(glow, fieldX(v, x), fieldY(v, y - 30), 2.4 * v.scale, 26 * v.scale, 8,
                                   precip[world], 0.45, false);
    }
    // Comes after the particles, so it tints them along with the ground.
    fillField(v, 0x203048, flakes ? 0.08 : 0.18);
}

void motes(const View& v, int world, double t) {
    SDL_Texture* glow = moodGlow(v);
    for (int j = 0; j < 50; ++j) {
        const double x = std::fmod(600 * moodUnit(j, 10) + 40 * std::sin(1.3 * j + 0.4 * t) + 600, 600);
        const double y = std::fmod(800 * moodUnit(j, 11) - (10 * moodUnit(j, 12) + 8) * t + 3200, 800);
        // Sizes run from 6 to 12 units and the brightness pulses between 0.15 and 0.95, so a mote
        // never goes out completely.
        blitAdd(glow, v, {x, y}, 6 * moodUnit(j, 13) + 6, 0, worldGlow(world), 0.4 * std::sin(3 * t + j) + 0.55);
    }
}

void aurora(const View& v, double t) {
    SDL_Texture* light = moodLight(v);
    // The nine columns stand about 67 units apart but are 140 wide, so neighbours of alternating
    // colour blend into one curtain while they sway.
    for (int i = 0; i < 9; ++i) {
        const Box b = box(v, 600 * (i + 0.5) / 9 + 40 * std::sin(0.5 * t + i), 140 + 60 * std::sin(0.7 * i + 0.8 * t),
                          140, 440);
        gpuBlitAdditive(light, b.x, b.y, b.w, b.h, i % 2 ? 0x40ffa0 : 0x60a0ff, 0.22 + 0.08 * std::sin(i + 1.3 * t));
    }
}

}  // namespace

void drawMood(const View& v, int world, int mood, double t) {
    // Callers pass the stage's world, but a table read must not trust it.
    world = std::clamp(world, 0, 9);
    switch (mood) {
        case 0: blitAdd(moodLight(v), v, {80, 60}, 900, 0, 0xffc080, 0.22); break;
        case 1: fillField(v, 0xffffff, 0.04); break;
        case 2:
            fillField(v, 0xff7040, 0.12);
            blitAdd(moodLight(v), v, {540, 40}, 800, 0, 0xff5070, 0.25);
            break;
        case 3:
            // The darkening goes first so that the fireflies shine over it undimmed; moods 7 and 8
            // keep the same order.
            fillField(v, 0x081030, 0.45);
            fireflies(v, t);
            break;
        case 4: fog(v, t); break;
        case 5: fallingSky(v, world, t); break;
        case 6: {
            fillField(v, 0x101020, 0.35);
            // A double flash every 6.3 s.
            const double ph = std::fmod(t, 6.3);
            // The first flash lasts 0.12 s and the second 0.06 s, with 0.08 s between them. At t =
            // 6.35 the phase is 0.05, inside the first flash of the second round.
            if (ph < 0.12 || (ph > 0.2 && ph < 0.26)) fillField(v, 0xe0e8ff, 0.35);
            break;
        }
        case 7:
            fillField(v, 0x050818, 0.35);
            motes(v, world, t);
            break;
        case 8:
            fillField(v, 0x081428, 0.25);
            aurora(v, t);
            break;
        // Takes every mood outside 0 to 8, negative ones included. The red pulses between alpha
        // 0.16 and 0.28.
        default: fillField(v, 0x400010, 0.22 + 0.06 * std::sin(2 * t)); break;  // the last stand
    }
}

}  // namespace gfx
