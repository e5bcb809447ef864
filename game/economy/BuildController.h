#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/match/GameEnums.h"

namespace hushvale {

class RoomController;
class RoomPropsObj;
class UpLevelPlaceObj;

// The rules by which a room's survivor turns coins and power into props: prerequisites,
// prices, where a new prop goes, paying for upgrades, and the up arrows of the player's room.
// The HUD, the build panels, the computer's plan and the tutorial all go through it.
class BuildController final : public engine::Component {
public:
    // Called only when a check fails: why, and for a missing prerequisite its name and level.
    using ResultCallback =
        std::function<void(PriceType priceType, const std::string& targetName, int targetLevel)>;
    // The iron door and the default bed, whose upgrades by the player are reported.
    static constexpr std::string_view kIronDoor = "1铁门1";
    static constexpr std::string_view kDefaultBed = "1默认小床";

    void Init(RoomController& room);
    // May the room's survivor get the prop at that level now?
    bool CheckCondition(std::string_view propName, int nowLevel, const ResultCallback& onResult = {});
    // Pays the level-1 price; callers check first.
    void BuildPropInRoom(UpLevelPlaceObj& emptyPlace, std::string_view propName);
    void UpLevelPropInRoom(UpLevelPlaceObj& place, std::string_view propName, bool buildFree);
    // Nothing is refunded.
    void DestroyPropInRoom(UpLevelPlaceObj& place);
    void SpendForTask(std::string_view propName, int nowLevel);
    // Along the ghost's path first, then in creation order; null when the room is full.
    UpLevelPlaceObj* FindEmptyPlace() const;
    RoomPropsObj* FindPropInRoom(std::string_view propName, int level) const;
    int FindPropNumberInRoom(std::string_view propName, int lowLevel) const;
    UpLevelPlaceObj* FindPlaceByPos(engine::Vector3 cell) const;
    void AddFillPlaceObj(engine::Vector3 cell, UpLevelPlaceObj& place);
    int GetTotalPlaceNumber() const;
    // Shows the arrow of every filled place whose prop could be raised now.
    void CheckUpLevelState();
    void StopBuild();

    // Every place filled through this controller, plus the bed's and the door's.
    const std::unordered_map<engine::Vector3, engine::Handle<UpLevelPlaceObj>, engine::Vector3Hash>&
    FillPlaceObj() const {
        return m_fillPlaceObj;
    }

private:
    bool IsPlayersRoom() const;
    static void ReportPlayersUpgrade(std::string_view propName, int level);
    std::string RoomText() const;
    engine::Routine RefreshUpLevelState();

    engine::Handle<RoomController> mRoomCtr;
    std::unordered_map<engine::Vector3, engine::Handle<UpLevelPlaceObj>, engine::Vector3Hash> m_fillPlaceObj;
    engine::RoutineId uplevelStateRoutine = 0;
};

}  // namespace hushvale
