/*
 * Sets up the scene that the defence tests share: a room, props placed on its cells, and ghosts
 * that record their hurts. Build asks the room to create a prop and ties it to the place on that
 * cell, so it takes part in room events as a built one does. SpawnShotGhost makes a ghost with a
 * marker child, and SelfTargetOf returns that marker for tests that raise room events. Nothing
 * moves until Run steps the engine.
 */
#include "DefenceTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/FrameDriver.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/match/EnumNames.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldLayers.h"

namespace defence_test {
namespace {

using hushvale::WorldLayers;

constexpr float kGhostRadius = 0.3f;  // units
// Build passes these two strings for their props in place of the enum name.
constexpr std::string_view kBroomSprite = "1扫把";
constexpr std::string_view kRepairSprite = "维修台";

void AddTriggerCircle(engine::GameObject& object, float radius) {
    auto* area = object.AddComponent<engine::CircleCollider2D>();
    area->SetRadius(radius);
    area->SetIsTrigger(true);
}

}  // namespace

DefenceTest::DefenceTest() : room(BuildRoom(world_test::XDoorRoom())) {}

hushvale::RoomPropsObj& DefenceTest::Build(hushvale::PropType type, engine::Vector3 cell) {
    std::string sprite(hushvale::EnumName(type));
    if (type == hushvale::PropType::扫把) sprite = kBroomSprite;
    if (type == hushvale::PropType::维修台) sprite = kRepairSprite;
    hushvale::RoomPropsObj* prop = room.CreateProp(type, sprite, cell, false);
    EXPECT_NE(prop, nullptr) << sprite;
    // A cell without an upgrade place is accepted; the prop then simply has no place pointing at
    // it.
    if (hushvale::UpLevelPlaceObj* place = room.GetUpLevelPlaceObj(cell)) place->SetTargetProp(prop);
    return *prop;
}

hushvale::FlyWeaponPropObj& DefenceTest::BuildBroom(engine::Vector3 cell) {
    // The cast is unchecked and relies on the room creating a FlyWeaponPropObj for this type.
    return static_cast<hushvale::FlyWeaponPropObj&>(Build(hushvale::PropType::扫把, cell));
}

ShotGhost& DefenceTest::SpawnShotGhost(engine::Vector2 at) {
    engine::GameObject& ghost = scene().CreateGameObject("ShotGhost");
    ghost.SetLayer(WorldLayers::kGhost);
    // The ghost is moved before it gets a collider, so it never touches anything at the scene's
    // origin.
    MoveTo(ghost, at);
    AddTriggerCircle(ghost, kGhostRadius);
    auto* controller = ghost.AddComponent<ShotGhost>();
    engine::GameObject& marker = scene().CreateGameObject("SelfTarget", &ghost.transform());
    marker.SetLayer(WorldLayers::kGhostSelfTarget);
    // Zero offset from the parent keeps the marker on the ghost wherever a test moves it.
    marker.transform().SetLocalPosition(engine::Vector3::Zero());
    AddTriggerCircle(marker, kGhostRadius);
    marker.AddComponent<hushvale::GhostSelfTarget>()->SetAttachGhost(controller);
    return *controller;
}

hushvale::GhostSelfTarget& DefenceTest::SelfTargetOf(ShotGhost& ghost) {
    return *ghost.gameObject().GetComponentInChildren<hushvale::GhostSelfTarget>();
}

hushvale::DoorPropObj& DefenceTest::Door() {
    // Call this while the door stands; DoorObj is null once the door is destroyed.
    return static_cast<hushvale::DoorPropObj&>(*room.DoorObj());
}

void DefenceTest::Run(double seconds, double frameSeconds) {
    engine::HeadlessDriver(m_engine, frameSeconds).RunSeconds(seconds);
}

}  // namespace defence_test
