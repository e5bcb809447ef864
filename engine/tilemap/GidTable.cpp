/*
 * Resolves a global tile id through the tileset with the greatest first gid not above it.
 */
#include "engine/tilemap/GidTable.h"

#include <utility>

namespace engine {

bool GidTable::AddTileset(std::uint32_t firstGid, TilesById tiles) {
    return m_tilesetsByFirstGid.emplace(firstGid, std::move(tiles)).second;
}

TileMap::TileRef GidTable::Find(std::uint32_t gid) const {
    // With tilesets at 1 and 101, gid 105 belongs to 101 and has local id 4; gid 0 precedes both
    // and finds nothing.
    auto owner = m_tilesetsByFirstGid.upper_bound(gid);
    if (owner == m_tilesetsByFirstGid.begin()) {
        return nullptr;
    }
    --owner;
    const auto tile = owner->second.find(gid - owner->first);
    return tile == owner->second.end() ? nullptr : tile->second;
}

}  // namespace engine
