#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/CellBounds.h"
#include "engine/tilemap/TileAsset.h"
#include "engine/tilemap/TileCell.h"

namespace engine {

// One layer of cells, each empty or holding a tile. The bounds only ever grow: erasing a
// tile leaves them as they were, so a scan over the bounds still covers every cell that
// once held something.
class TileMap final {
public:
    // Tile assets are immutable and shared by every map (and every copy of a map) using them.
    using TileRef = std::shared_ptr<const TileAsset>;

    TileMap() = default;
    explicit TileMap(std::string name, CellBounds bounds = {});

    const std::string& Name() const { return m_name; }
    const CellBounds& Bounds() const { return m_bounds; }

    bool HasTile(TileCell cell) const;
    // The tile at `cell`, or null for an empty cell.
    const TileAsset* GetTile(TileCell cell) const;
    // The tile's name, or empty text for an empty cell.
    std::string_view GetTileName(TileCell cell) const;
    std::size_t TileCount() const { return m_tiles.size(); }

    // A null tile erases. A cell outside the bounds widens them.
    void SetTile(TileCell cell, TileRef tile);
    void EraseTile(TileCell cell);

    // Every cell holding a tile, x fastest, then y, from the minimum corner. It is a copy,
    // so callers may erase or set tiles while walking it.
    std::vector<TileCell> OccupiedCells() const;

private:
    // Orders cells as the scans visit them: by y, then by x.
    struct ScanOrder {
        bool operator()(TileCell a, TileCell b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };

    void Include(TileCell cell);

    std::string m_name;
    CellBounds m_bounds;
    std::map<TileCell, TileRef, ScanOrder> m_tiles;
};

}  // namespace engine
