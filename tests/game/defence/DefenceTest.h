#pragma once

#include <vector>

#include "WorldTest.h"
#include "game/ghosts/BaseGhostController.h"

namespace hushvale {
class DoorPropObj;
class FlyWeaponPropObj;
class GhostSelfTarget;
}  // namespace hushvale

namespace defence_test {

using world_test::RoomController;

// A ghost that records what the room's weapons do to it, with its hit marker on a child.
class ShotGhost final : public hushvale::BaseGhostController {
public:
    struct Hurt {
        RoomController* room;
        float attack;
    };
    void OnHurt(RoomController* room, float hurt) override { hurts.push_back({room, hurt}); }
    void SetTotalBlood(float total) { totalBlood = blood = total; }

    std::vector<Hurt> hurts;
};

// The fixture room (XDoorRoom) with weapons and support props built on its places, and
// ghosts to shoot at.
class DefenceTest : public world_test::WorldTest {
protected:
    // The broom's place; its level-1 range reaches 3.75 units from the cell's centre.
    static constexpr engine::Vector3 kBroomCell{2, 3, 0};
    static constexpr engine::Vector3 kSupportCell{4, 3, 0};
    static constexpr engine::Vector3 kSecondSupportCell{1, 4, 0};
    static constexpr engine::Vector2 kInRange{2.5f, 5.5f};
    static constexpr engine::Vector2 kOutOfRange{2.5f, 9.5f};
    static constexpr engine::Vector2 kFarAway{40.0f, 40.0f};

    DefenceTest();

    // As a build does: the prop on the room's place at `cell`, registered for room events.
    hushvale::RoomPropsObj& Build(hushvale::PropType type, engine::Vector3 cell);
    hushvale::FlyWeaponPropObj& BuildBroom(engine::Vector3 cell = kBroomCell);
    ShotGhost& SpawnShotGhost(engine::Vector2 at);
    hushvale::GhostSelfTarget& SelfTargetOf(ShotGhost& ghost);
    hushvale::DoorPropObj& Door();
    // Steps with frames of `frameSeconds`.
    void Run(double seconds, double frameSeconds = kCoarseFrame);

    // A binary fraction: whole seconds of it add up exactly, so one-second counts end on time.
    static constexpr double kCoarseFrame = 1.0 / 16.0;
    RoomController& room;
};

}  // namespace defence_test
