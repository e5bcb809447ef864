/*
 * Stores the tiles of one layer sparsely, keyed by cell, next to a bounding rectangle. Lookups go
 * through the tile container alone and don't consult the bounds, while SetTile widens the
 * rectangle before it stores a tile, so that each tile set lies inside it.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <utility>

namespace engine {

TileMap::TileMap(std::string name, CellBounds bounds) : m_name(std::move(name)), m_bounds(bounds) {}

bool TileMap::HasTile(TileCell cell) const {
    return m_tiles.contains(cell);
}

const TileAsset* TileMap::GetTile(TileCell cell) const {
    const auto found = m_tiles.find(cell);
    return found == m_tiles.end() ? nullptr : found->second.get();
}

// The view points into the shared asset and lasts only as long as that asset does.
std::string_view TileMap::GetTileName(TileCell cell) const {
    const TileAsset* tile = GetTile(cell);
    return tile == nullptr ? std::string_view{} : std::string_view{tile->name};
}

void TileMap::SetTile(TileCell cell, TileRef tile) {
    if (tile == nullptr) {
        EraseTile(cell);
        return;
    }
    Include(cell);
    m_tiles.insert_or_assign(cell, std::move(tile));
}

void TileMap::EraseTile(TileCell cell) {
    m_tiles.erase(cell);
}

std::vector<TileCell> TileMap::OccupiedCells() const {
    std::vector<TileCell> cells;
    cells.reserve(m_tiles.size());
    for (const auto& [cell, tile] : m_tiles) {
        cells.push_back(cell);
    }
    return cells;
}

void TileMap::Include(TileCell cell) {
    if (m_bounds.Contains(cell)) {
        return;
    }
    if (m_bounds.IsEmpty()) {
        m_bounds = {cell, 1, 1};
        return;
    }
    const TileCell end = m_bounds.End();
    const TileCell min{std::min(m_bounds.min.x, cell.x), std::min(m_bounds.min.y, cell.y)};
    // The end is exclusive, hence the + 1: bounds at (0, 0) sized 4 x 4 that take in (-2, 5) get
    // min (-2, 0), end (4, 6) and size 6 x 6.
    const TileCell newEnd{std::max(end.x, cell.x + 1), std::max(end.y, cell.y + 1)};
    m_bounds = {min, newEnd.x - min.x, newEnd.y - min.y};
}

}  // namespace engine
