// The contact sheet of every world's insects as the play field draws them
// (insect_sheet.h): build/art-sheets/insects-w0.png .. insects-w9.png, and
// the same with -gl from the GL build of this test.
#include "art/insects/insect_sheet.h"

#include <cstdio>

namespace {

class InsectSheets : public insectbench::InsectSheetTest, public ::testing::WithParamInterface<int> {
protected:
    InsectSheets() { sizeFor(GetParam()); }
};

TEST_P(InsectSheets, EveryInsectShowsInsideItsCell) {
    const std::string path = expectWorldSheet(GetParam());
    std::printf("[sheet] %s\n", path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Worlds, InsectSheets, ::testing::Range(0, 10));

// Sampled: the last world's sheet, written beside the others under a name
// of its own.
class SampledInsectSheets : public InsectSheets {};

TEST_P(SampledInsectSheets, EveryInsectShowsInsideItsCell) {
    const std::string path = expectWorldSheet(GetParam(), "-sampled");
    std::printf("[sheet] %s\n", path.c_str());
}

INSTANTIATE_TEST_SUITE_P(LastWorld, SampledInsectSheets, ::testing::Values(9));

}  // namespace
