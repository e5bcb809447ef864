/*
 * Forwards each edit to the map and then raises the revision, even when nothing changed, as when
 * erasing an empty cell.
 */
#include "engine/tilemap/TileMapLayer.h"

#include <utility>

namespace engine {

void TileMapLayer::SetMap(TileMap map) {
    m_map = std::move(map);
    ++m_revision;
}

void TileMapLayer::SetTile(TileCell cell, TileMap::TileRef tile) {
    m_map.SetTile(cell, std::move(tile));
    ++m_revision;
}

void TileMapLayer::EraseTile(TileCell cell) {
    m_map.EraseTile(cell);
    ++m_revision;
}

}  // namespace engine
