// Feeds arbitrary text to every configuration reader, and builds the indexes of
// whatever one of them accepts, as loading does. Seeds (one asset of each class) are
// in fuzz/game/config/corpus; config.dict holds the class and field names.

#include "engine/core/Log.h"
#include "game/data/ConfigAssets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class Asset>
void Process(Asset& asset) {
    if constexpr (requires { asset.Process(); }) asset.Process();
}

template <class Reader>
void Feed(Reader read, std::string_view text) {
    std::vector<std::string> problems;
    if (auto asset = read("Config/fuzz", text, problems)) Process(*asset);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using hushvale::ConfigAssets;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Feed(ConfigAssets::ReadBaseConfig, text);
    Feed(ConfigAssets::ReadBaseConfig2, text);
    Feed(ConfigAssets::ReadLifeStoryConfig, text);
    Feed(ConfigAssets::ReadGhostBattleConfig, text);
    Feed(ConfigAssets::ReadGhostBufferConfig, text);
    Feed(ConfigAssets::ReadGhostBufferOddsConfig, text);
    Feed(ConfigAssets::ReadPetConfig, text);
    Feed(ConfigAssets::ReadStageConfig, text);
    return 0;
}
