#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/sim/GhostAutoPlan.h"
#include "game/sim/StickWalker.h"

namespace hushvale {

class MainGhostController;
class RoomController;

// Plays the player's ghost the way a player would, through the stick's notifications and the
// buttons' operations: it walks to the nearest room with a living survivor, stands at its door
// while its blows break it, goes in to the bed, goes back to a recovery zone at low blood, walks
// to graves on its way and takes their best card, and fires its skills by the plan.
class GhostAutoPlayer final : public engine::Component {
public:
    void Play(GhostAutoPlan plan);

protected:
    void Update() override;

private:
    void Think(MainGhostController& ghost);
    void UseSkills(MainGhostController& ghost);
    void TakeBestCard(MainGhostController& ghost) const;
    std::optional<engine::Vector2> Destination(MainGhostController& ghost);
    std::optional<engine::Vector2> NearestRecovery(engine::Vector2 from) const;
    std::optional<engine::Vector2> NearbyGrave(engine::Vector2 from) const;
    RoomController* TargetRoom(engine::Vector2 from);
    bool AtDoor(const MainGhostController& ghost) const;
    float DoorBlood() const;
    std::optional<float> WalkLength(engine::Vector2 from, engine::Vector2 to) const;

    GhostAutoPlan m_plan;
    std::optional<StickWalker> m_stick;
    std::optional<engine::Vector2> m_destination;
    engine::Handle<RoomController> m_room;
    bool m_retreating = false;
    double m_nextThink = 0.0;
};

}  // namespace hushvale
