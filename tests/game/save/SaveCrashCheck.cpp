// Kills the game's save at random moments and opens the store after each kill: the record
// must always be the one saved last or the one before it, whole. Run by hand for the
// figures (docs/reliability.md), a short run is in ctest:
//   save_crash_check [--kills N (1000)] [--seed S] [--folder DIR (a temporary one)]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"

namespace {

using hushvale::GameData;
using hushvale::GameDataJson;
using hushvale::GameSaveController;

constexpr int kDefaultKills = 1000;
constexpr unsigned kDefaultSeed = 20270105;
constexpr int kShortestLifeMicroseconds = 300;
constexpr int kLongestLifeMicroseconds = 12000;
constexpr int kChildFailed = 3;

struct Settings {
    int kills = kDefaultKills;
    unsigned seed = kDefaultSeed;
    std::filesystem::path folder;
};

// Save n holds n coins and n one-time events: a record that is not whole breaks the pair.
void MakeSave(GameData& data, int n) {
    data.SpecialCoin = n;
    data.AddOneTimeEvent("event " + std::to_string(n));
    data.AddLifeStoryRecord(hushvale::StoryType::游玩时间总数, 1);
}

// The game's own save path, saving record after record until it is killed; each save
// that returned is reported through the pipe, after a 0 once the store is open.
[[noreturn]] void RunSavingGame(const std::filesystem::path& store, int reportPipe) {
    engine::Log::SetStderrEnabled(false);
    GameSaveController::SetStoreFactory([store] { return engine::PreferenceStore(store); });
    engine::Engine engine;
    GameSaveController& save = *GameSaveController::Instance();
    const int ready = 0;  // the store is open: the kill may come from now on
    if (write(reportPipe, &ready, sizeof ready) != sizeof ready) _exit(kChildFailed);
    for (int n = save.GData().SpecialCoin + 1;; ++n) {
        MakeSave(save.GData(), n);
        if (!save.Save() || write(reportPipe, &n, sizeof n) != sizeof n) _exit(kChildFailed);
    }
}

struct Round {
    bool killed = false;
    int reported = 0;  // the last save the game finished, 0 for none
};

Round KillWhileSaving(const std::filesystem::path& store, std::chrono::microseconds life) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        RunSavingGame(store, ends[1]);
    }
    close(ends[1]);
    Round round;
    if (child < 0) {
        close(ends[0]);
        return round;
    }
    int ready = -1;
    if (read(ends[0], &ready, sizeof ready) == sizeof ready) std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    for (int n = 0; read(ends[0], &n, sizeof n) == sizeof n;) round.reported = std::max(round.reported, n);
    close(ends[0]);
    return round;
}

// The saved count, or -1 when the record is not whole.
int ReadWholeRecord(const std::filesystem::path& store, std::string& problem) {
    const engine::PreferenceStore opened(store);
    if (opened.GetOrigin() != engine::PreferenceStore::Origin::File) {
        problem = "the store did not open as a sound file";
        return -1;
    }
    const std::string text = opened.GetString(GameSaveController::kSaveKey);
    if (text.empty()) return 0;
    const GameDataJson::ReadResult read = GameDataJson::Read(text);
    if (!read.data || !read.problems.empty()) {
        problem = "the record does not read: " + read.error;
        return -1;
    }
    const int n = read.data->SpecialCoin;
    if (static_cast<int>(read.data->oneTimeEvent.size()) != n) {
        problem = "coins and events disagree: a torn record";
        return -1;
    }
    return n;
}

bool Parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--kills") {
            settings.kills = std::atoi(argv[i + 1]);
        } else if (option == "--seed") {
            settings.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (option == "--folder") {
            settings.folder = argv[i + 1];
        } else {
            return false;
        }
    }
    return settings.kills > 0 && argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!Parse(argc, argv, settings)) {
        std::fprintf(stderr, "usage: save_crash_check [--kills N] [--seed S] [--folder DIR]\n");
        return 2;
    }
    const bool ownFolder = settings.folder.empty();
    if (ownFolder) {
        settings.folder = std::filesystem::temp_directory_path() / ("hv-save-crash-" + std::to_string(getpid()));
    }
    std::filesystem::create_directories(settings.folder);
    const std::filesystem::path store = settings.folder / "preferences.sqlite";
    std::mt19937 random(settings.seed);
    std::uniform_int_distribution<int> life(kShortestLifeMicroseconds, kLongestLifeMicroseconds);

    int previous = 0;
    int keptNew = 0;
    int keptOld = 0;
    int emptyLives = 0;
    for (int kill = 1; kill <= settings.kills; ++kill) {
        const Round round = KillWhileSaving(store, std::chrono::microseconds(life(random)));
        std::string problem;
        const int found = ReadWholeRecord(store, problem);
        const int newest = std::max(previous, round.reported);
        if (!round.killed) problem = "the game stopped by itself";
        // The save in flight when the kill came may or may not have landed.
        if (problem.empty() && (found < newest || found > newest + 1))
            problem = "found save " + std::to_string(found) + ", the last finished was " + std::to_string(newest);
        if (!problem.empty()) {
            std::fprintf(stderr, "save_crash_check: kill %d: %s (store kept in %s)\n", kill, problem.c_str(),
                         settings.folder.c_str());
            return 1;
        }
        (found == newest ? keptOld : keptNew) += 1;
        emptyLives += found == previous ? 1 : 0;
        previous = found;
    }
    std::printf("save_crash_check: %d kills while saving, seed %u: every record whole; %d saves in all; "
                "after %d kills the last finished save, after %d the one in flight; %d lives saved nothing\n",
                settings.kills, settings.seed, previous, keptOld, keptNew, emptyLives);
    if (ownFolder) std::filesystem::remove_all(settings.folder);
    return 0;
}
