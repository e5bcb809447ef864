/*
 * Reduces a list of match reports to win counts, length percentiles and means in one pass over the
 * reports and one helper call per figure.
 */
#include "game/sim/SimSummary.h"

#include <algorithm>
#include <cmath>

namespace hushvale {
namespace {

constexpr double kP10 = 10.0;
constexpr double kP50 = 50.0;
constexpr double kP90 = 90.0;
constexpr double kWhole = 100.0;

// Takes a pointer to a member, so one loop serves each figure. The list must not be empty, as the
// sum is divided by its size; Of returns earlier in that case.
template <class Field>
double MeanOf(const std::vector<MatchReport>& reports, Field field) {
    double total = 0.0;
    for (const MatchReport& report : reports) total += static_cast<double>(report.*field);
    return total / static_cast<double>(reports.size());
}

}  // namespace

// The values are taken by copy because sorting reorders them. With 5 values, percent 50 gives rank
// ceil(2.5) = 3 and so index 2, and percent 90 gives ceil(4.5) = 5 and index 4. The clamp lifts
// rank 0, from percent 0, to the first value.
double SimSummary::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(percent / kWhole * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

SimSummary SimSummary::Of(const std::vector<MatchReport>& reports) {
    SimSummary summary;
    summary.matches = static_cast<int>(reports.size());
    if (reports.empty()) return summary;
    summary.mode = reports.front().mode;
    std::vector<double> lengths;
    for (const MatchReport& report : reports) {
        lengths.push_back(report.seconds);
        // Undecided matches still count in the win rate's divisor and in the lengths and means: 2
        // wins, 1 loss and 1 undecided give 0.5.
        if (!report.playerWon) ++summary.undecided;
        else if (*report.playerWon) ++summary.playerWins;
    }
    summary.winRate = static_cast<double>(summary.playerWins) / static_cast<double>(summary.matches);
    summary.lengthP10 = Percentile(lengths, kP10);
    summary.lengthP50 = Percentile(lengths, kP50);
    summary.lengthP90 = Percentile(lengths, kP90);
    summary.meanCoins = MeanOf(reports, &MatchReport::coins);
    summary.meanProps = MeanOf(reports, &MatchReport::props);
    summary.meanDoorDamage = MeanOf(reports, &MatchReport::doorDamage);
    summary.meanGhostLevel = MeanOf(reports, &MatchReport::ghostLevel);
    summary.meanKills = MeanOf(reports, &MatchReport::kills);
    return summary;
}

}  // namespace hushvale
