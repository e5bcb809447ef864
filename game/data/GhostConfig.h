#pragma once

#include <unordered_map>
#include <vector>

namespace hushvale {

// Ghost strength at one level.
struct GhostConfig {
    int level = 1;
    float blood = 0.0f;
    float attack = 0.0f;
    float attackSpeed = 0.0f;
    float speed = 0.0f;       // authored, not read: the navigation agent sets the speed
    int attck2Uplevel = 0;    // blows to reach this level
    int time2Uplevel = 0;     // authored, not read
};

// One ghost strength table, indexed by level.
struct GhostBattleConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    GhostBattleConfig() = default;
    GhostBattleConfig(const GhostBattleConfig&) = delete;
    GhostBattleConfig& operator=(const GhostBattleConfig&) = delete;
    GhostBattleConfig(GhostBattleConfig&&) = default;
    GhostBattleConfig& operator=(GhostBattleConfig&&) = default;

    std::vector<GhostConfig> __GhostConfig;
    std::unordered_map<int, const GhostConfig*> runtime_GhostConfigDict;

    void Process() {
        runtime_GhostConfigDict.clear();
        for (const GhostConfig& row : __GhostConfig) runtime_GhostConfigDict.emplace(row.level, &row);
    }
    const GhostConfig* Get(int level) const {
        auto it = runtime_GhostConfigDict.find(level);
        return it == runtime_GhostConfigDict.end() ? nullptr : it->second;
    }
};

}  // namespace hushvale
