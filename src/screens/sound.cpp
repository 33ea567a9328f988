/*
 * Turns the screens' sound requests into calls of the audio module, or into entries of a list
 * while a recorder is installed. Both cue() and beastCry() check the recorder first; cue()
 * otherwise leaves the choice of call to play(). Reading the song's time is separate, so the
 * recorder and the test clock can be installed independently.
 */
#include "screens/sound.h"

namespace screens {

namespace {

// Borrowed, not owned: the list must outlive the recording, and null has to be set before it is
// destroyed.
std::vector<CueCall>* g_record = nullptr;
double (*g_songClock)(audio::Song) = nullptr;

// The switch has no default, so compilers that check enum switches can report a cue added without
// a case here.
void play(Cue c, double value, int arg) {
    switch (c) {
        case Cue::Explosion: audio::explosion(value); break;
        case Cue::Hit: audio::hit(); break;
        case Cue::Shot: audio::shot(arg); break;
        case Cue::EnemyShot: audio::enemyShot(); break;
        case Cue::Missile: audio::missile(); break;
        case Cue::Pickup: audio::pickup(arg); break;
        case Cue::PowerUp: audio::powerUp(); break;
        case Cue::Bomb: audio::bomb(); break;
        case Cue::PlayerDown: audio::playerDown(); break;
        case Cue::Respawn: audio::respawn(); break;
        case Cue::ShieldBreak: audio::shieldBreak(); break;
        case Cue::Graze: audio::graze(); break;
        case Cue::Medal: audio::medal(arg); break;
        case Cue::Extend: audio::extend(); break;
        case Cue::Warning: audio::warning(); break;
        case Cue::BossDown: audio::bossDown(); break;
        case Cue::BossPhase: audio::bossPhase(); break;
        case Cue::Hyper: audio::hyper(arg != 0); break;
        case Cue::BeamCharge: audio::beamCharge(); break;
        case Cue::Cancel: audio::cancel(); break;
        case Cue::Splash: audio::splash(value); break;
        case Cue::Tally: audio::tally(); break;
        case Cue::Buy: audio::buy(); break;
        case Cue::Tick: audio::tick(); break;
        case Cue::Song: audio::playSong(static_cast<audio::Song>(arg)); break;
        case Cue::PauseSfx: audio::pauseSfx(arg != 0); break;
        case Cue::BeastCall: break;  // needs the beast: beastCry()
        case Cue::Chime: audio::chime(arg, value); break;
        case Cue::EffectsVolume: audio::setMasterVolume(value); break;
        case Cue::MusicVolume: audio::setMusicVolume(value); break;
    }
}

}  // namespace

void cue(Cue c, double value, int arg) {
    if (g_record) g_record->push_back({c, value, arg});
    else play(c, value, arg);
}

void song(audio::Song s) { cue(Cue::Song, 0, static_cast<int>(s)); }

void pauseSfx(bool on) { cue(Cue::PauseSfx, 0, on ? 1 : 0); }

// Does not go through cue(), whose arguments have no room for key and size. A recorded cry
// therefore holds only the intensity and the call.
void beastCry(const char* key, double size, audio::Call call, double intensity) {
    if (g_record) g_record->push_back({Cue::BeastCall, intensity, static_cast<int>(call)});
    else audio::beastCall(key, size, call, intensity);
}

// A recorder alone does not affect this: without a test clock the audio module is still asked.
double songTime(audio::Song s) { return g_songClock ? g_songClock(s) : audio::songTime(s); }

namespace testing {
void recordCues(std::vector<CueCall>* log) { g_record = log; }
void setSongClock(double (*clock)(audio::Song)) { g_songClock = clock; }
}  // namespace testing

}  // namespace screens
