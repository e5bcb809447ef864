#pragma once

#include <cstdint>

namespace hushvale {

// What a ghost-mode match earned, as the finish screen shows it.
struct GhostGameResult {
    int32_t killNumber = 0;    // survivors the player's ghost killed
    int32_t outputDamage = 0;  // damage it dealt
    int32_t takeDamage = 0;    // damage it took
    int32_t earnSpecial = 0;   // special coins, before any tripling
    bool isMvp = false;        // the match was won

    bool operator==(const GhostGameResult&) const = default;
};

}  // namespace hushvale
