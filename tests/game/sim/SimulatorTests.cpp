/*
 * Runs the Simulator for single matches and for whole runs and checks that equal settings give
 * equal results. Settings builds the common setup, which a test then adjusts; Output runs it and
 * returns the printed text, while PlayMatch gives the report of one match for a closer look. The
 * number of jobs must not change a byte of the output or of the events file, and settings that
 * cannot be played are refused with a reason and no output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/match/GameResponse.h"
#include "game/sim/Simulator.h"
#include "support/TempDirectory.h"

namespace {

using hushvale::MatchReport;
using hushvale::SimMode;
using hushvale::SimSettings;
using hushvale::Simulator;

constexpr int kFirstStage = 1;
constexpr int kStageOneSeconds = 180;
// Long enough for the ghost to be out and at the doors a minute and a half.
constexpr double kAttackSeconds = 120.0;

SimSettings Settings(SimMode mode, uint64_t seed, int matches = 1) {
    SimSettings settings;
    settings.mode = mode;
    settings.stage = kFirstStage;
    settings.seed = seed;
    settings.matches = matches;
    return settings;
}

// A failed run is recorded by EXPECT and the text printed so far is still returned, so the calling
// test goes on.
std::string Output(const SimSettings& settings) {
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(Simulator(settings).Run(out, error)) << error;
    return out.str();
}

// What a match came to, without its number and seed.
auto Figures(const MatchReport& report) {
    // Packed as a tuple so that == compares all the figures at once. Number and seed are left out
    // because the same match can be reached as a different index of a different run.
    return std::tuple(report.playerWon, report.seconds, report.coins, report.props, report.doorDamage,
                      report.ghostLevel, report.kills);
}

TEST(Simulator, TheSameSeedPrintsTheSameBytesAndAnotherSeedPlaysAnotherMatch) {
    SimSettings settings = Settings(SimMode::Classic, 3);
    settings.maxMatchSeconds = kAttackSeconds;
    const std::string first = Output(settings);
    // Compared as text, so even a change in formatting or line order between two runs would fail.
    EXPECT_EQ(Output(settings), first);
    std::string error;
    // Index 0 plays with the run's own seed, here 3; this report is the reference for the rest of
    // the test.
    const auto three = Simulator(settings).PlayMatch(0, error);
    ASSERT_TRUE(three) << error;
    // Two minutes of a match may come to the same figures under two seeds, not under three.
    bool anotherMatch = false;
    for (const uint64_t seed : {uint64_t{4}, uint64_t{5}, uint64_t{6}}) {
        SimSettings otherSeed = settings;
        otherSeed.seed = seed;
        const auto other = Simulator(otherSeed).PlayMatch(0, error);
        ASSERT_TRUE(other) << error;
        // One differing match is enough, so the result is gathered over the loop and checked after
        // it.
        anotherMatch = anotherMatch || Figures(*other) != Figures(*three);
    }
    EXPECT_TRUE(anotherMatch);
    // Match i of a run plays with the run's seed plus i, so any match replays alone.
    SimSettings earlierSeed = settings;
    earlierSeed.seed = 2;
    // Index 1 of a run with seed 2 plays with 2 + 1 = 3, so it must repeat the reference match.
    const auto second = Simulator(earlierSeed).PlayMatch(1, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->seed, 3u);
    EXPECT_EQ(Figures(*second), Figures(*three));
}

// One mode to play to its end and the longest time that match may take.
struct EndCase {
    const char* name;
    SimMode mode;
    double longestSeconds;
};
// googletest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const EndCase& value, std::ostream* out) {
    *out << value.name;
}

class SimulatedMatch : public ::testing::TestWithParam<EndCase> {};

TEST_P(SimulatedMatch, EndsDecidedWithTheGhostsReleasedOnceAndTheEndRaisedOnce) {
    int ghostReleases = 0;
    int ends = 0;
    std::string error;
    SimSettings settings = Settings(GetParam().mode, 5);
    std::optional<MatchReport> report;
    {
        // Both events are raised during PlayMatch, so the counters are connected before it.
        const engine::Connection released =
            hushvale::GameResponse::OnGhostMoveOut.Subscribe([&ghostReleases] { ++ghostReleases; });
        const engine::Connection ended = hushvale::GameResponse::OnGameOver.Subscribe([&ends](bool) { ++ends; });
        report = Simulator(settings).PlayMatch(0, error);
    }
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->playerWon.has_value()) << "decided, not stopped";
    EXPECT_LE(report->seconds, GetParam().longestSeconds);
    // A match that ended before the ghosts came out would never have tested their release.
    EXPECT_GT(report->seconds, Simulator::kGhostsComeOutSeconds);
    EXPECT_EQ(ghostReleases, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(report->ghostLevel, 1);
}

// The stage is bounded by its own 180 s, the grace for the screens and one second of slack; ghost
// mode has no such clock, so the simulator's default limit is its bound.
INSTANTIATE_TEST_SUITE_P(
    Modes, SimulatedMatch,
    ::testing::Values(EndCase{"Stage", SimMode::Stage, kStageOneSeconds + Simulator::kScreenGraceSeconds + 1.0},
                      EndCase{"GhostMode", SimMode::Ghost, SimSettings::kDefaultMaxMatchSeconds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Simulator, JsonLinesCarryEveryMatchAndASummaryToAggregate) {
    // Two matches from seed 1, so the number and the seed of each line agree: 1 and 1, then 2 and
    // 2.
    SimSettings settings = Settings(SimMode::Classic, 1, 2);
    settings.json = true;
    settings.maxMatchSeconds = 40.0;  // stopped undecided: the lines are what matters here
    std::istringstream lines(Output(settings));
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    // One line for each of the two matches and a last one for the summary.
    ASSERT_EQ(parsed.size(), 3u);
    for (int match = 0; match < 2; ++match) {
        const nlohmann::json& line = parsed[static_cast<size_t>(match)];
        EXPECT_EQ(line["match"], match + 1);
        EXPECT_EQ(line["seed"], match + 1);
        EXPECT_EQ(line["mode"], "classic");
        EXPECT_EQ(line["winner"], "none");
        // An undecided match has no winner to report, which is null here and not false; false
        // would read as a loss.
        EXPECT_TRUE(line["playerWon"].is_null());
        for (const char* key : {"seconds", "coins", "props", "doorDamage", "ghostLevel", "kills"})
            EXPECT_TRUE(line[key].is_number()) << key;
    }
    const nlohmann::json& summary = parsed.back()["summary"];
    EXPECT_EQ(summary["matches"], 2);
    EXPECT_EQ(summary["undecided"], 2);
    EXPECT_EQ(summary["winRate"], 0.0);
    // Both matches run into the 40 s limit, so the median cannot be lower.
    EXPECT_GE(summary["secondsP50"].get<double>(), 40.0);
}

TEST(Simulator, WorkerProcessesPrintTheBytesOfTheSerialRunInMatchOrder) {
    SimSettings settings = Settings(SimMode::Classic, 7, 5);
    settings.maxMatchSeconds = 40.0;
    const std::string serial = Output(settings);
    settings.jobs = 3;  // fewer workers than matches: each takes several, out of order
    // Equal bytes mean that the lines come in match order, whichever worker finished first, and
    // that no two workers' lines are mixed.
    EXPECT_EQ(Output(settings), serial);
}

// What each match built and when, read from its events as balance work reads them.
TEST(Simulator, TheEventsFileHoldsEveryMatchsEventsInOrderTheSameForTheSameSeed) {
    const engine::test::TempDirectory folder;
    SimSettings settings = Settings(SimMode::Classic, 7, 2);
    settings.maxMatchSeconds = 90.0;
    settings.jobs = 2;
    settings.eventsFile = folder.File("events.jsonl").string();
    const std::string lines = Output(settings);
    // Read now, because the second run below writes to the same path.
    const std::string events = engine::test::ReadBytes(settings.eventsFile);
    settings.jobs = 1;
    EXPECT_EQ(Output(settings), lines);
    // Had the second run appended to the file, it would hold the events twice.
    EXPECT_EQ(engine::test::ReadBytes(settings.eventsFile), events) << "written anew, the same bytes";

    std::vector<std::string> analytics;
    std::istringstream in(events);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // Both services write to this file, so one event can appear on two lines; keeping
        // analytics alone counts it once.
        if (event["service"] == "analytics") analytics.push_back(event["event"]);
    }
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "s_level_start"), 2);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "s_user_start_game"), 2) << "a boot a match";
    EXPECT_GE(std::count(analytics.begin(), analytics.end(), "s_level_bed_up"), 2);
    // The bed is touched before it is first upgraded. If s_touch_bed were absent, find would
    // return end() and the comparison would fail too.
    EXPECT_LT(std::find(analytics.begin(), analytics.end(), "s_touch_bed"),
              std::find(analytics.begin(), analytics.end(), "s_level_bed_up"));
}

TEST(Simulator, AnEventsFileThatCannotBeWrittenIsRefusedBeforeAnyMatch) {
    const engine::test::TempDirectory folder;
    SimSettings settings = Settings(SimMode::Classic, 1);
    // Nothing creates the folder named missing, so the file cannot be opened.
    settings.eventsFile = (folder.Path() / "missing" / "events.jsonl").string();
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(Simulator(settings).Run(out, error));
    EXPECT_EQ(error, "cannot write the events file " + settings.eventsFile);
    EXPECT_TRUE(out.str().empty());
}

TEST(Simulator, AStageTheTableLacksIsRefusedWithAReason) {
    SimSettings settings = Settings(SimMode::Stage, 1);
    settings.stage = 999;
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(Simulator(settings).Run(out, error));
    EXPECT_EQ(error, "there is no stage 999");
    EXPECT_TRUE(out.str().empty());
    // With three matches and two jobs the refusal has to come back from the workers with the same
    // text as in the single run.
    settings.matches = 3;
    settings.jobs = 2;
    // Cleared so that the message checked next can only come from the second run.
    error.clear();
    EXPECT_FALSE(Simulator(settings).Run(out, error)) << "refused on the workers too";
    EXPECT_EQ(error, "there is no stage 999");
    // The stream is shared by both runs, so this covers the output of either.
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
