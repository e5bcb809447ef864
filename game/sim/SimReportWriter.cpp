/*
 * Turns match reports, summaries and timings into single lines, either as compact JSON or as
 * printf-style text. Each public line method takes the JSON branch first and falls through to
 * Format for people. Doubles are rounded to hundredths for JSON, while the text mostly leaves
 * rounding to its format. The methods keep no state, and the caller does the printing.
 */
#include "game/sim/SimReportWriter.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace hushvale {
namespace {

constexpr double kHundred = 100.0;
// Room for a text line with its terminating null; snprintf cuts a longer one at 511 characters.
constexpr size_t kLineCapacity = 512;

// The arguments go through C varargs, so each must match its conversion exactly: strings as char
// pointers, and 64-bit values cast to the type the format names.
template <class... Args>
std::string Format(const char* format, Args... args) {
    char line[kLineCapacity];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

std::string ModeText(const MatchReport& report) {
    std::string mode(SimSettings::NameOf(report.mode));
    // Only a stage match carries a number, added after the mode's name and a space.
    if (report.mode == SimMode::Stage) mode += " " + std::to_string(report.stage);
    return mode;
}

// A wall time of zero gives 0 instead of a division by zero: 1800 game seconds in 4 wall seconds
// give 450, in 0 they give 0.
double GameSecondsPerWallSecond(double gameSeconds, double wallSeconds) {
    return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

std::string ResultText(const MatchReport& report) {
    if (!report.playerWon) return "undecided";
    return std::string(report.Winner()) + " won";
}

}  // namespace

// Scales, rounds and scales back: 12.346 becomes 1234.6, then 1235, then 12.35. Halves round away
// from zero.
double SimReportWriter::Hundredths(double value) {
    return std::round(value * kHundred) / kHundred;
}

std::string SimReportWriter::MatchLine(const MatchReport& report, bool json) {
    if (json) {
        // The ordered variant keeps the keys as inserted, where the plain json type would sort
        // them, so the order of these assignments is the order in the line.
        nlohmann::ordered_json line;
        line["match"] = report.index;
        line["seed"] = report.seed;
        line["mode"] = SimSettings::NameOf(report.mode);
        if (report.mode == SimMode::Stage) line["stage"] = report.stage;
        line["winner"] = report.Winner();
        // An undecided match gives null here, so a reader can tell it from a lost one, which gives
        // false.
        line["playerWon"] = report.playerWon ? nlohmann::ordered_json(*report.playerWon) : nullptr;
        line["seconds"] = Hundredths(report.seconds);
        line["coins"] = report.coins;
        line["props"] = report.props;
        line["doorDamage"] = report.doorDamage;
        line["ghostLevel"] = report.ghostLevel;
        line["kills"] = report.kills;
        return line.dump();
    }
    // The temporary strings behind c_str() live until the whole call has finished, so their
    // pointers stay valid inside Format.
    return Format("match %d (%s, seed %llu): %s after %.2f s; coins %d, props %d, door damage %d, ghost level %d, "
                  "kills %d",
                  report.index, ModeText(report).c_str(), static_cast<unsigned long long>(report.seed),
                  ResultText(report).c_str(), Hundredths(report.seconds), report.coins, report.props,
                  report.doorDamage, report.ghostLevel, report.kills);
}

std::string SimReportWriter::SummaryLine(const SimSummary& summary, bool json) {
    if (json) {
        nlohmann::ordered_json line;
        // A reference into line, so the figures land inside the nested object that dump writes
        // out.
        nlohmann::ordered_json& figures = line["summary"];
        figures["playerSide"] = MatchReport::PlayerSide(summary.mode);
        figures["matches"] = summary.matches;
        figures["playerWins"] = summary.playerWins;
        figures["undecided"] = summary.undecided;
        // Rounded as a percentage and scaled back, which keeps four decimals of the share: 1 win
        // in 3 gives 33.33, then 0.3333. Rounding the share directly would leave 0.33.
        figures["winRate"] = Hundredths(summary.winRate * kHundred) / kHundred;
        figures["secondsP10"] = Hundredths(summary.lengthP10);
        figures["secondsP50"] = Hundredths(summary.lengthP50);
        figures["secondsP90"] = Hundredths(summary.lengthP90);
        figures["meanCoins"] = Hundredths(summary.meanCoins);
        figures["meanProps"] = Hundredths(summary.meanProps);
        figures["meanDoorDamage"] = Hundredths(summary.meanDoorDamage);
        figures["meanGhostLevel"] = Hundredths(summary.meanGhostLevel);
        figures["meanKills"] = Hundredths(summary.meanKills);
        return line.dump();
    }
    return Format("summary: %d matches, the player as the %s won %d (%.1f %%), undecided %d; length p10 %.2f s, "
                  "p50 %.2f s, p90 %.2f s; mean coins %.2f, props %.2f, door damage %.2f, ghost level %.2f, "
                  "kills %.2f",
                  summary.matches, MatchReport::PlayerSide(summary.mode), summary.playerWins, summary.winRate * kHundred, summary.undecided,
                  summary.lengthP10, summary.lengthP50, summary.lengthP90, summary.meanCoins, summary.meanProps,
                  summary.meanDoorDamage, summary.meanGhostLevel, summary.meanKills);
}

std::string SimReportWriter::TimingLine(const Timing& timing, bool json) {
    // Both speeds come from the unrounded times and share the same game seconds; only the wall
    // time differs, with the boots or without them.
    const double speed = GameSecondsPerWallSecond(timing.gameSeconds, timing.wallSeconds);
    const double playSpeed = GameSecondsPerWallSecond(timing.gameSeconds, timing.playWallSeconds);
    if (json) {
        nlohmann::ordered_json line;
        nlohmann::ordered_json& figures = line["timing"];
        figures["gameSeconds"] = Hundredths(timing.gameSeconds);
        figures["wallSeconds"] = Hundredths(timing.wallSeconds);
        figures["gameSecondsPerWallSecond"] = Hundredths(speed);
        figures["playWallSeconds"] = Hundredths(timing.playWallSeconds);
        figures["playGameSecondsPerWallSecond"] = Hundredths(playSpeed);
        return line.dump();
    }
    return Format("timing: %.2f s of game time in %.2f s of wall time (%.1f game s per wall s; %.1f without the "
                  "boots, %.2f s)",
                  timing.gameSeconds, timing.wallSeconds, speed, playSpeed, timing.playWallSeconds);
}

}  // namespace hushvale
