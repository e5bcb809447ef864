/*
 * Lets the local player's survivor claim a room by its bed. Init builds a button, a hidden sleeper
 * sprite and a trigger circle; the area callbacks count the survivor's contacts and show the
 * button while the count is above zero. A pointer tap or a key press ends in OnGo2BedClick, which
 * asks the survivor to attach to the room. Go2Sleep then swaps the walking figure for the sleeper,
 * and Stop or OnDestroyed hides it again.
 */
#include "game/economy/BedPropObj.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowFocus.h"
#include "game/data/CharactorConfig.h"
#include "game/match/GameResponse.h"
#include "game/presentation/SetShown.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/SpriteClickHelper.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kHolderName = "上床按钮";
// Both sprites come from the UI atlas, but the sleeper is drawn at the characters' order and the
// button at the UI's.
constexpr int kButtonOrder = static_cast<int>(TileLayer::UI);
constexpr int kSleepOrder = static_cast<int>(TileLayer::Charactor);

}  // namespace

void BedPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<BedPropObj>("BedPropObj");
}

void BedPropObj::OnCreated() {
    OutPutPropObj::OnCreated();
    // Set after the base call, so this type is the one that stays.
    m_propType = PropType::小床;
}

void BedPropObj::Init(RoomController& room, engine::Vector3 cell) {
    OutPutPropObj::Init(room, cell);
    CreateGo2BedButton(cell);
    // The pause switches the holder, not the button, so the button's own shown or hidden state
    // survives the pause.
    GameResponse::OnUserInPauseUI.Subscribe(*this, [this](bool pause) { SetShown(go2BedCanvas, !pause); });
    ShowButton(false);
    CreateSleepObj(cell);
    CreateTrigger();
}

// The button stands in a holder of its own beside the bed, so a pause hides it and nothing
// else, and the bed's payout pulse does not shake it.
void BedPropObj::CreateGo2BedButton(engine::Vector3 cell) {
    // Dereferenced unchecked, as in CreateSleepObj, so the room must be set before these helpers
    // run.
    RoomController& room = *m_roomCtr;
    engine::GameObject& holder = room.CreateEmptyObj(kHolderName, cell);
    go2BedCanvas = &holder;
    SpriteClickHelper& button = room.CreateUI(kGo2BedSprite, cell, AtlasType::UI, kButtonOrder);
    button.transform().SetParent(&holder.transform(), true);
    button.onPointerClick.Subscribe(*this, [this](engine::PointerEventData&) { OnGo2BedClick(); });
    go2bed = &button.gameObject();
}

void BedPropObj::CreateSleepObj(engine::Vector3 cell) {
    engine::GameObject& sleeper = m_roomCtr->CreateObj(kSleepObjSprite, cell, AtlasType::UI, kSleepOrder);
    sleeper.transform().SetPosition(sleeper.transform().position() + engine::Vector3{0.0f, kSleepRaise});
    sleeper.SetActive(false);
    sleepObj = sleeper.GetComponent<engine::SpriteRenderer>();
}

void BedPropObj::CreateTrigger() {
    auto* area = gameObject().AddComponent<engine::CircleCollider2D>();
    // Twice the default radius, so the button appears before the survivor stands on the bed.
    area->SetRadius(engine::CircleCollider2D::kDefaultRadius * kTriggerRadiusFactor);
    area->SetIsTrigger(true);
    trigger = area;
}

// Null for anything that is not the local player's own survivor, so other characters never move
// the contact count.
BaseCharactor* BedPropObj::MainCharactorOf(const engine::Collider2D& other) {
    auto* survivor = other.gameObject().GetComponent<IRoomCharactor>();
    if (!survivor || !survivor->IsMine()) return nullptr;
    return dynamic_cast<BaseCharactor*>(&survivor->AsComponent());
}

void BedPropObj::OnAreaEnter(engine::Collider2D& other) {
    OutPutPropObj::OnAreaEnter(other);
    BaseCharactor* survivor = MainCharactorOf(other);
    // The count rises even when the method returns here: the first contact takes it from 0 to 1
    // and shows the button, a second makes it 2 and changes nothing more.
    if (!survivor || m_mainCtrContacts++ > 0) return;
    m_mainCharactor = survivor;
    engine::Log::Info("进入床的范围");
    ShowButton(true);
}

void BedPropObj::OnAreaExit(engine::Collider2D& other) {
    OutPutPropObj::OnAreaExit(other);
    // With two contacts, the first exit leaves 1 and returns; the second reaches 0 and hides the
    // button. The zero test keeps an unmatched exit from driving the count negative.
    if (!MainCharactorOf(other) || m_mainCtrContacts == 0 || --m_mainCtrContacts > 0) return;
    engine::Log::Info("退出床的范围");
    ShowButton(false);
}

// Enter, Space or the pad's A press the button while it shows, for a player without a pointer.
void BedPropObj::Update() {
    const engine::GameObject* button = go2bed.Get();
    // False for a button hidden itself and for one whose holder a pause has hidden.
    if (!button || !button->activeInHierarchy()) return;
    const framework::UIManager* windows = framework::UIManager::InstanceNotAutoCreate();
    // A pause or a popup over the match takes the keys, as it takes the pointer.
    if (!windows || !windows->keysReachTheWorld()) return;
    if (framework::WindowFocus::PressWentDown(engine::Input::Of(engine()))) OnGo2BedClick();
}

void BedPropObj::OnGo2BedClick() {
    BaseCharactor* survivor = m_mainCharactor.Get();
    RoomController* room = m_roomCtr.Get();
    // A refusal returns before anything changes, so the button stays and can be pressed again.
    if (!survivor || !room || !survivor->AttachRoom(*room)) return;
    ShowButton(false);
    SwitchTriggerOff();
    room->OpenDoor(false, false);
}

void BedPropObj::Go2Sleep(BaseCharactor& survivor) {
    const CharactorConfig* look = survivor.RuntimeCharactorConfig();
    // Leaves before the walking survivor is hidden, so without a look or a living bed the survivor
    // does not vanish.
    if (!look || isDeath || isDestroy) return;
    if (engine::SpriteRenderer* sleeper = sleepObj.Get()) {
        sleeper->SetSprite(WorldSprites::Get(look->sleepSprite.name, AtlasType::UI));
        sleeper->transform().SetLocalScale(engine::Vector3::One() * kSleepScale);
    }
    ShowSleeper(true);
    survivor.gameObject().SetActive(false);
    // Done here too, because this method can be called without a press of the button.
    ShowButton(false);
    SwitchTriggerOff();
}

void BedPropObj::Stop() {
    OutPutPropObj::Stop();
    // The sleeper is an object of its own made through the room, so it is hidden separately from
    // the bed.
    ShowSleeper(false);
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void BedPropObj::OnDestroyed() {
    OutPutPropObj::OnDestroyed();
    ShowSleeper(false);
    ShowButton(false);
}

void BedPropObj::ShowButton(bool shown) {
    SetShown(go2bed, shown);
}

void BedPropObj::ShowSleeper(bool shown) {
    if (engine::SpriteRenderer* sleeper = sleepObj.Get()) sleeper->gameObject().SetActive(shown);
}

// Disables only the circle added by CreateTrigger; no method of the bed enables it again.
void BedPropObj::SwitchTriggerOff() {
    if (engine::CircleCollider2D* area = trigger.Get()) area->SetEnabled(false);
}

engine::GameObject* BedPropObj::Go2BedButton() const {
    return go2bed.Get();
}
engine::SpriteRenderer* BedPropObj::SleepObj() const {
    return sleepObj.Get();
}
engine::CircleCollider2D* BedPropObj::Trigger() const {
    return trigger.Get();
}

}  // namespace hushvale
