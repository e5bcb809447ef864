#pragma once

#include "engine/core/Handle.h"
#include "game/economy/OutPutPropObj.h"

namespace engine {
class CircleCollider2D;
class ComponentRegistry;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace hushvale {

class BaseCharactor;

// The heart of a room. The local player's survivor walks into its area and taps the
// go-to-bed button (or presses Enter, Space or the pad's A) to take the room; the survivor
// then sleeps in it and the bed pays.
class BedPropObj final : public OutPutPropObj {
public:
    static constexpr float kTriggerRadiusFactor = 2.0f;  // of the default circle
    static constexpr float kSleepScale = 0.6f;
    static constexpr float kSleepRaise = 0.25f;  // units above the cell's centre
    static constexpr std::string_view kGo2BedSprite = "上床";
    static constexpr std::string_view kSleepObjSprite = "角色睡觉Obj";

    static void Register(engine::ComponentRegistry& registry);

    void Init(RoomController& room, engine::Vector3 cell) override;
    // Shows the survivor asleep in place of the walking one.
    void Go2Sleep(BaseCharactor& survivor);
    // Only a survivor the room accepts takes it; a refused one keeps the button.
    void OnGo2BedClick();
    // The room was cleared: no more pay, no sleeper, no bed.
    void Stop() override;

    bool IsMainCtrTrigger() const { return m_mainCtrContacts > 0; }
    engine::GameObject* Go2BedButton() const;
    engine::SpriteRenderer* SleepObj() const;
    engine::CircleCollider2D* Trigger() const;

protected:
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;
    void OnAreaEnter(engine::Collider2D& other) override;
    void OnAreaExit(engine::Collider2D& other) override;

private:
    static BaseCharactor* MainCharactorOf(const engine::Collider2D& other);
    void CreateGo2BedButton(engine::Vector3 cell);
    void CreateSleepObj(engine::Vector3 cell);
    void CreateTrigger();
    void ShowButton(bool shown);
    void ShowSleeper(bool shown);
    void SwitchTriggerOff();

    engine::Handle<engine::GameObject> go2bed;
    engine::Handle<engine::SpriteRenderer> sleepObj;
    engine::Handle<engine::CircleCollider2D> trigger;
    engine::Handle<engine::GameObject> go2BedCanvas;
    engine::Handle<BaseCharactor> m_mainCharactor;
    // The bed's own box touches the survivor as well as its area: inside while either does.
    int m_mainCtrContacts = 0;
};

}  // namespace hushvale
