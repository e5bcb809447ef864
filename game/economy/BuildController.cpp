/*
 * Builds, upgrades and destroys the props on a room's places and charges the purse of the room's
 * survivor. CheckCondition compares a level's record with the room and the purse, and SpendForTask
 * later takes that same record's price. Places with props are kept in m_fillPlaceObj, whose
 * upgrade tips a routine refreshes once a second in the player's own room. Init comes first,
 * because the other methods reach places and purse through mRoomCtr; the Find methods only search.
 */
#include "game/economy/BuildController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Wait.h"
#include "game/data/ConfigController.h"
#include "game/economy/RoomPurse.h"
#include "game/services/EventMgr.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/TilePathObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr float kRefreshSeconds = 1.0f;
// A squared length: cells closer than 0.00001 units count as the same place, which absorbs
// rounding in the coordinates.
constexpr float kSamePlaceDistanceSquared = 1e-10f;

// Null both when the configuration is absent and when it has no record for this level, so callers
// test just once.
const SingleProp* FindRecord(std::string_view propName, int level) {
    const ConfigController* config = ConfigController::Instance();
    return config ? config->GetSinglePropConfig(propName, level) : nullptr;
}

// A room taken by something that is no survivor has an empty purse.
int CoinsOf(const BaseCharactor* purse) {
    return purse ? purse->Coin() : 0;
}
int PowerOf(const BaseCharactor* purse) {
    return purse ? purse->Power() : 0;
}

}  // namespace

void BuildController::Init(RoomController& room) {
    mRoomCtr = &room;
    // Bed and door do not come through BuildPropInRoom, so their places are entered here;
    // otherwise they would get no upgrade tip.
    for (const engine::Vector3 cell : {room.BedObjTilePos(), room.DoorObjTilePos()}) {
        if (UpLevelPlaceObj* place = room.GetUpLevelPlaceObj(cell)) m_fillPlaceObj[cell] = place;
    }
    // Tested only at this moment, so the survivor must already be attached to the room for the
    // refresh to start.
    if (IsPlayersRoom()) uplevelStateRoutine = StartRoutine(RefreshUpLevelState());
}

bool BuildController::IsPlayersRoom() const {
    const RoomController* room = mRoomCtr.Get();
    const IRoomCharactor* survivor = room ? room->AttachCharactor() : nullptr;
    return survivor && survivor->IsMine();
}

std::string BuildController::RoomText() const {
    const RoomController* room = mRoomCtr.Get();
    return "房间" + std::to_string(room ? room->RoomId : 0);
}

engine::Routine BuildController::RefreshUpLevelState() {
    for (;;) {
        // Checked before the wait, so the first tips do not come a second late.
        CheckUpLevelState();
        co_yield engine::Wait::Seconds(kRefreshSeconds);
    }
}

// nowLevel is the level to be reached, not the one the prop has: 1 for a new prop, Level() + 1 for
// an upgrade. The first unmet demand is the only one reported, in the order required prop, coins,
// power; a missing record gives false without calling onResult.
bool BuildController::CheckCondition(std::string_view propName, int nowLevel,
                                     const ResultCallback& onResult) {
    const SingleProp* record = FindRecord(propName, nowLevel);
    if (!record) {
        engine::Log::Warning("没有找到该道具" + std::string(propName) + "等级" + std::to_string(nowLevel) +
                             "的配置");
        return false;
    }
    const LevelCondition& condition = record->condition;
    const RoomController* room = mRoomCtr.Get();
    // An empty target means no other prop is required. When one is, a room that is gone fails the
    // test.
    if (!condition.target.IsEmpty() &&
        !(room && room->CheckContainProp(condition.target.name, condition.level))) {
        if (onResult) onResult(PriceType::buildType, condition.target.name, condition.level);
        return false;
    }
    const BaseCharactor* purse = RoomPurse::Of(room);
    const bool coinsEnough = CoinsOf(purse) >= record->priceCoin;
    if (coinsEnough && PowerOf(purse) >= record->priceElectricity) return true;
    // For a price of 100 coins and 50 power, a purse of 80 and 20 reports coins; a purse of 120
    // and 20 reports power.
    if (onResult) onResult(coinsEnough ? PriceType::powerType : PriceType::coinType, "", 0);
    return false;
}

// Tests neither condition nor price, so a caller that wants them to count asks CheckCondition for
// level 1 beforehand.
void BuildController::BuildPropInRoom(UpLevelPlaceObj& emptyPlace, std::string_view propName) {
    const ConfigController* config = ConfigController::Instance();
    const PropConfig* propConfig = config ? config->GetPropConfig(propName) : nullptr;
    RoomController* room = mRoomCtr.Get();
    if (!propConfig || !room) {
        engine::Log::Warning("没有找到对应的道具配置 无法建造-->" + std::string(propName));
        return;
    }
    const engine::Vector3 cell = emptyPlace.TitlePos();
    RoomPropsObj* prop = room->CreateProp(propConfig->propType, propName, cell, false);
    // The room has said why; nothing stands there, so nothing is paid.
    if (!prop) return;
    emptyPlace.SetTargetProp(prop);
    AddFillPlaceObj(cell, emptyPlace);
    SpendForTask(propName, 1);
}

void BuildController::AddFillPlaceObj(engine::Vector3 cell, UpLevelPlaceObj& place) {
    // The first place entered for a cell is kept; a later one is logged and dropped.
    if (m_fillPlaceObj.contains(cell)) {
        engine::Log::Warning(RoomText() + "里的升级位" + place.gameObject().name() + "已经被占用!");
        return;
    }
    m_fillPlaceObj[cell] = &place;
}

// buildFree skips the required prop as well as the price, but the prop itself can still refuse the
// level.
void BuildController::UpLevelPropInRoom(UpLevelPlaceObj& place, std::string_view propName, bool buildFree) {
    RoomPropsObj* prop = place.TargetProp();
    if (!prop) {
        engine::Log::Info(RoomText() + "的道具名：" + place.gameObject().name() + "没有绑定道具 无法升级");
        return;
    }
    const int nextLevel = prop->Level() + 1;
    if (!buildFree && !CheckCondition(propName, nextLevel)) {
        engine::Log::Warning(RoomText() + "的道具名为" + std::string(propName) + "未满足升级条件");
        return;
    }
    // Raised before paying, so a refused upgrade costs nothing.
    if (!prop->UpLevel(nextLevel)) {
        engine::Log::Warning(RoomText() + "的道具名为" + std::string(propName) + "升级错误或者满级了");
        return;
    }
    // The price is that of the level just reached: going from 2 to 3 pays the record of level 3.
    if (!buildFree) SpendForTask(propName, nextLevel);
    if (!IsPlayersRoom()) return;
    // The purse or the required props may have changed for every other place, so the tips are
    // renewed now instead of at the next tick.
    CheckUpLevelState();
    ReportPlayersUpgrade(propName, nextLevel);
}

// The player's own door and bed upgrades are what the analysts follow, from the HUD or the
// simulator's player alike.
void BuildController::ReportPlayersUpgrade(std::string_view propName, int level) {
    if (propName == kIronDoor) EventMgr::SendLevelDoorUp(level);
    if (propName == kDefaultBed) EventMgr::SendLevelBedUp(level);
}

void BuildController::DestroyPropInRoom(UpLevelPlaceObj& place) {
    RoomPropsObj* prop = place.TargetProp();
    if (!prop) {
        engine::Log::Info(RoomText() + "的道具名：" + place.gameObject().name() + "没有绑定道具 无法摧毁");
        return;
    }
    // The prop is ended before its place is stopped; this method gives no coins or power back.
    prop->SetDeath(false);
    place.Stop();
}

// Subtracts without checking that the purse can cover it; that is CheckCondition's part. Without a
// record or a purse nothing is charged.
void BuildController::SpendForTask(std::string_view propName, int nowLevel) {
    const SingleProp* record = FindRecord(propName, nowLevel);
    BaseCharactor* purse = RoomPurse::Of(mRoomCtr.Get());
    if (!record || !purse) return;
    purse->SetCoin(purse->Coin() - record->priceCoin);
    purse->SetPower(purse->Power() - record->priceElectricity);
}

// New props go along the ghost's way first; the door way's own point leads the path and is
// never built on.
UpLevelPlaceObj* BuildController::FindEmptyPlace() const {
    const RoomController* room = mRoomCtr.Get();
    if (!room) return nullptr;
    const auto& path = room->AttackPaths();
    for (size_t i = 1; i < path.size(); ++i) {
        const TilePathObj* point = path[i].Get();
        UpLevelPlaceObj* place = point ? room->GetUpLevelPlaceObj(point->TilePos()) : nullptr;
        if (place && place->CheckEmpty()) return place;
    }
    // With no free place along the path, the first empty one in the room's own list is taken; null
    // means the room is full.
    for (const auto& handle : room->UpLevelObjs()) {
        UpLevelPlaceObj* place = handle.Get();
        if (place && place->CheckEmpty()) return place;
    }
    return nullptr;
}

// Needs the exact level and returns the first match in list order, unlike FindPropNumberInRoom,
// which takes a lower bound.
RoomPropsObj* BuildController::FindPropInRoom(std::string_view propName, int level) const {
    const RoomController* room = mRoomCtr.Get();
    if (!room) return nullptr;
    for (const auto& handle : room->UpLevelObjs()) {
        RoomPropsObj* prop = handle ? handle->TargetProp() : nullptr;
        if (prop && prop->PropName() == propName && prop->Level() == level) return prop;
    }
    return nullptr;
}

int BuildController::FindPropNumberInRoom(std::string_view propName, int lowLevel) const {
    const RoomController* room = mRoomCtr.Get();
    if (!room) return 0;
    int count = 0;
    for (const auto& handle : room->UpLevelObjs()) {
        const RoomPropsObj* prop = handle ? handle->TargetProp() : nullptr;
        // The bound is inclusive: with props of levels 1, 3 and 4, a lowLevel of 3 counts two.
        if (prop && prop->PropName() == propName && prop->Level() >= lowLevel) ++count;
    }
    return count;
}

UpLevelPlaceObj* BuildController::FindPlaceByPos(engine::Vector3 cell) const {
    const RoomController* room = mRoomCtr.Get();
    if (!room) return nullptr;
    for (const auto& handle : room->UpLevelObjs()) {
        UpLevelPlaceObj* place = handle.Get();
        if (place && (place->TitlePos() - cell).SqrLength() < kSamePlaceDistanceSquared) return place;
    }
    return nullptr;
}

int BuildController::GetTotalPlaceNumber() const {
    const RoomController* room = mRoomCtr.Get();
    // Counts the whole list, whether a place is empty or built on.
    return room ? static_cast<int>(room->UpLevelObjs().size()) : 0;
}

void BuildController::CheckUpLevelState() {
    for (const auto& [cell, handle] : m_fillPlaceObj) {
        UpLevelPlaceObj* place = handle.Get();
        const RoomPropsObj* prop = place ? place->TargetProp() : nullptr;
        // No callback is passed, so only the tip shows the result. A next level without a record
        // gives false and turns the tip off.
        if (prop) place->ShowUpLevelTip(CheckCondition(prop->PropName(), prop->Level() + 1));
    }
}

void BuildController::StopBuild() {
    // The routine ends before the tips are cleared, or its next tick could show them again.
    // Zeroing the id makes a second call harmless to it.
    if (uplevelStateRoutine != 0) StopRoutine(uplevelStateRoutine);
    uplevelStateRoutine = 0;
    for (const auto& [cell, handle] : m_fillPlaceObj) {
        if (UpLevelPlaceObj* place = handle.Get()) place->ShowUpLevelTip(false);
    }
}

}  // namespace hushvale
