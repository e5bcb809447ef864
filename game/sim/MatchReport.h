#pragma once

#include <cstdint>
#include <optional>

#include "game/sim/SimSettings.h"

namespace hushvale {

// One simulated match, as the simulator prints it. The figures are the player's side: the
// player's survivor and room, or in ghost mode the six computer survivors together.
struct MatchReport {
    int index = 0;  // from 1
    uint64_t seed = 0;
    SimMode mode = SimMode::Classic;
    int stage = 0;  // 0 outside a stage
    // None when the match was stopped undecided.
    std::optional<bool> playerWon;
    double seconds = 0.0;  // game time from the start to the end
    int coins = 0;         // match coins earned in total
    int props = 0;         // props built
    int doorDamage = 0;    // damage the doors took
    int ghostLevel = 0;    // the highest level a ghost reached: in ghost mode the player's
    int kills = 0;         // survivors killed
    // Wall-clock seconds from the start to the end, for the timing line only: no match line shows it.
    double playWallSeconds = 0.0;

    // "survivor" or "ghost": the side the player played.
    static const char* PlayerSide(SimMode mode) { return mode == SimMode::Ghost ? "ghost" : "survivor"; }

    // "survivors", "ghosts" or "none" (undecided).
    const char* Winner() const {
        if (!playerWon) return "none";
        const bool survivorsWon = mode == SimMode::Ghost ? !*playerWon : *playerWon;
        return survivorsWon ? "survivors" : "ghosts";
    }
};

}  // namespace hushvale
