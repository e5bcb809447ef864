#pragma once

#include <map>

#include "game/match/GameEnums.h"

namespace hushvale {

// The summed amount of the equipped buffs per kind. Every kind is present after a reset, at 0;
// a sum never goes below 0, whatever is taken off.
class GhostEquipment final {
public:
    GhostEquipment() { Reset(); }

    void Reset();
    // False, changing nothing, for a kind that is not in the table.
    bool Set(GhostBufferType type, float value, bool isEquip);
    // 0 for a kind not in the table.
    float Get(GhostBufferType type) const;

private:
    std::map<GhostBufferType, float> equipmentDict;
};

}  // namespace hushvale
