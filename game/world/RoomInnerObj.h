#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The inside of a room, as a trigger area on its object: survivors in it are indoors and
// ghosts in it are in the room.
class RoomInnerObj final : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Mark(other, true); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Mark(other, false); }

private:
    static void Mark(engine::Collider2D& other, bool inside);
};

}  // namespace hushvale
