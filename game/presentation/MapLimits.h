#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace hushvale {

// The world edges of the map that the camera's view may not pass, in units.
struct MapLimits {
    float TopLimit = 0.0f;
    float BottomLimit = 0.0f;
    float LeftLimit = 0.0f;
    float RightLimit = 0.0f;

    // Edges so far out that nothing is ever held back: the camera before a level is known.
    static MapLimits Unbounded();
    // The cells of every tile layer in the level's tree, with no margin: the outer walls are
    // cells of the map, so its edges are the edges of what there is to see. None for a level
    // without a tile layer.
    static std::optional<MapLimits> OfLevel(const engine::GameObject& level);

    // `position` moved so that a view of `halfView` (half width, half height) around it stays
    // inside the limits; z is kept. Where the view is wider (taller) than the map the left
    // (bottom) limit wins.
    engine::Vector3 Clamp(engine::Vector3 position, engine::Vector2 halfView) const;
};

}  // namespace hushvale
