#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/TileCell.h"

namespace level_checker {

// The problems found in one level, in the order found, and the way they name cells: by
// the world cell the game uses and by the column and row that Tiled's status bar shows.
class ProblemReport final {
public:
    explicit ProblemReport(int mapHeight);

    void Add(std::string problem);
    std::string DescribeCell(engine::TileCell cell) const;
    static std::string Quoted(std::string_view text);

    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    int m_mapHeight;
    std::vector<std::string> m_problems;
};

}  // namespace level_checker
