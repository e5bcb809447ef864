#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/tilemap/Properties.h"

namespace engine {

enum class MapObjectShape { Point, Rectangle };

// A point or rectangle of an object layer, in world units with y up.
struct MapObject {
    int id = 0;
    std::string name;
    // Tiled's "type" (called "class" by Tiled 1.9).
    std::string type;
    MapObjectShape shape = MapObjectShape::Point;
    // The point itself, or the rectangle's lowest-x, lowest-y corner.
    Vector2 position;
    // Zero for a point.
    Vector2 size;
    Properties properties;

    bool Contains(Vector2 point) const {
        return shape == MapObjectShape::Rectangle && point.x >= position.x && point.y >= position.y &&
               point.x <= position.x + size.x && point.y <= position.y + size.y;
    }
};

}  // namespace engine
