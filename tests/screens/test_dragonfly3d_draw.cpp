// The 3D models through the GPU layer's recording: which geometry calls a
// flush makes, in what order and with which textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "screens/dragonfly3d.h"
#include "screens/mesh3d.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;
using gfx::mesh3d::Tri;

class Draw3D : public gputest::GpuTest {
protected:
    // The pointers lead into the record log itself, so a caller copies what it wants to keep
    // before starting another recording.
    std::vector<const GpuOp*> geometry() const {
        std::vector<const GpuOp*> out;
        for (const GpuOp& op : gfx::gpuRecordLog())
            if (op.kind == GpuOpKind::Geometry) out.push_back(&op);
        return out;
    }
};

// The first n colon-separated fields of a texture key.
std::string fields(const std::string& key, int n) {
    // Each round finds the next colon, stepping past the previous one from the second round on.
    // For "spr:bugwing:2:8:x" and n = 4 it stops at 3, 11, 13 and 15, which leaves
    // "spr:bugwing:2:8". A key with fewer colons ends at npos and comes back whole.
    std::size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) at = key.find(':', at + (i > 0));
    return key.substr(0, at);
}

// The corners are the same for all triangles; only depth and texture tell them apart, which is
// what flush orders and groups by.
Tri tri(double depth, SDL_Texture* tex) {
    Tri t{};
    t.depth = depth;
    t.texture = tex;
    for (int k = 0; k < 3; ++k) {
        t.v[k].position = {float(10 + 10 * k), float(10 + 5 * k)};
        t.v[k].color = {200, 200, 200, 255};
    }
    return t;
}

}  // namespace

TEST_F(Draw3D, FlushDrawsOneCallPerTextureRunFarthestFirst) {
    SDL_Texture* a = gputest::solid("a", 0xFF0000);
    SDL_Texture* b = gputest::solid("b", 0x00FF00);
    // Handed over in no particular order; a's triangles are split in depth
    // by an untextured one.
    std::vector<Tri> tris = {tri(2, a), tri(5, a), tri(1, b), tri(3, nullptr), tri(4, a)};
    gfx::gpuRecordStart(false);
    // By falling depth the order is 5a, 4a, 3 untextured, 2a, 1b. The first two share a call of 6
    // vertices and the others get 3 each, so four calls. Joining 2a to the other a's would draw it
    // before the farther untextured triangle and break the depth order.
    EXPECT_EQ(gfx::mesh3d::flush(renderer_, tris), 4);
    const auto ops = geometry();
    ASSERT_EQ(ops.size(), 4u);
    struct Expect {
        SDL_Texture* texture;
        int vertices;
    };
    const Expect expect[] = {{a, 6}, {nullptr, 3}, {a, 3}, {b, 3}};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i]->texture, expect[i].texture) << i;
        EXPECT_EQ(ops[i]->count, expect[i].vertices) << i;
    }
    // flush sorts the caller's vector in place, so tris itself is now in drawing order.
    for (std::size_t i = 1; i < tris.size(); ++i) EXPECT_GE(tris[i - 1].depth, tris[i].depth);
}

TEST_F(Draw3D, LevelTwelveSharesTheTopLevelsWingTexture) {
    gfx::Dragonfly3D pose;
    pose.weapon = 3;
    pose.level = 12;
    gfx::gpuRecordStart(false);
    gfx::drawDragonfly3D(pose, 32, 40, 0.4);
    std::vector<std::string> twelve;
    // The vertex count is part of the string, so a model with the same textures but other geometry
    // would also differ.
    for (const GpuOp* op : geometry()) twelve.push_back(op->key + ":" + std::to_string(op->count));
    pose.level = 7;
    gfx::gpuRecordStart(false);
    gfx::drawDragonfly3D(pose, 32, 40, 0.4);
    std::vector<std::string> seven;
    for (const GpuOp* op : geometry()) seven.push_back(op->key + ":" + std::to_string(op->count));
    EXPECT_EQ(twelve, seven);
    // Two lists without any wing in them could be equal too, so the level 7, weapon 3 texture is
    // looked for by its key.
    bool wing = false;
    for (const std::string& k : seven) wing = wing || k.starts_with("spr:wing3d:7:3:");
    EXPECT_TRUE(wing);
}

TEST_F(Draw3D, InsectWingTexturesFollowTheBuild) {
    gfx::Dragonfly3D pose;
    gfx::gpuRecordStart(false);
    // 18 lies past the ten builds and comes out as 8, which the last field of the keys confirms.
    gfx::drawBug3D(18, pose, 32, 40, 2);  // build 8: two outlines
    std::vector<std::string> keys;
    for (const GpuOp* op : geometry())
        if (!op->key.empty()) keys.push_back(fields(op->key, 4));
    // unique drops only equal neighbours, so the keys are sorted first.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"spr:bugwing:2:8", "spr:bugwing:4:8"}));
}

TEST_F(Draw3D, NothingBehindTheEyeOrWithoutARenderer) {
    gfx::Dragonfly3D behind;
    behind.offset[2] = -1000;
    gfx::gpuRecordStart(false);
    gfx::drawDragonfly3D(behind, 32, 32, 1);
    gfx::drawBug3D(0, behind, 32, 32, 1);
    EXPECT_TRUE(geometry().empty());

    gfx::gpuShutdown();
    // With the renderer gone the whole log must stay empty, not just its geometry calls.
    gfx::gpuRecordStart(false);
    gfx::drawDragonfly3D({}, 32, 32, 1);
    gfx::drawBug3D(3, {}, 32, 32, 1);
    EXPECT_TRUE(gfx::gpuRecordLog().empty());
}
