/*
 * Feeds argument lists, without a program name, to the command line parser and compares the filled
 * options or the exact error text. Refused lines are rows of data run through one parameterised
 * test, and each row's arguments also make its test name. The last two tests go further: one runs
 * the app for its exit code, the other steps an engine and reads the frame rate label.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FpsOverlay.h"
#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace {

using hushvale::CommandLine;
using hushvale::SimMode;

std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error) {
    return CommandLine::Parse(args, error);
}

TEST(CommandLine, SimTakesItsModeMatchesSeedAndSwitches) {
    std::string error;
    const auto line =
        Parse({"sim", "--mode", "stage", "4", "--matches", "12", "--seed", "18446744073709551615", "--json", "--timing"},
              error);
    ASSERT_TRUE(line) << error;
    ASSERT_TRUE(line->sim);
    EXPECT_EQ(line->sim->mode, SimMode::Stage);
    // The 4 belongs to "--mode stage" as a second value; it is not an option of its own.
    EXPECT_EQ(line->sim->stage, 4);
    EXPECT_EQ(line->sim->matches, 12);
    // This is 2^64 - 1, the largest unsigned 64-bit number. A signed type could not hold it and a
    // double would round it.
    EXPECT_EQ(line->sim->seed, 18446744073709551615u);
    EXPECT_TRUE(line->sim->json);
    EXPECT_TRUE(line->sim->timing);
    const auto ghost = Parse({"sim", "--mode", "ghost"}, error);
    ASSERT_TRUE(ghost && ghost->sim);
    EXPECT_EQ(ghost->sim->mode, SimMode::Ghost);
    EXPECT_EQ(ghost->sim->matches, 1);
    EXPECT_FALSE(ghost->sim->json);
    // The default depends on the machine, so only its lower bound can be checked.
    EXPECT_GE(ghost->sim->jobs, 1) << "one worker a core by default";
    const auto jobs = Parse({"sim", "--jobs", "15"}, error);
    ASSERT_TRUE(jobs && jobs->sim) << error;
    EXPECT_EQ(jobs->sim->jobs, 15);
    const auto events = Parse({"sim", "--events", "out/events.jsonl"}, error);
    ASSERT_TRUE(events && events->sim) << error;
    EXPECT_EQ(events->sim->eventsFile, "out/events.jsonl");
    EXPECT_TRUE(jobs->sim->eventsFile.empty()) << "no events file unless asked";
}

TEST(CommandLine, FpsIsAnOptionOfTheGameNotOfTheSimulator) {
    std::string error;
    const auto line = Parse({"--fps"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->showFps);
    EXPECT_FALSE(line->sim);
    // The same switch that passes above is refused after "sim": the game and the simulator take
    // separate sets of options.
    EXPECT_FALSE(Parse({"sim", "--fps"}, error));
    EXPECT_EQ(error, "unknown sim option '--fps'");
}

TEST(CommandLine, VerboseFromTheOptionOrTheEnvironment) {
    std::string error;
    const auto game = Parse({"--headless", "--verbose"}, error);
    ASSERT_TRUE(game) << error;
    EXPECT_TRUE(game->verbose);
    const auto sim = Parse({"sim", "--verbose"}, error);
    ASSERT_TRUE(sim) << error;
    EXPECT_TRUE(sim->verbose);
    EXPECT_FALSE(Parse({"--headless"}, error)->verbose);
    EXPECT_TRUE(CommandLine::LogAllFromEnvironment("debug"));
    // Null is what std::getenv gives for a variable that is not set, so an unset variable leaves
    // the full log off.
    EXPECT_FALSE(CommandLine::LogAllFromEnvironment(nullptr));
    EXPECT_FALSE(CommandLine::LogAllFromEnvironment("warning"));
}

// One refused command line and its message. The test compares whole strings, so a change of
// wording in the parser has to be repeated in the row.
struct BadLine {
    std::vector<std::string> args;
    const char* error;
};

// "sim --mode stage 0" becomes "sim_mode_stage_0".
std::string ReadableName(const BadLine& line) {
    // GoogleTest wants unique names of letters, digits and underscores within a suite. Signs are
    // lost here: "--frames -5" becomes "frames_5", so a row with "--frames 5" beside it would
    // clash.
    std::string name;
    for (const std::string& arg : line.args) {
        // An empty argument is spelled "empty", which keeps the row with an empty file name
        // ("screenshot_empty") apart from the row with "/", which ends up as plain "screenshot".
        for (const char c : arg.empty() ? std::string("empty") : arg) {
            // The cast is needed because std::isalnum is undefined for a negative char other than
            // EOF.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
        if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

class CommandLineRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineRefuses, WithAClearError) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().args, error));
    EXPECT_EQ(error, GetParam().error);
}

// "3x" shows that the whole text must be a number, not just its first digits. The last row shows
// that a simulator option is unknown when "sim" does not come first.
INSTANTIATE_TEST_SUITE_P(
    SimValues, CommandLineRefuses,
    ::testing::Values(BadLine{{"sim", "--mode"}, "--mode needs a value"},
                      BadLine{{"sim", "--mode", "arcade"}, "--mode takes classic, stage N or ghost, not 'arcade'"},
                      BadLine{{"sim", "--mode", "stage"}, "--mode stage needs a value"},
                      BadLine{{"sim", "--mode", "stage", "0"}, "--mode stage takes a stage number from 1, not '0'"},
                      BadLine{{"sim", "--matches", "0"}, "--matches takes a whole number from 1, not '0'"},
                      BadLine{{"sim", "--matches", "3x"}, "--matches takes a whole number from 1, not '3x'"},
                      BadLine{{"sim", "--seed", "-1"},
                              "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
                      BadLine{{"sim", "--jobs", "0"}, "--jobs takes a whole number from 1, not '0'"},
                      BadLine{{"sim", "--events"}, "--events needs a value"},
                      BadLine{{"sim", "--frames", "10"}, "unknown sim option '--frames'"},
                      BadLine{{"--mode", "classic"}, "unknown option '--mode'"}),
    [](const auto& info) { return ReadableName(info.param); });

// The screenshot path is checked while parsing, so a missing folder or a folder given as the file
// is reported before the game runs.
INSTANTIATE_TEST_SUITE_P(
    GameValues, CommandLineRefuses,
    ::testing::Values(BadLine{{"--frames", "0"}, "--frames takes a whole number from 1, not '0'"},
                      BadLine{{"--frames", "-5"}, "--frames takes a whole number from 1, not '-5'"},
                      BadLine{{"--screenshot", ""}, "--screenshot needs a file name"},
                      BadLine{{"--screenshot", "/nonexistent-folder/shot.png"},
                              "--screenshot cannot write '/nonexistent-folder/shot.png': there is no folder "
                              "/nonexistent-folder"},
                      BadLine{{"--screenshot", "/"}, "--screenshot '/' is a folder, not a file"}),
    [](const auto& info) { return ReadableName(info.param); });

TEST(CommandLine, HelpListsTheSimulatorAndTheFrameRate) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"sim", "--mode", "--matches", "--seed", "--json", "--timing", "--events", "--fps"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    std::string error;
    const auto line = Parse({"sim", "--help"}, error);
    // Asking for help counts as a successful parse with a flag set, not as an error.
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->showHelp);
}

TEST(CommandLine, AStageTheGameLacksEndsTheRunWithCodeTwo) {
    std::string error;
    // Parsing accepts 999, as it is a whole number from 1. That the stage does not exist comes out
    // only in Run, which reports it on stderr and returns 2.
    const auto line = Parse({"sim", "--mode", "stage", "999"}, error);
    ASSERT_TRUE(line) << error;
    testing::internal::CaptureStderr();
    EXPECT_EQ(hushvale::GameApp(*line).Run(), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("there is no stage 999"), std::string::npos);
}

TEST(FpsOverlay, ReadsFrameTimeAndRateAFewTimesASecond) {
    // 0.25 s over 15 frames is 16.67 ms each, and 15 / 0.25 is 60 fps. With no frames there is
    // nothing to divide by, so dashes stand in.
    EXPECT_EQ(hushvale::FpsOverlay::Reading(15, 0.25), "16.7 ms  60 fps");
    EXPECT_EQ(hushvale::FpsOverlay::Reading(0, 0.0), "-- ms  -- fps");
    engine::Engine engine;
    const hushvale::FpsOverlay& overlay = hushvale::FpsOverlay::Create(engine.scene());
    constexpr double kFrame = 1.0 / 50.0;
    // Six frames of 0.02 s make 0.12 s, short of the quarter second. The ten that follow bring it
    // to 0.32 s, and at a steady 0.02 s a frame the label reads 20.0 ms and 50 fps.
    for (int frame = 0; frame < 6; ++frame) engine.Step(kFrame);
    EXPECT_EQ(overlay.Label()->text(), "-- ms  -- fps") << "not yet a quarter of a second";
    for (int frame = 0; frame < 10; ++frame) engine.Step(kFrame);
    EXPECT_EQ(overlay.Label()->text(), "20.0 ms  50 fps");
}

}  // namespace
