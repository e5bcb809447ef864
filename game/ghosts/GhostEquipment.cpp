/*
 * Keeps a running sum per buff kind in a map that Reset fills with a zero for each listed kind;
 * Set and Get look kinds up without inserting.
 */
#include "game/ghosts/GhostEquipment.h"

#include <algorithm>

#include "game/match/EnumNames.h"

namespace hushvale {

void GhostEquipment::Reset() {
    equipmentDict.clear();
    for (const EnumEntry<GhostBufferType>& entry : EnumEntries<GhostBufferType>()) equipmentDict[entry.value] = 0.0f;
}

bool GhostEquipment::Set(GhostBufferType type, float value, bool isEquip) {
    const auto found = equipmentDict.find(type);
    if (found == equipmentDict.end()) return false;
    // Clamped after the sum: taking 5 off 3 leaves 0.
    found->second = std::max(0.0f, isEquip ? found->second + value : found->second - value);
    return true;
}

float GhostEquipment::Get(GhostBufferType type) const {
    const auto found = equipmentDict.find(type);
    return found == equipmentDict.end() ? 0.0f : found->second;
}

}  // namespace hushvale
