/*
 * Keeps the one shared TestSwitches record, built on the first call.
 */
#include "screens/test_switches.h"

namespace screens {

TestSwitches& testSwitches() {
    static TestSwitches switches;
    return switches;
}

}  // namespace screens
