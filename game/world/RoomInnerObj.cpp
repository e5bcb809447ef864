/*
 * Turns trigger contacts with a room's area into an indoor state on the survivor, or an in-room
 * state on the ghost, that entered or left it.
 */
#include "game/world/RoomInnerObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/IRoomGhost.h"

namespace hushvale {

void RoomInnerObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<RoomInnerObj>("RoomInnerObj");
}

void RoomInnerObj::Mark(engine::Collider2D& other, bool inside) {
    engine::GameObject& object = other.gameObject();
    // The two lookups are independent, and an object with neither component passes through without
    // effect.
    if (auto* survivor = object.GetComponent<IRoomCharactor>()) survivor->SetInDoor(inside);
    if (auto* ghost = object.GetComponent<IRoomGhost>()) {
        ghost->SetInRoom(inside);
        engine::Log::Warning(inside ? "鬼进入了房间" : "鬼退出了房间");
    }
}

}  // namespace hushvale
