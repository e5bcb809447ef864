#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"  // the handle needs it complete

namespace engine {
class CircleCollider2D;
class ComponentRegistry;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

class RoomController;

// The passage marker in a room's door-way cell. While the local player's survivor stands
// in its area it offers an open or a close button for the room's door. The buttons sit
// in a holder of their own, so a pause hides them and nothing else.
class DoorWayObj final : public engine::Component {
public:
    static constexpr float kTriggerRadiusFactor = 3.0f;  // of the default circle

    static void Register(engine::ComponentRegistry& registry);

    void Init(RoomController& room, engine::Vector3 cell);
    // Moves the area's centre, where the buttons go, by that much (local units).
    void SetTriggerPosOffset(float offsetX, float offsetY);
    // The marker shows while the door is open.
    void ShowDoorWay(bool isopen);
    // The open button while the door is closed, the close button while it is open.
    void ChangeDoorState();
    void SetUIPos();
    void OnOpenDoor();
    void OnCloseDoor();
    // The door broke: no more buttons, and the area is off for good.
    void OnDoorDeath();
    void OnUserInPauseUI(bool pause);

    bool MainCtrInCircle() const { return m_mainCtrInCircle; }
    engine::Vector3 TriggerWorldPos() const { return triggerWorldPos; }
    engine::GameObject* OpenDoorUI() const { return openDoorUI.Get(); }
    engine::GameObject* CloseDoorUI() const { return closeDoorUI.Get(); }
    engine::GameObject* DoorUICanvas() const { return doorUICanvas.Get(); }
    engine::CircleCollider2D* Trigger() const;
    bool IsDoorWayShown() const;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Handle<engine::GameObject> CreateButton(std::string_view sprite, engine::Vector3 cell,
                                                    void (DoorWayObj::*onTap)());
    bool IsMainCharactor(const engine::Collider2D& other) const;
    void HideButtons();

    engine::Handle<engine::CircleCollider2D> trigger;
    bool m_mainCtrInCircle = false;
    engine::Handle<RoomController> m_roomCtr;
    engine::Handle<engine::GameObject> doorUICanvas;
    engine::Handle<engine::GameObject> openDoorUI;
    engine::Handle<engine::GameObject> closeDoorUI;
    engine::Handle<engine::Component> mainCharactor;  // only ever the local player's survivor
    engine::Vector3 triggerWorldPos;
    engine::Handle<engine::SpriteRenderer> doorWaySp;
    engine::TweenHandle m_blink;
    bool m_doorDead = false;
};

}  // namespace hushvale
