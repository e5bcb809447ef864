#pragma once

#include "game/economy/OutPutPropObj.h"

namespace hushvale {

// The game console: a producer that pays from the moment it is built.
class Game97PropObj final : public OutPutPropObj {
public:
    void Init(RoomController& room, engine::Vector3 cell) override;

protected:
    void OnCreated() override;
};

}  // namespace hushvale
