/*
 * Checks how a score finds its place in the high-score table: scoreRank tells the index a score
 * would take, or -1, and insertScore puts the entry there. One test walks fixed edge cases, one
 * compares the two functions over a random run, and the last goes through recordRunScore, which
 * builds its entry from the run fields of Progress. The helpers label the starting rows E0, E1 and
 * so on, so a list of names shows the resulting order.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/progress.h"

namespace {

game::ScoreEntry entry(std::int64_t score, std::string name = "---") {
    game::ScoreEntry e;
    e.score = score;
    e.name = std::move(name);
    return e;
}

// Pushes the rows straight into the table without insertScore, so the scores must be given from
// highest to lowest.
game::Progress table(const std::vector<std::int64_t>& scores) {
    game::Progress p;
    for (std::size_t i = 0; i < scores.size(); ++i)
        p.scores.push_back(entry(scores[i], "E" + std::to_string(i)));
    return p;
}

std::vector<std::string> names(const game::Progress& p) {
    std::vector<std::string> n;
    for (const auto& e : p.scores) n.push_back(e.name);
    return n;
}

}  // namespace

TEST(Scores, RankAndInsert) {
    const std::vector<std::int64_t> four = {500, 300, 300, 100};
    // Ten rows fill the table: 1000 only ties with the last and gets -1, while 1001 takes index 9
    // and pushes E9 out.
    const std::vector<std::int64_t> full = {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1000};
    struct Row {
        const char* note;
        std::vector<std::int64_t> before;
        std::int64_t score;
        int rank;
        std::vector<std::string> after;  // names after insertScore; "new" is the entry
    };
    const Row rows[] = {
        {"empty table", {}, 1, 0, {"new"}},
        {"zero never enters", {}, 0, -1, {}},
        {"negative never enters", {}, -5, -1, {}},
        {"tie goes behind both", four, 300, 3, {"E0", "E1", "E2", "new", "E3"}},
        {"just above a tie", four, 301, 1, {"E0", "new", "E1", "E2", "E3"}},
        {"below all, room left", four, 50, 4, {"E0", "E1", "E2", "E3", "new"}},
        {"full, equal to the last", full, 1000, -1,
         {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"}},
        {"full, one above the last", full, 1001, 9,
         {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "new"}},
        {"full, new best", full, 10000, 0,
         {"new", "E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        game::Progress p = table(r.before);
        EXPECT_EQ(game::scoreRank(p, r.score), r.rank);
        game::insertScore(p, entry(r.score, "new"));
        EXPECT_EQ(names(p), r.after);
    }
}

TEST(Scores, RankPredictsWhereInsertPuts) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> score(-3, 40);  // small range: many ties
    game::Progress p;
    for (int i = 0; i < 500; ++i) {
        const game::ScoreEntry e = entry(score(gen), "N" + std::to_string(i));
        const int rank = game::scoreRank(p, e.score);
        // Copied before the insert, since a refused score must leave the table exactly as it was.
        const auto before = p.scores;
        game::insertScore(p, e);
        if (rank < 0) {
            EXPECT_EQ(p.scores, before);
            continue;
        }
        // Stops the test on failure, because the next line indexes with this rank.
        ASSERT_LT(rank, int(p.scores.size()));
        EXPECT_EQ(p.scores[rank], e);
        ASSERT_LE(p.scores.size(), 10u);
        for (std::size_t k = 1; k < p.scores.size(); ++k)
            ASSERT_GE(p.scores[k - 1].score, p.scores[k].score);
    }
}

TEST(Scores, TheRunningGamesScoreEntersAsAnUnnamedRun) {
    game::Progress p = table({500, 300});
    p.runScore = 400;
    p.runLoop = 2;
    p.runDifficulty = 4;
    // 400 falls between 500 and 300, hence index 1. Stage and time are passed in, while score,
    // loop and difficulty come from p.
    EXPECT_EQ(game::recordRunScore(p, 100, 1700000000), 1);
    EXPECT_EQ(names(p), (std::vector<std::string>{"E0", "---", "E1"}));
    const game::ScoreEntry& e = p.scores[1];
    EXPECT_EQ(e.score, 400);
    EXPECT_EQ(e.stage, 100);
    EXPECT_EQ(e.loop, 2);
    EXPECT_EQ(e.difficulty, 4);
    EXPECT_EQ(e.time, 1700000000);

    p.runScore = 0;
    EXPECT_EQ(game::recordRunScore(p, 100, 0), -1) << "no score, no entry";
    EXPECT_EQ(p.scores.size(), 3u);
}
