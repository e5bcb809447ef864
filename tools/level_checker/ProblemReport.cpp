/*
 * Collects problem texts in the order they are added and gives the checkers one common way to
 * write cells and names in them. The map height is kept only to turn a world cell into a Tiled
 * row.
 */
#include "tools/level_checker/ProblemReport.h"

#include <utility>

namespace level_checker {

ProblemReport::ProblemReport(int mapHeight) : m_mapHeight(mapHeight) {}

void ProblemReport::Add(std::string problem) {
    m_problems.push_back(std::move(problem));
}

std::string ProblemReport::DescribeCell(engine::TileCell cell) const {
    // Tiled counts rows from the top, the world from the bottom: in a map 20 high, y 3 is row 16.
    const int row = m_mapHeight - 1 - cell.y;
    return "cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") [Tiled column " +
           std::to_string(cell.x) + ", row " + std::to_string(row) + "]";
}

std::string ProblemReport::Quoted(std::string_view text) {
    std::string quoted;
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace level_checker
