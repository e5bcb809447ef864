#pragma once

#include "game/match/GameEnums.h"

namespace engine {
class Component;
}

namespace hushvale {

// A prop that reacts to what happens in and around its room (ghost skills, a weak
// door, a bullet hit). The room calls only listeners that are still valid.
class IRoomEvent {
public:
    virtual ~IRoomEvent() = default;
    virtual void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) = 0;
    virtual bool IsValid() const = 0;
};

}  // namespace hushvale
