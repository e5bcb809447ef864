/*
 * Moves the match camera in one of two ways, chosen by openMapMove: dragging in Update or
 * following in LateUpdate. Both end in the private UpdatePos, which clamps to the level's limits
 * using the view's half sizes. Match events turn dragging on and off and refit the limits once a
 * level stands. LateUpdate finishes by passing the final view to ViewCheckController.
 */
#include "game/presentation/CameraController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/match/GameResponse.h"
#include "game/presentation/ViewCheckController.h"
#include "game/world/LevelInfo.h"

namespace hushvale {
namespace {

// False also for an object that is no ghost at all.
bool IsComputerGhost(const engine::GameObject& object) {
    const auto* ghost = object.GetComponent<BaseGhostController>();
    return ghost && !ghost->IsMine();
}

}  // namespace

void CameraController::Register(engine::ComponentRegistry& registry) {
    registry.Register<CameraController>("CameraController")
        .Field("mainCamera", &CameraController::mainCamera)
        .Field("hudTopMargin", &CameraController::hudTopMargin);
}

void CameraController::Awake() {
    // A camera set in the template wins; the one on this object is the fallback.
    if (!mainCamera.Get()) mainCamera = GetComponent<engine::Camera>();
    if (!mainCamera.Get())
        engine::Log::Error(gameObject().name() + ": CameraController has no camera to move");
    RefreshView();
    SubscribeMatch();
}

void CameraController::Start() {
    RefreshView();
}

void CameraController::SubscribeMatch() {
    // The flag is cleared before the match begins, so a character locked on from then on decides
    // it afresh.
    GameResponse::OnBeforeStartGame.Subscribe(*this, [this] {
        isAIGhostView = false;
        m_isMatchRunning = true;
    });
    // The level stands and the characters are placed by then, before this frame's follow.
    GameResponse::OnAfterStartGame.Subscribe(*this, [this] { FitToCurrentLevel(); });
    // Only dragging depends on this flag; following a character goes on after the match.
    GameResponse::OnGameOver.Subscribe(*this, [this](bool) { m_isMatchRunning = false; });
    GameResponse::OnGameExit.Subscribe(*this, [this] { m_isMatchRunning = false; });
    GameResponse::OnGameExitFast.Subscribe(*this, [this] { m_isMatchRunning = false; });
}

// Leaves openMapMove as it is: while dragging is open, the new character is followed only once it
// closes.
void CameraController::UpdateLockViewCharactor(engine::Transform& target) {
    charactor = &target.gameObject();
    isAIGhostView = IsComputerGhost(target.gameObject());
}

void CameraController::ReleaseLockView() {
    openMapMove = true;
    charactor = nullptr;
}

void CameraController::UpdatePos(engine::Vector2 pos) {
    // While following, a jump would be undone by the next LateUpdate, so it is refused.
    if (!openMapMove) return;
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    UpdatePos(engine::Vector3(pos.x, pos.y, camera->transform().position().z));
}

void CameraController::UpdatePos(engine::Vector3 position) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // The half sizes go along because the limits bound the view's edges, not just its centre.
    camera->transform().SetPosition(m_limits.Clamp(position, {cameraWidth, cameraHeight}));
}

void CameraController::FitToLevel(const engine::GameObject& level) {
    if (const std::optional<MapLimits> limits = MapLimits::OfLevel(level)) {
        m_limits = *limits;
        // Added to freshly measured limits, so fitting again never stacks the margin. SetMapLimits
        // takes its limits as given, without it.
        m_limits.TopLimit += hudTopMargin;
    } else {
        engine::Log::Warning(level.name() + ": no tile layer to take the camera's limits from; kept them");
    }
}

void CameraController::FitToCurrentLevel() {
    if (const LevelInfo* level = scene().FindObjectOfType<LevelInfo>()) FitToLevel(level->gameObject());
}

void CameraController::Update() {
    if (m_isMatchRunning && openMapMove) DragMap();
}

void CameraController::LateUpdate() {
    // Comes first because the clamp and the view zone below both use the half sizes, which change
    // with the window's shape.
    RefreshView();
    if (!openMapMove) FollowCharactor();
    // Runs after the follow, so the zone is framed where the camera ends up this frame.
    if (const engine::Camera* camera = mainCamera.Get()) {
        if (ViewCheckController* view = ViewCheckController::Instance())
            view->Frame(camera->transform().position(), {cameraWidth, cameraHeight});
    }
}

void CameraController::RefreshView() {
    const engine::Camera* camera = mainCamera.Get();
    // A screen of no height would divide by zero; the last sizes are kept instead.
    if (!camera || engine::Screen::height() <= 0) return;
    cameraHeight = camera->orthographicSize();
    // A half height of 5 on a 1920 by 1080 screen gives a half width of 5 * 1920 / 1080, about
    // 8.9.
    cameraWidth = cameraHeight * static_cast<float>(engine::Screen::width()) /
                  static_cast<float>(engine::Screen::height());
}

void CameraController::FollowCharactor() {
    const engine::GameObject* followed = charactor.Get();
    const engine::Camera* camera = mainCamera.Get();
    if (!followed || !camera) return;
    const engine::Vector3 target = followed->transform().position();
    UpdatePos(engine::Vector3(target.x, target.y, camera->transform().position().z));
}

// The map follows the finger: the camera moves against the pointer's world motion.
void CameraController::DragMap() {
    const engine::Camera* camera = mainCamera.Get();
    const auto& touches = engine::Input::Of(engine()).touches();
    if (!camera || touches.empty()) return;
    const engine::Touch& pointer = touches.front();
    switch (pointer.phase) {
        case engine::TouchPhase::Began:
            // Only records the start, so the map does not jump from where the previous touch
            // ended.
            lastTouch = engine::Vector3(pointer.position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: {
            const engine::Vector3 now = camera->ScreenToWorld(pointer.position);
            // Both points are converted with the camera where it stands now. That is why lastTouch
            // is kept in screen coordinates: a stored world point would be out of date once the
            // camera had moved.
            const engine::Vector3 before = camera->ScreenToWorld(lastTouch.xy());
            // A finger moving 2 units right moves the camera 2 units left, up to the limits; a
            // still finger gives no motion.
            UpdatePos(camera->transform().position() - (now - before));
            lastTouch = engine::Vector3(pointer.position);
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            break;
    }
}

}  // namespace hushvale
