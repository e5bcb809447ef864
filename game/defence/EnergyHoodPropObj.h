#pragma once

#include "game/defence/SpecialPropObj.h"
#include "game/world/IRoomEvent.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class DoorPropObj;

// The energy hood: a door struck at 30 % blood or less is shielded for 3 seconds, at most
// once in 20 seconds per hood.
class EnergyHoodPropObj final : public SpecialPropObj, public IRoomEvent {
public:
    static constexpr int kCdSeconds = 20;
    static constexpr int kProtectSeconds = 3;

    static void Register(engine::ComponentRegistry& registry);

    EnergyHoodPropObj() : SpecialPropObj(PropType::能量罩) {}

    void OnBlood30Percent(DoorPropObj* door);

    // IRoomEvent
    void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) override;
    bool IsValid() const override { return RoomPropsObj::IsValid(); }
};

}  // namespace hushvale
