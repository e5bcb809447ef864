/*
 * Kills a process that is busy writing preferences, again and again, and checks that the file
 * still opens and has lost nothing it had committed. Each round forks a writer that continues the
 * stored counter and reports every commit through a pipe. The parent kills it after a random time,
 * collects the reports and opens the same file itself. The file is carried from round to round, so
 * damage from one kill would also show up later.
 */
#include "engine/prefs/PreferenceStore.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace engine {
namespace {

constexpr int kKills = 60;
// A fixed seed repeats the same sequence of lifetimes in each run.
constexpr unsigned kSeed = 20240611;
constexpr int kShortestLifeMicroseconds = 500;
constexpr int kLongestLifeMicroseconds = 10000;
// A child that exits with this code was not ended by a signal, which the test's first check in
// each round tells apart.
constexpr int kChildWriteFailed = 3;

constexpr const char* kRecordKey = "record";
constexpr const char* kCounterKey = "counter";

// The text follows from the counter, so a record and a counter from different transactions can be
// recognised.
std::string RecordText(int counter) {
    return "record-" + std::to_string(counter);
}

// The child: continues the counter where the store left it, one transaction per step,
// and reports each committed value through the pipe. It only ever ends by SIGKILL.
[[noreturn]] void RunCounterWriter(const std::filesystem::path& file, int reportPipe) {
    PreferenceStore store(file);
    for (int counter = store.GetInt(kCounterKey) + 1;; ++counter) {
        if (!store.Apply(
                PreferenceBatch().SetString(kRecordKey, RecordText(counter)).SetInt(kCounterKey, counter))) {
            // _exit skips the exit handlers and buffers the child inherited from the test process.
            _exit(kChildWriteFailed);
        }
        // Reported only after the commit. A kill in between leaves the store one ahead of the
        // reports, never behind them.
        if (write(reportPipe, &counter, sizeof counter) != sizeof counter) {
            _exit(kChildWriteFailed);
        }
    }
}

// The highest counter the child reported as committed, 0 for none.
int DrainReports(int reportPipe) {
    int highest = 0;
    int counter = 0;
    while (read(reportPipe, &counter, sizeof counter) == sizeof counter) {
        highest = std::max(highest, counter);
    }
    return highest;
}

struct Killed {
    int status = 0;
    int reported = 0;
};

Killed StartAndKillWriter(const std::filesystem::path& file, std::chrono::microseconds life) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunCounterWriter(file, pipeEnds[1]);
    }
    // While the parent held a write end too, the reads in DrainReports would never see the end of
    // the pipe and would block.
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        ADD_FAILURE() << "fork failed";  // and never kill(-1): that signals every process
        return {};
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    Killed killed;
    // Waiting makes sure the child is gone, and its file locks with it, before the caller opens
    // the store.
    waitpid(child, &killed.status, 0);
    killed.reported = DrainReports(pipeEnds[0]);  // the write end closed with the child
    close(pipeEnds[0]);
    return killed;
}

TEST(PreferenceStoreCrashTest, KilledWriterNeverLeavesABrokenOrLostRecord) {
    const test::TempDirectory directory;
    const std::filesystem::path file = directory.File("preferences.sqlite");
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> lifeMicroseconds(kShortestLifeMicroseconds, kLongestLifeMicroseconds);
    int committed = 0;

    for (int round = 0; round < kKills; ++round) {
        const Killed killed = StartAndKillWriter(file, std::chrono::microseconds(lifeMicroseconds(random)));
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
            << "the writer stopped by itself in round " << round;

        const PreferenceStore store(file);
        ASSERT_EQ(store.GetOrigin(), PreferenceStore::Origin::File) << "round " << round;
        const int counter = store.GetInt(kCounterKey);
        // A child killed before any commit leaves counter 0 and no record, and the fallback for 0
        // lets that pass.
        ASSERT_EQ(store.GetString(kRecordKey, RecordText(0)), RecordText(counter)) << "round " << round;
        // With 41 reported, a stored 41 or 42 is fine, but 40 means a lost commit.
        ASSERT_GE(counter, std::max(committed, killed.reported))
            << "a committed record was lost in round " << round;
        committed = counter;
    }
    EXPECT_GT(committed, 0) << "the writer must commit between kills for this test to mean anything";
}

}  // namespace
}  // namespace engine
