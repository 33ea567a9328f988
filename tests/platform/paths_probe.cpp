// Prints what paths computes, so tests can run it in a chosen environment
// and from a chosen directory.
#include <cstdio>
#include <cstdlib>

#include "platform/paths.h"

int main() {
    std::printf("data=%s\n", paths::dataDir().c_str());
    std::printf("usual=%s\n", paths::dataDetour().usual.c_str());
    std::printf("own=%d\n", int(paths::dataDetour().ownFolder));
    std::printf("asset=%s\n", paths::assetDir().c_str());
    std::printf("exe=%s\n", paths::exeDir().c_str());
    // A second read after changing the environment must not move anything.
    setenv("XDG_DATA_HOME", "/elsewhere", 1);
    std::printf("data2=%s\n", paths::dataDir().c_str());
    return 0;
}
