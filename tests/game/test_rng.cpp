#include <gtest/gtest.h>

#include "game/rng.h"

// The seeding and stepping rules fix every stage script and level replay.
TEST(Rng, SeedZeroAndDrawKinds) {
    game::Rng a(0);
    // seed 0: state = 0x632BE59BD9B4E019, then one discarded step.
    std::uint64_t s = 0x632BE59BD9B4E019ull;
    auto step = [&s] {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    };
    step();
    EXPECT_EQ(a.state, s);
    std::uint64_t o = step();
    EXPECT_EQ(a.next(), o);
    o = step();
    EXPECT_EQ(a.uniform(), static_cast<double>(o >> 11) / 9007199254740992.0);
    o = step();
    EXPECT_EQ(a.below(7), o % 7);
}

TEST(Rng, SameSeedSameStream) {
    game::Rng a(12345), b(12345), c(12346);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        std::uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 1000; ++i) {
        double u = a.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}
