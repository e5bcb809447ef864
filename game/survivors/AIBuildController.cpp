/*
 * Builds up a computer survivor's room in two phases, each a routine that acts and then waits. The
 * task phase picks at random among the open tasks that can be done now and uses them up; it ends
 * when the room passes IsReadyForRandomBuild. The random phase then upgrades or builds whatever
 * the room can afford. Both go through the same BuildController, so Init has to bind a room before
 * StartBuild is of use.
 */
#include "game/survivors/AIBuildController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Wait.h"
#include "game/data/ConfigController.h"
#include "game/data/PropConfig.h"
#include "game/data/TaskConfig.h"
#include "game/economy/BuildController.h"
#include "game/match/GameMain.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

// What the room must hold before the plan gives way to free building.
constexpr std::string_view kBed = "1默认小床";
constexpr int kBedLevelForRandom = 5;
constexpr std::string_view kDoor = "1铁门1";
constexpr int kDoorLevelForRandom = 6;
constexpr std::string_view kGameConsole = "1发霉游戏机";
constexpr int kGameConsolesForRandom = 2;
constexpr std::string_view kMine = "1铜矿";
constexpr int kMinesForRandom = 1;

// Shares of the room's places that free building may fill with one kind of prop.
constexpr float kProducerShare = 0.1f;
// Shares are taken of all the room's places, not of the filled ones.
constexpr float kBroomShare = 0.2f;
constexpr float kRepairBenchShare = 0.1f;
constexpr int kMostRepairBenches = 4;

// Log label of the room; 0 stands for no room.
std::string RoomText(const RoomController* room) {
    return "房间" + std::to_string(room ? room->RoomId : 0);
}

}  // namespace

void AIBuildController::Init(RoomController& room) {
    mRoomCtr = &room;
    // A second Init keeps the component and only binds it to the new room.
    if (!mBuildController) mBuildController = gameObject().AddComponent<BuildController>();
    mBuildController->Init(room);
    const ConfigController& config = *ConfigController::Instance();
    mTotalOneLevelProps = config.AllOneLevelProps;
    // LoadTasks sets the flag too, so a list loaded by hand before Init is not replaced by the
    // configured one.
    if (!m_tasksLoaded) LoadTasks(config.GetAllAIBuildTask());
}

void AIBuildController::LoadTasks(const std::vector<AITaskConfig>& tasks) {
    m_tasksLoaded = true;
    m_allUnfinishedAITask.clear();
    m_allUnfinishedATTaskCount.clear();
    for (const AITaskConfig& task : tasks) {
        m_allUnfinishedAITask.push_back(&task);
        // List and counts are keyed by the record's address, so two records with equal contents
        // remain separate tasks.
        m_allUnfinishedATTaskCount[&task] = task.taskCount;
    }
}

BuildController* AIBuildController::RoomBuildController() const {
    return mBuildController.Get();
}

void AIBuildController::StartBuild() {
    // Without this a second StartBuild would leave two loops building side by side. The phase flag
    // is kept, so a restart goes on in the phase already reached.
    StopAllRoutines();
    StartRoutine(m_randomPhase ? RandomPhase() : TaskPhase());
}

void AIBuildController::StopBuild() {
    StopAllRoutines();
}

int AIBuildController::RandomIndex(size_t count) {
    // Callers make sure the list is not empty, as the result is used as an index straight away.
    return engine().random().Range(0, static_cast<int>(count));
}

int AIBuildController::CountInRoom(std::string_view propName, int lowLevel) const {
    const BuildController* build = mBuildController.Get();
    return build ? build->FindPropNumberInRoom(propName, lowLevel) : 0;
}

// ---- The task phase ----------------------------------------------------------------------

engine::Routine AIBuildController::TaskPhase() {
    for (;;) {
        // Acts before it asks, so the step that completes the room leads into the random phase
        // without another wait. Running out of tasks does not end the phase; only the room's state
        // does.
        DoEnableAITask();
        if (IsReadyForRandomBuild()) break;
        co_yield engine::Wait::Seconds(kBuildSeconds);
    }
    // Set before the new routine starts, so that StopBuild followed by StartBuild resumes random
    // building.
    m_randomPhase = true;
    StartRoutine(RandomPhase());
}

bool AIBuildController::IsReadyForRandomBuild() const {
    // Either one is enough: with the mine and both consoles in place, a bed at level 4 is no
    // obstacle if the door has reached level 6.
    const bool strongRoom =
        CountInRoom(kBed, kBedLevelForRandom) > 0 || CountInRoom(kDoor, kDoorLevelForRandom) > 0;
    return CountInRoom(kMine) >= kMinesForRandom && strongRoom &&
           CountInRoom(kGameConsole) >= kGameConsolesForRandom;
}

bool AIBuildController::IsDoable(const AITaskConfig& task) {
    BuildController& build = *mBuildController;
    const std::string& name = task.GetPropName();
    if (task.isBuildTask()) return build.CheckCondition(name, 1);
    if (task.IsUpgradeTask()) {
        // For a task from level 2 to 3 the room needs the prop at level 2 and must meet the
        // condition for level 3.
        return build.FindPropInRoom(name, task.beginLevel) && build.CheckCondition(name, task.targetLevel);
    }
    // A record that is neither kind is never chosen, so it stays open and is logged at each step.
    engine::Log::Error(name + "任务不满足配置条件 开始等级" + std::to_string(task.beginLevel) + " 目标等级" +
                       std::to_string(task.targetLevel));
    return false;
}

void AIBuildController::DoEnableAITask() {
    if (!mBuildController) return;
    m_canDoAITask.clear();
    for (const AITaskConfig* task : m_allUnfinishedAITask) {
        if (IsDoable(*task)) m_canDoAITask.push_back(task);
    }
    if (m_canDoAITask.empty()) return;
    // Refers to the configuration record, not to a list entry, so it stays valid when the next
    // call erases the task from the open list.
    const AITaskConfig& task = *m_canDoAITask[RandomIndex(m_canDoAITask.size())];
    // A use is taken even when the room cannot carry the task out.
    CheckShoulRemoveEnableTask(task);
    DoTask(task);
}

// Upgrades of the plan are free: being able to afford them is enough.
void AIBuildController::DoTask(const AITaskConfig& task) {
    BuildController& build = *mBuildController;
    const std::string& name = task.GetPropName();
    if (task.isBuildTask()) {
        // Without an empty place nothing is built, though the use has been taken.
        if (UpLevelPlaceObj* place = build.FindEmptyPlace()) build.BuildPropInRoom(*place, name);
        return;
    }
    RoomPropsObj* prop = build.FindPropInRoom(name, task.beginLevel);
    if (!prop) {
        engine::Log::Warning("没有找到" + name + "的升级位");
        return;
    }
    if (!prop->UpLevel(task.targetLevel)) {
        engine::Log::Error(RoomText(mRoomCtr.Get()) + "的道具名为" + name + "升级错误或者满级了");
    }
}

bool AIBuildController::CheckShoulRemoveEnableTask(const AITaskConfig& task) {
    const auto count = m_allUnfinishedATTaskCount.find(&task);
    // With a count of 3, the first two calls leave 2 and then 1 and return false; the third
    // removes the task and returns true. A count of 1 or less is used up by the first call.
    if (count != m_allUnfinishedATTaskCount.end() && count->second > 1) {
        --count->second;
        return false;
    }
    std::erase(m_allUnfinishedAITask, &task);
    m_allUnfinishedATTaskCount.erase(&task);
    return true;
}

// ---- The random phase --------------------------------------------------------------------

engine::Routine AIBuildController::RandomPhase() {
    // Has no end of its own; it runs until the routines are stopped.
    for (;;) {
        StartRandomBuild();
        co_yield engine::Wait::Seconds(kBuildSeconds);
    }
}

bool AIBuildController::IsUnderCap(const PropConfig& prop) const {
    const int inRoom = CountInRoom(prop.Key());
    // Special props are limited to one per room, whatever its size.
    if (GameMain::IsSpecialProp(prop.propType)) return inRoom == 0;
    const int places = mBuildController->GetTotalPlaceNumber();
    // A room without places counts as full, which shuts out the kinds capped by share. The casts
    // keep the division from being cut to whole numbers.
    const float share = places > 0 ? static_cast<float>(inRoom) / static_cast<float>(places) : 1.0f;
    switch (prop.propType) {
        case PropType::游戏机:
        case PropType::铜矿:
            // The share is the one before building. With 20 places, one prop gives 0.05 and allows
            // another, two give 0.1 and stop it; a room of 5 places stops at one.
            return share < kProducerShare;
        case PropType::扫把:
            return share < kBroomShare;
        case PropType::维修台:
            return inRoom <= kMostRepairBenches && share < kRepairBenchShare;
        default:
            return true;
    }
}

void AIBuildController::CollectBuildableProps() {
    mCanBuildProps.clear();
    for (const PropConfig* prop : mTotalOneLevelProps) {
        // Doors and beds are never put up by free building.
        if (prop->propType == PropType::铁门 || prop->propType == PropType::小床) continue;
        if (IsUnderCap(*prop) && mBuildController->CheckCondition(prop->Key(), 1))
            mCanBuildProps.push_back(prop);
    }
}

// A prop at its top level has no next record to afford; it is passed over without asking.
void AIBuildController::CollectUpgradablePlaces() {
    mCanUpgradePlace.clear();
    const ConfigController& config = *ConfigController::Instance();
    for (const auto& [cell, handle] : mBuildController->FillPlaceObj()) {
        UpLevelPlaceObj* place = handle.Get();
        // Places whose handle is empty or that carry no prop are passed over.
        const RoomPropsObj* prop = place ? place->TargetProp() : nullptr;
        if (!prop || !config.GetSinglePropConfig(prop->PropName(), prop->Level() + 1)) continue;
        if (mBuildController->CheckCondition(prop->PropName(), prop->Level() + 1))
            mCanUpgradePlace.push_back(place);
    }
}

bool AIBuildController::StartRandomBuild() {
    BuildIndex = 0;
    if (!mBuildController) return true;
    BuildController& build = *mBuildController;
    CollectBuildableProps();
    CollectUpgradablePlaces();
    const std::string room = RoomText(mRoomCtr.Get());
    // Upgrades come first: while one can be afforded, nothing new is built.
    if (!mCanUpgradePlace.empty()) {
        BuildIndex = RandomIndex(mCanUpgradePlace.size());
        UpLevelPlaceObj& place = *mCanUpgradePlace[BuildIndex];
        // A copy, so the name does not depend on the prop that the upgrade is about to change.
        const std::string name = place.TargetProp()->PropName();
        build.UpLevelPropInRoom(place, name, false);
        return true;
    }
    if (!mCanBuildProps.empty()) {
        BuildIndex = RandomIndex(mCanBuildProps.size());
        // With no empty place the step falls through to the log line below and changes nothing.
        if (UpLevelPlaceObj* place = build.FindEmptyPlace()) {
            const std::string& name = mCanBuildProps[BuildIndex]->Key();
            engine::Log::Info(room + "  AI执行了建造任务 " + name);
            build.BuildPropInRoom(*place, name);
            return true;
        }
    }
    engine::Log::Info(room + "  AI执行了 无建筑可升级");
    return true;
}

}  // namespace hushvale
