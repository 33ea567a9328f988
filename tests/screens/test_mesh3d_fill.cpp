// The models' untextured triangles filled by the layer instead of SDL's CPU
// renderer: the window's bytes after each of a table of triangle sets, and
// after whole models, must be those SDL leaves; the sets SDL must draw
// itself are left to it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "screens/dragonfly3d.h"
#include "screens/mesh3d.h"

namespace {

using gfx::mesh3d::Tri;

// All coordinates in the tables below are relative to this size. The plain rectangle (up to 90,
// 70) and the clip rectangles lie inside it, while sets meant to cross the edges start below zero
// and end past kW and kH.
constexpr int kW = 320, kH = 200;

// The empty braces zero the texture coordinates. Untextured sets keep them at 0, and textured()
// overwrites them.
SDL_Vertex vertex(float x, float y, SDL_Color c) {
    SDL_Vertex v{};
    v.position = {x, y};
    v.color = c;
    return v;
}

// n triangles from seed, corners in [x0, x0 + w) x [y0, y0 + h) at a
// quarter pixel, both windings, shaded or flat.
std::vector<SDL_Vertex> scatter(std::uint32_t seed, int n, float x0, float y0, float w, float h, bool flat) {
    std::vector<SDL_Vertex> v;
    std::uint32_t q = seed;
    // Each call feeds the last value back in, so a set depends on its arguments alone and both
    // drawings of a case can be repeated exactly.
    auto next = [&] { return q = gputest::mixBits(q + 0x9E3779B9u); };
    for (int i = 0; i < 3 * n; ++i) {
        // There are 4 * w steps of a quarter pixel. With x0 = 100 and w = 3 that is 12 values, 100
        // to 102.75, so x0 + w itself is not reached. A w below 0.25 would make the divisor zero.
        const float x = x0 + static_cast<float>(next() % static_cast<std::uint32_t>(4 * w)) / 4;
        const float y = y0 + static_cast<float>(next() % static_cast<std::uint32_t>(4 * h)) / 4;
        // i / 3 is the same for a triangle's three corners, which gives them one colour. The flat
        // branch draws nothing from next(), so one seed gives different corner positions for flat
        // and shaded sets.
        const std::uint32_t c = flat ? gputest::mixBits(seed + static_cast<std::uint32_t>(i / 3)) : next();
        v.push_back(vertex(x, y, {Uint8(c), Uint8(c >> 8), Uint8(c >> 16), 255}));
    }
    return v;
}

// A bent grid of shaded quads, two triangles each: shared edges everywhere.
std::vector<SDL_Vertex> sheet(float x0, float y0, float cell) {
    std::vector<SDL_Vertex> v;
    auto at = [&](int i, int j) {
        // The j * j term bends the columns, by 0.37 * 49 = 18.13 pixels at j = 7. A corner is
        // computed from (i, j) alone, so neighbouring quads get identical floats and truly share
        // their edges.
        const float x = x0 + cell * i + 0.37f * static_cast<float>(j * j), y = y0 + cell * j + 0.21f * static_cast<float>(i);
        // With i up to 9 and j up to 7 the channels stay within 180, 175 and 56 to 200, so none
        // wraps in a Uint8.
        return vertex(x, y, {Uint8(20 * i), Uint8(25 * j), Uint8(200 - 9 * (i + j)), 255});
    };
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 7; ++j) {
            // Both triangles use the diagonal from (i, j) to (i + 1, j + 1), which makes it a
            // shared edge too. The whole sheet is 9 * 7 * 2 = 126 triangles.
            for (const SDL_Vertex& p : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)})
                v.push_back(p);
        }
    }
    return v;
}

// Sets up a window on SDL's software renderer, whose output is the reference. Tests draw the same
// thing twice through after(), over the same background, and compare the bytes.
class MeshFill : public gputest::GpuTest {
protected:
    MeshFill() : GpuTest(kW, kH, SDL_RENDERER_SOFTWARE) {}

    // Every byte of the window, the spare one included, after a background
    // of stripes was laid and draw() ran.
    template <class Draw>
    std::vector<std::uint8_t> after(Draw draw) {
        // Blocks of 7 x 5 pixels with mixed colours: a pixel left out, drawn twice or blended
        // differently is compared against a varied background instead of one flat colour.
        const auto stripe = [](int x, int y) {
            return gputest::mixBits(static_cast<std::uint32_t>(x / 7 + 31 * (y / 5)));
        };
        return windowBytesAfter(stripe, draw);
    }

    // SDL's own drawing of the vertices, as the models' runs are drawn.
    std::vector<std::uint8_t> bySdl(const std::vector<SDL_Vertex>& v) {
        return after([&] {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
        });
    }
};

// Checks two things for each set: whether fillOpaque takes it, and that the window ends up as SDL
// leaves it. A refused set goes to SDL, as a caller must do when false comes back.
TEST_F(MeshFill, FilledTrianglesLeaveSdlsPixels) {
    struct Case {
        const char* note;
        std::vector<SDL_Vertex> vertices;
        SDL_Rect clip;  // empty: none
        bool ours;      // false: SDL must draw them
    };
    const SDL_Color red{230, 40, 30, 255};
    std::vector<SDL_Vertex> rect = {vertex(40, 30, red), vertex(90, 30, red), vertex(90, 70, red),
                                    vertex(40, 30, red), vertex(90, 70, red), vertex(40, 70, red)};
    std::vector<SDL_Vertex> shadedRect = rect;
    // Entries 2 and 4 are the same corner (90, 70), one in each triangle. Both change, so the
    // shading agrees along the diagonal.
    shadedRect[2].color = shadedRect[4].color = {20, 200, 90, 255};
    std::vector<SDL_Vertex> translucent = scatter(3, 4, 0, 0, kW, kH, false);
    // Entry 4 is the middle corner of the second triangle. One corner a single step below opaque
    // must make the whole set SDL's.
    translucent[4].color.a = 254;
    std::vector<SDL_Vertex> farOff = scatter(4, 4, 0, 0, kW, kH, false);
    // Entry 7 belongs to the third triangle; the other eleven corners stay inside the window.
    farOff[7].position.x = 5000;
    const Case cases[] = {
        {"shaded, both windings, inside", scatter(1, 300, 0, 0, kW, kH, false), {}, true},
        {"shaded, past every edge", scatter(2, 300, -150, -120, kW + 300, kH + 240, false), {}, true},
        {"flat colours", scatter(5, 200, -20, -20, kW + 40, kH + 40, true), {}, true},
        {"thin slivers", scatter(6, 300, 100, 0, 3, kH, false), {}, true},
        {"a grid: shared edges fill once", sheet(20.5f, 10.25f, 17.75f), {}, true},
        {"a grid on whole pixels", sheet(3, 4, 16), {}, true},
        {"under a clip", scatter(7, 200, -20, -20, kW + 40, kH + 40, false), {50, 40, 130, 90}, true},
        {"one flat upright rectangle: SDL's fill", rect, {}, false},
        {"an upright rectangle shaded is triangles", shadedRect, {}, true},
        {"a translucent corner: SDL's", translucent, {}, false},
        {"a corner 5000 pixels out: SDL's", farOff, {}, false},
        {"degenerate triangles draw nothing", {vertex(5, 5, red), vertex(50, 50, red), vertex(95, 95, red)}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // The clip is set inside the returned callable, so it applies after the background is
        // laid, and is lifted again at the end so it cannot limit the next one. draw is captured
        // by value because the parameter is gone by the time the callable runs.
        auto clipped = [&](auto draw) {
            return [&, draw] {
                if (c.clip.w > 0) SDL_RenderSetClipRect(renderer_, &c.clip);
                draw();
                SDL_RenderSetClipRect(renderer_, nullptr);
            };
        };
        const std::vector<std::uint8_t> sdl = after(clipped([&] {
            // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so
            // it is set before the call.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()), nullptr, 0);
        }));
        bool ours = false;
        const std::vector<std::uint8_t> own = after(clipped([&] {
            ours = gfx::mesh3d::fillOpaque(renderer_, c.vertices);
            if (!ours) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer_, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()), nullptr,
                                   0);
            }
        }));
        EXPECT_EQ(ours, c.ours);
        // Refused sets are compared too, so anything fillOpaque drew before returning false would
        // count in the result.
        EXPECT_EQ(gputest::firstDifference(own, sdl), -1);
    }
}

// A wing-like texture: texels of every opacity, some clear.
SDL_Texture* wingTexture(SDL_Renderer* r, int access) {
    constexpr int w = 96, h = 40;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (!t) return nullptr;
    std::vector<std::uint32_t> px(w * h);
    for (int i = 0; i < w * h; ++i) {
        const std::uint32_t q = gputest::mixBits(static_cast<std::uint32_t>(i) + 77);
        // The mask clears the top byte, alpha in ARGB8888, and keeps the colour bits. 96 is no
        // multiple of 11, so the clear texels shift from row to row: column 0 in the first, column
        // 3 in the second.
        px[i] = (i % 11 == 0) ? (q & 0x00FFFFFFu) : q;  // every eleventh clear
    }
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    // Textured geometry takes its blend mode from the texture, which is why the textured test sets
    // none on the renderer.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Triangles of one colour each with texture coordinates from the corners.
std::vector<SDL_Vertex> textured(std::uint32_t seed, int n, SDL_Color colour, float x0, float y0, float w, float h) {
    std::vector<SDL_Vertex> v = scatter(seed, n, x0, y0, w, h, true);
    std::uint32_t q = seed;
    for (SDL_Vertex& p : v) {
        p.color = colour;
        q = gputest::mixBits(q + 1);
        // Dividing 0 to 1000 by 1000 includes both ends, so corners can fall exactly on the
        // texture's borders but not beyond them.
        p.tex_coord = {static_cast<float>(q % 1001) / 1000, static_cast<float>((q >> 12) % 1001) / 1000};
    }
    return v;
}

TEST_F(MeshFill, TexturedTrianglesLeaveSdlsPixels) {
    // The three hold the same texels. SDL lets streaming textures be locked but not static ones,
    // so still stands for the unreadable case, and tinted differs by its alpha modulation alone.
    SDL_Texture* wing = wingTexture(renderer_, SDL_TEXTUREACCESS_STREAMING);
    SDL_Texture* still = wingTexture(renderer_, SDL_TEXTUREACCESS_STATIC);
    SDL_Texture* tinted = wingTexture(renderer_, SDL_TEXTUREACCESS_STREAMING);
    ASSERT_TRUE(wing && still && tinted);
    SDL_SetTextureAlphaMod(tinted, 200);
    struct Case {
        const char* note;
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        SDL_Rect clip;  // empty: none
        bool ours;
    };
    std::vector<SDL_Vertex> mixed = textured(9, 20, {200, 200, 200, 225}, 0, 0, kW, kH);
    // Entry 31 is the middle corner of the eleventh triangle. The other 19 keep one colour each,
    // yet the whole set is expected to be refused.
    mixed[31].color.g = 10;
    const Case cases[] = {
        {"grey and translucent, as the wings", wing, textured(1, 120, {212, 212, 212, 225}, -40, -30, kW + 80, kH + 60), {},
         true},
        {"white and opaque", wing, textured(2, 120, {255, 255, 255, 255}, 0, 0, kW, kH), {}, true},
        {"tinted, opaque", wing, textured(3, 120, {90, 180, 255, 255}, 0, 0, kW, kH), {}, true},
        {"under a clip", wing, textured(4, 120, {240, 240, 240, 200}, 0, 0, kW, kH), {30, 20, 200, 100}, true},
        {"colours differing inside a triangle: SDL's", wing, mixed, {}, false},
        {"a texture that cannot be read: SDL's", still, textured(5, 10, {212, 212, 212, 225}, 0, 0, kW, kH), {}, false},
        {"a texture with its own alpha: SDL's", tinted, textured(6, 10, {212, 212, 212, 225}, 0, 0, kW, kH), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto draw = [&](bool ownFirst) {
            return [&, ownFirst] {
                if (c.clip.w > 0) SDL_RenderSetClipRect(renderer_, &c.clip);
                // With ownFirst false the && stops before blitTextured, so the reference pass is
                // purely SDL's.
                const bool ours = ownFirst && gfx::mesh3d::blitTextured(renderer_, c.texture, c.vertices);
                if (ownFirst) {
                    EXPECT_EQ(ours, c.ours);
                }
                if (!ours)
                    SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                                       nullptr, 0);
                SDL_RenderSetClipRect(renderer_, nullptr);
            };
        };
        const std::vector<std::uint8_t> sdl = after(draw(false));
        const std::vector<std::uint8_t> own = after(draw(true));
        EXPECT_EQ(gputest::firstDifference(own, sdl), -1);
    }
    SDL_DestroyTexture(wing);
    SDL_DestroyTexture(still);
    SDL_DestroyTexture(tinted);
}

// Both sets are of kinds the window tests expect to be taken, opaque shaded triangles and a
// readable wing texture, so the render target is what must make the calls return false.
TEST_F(MeshFill, NothingOursOnARenderTarget) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    EXPECT_FALSE(gfx::mesh3d::fillOpaque(renderer_, scatter(1, 3, 0, 0, 64, 64, false)));
    SDL_Texture* wing = wingTexture(renderer_, SDL_TEXTUREACCESS_STREAMING);
    EXPECT_FALSE(gfx::mesh3d::blitTextured(renderer_, wing, textured(1, 3, {212, 212, 212, 225}, 0, 0, 64, 64)));
    SDL_DestroyTexture(wing);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
}

// Whole models, wings included, drawn through flush: once recorded (every
// run SDL's) and once as the game draws them.
TEST_F(MeshFill, ModelsLeaveSdlsPixels) {
    struct Case {
        const char* note;
        int bug;  // -1: the dragonfly
        double bank, pitch, spin, time, scale;
    };
    // Angles are in radians: a bank of 2.6 is about 149 degrees, and a spin of 1.5 about 86.
    const Case cases[] = {
        {"dragonfly level 5 banking", -1, 0.3, -0.1, 0, 12.34, 2.2},
        {"dragonfly rolled over, large", -1, 2.6, 0.4, 0.2, 3.1, 4.5},
        {"dragonfly side on", -1, 0, 0, 1.5, 0.7, 2.0},
        {"firefly", 0, 0.2, 0.1, 0, 5.5, 5},
        {"ladybird", 2, -0.3, 0, 0, 2.25, 6},
        {"world 10's insect", 9, 0.1, -0.2, 0.3, 8.0, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        gfx::Dragonfly3D pose;
        // Level 5 gives the dragonfly its bands and dorsal plate as well. Insects ignore level and
        // weapon, so one pose serves both kinds of model.
        pose.level = 5;
        pose.weapon = 3;
        pose.bank = c.bank;
        pose.pitch = c.pitch;
        pose.spin = c.spin;
        pose.time = c.time;
        auto draw = [&] {
            if (c.bug < 0) gfx::drawDragonfly3D(pose, kW / 2.0, kH * 0.6, c.scale);
            else gfx::drawBug3D(c.bug, pose, kW / 2.0, kH * 0.5, c.scale);
        };
        const std::vector<std::uint8_t> sdl = after([&] {
            // Recording starts after the background is laid and stops before the callback returns,
            // so the second pass runs unrecorded.
            gfx::gpuRecordStart(true);
            draw();
            gfx::gpuRecordStop();
        });
        const std::vector<std::uint8_t> own = after(draw);
        EXPECT_EQ(gputest::firstDifference(own, sdl), -1);
    }
}

}  // namespace
