/*
 * Offers the local player an open or a close button for a room's door while its survivor stands in
 * a trigger circle at the door way. Init makes both buttons under one holder and hides them;
 * entering the circle shows the one that fits the door, leaving it hides both. A tap only asks the
 * room to move the door, and the room answers through ShowDoorWay, which switches the marker and
 * swaps the buttons. Awake has to run before SetTriggerPosOffset, because it makes the circle
 * which that method moves.
 */
#include "game/world/DoorWayObj.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/match/GameResponse.h"
#include "game/presentation/SetShown.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/SpriteClickHelper.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kOpenSprite = "开门";
constexpr std::string_view kCloseSprite = "关门";
constexpr std::string_view kHolderName = "门按钮";
constexpr int kButtonOrder = static_cast<int>(TileLayer::UI);

}  // namespace

void DoorWayObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<DoorWayObj>("DoorWayObj");
}

void DoorWayObj::Awake() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        doorWaySp = sprite;
        m_blink = WorldSprites::Blink(*sprite);
    }
    auto* area = gameObject().AddComponent<engine::CircleCollider2D>();
    area->SetRadius(engine::CircleCollider2D::kDefaultRadius * kTriggerRadiusFactor);
    area->SetIsTrigger(true);
    trigger = area;
    triggerWorldPos = transform().position();
}

void DoorWayObj::Init(RoomController& room, engine::Vector3 cell) {
    m_roomCtr = &room;
    engine::GameObject& holder = scene().CreateGameObject(std::string(kHolderName), &transform());
    doorUICanvas = &holder;
    openDoorUI = CreateButton(kOpenSprite, cell, &DoorWayObj::OnOpenDoor);
    closeDoorUI = CreateButton(kCloseSprite, cell, &DoorWayObj::OnCloseDoor);
    GameResponse::OnUserInPauseUI.Subscribe(*this, [this](bool pause) { OnUserInPauseUI(pause); });
    HideButtons();
    room.OnDoorDeath.Subscribe(*this, [this] { OnDoorDeath(); });
}

engine::Handle<engine::GameObject> DoorWayObj::CreateButton(std::string_view sprite, engine::Vector3 cell,
                                                            void (DoorWayObj::*onTap)()) {
    SpriteClickHelper& button = m_roomCtr->CreateUI(sprite, cell, AtlasType::UI, kButtonOrder);
    // CreateUI hangs the button on the room itself, so it is moved under the holder here;
    // otherwise switching the holder off in a pause would not reach it.
    button.transform().SetParent(&doorUICanvas->transform(), true);
    button.onPointerClick.Subscribe(*this, [this, onTap](engine::PointerEventData&) { (this->*onTap)(); });
    return &button.gameObject();
}

void DoorWayObj::SetTriggerPosOffset(float offsetX, float offsetY) {
    engine::CircleCollider2D* area = trigger.Get();
    if (!area) return;
    // Adds to the offset the circle already has, so a second call moves it further and does not
    // replace the first.
    const engine::Vector2 offset = area->offset() + engine::Vector2{offsetX, offsetY};
    area->SetOffset(offset);
    // A world position taken once, with the rotation of this moment. Whoever turns the door way
    // has to do so before setting the offset, or the buttons keep the old place.
    triggerWorldPos = transform().TransformPoint(engine::Vector3(offset));
}

bool DoorWayObj::IsMainCharactor(const engine::Collider2D& other) const {
    const auto* survivor = other.gameObject().GetComponent<IRoomCharactor>();
    return survivor && survivor->IsMine();
}

// Other survivors pass through unnoticed: the buttons belong to the local player.
void DoorWayObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsMainCharactor(other)) return;
    mainCharactor = &other.gameObject().GetComponent<IRoomCharactor>()->AsComponent();
    m_mainCtrInCircle = true;
    engine::Log::Info("进入门的范围");
    ChangeDoorState();
    SetUIPos();
}

void DoorWayObj::OnTriggerStay2D(engine::Collider2D& other) {
    if (m_mainCtrInCircle && IsMainCharactor(other)) SetUIPos();
}

void DoorWayObj::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsMainCharactor(other)) return;
    m_mainCtrInCircle = false;
    engine::Log::Info("退出门的范围");
    HideButtons();
    mainCharactor.Reset();
}

void DoorWayObj::ChangeDoorState() {
    const RoomController* room = m_roomCtr.Get();
    // After the door's death no button may come back, even if the room calls ShowDoorWay again.
    if (!room || m_doorDead) return;
    SetShown(openDoorUI, !room->IsDoorOpen());
    SetShown(closeDoorUI, room->IsDoorOpen());
}

// In-world buttons stand upright at the area's centre, whichever way the door way faces.
void DoorWayObj::SetUIPos() {
    engine::GameObject* holder = doorUICanvas.Get();
    if (!holder) return;
    holder->transform().SetEulerAngles(engine::Vector3::Zero());
    for (const auto& button : {openDoorUI, closeDoorUI}) {
        if (engine::GameObject* object = button.Get()) object->transform().SetPosition(triggerWorldPos);
    }
}

void DoorWayObj::ShowDoorWay(bool isopen) {
    if (engine::SpriteRenderer* sprite = doorWaySp.Get()) sprite->SetEnabled(isopen);
    // The survivor's handle is set only between enter and exit, so a door that closes by itself
    // while the player is elsewhere raises no button.
    if (mainCharactor) ChangeDoorState();
}

bool DoorWayObj::IsDoorWayShown() const {
    const engine::SpriteRenderer* sprite = doorWaySp.Get();
    return sprite && sprite->enabled();
}

void DoorWayObj::OnOpenDoor() {
    // Not forced: a tap while the door is still sliding is dropped by the room.
    if (RoomController* room = m_roomCtr.Get()) room->OpenDoor(true, false);
}

void DoorWayObj::OnCloseDoor() {
    if (RoomController* room = m_roomCtr.Get()) room->OpenDoor(false, false);
}

// The room tells of every prop that dies; only the door's death ends the door way.
void DoorWayObj::OnDoorDeath() {
    const RoomController* room = m_roomCtr.Get();
    // The death counts as the door's once the room no longer answers a door prop; until then some
    // other prop died and the buttons stay.
    if (room && room->DoorObj()) return;
    HideButtons();
    m_doorDead = true;
    if (engine::CircleCollider2D* area = trigger.Get()) area->SetEnabled(false);
}

void DoorWayObj::OnUserInPauseUI(bool pause) {
    // Only the holder is switched. Each button keeps its own state, so the right one is back when
    // the pause ends.
    SetShown(doorUICanvas, !pause);
}

void DoorWayObj::HideButtons() {
    SetShown(openDoorUI, false);
    SetShown(closeDoorUI, false);
}

engine::CircleCollider2D* DoorWayObj::Trigger() const {
    return trigger.Get();
}

}  // namespace hushvale
