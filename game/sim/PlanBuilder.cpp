/*
 * Carries out the plan's steps in order, with at most one build or upgrade per Think. An attempt
 * ends in an Outcome: Acted ends the decision, Wait ends it without acting, and Done or Skip moves
 * on to the next step within the same call. Once m_nextStep has run past the last step, the
 * keepUpgrading list takes over. Prices and conditions are asked of the BuildController through
 * Afford, which both building and upgrading must pass before they change the room.
 */
#include "game/sim/PlanBuilder.h"

#include <optional>
#include <string>
#include <tuple>

#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/match/EnumNames.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kRepairBench = "维修台";

// The menus' count of the player's builds: the match's and the life story's.
void CountBuild() {
    if (GameMain* match = GameMain::InstanceNotAutoCreate()) match->SetTotalBuild(match->TotalBuild() + 1);
    if (GameSaveController* save = GameSaveController::Instance())
        save->GData().AddLifeStoryRecord(StoryType::道具建造总数, 1);
}

// Places compare by cell, so the choice never depends on the order of a hash map.
bool IsBefore(const RoomPropsObj& a, const RoomPropsObj& b) {
    const engine::Vector3 cellA = a.TitlePos();
    const engine::Vector3 cellB = b.TitlePos();
    // Level decides first, then x, then y: level 1 at (4, 2) comes before level 2 at (0, 0).
    return std::tuple(a.Level(), cellA.x, cellA.y) < std::tuple(b.Level(), cellB.x, cellB.y);
}

}  // namespace

bool PlanBuilder::Think(RoomController& room) {
    BuildController* builder = room.RoomBuildController();
    if (!builder) return false;
    const auto& steps = m_plan.steps;
    while (m_nextStep < steps.size()) {
        const AutoPlan::Step& step = steps[m_nextStep];
        switch (TryStep(*builder, step)) {
            case Outcome::Acted:
                // An upgrade step stays current after acting, because it raises one prop by one
                // level at a time. With two props at levels 1 and 2 and a target of 3, it acts
                // three times and is Done on the fourth look.
                if (step.kind == AutoPlan::Step::Kind::Build) ++m_nextStep;
                return true;
            case Outcome::Wait:
                // Later steps do not overtake one that is still waiting for its price.
                return false;
            case Outcome::Done:
            case Outcome::Skip:
                // A skipped step is not tried again, even if a place or stock turns up later.
                ++m_nextStep;
                break;
        }
    }
    return KeepUpgrading(*builder);
}

PlanBuilder::Outcome PlanBuilder::TryStep(BuildController& builder, const AutoPlan::Step& step) {
    return step.kind == AutoPlan::Step::Kind::Build ? TryBuild(builder, step.prop)
                                                    : TryUpgrade(builder, step.prop, step.toLevel);
}

PlanBuilder::Outcome PlanBuilder::TryBuild(BuildController& builder, std::string_view prop) {
    if (!ConfigController::Instance()->GetPropConfig(prop)) return Outcome::Skip;
    if (IsStockItem(prop) && !HasStockAndRoom(builder, prop)) return Outcome::Skip;
    UpLevelPlaceObj* place = builder.FindEmptyPlace();
    if (!place) return Outcome::Skip;
    const Outcome afford = Afford(builder, prop, 1);
    if (afford != Outcome::Acted) return afford;
    // Taken from stock after the last check that can refuse, so a refused build costs no item.
    // HasStockAndRoom has already found the save to exist.
    if (IsStockItem(prop)) GameSaveController::Instance()->GData().RemoveTeconologyNumber(prop);
    CountBuild();
    builder.BuildPropInRoom(*place, prop);
    GameResponse::OnBuildOrUpgradeFinished.Raise();
    return Outcome::Acted;
}

PlanBuilder::Outcome PlanBuilder::TryUpgrade(BuildController& builder, std::string_view prop, int toLevel) {
    UpLevelPlaceObj* place = LowestOf(builder, prop);
    if (!place) return Outcome::Skip;
    const int level = place->TargetProp()->Level();
    // If the lowest prop has reached the target, the others of this key have too.
    if (level >= toLevel) return Outcome::Done;
    const Outcome afford = Afford(builder, prop, level + 1);
    if (afford != Outcome::Acted) return afford;
    builder.UpLevelPropInRoom(*place, prop, false);
    GameResponse::OnBuildOrUpgradeFinished.Raise();
    return Outcome::Acted;
}

bool PlanBuilder::KeepUpgrading(BuildController& builder) {
    for (const std::string& prop : m_plan.keepUpgrading) {
        UpLevelPlaceObj* place = LowestOf(builder, prop);
        if (!place) continue;
        const int level = place->TargetProp()->Level();
        // Waiting counts as a refusal here, so a later prop that can be paid for goes ahead of an
        // earlier one that cannot.
        if (Afford(builder, prop, level + 1) != Outcome::Acted) continue;
        builder.UpLevelPropInRoom(*place, prop, false);
        GameResponse::OnBuildOrUpgradeFinished.Raise();
        return true;
    }
    return false;
}

PlanBuilder::Outcome PlanBuilder::Afford(BuildController& builder, std::string_view prop, int level) {
    std::optional<PriceType> refused;
    const bool affordable =
        builder.CheckCondition(prop, level, [&refused](PriceType type, const std::string&, int) { refused = type; });
    if (affordable) return Outcome::Acted;
    // No answer at all: there is no record for that level.
    if (!refused || *refused == PriceType::buildType) return Outcome::Skip;
    // Other refusals may pass with time, so the step keeps its turn.
    return Outcome::Wait;
}

UpLevelPlaceObj* PlanBuilder::LowestOf(const BuildController& builder, std::string_view prop) {
    UpLevelPlaceObj* lowest = nullptr;
    for (const auto& [cell, handle] : builder.FillPlaceObj()) {
        UpLevelPlaceObj* place = handle.Get();
        const RoomPropsObj* held = place ? place->TargetProp() : nullptr;
        if (!held || held->IsDeath() || held->PropName() != prop) continue;
        if (!lowest || IsBefore(*held, *lowest->TargetProp())) lowest = place;
    }
    return lowest;
}

bool PlanBuilder::IsStockItem(std::string_view prop) {
    // A key that names no PropType counts as stock only if it is the repair bench.
    const std::optional<PropType> type = ParseEnum<PropType>(prop);
    return prop == kRepairBench || (type && GameMain::IsSpecialProp(*type));
}

// As the special build entry asks: one owned, and fewer built than a room may hold.
bool PlanBuilder::HasStockAndRoom(const BuildController& builder, std::string_view prop) {
    GameSaveController* save = GameSaveController::Instance();
    if (!save || save->GData().GetTochonologyNumber(prop) <= 0) return false;
    // With a limit of 1, none built passes and one built does not.
    return builder.FindPropNumberInRoom(prop, 0) < GameMain::GetBuildSpecialLimit(prop);
}

}  // namespace hushvale
