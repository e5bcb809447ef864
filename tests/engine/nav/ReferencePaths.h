#pragma once

#include <optional>

#include "engine/nav/NavCell.h"
#include "engine/nav/NavGrid.h"

namespace engine::test {

// The cost of the cheapest walk between two cell centres over eight neighbours, where a diagonal
// step needs both straight neighbours walkable; none when unreachable. A plain Dijkstra search
// written for checking the real path finder, not for speed.
std::optional<float> BestWalkCost(const NavGrid& grid, NavCell from, NavCell to);

}  // namespace engine::test
