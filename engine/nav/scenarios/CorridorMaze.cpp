/*
 * Builds a test level by carving walkable rectangles out of a grid. Each floor gets its corridor,
 * then its rooms and doors, then the shafts up to the next floor, and finally the entrance and the
 * farthest room are worked out from the same measurements.
 */
#include "engine/nav/scenarios/CorridorMaze.h"

namespace engine {
namespace {

constexpr int kWall = 1;  // cells

class MazeCarver final {
public:
    // The height must be set before the grid that uses it, which the member declaration order
    // ensures. The defaults give 2 + 1 + 4 + 1 = 8 rows a floor, so 80 rows in all.
    explicit MazeCarver(const CorridorMazeDef& def)
        : m_def(def),
          m_floorHeight(def.corridorWidth + kWall + def.roomDepth + kWall),
          m_grid(NavGridDef{.width = def.width, .height = def.floors * m_floorHeight}) {}

    CorridorMaze Build() {
        for (int floor = 0; floor < m_def.floors; ++floor) {
            CarveFloor(floor);
        }
        return {m_grid, NavGrid::CentreOf({kWall, 0}), NavGrid::CentreOf(FarRoomCell())};
    }

private:
    void CarveFloor(int floor) {
        const int base = floor * m_floorHeight;
        Carve(kWall, base, m_def.width - 2 * kWall, m_def.corridorWidth);
        const int roomsBase = base + m_def.corridorWidth + kWall;
        // With the defaults, rooms start at x = 4, 12, ... 108, which makes 14; a room that would
        // pass column 116 is left out. Each door is one cell in the wall row below its room.
        for (int x = FirstRoomX(); x + m_def.roomWidth <= LastRoomEndX(); x += m_def.roomWidth + kWall) {
            Carve(x, roomsBase, m_def.roomWidth, m_def.roomDepth);
            Carve(x + m_def.roomWidth / 2, roomsBase - kWall, 1, kWall);
        }
        if (floor + 1 < m_def.floors) {
            CarveShafts(floor, base + m_def.corridorWidth);
        }
    }

    void CarveShafts(int floor, int bottom) {
        // Spans the rows from the top of this corridor to the base of the next, 6 by default.
        const int height = m_floorHeight - m_def.corridorWidth;
        const bool rightEnd = floor % 2 == 0;
        if (!m_def.alternateShafts || rightEnd) {
            Carve(m_def.width - kWall - m_def.corridorWidth, bottom, m_def.corridorWidth, height);
        }
        if (!m_def.alternateShafts || !rightEnd) {
            Carve(kWall, bottom, m_def.corridorWidth, height);
        }
    }

    // Rooms sit between the two shafts, a wall away from each.
    int FirstRoomX() const { return kWall + m_def.corridorWidth + kWall; }
    int LastRoomEndX() const { return m_def.width - kWall - m_def.corridorWidth - kWall; }

    // By default, floor 9 is entered at the right, so the result is the first room's top-left
    // cell, (4, 78).
    NavCell FarRoomCell() const {
        const int topRoomsBase = (m_def.floors - 1) * m_floorHeight + m_def.corridorWidth + kWall;
        // With alternating shafts the last floor is entered at the end far from its first room.
        const bool enteredAtRight = (m_def.floors - 1) % 2 == 1;
        const int x = m_def.alternateShafts && enteredAtRight ? FirstRoomX() : LastRoomX();
        return {x, topRoomsBase + m_def.roomDepth - 1};
    }

    int LastRoomX() const {
        const int pitch = m_def.roomWidth + kWall;
        // One wall is added because the last room needs none after it: (116 - 4 + 1) / 8 = 14
        // rooms, whose last column is 114. At least one room must fit.
        const int rooms = (LastRoomEndX() - FirstRoomX() + kWall) / pitch;
        return FirstRoomX() + (rooms - 1) * pitch + m_def.roomWidth - 1;
    }

    void Carve(int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                m_grid.SetWalkable({column, row}, true);
            }
        }
    }

    // A reference is enough, as the carver lives only within the BuildCorridorMaze call.
    const CorridorMazeDef& m_def;
    int m_floorHeight;
    NavGrid m_grid;
};

}  // namespace

CorridorMaze BuildCorridorMaze(const CorridorMazeDef& def) {
    return MazeCarver(def).Build();
}

}  // namespace engine
