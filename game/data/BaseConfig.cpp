/*
 * Builds the lookup indexes of BaseConfig, whose values point into its lists and whose repeated
 * keys keep the first entry.
 */
#include "game/data/BaseConfig.h"

namespace hushvale {

// Each index is cleared first, so a second run leaves no pointers from the last one.
void BaseConfig::Process() {
    runtime_PropConfigDict.clear();
    for (PropConfig& prop : __PropConfig) {
        prop.Process();
        runtime_PropConfigDict.emplace(prop.Key(), &prop);
    }
    runtime_CharacorDataDict2.clear();
    // Looks are indexed by the decimal text of their ID: 7 is found under "7".
    for (const CharactorConfig& look : __CharactorDatas) runtime_CharacorDataDict2.emplace(std::to_string(look.ID), &look);
    runtime_GhostCharacorDataDict2.clear();
    for (const GhostCharactorConfig& look : __GhostCharactorDatas) {
        runtime_GhostCharacorDataDict2.emplace(std::to_string(look.ID), &look);
    }
    runtime_GhostConfigDict.clear();
    for (const GhostConfig& row : __GhostConfig) runtime_GhostConfigDict.emplace(row.level, &row);
}

}  // namespace hushvale
