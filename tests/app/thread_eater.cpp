// Another program of the player's that takes every thread it can get and
// holds them: how the limit on processes gets used up after the game has
// started. Prints "took=N" once it has them all, then waits to be killed.
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

int main() {
    std::vector<std::thread> held;
    for (;;) {
        try {
            held.emplace_back([] {
                for (;;) pause();
            });
        } catch (const std::system_error&) {
            break;
        }
    }
    std::printf("took=%zu\n", held.size());
    std::fflush(stdout);
    for (;;) pause();
}
