#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

constexpr size_t kSaveDataBytes = 20 * 1024;
constexpr const char* kSaveKey = "save data";

// Save data shaped like the game's: one compact JSON object of counters, maps and lists.
std::string JsonLikeText(size_t bytes) {
    std::string text = "{\"firstVersion\":\"1.0.0\",\"lifeStoryRecord\":{";
    for (int index = 0; text.size() < bytes; ++index) {
        text += "\"counter" + std::to_string(index) + "\":\"" + std::to_string(index * 37) + "\",";
    }
    text.back() = '}';
    return text + "}";
}

// On the real disk of the machine, as the game saves: the fsync is most of the cost.
class StoreOnDisk final {
public:
    StoreOnDisk() : m_folder(MakeFolder()), m_store(m_folder / "preferences.sqlite") {}
    ~StoreOnDisk() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    PreferenceStore& Store() { return m_store; }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hv-prefs-bench-XXXXXX").string();
        return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path(".");
    }

    std::filesystem::path m_folder;
    PreferenceStore m_store;
};

// What the game does on going to the background: write the save text, then Save().
void BM_SaveJsonText(benchmark::State& state) {
    StoreOnDisk disk;
    const std::string text = JsonLikeText(kSaveDataBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(disk.Store().SetString(kSaveKey, text));
        benchmark::DoNotOptimize(disk.Store().Save());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveJsonText)->Unit(benchmark::kMillisecond);

// The committed write alone, without folding the log into the file.
void BM_WriteJsonText(benchmark::State& state) {
    StoreOnDisk disk;
    const std::string text = JsonLikeText(kSaveDataBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(disk.Store().SetString(kSaveKey, text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteJsonText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
