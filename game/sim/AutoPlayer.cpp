/*
 * Plays the player's survivor frame by frame: it walks until a room is held, then decides about
 * repair and building once per think interval. Play has to come first, as it creates the walker
 * and the builder; until then Update does no more than decline a revival offer.
 */
#include "game/sim/AutoPlayer.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/windows/UIManager.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
namespace {

BaseCharactor* PlayersSurvivor() {
    GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineManCharactor() : nullptr;
}

}  // namespace

void AutoPlayer::Play(AutoPlan plan) {
    m_plan = std::move(plan);
    m_walker.emplace(engine());
    // Built from the member, because the argument has already been moved from.
    m_builder.emplace(m_plan);
}

bool AutoPlayer::HoldsRoom() const {
    const BaseCharactor* survivor = PlayersSurvivor();
    return survivor && survivor->IsAttachRoom();
}

void AutoPlayer::Update() {
    // Comes before the checks below, which return for a dead survivor and would leave the offer
    // open.
    DeclineRevival();
    BaseCharactor* survivor = PlayersSurvivor();
    if (!m_walker || !survivor || survivor->IsDeath()) return;
    if (!survivor->IsAttachRoom()) {
        m_walker->Step(*survivor);
        return;
    }
    RoomController* room = survivor->AttachRoomCtr();
    const double now = time().time();
    if (!room || now < m_nextThink) return;
    // Counted from now and not from the time that was due, so a long frame brings one decision
    // instead of several.
    m_nextThink = now + m_plan.thinkSeconds;
    RepairIfHurt(*room, now);
    m_builder->Think(*room);
}

void AutoPlayer::DeclineRevival() {
    framework::UIManager* ui = framework::UIManager::Instance();
    Panel_RebirthPop* offer = ui ? ui->GetWindow<Panel_RebirthPop>() : nullptr;
    if (offer && offer->IsShown()) offer->Cancel();
}

// The repair button cools down after each tap, as the match screen's does.
void AutoPlayer::RepairIfHurt(const RoomController& room, double now) {
    const RoomPropsObj* door = room.DoorObj();
    if (!door || !door->IsValid() || now < m_repairReadyAt) return;
    // With the default share of 0.5, a door at exactly half its blood is not repaired yet.
    if (door->BloodPercent() >= m_plan.repairDoorBelow) return;
    m_repairReadyAt = now + m_plan.repairCooldownSeconds;
    GameResponse::OnUserClickRepair.Raise();
}

}  // namespace hushvale
