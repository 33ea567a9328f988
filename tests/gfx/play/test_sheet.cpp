// Contact sheets of the 150 insects and the 100 beasts as the play field
// draws them: each one not blank, the same pixels twice, written as PNGs
// into the build tree to be looked at.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/insects/insects.h"
#include "game/bestiary.h"
#include "game/enemies.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/frame_fixture.h"
#include "gfx/play/insect.h"
#include "gfx/play/render_internal.h"

namespace {

constexpr unsigned kBackground = 0xFF203028;

class SheetTest : public framefix::FrameTest {
protected:
    SheetTest() {
        kW = 900;
        kH = 900;
    }

    void backdrop() {
        begin();
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x30, 0x28, 255);
        SDL_RenderClear(renderer_);
    }

    // Pixels of a cell that differ from the backdrop.
    int inked(const std::vector<std::uint32_t>& px, int x0, int y0, int cell) const {
        int n = 0;
        for (int y = y0; y < y0 + cell; ++y)
            for (int x = x0; x < x0 + cell; ++x) n += px[static_cast<std::size_t>(y * kW + x)] != kBackground;
        return n;
    }

    template <class DrawCell>
    std::vector<std::uint32_t> sheet(int cols, int rows, int cell, DrawCell drawCell) {
        backdrop();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) drawCell(r * cols + c, c * cell, r * cell);
        return pixels();
    }

    void expectInsectSheet(const std::vector<int>& picked, const std::string& name);
    void expectBeastSheet(const std::vector<int>& picked, const std::string& name);
};

// The insects of `picked` (indices into the sheet's 150), fifteen a row:
// each inked, the same pixels twice; written as `name`.
void SheetTest::expectInsectSheet(const std::vector<int>& picked, const std::string& name) {
    const auto all = gfx::insectSheet();
    std::vector<gfx::SheetItem> items;
    for (int i : picked) items.push_back(all[static_cast<std::size_t>(i)]);
    const int count = static_cast<int>(items.size()), rows = (count + 14) / 15;
    constexpr int cell = 60;
    auto drawCell = [&](int i, int x, int y) {
        if (i >= count) return;
        const gfx::InsectLook& look = items[static_cast<std::size_t>(i)].look;
        gfx::View v;
        v.scale = 0.8 * cell / look.size;
        v.time = 0.2;
        gfx::drawInsect(v, {(x + cell / 2.0) / v.scale, (y + cell / 2.0) / v.scale}, look, 0, 0.2, 0, 1, 1, 0);
    };
    const auto a = sheet(15, rows, cell, drawCell);
    for (int i = 0; i < count; ++i)
        EXPECT_GT(inked(a, (i % 15) * cell, (i / 15) * cell, cell), 60) << items[static_cast<std::size_t>(i)].label;
    EXPECT_EQ(hash(a), hash(sheet(15, rows, cell, drawCell)));
    writePng(a, kW, kH, name);
}

TEST_F(SheetTest, AllInsects) {
    std::vector<int> all;
    for (int i = 0; i < 150; ++i) all.push_back(i);
    expectInsectSheet(all, "insect-sheet");
}

// Sampled: one insect of each world, in a sheet of its own.
TEST_F(SheetTest, SampledInsects) {
    expectInsectSheet({0, 16, 32, 48, 64, 80, 96, 112, 128, 144}, "insect-sheet-sampled");
}

TEST_F(SheetTest, EveryInsectHasItsOwnBodyAndSprite) {
    using LookFn = gfx::InsectLook (*)(int);
    const LookFn worlds[] = {gfx::insectLookW0, gfx::insectLookW1, gfx::insectLookW2, gfx::insectLookW3,
                             gfx::insectLookW4, gfx::insectLookW5, gfx::insectLookW6, gfx::insectLookW7,
                             gfx::insectLookW8, gfx::insectLookW9};
    std::set<gfx::SpritePainter> painters;
    for (int w = 0; w < 10; ++w)
        for (int i = 0; i < 15; ++i) {
            const gfx::InsectLook look = gfx::insectLook(w, i);
            EXPECT_NE(look.paint, nullptr) << w << " " << i;
            EXPECT_EQ(look.paint, worlds[w](i).paint) << w << " " << i;
            painters.insert(look.paint);
        }
    EXPECT_EQ(painters.size(), 150u) << "no body is shared, no stand-in left";
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(gfx::insectLook(-1, i).paint, gfx::insectLookW0(i).paint) << i;
        EXPECT_EQ(gfx::insectLook(12, i).paint, gfx::insectLookW9(i).paint) << i;
    }
    // Drawn at one size, the 150 looks ask for 150 body sprites.
    backdrop();
    gfx::gpuRecordStart(false);
    for (const gfx::SheetItem& item : gfx::insectSheet()) {
        gfx::View v;
        v.scale = 1;
        gfx::drawInsect(v, {100, 100}, item.look, 0, 0, 0, 1, 1, 0);
    }
    gfx::gpuRecordStop();
    std::set<std::string> keys;
    for (const gfx::GpuOp& op : gfx::gpuRecordLog())
        if (op.key.rfind("spr:ins:", 0) == 0) keys.insert(op.key);
    EXPECT_EQ(keys.size(), 150u);
}

// The beasts of `picked`, ten a row: each inked, the same pixels twice;
// written as `name`.
void SheetTest::expectBeastSheet(const std::vector<int>& picked, const std::string& name) {
    const int count = static_cast<int>(picked.size()), rows = (count + 9) / 10;
    constexpr int cell = 90;
    auto drawCell = [&](int k, int x, int y) {
        if (k >= count) return;
        const int i = picked[static_cast<std::size_t>(k)];
        const game::BeastSpec& spec = game::beastFor(i);
        game::Enemy e;
        e.id = i + 1;
        e.type = game::EnemyType::Boss;
        e.kind = i;
        e.world = spec.world;
        e.radius = spec.radius;
        e.hp = e.maxHp = spec.hp;
        e.fireTimer = 2;
        e.age = 6;  // in its fight: past the entries that fade a beast in
        gfx::View v;
        v.scale = 0.85 * cell / spec.size;
        v.time = 0.3;
        e.pos = {(x + cell / 2.0) / v.scale, (y + cell / 2.0) / v.scale};
        gfx::drawEnemyBody(e, v, false, false);
    };
    const auto a = sheet(10, rows, cell, drawCell);
    for (int k = 0; k < count; ++k)
        EXPECT_GT(inked(a, (k % 10) * cell, (k / 10) * cell, cell), 200)
            << game::beastFor(picked[static_cast<std::size_t>(k)]).key;
    EXPECT_EQ(hash(a), hash(sheet(10, rows, cell, drawCell)));
    writePng(a, kW, kH, name);
}

TEST_F(SheetTest, AllBeasts) {
    std::vector<int> all;
    for (int i = 0; i < 100; ++i) all.push_back(i);
    expectBeastSheet(all, "beast-sheet");
}

// Sampled: one beast of each world, in a sheet of its own.
TEST_F(SheetTest, SampledBeasts) {
    expectBeastSheet({0, 11, 22, 33, 44, 55, 66, 77, 88, 99}, "beast-sheet-sampled");
}

}  // namespace
