#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {
class PhysicsLayers;
}

namespace hushvale {

// The physics layers of the dormitory and which of them touch: the one table. World
// layers never touch the default layer.
class WorldLayers final {
public:
    static constexpr int kProp = 8;        // props and build places: taps, ghost blows, the camera's view
    static constexpr int kDoorWay = 9;     // a door way's area, for the walking survivor
    static constexpr int kDoorFront = 10;  // the cell in front of a door, for ghosts
    static constexpr int kRoomInner = 11;  // a room's inside
    static constexpr int kCharactor = 12;  // survivors
    static constexpr int kGhost = 13;
    static constexpr int kViewCheck = 14;  // the camera's view area: props in sight may sound
    static constexpr int kWorldUI = 15;    // in-world buttons and the background catcher: taps only
    static constexpr int kFlyWeapon = 16;  // a broom's own object
    static constexpr int kWeaponAttackCheck = 17;  // a broom's firing range: sees ghosts
    static constexpr int kBulletObj = 18;          // bullets: see ghosts' hit markers
    static constexpr int kGhostSelfTarget = 19;    // a ghost's hit marker
    static constexpr int kGhostReach = 20;         // the player's ghost's reach: props and survivors
    static constexpr int kGhostShockRange = 21;    // the player's ghost's shock range: brooms
    static constexpr int kGhostPickup = 22;        // graves and recovery zones: the ghost itself

    WorldLayers() = delete;

    // Names the layers and sets which pairs touch.
    static void Apply(engine::PhysicsLayers& layers);
    // What a tap on the world can hit.
    static engine::LayerMask TapMask();
};

}  // namespace hushvale
