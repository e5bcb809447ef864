#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Layout runs one axis at a time: widths first, then heights, because a wrapped
// text's preferred height depends on the width it was given.
enum class LayoutAxis { Horizontal = 0, Vertical = 1 };

constexpr int AxisIndex(LayoutAxis axis) {
    return static_cast<int>(axis);
}

constexpr float AlongAxis(Vector2 v, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? v.x : v.y;
}

constexpr Vector2 WithAxis(Vector2 v, LayoutAxis axis, float value) {
    return axis == LayoutAxis::Horizontal ? Vector2{value, v.y} : Vector2{v.x, value};
}

}  // namespace engine
