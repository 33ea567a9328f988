// The frame tests' starting point: a new player's records and settings in
// English, no test switches, the clock held at 0 so work held to a share of
// the frame's time runs whole every frame, and the screens' sound cues kept
// in cues instead of played.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/clock.h"
#include "app/switches.h"
#include "game/progress.h"
#include "i18n/i18n.h"
#include "screens/sound.h"
#include "store/store.h"

namespace frametest {

class FreshPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        app::testing::setClock([] { return 0.0; });
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        app::testSwitches() = app::TestSwitches{};
        i18n::setLanguage("en");
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        screens::testing::recordCues(nullptr);
        app::testSwitches() = app::TestSwitches{};
        app::testing::setClock(nullptr);
    }

    std::vector<screens::CueCall> cues;
};

}  // namespace frametest
