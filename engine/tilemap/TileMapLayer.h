#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tilemap/TileMap.h"

namespace engine {

// A tile map placed on its object: cell (x, y) covers the object's local square
// [x, x + 1) x [y, y + 1). Change tiles through this component, so that whoever draws
// the layer sees the change.
class TileMapLayer final : public Component {
public:
    const TileMap& map() const { return m_map; }
    void SetMap(TileMap map);
    void SetTile(TileCell cell, TileMap::TileRef tile);
    void EraseTile(TileCell cell);
    // Rises with every change.
    uint64_t revision() const { return m_revision; }

private:
    TileMap m_map;
    uint64_t m_revision = 0;
};

}  // namespace engine
