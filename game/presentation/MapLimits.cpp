/*
 * Works out the rectangle a level's tile layers cover and holds a camera position inside it.
 * OfLevel merges the layers' bounds into one set of limits, and Clamp then corrects x and y
 * independently through ClampAxis.
 */
#include "game/presentation/MapLimits.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tilemap/TileMapLayer.h"

namespace hushvale {
namespace {

// The right (top) edge first, then the left (bottom) one, so the lower edge wins a tie.
float ClampAxis(float value, float lower, float upper, float halfView) {
    // With limits 0 to 10 and a half view of 3, a value of 9 becomes 7. With a half view of 8, a
    // value of 5 first becomes 2 and then 8, so the view starts at 0 and overshoots the upper
    // edge.
    if (upper <= value + halfView) value = upper - halfView;
    if (lower >= value - halfView) value = lower + halfView;
    return value;
}

}  // namespace

MapLimits MapLimits::Unbounded() {
    // Neither test in ClampAxis holds against an infinite edge, so a finite position passes
    // through unchanged.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    return {.TopLimit = kFar, .BottomLimit = -kFar, .LeftLimit = -kFar, .RightLimit = kFar};
}

std::optional<MapLimits> MapLimits::OfLevel(const engine::GameObject& level) {
    std::optional<MapLimits> limits;
    for (const engine::TileMapLayer* layer : level.GetComponentsInChildren<engine::TileMapLayer>(true)) {
        const engine::CellBounds& cells = layer->map().Bounds();
        if (cells.IsEmpty()) continue;
        // A cell (x, y) covers its layer object's local square [x, x + 1) x [y, y + 1).
        const engine::Vector3 origin = layer->transform().position();
        const MapLimits own{
            .TopLimit = origin.y + static_cast<float>(cells.End().y),
            .BottomLimit = origin.y + static_cast<float>(cells.min.y),
            .LeftLimit = origin.x + static_cast<float>(cells.min.x),
            .RightLimit = origin.x + static_cast<float>(cells.End().x),
        };
        // The first layer with cells seeds the result. Merging into a zeroed MapLimits would drag
        // the origin in: a level from 5 to 9 would get a left limit of 0.
        if (!limits) {
            limits = own;
            continue;
        }
        limits->TopLimit = std::max(limits->TopLimit, own.TopLimit);
        limits->BottomLimit = std::min(limits->BottomLimit, own.BottomLimit);
        limits->LeftLimit = std::min(limits->LeftLimit, own.LeftLimit);
        limits->RightLimit = std::max(limits->RightLimit, own.RightLimit);
    }
    return limits;
}

engine::Vector3 MapLimits::Clamp(engine::Vector3 position, engine::Vector2 halfView) const {
    return {ClampAxis(position.x, LeftLimit, RightLimit, halfView.x),
            ClampAxis(position.y, BottomLimit, TopLimit, halfView.y), position.z};
}

}  // namespace hushvale
