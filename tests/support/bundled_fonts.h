// Registers the bundled fonts before the first test of a binary, for tests
// that lay out text. Include it from exactly one file of the test binary.
#pragma once

#include <gtest/gtest.h>

#include "gfx/core/draw.h"

// fontconfig drops parts of its font sets without freeing them, even in a
// program that only registers its fonts; LeakSanitizer would blame every
// text test for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace testfonts {

class BundledFonts : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(gfx::registerBundledFonts()); }
};
inline testing::Environment* const kBundledFonts = testing::AddGlobalTestEnvironment(new BundledFonts);

}  // namespace testfonts
