/*
 * Groups the objects of one layer with the layer's own name and custom properties.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/tilemap/MapObject.h"
#include "engine/tilemap/Properties.h"

namespace engine {

struct ObjectLayer {
    std::string name;
    Properties properties;
    // In Tiled's order.
    std::vector<MapObject> objects;
};

}  // namespace engine
