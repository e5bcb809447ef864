#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {

class FlyObjController;

// A prop that pays its room's survivor: the coins and power of its level's record, coins
// every second and power every two, each shown as rising numbers and a small pulse.
class OutPutPropObj : public RoomPropsObj {
public:
    static constexpr float kCoinSeconds = 1.0f;
    static constexpr float kPowerSeconds = 2.0f;
    static constexpr float kPowerDisplayScale = 0.7f;
    static constexpr float kPowerDisplayShift = 1.0f;  // units right of the coins
    static constexpr std::string_view kFlyTemplate = "UI/Prefabs/道具/FlyController";
    static constexpr std::string_view kCoinSprite = "金币小";
    static constexpr std::string_view kPowerSprite = "闪电";

    // Stores room and cell, then InitCommon().
    void Init(RoomController& room, engine::Vector3 cell) override;
    // Reads the level's output and makes a display for each kind it pays.
    virtual void InitCommon();
    // A kind that paid nothing at the start never starts, whatever an upgrade brings.
    virtual void StartMakeOutPut();
    void OnLevelUp(int newLevel) override;
    // Payments end and the numbers hide.
    void Stop() override;
    void CountCombatPower(CombatPowerTally& tally) const override;

    int EarnCoinPerSecond() const { return earnCoinPerSecond; }
    int EarnPowerPerSecond() const { return earnPowerPerSecond; }
    FlyObjController* MoneyDisplay() const;
    FlyObjController* PowerDisplay() const;

protected:
    void OnDestroyed() override;

    // Rising from the cell's centre; null, with the room's error line, when it cannot be made.
    FlyObjController* CreateDisplay(std::string_view sprite, int number, engine::Vector3 cell);
    // The payout pulse is the tap pulse.
    void PlayOutputPulse() { OnClickAnime(); }

    engine::Handle<FlyObjController> mFlyObjController__Money;
    engine::Handle<FlyObjController> mFlyObjController__Power;
    int earnCoinPerSecond = 0;
    int earnPowerPerSecond = 0;
    engine::RoutineId makeCoinOutputRoutine = 0;
    engine::RoutineId makePowerOutPutRoutine = 0;

private:
    enum class Output { Coin, Power };

    void ReadOutput();
    engine::Routine MakeOutput(Output output);
    void Pay(Output output);
};

}  // namespace hushvale
