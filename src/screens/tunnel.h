// The bonus tunnel's screen rules that its drawing and the tests share, and
// a look inside a running tunnel screen for the tests (the screen itself is
// made by screens::makeTunnel).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/screen.h"

namespace game {
class Tunnel;
}

namespace screens {

class Tally;

// The countdown shown at `beats` of the intro: nothing before beat 5, then
// "3", "2" and "1" from beat 7 until the gates begin.
const char* tunnelCountdown(double beats);
// The combo line, "<Combo> ×n"; empty for a combo of 1 or less.
std::string tunnelComboLine(int combo);
// Confetti pieces of the result panel: 70 for a run with every gate
// passed, 140 when every gate was also perfect, else none.
int tunnelConfetti(const game::Tunnel& tunnel);

namespace testing {

// The parts of a tunnel screen a test drives or checks; valid while the
// screen lives.
struct TunnelParts {
    game::Tunnel* tunnel;
    std::unique_ptr<Tally>* tally;  // empty until the results
    bool* started;                  // the song began or the wait timed out
    bool* fireLatch;
    const double* scale;            // projection of the last frame
    const double* originX;
    const double* originY;
    const std::string* message;
    const double* messageTime;
};
// s must come from screens::makeTunnel.
TunnelParts inspectTunnel(app::Screen& s);
// Sparks alive after the last frame.
std::size_t tunnelSparks(app::Screen& s);

}  // namespace testing

}  // namespace screens
