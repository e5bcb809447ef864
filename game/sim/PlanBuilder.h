#pragma once

#include <string_view>

#include "game/sim/AutoPlan.h"

namespace hushvale {

class BuildController;
class RoomController;
class UpLevelPlaceObj;

// Builds and upgrades in the player's room by the plan, one action a call, through what the
// build and upgrade menus call: the room's BuildController and the menus' bookkeeping.
class PlanBuilder final {
public:
    explicit PlanBuilder(const AutoPlan& plan) : m_plan(plan) {}

    // One decision; true when it built or upgraded something.
    bool Think(RoomController& room);
    // The plan's steps done or passed over so far.
    size_t StepsDone() const { return m_nextStep; }

private:
    // Acted: built or raised one level. Done: nothing left to do for the step. Wait: not
    // affordable yet. Skip: impossible (no place, no prerequisite, top level, no stock).
    enum class Outcome { Acted, Done, Wait, Skip };

    Outcome TryStep(BuildController& builder, const AutoPlan::Step& step);
    Outcome TryBuild(BuildController& builder, std::string_view prop);
    Outcome TryUpgrade(BuildController& builder, std::string_view prop, int toLevel);
    bool KeepUpgrading(BuildController& builder);
    // Acted when affordable now; Skip for a missing prerequisite or the top level, Wait for the price.
    static Outcome Afford(BuildController& builder, std::string_view prop, int level);
    static UpLevelPlaceObj* LowestOf(const BuildController& builder, std::string_view prop);
    static bool IsStockItem(std::string_view prop);
    static bool HasStockAndRoom(const BuildController& builder, std::string_view prop);

    const AutoPlan& m_plan;
    size_t m_nextStep = 0;
};

}  // namespace hushvale
