/*
 * Checks how finished match reports are reduced to statistics and turned into text, using reports
 * filled in by hand so that no match has to be played. SimSummary::Of folds a list of reports into
 * counts, rates, means and percentiles. MatchReport::Winner turns the player's result into a side,
 * and SimReportWriter::MatchLine prints one report as a sentence or as a JSON line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/sim/SimReportWriter.h"
#include "game/sim/SimSummary.h"

namespace {

using hushvale::MatchReport;
using hushvale::SimMode;
using hushvale::SimSummary;

MatchReport Match(std::optional<bool> playerWon, double seconds, int coins) {
    MatchReport report;
    report.playerWon = playerWon;
    report.seconds = seconds;
    report.coins = coins;
    return report;
}

TEST(SimSummary, CountsWinsOverAllMatchesAndTakesNearestRankPercentiles) {
    std::vector<MatchReport> reports;
    // Gives lengths of 10 to 100 s and coins of 100 to 1000, which add up to 5500, with the first
    // three matches won.
    for (int i = 1; i <= 10; ++i) reports.push_back(Match(i <= 3, i * 10.0, i * 100));
    // The undecided match still counts in the divisor of the win rate and the mean coins. Its 500
    // s ranks eleventh, just above the rank the 90th percentile takes.
    reports.push_back(Match(std::nullopt, 500.0, 0));
    const SimSummary summary = SimSummary::Of(reports);
    EXPECT_EQ(summary.matches, 11);
    EXPECT_EQ(summary.playerWins, 3);
    EXPECT_EQ(summary.undecided, 1);
    EXPECT_DOUBLE_EQ(summary.winRate, 3.0 / 11.0);
    EXPECT_DOUBLE_EQ(summary.lengthP10, 20.0);  // rank ceil(1.1) = 2
    EXPECT_DOUBLE_EQ(summary.lengthP50, 60.0);  // rank 6
    EXPECT_DOUBLE_EQ(summary.lengthP90, 100.0);  // rank ceil(9.9) = 10
    EXPECT_DOUBLE_EQ(summary.meanCoins, 5500.0 / 11.0);
}

// With no matches the means must not divide by zero: a NaN would fail these comparisons.
TEST(SimSummary, OfNoMatchesIsAllZero) {
    const SimSummary summary = SimSummary::Of({});
    EXPECT_EQ(summary.matches, 0);
    EXPECT_DOUBLE_EQ(summary.lengthP50, 0.0);
    EXPECT_DOUBLE_EQ(summary.meanKills, 0.0);
}

struct WinnerCase {
    SimMode mode;
    std::optional<bool> playerWon;
    const char* winner;
};

// The result is stored from the player's point of view, so the mode decides which side it names.
// In ghost mode a win for the player is a win for the ghosts, and an undecided match names no side
// in any mode.
TEST(MatchReport, TheWinnerIsASideWhateverThePlayerPlays) {
    for (const WinnerCase& given : {WinnerCase{SimMode::Classic, true, "survivors"},
                                    WinnerCase{SimMode::Stage, false, "ghosts"},
                                    WinnerCase{SimMode::Ghost, true, "ghosts"},
                                    WinnerCase{SimMode::Ghost, false, "survivors"},
                                    WinnerCase{SimMode::Classic, std::nullopt, "none"}}) {
        MatchReport report;
        report.mode = given.mode;
        report.playerWon = given.playerWon;
        EXPECT_STREQ(report.Winner(), given.winner);
    }
}

// Both forms round 123.456 to 123.46 and print the index as stored. The sentence folds the mode
// and the stage into one phrase, while JSON keeps them as separate fields and adds playerWon.
TEST(SimReportWriter, AMatchLineReadsAsASentence) {
    MatchReport report = Match(false, 123.456, 900);
    report.index = 2;
    report.seed = 8;
    report.mode = SimMode::Stage;
    report.stage = 3;
    report.props = 5;
    report.doorDamage = 1200;
    report.ghostLevel = 7;
    report.kills = 2;
    EXPECT_EQ(hushvale::SimReportWriter::MatchLine(report, false),
              "match 2 (stage 3, seed 8): ghosts won after 123.46 s; coins 900, props 5, door damage 1200, "
              "ghost level 7, kills 2");
    EXPECT_EQ(hushvale::SimReportWriter::MatchLine(report, true),
              R"({"match":2,"seed":8,"mode":"stage","stage":3,"winner":"ghosts","playerWon":false,)"
              R"("seconds":123.46,"coins":900,"props":5,"doorDamage":1200,"ghostLevel":7,"kills":2})");
}

}  // namespace
