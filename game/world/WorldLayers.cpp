/*
 * Fills the physics collision table from constant data in two passes: first it names each listed
 * layer and cuts it off from the default layer and from the whole list, then it switches the
 * touching pairs back on. The order matters, since clearing last would erase those pairs. The tap
 * mask is built apart from the table and does not depend on it.
 */
#include "game/world/WorldLayers.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/physics/PhysicsLayers.h"

namespace hushvale {
namespace {

struct NamedLayer {
    int layer;
    std::string_view name;
};

// A layer has to stand here to get its name and have its contacts cleared. Keep the array size
// equal to the rows: a spare entry would be layer 0 with an empty name, and Apply would process it
// too.
constexpr std::array<NamedLayer, 15> kLayers{{
    {WorldLayers::kProp, "Prop"},
    {WorldLayers::kDoorWay, "DoorWay"},
    {WorldLayers::kDoorFront, "DoorFront"},
    {WorldLayers::kRoomInner, "RoomInner"},
    {WorldLayers::kCharactor, "Charactor"},
    {WorldLayers::kGhost, "Ghost"},
    {WorldLayers::kViewCheck, "ViewCheck"},
    {WorldLayers::kWorldUI, "WorldUI"},
    {WorldLayers::kFlyWeapon, "FlyWeapon"},
    {WorldLayers::kWeaponAttackCheck, "WeaponAttackCheck"},
    {WorldLayers::kBulletObj, "BulletObj"},
    {WorldLayers::kGhostSelfTarget, "GhostSelfTarget"},
    {WorldLayers::kGhostReach, "GhostReach"},
    {WorldLayers::kGhostShockRange, "GhostShockRange"},
    {WorldLayers::kGhostPickup, "GhostPickup"},
}};

// Every other pair of world layers stays apart.
constexpr std::array<std::pair<int, int>, 16> kTouching{{
    {WorldLayers::kDoorWay, WorldLayers::kCharactor},
    {WorldLayers::kDoorFront, WorldLayers::kGhost},
    {WorldLayers::kRoomInner, WorldLayers::kCharactor},
    {WorldLayers::kRoomInner, WorldLayers::kGhost},
    {WorldLayers::kProp, WorldLayers::kCharactor},  // the bed's area meets the walking survivor
    {WorldLayers::kProp, WorldLayers::kGhost},
    {WorldLayers::kProp, WorldLayers::kViewCheck},
    {WorldLayers::kCharactor, WorldLayers::kGhost},
    {WorldLayers::kGhost, WorldLayers::kViewCheck},  // a ghost in sight may sound
    {WorldLayers::kFlyWeapon, WorldLayers::kViewCheck},  // so may a broom
    {WorldLayers::kWeaponAttackCheck, WorldLayers::kGhost},
    {WorldLayers::kBulletObj, WorldLayers::kGhostSelfTarget},
    {WorldLayers::kGhostReach, WorldLayers::kProp},
    {WorldLayers::kGhostReach, WorldLayers::kCharactor},
    {WorldLayers::kGhostShockRange, WorldLayers::kFlyWeapon},
    {WorldLayers::kGhostPickup, WorldLayers::kGhost},
}};

}  // namespace

void WorldLayers::Apply(engine::PhysicsLayers& layers) {
    for (const NamedLayer& a : kLayers) {
        layers.SetLayerName(a.layer, std::string(a.name));
        layers.SetCollision(a.layer, engine::PhysicsLayers::kDefaultLayer, false);
        // The inner loop also pairs a layer with itself, and kTouching has no such pair, so two
        // ghosts do not touch.
        for (const NamedLayer& b : kLayers) layers.SetCollision(a.layer, b.layer, false);
    }
    for (const auto& [a, b] : kTouching) layers.SetCollision(a, b, true);
}

engine::LayerMask WorldLayers::TapMask() {
    return engine::LayerMask::Of(kProp) | engine::LayerMask::Of(kWorldUI);
}

}  // namespace hushvale
