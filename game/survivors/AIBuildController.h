#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace hushvale {

class BuildController;
class RoomController;
class UpLevelPlaceObj;
struct AITaskConfig;
struct PropConfig;

// A computer survivor's building: first a configured task list, then, once the room has a
// basic economy and defence, free random building within caps. Acts every ten seconds.
class AIBuildController final : public engine::Component {
public:
    static constexpr float kBuildSeconds = 10.0f;

    // Adds and binds the room's build controller and, the first time, loads the configured tasks.
    void Init(RoomController& room);
    // Replaces the open tasks; the records must outlive the controller.
    void LoadTasks(const std::vector<AITaskConfig>& tasks);
    void StartBuild();
    void StopBuild();
    BuildController* RoomBuildController() const;

    // One step of the task phase: one affordable open task, chosen at random.
    void DoEnableAITask();
    // One step of the random phase: an affordable upgrade if there is one, else a build
    // within the caps. Always true.
    bool StartRandomBuild();
    // Takes one use of the task; true when it is used up (and no longer open).
    bool CheckShoulRemoveEnableTask(const AITaskConfig& task);
    // The room has a mine, two game consoles, and a bed at level 5 or a door at level 6.
    bool IsReadyForRandomBuild() const;
    bool IsRandomPhase() const { return m_randomPhase; }
    const std::vector<const AITaskConfig*>& UnfinishedTasks() const { return m_allUnfinishedAITask; }

private:
    engine::Routine TaskPhase();
    engine::Routine RandomPhase();
    bool IsDoable(const AITaskConfig& task);
    void DoTask(const AITaskConfig& task);
    bool IsUnderCap(const PropConfig& prop) const;
    void CollectBuildableProps();
    void CollectUpgradablePlaces();
    int CountInRoom(std::string_view propName, int lowLevel = 0) const;
    int RandomIndex(size_t count);

    engine::Handle<RoomController> mRoomCtr;
    engine::Handle<BuildController> mBuildController;
    // Configuration records live in ConfigController for the whole run.
    std::vector<const PropConfig*> mTotalOneLevelProps;
    std::vector<const PropConfig*> mCanBuildProps;
    std::vector<engine::Handle<UpLevelPlaceObj>> mCanUpgradePlace;
    int BuildIndex = 0;
    std::vector<const AITaskConfig*> m_canDoAITask;
    std::vector<const AITaskConfig*> m_allUnfinishedAITask;
    std::unordered_map<const AITaskConfig*, int> m_allUnfinishedATTaskCount;
    bool m_tasksLoaded = false;
    bool m_randomPhase = false;
};

}  // namespace hushvale
