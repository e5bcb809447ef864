#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/world/RoomPropsObj.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class DoorPropObj;

// The repair bench: heals the room's door by 2 % of its maximum every second while both stand.
class RepairPropObj final : public RoomPropsObj {
public:
    static constexpr float kTickSeconds = 1.0f;

    static void Register(engine::ComponentRegistry& registry);

    void Init(RoomController& room, engine::Vector3 cell) override;

protected:
    void OnCreated() override;

private:
    engine::Routine StartRepair();

    engine::Handle<DoorPropObj> mDoorProObj;
};

}  // namespace hushvale
