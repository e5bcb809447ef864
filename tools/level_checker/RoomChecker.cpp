/*
 * Checks one room's markers and adds each broken rule to the shared report under the room's name.
 * Check first requires exactly one of each single marker, which yields a cell or nothing, and then
 * compares only the cells it has, so a missing marker is reported once and does not set off
 * further messages. Reachability comes from the walkable area, which must already be flooded from
 * the born cell when that cell is known. The inner rectangle is compared last, as those tests need
 * exactly one.
 */
#include "tools/level_checker/RoomChecker.h"

#include <cstdlib>

#include "tools/level_checker/LevelNames.h"

namespace level_checker {
namespace {

// These labels serve both the count messages and the later cell messages, so a marker is called
// the same in both.
const std::string kDoor = ProblemReport::Quoted(LevelNames::kDoor) + " (door)";
const std::string kDoorWay = "door way (" + ProblemReport::Quoted(LevelNames::kDoorWayAlongX) + " or " +
                             ProblemReport::Quoted(LevelNames::kDoorWayAlongY) + ")";
const std::string kDoorFront = ProblemReport::Quoted(LevelNames::kDoorFront) + " (doorway)";
const std::string kBed = ProblemReport::Quoted(LevelNames::kBed) + " (bed)";
const std::string kBedSide = ProblemReport::Quoted(LevelNames::kBedSide) + " (bed side)";

// The steps along x and y must add up to one, so diagonal cells (2) and the same cell (0) do not
// count as neighbours.
bool AreNeighbours(engine::TileCell a, engine::TileCell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Testing the centre keeps the answer clear when a rectangle's edge runs along a cell border: cell
// (4, 7) is tested at (4.5, 7.5), half a cell from each of its edges.
engine::Vector2 CentreOf(engine::TileCell cell) {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

}  // namespace

RoomChecker::RoomChecker(const WalkableArea& area, bool bornKnown, ProblemReport& report)
    : m_area(area), m_bornKnown(bornKnown), m_report(report) {}

void RoomChecker::Check(const RoomLayout& room) const {
    // All the markers come from that layer, so without it every check below would complain about
    // the same cause.
    if (!room.hasMainMap) {
        Add(room, "has no tile layer; its first tile layer holds the room's markers");
        return;
    }
    // The two kinds are counted together, so a room with one of each fails as having two door
    // ways.
    std::vector<engine::TileCell> doorWays = room.doorWaysAlongX;
    doorWays.insert(doorWays.end(), room.doorWaysAlongY.begin(), room.doorWaysAlongY.end());
    const auto door = RequireOne(room, kDoor, room.doors);
    const auto doorWay = RequireOne(room, kDoorWay, doorWays);
    const auto doorFront = RequireOne(room, kDoorFront, room.doorFronts);
    const auto bed = RequireOne(room, kBed, room.beds);
    const auto bedSide = RequireOne(room, kBedSide, room.bedSides);
    CheckBuildPlaces(room);

    // Used only when `doorWay` holds a cell. Then the two lists hold one marker between them, and
    // a non-empty x list means that marker is the one along x.
    const bool slidesAlongX = !room.doorWaysAlongX.empty();
    if (door && doorWay) {
        CheckDoor(room, *door, *doorWay, slidesAlongX);
    }
    if (doorFront && doorWay) {
        CheckDoorFront(room, *doorFront, *doorWay, slidesAlongX);
    }
    if (bedSide && bed) {
        CheckBedSide(room, *bedSide, *bed);
    }
    if (doorFront) {
        CheckReachable(room, kDoorFront, *doorFront);
    }
    if (bedSide) {
        CheckReachable(room, kBedSide, *bedSide);
    }
    // The tests after this read the first rectangle, so any other count must return here.
    if (room.innerAreas.size() != 1) {
        Add(room, room.innerAreas.empty() ? "has no " + ProblemReport::Quoted(LevelNames::kRoomInner) +
                                                " rectangle (the room's inner area)"
                                          : "has " + std::to_string(room.innerAreas.size()) + " " +
                                                ProblemReport::Quoted(LevelNames::kRoomInner) +
                                                " rectangles; a room has one inner area");
        return;
    }
    if (bed) {
        CheckInnerArea(room, kBed, *bed, true);
    }
    if (bedSide) {
        CheckInnerArea(room, kBedSide, *bedSide, true);
    }
    if (doorFront) {
        // The doorway is the one marker that must lie outside. CheckDoorFront accepts either side
        // of the door way, and this test settles which side is right.
        CheckInnerArea(room, kDoorFront, *doorFront, false);
    }
}

// Gives the cell only when there is exactly one. None and several are both reported here, the
// latter with all their cells, so the caller just skips the checks that needed it.
std::optional<engine::TileCell> RoomChecker::RequireOne(const RoomLayout& room, std::string_view what,
                                                        const std::vector<engine::TileCell>& cells) const {
    if (cells.size() == 1) {
        return cells.front();
    }
    if (cells.empty()) {
        Add(room,
            "has no " + std::string(what) + " on its tile layer " + ProblemReport::Quoted(room.mainMapName));
    } else {
        Add(room, "has " + std::to_string(cells.size()) + " of " + std::string(what) + ", at " +
                      Cells(cells) + "; a room has exactly one");
    }
    return std::nullopt;
}

void RoomChecker::CheckBuildPlaces(const RoomLayout& room) const {
    const auto count = static_cast<int>(room.buildPlaces.size());
    // Both limits are themselves allowed.
    if (count < kMinBuildPlaces || count > kMaxBuildPlaces) {
        Add(room, "has " + std::to_string(count) + " build places " +
                      ProblemReport::Quoted(LevelNames::kBuildPlace) + "; a room needs " +
                      std::to_string(kMinBuildPlaces) + " to " + std::to_string(kMaxBuildPlaces));
    }
}

void RoomChecker::CheckDoor(const RoomLayout& room, engine::TileCell door, engine::TileCell doorWay,
                            bool slidesAlongX) const {
    // The door starts open on its marker and closes by sliding one cell into the door way:
    // towards -x when it slides along x, towards +y when it slides along y.
    const engine::TileCell expected =
        slidesAlongX ? engine::TileCell{door.x - 1, door.y} : engine::TileCell{door.x, door.y + 1};
    if (doorWay == expected) {
        return;
    }
    const std::string_view marker = slidesAlongX ? LevelNames::kDoorWayAlongX : LevelNames::kDoorWayAlongY;
    const std::string side = slidesAlongX ? "left of" : "above";
    Add(room, "the door way " + ProblemReport::Quoted(marker) + " at " + m_report.DescribeCell(doorWay) +
                  " contradicts the door " + ProblemReport::Quoted(LevelNames::kDoor) + " at " +
                  m_report.DescribeCell(door) + ": that door closes into the cell just " + side + " it, " +
                  m_report.DescribeCell(expected));
}

void RoomChecker::CheckDoorFront(const RoomLayout& room, engine::TileCell doorFront, engine::TileCell doorWay,
                                 bool slidesAlongX) const {
    // A door sliding along x sits in a wall running along x, so the way through runs along y.
    const bool across = slidesAlongX ? doorFront.x == doorWay.x : doorFront.y == doorWay.y;
    if (across && AreNeighbours(doorFront, doorWay)) {
        return;
    }
    Add(room, "the doorway " + ProblemReport::Quoted(LevelNames::kDoorFront) + " at " +
                  m_report.DescribeCell(doorFront) + " is not in front of the door way at " +
                  m_report.DescribeCell(doorWay) + "; it must be the cell " +
                  (slidesAlongX ? "above or below" : "left or right of") + " it, outside the room");
}

void RoomChecker::CheckBedSide(const RoomLayout& room, engine::TileCell bedSide, engine::TileCell bed) const {
    // Any of the four sides of the bed will do; the direction is left to the level's author.
    if (!AreNeighbours(bedSide, bed)) {
        Add(room, ProblemReport::Quoted(LevelNames::kBedSide) + " at " + m_report.DescribeCell(bedSide) +
                      " is not next to the bed " + ProblemReport::Quoted(LevelNames::kBed) + " at " +
                      m_report.DescribeCell(bed));
    }
}

void RoomChecker::CheckReachable(const RoomLayout& room, std::string_view what, engine::TileCell cell) const {
    if (!m_area.IsWalkable(cell)) {
        Add(room, std::string(what) + " at " + m_report.DescribeCell(cell) +
                      " is not walkable: a blocking tile covers it or no floor lies under it");
    } else if (m_bornKnown && !m_area.IsReachable(cell)) {
        Add(room, std::string(what) + " at " + m_report.DescribeCell(cell) + " cannot be reached from " +
                      std::string(LevelNames::kBornLayer) + " over walkable cells");
    }
}

void RoomChecker::CheckInnerArea(const RoomLayout& room, std::string_view what, engine::TileCell cell,
                                 bool belongsInside) const {
    // One comparison serves both demands: the bed and bed side pass `true` and must be inside, the
    // doorway passes `false` and must be outside. It reads the first rectangle unchecked, so the
    // caller must have made sure there is one.
    if (room.innerAreas.front().Contains(CentreOf(cell)) == belongsInside) {
        return;
    }
    Add(room, std::string(what) + " at " + m_report.DescribeCell(cell) + " lies " +
                  (belongsInside ? "outside" : "inside") + " the room's " +
                  ProblemReport::Quoted(LevelNames::kRoomInner) + " rectangle");
}

std::string RoomChecker::Cells(const std::vector<engine::TileCell>& cells) const {
    std::string text;
    for (const engine::TileCell cell : cells) {
        // The separator goes before each cell but the first, which is the one met while the text
        // is still empty.
        text += (text.empty() ? "" : ", ") + m_report.DescribeCell(cell);
    }
    return text;
}

// Every message of this checker passes through here, so none can leave out the room it belongs to.
void RoomChecker::Add(const RoomLayout& room, const std::string& problem) const {
    m_report.Add("room " + ProblemReport::Quoted(room.name) + ": " + problem);
}

}  // namespace level_checker
