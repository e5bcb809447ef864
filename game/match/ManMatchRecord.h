#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace hushvale {

// What a survivor match left behind, gathered by the match controller when it ends.
struct ManMatchRecord {
    // The room the player's survivor held.
    struct HeldRoom {
        int32_t totalGhostHurtRecord = 0;  // damage the room dealt to ghosts
        float totalDoorHurtRecord = 0.0f;  // damage its door took
    };

    float elapsedSeconds = 0.0f;  // now minus the match's start; negative when the clock was reset
    int32_t totalBuild = 0;       // props bought minus props removed by the player
    int32_t totalCoin = 0;        // match coins the player's survivor gained in total
    bool isKillGhost = false;     // the player's room killed a ghost
    // None when the player's survivor is absent or held no room.
    std::optional<HeldRoom> playerRoom;
    // totalGhostHurtRecord of every room an AI survivor held.
    std::vector<int32_t> aiRoomGhostHurtRecords;
};

}  // namespace hushvale
