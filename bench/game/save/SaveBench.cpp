#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

constexpr int kLooks = 30;
constexpr int kOneTimeEvents = 40;
constexpr int kTutorialTasks = 12;

// A long career: every look, ghost, pet and special prop, every counter, every event.
void FillCareer(GameData& data) {
    data.firstVersion = "0.0.9";
    data.AddExp(987654);
    data.SpecialCoin = 123456;
    data.GhostCoin = 789;
    for (int id = 0; id < kLooks; ++id) {
        data.SetUnLockCharactor(std::to_string(id));
        data.SetUnLockGhost(std::to_string(100 + id));
        data.SetUnLockPet(id);
    }
    for (int task = 1; task <= kTutorialTasks; ++task) data.SetTutorialAwardRecord(task);
    for (const auto& prop : EnumEntries<Techonology>()) data.ownTechonology[std::string(prop.name)] = 42;
    for (int event = 0; event < kOneTimeEvents; ++event) data.AddOneTimeEvent("event_number_" + std::to_string(event));
    for (const auto& story : EnumEntries<StoryType>()) data.AddLifeStoryRecord(story.value, 2000000000);
    data.stage = 30;
}

// The store on the machine's real disk, as the game saves: the fsync is most of the cost.
class SaveOnDisk final {
public:
    SaveOnDisk() : m_folder(MakeFolder()) {
        engine::Log::SetStderrEnabled(false);
        const std::filesystem::path file = m_folder / "preferences.sqlite";
        GameSaveController::SetStoreFactory([file] { return engine::PreferenceStore(file); });
        m_save = GameSaveController::Instance();
        FillCareer(m_save->GData());
    }
    ~SaveOnDisk() {
        m_engine.reset();  // closes the store before its folder goes
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        engine::Log::SetStderrEnabled(true);
    }

    GameSaveController& Save() { return *m_save; }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hv-save-bench-XXXXXX").string();
        return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path(".");
    }

    std::filesystem::path m_folder;
    std::optional<engine::Engine> m_engine{std::in_place};
    GameSaveController* m_save = nullptr;
};

// One save after a change, as when a match's rewards are credited.
void BM_SaveChangedFullRecord(benchmark::State& state) {
    SaveOnDisk disk;
    for (auto _ : state) {
        ++disk.Save().GData().playTime;
        benchmark::DoNotOptimize(disk.Save().Save());
    }
    state.counters["json_bytes"] = static_cast<double>(GameDataJson::Write(disk.Save().GData()).size());
}
BENCHMARK(BM_SaveChangedFullRecord)->Unit(benchmark::kMillisecond);

// Saving again with nothing changed, as on a focus loss right after a save.
void BM_SaveUnchangedFullRecord(benchmark::State& state) {
    SaveOnDisk disk;
    disk.Save().Save();
    for (auto _ : state) benchmark::DoNotOptimize(disk.Save().Save());
}
BENCHMARK(BM_SaveUnchangedFullRecord)->Unit(benchmark::kMicrosecond);

void BM_WriteFullRecordJson(benchmark::State& state) {
    GameData data;
    FillCareer(data);
    for (auto _ : state) benchmark::DoNotOptimize(GameDataJson::Write(data));
}
BENCHMARK(BM_WriteFullRecordJson)->Unit(benchmark::kMicrosecond);

void BM_ReadFullRecordJson(benchmark::State& state) {
    GameData data;
    FillCareer(data);
    const std::string text = GameDataJson::Write(data);
    for (auto _ : state) benchmark::DoNotOptimize(GameDataJson::Read(text));
}
BENCHMARK(BM_ReadFullRecordJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hushvale
