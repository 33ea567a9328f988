/*
 * Pins down the text form of the settings and progress records: key=value lines, one to a line,
 * written by the store's encoders and read back by its decoders. Table rows feed hand-written text
 * to a decoder and compare the whole record with defaults that a small lambda has adjusted. Other
 * tests fix the exact encoded text, or encode a record, decode it and compare. Each decode target
 * in the tables starts out dirty, so values left over from before the call show up as a mismatch.
 * No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/progress.h"
#include "game/skills.h"
#include "store/store.h"

using game::Progress;
using game::Settings;

namespace {

// The settings text of a fresh installation: key names and order are what
// stored files hold, so this must not drift.
const char* const kDefaultSettingsText =
    "format=1\nlanguage=auto\nsoundOn=1\nsfxVolume=30\nmusicVolume=15\nfullscreen=0\neffects=2\n"
    "screenShake=1\nshowHitbox=1\nautoFire=0\ndifficulty=1\nwindowW=0\nwindowH=0\nmaximized=0\n"
    "touchMode=0\ntouchSwap=0\ntouchSize=50\ntouchSpread=15\ntouchStick=45\ntouchSens=50\n"
    "touchLayout=3\ndbgTab=0\ndbgStart=0\ndbgFlags=0\ndbgWeapon=-1\ndbgStyle=-1\ndbgSub=-1\n"
    "dbgForm=-1\ntouchPos0=50\ntouchPos1=80\ntouchPos2=68\ntouchPos3=84\ntouchOff0=-275\n"
    "touchOff1=30\ntouchOff2=-90\ntouchOff3=-255\ntouchOff4=-230\ntouchOff5=-145\n";

// What a progress record looks like after decoding text without skill lines: the decoder sizes
// skillRanks to one zero per skill. A plain Progress{} has an empty list there and would not
// compare equal.
Progress decodedDefaults() {
    Progress p;
    p.skillRanks.assign(game::skillCount(), 0);
    return p;
}

// Linear search of the skill table by key. It gives -1 when no key matches, and the caller below
// indexes with the result directly, so the key passed must exist in the table.
int skillIndex(const char* key) {
    for (int i = 0; i < game::skillCount(); ++i)
        if (std::string(game::skills()[i].key) == key) return i;
    return -1;
}

}  // namespace

// Default settings must encode to the fixed text byte for byte, and that text must decode to the
// defaults again. Adding, renaming or moving a key therefore means changing kDefaultSettingsText
// too.
TEST(SettingsText, DefaultsEncodeAndDecode) {
    EXPECT_EQ(store::encodeSettings(Settings{}), kDefaultSettingsText);
    Settings s;
    // A value other than the default, so that the comparison after the failed decode proves a
    // reset and not just an untouched record.
    s.language = "xx";
    // Empty text is reported as a failure, yet the record is still set to the defaults.
    EXPECT_FALSE(store::decodeSettings("", &s));
    EXPECT_EQ(s, Settings{});
    EXPECT_TRUE(store::decodeSettings(kDefaultSettingsText, &s));
    EXPECT_EQ(s, Settings{});
}

TEST(SettingsText, DecodeTable) {
    struct Row {
        const char* note;
        std::string text;
        std::function<void(Settings&)> want;  // applied to the defaults
    };
    // Numbers are read as a leading integer: blanks and a sign may come first, and reading stops
    // at the first other character. So 33.9 gives 33, stored as 0.33, "  +42x" gives 0.42 and
    // "loud" gives 0. Volumes are whole hundredths held to 0..1, so 150 becomes 1.0. A language
    // must be 1 to 11 bytes long, otherwise the default stays.
    const Row rows[] = {
        {"format only", "format=1\n", [](Settings&) {}},
        {"unknown keys and lines without =", "bogus=7\nno equals\n\n=5\n", [](Settings&) {}},
        {"volume above range", "sfxVolume=150", [](Settings& s) { s.sfxVolume = 1.0; }},
        {"volume below range", "sfxVolume=-5", [](Settings& s) { s.sfxVolume = 0.0; }},
        {"digits up to the point", "sfxVolume=33.9", [](Settings& s) { s.sfxVolume = 0.33; }},
        {"letters only", "musicVolume=loud", [](Settings& s) { s.musicVolume = 0.0; }},
        {"leading blanks and sign", "musicVolume=  +42x", [](Settings& s) { s.musicVolume = 0.42; }},
        {"twelve-byte language", "language=abcdefghijkl", [](Settings&) {}},
        {"eleven-byte language", "language=abcdefghijk",
         [](Settings& s) { s.language = "abcdefghijk"; }},
        {"empty language", "language=", [](Settings&) {}},
        {"carriage return stays in a value", "language=de\r\nsoundOn=0\r\n",
         [](Settings& s) {
             // Lines end at the newline alone, so the carriage return becomes part of the
             // language. The number in the next line is unharmed, because reading it stops at the
             // \r.
             s.language = "de\r";
             s.soundOn = false;
         }},
        {"any non-zero is true", "fullscreen=2\nautoFire=-1\nshowHitbox=0",
         [](Settings& s) {
             // Flags are compared with zero, so 2 and -1 both turn one on.
             s.fullscreen = true;
             s.autoFire = true;
             s.showHitbox = false;
         }},
        {"clamped ints", "effects=7\ndifficulty=-1\ntouchMode=5\ndbgTab=9\ndbgFlags=99\ndbgWeapon=-9",
         [](Settings& s) {
             // Integers are pulled to the nearest bound and not refused: 7 ends as 2, 9 as 3 and
             // 99 as 15. For dbgWeapon the lower bound is -1 and not 0, so -9 ends as -1.
             s.effects = 2;
             s.difficulty = 0;
             s.touchMode = 2;
             s.dbgTab = 3;
             s.dbgFlags = 15;
             s.dbgWeapon = -1;
         }},
        {"negative window size", "windowW=-3\nwindowH=600", [](Settings& s) { s.windowH = 600; }},
        {"position needs both keys", "windowX=-40",
         [](Settings& s) { s.windowX = -40; }},
        {"both position keys", "windowX=-40\nwindowY=12",
         [](Settings& s) {
             // windowPosStored is set only when both keys were present. The row before keeps its
             // lone windowX but leaves the flag off.
             s.windowX = -40;
             s.windowY = 12;
             s.windowPosStored = true;
         }},
        {"the later line wins", "difficulty=3\ndifficulty=4", [](Settings& s) { s.difficulty = 4; }},
        {"last line without newline", "format=1\neffects=0", [](Settings& s) { s.effects = 0; }},
        {"touch keys without a layout", "touchPos0=10\ntouchOff0=100", [](Settings&) {}},
        {"touch layout 1", "touchLayout=1\ntouchPos0=10\ntouchOff0=100", [](Settings&) {}},
        {"touch layout 2: positions only", "touchLayout=2\ntouchPos0=10\ntouchOff0=100",
         [](Settings& s) { s.touchPos[0] = 0.1; }},
        {"touch layout 3", "touchLayout=3\ntouchPos3=250\ntouchOff0=-900\ntouchOff5=100",
         [](Settings& s) {
             // Positions and offsets are hundredths with different bounds: 250 is held to 1.0,
             // -900 to -6.0, and 100 is exactly 1.0. The touchLayout number decides what is read
             // at all: missing or 1 skips both groups, 2 takes the positions only, and 3 takes
             // both.
             s.touchPos[3] = 1.0;
             s.touchOff[0] = -6.0;
             s.touchOff[5] = 1.0;
         }},
    };
    for (const Row& r : rows) {
        Settings want;
        r.want(want);
        Settings got;
        got.effects = 0;  // the decoder must reset what it does not read
        EXPECT_TRUE(store::decodeSettings(r.text, &got)) << r.note;
        EXPECT_EQ(got, want) << r.note;
    }
}

// The decoder keeps windowX at 300 here but leaves windowPosStored off, and the encoder goes by
// that flag, so neither key is written.
TEST(SettingsText, HalfAPositionIsNotWrittenBack) {
    Settings s;
    store::decodeSettings("windowX=300\n", &s);
    const std::string text = store::encodeSettings(s);
    EXPECT_EQ(text.find("windowX="), std::string::npos);
    EXPECT_EQ(text.find("windowY="), std::string::npos);
}

// Each key on its own: a value written for it is read back into the same
// member, whichever key it is. A key written but not read, or read into
// another member, changes the wrong line of the text written back.
TEST(SettingsText, EveryKeyRoundTripsAlone) {
    Settings base;
    base.windowPosStored = true;  // so that the position keys are written too
    // Every member with a line of its own must differ from its default here, or its line would
    // equal the base line and the count at the end would fail. A new setting needs an entry in
    // this list. Fractions are whole hundredths, as the text cannot hold finer ones.
    Settings busy = base;
    busy.language = "fi";
    busy.soundOn = false;
    busy.sfxVolume = 0.61;
    busy.musicVolume = 0.07;
    busy.fullscreen = true;
    busy.effects = 1;
    busy.screenShake = false;
    busy.showHitbox = false;
    busy.difficulty = 4;
    busy.autoFire = true;
    busy.windowW = 1280;
    busy.windowH = 720;
    busy.windowX = -1900;
    busy.windowY = 33;
    busy.maximized = true;
    busy.touchMode = 2;
    busy.touchSwap = true;
    busy.touchSize = 0.9;
    busy.touchSpread = 0.02;
    busy.touchStick = 0.77;
    busy.touchSens = 0.11;
    busy.touchPos = {0.01, 0.02, 0.03, 0.04};
    busy.touchOff = {5.5, -5.5, 0.25, 1.0, -0.01, 3.0};
    busy.dbgTab = 2;
    busy.dbgStart = 1;
    busy.dbgFlags = 9;
    busy.dbgWeapon = 6;
    busy.dbgStyle = 1;
    busy.dbgSub = 0;
    busy.dbgForm = 2;

    // Splits at newlines and drops them. Text after the last newline would be lost, which is fine
    // for encoded text because its last line ends in one too.
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(text.substr(at, end - at));
        return out;
    };
    const std::vector<std::string> baseLines = lines(store::encodeSettings(base));
    const std::vector<std::string> busyLines = lines(store::encodeSettings(busy));
    // Equal line counts, and equal key names checked inside the loop, let index i stand for the
    // same key in both texts.
    ASSERT_EQ(busyLines.size(), baseLines.size());
    int changed = 0;
    for (std::size_t i = 0; i < busyLines.size(); ++i) {
        const std::string& line = busyLines[i];
        ASSERT_EQ(line.substr(0, line.find('=')), baseLines[i].substr(0, baseLines[i].find('=')));
        if (line == baseLines[i]) continue;  // format and layout: written, never held
        ++changed;
        // The default text with a single line taken from the busy record, for example sfxVolume=61
        // among otherwise untouched lines.
        std::vector<std::string> mixed = baseLines;
        mixed[i] = line;
        std::string text;
        for (const std::string& l : mixed) text += l + "\n";
        Settings got;
        ASSERT_TRUE(store::decodeSettings(text, &got)) << line;
        // Comparing the whole text catches both kinds of mistake: a key that is not read puts line
        // i back to its default, and one read into the wrong member alters another line as well.
        EXPECT_EQ(store::encodeSettings(got), text) << line;
    }
    // Every member the busy record changed showed up on a line of its own.
    EXPECT_EQ(changed, int(busyLines.size()) - 2);
}

TEST(ProgressText, DecodeTable) {
    struct Row {
        const char* note;
        std::string text;
        std::function<void(Progress&)> want;  // applied to the decoded defaults
    };
    // A score line holds score, stage, loop, difficulty, time and an optional name; fewer than
    // five fields drop the line. Names come out three characters long, with a dash for a missing
    // or refused one: Q gives Q-- and A?9ZZ gives A-9. Scores are sorted highest first, ties by
    // key number and not by line order. creditsTotal is raised to at least credits, so 500 with a
    // total of 20 gives 500 for both.
    const Row rows[] = {
        {"format only", "format=1\n", [](Progress&) {}},
        {"credits total below credits", "credits=500\ncreditsTotal=20",
         [](Progress& p) { p.credits = p.creditsTotal = 500; }},
        {"credits total missing", "credits=70", [](Progress& p) { p.credits = p.creditsTotal = 70; }},
        {"negative credits", "credits=-5\ncreditsTotal=9",
         [](Progress& p) { p.creditsTotal = 9; }},
        {"upgrades clamped", "up.reactor=99\nup.hyper=-1\nup.magnet=3",
         [](Progress& p) {
             // Upgrades are indexed in the order their keys are written: reactor is 0 and magnet
             // is 6. Reactor's 99 is held to its maximum of 7, and hyper's -1 becomes the default
             // 0.
             p.upgrades[0] = 7;
             p.upgrades[6] = 3;
         }},
        {"skill ranks clamped to their maximum", "sk.vulcan.dmg=9\nsk.prism.var2=4\nsk.opt.shield=2",
         [](Progress& p) {
             // These are bare positions in the skill table, so inserting or moving a skill ahead
             // of them means renumbering them. Each rank is held to that skill's own maximum: 9
             // becomes 5, 4 becomes 1, and 2 fits.
             p.skillRanks[0] = 5;
             p.skillRanks[47] = 1;
             p.skillRanks[54] = 2;
         }},
        {"variants clamped", "variant.3=5\nvariant.7=-2\nvariant.8=1",
         [](Progress& p) { p.variants[3] = 2; }},
        {"counters clamped", "stagesCleared=150\nloopsCleared=-1\ntiersCleared=64\npilotXp=-1\nplaySeconds=-9",
         [](Progress& p) {
             // The value 64 is clamped to 63 and not masked, which would have given 0. The three
             // negative counters end at 0, their default, and so need no line here.
             p.stagesCleared = 100;
             p.tiersCleared = 63;
         }},
        {"score with five fields", "hs0=1200,14,0,2,1700000000",
         [](Progress& p) { p.scores = {{1200, 14, 0, 2, 1700000000, "---"}}; }},
        {"trailing separator adds no field", "hs0=1200,14,0,2,1700000000,",
         [](Progress& p) { p.scores = {{1200, 14, 0, 2, 1700000000, "---"}}; }},
        {"lower-case name refused", "hs0=5,1,0,0,0,ab",
         [](Progress& p) { p.scores = {{5, 1, 0, 0, 0, "---"}}; }},
        {"one-letter name", "hs0=5,1,0,0,0,Q", [](Progress& p) { p.scores = {{5, 1, 0, 0, 0, "Q--"}}; }},
        {"name cut to three, bad characters skipped", "hs0=5,1,0,0,0,A?9ZZ",
         [](Progress& p) { p.scores = {{5, 1, 0, 0, 0, "A-9"}}; }},
        {"score fields clamped", "hs0=-5,200,120,9,-3,ABC",
         [](Progress& p) { p.scores = {{0, 101, 99, 5, -3, "ABC"}}; }},
        {"four fields ignored", "hs0=5,1,0,0", [](Progress&) {}},
        {"index 10 is not read", "hs10=5,1,0,0,0,ABC", [](Progress&) {}},
        {"equal scores keep key order", "hs1=50,2,0,0,0,BBB\nhs0=50,1,0,0,0,AAA",
         [](Progress& p) { p.scores = {{50, 1, 0, 0, 0, "AAA"}, {50, 2, 0, 0, 0, "BBB"}}; }},
        {"higher score under a later key comes first", "hs0=50,1,0,0,0,AAA\nhs1=60,2,0,0,0,BBB",
         [](Progress& p) { p.scores = {{60, 2, 0, 0, 0, "BBB"}, {50, 1, 0, 0, 0, "AAA"}}; }},
        {"run with defaults for missing keys", "run.stage=12",
         [](Progress& p) {
             // The presence of run.stage alone makes a run active; the other run members keep
             // their defaults.
             p.runActive = true;
             p.runStage = 12;
         }},
        {"run values clamped", "run.stage=150\nrun.lives=0\nrun.level=0\nrun.weapon=9\nrun.continues=5000\n"
                               "run.score=-4\nrun.difficulty=8\nrun.bombs=7\nrun.formation=-1",
         [](Progress& p) {
             // Lives and level have a floor of 1, so their 0 is raised. The negative score and
             // formation become 0, which is already the default.
             p.runActive = true;
             p.runStage = 99;
             p.runLives = 1;
             p.runLoadout.level = 1;
             p.runLoadout.weapon = 7;
             p.runContinues = 999;
             p.runDifficulty = 5;
             p.runLoadout.bombs = 6;
         }},
        {"too many lives", "run.stage=0\nrun.lives=12", [](Progress& p) {
             // Stage 0 still counts as a stored run, since the key's presence matters and not its
             // value.
             p.runActive = true;
             p.runLives = 9;
         }},
        {"run keys without run.stage ignored", "run.lives=5\nrun.score=900\nrun.level=6", [](Progress&) {}},
    };
    for (const Row& r : rows) {
        Progress want = decodedDefaults();
        r.want(want);
        Progress got;
        got.credits = 77;  // the decoder must reset what it does not read
        got.scores.push_back({});
        EXPECT_TRUE(store::decodeProgress(r.text, &got)) << r.note;
        EXPECT_EQ(got, want) << r.note;
    }

    // Failure differs from the rows above: the record becomes a plain Progress{}, with skillRanks
    // left empty instead of sized.
    Progress empty;
    empty.credits = 5;
    EXPECT_FALSE(store::decodeProgress("", &empty));
    EXPECT_EQ(empty, Progress{});
}

TEST(ProgressText, EncodedLines) {
    Progress p;
    // Thirteen digits do not fit in 32 bits, so a narrowing anywhere on the way to the text would
    // show.
    p.credits = 1234567890123;
    p.creditsTotal = 1234567890124;
    p.upgrades[int(game::Upgrade::Hull)] = 2;
    p.skillRanks.assign(game::skillCount(), 0);
    p.skillRanks[skillIndex("sk.flame.dmg")] = 3;
    p.variants[6] = 1;
    p.pilotXp = 377;
    p.stagesCleared = 12;
    p.scores = {{900, 13, 1, 2, 1700000000, "AB-"}};
    const std::string text = store::encodeProgress(p);
    // Upgrades, variants and counters are written even at zero, but a skill only when its rank is
    // above zero, hence the single sk. line. No run. line appears while runActive is false.
    EXPECT_EQ(text,
              "format=1\ncredits=1234567890123\ncreditsTotal=1234567890124\nup.reactor=0\n"
              "up.drones=0\nup.missile=0\nup.hull=2\nup.bombs=0\nup.armor=0\nup.magnet=0\n"
              "up.thrusters=0\nup.hyper=0\nsk.flame.dmg=3\nvariant.0=0\nvariant.1=0\nvariant.2=0\n"
              "variant.3=0\nvariant.4=0\nvariant.5=0\nvariant.6=1\nvariant.7=0\npilotXp=377\n"
              "stagesCleared=12\nloopsCleared=0\ntiersCleared=0\nplaySeconds=0\n"
              "hs0=900,13,1,2,1700000000,AB-\n");

    p.runActive = true;
    p.runStage = 41;
    p.runLoadout.weapon = 5;
    const std::string run = store::encodeProgress(p);
    // The leading newline ties the match to the start of a line, and the single long string also
    // fixes the order of the run keys and that nothing stands between them.
    EXPECT_NE(run.find("\nrun.stage=41\nrun.loop=0\nrun.difficulty=1\nrun.score=0\nrun.lives=3\n"
                       "run.continues=0\nrun.weapon=5\nrun.level=1\nrun.options=0\nrun.missile=0\n"
                       "run.speed=1\nrun.bombs=3\nrun.shields=0\nrun.sub=0\nrun.formation=0\n"),
              std::string::npos)
        << run;
}

// Any record inside its ranges survives a save and a load.
TEST(RecordsText, RandomRoundTrip) {
    // A fixed seed, so a failing record comes up again on the next run with the same standard
    // library.
    std::mt19937_64 gen(20240611);
    // Both bounds are included: in(0, 1) yields either flag value, and in(0, 36) reaches all 37
    // name characters.
    auto in = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(gen);
    };
    // Draws whole hundredths, the finest step the text keeps. A value such as 0.615 could not come
    // back equal.
    auto pct = [&](int lo, int hi) { return double(in(lo, hi)) / 100.0; };
    const std::string nameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

    for (int iter = 0; iter < 500; ++iter) {
        Settings s;
        // One letter repeated 1 to 11 times, which stays inside the lengths the decoder accepts.
        s.language = std::string(std::size_t(in(1, 11)), char('a' + in(0, 25)));
        s.soundOn = in(0, 1);
        s.sfxVolume = pct(0, 100);
        s.musicVolume = pct(0, 100);
        s.fullscreen = in(0, 1);
        s.effects = int(in(0, 2));
        s.screenShake = in(0, 1);
        s.showHitbox = in(0, 1);
        s.difficulty = int(in(0, 5));
        s.autoFire = in(0, 1);
        s.windowW = int(in(0, 8000));
        s.windowH = int(in(0, 8000));
        s.windowPosStored = in(0, 1);
        // Coordinates are drawn only together with the flag. Without it they are not written, and
        // any other value would come back as the default.
        if (s.windowPosStored) {
            s.windowX = int(in(-5000, 5000));
            s.windowY = int(in(-5000, 5000));
        }
        s.maximized = in(0, 1);
        s.touchMode = int(in(0, 2));
        s.touchSwap = in(0, 1);
        s.touchSize = pct(0, 100);
        s.touchSpread = pct(0, 100);
        s.touchStick = pct(0, 100);
        s.touchSens = pct(0, 100);
        for (double& v : s.touchPos) v = pct(0, 100);
        for (double& v : s.touchOff) v = pct(-600, 600);
        s.dbgTab = int(in(0, 3));
        s.dbgStart = int(in(0, 1));
        s.dbgFlags = int(in(0, 15));
        s.dbgWeapon = int(in(-1, 7));
        s.dbgStyle = int(in(-1, 2));
        s.dbgSub = int(in(-1, 3));
        s.dbgForm = int(in(-1, 3));
        Settings s2;
        ASSERT_TRUE(store::decodeSettings(store::encodeSettings(s), &s2));
        ASSERT_EQ(s2, s) << store::encodeSettings(s);

        Progress p;
        p.credits = in(0, 1LL << 50);
        // Never below credits, because the decoder would raise a smaller total and the records
        // would differ.
        p.creditsTotal = p.credits + in(0, 1LL << 40);
        for (int i = 0; i < 9; ++i) p.upgrades[i] = int(in(0, game::upgradeMax(game::Upgrade(i))));
        // The list starts empty, so one push per skill gives it the length and order the decoder
        // produces.
        for (const auto& sk : game::skills()) p.skillRanks.push_back(int(in(0, sk.maxRank)));
        for (int& v : p.variants) v = int(in(0, 2));
        p.pilotXp = in(0, 1LL << 40);
        p.stagesCleared = int(in(0, 100));
        p.loopsCleared = int(in(0, 99));
        p.tiersCleared = int(in(0, 63));
        p.playSeconds = in(0, 1LL << 40);
        // At most ten entries, since hs9 is the last score key that is read.
        const int n = int(in(0, 10));
        for (int i = 0; i < n; ++i) {
            game::ScoreEntry e;
            e.score = in(1, 1000000);
            e.stage = int(in(0, 101));
            e.loop = int(in(0, 99));
            e.difficulty = int(in(0, 5));
            e.time = in(-100, 1LL << 40);
            for (char& c : e.name) c = nameChars[std::size_t(in(0, 36))];
            // Entries go in through insertScore because the decoder returns scores highest first;
            // a list kept in the order drawn would not compare equal.
            game::insertScore(p, e);
        }
        p.runActive = in(0, 1);
        // An inactive run writes no run keys, so its members must stay at their defaults to match
        // after decoding.
        if (p.runActive) {
            p.runStage = int(in(0, 99));
            p.runLoop = int(in(0, 99));
            p.runDifficulty = int(in(0, 5));
            p.runScore = in(0, 1LL << 40);
            p.runLives = int(in(1, 9));
            p.runContinues = int(in(0, 999));
            // Filled by position, so each range belongs to the member at that place in the struct:
            // 0 to 7 for the weapon, then 1 to 8 for the level. Reordering the members would pair
            // ranges with the wrong ones, and a level of 0, for instance, would come back as 1.
            p.runLoadout = {std::uint8_t(in(0, 7)), int(in(1, 8)), int(in(0, 4)), int(in(0, 4)),
                            int(in(1, 4)), int(in(0, 6)), int(in(0, 3)), std::uint8_t(in(0, 3)),
                            std::uint8_t(in(0, 3))};
        }
        Progress p2;
        ASSERT_TRUE(store::decodeProgress(store::encodeProgress(p), &p2));
        ASSERT_EQ(p2, p) << store::encodeProgress(p);
    }
}
