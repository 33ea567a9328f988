#include "store/store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <fcntl.h>

#include "game/progress.h"
#include "game/skills.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "store/save_crypt.h"

namespace store {

namespace {

game::Settings g_settings;
game::Progress g_progress;
bool g_debugProgress = false;
int g_realDifficulty = 1;
testing::Faults g_faults;
// Files that exist but could neither be read nor moved aside: saving over
// them would destroy progress we could not even look at.
std::set<std::string> g_keepOut;

using Lines = std::map<std::string, std::string>;

std::string settingsPath() { return paths::dataDir() + "/settings.dat"; }
std::string savesPath(bool debug) {
    return paths::dataDir() + (debug ? "/saves-debug.dat" : "/saves.dat");
}
std::string progressPath() { return savesPath(g_debugProgress); }

// ---- sealed files ----------------------------------------------------

bool moveAside(const std::string& from, const std::string& to, bool* vanished) {
    *vanished = false;
    if (g_faults.moveFails) return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // The file system cannot refuse to replace; look first instead.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
            errno = EEXIST;
            return false;
        }
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    }
    const int err = errno;
    std::error_code ec;
    *vanished = err == ENOENT && !std::filesystem::exists(std::filesystem::symlink_status(from, ec));
    errno = err;
    return false;
}

// A file that is there but cannot be read is the player's progress all the
// same: keep it under a free name, or refuse to save over it.
void setAsideUnreadable(const std::string& path) {
    for (int i = 0; i < 100; ++i) {
        const std::string to = path + ".unreadable" + (i ? "." + std::to_string(i) : "");
        bool vanished = false;
        if (moveAside(path, to, &vanished)) {
            std::fprintf(stderr, "[store] %s could not be read - moved aside as %s\n", path.c_str(),
                         to.c_str());
            std::fflush(stderr);
            return;
        }
        if (vanished) return;
        if (errno != EEXIST || g_faults.moveFails) break;
    }
    g_keepOut.insert(path);
    std::fprintf(stderr, "[store] %s could not be read nor moved aside - not saving over it\n",
                 path.c_str());
    std::fflush(stderr);
}

std::string readSealed(const std::string& path) {
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (st.type() == std::filesystem::file_type::not_found) return {};
    std::string bytes;
    // Only regular files are opened: a fifo would block the start-up.
    const bool ok = st.type() == std::filesystem::file_type::regular && !g_faults.readFails &&
                    platform::fs::readFile(path, &bytes);
    if (!ok) {
        setAsideUnreadable(path);
        return {};
    }
    if (bytes.empty()) return {};
    std::string plain;
    if (platform::saveDecrypt(bytes, &plain) != 0) {
        platform::fs::replaceAtomic(path, path + ".manipuliert");
        std::fprintf(stderr,
                     "[store] %s could not be opened (seal broken) - moved aside as .manipuliert\n",
                     path.c_str());
        std::fflush(stderr);
        return {};
    }
    return plain;
}

void writeSealed(const std::string& path, const std::string& text) {
    if (g_keepOut.count(path)) {
        std::fprintf(stderr, "[store] could not write %s (unreadable file kept)\n", path.c_str());
        std::fflush(stderr);
        return;
    }
    const std::string sealed = platform::saveEncrypt(text);
    const std::string temp = path + ".neu";
    bool ok = platform::fs::writeFile(temp, sealed);
    if (ok) {
        platform::fs::syncFile(temp);
        if (g_faults.beforeRename) g_faults.beforeRename(path);
        ok = platform::fs::replaceAtomic(temp, path);
    }
    if (!ok) {
        std::fprintf(stderr, "[store] could not write %s\n", path.c_str());
        std::fflush(stderr);
    }
}

// ---- key=value text ----------------------------------------------------

Lines parseLines(const std::string& text) {
    Lines m;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + at, end - at);
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos) m[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
        at = end + 1;
    }
    return m;
}

// Forgiving like strtol: a hand-edited "33.9" reads 33 and "loud" reads 0.
long long number(const std::string& v) { return std::strtoll(v.c_str(), nullptr, 10); }

bool lookup(const Lines& m, const std::string& key, long long* out) {
    const auto it = m.find(key);
    if (it == m.end()) return false;
    *out = number(it->second);
    return true;
}

int clampTo(long long v, long long lo, long long hi) { return int(std::clamp(v, lo, hi)); }

template <class T>
void readClamped(const Lines& m, const std::string& key, T* out, long long lo, long long hi) {
    long long v;
    if (lookup(m, key, &v)) *out = T(std::clamp(v, lo, hi));
}

void readBool(const Lines& m, const std::string& key, bool* out) {
    long long v;
    if (lookup(m, key, &v)) *out = v != 0;
}

void readPercent(const Lines& m, const std::string& key, double* out, double lo, double hi) {
    long long v;
    if (lookup(m, key, &v)) *out = std::clamp(double(v) / 100.0, lo, hi);
}

void readNonNegative(const Lines& m, const std::string& key, std::int64_t* out) {
    long long v;
    if (lookup(m, key, &v)) *out = std::max(v, 0LL);
}

constexpr long long kIntMin = INT32_MIN, kIntMax = INT32_MAX;

game::Loadout decodeLoadout(const Lines& m, const std::string& prefix) {
    game::Loadout l;
    readClamped(m, prefix + "weapon", &l.weapon, 0, 7);
    readClamped(m, prefix + "level", &l.level, 1, 8);
    readClamped(m, prefix + "options", &l.options, 0, 4);
    readClamped(m, prefix + "missile", &l.missile, 0, 4);
    readClamped(m, prefix + "speed", &l.speed, 1, 4);
    readClamped(m, prefix + "bombs", &l.bombs, 0, 6);
    readClamped(m, prefix + "shields", &l.shields, 0, 3);
    readClamped(m, prefix + "sub", &l.sub, 0, 3);
    readClamped(m, prefix + "formation", &l.formation, 0, 3);
    return l;
}

// A trailing comma adds no empty field: "1,2,3,4," stays too short to count.
std::vector<std::string> splitFields(const std::string& v) {
    std::vector<std::string> f;
    std::size_t at = 0;
    for (std::size_t c; (c = v.find(',', at)) != std::string::npos; at = c + 1)
        f.push_back(v.substr(at, c - at));
    if (at < v.size()) f.push_back(v.substr(at));
    return f;
}

bool nameChar(char c) { return c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

struct Out {
    std::string text;
    void line(const std::string& key, const std::string& value) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    }
    void num(const std::string& key, long long v) { line(key, std::to_string(v)); }
    void flag(const std::string& key, bool v) { line(key, v ? "1" : "0"); }
    void percent(const std::string& key, double v) { num(key, std::lround(100.0 * v)); }
};

}  // namespace

// ---- records and files ---------------------------------------------------

bool init() {
    decodeProgress(readSealed(savesPath(false)), &g_progress);
    return decodeSettings(readSealed(settingsPath()), &g_settings);
}

game::Settings& settings() { return g_settings; }
game::Progress& progress() { return g_progress; }

void saveSettings() {
    game::Settings s = g_settings;
    if (g_debugProgress) s.difficulty = g_realDifficulty;
    writeSealed(settingsPath(), encodeSettings(s));
}

void saveProgress() { writeSealed(progressPath(), encodeProgress(g_progress)); }

bool debugProgressActive() { return g_debugProgress; }

void useDebugProgress(bool on) {
    if (on == g_debugProgress) return;
    if (on) {
        g_realDifficulty = g_settings.difficulty;
        game::Progress fresh;
        if (decodeProgress(readSealed(savesPath(true)), &fresh))
            g_progress = fresh;
        g_debugProgress = true;
        saveProgress();
        std::printf("[store] debug progress on (saves-debug.dat)\n");
    } else {
        saveProgress();
        g_settings.difficulty = g_realDifficulty;
        g_debugProgress = false;
        decodeProgress(readSealed(savesPath(false)), &g_progress);
        std::printf("[store] debug progress off, real progress reloaded\n");
    }
    std::fflush(stdout);
}

std::string encodeSettings(const game::Settings& s) {
    Out o;
    o.num("format", 1);
    o.line("language", s.language);
    o.flag("soundOn", s.soundOn);
    o.percent("sfxVolume", s.sfxVolume);
    o.percent("musicVolume", s.musicVolume);
    o.flag("fullscreen", s.fullscreen);
    o.num("effects", s.effects);
    o.flag("screenShake", s.screenShake);
    o.flag("showHitbox", s.showHitbox);
    o.flag("autoFire", s.autoFire);
    o.num("difficulty", s.difficulty);
    o.num("windowW", s.windowW);
    o.num("windowH", s.windowH);
    if (s.windowPosStored) {
        o.num("windowX", s.windowX);
        o.num("windowY", s.windowY);
    }
    o.flag("maximized", s.maximized);
    o.num("touchMode", s.touchMode);
    o.flag("touchSwap", s.touchSwap);
    o.percent("touchSize", s.touchSize);
    o.percent("touchSpread", s.touchSpread);
    o.percent("touchStick", s.touchStick);
    o.percent("touchSens", s.touchSens);
    o.num("touchLayout", 3);
    o.num("dbgTab", s.dbgTab);
    o.num("dbgStart", s.dbgStart);
    o.num("dbgFlags", s.dbgFlags);
    o.num("dbgWeapon", s.dbgWeapon);
    o.num("dbgStyle", s.dbgStyle);
    o.num("dbgSub", s.dbgSub);
    o.num("dbgForm", s.dbgForm);
    for (int i = 0; i < 4; ++i) o.percent("touchPos" + std::to_string(i), s.touchPos[i]);
    for (int i = 0; i < 6; ++i) o.percent("touchOff" + std::to_string(i), s.touchOff[i]);
    return o.text;
}

std::string encodeProgress(const game::Progress& p) {
    Out o;
    o.num("format", 1);
    o.num("credits", p.credits);
    o.num("creditsTotal", p.creditsTotal);
    for (int i = 0; i < game::kUpgradeCount; ++i)
        o.num(game::upgradeKey(game::Upgrade(i)), p.upgrades[i]);
    const auto& table = game::skills();
    for (int i = 0; i < game::skillCount(); ++i) {
        const int r = game::skillRank(p, i);
        if (r > 0) o.num(table[i].key, r);
    }
    for (int i = 0; i < 8; ++i) o.num("variant." + std::to_string(i), p.variants[i]);
    o.num("pilotXp", p.pilotXp);
    o.num("stagesCleared", p.stagesCleared);
    o.num("loopsCleared", p.loopsCleared);
    o.num("tiersCleared", p.tiersCleared);
    o.num("playSeconds", p.playSeconds);
    for (std::size_t i = 0; i < p.scores.size(); ++i) {
        const game::ScoreEntry& e = p.scores[i];
        o.line("hs" + std::to_string(i), std::to_string(e.score) + "," + std::to_string(e.stage) +
                                             "," + std::to_string(e.loop) + "," +
                                             std::to_string(e.difficulty) + "," +
                                             std::to_string(e.time) + "," + e.name);
    }
    if (p.runActive) {
        o.num("run.stage", p.runStage);
        o.num("run.loop", p.runLoop);
        o.num("run.difficulty", p.runDifficulty);
        o.num("run.score", p.runScore);
        o.num("run.lives", p.runLives);
        o.num("run.continues", p.runContinues);
        const game::Loadout& l = p.runLoadout;
        o.num("run.weapon", l.weapon);
        o.num("run.level", l.level);
        o.num("run.options", l.options);
        o.num("run.missile", l.missile);
        o.num("run.speed", l.speed);
        o.num("run.bombs", l.bombs);
        o.num("run.shields", l.shields);
        o.num("run.sub", l.sub);
        o.num("run.formation", l.formation);
    }
    return o.text;
}

bool decodeSettings(const std::string& text, game::Settings* s) {
    *s = game::Settings{};
    if (text.empty()) return false;
    const Lines m = parseLines(text);

    if (auto it = m.find("language"); it != m.end() && !it->second.empty() && it->second.size() <= 11)
        s->language = it->second;
    readBool(m, "soundOn", &s->soundOn);
    readBool(m, "fullscreen", &s->fullscreen);
    readBool(m, "screenShake", &s->screenShake);
    readBool(m, "showHitbox", &s->showHitbox);
    readBool(m, "autoFire", &s->autoFire);
    readBool(m, "maximized", &s->maximized);
    readBool(m, "touchSwap", &s->touchSwap);
    readPercent(m, "sfxVolume", &s->sfxVolume, 0, 1);
    readPercent(m, "musicVolume", &s->musicVolume, 0, 1);
    readPercent(m, "touchSize", &s->touchSize, 0, 1);
    readPercent(m, "touchSpread", &s->touchSpread, 0, 1);
    readPercent(m, "touchStick", &s->touchStick, 0, 1);
    readPercent(m, "touchSens", &s->touchSens, 0, 1);
    readClamped(m, "effects", &s->effects, 0, 2);
    readClamped(m, "difficulty", &s->difficulty, 0, 5);
    readClamped(m, "windowW", &s->windowW, 0, kIntMax);
    readClamped(m, "windowH", &s->windowH, 0, kIntMax);
    // Positions may be negative on multi-monitor desks; only kept in int.
    readClamped(m, "windowX", &s->windowX, kIntMin, kIntMax);
    readClamped(m, "windowY", &s->windowY, kIntMin, kIntMax);
    s->windowPosStored = m.count("windowX") && m.count("windowY");
    readClamped(m, "touchMode", &s->touchMode, 0, 2);
    readClamped(m, "dbgTab", &s->dbgTab, 0, 3);
    readClamped(m, "dbgStart", &s->dbgStart, 0, 1);
    readClamped(m, "dbgFlags", &s->dbgFlags, 0, 15);
    readClamped(m, "dbgWeapon", &s->dbgWeapon, -1, 7);
    readClamped(m, "dbgStyle", &s->dbgStyle, -1, 2);
    readClamped(m, "dbgSub", &s->dbgSub, -1, 3);
    readClamped(m, "dbgForm", &s->dbgForm, -1, 3);

    // Older files laid the touch controls out differently: their positions
    // (layout 1) and offsets (layout 2) do not carry over.
    long long layout = 1;
    lookup(m, "touchLayout", &layout);
    if (layout > 1) {
        for (int i = 0; i < 4; ++i)
            readPercent(m, "touchPos" + std::to_string(i), &s->touchPos[i], 0, 1);
    }
    if (layout > 1 && layout != 2) {
        for (int i = 0; i < 6; ++i)
            readPercent(m, "touchOff" + std::to_string(i), &s->touchOff[i], -6, 6);
    }
    return true;
}

bool decodeProgress(const std::string& text, game::Progress* p) {
    *p = game::Progress{};
    if (text.empty()) return false;
    const Lines m = parseLines(text);

    readNonNegative(m, "credits", &p->credits);
    long long total;
    p->creditsTotal = lookup(m, "creditsTotal", &total) ? std::max<long long>(total, p->credits)
                                                      : p->credits;
    for (int i = 0; i < game::kUpgradeCount; ++i) {
        const auto u = game::Upgrade(i);
        readClamped(m, game::upgradeKey(u), &p->upgrades[i], 0, game::upgradeMax(u));
    }
    const auto& table = game::skills();
    p->skillRanks.assign(table.size(), 0);
    for (std::size_t i = 0; i < table.size(); ++i)
        readClamped(m, table[i].key, &p->skillRanks[i], 0, table[i].maxRank);
    for (int i = 0; i < 8; ++i) readClamped(m, "variant." + std::to_string(i), &p->variants[i], 0, 2);
    readNonNegative(m, "pilotXp", &p->pilotXp);
    readNonNegative(m, "playSeconds", &p->playSeconds);
    readClamped(m, "stagesCleared", &p->stagesCleared, 0, 100);
    readClamped(m, "loopsCleared", &p->loopsCleared, 0, 99);
    readClamped(m, "tiersCleared", &p->tiersCleared, 0, 63);

    for (int i = 0; i < 10; ++i) {
        const auto it = m.find("hs" + std::to_string(i));
        if (it == m.end()) continue;
        const auto f = splitFields(it->second);
        if (f.size() < 5) continue;
        game::ScoreEntry e;
        e.score = std::max(number(f[0]), 0LL);
        e.stage = clampTo(number(f[1]), 0, 101);
        e.loop = clampTo(number(f[2]), 0, 99);
        e.difficulty = clampTo(number(f[3]), 0, 5);
        e.time = number(f[4]);
        e.name = "---";
        if (f.size() > 5) {
            for (std::size_t k = 0; k < 3 && k < f[5].size(); ++k)
                if (nameChar(f[5][k])) e.name[k] = f[5][k];
        }
        p->scores.push_back(std::move(e));
    }
    std::stable_sort(p->scores.begin(), p->scores.end(),
                     [](const game::ScoreEntry& a, const game::ScoreEntry& b) { return a.score > b.score; });

    long long stage;
    if (lookup(m, "run.stage", &stage)) {
        p->runActive = true;
        p->runStage = clampTo(stage, 0, 99);
        readClamped(m, "run.loop", &p->runLoop, 0, 99);
        readClamped(m, "run.difficulty", &p->runDifficulty, 0, 5);
        readNonNegative(m, "run.score", &p->runScore);
        readClamped(m, "run.lives", &p->runLives, 1, 9);
        readClamped(m, "run.continues", &p->runContinues, 0, 999);
        p->runLoadout = decodeLoadout(m, "run.");
    }
    return true;
}

namespace testing {
void setFaults(const Faults& f) { g_faults = f; }
}  // namespace testing

}  // namespace store
