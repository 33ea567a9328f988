// A test run twice: with the wide paths where the processor has them, then
// with the plain loops forced, so that both are checked on a machine with
// AVX2. Base is the test's own fixture (or ::testing::Test).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gfx/gpu/gpu_simd.h"

namespace gputest {

enum class Loops { Wide, Plain };

inline void PrintTo(Loops l, std::ostream* os) { *os << (l == Loops::Plain ? "plain" : "wide"); }

template <class Base>
class BothLoops : public Base, public ::testing::WithParamInterface<Loops> {
protected:
    void SetUp() override {
        gfx::detail::forcePlainLoops(this->GetParam() == Loops::Plain);
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        gfx::detail::forcePlainLoops(false);
    }
};

inline std::string loopsName(const ::testing::TestParamInfo<Loops>& info) {
    return info.param == Loops::Plain ? "Plain" : "Wide";
}

}  // namespace gputest

// Instantiates the TEST_Ps of Fixture (a BothLoops) for both ways.
#define TM_BOTH_LOOPS(Fixture)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Loops, Fixture, ::testing::Values(gputest::Loops::Wide, gputest::Loops::Plain), \
                             gputest::loopsName)
