#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/SpriteRef.h"
#include "game/match/GameEnums.h"

namespace hushvale {

struct OneStoryConfig {
    StoryType mType = StoryType::Brumble币总数;
    SpriteRef mHead;
    std::string mEnglishKey;
};

struct LifeStoryConfig {
    std::vector<OneStoryConfig> storyConfigList;
};

struct SinglePetConfig {
    int petId = 0;
    std::string name_englishKey;
    std::string content_englishKey;
    SpriteRef head;
    int unlockType = static_cast<int>(PetUnlcokType::video);
    std::string animator;
};

// Pets in shop order, indexed by the decimal text of their id.
struct PetConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    PetConfig() = default;
    PetConfig(const PetConfig&) = delete;
    PetConfig& operator=(const PetConfig&) = delete;
    PetConfig(PetConfig&&) = default;
    PetConfig& operator=(PetConfig&&) = default;

    std::vector<SinglePetConfig> petConfigList;
    std::unordered_map<std::string, const SinglePetConfig*> petDict;

    void Process() {
        petDict.clear();
        for (const auto& pet : petConfigList) petDict.emplace(std::to_string(pet.petId), &pet);
    }
};

struct StageGhostInfo {
    int charactorID = 0;
    int ghostConfigID = 0;
    GhostAILevel difficulty = GhostAILevel::LevelLow;
};

struct Stage {
    int ID = 0;
    int stageTimeMax = 0;  // seconds; surviving them wins
    std::vector<StageGhostInfo> ghostInfos;
};

struct StageConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    StageConfig() = default;
    StageConfig(const StageConfig&) = delete;
    StageConfig& operator=(const StageConfig&) = delete;
    StageConfig(StageConfig&&) = default;
    StageConfig& operator=(StageConfig&&) = default;

    std::vector<Stage> stageList;
    std::unordered_map<int, const Stage*> stageDict;

    void Process() {
        stageDict.clear();
        for (const Stage& stage : stageList) stageDict.emplace(stage.ID, &stage);
    }
};

}  // namespace hushvale
