#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/ObjectLayer.h"
#include "engine/tilemap/Properties.h"
#include "engine/tilemap/TileMap.h"

namespace engine {

// A Tiled group layer, or the map's top level: the layers it holds, each kind in Tiled's
// order from bottom to top.
struct MapGroup {
    std::string name;
    Properties properties;
    std::vector<TileMap> tileMaps;
    std::vector<ObjectLayer> objectLayers;
    std::vector<MapGroup> groups;

    // The first direct child of that name, or null.
    const TileMap* FindTileMap(std::string_view layerName) const;
    const ObjectLayer* FindObjectLayer(std::string_view layerName) const;
    const MapGroup* FindGroup(std::string_view groupName) const;
};

}  // namespace engine
