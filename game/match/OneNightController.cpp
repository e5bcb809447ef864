/*
 * Starts a numbered stage and answers questions about it afterwards. StartOneNightLevel looks the
 * stage up, copies it into the controller and then switches from the menu windows to matchmaking.
 * Later lookups such as GetGhostDifficulty read that copy and not the configuration.
 */
#include "game/match/OneNightController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/match/MatchInfo.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/menus/Panel_Stage.h"

namespace hushvale {

// The ghost count is clamped to the roster: a stage listing no ghosts counts as 1, one listing
// eight counts as 6. The result tells whether the stage was taken; it is true even when no window
// manager could show the screen.
bool OneNightController::StartOneNightLevel(int levelID) {
    const ConfigController* config = ConfigController::Instance();
    const Stage* stage = config ? config->GetStage(levelID) : nullptr;
    if (!stage) {
        engine::Log::Error("stage " + std::to_string(levelID) + ": no such stage; it is not started");
        return false;
    }
    // Nothing is written before the lookup has succeeded, so a refused number leaves the previous
    // stage in force.
    m_currentLvID = levelID;
    m_currentStage = *stage;
    // Every ghost needs one of the roster's ghost places.
    m_ghostNum = std::clamp(static_cast<int>(stage->ghostInfos.size()), kMinGhostNum, MatchInfo::kPlaceCount);
    OpenMatchmaking();
    return true;
}

GhostAILevel OneNightController::GetGhostDifficulty(int charactorID) const {
    if (!m_currentStage) return GhostAILevel::LevelLow;
    const auto& ghosts = m_currentStage->ghostInfos;
    // The first entry with the id decides if a stage lists it twice.
    const auto found = std::find_if(ghosts.begin(), ghosts.end(), [charactorID](const StageGhostInfo& ghost) {
        return ghost.charactorID == charactorID;
    });
    return found == ghosts.end() ? GhostAILevel::LevelLow : found->difficulty;
}

void OneNightController::OpenMatchmaking() {
    framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) {
        engine::Log::Error("no window manager; the matchmaking screen is not shown");
        return;
    }
    ui->HideWindow<Panel_Main>(true);
    ui->HideWindow<Panel_Stage>(true);
    ui->ShowWindow<Panel_Match>();
}

}  // namespace hushvale
