#pragma once

#include <string>
#include <vector>

#include "game/data/SpriteRef.h"

namespace hushvale {

// A building step: a prop (by its picture) from one level to another.
struct TaskConfig {
    SpriteRef PropName;
    int beginLevel = 0;
    int targetLevel = 0;

    const std::string& GetPropName() const { return PropName.name; }
};

// A step of the computer survivors' building plan.
struct AITaskConfig : TaskConfig {
    int taskCount = 0;
    std::string content;

    bool isBuildTask() const { return beginLevel == 1 && targetLevel == 1; }
    bool IsUpgradeTask() const { return beginLevel > 0 && targetLevel - beginLevel == 1; }
};

struct SingleTutorialTaskConfig {
    SpriteRef PropName;
    int targetLevel = 0;
    int number = 0;
    int coin = 0;
    int power = 0;
    int specialCoin = 0;
};

struct TutorialTaskConfig {
    int taskID = 0;
    std::string description;  // text key
    SingleTutorialTaskConfig singleTutorial;
};

}  // namespace hushvale
