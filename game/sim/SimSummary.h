#pragma once

#include <vector>

#include "game/sim/MatchReport.h"

namespace hushvale {

// What a run of matches adds up to: the player's win rate, the spread of match lengths and the
// mean of every figure.
struct SimSummary {
    SimMode mode = SimMode::Classic;  // of the matches, which tells the player's side
    int matches = 0;
    int playerWins = 0;
    int undecided = 0;
    double winRate = 0.0;  // player's wins over all matches
    double lengthP10 = 0.0;
    double lengthP50 = 0.0;
    double lengthP90 = 0.0;
    double meanCoins = 0.0;
    double meanProps = 0.0;
    double meanDoorDamage = 0.0;
    double meanGhostLevel = 0.0;
    double meanKills = 0.0;

    static SimSummary Of(const std::vector<MatchReport>& reports);
    // The nearest-rank percentile (0 to 100) of the values; 0 for none.
    static double Percentile(std::vector<double> values, double percent);
};

}  // namespace hushvale
