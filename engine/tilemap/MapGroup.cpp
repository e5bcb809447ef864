/*
 * Finds a group's direct children by name with one shared linear search; groups further down are
 * not searched.
 */
#include "engine/tilemap/MapGroup.h"

#include <algorithm>

namespace engine {
namespace {

// `nameOf` is a pointer to member that ranges::find invokes on each layer. The result points into
// the vector, so adding or removing layers can invalidate it.
template <typename Layer, typename NameOf>
const Layer* FindByName(const std::vector<Layer>& layers, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(layers, name, nameOf);
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace

const TileMap* MapGroup::FindTileMap(std::string_view layerName) const {
    return FindByName(tileMaps, layerName, &TileMap::Name);
}

const ObjectLayer* MapGroup::FindObjectLayer(std::string_view layerName) const {
    return FindByName(objectLayers, layerName, &ObjectLayer::name);
}

const MapGroup* MapGroup::FindGroup(std::string_view groupName) const {
    return FindByName(groups, groupName, &MapGroup::name);
}

}  // namespace engine
