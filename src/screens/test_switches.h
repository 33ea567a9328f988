// The process-wide record of test switches. main writes it once at start-up,
// before SDL starts; the play, nest and tunnel screens read it.
#pragma once

#include <string>

namespace screens {

struct TestSwitches {
    double at = 0;          // skip the stage script to this second
    bool god = false;       // ship cannot be hit (hits are counted)
    bool gearMax = false;
    bool autowin = false;
    bool fire = false;
    int cheatMask = 0;      // 1 god, 2 gear, 4 autowin, 8 fire
    int world = -1;         // -1: unset
    int weapon = -1;
    int style = -1;
    int sub = -1;
    int form = -1;
    bool bossTest = false;
    bool bot = false;
    std::string bossReelDir;
    int reelFrom = 0;       // 0-based level indices
    int reelTo = 99;
};

TestSwitches& testSwitches();

}  // namespace screens
