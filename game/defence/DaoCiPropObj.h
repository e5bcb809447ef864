#pragma once

#include "game/defence/DoorMarkPropObj.h"

namespace hushvale {

// The barbs: the room's door hurts the ghost that strikes it while they stand.
class DaoCiPropObj final : public DoorMarkPropObj {
public:
    static void Register(engine::ComponentRegistry& registry);

    DaoCiPropObj();
};

}  // namespace hushvale
