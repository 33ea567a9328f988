// Log lines: the tag in brackets, the formatted text and one newline, on
// the stream the kind of line belongs to, whole even when threads write at
// once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "platform/log.h"

namespace {

TEST(LogLine, TagTextAndNewlineOnItsStream) {
    struct Case {
        bool error;
        std::string out, err;  // what each stream must hold afterwards
    };
    const Case cases[] = {
        {.error = false, .out = "[store] saved 3 of 4: saves.dat\n", .err = ""},
        {.error = true, .out = "", .err = "[store] saved 3 of 4: saves.dat\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        if (c.error)
            platform::logError("store", "saved %d of %d: %s", 3, 4, "saves.dat");
        else
            platform::logInfo("store", "saved %d of %d: %s", 3, 4, "saves.dat");
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, c.out) << "error line: " << c.error;
        EXPECT_EQ(err, c.err) << "error line: " << c.error;
    }
}

// Each line is written in pieces; two threads logging at once must still
// leave every line whole.
TEST(LogLine, LinesOfTwoThreadsNeverMix) {
    const int kLines = 2000;
    testing::internal::CaptureStdout();
    std::thread a([&] {
        for (int i = 0; i < kLines; ++i) platform::logInfo("alpha", "%s", "aaaaaaaaaaaaaaaa");
    });
    std::thread b([&] {
        for (int i = 0; i < kLines; ++i) platform::logInfo("beta", "%s", "bbbbbbbbbbbbbbbb");
    });
    a.join();
    b.join();
    std::istringstream in(testing::internal::GetCapturedStdout());
    int alpha = 0, beta = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == "[alpha] aaaaaaaaaaaaaaaa")
            ++alpha;
        else if (line == "[beta] bbbbbbbbbbbbbbbb")
            ++beta;
        else
            ADD_FAILURE() << "mixed line: " << line;
    }
    EXPECT_EQ(alpha, kLines);
    EXPECT_EQ(beta, kLines);
}

}  // namespace
