#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "game/presentation/MapLimits.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace engine

namespace hushvale {

// Moves the orthographic match camera: it follows the character the player controls or,
// while map dragging is open during a match, lets the finger drag the map; either way the
// view stays inside the level's limits. It also frames the view zone (ViewCheckController).
class CameraController final : public engine::Component {
public:
    // The match camera with its view zone.
    static constexpr std::string_view kTemplatePath = "LevelRes/MatchCamera";

    static void Register(engine::ComponentRegistry& registry);

    // Set by the rooms and popups: true lets the finger drag the map and stops following.
    bool openMapMove = false;

    void UpdateLockViewCharactor(engine::Transform& target);
    void SetMapMove(bool open) { openMapMove = open; }
    // Stops following, opens dragging and forgets the character.
    void ReleaseLockView();
    // Centres the view on `pos` (clamped), only while dragging is open.
    void UpdatePos(engine::Vector2 pos);
    // The limits become the level's (MapLimits::OfLevel), the top raised by the HUD's margin; a
    // level without tiles keeps them.
    void FitToLevel(const engine::GameObject& level);
    void SetMapLimits(const MapLimits& limits) { m_limits = limits; }

    const MapLimits& Limits() const { return m_limits; }
    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    engine::GameObject* Charactor() const { return charactor.Get(); }
    // Half the view's height and width in units.
    float CameraHeight() const { return cameraHeight; }
    float CameraWidth() const { return cameraWidth; }
    bool IsAIGhostView() const { return isAIGhostView; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The clamped position; z is kept.
    void UpdatePos(engine::Vector3 position);
    // Half sizes from the camera and the screen's present shape, and the view zone on them.
    void RefreshView();
    void FollowCharactor();
    void DragMap();
    void SubscribeMatch();
    void FitToCurrentLevel();

    engine::Handle<engine::GameObject> charactor;
    engine::Handle<engine::Camera> mainCamera;
    MapLimits m_limits = MapLimits::Unbounded();
    // Units the view may rise above the level's top edge, so the top rooms show below the match
    // screen's top bar (its coins and heads) instead of under it.
    float hudTopMargin = 0.0f;
    float cameraHeight = 0.0f;
    float cameraWidth = 0.0f;
    bool isAIGhostView = false;
    engine::Vector3 lastTouch;
    // A match runs from OnBeforeStartGame until it is over or left.
    bool m_isMatchRunning = false;
};

}  // namespace hushvale
