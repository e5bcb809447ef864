/*
 * Gathers the joystick's move notifications into one pending step and lands it on the next physics
 * step, held to walkable ground. Awake hooks up the notifications; OnUserMove only adds to the
 * step, and FixedUpdate alone moves the transform, through WalkableStep::Clamp. The newMove flag
 * ties the two together: it is set with each added stride and cleared when the step lands or the
 * survivor is disabled.
 */
#include "game/survivors/MainCharactorController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/NavigationService.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/match/GameResponse.h"
#include "game/survivors/WalkableStep.h"
#include "game/world/RoomController.h"

namespace hushvale {

void MainCharactorController::Register(engine::ComponentRegistry& registry) {
    registry.Register<MainCharactorController>("MainCharactorController")
        .Field("Charactor_Speed", &MainCharactorController::Charactor_Speed);
}

void MainCharactorController::Awake() {
    BaseCharactor::Awake();
    GameResponse::OnUserMove.Subscribe(*this, [this](float h, float v) { OnUserMove(h, v); });
    GameResponse::OnUserBeginMove.Subscribe(*this, [this] { OnUserBeginMove(); });
    GameResponse::OnUserEndMove.Subscribe(*this, [this] { OnUserEndMove(); });
}

void MainCharactorController::OnUserBeginMove() {
    if (gameObject().activeInHierarchy()) PlayRun();
}

void MainCharactorController::OnUserEndMove() {
    if (gameObject().activeInHierarchy()) PlayIdle();
}

// Frames without a physics step add up, so the survivor's pace does not depend on the frame rate.
void MainCharactorController::OnUserMove(float h, float v) {
    if (!gameObject().activeInHierarchy()) return;
    // At speed 2.5 a full push over a 0.02 second frame adds 0.05 units; four such frames before a
    // physics step land together as 0.2.
    const float stride = time().deltaTime() * Charactor_Speed;
    m_pendingStep += engine::Vector3{h * stride, v * stride, 0.0f};
    newMove = true;
    SetFlipX(h > 0.0f ? 1.0f : -1.0f);
}

void MainCharactorController::FixedUpdate() {
    if (!newMove) return;
    // Cleared along with the step, so a further physics step in the same frame finds nothing to
    // land twice.
    newMove = false;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = from + m_pendingStep;
    m_pendingStep = {};
    transform().SetPosition(WalkableStep::Clamp(engine::NavigationService::Of(engine()), from, to,
                                                engine::kNavDefaultAgentRadius, [this] { return RoomController::OpenDoorsIn(scene()); }));
}

// A step heard before the survivor was hidden does not land when it comes back.
void MainCharactorController::OnDisable() {
    BaseCharactor::OnDisable();
    newMove = false;
    m_pendingStep = {};
}

}  // namespace hushvale
