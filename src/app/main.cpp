#include <cstdio>
#include <cstring>

#include "app/version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s (Build %d)\n", app::kTitle, app::kVersion, app::kBuild);
            return 0;
        }
    }
    // stub: the window and main loop are not built yet.
    std::printf("%s %s (Build %d)\n", app::kTitle, app::kVersion, app::kBuild);
    return 0;
}
