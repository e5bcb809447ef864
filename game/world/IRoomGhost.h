#pragma once

namespace hushvale {

// What a room's inner area tells a ghost; the ghost component implements it.
class IRoomGhost {
public:
    virtual ~IRoomGhost() = default;
    virtual void SetInRoom(bool inRoom) = 0;
};

}  // namespace hushvale
