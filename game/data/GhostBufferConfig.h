#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/SpriteRef.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// One power-up kind with its value and icon per level (entry 0 is level 1).
struct SingleGhostBufferConfig {
    GhostBufferType mType = GhostBufferType::加攻击;
    std::string englishKey;
    std::vector<float> mValue;
    std::vector<SpriteRef> mWeaponSp;
};

struct GhostBufferConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    GhostBufferConfig() = default;
    GhostBufferConfig(const GhostBufferConfig&) = delete;
    GhostBufferConfig& operator=(const GhostBufferConfig&) = delete;
    GhostBufferConfig(GhostBufferConfig&&) = default;
    GhostBufferConfig& operator=(GhostBufferConfig&&) = default;

    std::vector<SingleGhostBufferConfig> ghostBufferConfigList;
    std::unordered_map<GhostBufferType, const SingleGhostBufferConfig*> ghostBuffDict;

    void Process() {
        ghostBuffDict.clear();
        for (const auto& entry : ghostBufferConfigList) ghostBuffDict.emplace(entry.mType, &entry);
    }
};

// A timed power-up drop: the chance of each level (first entry level 1).
struct SingleGhostBufferOddsConfig {
    int mTriggerSecond = 0;
    std::vector<float> mValue;
};

struct GhostBufferOddsConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    GhostBufferOddsConfig() = default;
    GhostBufferOddsConfig(const GhostBufferOddsConfig&) = delete;
    GhostBufferOddsConfig& operator=(const GhostBufferOddsConfig&) = delete;
    GhostBufferOddsConfig(GhostBufferOddsConfig&&) = default;
    GhostBufferOddsConfig& operator=(GhostBufferOddsConfig&&) = default;

    std::vector<SingleGhostBufferOddsConfig> ghostBufferConfigList;
    std::unordered_map<int, const SingleGhostBufferOddsConfig*> ghostBuffOddsDict;

    void Process() {
        ghostBuffOddsDict.clear();
        for (const auto& entry : ghostBufferConfigList) ghostBuffOddsDict.emplace(entry.mTriggerSecond, &entry);
    }
};

}  // namespace hushvale
