#pragma once

#include "game/economy/OutPutPropObj.h"

namespace hushvale {

// The copper mine: a producer that pays from the moment it is built.
class MinePropObj final : public OutPutPropObj {
public:
    void Init(RoomController& room, engine::Vector3 cell) override;

protected:
    void OnCreated() override;
};

}  // namespace hushvale
