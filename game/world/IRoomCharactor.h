#pragma once

namespace engine {
class Component;
}

namespace hushvale {

// What a room, its door way and its inner area ask of a survivor; the survivor component
// implements it.
class IRoomCharactor {
public:
    virtual ~IRoomCharactor() = default;
    // The local player's survivor.
    virtual bool IsMine() const = 0;
    // The roster's CharactorID of the survivor's place.
    virtual int MatchCharactorID() const = 0;
    // Standing inside a room's inner area.
    virtual void SetInDoor(bool inDoor) = 0;
    // The component itself, so that a room can hold the survivor by handle.
    virtual engine::Component& AsComponent() = 0;
};

}  // namespace hushvale
