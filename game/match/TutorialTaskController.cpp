/*
 * Runs the tutorial as a loop of showing a task, noticing that it is done, waiting for its award
 * to be collected and moving on. Init starts the loop for a match, build events drive the check,
 * and the award click pays and advances. `tutorialRecord` holds the tasks done in this match,
 * while the save remembers paid awards and the finished tutorial across matches.
 * `isCurrentAwardGot` is false while a done task waits, which holds back further checks.
 */
#include "game/match/TutorialTaskController.h"

#include <algorithm>

#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/TaskConfig.h"
#include "game/economy/BuildController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/menus/MenuServices.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

// The task with this id is judged by whether the survivor has a room, not by counting props.
constexpr int kTakeARoomTask = 1;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void TutorialTaskController::Awake() {
    // The connection is kept so that the watch on builds can be cut once the tutorial is over.
    m_buildWatch = GameResponse::OnBuildOrUpgradeFinished.Subscribe([this] { OnBuildOrUpgradeFinished(); });
    GameResponse::OnUserClickGotTutorialAward.Subscribe(*this, [this] { OnTaskAwardGot(); });
}

void TutorialTaskController::Init() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    // Without a match the handle is null, and IsDone then answers false for every task.
    mainCharactor = match ? match->MineManCharactor() : nullptr;
    tutorialRecord.clear();
    // A task left waiting for its award in the last match starts over like the others.
    mCurrentTaskConfig = nullptr;
    isCurrentAwardGot = true;
    const GameData* save = MenuServices::SaveData();
    // A missing save is treated like a finished tutorial: the task display is told to hide.
    if (save && !save->isFinishedTutorial) {
        CheckNextTutorial();
    } else {
        GameResponse::OnTutorialTaskNeedShow.Raise(false);
    }
}

bool TutorialTaskController::CheckNextTutorial() {
    const ConfigController* config = ConfigController::Instance();
    if (config) {
        for (const TutorialTaskConfig& task : config->GetAllTutorialTask()) {
            if (Contains(tutorialRecord, task.taskID)) continue;
            // Set before the event is raised, so a listener that asks CurrentTask gets the task
            // being shown.
            mCurrentTaskConfig = &task;
            GameResponse::OnCurrentTutorialShow.Raise(task);
            return true;
        }
    }
    isFinished = true;
    // From here on, builds no longer reach this component.
    m_buildWatch.Disconnect();
    if (GameData* save = MenuServices::SaveData()) save->isFinishedTutorial = true;
    MenuServices::Save();  // kept at once: a quit later loses none of it
    GameResponse::OnTutorialTaskNeedShow.Raise(false);
    GameResponse::OnUserAllTutorialFinished.Raise();
    return false;
}

// A prop goal is met when the builder's count reaches the goal's number: with a number of 2, one
// prop leaves the task open and two or more complete it. A missing survivor, room or builder means
// not done.
bool TutorialTaskController::IsDone(const TutorialTaskConfig& task) const {
    const BaseCharactor* survivor = mainCharactor.Get();
    if (!survivor) return false;
    if (task.taskID == kTakeARoomTask) return survivor->IsAttachRoom();
    const RoomController* room = survivor->AttachRoomCtr();
    const BuildController* builder = room ? room->RoomBuildController() : nullptr;
    const SingleTutorialTaskConfig& goal = task.singleTutorial;
    return builder && builder->FindPropNumberInRoom(goal.PropName.name, goal.targetLevel) >= goal.number;
}

void TutorialTaskController::CheckCurrentFinished() {
    if (!mCurrentTaskConfig || !IsDone(*mCurrentTaskConfig)) return;
    // Set before the event is raised, so listeners already see the award as waiting.
    isCurrentAwardGot = false;
    // The method is public and may run again for the same task; the test keeps each id in the
    // record once.
    if (!Contains(tutorialRecord, mCurrentTaskConfig->taskID)) tutorialRecord.push_back(mCurrentTaskConfig->taskID);
    GameResponse::OnUserTutorialFinished.Raise();
}

void TutorialTaskController::OnBuildOrUpgradeFinished() {
    // While an award waits, more building must not finish the same task again and raise its event
    // twice.
    if (isCurrentAwardGot) CheckCurrentFinished();
}

void TutorialTaskController::OnTaskAwardGot() {
    const TutorialTaskConfig* task = mCurrentTaskConfig;
    if (!task) return;
    GameData* save = MenuServices::SaveData();
    // A task repeated in a later match skips the payment but still moves on to the next task.
    if (save && !save->IsTutorialAwardGot(task->taskID)) {
        save->SetTutorialAwardRecord(task->taskID);
        const int award = task->singleTutorial.specialCoin;
        if (award > 0) {
            save->AddSpecilCoin(award);
            GameResponse::OnUserGotTutorialAwardSucceed.Raise(award);
            GameResponse::OnUserCoinChange.Raise(save->SpecialCoin, save->GhostCoin);
        }
        MenuServices::Save();
    }
    // Cleared before the next search, so CurrentTask is null if no task is left.
    mCurrentTaskConfig = nullptr;
    isCurrentAwardGot = true;
    if (CheckNextTutorial()) {
        // The next goal may already be met by props built earlier. Without this check the task
        // would stay open until another build event came.
        CheckCurrentFinished();
    } else {
        GameResponse::OnTutorialTaskNeedShow.Raise(false);
    }
}

}  // namespace hushvale
