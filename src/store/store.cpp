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
#include <variant>
#include <vector>

#include <fcntl.h>

#include "game/progress.h"
#include "game/skills.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "store/save_crypt.h"

namespace store {

namespace {

game::Settings g_settings;
game::Progress g_progress;
bool g_debugProgress = false;
int g_realDifficulty = 1;
testing::Faults g_faults;
// A record whose last save did not reach the disk: every later save tries
// it again, and the player is told until it succeeds.
bool g_settingsUnsaved = false;
bool g_progressUnsaved = false;
// Files that exist but could neither be read nor moved aside: saving over
// them would destroy progress we could not even look at.
std::set<std::string> g_keepOut;
// While a record is unsaved it is tried again every few seconds, not only
// at the next save: a disk that was freed meanwhile takes it without the
// player doing anything. When the next try is due; negative while no
// failure is being retried.
constexpr double kRetrySeconds = 3;
double g_nextRetry = -1;
// Copies of files written by a newer version, made at load.
std::vector<std::string> g_newerKept;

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

void storeLine(const std::string& line) {
    platform::logError("store", "%s", line.c_str());
}

std::string asideName(const std::string& path, const std::string& suffix, int i) {
    return path + suffix + (i ? "." + std::to_string(i) : "");
}

constexpr int kAsideNames = 100;

// Every name of <path><suffix> is taken: the oldest copy there goes, so a
// new broken file never blocks saving for good. False when none could go.
bool dropOldestAside(const std::string& path, const std::string& suffix) {
    std::string oldest;
    std::filesystem::file_time_type when{};
    for (int i = 0; i < kAsideNames; ++i) {
        const std::string name = asideName(path, suffix, i);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(name, ec))) continue;
        const auto t = std::filesystem::last_write_time(name, ec);
        if (ec || (!oldest.empty() && t >= when)) continue;
        oldest = name;
        when = t;
    }
    if (oldest.empty() || !platform::fs::remove(oldest)) return false;
    storeLine("every name for a set-aside copy was taken - removed the oldest, " + oldest);
    return true;
}

// Moves a file the game cannot use to the first free name of <path><suffix>,
// <path><suffix>.1, ... so that no earlier copy is lost; once all are taken,
// the oldest copy makes room. Returns the suffix taken; "" when the file
// vanished meanwhile (*kept false) or could not be moved (*kept true: it
// stays where it is, and nothing is saved over it).
std::string setAside(const std::string& path, const std::string& suffix, bool* kept) {
    *kept = false;
    for (int round = 0; round < 2; ++round) {
        bool taken = true;  // every name was in use
        for (int i = 0; i < kAsideNames && taken; ++i) {
            const std::string name = asideName(path, suffix, i);
            bool vanished = false;
            if (moveAside(path, name, &vanished)) return name.substr(path.size());
            if (vanished) return {};
            taken = errno == EEXIST && !g_faults.moveFails;
        }
        if (!taken || round > 0 || !dropOldestAside(path, suffix)) break;
    }
    *kept = true;
    g_keepOut.insert(path);
    return {};
}

// A file that is there but cannot be read is the player's progress all the
// same: keep it under a free name, or refuse to save over it.
void setAsideUnreadable(const std::string& path, const char* why) {
    bool kept = false;
    const std::string taken = setAside(path, ".unreadable", &kept);
    if (!taken.empty()) storeLine(path + " " + why + " - moved aside as " + path + taken);
    if (kept) storeLine(path + " " + why + " nor moved aside - not saving over it");
}

// Real records are a few hundred bytes; anything near this bound is not one.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

// mayMove false: a look that changes no file, for a copy that may not run.
std::string readSealed(const std::string& path, bool mayMove = true) {
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (st.type() == std::filesystem::file_type::not_found) return {};
    std::string bytes;
    // Only regular files are opened: a fifo would block the start-up.
    auto read = platform::fs::ReadResult::Failed;
    if (st.type() == std::filesystem::file_type::regular && !g_faults.readFails)
        read = platform::fs::readFileAtMost(path, kMaxRecordBytes, &bytes);
    if (!mayMove && read != platform::fs::ReadResult::Ok) return {};
    if (read == platform::fs::ReadResult::TooLarge) {
        setAsideUnreadable(path, "is larger than 1 MB");
        return {};
    }
    if (read != platform::fs::ReadResult::Ok) {
        setAsideUnreadable(path, "could not be read");
        return {};
    }
    if (bytes.empty()) return {};
    std::string plain;
    if (platform::saveDecrypt(bytes, &plain) != 0) {
        if (!mayMove) return {};
        bool kept = false;
        const std::string taken = setAside(path, ".manipuliert", &kept);
        if (!taken.empty())
            storeLine(path + " could not be opened (seal broken) - moved aside as " + taken);
        if (kept) storeLine(path + " could not be opened (seal broken) nor moved aside - not saving over it");
        return {};
    }
    return plain;
}

// The temporary is always made afresh: whatever is in its place, a link
// someone planted included, goes first, so the write reaches no other file.
bool clearTemporary(const std::string& temp) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(temp, ec);
    if (st.type() == std::filesystem::file_type::not_found) return true;
    if (st.type() != std::filesystem::file_type::directory) return platform::fs::remove(temp);
    bool kept = false;
    const std::string taken = setAside(temp, ".unreadable", &kept);
    g_keepOut.erase(temp);  // nothing of the player's: only this save fails
    if (!taken.empty()) storeLine(temp + " was in the way - moved aside as " + temp + taken);
    return !taken.empty();
}

bool writeSealed(const std::string& path, const std::string& text) {
    if (g_keepOut.count(path)) {
        storeLine("could not write " + path + " (unreadable file kept)");
        return false;
    }
    const std::string sealed = platform::saveEncrypt(text);
    const std::string temp = path + ".neu";
    bool ok = clearTemporary(temp) && !g_faults.writeFails && platform::fs::writeNewFile(temp, sealed);
    if (ok) {
        if (g_faults.beforeRename) g_faults.beforeRename(path);
        ok = platform::fs::replaceAtomic(temp, path);
    }
    if (!ok) {
        // A full disk leaves a cut temporary behind: it holds nothing the
        // next save needs, and its blocks are better back.
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec)))
            platform::fs::remove(temp);
        storeLine("could not write " + path);
    }
    return ok;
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

// The ship's equipment of a run in progress, stored under "run.<name>".
struct LoadoutKey {
    const char* name;
    std::variant<std::uint8_t game::Loadout::*, int game::Loadout::*> field;
    long long lo, hi;
};

const LoadoutKey kLoadoutKeys[] = {
    {.name = "weapon", .field = &game::Loadout::weapon, .lo = 0, .hi = 7},
    {.name = "level", .field = &game::Loadout::level, .lo = 1, .hi = 8},
    {.name = "options", .field = &game::Loadout::options, .lo = 0, .hi = 4},
    {.name = "missile", .field = &game::Loadout::missile, .lo = 0, .hi = 4},
    {.name = "speed", .field = &game::Loadout::speed, .lo = 1, .hi = 4},
    {.name = "bombs", .field = &game::Loadout::bombs, .lo = 0, .hi = 6},
    {.name = "shields", .field = &game::Loadout::shields, .lo = 0, .hi = 3},
    {.name = "sub", .field = &game::Loadout::sub, .lo = 0, .hi = 3},
    {.name = "formation", .field = &game::Loadout::formation, .lo = 0, .hi = 3},
};

game::Loadout decodeLoadout(const Lines& m, const std::string& prefix) {
    game::Loadout l;
    for (const LoadoutKey& k : kLoadoutKeys)
        std::visit([&](auto member) { readClamped(m, prefix + k.name, &(l.*member), k.lo, k.hi); },
                   k.field);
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

// ---- settings.dat ----------------------------------------------------------

using game::Settings;

// A line every file carries that no member holds.
struct Fixed {
    int value;
};

// Keys read only under a condition. The touch controls were laid out
// differently in older files: their positions count from layout 2, their
// offsets from layout 3. A window position is kept only as a pair.
enum class Only : std::uint8_t { Always, AsPair, Layout2, Layout3 };

// One key of settings.dat: the member it holds and the range a read value is
// clamped to. The member's type says how it is written: flags as 0/1, whole
// numbers as they are, fractions as percent (an array as one key per entry,
// numbered from 0), text as it is, at most `hi` bytes.
struct SettingKey {
    const char* name;
    std::variant<Fixed, std::string Settings::*, bool Settings::*, int Settings::*,
                 double Settings::*, std::array<double, 4> Settings::*,
                 std::array<double, 6> Settings::*>
        field;
    double lo = 0, hi = 1;
    Only only = Only::Always;
};

constexpr const char* kLayoutKey = "touchLayout";

// In file order: the writer follows it, so it must not change.
const SettingKey kSettingKeys[] = {
    {.name = "format", .field = Fixed{1}},
    {.name = "language", .field = &Settings::language, .hi = 11},
    {.name = "soundOn", .field = &Settings::soundOn},
    {.name = "sfxVolume", .field = &Settings::sfxVolume},
    {.name = "musicVolume", .field = &Settings::musicVolume},
    {.name = "fullscreen", .field = &Settings::fullscreen},
    {.name = "effects", .field = &Settings::effects, .hi = 2},
    {.name = "screenShake", .field = &Settings::screenShake},
    {.name = "showHitbox", .field = &Settings::showHitbox},
    {.name = "autoFire", .field = &Settings::autoFire},
    {.name = "difficulty", .field = &Settings::difficulty, .hi = 5},
    {.name = "windowW", .field = &Settings::windowW, .hi = kIntMax},
    {.name = "windowH", .field = &Settings::windowH, .hi = kIntMax},
    // Positions may be negative on multi-monitor desks; only kept in int.
    {.name = "windowX", .field = &Settings::windowX, .lo = kIntMin, .hi = kIntMax,
     .only = Only::AsPair},
    {.name = "windowY", .field = &Settings::windowY, .lo = kIntMin, .hi = kIntMax,
     .only = Only::AsPair},
    {.name = "maximized", .field = &Settings::maximized},
    {.name = "touchMode", .field = &Settings::touchMode, .hi = 2},
    {.name = "touchSwap", .field = &Settings::touchSwap},
    {.name = "touchSize", .field = &Settings::touchSize},
    {.name = "touchSpread", .field = &Settings::touchSpread},
    {.name = "touchStick", .field = &Settings::touchStick},
    {.name = "touchSens", .field = &Settings::touchSens},
    {.name = kLayoutKey, .field = Fixed{3}},
    {.name = "dbgTab", .field = &Settings::dbgTab, .hi = 3},
    {.name = "dbgStart", .field = &Settings::dbgStart, .hi = 1},
    {.name = "dbgFlags", .field = &Settings::dbgFlags, .hi = 15},
    {.name = "dbgWeapon", .field = &Settings::dbgWeapon, .lo = -1, .hi = 7},
    {.name = "dbgStyle", .field = &Settings::dbgStyle, .lo = -1, .hi = 2},
    {.name = "dbgSub", .field = &Settings::dbgSub, .lo = -1, .hi = 3},
    {.name = "dbgForm", .field = &Settings::dbgForm, .lo = -1, .hi = 3},
    {.name = "touchPos", .field = &Settings::touchPos, .only = Only::Layout2},
    {.name = "touchOff", .field = &Settings::touchOff, .lo = -6, .hi = 6, .only = Only::Layout3},
};

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

void encodeKey(const SettingKey& k, const Settings& s, Out& o) {
    std::visit(Overloaded{
                   [&](Fixed f) { o.num(k.name, f.value); },
                   [&](std::string Settings::*m) { o.line(k.name, s.*m); },
                   [&](bool Settings::*m) { o.flag(k.name, s.*m); },
                   [&](int Settings::*m) { o.num(k.name, s.*m); },
                   [&](double Settings::*m) { o.percent(k.name, s.*m); },
                   [&]<std::size_t N>(std::array<double, N> Settings::*m) {
                       for (std::size_t i = 0; i < N; ++i)
                           o.percent(k.name + std::to_string(i), (s.*m)[i]);
                   },
               },
               k.field);
}

void decodeKey(const SettingKey& k, const Lines& m, Settings* s) {
    const auto lo = static_cast<long long>(k.lo), hi = static_cast<long long>(k.hi);
    std::visit(Overloaded{
                   [&](Fixed) {},
                   [&](std::string Settings::*f) {
                       const auto it = m.find(k.name);
                       if (it != m.end() && !it->second.empty() && it->second.size() <= std::size_t(hi))
                           s->*f = it->second;
                   },
                   [&](bool Settings::*f) { readBool(m, k.name, &(s->*f)); },
                   [&](int Settings::*f) { readClamped(m, k.name, &(s->*f), lo, hi); },
                   [&](double Settings::*f) { readPercent(m, k.name, &(s->*f), k.lo, k.hi); },
                   [&]<std::size_t N>(std::array<double, N> Settings::*f) {
                       for (std::size_t i = 0; i < N; ++i)
                           readPercent(m, k.name + std::to_string(i), &(s->*f)[i], k.lo, k.hi);
                   },
               },
               k.field);
}

}  // namespace

// ---- records and files ---------------------------------------------------

namespace {

// A file of a newer version is read as far as this one understands it, but
// its bytes are first copied to <file>.format<N> (the first free or equal
// name): the next save writes this version's format over it. When no copy
// can be made, nothing is saved over it.
void keepNewerFormat(const std::string& path, const std::string& plain) {
    long long format = 1;
    if (!lookup(parseLines(plain), "format", &format) || format <= 1) return;
    const std::string suffix = ".format" + std::to_string(format);
    std::string bytes;
    std::string kept;
    if (platform::fs::readFileAtMost(path, kMaxRecordBytes, &bytes) == platform::fs::ReadResult::Ok) {
        for (int i = 0; i < kAsideNames && kept.empty(); ++i) {
            const std::string name = asideName(path, suffix, i);
            std::string there;
            const bool same = platform::fs::readFileAtMost(name, kMaxRecordBytes, &there) ==
                                  platform::fs::ReadResult::Ok &&
                              there == bytes;
            if (same || platform::fs::writeNewFile(name, bytes)) kept = name;
        }
    }
    const std::string what = path + " was written by a newer version (format " + std::to_string(format) + ")";
    if (kept.empty()) {
        g_keepOut.insert(path);
        storeLine(what + " and could not be copied - not saving over it");
        return;
    }
    storeLine(what + " - a copy is kept as " + kept);
    g_newerKept.push_back(kept);
}

// The data are in the private place because their folder is the player's
// but cannot be written: a record not yet saved in the private place is
// read from that folder as it stands (nothing there is moved or written),
// so play goes on from where it was.
std::string load(const std::string& path) {
    const paths::DataDetour& detour = paths::dataDetour();
    std::error_code ec;
    if (detour.ownFolder && !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        const std::string there = detour.usual + path.substr(paths::dataDir().size());
        std::string plain = readSealed(there, false);
        if (!plain.empty())
            platform::logInfo("store", "%s read where it cannot be written - saved as %s from now on",
                              there.c_str(), path.c_str());
        return plain;
    }
    std::string plain = readSealed(path);
    keepNewerFormat(path, plain);
    return plain;
}

}  // namespace

bool init() {
    decodeProgress(load(savesPath(false)), &g_progress);
    return decodeSettings(load(settingsPath()), &g_settings);
}

const std::vector<std::string>& newerFormatCopies() { return g_newerKept; }

game::Settings peekSettings() {
    game::Settings s;
    decodeSettings(readSealed(settingsPath(), false), &s);
    return s;
}

game::Settings& settings() { return g_settings; }
game::Progress& progress() { return g_progress; }

namespace {

bool writeSettings() {
    game::Settings s = g_settings;
    if (g_debugProgress) s.difficulty = g_realDifficulty;
    g_settingsUnsaved = !writeSealed(settingsPath(), encodeSettings(s));
    return !g_settingsUnsaved;
}

bool writeProgress() {
    g_progressUnsaved = !writeSealed(progressPath(), encodeProgress(g_progress));
    return !g_progressUnsaved;
}

// A file kept out of reach stays so: trying it on every save would only
// repeat its line.
bool retryable(const std::string& path) { return !g_keepOut.count(path); }

}  // namespace

bool saveSettings() {
    const bool ok = writeSettings();
    if (g_progressUnsaved && retryable(progressPath())) writeProgress();
    return ok;
}

bool saveProgress() {
    const bool ok = writeProgress();
    if (g_settingsUnsaved && retryable(settingsPath())) writeSettings();
    return ok;
}

bool saveFailing() { return g_settingsUnsaved || g_progressUnsaved; }

bool saveRefused() {
    return (g_progressUnsaved && !retryable(progressPath())) ||
           (g_settingsUnsaved && !retryable(settingsPath()));
}

void retryFailedSaves(double now) {
    if (!saveFailing()) {
        g_nextRetry = -1;
        return;
    }
    if (g_nextRetry < 0) g_nextRetry = now + kRetrySeconds;
    if (now < g_nextRetry) return;
    g_nextRetry = now + kRetrySeconds;
    if (g_progressUnsaved && retryable(progressPath())) writeProgress();
    if (g_settingsUnsaved && retryable(settingsPath())) writeSettings();
}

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
        platform::logInfo("store", "debug progress on (saves-debug.dat)");
    } else {
        saveProgress();
        g_settings.difficulty = g_realDifficulty;
        g_debugProgress = false;
        decodeProgress(readSealed(savesPath(false)), &g_progress);
        platform::logInfo("store", "debug progress off, real progress reloaded");
    }
}

std::string encodeSettings(const game::Settings& s) {
    Out o;
    for (const SettingKey& k : kSettingKeys)
        if (k.only != Only::AsPair || s.windowPosStored) encodeKey(k, s, o);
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
        for (const LoadoutKey& k : kLoadoutKeys)
            std::visit([&](auto member) { o.num(std::string("run.") + k.name, p.runLoadout.*member); },
                       k.field);
    }
    return o.text;
}

bool decodeSettings(const std::string& text, game::Settings* s) {
    *s = game::Settings{};
    if (text.empty()) return false;
    const Lines m = parseLines(text);
    long long layout = 1;
    lookup(m, kLayoutKey, &layout);
    for (const SettingKey& k : kSettingKeys) {
        if ((k.only == Only::Layout2 && layout < 2) || (k.only == Only::Layout3 && layout < 3))
            continue;
        decodeKey(k, m, s);
    }
    s->windowPosStored = std::ranges::all_of(
        kSettingKeys, [&](const SettingKey& k) { return k.only != Only::AsPair || m.count(k.name); });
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
