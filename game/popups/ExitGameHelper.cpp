/*
 * Holds or releases the time scale, joystick and map dragging around a popup, and leads the way
 * out to the main menu. Its helpers look up the match, joystick and engine without creating them,
 * and do nothing where one is absent.
 */
#include "game/popups/ExitGameHelper.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/JoyController.h"
#include "game/survivors/BaseCharactor.h"

namespace hushvale {
namespace {

constexpr float kPausedTimeScale = 0.0f;
constexpr float kRunningTimeScale = 1.0f;

void SetTimeScale(float scale) {
    if (engine::Engine* running = engine::Engine::Current()) running->time().SetTimeScale(scale);
}

void ShowJoystick(bool shown) {
    if (JoyController* joystick = JoyController::InstanceNotAutoCreate())
        joystick->gameObject().SetActive(shown);
}

const BaseCharactor* PlayersSurvivor() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineManCharactor() : nullptr;
}

// Only while the player's survivor holds a room: before that the camera follows it. The
// match camera is the one camera controller of the scene.
void SetMapDragOfRoomOwner(bool open) {
    const BaseCharactor* survivor = PlayersSurvivor();
    if (!survivor || !survivor->IsAttachRoom()) return;
    if (auto* camera = survivor->scene().FindObjectOfType<CameraController>()) camera->SetMapMove(open);
}

// Raised by the match controller whenever a match is cleared.
int MatchGeneration() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MatchGeneration() : 0;
}

}  // namespace

void ExitGameHelper::ExitGameBefore(bool pause) {
    if (pause) SetTimeScale(kPausedTimeScale);
    ShowJoystick(false);
    SetMapDragOfRoomOwner(false);
}

void ExitGameHelper::CancleExitGame() {
    // Set even if the popup never paused, so callers need not remember which kind of hold they
    // asked for.
    SetTimeScale(kRunningTimeScale);
    const BaseCharactor* survivor = PlayersSurvivor();
    // Joystick and dragging exclude each other: a survivor in a room gets only dragging, one
    // without a room only the joystick, and a dead one no joystick.
    if (survivor && !survivor->IsDeath() && !survivor->IsAttachRoom()) ShowJoystick(true);
    SetMapDragOfRoomOwner(true);
}

void ExitGameHelper::ExitGameAfter() {
    GameResponse::OnGameExitFast.Raise();
    BootWindows::Hide("Panel_Game");
    BootWindows::Show("Panel_Main");
}

// The generation is captured now and compared when the wrapper runs: wrapped at 3 and run at 4,
// the action is skipped. The action must not be empty, as it is called unchecked.
std::function<void()> ExitGameHelper::WhileSameMatch(std::function<void()> action) {
    return [generation = MatchGeneration(), action = std::move(action)] {
        if (MatchGeneration() == generation) action();
    };
}

}  // namespace hushvale
