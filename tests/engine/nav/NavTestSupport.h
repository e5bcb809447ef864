#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavPath.h"

namespace engine::test {

// A grid drawn as text: row i is y = i, column j is x = j; '#' is blocked, anything else walkable.
NavGrid GridFromText(std::initializer_list<std::string_view> rows);

// Checks, independently of NavGrid::IsSegmentClear, that the square of half-size `radius`
// around every point of the path overlaps walkable cells only (sampled finely).
bool PathKeepsClear(const NavGrid& grid, const NavPath& path, float radius);

}  // namespace engine::test
