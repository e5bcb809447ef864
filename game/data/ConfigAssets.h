#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BaseConfig.h"
#include "game/data/GhostBufferConfig.h"
#include "game/data/GhostConfig.h"
#include "game/data/MetaConfigs.h"

namespace hushvale {

// Reads the configuration assets from their JSON text. Each asset names its class
// ("class": "BaseConfig"); a text of another class, or one that is not JSON, gives
// none. Field problems are collected as "asset: field.path: problem" lines and the
// field keeps its default, so one typo never loses the rest of the table.
class ConfigAssets final {
public:
    ConfigAssets() = delete;

    static std::unique_ptr<BaseConfig> ReadBaseConfig(std::string_view asset, std::string_view json,
                                                      std::vector<std::string>& problems);
    static std::unique_ptr<BaseConfig2> ReadBaseConfig2(std::string_view asset, std::string_view json,
                                                        std::vector<std::string>& problems);
    static std::unique_ptr<LifeStoryConfig> ReadLifeStoryConfig(std::string_view asset, std::string_view json,
                                                                std::vector<std::string>& problems);
    static std::unique_ptr<GhostBattleConfig> ReadGhostBattleConfig(std::string_view asset, std::string_view json,
                                                                    std::vector<std::string>& problems);
    static std::unique_ptr<GhostBufferConfig> ReadGhostBufferConfig(std::string_view asset, std::string_view json,
                                                                    std::vector<std::string>& problems);
    static std::unique_ptr<GhostBufferOddsConfig> ReadGhostBufferOddsConfig(std::string_view asset,
                                                                            std::string_view json,
                                                                            std::vector<std::string>& problems);
    static std::unique_ptr<PetConfig> ReadPetConfig(std::string_view asset, std::string_view json,
                                                    std::vector<std::string>& problems);
    static std::unique_ptr<StageConfig> ReadStageConfig(std::string_view asset, std::string_view json,
                                                        std::vector<std::string>& problems);
};

}  // namespace hushvale
