#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"
#include "game/ghosts/GhostBufferObj.h"

namespace engine {
class Random;
}

namespace hushvale {

class GhostGraveObj;

// Drops graves of ghost equipment on the map during a ghost-mode endless match, on the
// schedule of the buff odds table: at each trigger second a grave of three random buffs whose
// levels are drawn by that row's odds, the last row again every minute. A grave lies for
// kGraveSeconds unless the player's ghost takes it first.
class GhostPropController final : public framework::SceneSingleton<GhostPropController> {
public:
    static constexpr std::string_view kGraveTemplate = "GhostBuffRes/GhostGraveObj";
    static constexpr int kBuffsPerGrave = 3;
    static constexpr int kGraveSeconds = 20;
    static constexpr int kTipSeconds = 3;
    static constexpr int kRepeatSeconds = 60;
    // The advertisement's grave: levels 3, 4 and 5 at 30 %, 40 % and 30 %.
    static constexpr std::array<float, 5> Ad_OddsConfig{0.0f, 0.0f, 0.3f, 0.4f, 0.3f};

    // The 1-based level the chances pick, each chance in whole percent; 1, logged, when
    // every chance is 0.
    static int processOddsHit(const std::vector<float>& chances, engine::Random& random);

    // The advertisement's reward: a grave of strong buffs at once. False, logged, when the
    // odds table has no rows.
    bool GenerateGhostPropNow();
    // The match is cleared: the schedule stops and every grave goes.
    void Clear();

    // Graves dropped this match and not yet gone.
    std::vector<GhostGraveObj*> Graves() const;
    int CurrentSecond() const { return currentSecond; }

protected:
    void OnInit() override;

private:
    engine::Routine StartGhostPropDrop();
    engine::Routine ExpireLater(engine::Handle<GhostGraveObj> grave);
    void OnAfterStartGame();
    std::vector<GhostBufferObj> DrawBuffs(const std::vector<float>& chances);
    GhostBufferObj TryGenerateGhostProp(int level);
    void GenerateGraveObj(const std::vector<GhostBufferObj>& buffs);

    int currentSecond = 0;
    std::vector<int> triggerTimes;
    int triggerIndex = 0;
    std::vector<engine::Handle<GhostGraveObj>> runtime_GhostGraveObjs;
    engine::RoutineId __StartGhostPropDrop_Routine = 0;
};

}  // namespace hushvale
