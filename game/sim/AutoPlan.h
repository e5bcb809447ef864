#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace hushvale {

// What the autoplayer builds, in which order, when it upgrades and when it repairs its door.
// Authored as "Config/AutoPlayerPlan" (docs/balance.md).
struct AutoPlan {
    static constexpr std::string_view kResourcePath = "Config/AutoPlayerPlan";

    struct Step {
        enum class Kind { Build, Upgrade };
        Kind kind = Kind::Build;
        std::string prop;  // the prop's configuration key
        int toLevel = 1;   // Upgrade: raise the props of this key, lowest first, until all reach it
    };

    double thinkSeconds = 1.0;  // between two decisions
    float repairDoorBelow = 0.5f;  // tap repair when the door's blood falls below this share
    double repairCooldownSeconds = 20.0;  // the repair button's cooldown
    std::vector<Step> steps;
    // Once the steps are done: each decision raises the first of these that can be raised.
    std::vector<std::string> keepUpgrading;

    // Nothing, with `error` saying where, for text that is no valid plan.
    static std::optional<AutoPlan> Parse(std::string_view text, std::string& error);
    // The shipped plan, through the run's resources.
    static std::optional<AutoPlan> Load(engine::Engine& engine, std::string& error);
};

}  // namespace hushvale
