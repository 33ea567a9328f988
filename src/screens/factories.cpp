// Which screen each nav::Id makes. Victory and Grades are the two modes of
// the ending; the others pass their request's argument on.
#include "screens/screens.h"

namespace screens {

namespace {

nav::Factories build() {
    nav::Factories f{};
    f[nav::Menu] = [](int) { return makeMenu(); };
    f[nav::Settings] = [](int) { return makeSettings(); };
    f[nav::About] = [](int) { return makeAbout(); };
    f[nav::Licenses] = [](int) { return makeLicenses(); };
    f[nav::Hangar] = makeHangar;
    f[nav::Scores] = makeScores;
    f[nav::Play] = makePlay;
    f[nav::Levels] = [](int) { return makeLevels(); };
    f[nav::Debug] = [](int) { return makeDebug(); };
    f[nav::Tunnel] = makeTunnel;
    f[nav::TouchSetup] = [](int) { return makeTouchSetup(); };
    f[nav::Map] = makeMap;
    f[nav::Victory] = [](int) { return makeEnding(0); };
    f[nav::Grades] = [](int) { return makeEnding(1); };
    return f;
}

}  // namespace

const nav::Factories& factories() {
    static const nav::Factories table = build();
    return table;
}

}  // namespace screens
