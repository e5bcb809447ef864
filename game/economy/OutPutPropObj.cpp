/*
 * Pays coins and power to the survivor of the prop's room on two separate timers. Init reads the
 * amounts from the level's record and makes a number display for each kind that pays;
 * StartMakeOutPut sets the displays flying and starts one endless routine per kind. Each tick ends
 * in Pay, which fills the purse and reports it. OnLevelUp changes the amounts in place while the
 * routines keep running, and Stop ends them.
 */
#include "game/economy/OutPutPropObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routines/Wait.h"
#include "game/data/PropConfig.h"
#include "game/economy/RoomPurse.h"
#include "game/presentation/FlyObjController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

constexpr int kDisplayOrder = static_cast<int>(TileLayer::UI);

void DestroyDisplay(engine::Scene& scene, FlyObjController* display) {
    if (display) scene.Destroy(display->gameObject());
}

}  // namespace

void OutPutPropObj::Init(RoomController& room, engine::Vector3 cell) {
    RoomPropsObj::Init(room, cell);
    InitCommon();
}

void OutPutPropObj::InitCommon() {
    // The amounts must be read first, because they decide which displays are made.
    ReadOutput();
    if (earnCoinPerSecond > 0)
        mFlyObjController__Money = CreateDisplay(kCoinSprite, earnCoinPerSecond, tilePos);
    if (earnPowerPerSecond <= 0) return;
    // Beside the coins, its numbers rise from one cell to the right.
    const engine::Vector3 shift{earnCoinPerSecond > 0 ? kPowerDisplayShift : 0.0f, 0.0f};
    // With 4 coins and 2 power the power display stands one unit right of the coins; with no coins
    // the shift is 0 and it takes the cell itself.
    FlyObjController* power = CreateDisplay(kPowerSprite, earnPowerPerSecond, tilePos + shift);
    mFlyObjController__Power = power;
    if (power) power->transform().SetLocalScale(engine::Vector3::One() * kPowerDisplayScale);
}

FlyObjController* OutPutPropObj::CreateDisplay(std::string_view sprite, int number, engine::Vector3 cell) {
    RoomController* room = m_roomCtr.Get();
    FlyObjController* display =
        room ? room->CreateFlyObj(kFlyTemplate, sprite, cell, kDisplayOrder) : nullptr;
    if (display) display->UpdateText(number);
    return display;
}

void OutPutPropObj::ReadOutput() {
    // The record follows the level: UpLevel has already swapped it.
    earnCoinPerSecond = m_singleProp ? m_singleProp->outputCoin : 0;
    // Without a record both amounts are 0, so no display is made and no routine starts.
    earnPowerPerSecond = m_singleProp ? m_singleProp->outputElectricity : 0;
}

void OutPutPropObj::StartMakeOutPut() {
    for (FlyObjController* display : {MoneyDisplay(), PowerDisplay()}) {
        if (display) display->Fly();
    }
    // Started once: a second start would pay twice a tick.
    if (earnCoinPerSecond > 0 && makeCoinOutputRoutine == 0)
        makeCoinOutputRoutine = StartRoutine(MakeOutput(Output::Coin));
    if (earnPowerPerSecond > 0 && makePowerOutPutRoutine == 0)
        makePowerOutPutRoutine = StartRoutine(MakeOutput(Output::Power));
}

// Waits before paying, so the first payment comes a full interval after the start. The amount is
// not held here, so an upgrade counts from the next tick.
engine::Routine OutPutPropObj::MakeOutput(Output output) {
    const float seconds = output == Output::Coin ? kCoinSeconds : kPowerSeconds;
    for (;;) {
        co_yield engine::Wait::Seconds(seconds);
        Pay(output);
    }
}

void OutPutPropObj::Pay(Output output) {
    const RoomController* room = m_roomCtr.Get();
    // The whole amount is paid at each tick: a power output of 4 arrives as 4 every two seconds.
    const int amount = output == Output::Coin ? earnCoinPerSecond : earnPowerPerSecond;
    if (BaseCharactor* purse = RoomPurse::Of(room); purse && amount > 0) {
        if (output == Output::Coin) {
            purse->SetCoin(purse->Coin() + amount);
        } else {
            purse->SetPower(purse->Power() + amount);
        }
        // Pulses only when something was paid; the report below goes out on every tick regardless.
        PlayOutputPulse();
    }
    RoomPurse::ReportIfMine(room);
}

// Updates only the displays that exist; a kind that paid nothing at Init has none, and none is
// added here.
void OutPutPropObj::OnLevelUp(int /*newLevel*/) {
    ReadOutput();
    if (FlyObjController* money = MoneyDisplay()) money->UpdateText(earnCoinPerSecond);
    if (FlyObjController* power = PowerDisplay()) power->UpdateText(earnPowerPerSecond);
}

void OutPutPropObj::Stop() {
    // Clearing the ids as well as stopping the routines lets StartMakeOutPut start them again
    // later.
    for (engine::RoutineId* routine : {&makeCoinOutputRoutine, &makePowerOutPutRoutine}) {
        if (*routine != 0) StopRoutine(*routine);
        *routine = 0;
    }
    for (FlyObjController* display : {MoneyDisplay(), PowerDisplay()}) {
        if (display) display->StopFly();
    }
}

void OutPutPropObj::OnDestroyed() {
    RoomPropsObj::OnDestroyed();
    // The displays are separate objects made through the room, so they are destroyed here along
    // with the prop.
    DestroyDisplay(scene(), MoneyDisplay());
    DestroyDisplay(scene(), PowerDisplay());
}

void OutPutPropObj::CountCombatPower(CombatPowerTally& tally) const {
    tally.coinsPerSecond += static_cast<float>(earnCoinPerSecond);
    tally.powerPerSecond += static_cast<float>(earnPowerPerSecond);
}

FlyObjController* OutPutPropObj::MoneyDisplay() const {
    return mFlyObjController__Money.Get();
}
FlyObjController* OutPutPropObj::PowerDisplay() const {
    return mFlyObjController__Power.Get();
}

}  // namespace hushvale
