#pragma once

#include <optional>

#include "framework/core/SceneSingleton.h"
#include "game/data/MetaConfigs.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// Holds the numbered stage being played: the last one started, until another is
// started. Kept across scene loads with the other managers.
class OneNightController final : public framework::SceneSingleton<OneNightController> {
public:
    static constexpr int kMinGhostNum = 1;

    // Takes the stage from the configuration and opens the matchmaking screen. A stage
    // number the table lacks is refused with a logged reason and changes nothing.
    bool StartOneNightLevel(int levelID);
    // The strength the current stage gives the ghost with that roster id; LevelLow
    // without a stage or when the stage does not list it.
    GhostAILevel GetGhostDifficulty(int charactorID) const;

    // 0 before any stage was started.
    int CurrentLvID() const { return m_currentLvID; }
    // Null before any stage was started. A copy: it never dangles into the configuration.
    const Stage* CurrentStage() const { return m_currentStage ? &*m_currentStage : nullptr; }
    // Ghosts in the current stage, 1 to 6; 0 before any stage was started.
    int GhostNum() const { return m_ghostNum; }

private:
    static void OpenMatchmaking();

    int m_currentLvID = 0;
    std::optional<Stage> m_currentStage;
    int m_ghostNum = 0;
};

}  // namespace hushvale
