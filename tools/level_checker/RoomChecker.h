#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/level_checker/ProblemReport.h"
#include "tools/level_checker/RoomLayout.h"
#include "tools/level_checker/WalkableArea.h"

namespace level_checker {

// The rules one room must meet for the game to build it: one door, door way, doorway, bed
// and bed side, 4 to 8 build places, a door way where the door closes, and the doorway
// and bed side within reach of the survivors' born point.
class RoomChecker final {
public:
    static constexpr int kMinBuildPlaces = 4;
    static constexpr int kMaxBuildPlaces = 8;

    // `area` has been flooded from the born point, or `bornKnown` is false.
    RoomChecker(const WalkableArea& area, bool bornKnown, ProblemReport& report);

    void Check(const RoomLayout& room) const;

private:
    // The one cell of a marker, or nothing after reporting a missing or repeated marker.
    std::optional<engine::TileCell> RequireOne(const RoomLayout& room, std::string_view what,
                                               const std::vector<engine::TileCell>& cells) const;
    void CheckBuildPlaces(const RoomLayout& room) const;
    void CheckDoor(const RoomLayout& room, engine::TileCell door, engine::TileCell doorWay,
                   bool slidesAlongX) const;
    void CheckDoorFront(const RoomLayout& room, engine::TileCell doorFront, engine::TileCell doorWay,
                        bool slidesAlongX) const;
    void CheckBedSide(const RoomLayout& room, engine::TileCell bedSide, engine::TileCell bed) const;
    void CheckReachable(const RoomLayout& room, std::string_view what, engine::TileCell cell) const;
    void CheckInnerArea(const RoomLayout& room, std::string_view what, engine::TileCell cell,
                        bool belongsInside) const;
    std::string Cells(const std::vector<engine::TileCell>& cells) const;
    void Add(const RoomLayout& room, const std::string& problem) const;

    const WalkableArea& m_area;
    bool m_bornKnown;
    ProblemReport& m_report;
};

}  // namespace level_checker
