#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/GameEnums.h"

namespace engine {
class Engine;
}

namespace hushvale {

// How the autoplayer plays the player's ghost: when it goes back to recover, how far it goes
// for a grave, when it fires its skills and which cards it takes. Authored as
// "Config/GhostAutoPlayerPlan" (docs/balance.md).
struct GhostAutoPlan {
    static constexpr std::string_view kResourcePath = "Config/GhostAutoPlayerPlan";

    double thinkSeconds = 0.5;   // between two decisions
    float retreatBelow = 0.3f;   // share of blood at which it walks back to a recovery zone
    float recoverTo = 1.0f;      // share of blood at which it leaves the zone again
    double graveDetour = 12.0;   // the longest walk, in units, it takes for a grave
    float berserkDoorBelow = 1.0f;  // berserk at a door whose blood is below this share; 0: never
    int shockFromLaunchers = 1;  // shock once this many brooms are in range; 0: never
    // The card it takes: the highest level, and of equal levels the kind first in this list.
    std::vector<GhostBufferType> cardPreference;

    static std::optional<GhostAutoPlan> Parse(std::string_view text, std::string& error);
    static std::optional<GhostAutoPlan> Load(engine::Engine& engine, std::string& error);
};

}  // namespace hushvale
