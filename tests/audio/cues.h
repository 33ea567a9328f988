// Every sound-effect kind through its cue, with the second its voice ends:
// the table the synthesiser tests and the WAV renders share.
#pragma once

#include <functional>
#include <vector>

#include "audio/audio.h"
#include "audio/voice.h"

namespace audiotest {

using audio::Voice;

// One row ties a cue call to the voice kind and length expected of it. The rows fill these fields
// with designated initialisers, which C++ requires in declaration order, so moving or renaming a
// field means editing the whole table too.
struct Cue {
    // Tells apart rows that share a kind, such as explosion5 and explosion0. Each row gives a
    // string literal, so the pointer stays valid for the whole run.
    const char* name;
    // Building the table plays nothing: the cue sounds only when this is called. The arguments are
    // fixed inside each lambda, and nothing is returned, so a caller has to look for the resulting
    // voice in the audio code itself.
    std::function<void()> start;
    // A Voice kind kept as a plain int. It is not a unique key, since Explosion, Gem, Medal and
    // Chime have two rows each, and it can depend on the argument: pickup(0) is listed as Pickup,
    // but pickup(9) and pickup(10) as Gem.
    int kind;
    // Belongs to the call, not to the kind: explosion(5) is given 1.33 and explosion(0) 0.385,
    // though both are Explosion. The figures are typed in by hand, so a change to a voice's length
    // must be carried over here.
    double seconds;  // when the voice ends
};

// Being inline, the function has one table per program however many sources include it. The
// reference and its rows stay valid until static destruction at exit.
inline const std::vector<Cue>& cues() {
    // Built on the first call, which the language makes safe even when threads race to it, and
    // const afterwards, so no test can alter the rows another one reads.
    static const std::vector<Cue> all = {
        {.name = "shot0", .start = [] { audio::shot(0); }, .kind = Voice::ShotA, .seconds = 0.06},
        {.name = "shot1", .start = [] { audio::shot(1); }, .kind = Voice::ShotB, .seconds = 0.09},
        {.name = "shot2", .start = [] { audio::shot(2); }, .kind = Voice::ShotC, .seconds = 0.12},
        {.name = "shot5", .start = [] { audio::shot(5); }, .kind = Voice::ShotD, .seconds = 0.07},
        {.name = "enemyShot", .start = [] { audio::enemyShot(); }, .kind = Voice::EnemyShot, .seconds = 0.07},
        {.name = "missile", .start = [] { audio::missile(); }, .kind = Voice::Missile, .seconds = 0.3},
        {.name = "hit", .start = [] { audio::hit(); }, .kind = Voice::Hit, .seconds = 0.025},
        {.name = "explosion5", .start = [] { audio::explosion(5); }, .kind = Voice::Explosion, .seconds = 1.33},
        {.name = "explosion0", .start = [] { audio::explosion(0); }, .kind = Voice::Explosion, .seconds = 0.385},
        {.name = "pickup", .start = [] { audio::pickup(0); }, .kind = Voice::Pickup, .seconds = 0.24},
        {.name = "gem9", .start = [] { audio::pickup(9); }, .kind = Voice::Gem, .seconds = 0.12},
        {.name = "gem10", .start = [] { audio::pickup(10); }, .kind = Voice::Gem, .seconds = 0.12},
        {.name = "powerUp", .start = [] { audio::powerUp(); }, .kind = Voice::PowerUp, .seconds = 0.5},
        {.name = "bomb", .start = [] { audio::bomb(); }, .kind = Voice::Bomb, .seconds = 1.8},
        {.name = "playerDown", .start = [] { audio::playerDown(); }, .kind = Voice::PlayerDown, .seconds = 1.4},
        {.name = "respawn", .start = [] { audio::respawn(); }, .kind = Voice::Respawn, .seconds = 0.6},
        {.name = "shieldBreak", .start = [] { audio::shieldBreak(); }, .kind = Voice::ShieldBreak, .seconds = 0.5},
        {.name = "graze", .start = [] { audio::graze(); }, .kind = Voice::Graze, .seconds = 0.03},
        {.name = "medal0", .start = [] { audio::medal(0); }, .kind = Voice::Medal, .seconds = 0.5},
        {.name = "medal6", .start = [] { audio::medal(6); }, .kind = Voice::Medal, .seconds = 0.5},
        {.name = "extend", .start = [] { audio::extend(); }, .kind = Voice::Extend, .seconds = 0.9},
        {.name = "warning", .start = [] { audio::warning(); }, .kind = Voice::Warning, .seconds = 2.4},
        {.name = "bossDown", .start = [] { audio::bossDown(); }, .kind = Voice::BossDown, .seconds = 3.2},
        {.name = "bossPhase", .start = [] { audio::bossPhase(); }, .kind = Voice::BossPhase, .seconds = 0.8},
        {.name = "hyperOn", .start = [] { audio::hyper(true); }, .kind = Voice::HyperOn, .seconds = 0.9},
        {.name = "hyperOff", .start = [] { audio::hyper(false); }, .kind = Voice::HyperOff, .seconds = 0.5},
        {.name = "beamCharge", .start = [] { audio::beamCharge(); }, .kind = Voice::BeamCharge, .seconds = 1.1},
        {.name = "cancel", .start = [] { audio::cancel(); }, .kind = Voice::Cancel, .seconds = 0.35},
        {.name = "tally", .start = [] { audio::tally(); }, .kind = Voice::Tally, .seconds = 0.08},
        {.name = "buy", .start = [] { audio::buy(); }, .kind = Voice::Buy, .seconds = 0.35},
        {.name = "tick", .start = [] { audio::tick(); }, .kind = Voice::Tick, .seconds = 0.02},
        {.name = "chime72", .start = [] { audio::chime(72, 0.7); }, .kind = Voice::Chime, .seconds = 1.1},
        {.name = "chime84", .start = [] { audio::chime(84, 0.7); }, .kind = Voice::Chime, .seconds = 1.1},
        {.name = "splash", .start = [] { audio::splash(1); }, .kind = Voice::Splash, .seconds = 0.6},
        {.name = "beastKraken", .start = [] { audio::beastCall("beast.kraken", 260, audio::Call::Phase, 1); },
         .kind = Voice::Beast, .seconds = 1.15},
    };
    return all;
}

}  // namespace audiotest
