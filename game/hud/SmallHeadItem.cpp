/*
 * Ties a survivor's head to its room and moves the camera there on a tap. Awake subscribes to room
 * registrations and deaths for every character, and the id given through SetItem decides which of
 * them concern this head.
 */
#include "game/hud/SmallHeadItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/input/Qir_UIClickListener.h"
#include "game/data/CharactorConfig.h"
#include "game/data/ConfigController.h"
#include "game/hud/PlayerRoom.h"
#include "game/match/GameResponse.h"
#include "game/presentation/CameraController.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {

void SmallHeadItem::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<SmallHeadItem>("SmallHeadItem"));
}

void SmallHeadItem::Awake() {
    // A registration that arrives before SetItem is ignored, since Holds is false without match
    // info, so the head has to be filled first.
    GameResponse::OnRoomRegister.Subscribe(*this, [this](int id, RoomController* room) {
        if (Holds(id)) roomCtr = room;
    });
    GameResponse::OnCharactorDeath.Subscribe(*this, [this](BaseCharactor*, int id) { OnDeathOf(id); });
    framework::Qir_UIClickListener::Get(&gameObject())
        ->onClick()
        .Subscribe(*this, [this](engine::GameObject&, engine::PointerEventData&) { OnClickHead(); });
}

void SmallHeadItem::SetItem(const MatchInfo& info, bool isMine) {
    const ConfigController* config = ConfigController::Instance();
    const CharactorConfig* look = config ? config->GetCharactor(info.Charactor_ConfigID) : nullptr;
    // An unknown look passes null, which leaves the picture alone but still sets the name and
    // match info.
    Show(info, isMine, look ? &look->headSprite : nullptr);
}

void SmallHeadItem::Clear() {
    RosterHeadItem::Clear();
    // The room belongs to the survivor being forgotten, and keeping it would let a tap still lead
    // there.
    roomCtr = nullptr;
}

RoomController* SmallHeadItem::Room() const {
    return roomCtr.Get();
}

void SmallHeadItem::OnClickHead() {
    const RoomController* room = roomCtr.Get();
    // The player's own room is only a gate here, and the camera goes to the room of this head's
    // survivor.
    if (!PlayerRoom::Room() || !room || room->IsDeath) return;
    const RoomPropsObj* bed = room->BedProp();
    auto* camera = gameObject().scene().FindObjectOfType<CameraController>();
    if (!bed || !camera) return;
    // The lock is released only once bed and camera are both found, so a tap that leads nowhere
    // leaves the view as it was.
    camera->ReleaseLockView();
    const engine::Vector3 position = bed->transform().position();
    camera->UpdatePos(engine::Vector2{position.x, position.y});
}

}  // namespace hushvale
