#pragma once

#include <array>
#include <optional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/tween/LineInfo.h"

namespace framework {

class UICamera;

// Guide lines from a widget's corners to the screen edges: each side of the widget is
// extended past one corner until it meets the edge it points at.
class Qir_AnimateTool final {
public:
    Qir_AnimateTool() = delete;

    // Corners in UI world space, in the order bottom-left, top-left, top-right,
    // bottom-right. Lines 0..3 start at BL, TL, TR and BR. Nothing without a camera.
    static std::optional<std::array<LineInfo, 4>> CalculateTweenLines(
        const UICamera* uiCurrentCamera, engine::Vector3 bottom_left_world, engine::Vector3 top_left_world,
        engine::Vector3 top_right_world, engine::Vector3 bottom_right_world, float lineWidth);
    // The source line meets each check line; answers the meeting nearer `check_dist_point`
    // (the second on a tie), nothing when neither meets.
    static std::optional<engine::Vector2> CalculateNearestIntersection(
        engine::Vector2 src_point1, engine::Vector2 src_point2, engine::Vector2 check_line1_point1,
        engine::Vector2 check_line1_point2, engine::Vector2 check_line2_point1,
        engine::Vector2 check_line2_point2, engine::Vector2 check_dist_point);
    // Which edge of a screen that size the point lies on, to the nearest pixel (halves to
    // even); left and right win over bottom and top.
    static LineInfo::EdgeType GetEdgePointType(engine::Vector2 screenEdgePoint, engine::Vector2 screenSize);
};

}  // namespace framework
