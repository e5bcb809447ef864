#pragma once

#include "game/defence/DoorMarkPropObj.h"

namespace hushvale {

// The ice box: the room's door slows the ghost's blows while it stands.
class IceBoxPropObj final : public DoorMarkPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    IceBoxPropObj();
};

}  // namespace hushvale
