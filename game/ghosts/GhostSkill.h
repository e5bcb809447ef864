#pragma once

namespace hushvale {

// The player's ghost's two skills: berserk (the left button) and shock (the right one).
enum class GhostSkill : int { Crazy, Shock };

// How far a skill's cooldown has run, in seconds of game time (a paused match holds it).
struct GhostSkillCooldown {
    float remaining = 0.0f;
    float total = 0.0f;  // the cooldown it started with; 0 before the first use

    bool IsReady() const { return remaining <= 0.0f; }
    // 1 just used, 0 ready: the fill of the button's mask.
    float Fill() const { return total > 0.0f ? remaining / total : 0.0f; }
};

}  // namespace hushvale
