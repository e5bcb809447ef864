#pragma once

#include <cstdint>
#include <map>

#include "engine/tilemap/TileMap.h"

namespace engine {

// Resolves Tiled's global tile ids to tile assets. Each tileset owns the gids from its
// first gid up to the next tileset's first gid, as in Tiled.
class GidTable final {
public:
    using TilesById = std::map<std::uint32_t, TileMap::TileRef>;

    // Tiled keeps flip and rotation flags in the top four bits of a gid.
    static constexpr std::uint32_t kFlagBits = 0xF0000000u;
    static constexpr std::uint32_t kMaxGid = ~kFlagBits;

    static constexpr std::uint32_t MaskFlags(std::uint32_t rawGid) { return rawGid & ~kFlagBits; }

    // False when another tileset already starts at `firstGid`.
    bool AddTileset(std::uint32_t firstGid, TilesById tiles);
    // Null when no tileset defines the (masked, non-zero) gid.
    TileMap::TileRef Find(std::uint32_t gid) const;

private:
    std::map<std::uint32_t, TilesById> m_tilesetsByFirstGid;
};

}  // namespace engine
