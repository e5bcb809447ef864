#pragma once

#include "engine/routines/Routine.h"
#include "game/economy/OutPutPropObj.h"
#include "game/world/IRoomEvent.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The cash machine: every hit of one of the room's brooms on a ghost puts the broom's level
// in coins aside, and once a second the machine pays out what has gathered. The output of
// its configuration is not used.
class ATMPropObj final : public OutPutPropObj, public IRoomEvent {
public:
    static constexpr float kPayoutSeconds = 1.0f;
    static constexpr float kDisplaySeconds = 2.0f;  // a payout's numbers rise this long

    static void Register(engine::ComponentRegistry& registry);

    // Shows the pending amount (none yet) and starts paying out.
    void Init(RoomController& room, engine::Vector3 cell) override;
    void InitCommon() override {}
    void OnLevelUp(int /*newLevel*/) override {}
    // A special prop, however much it pays.
    void CountCombatPower(CombatPowerTally& tally) const override;

    int PendingCoins() const { return earnCoinPerSecond; }

    // IRoomEvent
    void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) override;
    bool IsValid() const override { return RoomPropsObj::IsValid(); }

protected:
    void OnCreated() override;

private:
    engine::Routine PayOut();
    engine::Routine HideDisplayLater();
    void ShowPayment(int coins);

    engine::RoutineId m_hideDisplayRoutine = 0;
};

}  // namespace hushvale
