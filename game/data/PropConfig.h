#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/SpriteRef.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// A prerequisite: a prop (by key) of at least this level in the room.
struct LevelCondition {
    SpriteRef target;
    int level = 0;
};

// A prop at one level.
struct SingleProp {
    int level = 1;
    std::string propName;
    SpriteRef sprite;
    SpriteRef sprite2;
    SpriteRef bullet;
    int priceCoin = 0;
    int priceElectricity = 0;
    int priceSpecial = 0;
    int outputCoin = 0;
    int outputElectricity = 0;
    int blood = 0;
    LevelCondition condition;
    int attack = 0;
    float attckRange = 0.0f;
    std::string content;  // text key
};

// One kind of room prop; its level-1 picture's name is its key everywhere.
struct PropConfig {
    // The indexes point into the lists: never copy one, and Process after the lists are final.
    PropConfig() = default;
    PropConfig(const PropConfig&) = delete;
    PropConfig& operator=(const PropConfig&) = delete;
    PropConfig(PropConfig&&) = default;
    PropConfig& operator=(PropConfig&&) = default;

    SpriteRef sprite;
    PropType propType = PropType::Base;
    std::string propName;
    int type = 0;
    std::vector<SingleProp> LevelProp;
    std::unordered_map<int, const SingleProp*> runtime_levelPropDict;

    const std::string& Key() const { return sprite.name; }
    void Process();
    // None for a level that is not authored.
    const SingleProp* GetLevel(int level) const;
    int MaxLevel() const;
};

}  // namespace hushvale
