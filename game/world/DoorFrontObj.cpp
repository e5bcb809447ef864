/*
 * Puts a trigger circle on the cell before a door and remembers its room: Awake adds the circle,
 * Init stores the room.
 */
#include "game/world/DoorFrontObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/world/RoomController.h"

namespace hushvale {

void DoorFrontObj::Awake() {
    gameObject().AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
}

void DoorFrontObj::Init(RoomController& room) {
    attchRoom = &room;
}

RoomController* DoorFrontObj::AttchRoom() const {
    return attchRoom.Get();
}

}  // namespace hushvale
