#include "game/defence/EnergyHoodPropObj.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/presentation/GameEffController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

constexpr std::string_view kHoodEffect = "能量罩";

}  // namespace

void EnergyHoodPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<EnergyHoodPropObj>("EnergyHoodPropObj");
}

void EnergyHoodPropObj::OnRoomEventTrigger(engine::Component& /*sender*/, RoomEventType eventType) {
    if (eventType != RoomEventType::OnDoorBlood30PercentEvent) return;
    if (const RoomController* room = m_roomCtr.Get())
        OnBlood30Percent(dynamic_cast<DoorPropObj*>(room->DoorObj()));
}

// The shield runs on the door, so it ends 3 seconds later even when the hood is gone by then.
void EnergyHoodPropObj::OnBlood30Percent(DoorPropObj* door) {
    if (!door || IsCooling()) return;
    if (auto* effects = GameEffController::Instance())
        effects->PlayEff(kHoodEffect, door->transform().position(), kProtectSeconds);
    door->Shield(static_cast<float>(kProtectSeconds));
    StartCooldown(kCdSeconds);
}

}  // namespace hushvale
