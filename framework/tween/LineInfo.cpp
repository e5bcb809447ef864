/*
 * Works out how far a guide line must run past the screen edge so that its squarely cut end covers
 * the edge across the full width.
 */
#include "framework/tween/LineInfo.h"

#include <cmath>

namespace framework {
namespace {

// |a / b|, or 0 when b is 0.
float Ratio(float a, float b) {
    return b == 0.0f ? 0.0f : std::abs(a / b);
}

}  // namespace

engine::Vector3 LineInfo::CalculateBetterEdgePoint_world() const {
    // Example: edge Left, v = (-4, 3, 0) and width 2 give an extension of 1 * 3/4 = 0.75. The
    // direction is (-0.8, 0.6), so the point moves by (-0.6, 0.45). A line that meets the edge at
    // a right angle gets no extension.
    const engine::Vector3 v = point2_edge_world - point1_widget_world;
    float extension = 0.0f;
    switch (edgeType) {
        case EdgeType::Left:
        case EdgeType::Right:
            extension = width / 2.0f * Ratio(v.y, v.x);
            break;
        case EdgeType::Top:
        case EdgeType::Bottom:
            extension = width / 2.0f * Ratio(v.x, v.y);
            break;
        case EdgeType::None:
            break;
    }
    // Only x and y count, so the edge point keeps its z. The length test below prevents a division
    // by nearly zero.
    const engine::Vector3 flat{v.x, v.y, 0.0f};
    const float length = flat.Length();
    if (length < kMinDirectionLength) return point2_edge_world;
    return point2_edge_world + flat / length * extension;
}

}  // namespace framework
