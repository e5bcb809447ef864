#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hushvale {

class RoomController;

// Marks the cell in front of a room's door, outside; ghosts go there to strike the door.
class DoorFrontObj final : public engine::Component {
public:
    void Init(RoomController& room);
    RoomController* AttchRoom() const;

protected:
    void Awake() override;

private:
    engine::Handle<RoomController> attchRoom;
};

}  // namespace hushvale
