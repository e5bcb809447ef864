#include "game/economy/ATMPropObj.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "game/economy/RoomPurse.h"
#include "game/presentation/FlyObjController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace hushvale {

void ATMPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<ATMPropObj>("ATMPropObj");
}

void ATMPropObj::OnCreated() {
    OutPutPropObj::OnCreated();
    m_propType = PropType::取款机;
}

void ATMPropObj::Init(RoomController& room, engine::Vector3 cell) {
    OutPutPropObj::Init(room, cell);
    earnCoinPerSecond = 0;
    mFlyObjController__Money = CreateDisplay(kCoinSprite, earnCoinPerSecond, tilePos);
    // Held where the producers keep their coin routine, so Stop() ends it too.
    makeCoinOutputRoutine = StartRoutine(PayOut());
}

// Brooms are the only props of their type; the bullet's hit names the broom that fired it.
void ATMPropObj::OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) {
    if (eventType != RoomEventType::OnBulletHitGhost) return;
    const auto* broom = dynamic_cast<const RoomPropsObj*>(&sender);
    if (broom && broom->mPropType() == PropType::扫把) earnCoinPerSecond += broom->Level();
}

engine::Routine ATMPropObj::PayOut() {
    for (;;) {
        co_yield engine::Wait::Seconds(kPayoutSeconds);
        if (earnCoinPerSecond > 0) ShowPayment(earnCoinPerSecond);
        earnCoinPerSecond = 0;
        RoomPurse::ReportIfMine(m_roomCtr.Get());
    }
}

void ATMPropObj::ShowPayment(int coins) {
    if (BaseCharactor* purse = RoomPurse::Of(m_roomCtr.Get())) purse->SetCoin(purse->Coin() + coins);
    PlayOutputPulse();
    FlyObjController* display = MoneyDisplay();
    if (!display) return;
    display->UpdateText(coins);
    display->Fly();
    // A later payout keeps the numbers rising for its own two seconds.
    if (m_hideDisplayRoutine != 0) StopRoutine(m_hideDisplayRoutine);
    m_hideDisplayRoutine = StartRoutine(HideDisplayLater());
}

engine::Routine ATMPropObj::HideDisplayLater() {
    co_yield engine::Wait::Seconds(kDisplaySeconds);
    m_hideDisplayRoutine = 0;
    if (FlyObjController* display = MoneyDisplay()) display->StopFly();
}

void ATMPropObj::CountCombatPower(CombatPowerTally& tally) const {
    RoomPropsObj::CountCombatPower(tally);
}

}  // namespace hushvale
