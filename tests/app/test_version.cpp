/*
 * Runs the program with --version and checks its reply.
 */
#include <gtest/gtest.h>

#include "support/subprocess.h"

TEST(Version, PrintsTitleVersionAndBuild) {
    auto r = testsupport::run({TM_GAME_BIN, "--version"});
    EXPECT_EQ(r.status, 0);
    // Compares the whole output, final newline included.
    EXPECT_EQ(r.out, "Tarnwick Moltaven 1.0.3 (Build 1293)\n");
}
