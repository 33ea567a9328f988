// game::Bot: the autoplayer. Each tick it reads the world as the last step
// left it and answers with the game::Action bits to hold next. So that it
// plays like a person rather than a machine, it thinks only every fourth
// tick, never lets go of fire, sees bullets with a little jitter, and what
// it decides reaches the ship 20 ticks (1/6 s) later.
//
// It only reads the world. Its randomness is its own generator, so the same
// world history gives the same inputs. One bot per world, on that world's
// thread; the play screen owns it while the bot switch is on.
#pragma once

#include <array>
#include <cstdint>

namespace game {

class World;

struct Bot {
    // Decisions travel this many ticks before they reach the ship.
    static constexpr std::uint32_t kDelay = 20;

    std::uint32_t lastInput = 0;  // bits of the last decision, no bomb bit
    std::array<std::uint32_t, kDelay> delayRing{};  // by tick number mod 20
    std::uint32_t rngState = 7;
    std::uint32_t tickCount = 0;  // ticks stepped so far

    // The bits for this tick: the decision made 20 ticks ago (0 for the
    // first 20 ticks). Decides anew and queues that decision.
    std::uint32_t step(const World& w);
    // The fresh decision; between decision ticks it repeats the last one.
    std::uint32_t decide(const World& w);
    // Linear congruential draw in [0, 1) from the top 24 bits of the state.
    double rnd();
};

}  // namespace game
