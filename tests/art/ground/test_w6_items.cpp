// The Jungle Planet's items on a canvas: the dispatch by kind, the counts
// the painters draw from their seeds, the fine detail that stops at its
// pixel size, and every kind drawn inside its reach, the same twice, with
// cairo's state left as found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "art/ground/tile_bench.h"
#include "art/ground/w6_internal.h"

namespace {

using namespace gfx::w6;

// A context whose row 0 is stage y 0: an item at y -v is drawn at row v.
Ctx flatCtx(int level = 64) {
    Ctx c = ctxOf(level, 0);
    c.top = 0;
    return c;
}

// The pixels of draw(cr) on a 160-unit canvas around the anchor.
std::vector<std::uint32_t> drawn(const std::function<void(cairo_t*)>& draw, double unitsToPixels = 3.2) {
    tilebench::Canvas c(unitsToPixels, 0x304028);
    draw(c.cr);
    return c.pixels();
}

std::vector<std::uint32_t> item(const Item& it, double pixelSize = 1, int level = 64) {
    const Ctx c = flatCtx(level);
    return drawn([&](cairo_t* cr) { paintItem(cr, c, it, pixelSize); });
}

// How many pixels two pictures differ in.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// The summed channel difference of two pictures, in 1/255.
long change(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift <= 16; shift += 8)
            n += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
    return n;
}

const std::vector<std::uint32_t>& empty() {
    static const std::vector<std::uint32_t> e = drawn([](cairo_t*) {});
    return e;
}

TEST(W6Items, KindTwentyAndAboveDrawNothing) {
    for (u32 kind : {20u, 21u, 1000u, 0xFFFFFFFFu}) EXPECT_EQ(item({.size = 40, .kind = kind, .seed = 7}), empty());
}

TEST(W6Items, MangroveCrownPalettes) {
    struct Case {
        u32 variant;
        int palette;
    };
    for (const Case k : {Case{0, 2}, Case{4, 4}, Case{5, 1}, Case{1, 4}, Case{2, 1}, Case{255, 2}}) {
        const u32 seed = 0x1234567u;
        const auto want = drawn([&](cairo_t* cr) {
            mangroveRoots(cr, 0, 0, 40, seed);
            crown(cr, 0, 0, 32, k.palette, seed, 1);
        });
        EXPECT_EQ(item({.size = 40, .kind = Mangrove, .flags = k.variant, .seed = seed}), want) << "variant " << k.variant;
    }
}

// Counts drawn from the seeds, by the painters' own tallies.
TEST(W6Items, CountsFromTheSeed) {
    tilebench::Canvas canvas;
    EXPECT_EQ(eyes(canvas.cr, 0, 0, 0xE7E5, 0.3), 1);  // stream seeded 0, replaced
    std::set<int> pairs, leaves;
    for (u32 s = 0; s < 300; ++s) {
        pairs.insert(eyes(canvas.cr, 0, 0, s * 2654435761u, 0.3));
        const Patch p = flowers(canvas.cr, 0, 0, 12, 0, s * 2654435761u);
        EXPECT_EQ(p.leaves - p.flowers, 2);
        leaves.insert(p.leaves);
    }
    EXPECT_EQ(pairs, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(leaves, (std::set<int>{6, 7, 8, 9, 10, 11, 12}));
    // The patch whose count draw gives 0: six leaves and four flowers.
    for (u32 s = 0;; ++s)
        if (Rng(s ^ 0xF10u).count(0, 7) == 0) {
            const Patch p = flowers(canvas.cr, 0, 0, 12, 2, s);
            EXPECT_EQ(p.leaves, 6);
            EXPECT_EQ(p.flowers, 4);
            break;
        }
    EXPECT_EQ(lilyPad(canvas.cr, 0, 0, 7, 1, 5), 0);
    EXPECT_EQ(lilyPad(canvas.cr, 0, 0, 7.01, 1, 5), 9);
    EXPECT_EQ(cairo_status(canvas.cr), CAIRO_STATUS_SUCCESS);
}

// Crowns above 65 units grow a second ring of lobes: the picture jumps
// between 65 and 65.01 as it does not between 64.99 and 65.
TEST(W6Items, BigCrownsFromSixtyFiveUp) {
    for (u32 seed : {1u, 0xABCDEFu, 0x9E3779B9u}) {
        EXPECT_LE(crownLobes(65, seed, false).size(), 8u);
        EXPECT_GE(crownLobes(65.01, seed, true).size(), 13u);
        auto at = [&](double r) { return drawn([&](cairo_t* cr) { crown(cr, 0, 0, r, 0, seed, 1); }, 1.5); };
        const long smooth = change(at(64.99), at(65)), jump = change(at(65), at(65.01));
        EXPECT_GT(jump, 20 * smooth) << "seed " << seed;
    }
}

// Fine detail: crown highlights and blossoms below 1.6 units a pixel, vine
// leaves up to and with 1.6; the smallest window (1.74) shows neither.
TEST(W6Items, DetailStopsAtItsPixelSize) {
    const u32 seed = 0x51u;
    auto crownAt = [&](double ps, int* blossoms = nullptr) {
        return drawn([&](cairo_t* cr) {
            const int n = crown(cr, 0, 0, 40, 3, seed, ps);
            if (blossoms) *blossoms = n;
        });
    };
    int blossoms = -1;
    const auto fine = crownAt(1.59, &blossoms);
    EXPECT_GE(blossoms, 10);
    EXPECT_LE(blossoms, 19);
    EXPECT_EQ(crownAt(1.6, &blossoms), crownAt(1.74));
    EXPECT_EQ(blossoms, 0);
    EXPECT_GT(differing(fine, crownAt(1.6)), 500);
    // Other palettes have highlights but no blossoms.
    tilebench::Canvas other;
    EXPECT_EQ(crown(other.cr, 0, 0, 40, 0, seed, 1.59), 0);

    auto vineAt = [&](double ps, int* leaves) {
        return drawn([&](cairo_t* cr) { *leaves = vineOver(cr, -60, -20, 60, 25, 15, seed, ps); });
    };
    int a = 0, b = 0, c = 0;
    const auto at16 = vineAt(1.6, &a), at161 = vineAt(1.61, &b), at174 = vineAt(1.74, &c);
    EXPECT_GT(a, 5);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(at161, at174);
    EXPECT_GT(differing(at16, at161), 200);

    // Temple joints follow the crowns' rule (its vines keep their leaves
    // at 1.6).
    const Ctx ctx = flatCtx();
    const TempleSite t = templeOf(ctx, 0);
    const Item temple{.x = 0, .y = 0, .size = 1.5 * t.half, .kind = Temple, .seed = 0x6FFA607Au};
    EXPECT_EQ(item(temple, 1.61), item(temple, 1.74));
    EXPECT_NE(item(temple, 1.59), item(temple, 1.6));
    EXPECT_NE(item(temple, 1.6), item(temple, 1.61));
}

// Shadow copies: a crown's shadow of variant 5 lies 34 units along
// (0.62, 0.78), of another variant 0.12 size + 16; kinds without a shadow
// ignore the bit.
TEST(W6Items, ShadowBit) {
    const u32 seed = 0x777u;
    const auto tall = item({.size = 50, .kind = Crown, .flags = 5 | kShadow, .seed = seed});
    EXPECT_EQ(tall, drawn([&](cairo_t* cr) { crownShadow(cr, 0, 0, 50, seed, 34); }));
    const auto low = item({.size = 50, .kind = Crown, .flags = 2 | kShadow, .seed = seed});
    EXPECT_EQ(low, drawn([&](cairo_t* cr) { crownShadow(cr, 0, 0, 50, seed, 22); }));
    for (u32 kind : {Bush, Fern, Rock, Log, Pillar, Eyes})
        EXPECT_EQ(item({.size = 20, .kind = kind, .flags = kShadow, .seed = seed}), item({.size = 20, .kind = kind, .seed = seed}))
            << "kind " << kind;
    // A palm's shadow and the palm itself have the same fronds.
    EXPECT_NE(item({.size = 30, .kind = Palm, .flags = kShadow, .seed = seed}), empty());
}

// A firefly and the eyes still show where nothing glows; glowing spots on
// a mushroom need more than 0.3.
TEST(W6Items, GlowStrengths) {
    auto shroomAt = [](int palette, double glowStrength) {
        return drawn([&](cairo_t* cr) { shroom(cr, 0, 0, 30, palette, 0x99u, false, glowStrength); });
    };
    EXPECT_EQ(shroomAt(2, 0.3), shroomAt(2, 0.0));
    EXPECT_NE(shroomAt(2, 0.31), shroomAt(2, 0.3));
    EXPECT_NE(shroomAt(3, 0.31), shroomAt(3, 0.3));
    EXPECT_EQ(shroomAt(0, 1.0), shroomAt(0, 0.0));
    EXPECT_EQ(shroomAt(1, 1.0), shroomAt(1, 0.0));
    Ctx dark = flatCtx();
    dark.mood.glow = 0;
    for (u32 kind : {Firefly, Eyes}) {
        tilebench::Canvas c(3.2, 0x000000);
        paintItem(c.cr, dark, {.size = 6, .kind = kind, .seed = 3}, 1);
        EXPECT_NE(c.pixels(), drawn([](cairo_t*) {})) << "kind " << kind;
        EXPECT_GT(tilebench::brightness(c.at(0, 0)) + tilebench::brightness(c.at(3, 0)) + tilebench::brightness(c.at(-3, 0)),
                  0);
    }
}

// Every kind at the largest size gathering gives it: something drawn,
// nothing beyond the cull margin, the same pixels twice, cairo's matrix,
// operator, cap, rule and status as found.
TEST(W6Items, EveryKindStaysInsideItsReach) {
    const Ctx c = flatCtx(69);
    constexpr double kLargest[20] = {56, 42, 20, 24, 17, 14, 16, 18, 18, 48, 58, 16, 80, 0, 44, 44, 6, 90, 4, 70};
    for (u32 kind = 0; kind < 20; ++kind)
        for (u32 variant : {0u, 1u, 2u, 3u, 5u, kShadow, 5u | kShadow})
            for (u32 seed : {0u, 0x12345u, 0xFFFFFFFFu}) {
                double size = kLargest[kind];
                if (kind == Temple) size = 1.5 * templeOf(c, 0).half;
                if (kind == Crown && (variant & 0xFF) == 5) size = 95;
                const Item it{.x = 0, .y = -0.0, .size = size, .kind = kind, .flags = variant, .seed = seed};
                const std::string what = "kind " + std::to_string(kind) + " flags " + std::to_string(variant) +
                                         " seed " + std::to_string(seed);
                const double reach = 1.3 * size + 36;
                tilebench::Canvas canvas(1.0, 0x000000, 2 * static_cast<int>(reach) + 200);
                cairo_matrix_t before, after;
                cairo_get_matrix(canvas.cr, &before);
                paintItem(canvas.cr, c, it, 1);
                cairo_get_matrix(canvas.cr, &after);
                EXPECT_EQ(cairo_status(canvas.cr), CAIRO_STATUS_SUCCESS) << what;
                EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << what;
                EXPECT_EQ(cairo_get_operator(canvas.cr), CAIRO_OPERATOR_OVER) << what;
                EXPECT_EQ(cairo_get_line_cap(canvas.cr), CAIRO_LINE_CAP_BUTT) << what;
                EXPECT_EQ(cairo_get_fill_rule(canvas.cr), CAIRO_FILL_RULE_WINDING) << what;
                EXPECT_FALSE(cairo_has_current_point(canvas.cr)) << what;
                const auto px = canvas.pixels();
                int inside = 0, outside = 0;
                for (int y = 0; y < canvas.px; ++y)
                    for (int x = 0; x < canvas.px; ++x) {
                        if ((px[static_cast<std::size_t>(y) * canvas.px + x] & 0xFFFFFF) == 0) continue;
                        const double ux = x + 0.5 - canvas.px / 2.0, uy = y + 0.5 - canvas.px / 2.0;
                        (std::max(std::fabs(ux), std::fabs(uy)) <= reach + 1 ? inside : outside)++;
                    }
                EXPECT_GT(inside, 0) << what;
                EXPECT_EQ(outside, 0) << what;
                tilebench::Canvas again(1.0, 0x000000, canvas.px);
                paintItem(again.cr, c, it, 1);
                EXPECT_EQ(again.pixels(), px) << what;
            }
}

}  // namespace

namespace {

// Whether `it`, drawn by the tile of `ctx`, puts any ink on rows
// rowFrom .. rowFrom + 160 of that tile; one surface for all.
struct Strip {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 160);
    cairo_t* cr = cairo_create(s);
    ~Strip() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    bool inks(const Ctx& ctx, const Item& it, double rowFrom) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, -rowFrom);
        paintItem(cr, ctx, it, 1);
        cairo_restore(cr);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 600; ++x)
                if (data[y * stride + 4 * x + 3] > 2) return true;
        return false;
    }
};

// An item whose drawing reaches across a tile edge is gathered by the
// tiles on both sides, or one of them would cut it off at the edge.
TEST(W6Items, ItemsReachingAcrossAnEdgeAreGatheredByBothTiles) {
    int checked = 0;
    Strip strip;
    // The probe sees a crown just above the edge.
    const Ctx probe = ctxOf(60, 0);
    EXPECT_TRUE(strip.inks(probe, {.layer = 4, .x = 300, .y = probe.y1 + 30, .size = 40, .kind = Crown, .seed = 3}, 0));
    EXPECT_FALSE(strip.inks(probe, {.layer = 4, .x = 300, .y = probe.y1 + 90, .size = 40, .kind = Crown, .seed = 3}, 0));
    for (int level = 60; level < 70; ++level)
        for (int t = -1; t < 24; ++t) {
            const Ctx lower = ctxOf(level, t), upper = ctxOf(level, t + 1);
            std::vector<Item> a, b;
            gather(lower, a);
            gather(upper, b);
            const double edge = lower.y1;
            auto has = [](const std::vector<Item>& list, const Item& it) {
                return std::find(list.begin(), list.end(), it) != list.end();
            };
            for (const Item& it : b)
                if (it.y > edge && it.y < edge + 140 && !has(a, it)) {
                    ++checked;
                    EXPECT_FALSE(strip.inks(lower, it, 0)) << "level " << level << " tile " << t << " misses kind " << it.kind
                                                     << " size " << it.size << " at " << it.x << "," << it.y;
                }
            for (const Item& it : a)
                if (it.y < edge && it.y > edge - 140 && !has(b, it)) {
                    ++checked;
                    EXPECT_FALSE(strip.inks(upper, it, 240)) << "level " << level << " tile " << t + 1 << " misses kind "
                                                       << it.kind << " size " << it.size << " at " << it.x << "," << it.y;
                }
        }
    EXPECT_GT(checked, 1000);
}

}  // namespace
