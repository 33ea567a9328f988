// The play screen's answer to the world's events and to what the beast
// does: effects, popups, cues and the beast's cries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "game/bestiary.h"
#include "game/world.h"
#include "gfx/core/sprites.h"
#include "gfx/play/motion.h"
#include "gfx/play/render.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/play_screen.h"
#include "screens/sound.h"

namespace screens::play_screen {

using game::EventKind;
using game::Phase;

namespace {

// Indexed by the numeric value of audio::Call, so the order here must follow that enum. A call
// added there without a name here would make cry read past the end of the array when it logs.
constexpr const char* kCallNames[] = {"hurt", "attack", "special", "phase", "enter", "death"};

}  // namespace

// The voice comes from the stage's beast, not from an enemy on the field, so a cry also works when
// the boss is already gone. The two sources of hurt cries, a lost piece and bossHurtCalls, pass
// log as false.
void Play::cry(audio::Call call, double intensity, bool log) {
    const game::BeastSpec& beast = game::beastFor(world->stage);
    beastCry(beast.key, beast.size, call, intensity);
    if (log) {
        // A beast may have no key; the empty string keeps strlen and the %s below from getting a
        // null pointer.
        const char* key = beast.key ? beast.key : "";
        // Logs the key without its first six characters: "beast.vulture" becomes "vulture". A key
        // of six characters or fewer logs as nothing, so the pointer never runs past its end.
        platform::logInfo("boss", "call %s (%s)", kCallNames[static_cast<int>(call)],
                          std::strlen(key) > 6 ? key + 6 : "");
    }
}

// The burst appears where the item was, the words 40 above the ship. e.a holds the item kind; what
// e.b means depends on it: a weapon, a sub weapon or, for the fourth drone, a formation.
void Play::onPickup(const game::Event& e) {
    const game::Vec2 ship = world->playerPos;
    const game::Vec2 at{ship.x, ship.y - 40};
    const auto kind = static_cast<game::ItemKind>(e.a);
    std::uint32_t colour = 0xA0E0FF;
    if (kind == game::ItemKind::Weapon) colour = gfx::weaponColor(e.b);
    else if (kind == game::ItemKind::Medal) colour = 0xFFD040;
    else if (kind == game::ItemKind::BigCrystal) colour = 0xFF60D0;
    // A plain crystal gets no burst, but the cue at the end still goes out for it.
    if (kind != game::ItemKind::Crystal) fx.pickup(e.pos, colour, clock);
    switch (kind) {
        case game::ItemKind::Option:
            // The fourth drone completes a formation: name it instead.
            if (world->loadout.options > 3) fx.popup(at, gfx::formationName(e.b), 0x80E0FF, clock, 1.15);
            else fx.popup(at, i18n::T("pop.option"), colour, clock, 1.0);
            break;
        case game::ItemKind::Sub: fx.popup(at, gfx::subWeaponName(e.b), 0xFFA060, clock, 1.15); break;
        case game::ItemKind::Speed: fx.popup(at, i18n::T("pop.speed"), colour, clock, 1.0); break;
        case game::ItemKind::Bomb: fx.popup(at, i18n::T("pop.bomb"), colour, clock, 1.0); break;
        case game::ItemKind::Shield: fx.popup(at, i18n::T("pop.shield"), colour, clock, 1.0); break;
        case game::ItemKind::Life: fx.popup(at, i18n::T("pop.extend"), colour, clock, 1.0); break;
        // Weapons, medals and both crystals show no words here; weapon swaps and scores have
        // popups of their own in shipEvent.
        default: break;
    }
    cue(Cue::Pickup, 0, e.a);
}

// Events are answered in list order and then dropped, so each is answered once. Nothing reached
// from onEvent may add to this list or start a level, because the loop is still walking the
// current world's events.
void Play::handleEvents() {
    for (const game::Event& e : world->events) onEvent(e);
    world->events.clear();
}

// Every kind is listed here, so a new kind of event cannot pass unnoticed.
void Play::onEvent(const game::Event& e) {
    // Having no default label lets the compiler warn about an enumerator left out. The group
    // handlers below do have one, so a kind sent to the wrong group is silently ignored.
    switch (e.kind) {
        case EventKind::Explosion:
        case EventKind::Hit:
        case EventKind::PlayerShot:
        case EventKind::EnemyShot:
        case EventKind::Missile:
        case EventKind::Graze:
        case EventKind::Cancel:
        case EventKind::BeamCharge: shotEvent(e); break;
        case EventKind::Pickup:
        case EventKind::PowerUp:
        case EventKind::WeaponSwap:
        case EventKind::Bomb:
        case EventKind::PlayerDown:
        case EventKind::Respawn:
        case EventKind::ShieldBreak:
        case EventKind::ScorePopup:
        case EventKind::Extend:
        case EventKind::HyperOn:
        case EventKind::HyperOff:
        case EventKind::Healed: shipEvent(e); break;
        case EventKind::BossWarning:
        case EventKind::BossDeath:
        case EventKind::Cleared:
        case EventKind::BossPhase:
        case EventKind::PartOff:
        case EventKind::BeastCall: beastEvent(e); break;
        case EventKind::Dust:
        case EventKind::Ink:
        case EventKind::Gas:
        case EventKind::Toss:
        case EventKind::Snort:
        case EventKind::Veil:
        case EventKind::Splash: groundEvent(e); break;
    }
}

// Shots, hits and blasts.
void Play::shotEvent(const game::Event& e) {
    const game::World& w = *world;
    const game::Vec2 ship = w.playerPos;
    switch (e.kind) {
        case EventKind::Explosion:
            fx.explosion(e.pos, e.value, e.a == 1 ? 1 : 0, clock);
            // The strength follows the blast's size within limits: 24 gives 0.6, anything under 8
            // stays at 0.2 and anything over 48 at 1.2.
            cue(Cue::Explosion, std::clamp(e.value / 40, 0.2, 1.2));
            break;
        case EventKind::Hit:
            // The cooldown drops the spark as well as the sound. For shots and grazes below, only
            // the sound is held back.
            if (hitCooldown > 0) break;
            fx.hit(e.pos, e.value >= 0 ? 0xFFC060 : 0x90C8FF, clock);
            cue(Cue::Hit);
            hitCooldown = 0.025;
            break;
        case EventKind::PlayerShot: {
            const std::uint32_t colour = gfx::weaponColor(e.a);
            fx.muzzle({ship.x, ship.y - 26}, colour, 30, clock);
            // The cap keeps optionPos from being read beyond its fourth entry, whatever number of
            // options the loadout holds.
            for (int i = 0; i < std::min(w.loadout.options, 4); ++i)
                fx.muzzle({w.optionPos[i].x, w.optionPos[i].y - 10}, colour, 16, clock);
            if (shotCooldown <= 0) {
                cue(Cue::Shot, 0, e.a);
                shotCooldown = 0.07;
            }
            break;
        }
        case EventKind::EnemyShot:
            fx.muzzle(e.pos, 0xFFA0C0, 22, clock);
            // Enemy shots have their own cooldown, so the ship's steady fire cannot silence them.
            if (enemyShotCooldown <= 0) {
                cue(Cue::EnemyShot);
                enemyShotCooldown = 0.09;
            }
            break;
        case EventKind::Missile: cue(Cue::Missile); break;
        case EventKind::Graze:
            fx.graze(e.pos, clock);
            if (grazeCooldown <= 0) {
                cue(Cue::Graze);
                grazeCooldown = 0.06;
            }
            break;
        case EventKind::Cancel:
            if (e.value > 0) cue(Cue::Cancel);
            break;
        case EventKind::BeamCharge: cue(Cue::BeamCharge); break;
        default: break;
    }
}

// What happens to the ship: pickups, power, bombs, losses, overdrive.
void Play::shipEvent(const game::Event& e) {
    const game::World& w = *world;
    const game::Vec2 ship = w.playerPos;
    char buf[160];
    switch (e.kind) {
        case EventKind::Pickup: onPickup(e); break;
        case EventKind::PowerUp:
            // The translated text is itself the format string, so each language's version may take
            // at most one int. Text over 47 bytes is cut but still terminated.
            if (e.a <= 7) std::snprintf(buf, 48, i18n::T("pop.level"), e.a);
            else std::snprintf(buf, 48, "%s", i18n::T("pop.max"));
            fx.popup({ship.x, ship.y - 46}, buf, 0xFFD060, clock, 1.3);
            cue(Cue::PowerUp);
            break;
        case EventKind::WeaponSwap:
            fx.popup({ship.x, ship.y - 46}, gfx::weaponName(e.a), gfx::weaponColor(e.a), clock, 1.3);
            cue(Cue::PowerUp);
            break;
        case EventKind::Bomb:
            fx.bomb(e.pos, clock);
            cue(Cue::Bomb);
            platform::logInfo("bomb", "stage %d t=%.1f bombs left %d", w.stage + 1, w.time, w.loadout.bombs);
            break;
        case EventKind::PlayerDown:
            fx.explosion(e.pos, 50, 0, clock);
            fx.shockwave(e.pos, 260, 0xFFFFFF, clock, 0.7);
            // Flashes add up to at most 1: 0.8 already showing plus 0.4 gives 1, not 1.2. The
            // colour is simply replaced by the newest one.
            fx.flash = std::min(fx.flash + 0.4, 1.0);
            fx.flashColor = 0xFFD0A0;
            cue(Cue::PlayerDown);
            platform::logInfo("down", "stage %d t=%.1f at %.0f,%.0f lives left %d bullets %zu", w.stage + 1, w.time,
                              e.pos.x, e.pos.y, w.lives, w.bullets.size());
            break;
        case EventKind::Respawn: cue(Cue::Respawn); break;
        case EventKind::ShieldBreak:
            fx.shockwave(e.pos, 140, 0x60A0FF, clock, 0.5);
            cue(Cue::ShieldBreak);
            break;
        case EventKind::ScorePopup:
            std::snprintf(buf, 24, "%d", e.a);
            // Scores of 10000 and more get the larger popup; 9999 still has the normal size.
            fx.popup(e.pos, buf, 0xFFD040, clock, e.a > 9999 ? 1.4 : 1.0);
            // The chain is read from the world when the event is handled, not from the event, so
            // several medals in one batch all report the same chain.
            cue(Cue::Medal, 0, w.medalChain);
            break;
        case EventKind::Extend:
            fx.popup({ship.x, ship.y - 54}, i18n::T("pop.extend"), 0x80FF80, clock, 1.5);
            cue(Cue::Extend);
            break;
        case EventKind::HyperOn:
            fx.shockwave(e.pos, 300, 0xD080FF, clock, 0.6);
            fx.flash = std::min(fx.flash + 0.3, 1.0);
            fx.flashColor = 0xE0B0FF;
            cue(Cue::Hyper, 0, 1);
            break;
        // The same cue serves both ends of the overdrive; its last argument tells on (1) from off
        // (0).
        case EventKind::HyperOff: cue(Cue::Hyper, 0, 0); break;
        case EventKind::Healed:
            std::snprintf(buf, 96, i18n::T("pop.healed"), e.a);
            fx.popup({e.pos.x, e.pos.y - 12}, buf, 0x60FF70, clock, 1.1);
            break;
        default: break;
    }
}

// The beast's fight: warning, phases, pieces, cries, its fall.
void Play::beastEvent(const game::Event& e) {
    const game::World& w = *world;
    switch (e.kind) {
        case EventKind::BossWarning:
            cue(Cue::Warning);
            song(audio::Song::None);
            platform::logInfo("boss", "warning stage %d t=%.1f", w.stage + 1, w.time);
            break;
        case EventKind::BossDeath:
            // Even a small beast gets a blast of at least 60.
            fx.bigExplosion(e.pos, std::max(e.value, 60.0), clock);
            fx.flashColor = 0xFFFFFF;
            fx.flash = 1;
            cry(audio::Call::Death, 1, true);
            cue(Cue::BossDown);
            song(audio::Song::Clear);
            platform::logInfo("boss", "down stage %d t=%.1f score %ld", w.stage + 1, w.time, asLong(w.score));
            break;
        // Nothing is shown for this kind; the blast, cue and song change already came with
        // BossDeath.
        case EventKind::Cleared: break;
        case EventKind::BossPhase:
            fx.shockwave(e.pos, 5 * e.value, 0xFF8060, clock, 0.5);
            cue(Cue::BossPhase);
            cry(audio::Call::Phase, 1, true);
            break;
        case EventKind::PartOff: {
            // Pieces of a beast drawn turned by 180 degrees fall turned too.
            const double angle = game::beastFor(e.a).upright ? 0 : 180;
            fx.pieceOff(e.pos, e.a, e.b, angle, clock, world->fieldW);
            fx.explosion(e.pos, 1.2 * e.value, 0, clock);
            // Shake builds up over several pieces but stops at 24, the same limit heavy dust uses
            // in groundEvent.
            fx.shake = std::min(fx.shake + 5, 24.0);
            cry(audio::Call::Hurt, 1, false);
            // Keeps bossHurtCalls from adding another cry right on top of this one. Damage done
            // meanwhile still gathers there and strengthens the next cry.
            hurtCooldown = 0.5;
            break;
        }
        case EventKind::BeastCall:
            switch (game::beastCallOf(e)) {
                case game::BeastCall::Attack:
                    // Attack cries would chatter with every volley.
                    if (clock - lastAttackCall > 1.8) {
                        cry(audio::Call::Attack, 1, true);
                        // Set only when a cry really sounds, so skipped volleys do not extend the
                        // wait: calls at 10, 11 and 12 seconds cry at 10 and 12.
                        lastAttackCall = clock;
                    }
                    break;
                case game::BeastCall::Enter: cry(audio::Call::Enter, 1, true); break;
                case game::BeastCall::Special: cry(audio::Call::Special, 1, true); break;
                case game::BeastCall::Surprise:
                    // Shares the special cry, so the extra log line is what tells a surprise from
                    // a special.
                    cry(audio::Call::Special, 1, true);
                    platform::logInfo("boss", "surprise");
                    break;
                default: cry(audio::Call::Attack, 1, true); break;  // a call of no known kind
            }
            break;
        default: break;
    }
}

// What the beasts stir up on the ground and in the air.
void Play::groundEvent(const game::Event& e) {
    switch (e.kind) {
        case EventKind::Dust:
            fx.dust(e.pos, e.value, clock, false);
            // Only dust above 90 shakes the field. The vulture's wing dust calls fx directly and
            // so never does, even at 95.
            if (e.value > 90) fx.shake = std::min(fx.shake + 9, 24.0);
            break;
        case EventKind::Ink: fx.ink(e.pos, e.value, clock); break;
        case EventKind::Gas: fx.gas(e.pos, e.value, clock); break;
        case EventKind::Toss: fx.toss(e.pos, e.a, clock); break;
        case EventKind::Snort: fx.snort(e.pos, e.a, clock); break;
        case EventKind::Veil:
            // e.a carries tenths and e.b packs three flags in its lowest bits: e.a 15 and e.b 5
            // give 1.5 with true, false, true.
            fx.veil(e.pos, e.value, clock, 0.1 * e.a, (e.b & 1) != 0, ((e.b >> 1) & 1) != 0,
                    ((e.b >> 2) & 1) != 0);
            break;
        case EventKind::Splash:
            fx.splash(e.pos, e.value, e.a == 1, clock);
            // Small splashes are silent. The strength starts at 0.625 for 50 and, unlike that of
            // explosions, has no upper limit here.
            if (e.value >= 50) cue(Cue::Splash, e.value / 80);
            break;
        default: break;
    }
}

// Compares the beast's total health with that of the previous call and turns the loss into cries.
// Each call takes one game::kTick off the cooldown, so it must run once per tick.
void Play::bossHurtCalls() {
    const game::Enemy* boss = world->boss();
    if (!boss || world->phase != Phase::Boss) {
        lastBossHp = -1;  // a new fight counts afresh
        return;
    }
    // Living parts count towards the total, so damage to them hurts the beast too. A part that
    // dies takes whatever health it had left out of the sum, which also reads as a loss.
    double hp = boss->hp;
    for (const game::Enemy& e : world->enemies)
        if (e.alive && e.type == game::EnemyType::Part && e.parentId == boss->id) hp += e.hp;
    // A rise in health, by healing or a new part, is not counted; it only moves the mark for the
    // next comparison.
    if (lastBossHp >= 0 && lastBossHp > hp) hurtAccum += lastBossHp - hp;
    lastBossHp = hp;
    hurtCooldown -= game::kTick;
    if (hurtAccum > 0 && hurtCooldown <= 0) {
        // A fortieth of the beast's health makes a full-strength cry.
        const double d = 0.025 * boss->maxHp;
        // With 4000 maximum health d is 100, so a loss of 50 cries at 0.5 and a loss of 10 is
        // lifted to 0.3. At 40 or less the raw loss is used, which also avoids dividing by zero.
        if (d > 1) hurtAccum /= d;
        cry(audio::Call::Hurt, std::clamp(hurtAccum, 0.3, 1.0), false);
        hurtAccum = 0;
        // The clock's fraction varies the pause between 0.38 and just under 0.63 without a random
        // generator: at 10.1 seconds, 73.73 leaves 0.73 and gives about 0.56.
        hurtCooldown = std::fmod(7.3 * clock, 1.0) * 0.25 + 0.38;
    }
}

void Play::trailsAndDust() {
    for (const game::Shot& s : world->shots) {
        if (s.kind != game::ShotKind::Missile) continue;
        // The smoke starts 10 behind the missile along its path: velocity (3, 4) has length 5 and
        // gives the offset (-6, -8). A missile at rest has no direction, so a fixed offset avoids
        // dividing by zero.
        const double len = std::hypot(s.vel.x, s.vel.y);
        const game::Vec2 off = len > 1e-9 ? game::Vec2{-10 * s.vel.x / len, -10 * s.vel.y / len} : game::Vec2{0, -10};
        fx.smokeTrail({s.pos.x + off.x, s.pos.y + off.y}, s.vel, clock);
    }
    for (const game::Bullet& b : world->bullets) {
        if (b.shape != game::BulletShape::Rocket) continue;
        const double len = std::hypot(b.vel.x, b.vel.y);
        const game::Vec2 off = len > 1e-9 ? game::Vec2{-9 * b.vel.x / len, -9 * b.vel.y / len} : game::Vec2{0, -9};
        fx.smokeTrail({b.pos.x + off.x, b.pos.y + off.y}, b.vel, clock);
    }
    vultureWingDust();
}

// Each downbeat of the vulture's wings blows dust off the ground below it.
void Play::vultureWingDust() {
    const game::Enemy* boss = world->boss();
    if (!boss || boss->hidden || !boss->targetable) return;
    const game::BeastSpec& spec = game::beastFor(boss->kind);
    if (std::strcmp(spec.key, "beast.vulture") != 0) return;
    const gfx::Motion m = gfx::beastMotion(boss->kind);
    if (m.wingAmp <= 0) return;
    // Position within the wing beat, from 0 up to 1. The id shifts it, so beasts with different
    // ids beat out of step.
    const double phase = std::fmod((boss->id * 0.37 + clock) * m.wingFreq, 1.0);
    // A phase lower than the last one, say 0.02 after 0.95, means a new beat began. The id check
    // stops a phase left by another beast from counting; both must be compared before they are
    // overwritten below.
    const bool wrapped = wingPhase > phase && wingBossId == boss->id;
    wingBossId = boss->id;
    wingPhase = phase;
    if (!wrapped) return;
    const game::Vec2 p = boss->pos;
    const double w = 0.42 * spec.size * boss->scale;
    fx.dust({p.x, p.y + 50}, 95, clock, true);
    // The sign mirrors every offset and drift, so both wings raise the same pattern, one to each
    // side.
    for (const double s : {-1.0, 1.0}) {
        const game::Vec2 f{p.x + w * s, p.y + 10};
        fx.dust({f.x, f.y + 30}, 80, clock, true);
        fx.dust({f.x - 0.45 * w * s, f.y + 45}, 65, clock, true);
        fx.dust({f.x + 25 * s, f.y - 20}, 50, clock, true);
        fx.swirl(f, 80, {0.85 * s, 0.5}, clock);
        fx.swirl({f.x - 40 * s, f.y + 34}, 64, {0.5 * s, 0.85}, clock);
        fx.swirl({f.x + 10 * s, f.y - 40}, 56, {0.9 * s, -0.3}, clock);
    }
}

}  // namespace screens::play_screen
