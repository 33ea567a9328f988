// Bounded random fuzzing of everything that reads bytes from disk: the
// unseal and both key=value decoders. Run under the address and undefined
// behaviour sanitizers as well (-DTM_SANITIZE=address,undefined).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/progress.h"
#include "game/skills.h"
#include "store/save_crypt.h"
#include "store/store.h"

namespace {

using Gen = std::mt19937_64;

// A draw from 0 to n - 1, with 0 for n = 0 so the modulo never divides by zero. Callers that index
// with the result must still have a non-empty container.
std::size_t below(Gen& g, std::size_t n) { return n ? std::size_t(g() % n) : 0; }

// Keeps the low eight bits of each draw, so NUL, newline and bytes above 0x7f turn up as well as
// printable text.
std::string randomBytes(Gen& g, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = char(g());
    return s;
}

// Text that looks like a record: the decoders' special characters and
// numbers at the edges of every integer type.
std::string mutate(Gen& g, std::string s, const std::vector<std::string>& keys) {
    static const char* const kValues[] = {
        "",  "-", "0", "-1", "101", "2147483648", "-2147483649", "9223372036854775807",
        "-9223372036854775808", "99999999999999999999999", " \t+7", "1e9", "0x10", ",,,,,", "A,B,C,D,E,F,G",
        "5,1,0,0,0,ZZZZ", "1,2,3,4", "\r"};
    const char alphabet[] = "=,\n\r-+ 0123456789AZaz.";
    // One to eight edits are stacked, so a later one can cut or split what an earlier one
    // inserted.
    const int edits = 1 + int(below(g, 8));
    for (int e = 0; e < edits; ++e) {
        // The + 1 lets an edit land at the very end; insert, erase and substr accept a position
        // equal to the size and throw beyond it.
        const std::size_t at = below(g, s.size() + 1);
        switch (below(g, 6)) {
            case 0:
                if (!s.empty()) s[below(g, s.size())] = char(g());
                break;
            case 1:
                // sizeof counts the literal's closing NUL, and the - 1 keeps it out of the draw.
                s.insert(at, 1, alphabet[below(g, sizeof alphabet - 1)]);
                break;
            case 2:
                s.erase(at, below(g, 16));
                break;
            case 3:
                // Puts in a whole line, often in the middle of another one or as a second copy of
                // a key already there. keys must not be empty, since below would then give index
                // 0.
                s.insert(at, keys[below(g, keys.size())] + "=" + kValues[below(g, std::size(kValues))] + "\n");
                break;
            case 4: {  // repeat a slice somewhere else
                const std::size_t from = below(g, s.size() + 1);
                // substr makes a copy first, so inserting into the same string is sound. The slice
                // has at most 63 bytes and is empty when from is the end.
                s.insert(at, s.substr(from, below(g, 64)));
                break;
            }
            default:
                // Only ever cuts, as the new size is at most the old one; a cut to 0 is how the
                // empty text reaches the decoders.
                s.resize(below(g, s.size() + 1));
                break;
        }
    }
    return s;
}

// Takes the part before '=' from each line: "a=1\nb=2\n" gives eq 1 and end 3, then starts again
// at 4. Each line needs its '=' and its newline; with no newline left, end + 1 wraps to 0 and the
// scan starts over.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t eq = text.find('=', at), end = text.find('\n', at);
        keys.push_back(text.substr(at, eq - at));
        at = end + 1;
    }
    return keys;
}

game::Progress richProgress() {
    game::Progress p;
    p.credits = 4000;
    p.creditsTotal = 9000;
    p.upgrades = {3, 2, 1, 4, 0, 2, 5, 1, 6};
    // One rank per skill, a little above half: a maxRank of 5 gives 3, and 1 gives 1.
    for (const auto& s : game::skills()) p.skillRanks.push_back(s.maxRank / 2 + 1);
    p.variants = {1, 2, 0, 1, 2, 0, 1, 2};
    p.pilotXp = 50000;
    p.stagesCleared = 47;
    p.loopsCleared = 1;
    p.tiersCleared = 5;
    // Ten entries, the most expectProgressInRange accepts, in falling order from 100000 to 91000
    // as it demands.
    for (int i = 0; i < 10; ++i) p.scores.push_back({100000 - 1000 * i, 10 + i, 0, 1, 1700000000 + i, "A-9"});
    p.runActive = true;
    p.runStage = 48;
    p.runLives = 4;
    return p;
}

void expectSettingsInRange(const game::Settings& s) {
    EXPECT_GE(s.language.size(), 1u);
    EXPECT_LE(s.language.size(), 11u);
    // A NaN fails both comparisons below, so a decoder that let one through is caught too.
    for (double v : {s.sfxVolume, s.musicVolume, s.touchSize, s.touchSpread, s.touchStick, s.touchSens,
                     s.touchPos[0], s.touchPos[1], s.touchPos[2], s.touchPos[3]}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
    }
    for (double v : s.touchOff) {
        EXPECT_GE(v, -6.0);
        EXPECT_LE(v, 6.0);
    }
    EXPECT_TRUE(s.effects >= 0 && s.effects <= 2);
    EXPECT_TRUE(s.difficulty >= 0 && s.difficulty <= 5);
    EXPECT_TRUE(s.windowW >= 0 && s.windowH >= 0);
    EXPECT_TRUE(s.touchMode >= 0 && s.touchMode <= 2);
    EXPECT_TRUE(s.dbgTab >= 0 && s.dbgTab <= 3 && s.dbgStart >= 0 && s.dbgStart <= 1);
    EXPECT_TRUE(s.dbgFlags >= 0 && s.dbgFlags <= 15 && s.dbgWeapon >= -1 && s.dbgWeapon <= 7);
    EXPECT_TRUE(s.dbgStyle >= -1 && s.dbgStyle <= 2 && s.dbgSub >= -1 && s.dbgSub <= 3);
    EXPECT_TRUE(s.dbgForm >= -1 && s.dbgForm <= 3);
}

void expectProgressInRange(const game::Progress& p) {
    EXPECT_GE(p.credits, 0);
    // The total may never fall below the credits in hand, even when the text gives the two in
    // conflict.
    EXPECT_GE(p.creditsTotal, p.credits);
    for (int i = 0; i < game::kUpgradeCount; ++i) {
        EXPECT_GE(p.upgrades[i], 0);
        EXPECT_LE(p.upgrades[i], game::upgradeMax(game::Upgrade(i)));
    }
    // Fatal, because the loop below indexes skillRanks by skill. It leaves only this function, so
    // the caller has to look for the failure itself.
    ASSERT_EQ(int(p.skillRanks.size()), game::skillCount());
    for (int i = 0; i < game::skillCount(); ++i) {
        EXPECT_GE(p.skillRanks[i], 0);
        EXPECT_LE(p.skillRanks[i], game::skills()[i].maxRank);
    }
    for (int v : p.variants) EXPECT_TRUE(v >= 0 && v <= 2);
    EXPECT_GE(p.pilotXp, 0);
    EXPECT_GE(p.playSeconds, 0);
    EXPECT_TRUE(p.stagesCleared >= 0 && p.stagesCleared <= 100);
    EXPECT_TRUE(p.loopsCleared >= 0 && p.loopsCleared <= 99);
    EXPECT_TRUE(p.tiersCleared >= 0 && p.tiersCleared <= 63);
    EXPECT_LE(p.scores.size(), 10u);
    for (std::size_t i = 0; i < p.scores.size(); ++i) {
        const game::ScoreEntry& e = p.scores[i];
        // Equal neighbours are allowed; only a rising score breaks the order.
        if (i > 0) {
            EXPECT_GE(p.scores[i - 1].score, e.score);
        }
        EXPECT_GE(e.score, 0);
        EXPECT_TRUE(e.stage >= 0 && e.stage <= 101 && e.loop >= 0 && e.loop <= 99);
        EXPECT_TRUE(e.difficulty >= 0 && e.difficulty <= 5);
        ASSERT_EQ(e.name.size(), 3u);
        for (char c : e.name) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'));
    }
    // With no active run, the stage, lives and loadout must equal those of a new Progress, so
    // values from a dropped run can't linger. The range checks further down apply to an active run
    // only.
    if (!p.runActive) {
        const game::Progress fresh;
        EXPECT_EQ(p.runStage, fresh.runStage);
        EXPECT_EQ(p.runLives, fresh.runLives);
        EXPECT_EQ(p.runLoadout, fresh.runLoadout);
        return;
    }
    EXPECT_TRUE(p.runStage >= 0 && p.runStage <= 99 && p.runLoop >= 0 && p.runLoop <= 99);
    EXPECT_TRUE(p.runDifficulty >= 0 && p.runDifficulty <= 5 && p.runScore >= 0);
    EXPECT_TRUE(p.runLives >= 1 && p.runLives <= 9 && p.runContinues >= 0 && p.runContinues <= 999);
    const game::Loadout& l = p.runLoadout;
    EXPECT_TRUE(l.weapon <= 7 && l.level >= 1 && l.level <= 8 && l.options >= 0 && l.options <= 4);
    EXPECT_TRUE(l.missile >= 0 && l.missile <= 4 && l.speed >= 1 && l.speed <= 4);
    EXPECT_TRUE(l.bombs >= 0 && l.bombs <= 6 && l.shields >= 0 && l.shields <= 3);
    EXPECT_TRUE(l.sub <= 3 && l.formation <= 3);
}

}  // namespace

TEST(Fuzz, UnsealRandomAndMutatedBytes) {
    Gen g(11);
    const std::string sealed = platform::saveEncrypt(store::encodeProgress(richProgress()));
    std::string out;
    for (int i = 0; i < 20000; ++i) {
        std::string bytes;
        if (i % 2) {
            bytes = randomBytes(g, below(g, 120));
            // Every sixth iteration gets the right magic and version in front of random bytes, so
            // the refusal has to come from something behind them. The explicit length fixes the
            // prefix at five bytes.
            if (i % 3 == 0 && bytes.size() >= 5) bytes.replace(0, 5, std::string("OVCR\x01", 5));
        } else {
            bytes = sealed;
            const int flips = 1 + int(below(g, 4));
            // The mask is 1 to 255, never 0, so each flip changes its byte. Two flips on one byte
            // can still cancel out, which is why an unchanged seal is skipped below.
            for (int f = 0; f < flips; ++f) bytes[below(g, bytes.size())] ^= char(1 + below(g, 255));
            // The new size runs from 0 to seven bytes past the old one, so this cuts, pads with
            // 'x' or leaves the length alone.
            if (i % 7 == 0) bytes.resize(below(g, bytes.size() + 8), 'x');
        }
        const int code = platform::saveDecrypt(bytes, &out);
        if (bytes == sealed) continue;
        // Empty input has a code of its own, 1; other refused bytes give 2, whether random,
        // flipped, cut or padded.
        ASSERT_EQ(code, bytes.empty() ? 1 : 2) << "iteration " << i;
        ASSERT_EQ(out, "");
    }
}

TEST(Fuzz, DecodersKeepEveryValueInRange) {
    Gen g(12);
    const std::string progressText = store::encodeProgress(richProgress());
    game::Settings wide;
    wide.windowPosStored = true;
    const std::string settingsText = store::encodeSettings(wide);
    std::vector<std::string> keys = keysOf(progressText);
    for (const std::string& k : keysOf(settingsText)) keys.push_back(k);
    // A key that is already in the list is merely drawn more often.
    for (int i = 0; i < 10; ++i) keys.push_back("hs" + std::to_string(i));

    for (int i = 0; i < 20000; ++i) {
        std::string text;
        switch (i % 4) {
            case 0: text = mutate(g, progressText, keys); break;
            case 1: text = mutate(g, settingsText, keys); break;
            // Joins both texts, so each decoder also meets the other's keys in quantity.
            case 2: text = mutate(g, progressText + settingsText, keys); break;
            default: text = randomBytes(g, below(g, 300)); break;
        }
        game::Settings s;
        game::Progress p;
        // The result depends on emptiness alone: garbage is accepted and must still decode to
        // values in range. Both decoders get each text, whichever one it was made from.
        EXPECT_EQ(store::decodeSettings(text, &s), !text.empty());
        EXPECT_EQ(store::decodeProgress(text, &p), !text.empty());
        if (text.empty()) continue;
        expectSettingsInRange(s);
        expectProgressInRange(p);
        // Stops at the first bad text rather than repeating the failure thousands of times, and
        // prints it for replay. This also catches an ASSERT that ended expectProgressInRange
        // early.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "iteration " << i << " text:\n" << text;
            return;
        }
    }
}
