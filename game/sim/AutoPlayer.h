#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/sim/AutoPlan.h"
#include "game/sim/BedWalker.h"
#include "game/sim/PlanBuilder.h"

namespace hushvale {

class RoomController;

// Plays the player's survivor the way a player would, only through the operations the taps
// and buttons call: it walks to a free room and takes it, then builds, upgrades and repairs
// its door by the plan, and closes the door's revival offer.
class AutoPlayer final : public engine::Component {
public:
    void Play(AutoPlan plan);

    bool HoldsRoom() const;
    // The revival offer holds the match until it is answered; an autoplayer watches no videos.
    static void DeclineRevival();
    size_t StepsDone() const { return m_builder ? m_builder->StepsDone() : 0; }

protected:
    void Update() override;

private:
    void RepairIfHurt(const RoomController& room, double now);

    AutoPlan m_plan;
    std::optional<BedWalker> m_walker;
    std::optional<PlanBuilder> m_builder;
    double m_nextThink = 0.0;
    double m_repairReadyAt = 0.0;
};

}  // namespace hushvale
