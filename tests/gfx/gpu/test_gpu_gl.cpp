// The premultiplied blend path, on a GL renderer (offscreen driver, Mesa).
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <vector>
#include <string>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

int channel(unsigned rgb, int shift) { return static_cast<int>(rgb >> shift & 0xFF); }

TEST_F(GpuTest, PremultipliedBlendIsUsedAndCorrect) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    if (std::string(info.name) == "software") GTEST_SKIP() << "needs a GL renderer";
    testing::internal::CaptureStderr();
    gfx::gpuInit(renderer_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no fallback line";
    EXPECT_NE(gfx::gpuLayerBlend(), SDL_BLENDMODE_BLEND);

    // 50 % white: cairo stores it premultiplied as 128, 128, 128, 128.
    SDL_Texture* half = gputest::solid("half", 0xFFFFFF, 0.5);
    SDL_Texture* white = gputest::solid("white", 0xFFFFFF, 1);
    // Each channel its own value, so one taken from another's place shows.
    SDL_Texture* hue = gputest::solid("hue", 0xD06010, 0.5);
    ASSERT_NE(half, nullptr);
    ASSERT_NE(hue, nullptr);
    using Call = std::function<void()>;
    const struct {
        const char* note;
        unsigned background;
        Call call;
        unsigned want;
    } cases[] = {
        // Straight alpha would give 64 here: the premultiplied colour weighted again.
        {"over black", 0x000000, [&] { gfx::gpuBlit(half, 0, 0, 32, 32, 1); }, 0x808080},
        {"over white", 0xFFFFFF, [&] { gfx::gpuBlit(half, 0, 0, 32, 32, 1); }, 0xFFFFFF},
        {"faded to half", 0x000000, [&] { gfx::gpuBlit(half, 0, 0, 32, 32, 0.5); }, 0x404040},
        {"a colour over another", 0x0020C0, [&] { gfx::gpuBlit(hue, 0, 0, 32, 32, 1); }, 0x684068},
        {"black shadow", 0xFFFFFF,
         [&] { gfx::gpuBlitTinted(white, 0, 0, 32, 32, 0x000000, 0.5); }, 0x808080},
        {"mesh", 0x000000,
         [&] {
             gfx::gpuBlitWarped(half, 16, 16, 32, 32, 0, gfx::WarpBlend::Normal, 0, 1, nullptr,
                                nullptr, 4);
         },
         0x808080},
        {"additive mesh", 0x003200,
         [&] {
             gfx::gpuBlitWarped(white, 16, 16, 32, 32, 0, gfx::WarpBlend::Additive, 0xFF0000, 0.5,
                                nullptr, nullptr, 4);
         },
         0x803200},
    };
    for (const auto& c : cases) {
        clear(c.background >> 16 & 0xFF, c.background >> 8 & 0xFF, c.background & 0xFF);
        c.call();
        const unsigned got = pixel(8, 8);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(channel(got, shift), channel(c.want, shift), 2)
                << c.note << std::hex << " got " << got;
    }
}

// A CPU GL driver frees its frame's memory once the frame is drawn: that
// freed top of the heap must stay for the next frame, not go back to the
// kernel to be faulted in again.
TEST_F(GpuTest, FreedHeapIsKeptForTheNextFrame) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    if (std::string(info.name) == "software") GTEST_SKIP() << "needs a GL renderer";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator is not glibc's";
#endif
    // A frame's worth of blocks as the driver takes them, freed newest first.
    constexpr std::size_t kBlock = 64 << 10, kBlocks = 256;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) blocks.push_back(std::malloc(kBlock));
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
    EXPECT_GE(mallinfo2().keepcost, kBlock * kBlocks / 2) << "the heap's top was handed back";
}

}  // namespace
