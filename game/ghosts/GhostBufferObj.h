#pragma once

#include "game/match/GameEnums.h"

namespace hushvale {

// One piece of ghost equipment: a buff of a kind, its strength level (1 first) and its amount
// for that level as the buff table gives it.
struct GhostBufferObj {
    GhostBufferType mType = GhostBufferType::加攻击;
    int level = 1;
    float mValue = 0.0f;

    bool operator==(const GhostBufferObj&) const = default;
};

}  // namespace hushvale
