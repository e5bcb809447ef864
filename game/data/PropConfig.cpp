/*
 * Indexes a prop's levels by number; GetLevel sees what the last Process call indexed, while
 * MaxLevel scans the list itself.
 */
#include "game/data/PropConfig.h"

#include <algorithm>

namespace hushvale {

void PropConfig::Process() {
    runtime_levelPropDict.clear();
    // When two records share a level, emplace keeps the first.
    for (const SingleProp& level : LevelProp) runtime_levelPropDict.emplace(level.level, &level);
}

const SingleProp* PropConfig::GetLevel(int level) const {
    auto it = runtime_levelPropDict.find(level);
    return it == runtime_levelPropDict.end() ? nullptr : it->second;
}

int PropConfig::MaxLevel() const {
    // An empty list gives 0.
    int max = 0;
    for (const SingleProp& level : LevelProp) max = std::max(max, level.level);
    return max;
}

}  // namespace hushvale
