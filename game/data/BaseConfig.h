#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/CharactorConfig.h"
#include "game/data/GhostConfig.h"
#include "game/data/PropConfig.h"
#include "game/data/TaskConfig.h"

namespace hushvale {

// Looks, props, the base ghost table, tasks and the tutorial.
struct BaseConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    BaseConfig() = default;
    BaseConfig(const BaseConfig&) = delete;
    BaseConfig& operator=(const BaseConfig&) = delete;
    BaseConfig(BaseConfig&&) = default;
    BaseConfig& operator=(BaseConfig&&) = default;

    std::vector<GhostCharactorConfig> __GhostCharactorDatas;
    std::vector<CharactorConfig> __CharactorDatas;
    std::vector<PropConfig> __PropConfig;
    std::vector<GhostConfig> __GhostConfig;
    std::vector<TaskConfig> __TaskConfigs;
    std::vector<TutorialTaskConfig> __TutorialConfigs;

    std::unordered_map<std::string, const CharactorConfig*> runtime_CharacorDataDict2;
    std::unordered_map<std::string, const GhostCharactorConfig*> runtime_GhostCharacorDataDict2;
    std::unordered_map<std::string, const PropConfig*> runtime_PropConfigDict;
    std::unordered_map<int, const GhostConfig*> runtime_GhostConfigDict;

    void Process();
};

// The computer survivors' building plan, in order.
struct BaseConfig2 {
    std::vector<AITaskConfig> __TaskConfigs;
};

}  // namespace hushvale
