#pragma once

#include <cstdint>

namespace hushvale {

// What a survivor match earned, as the finish screen shows it.
struct ManGameResult {
    int32_t coin = 0;          // match coins the player's survivor gained in total
    int32_t outputDamage = 0;  // damage the player's room dealt to ghosts
    int32_t takeDamage = 0;    // damage the player's door took
    int32_t earnSpecial = 0;   // special coins, before any tripling
    bool isMvp = false;        // the player's room dealt at least as much as all AI rooms together

    bool operator==(const ManGameResult&) const = default;
};

}  // namespace hushvale
