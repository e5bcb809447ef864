/*
 * Prolongs the four sides of a widget to the screen edges. For each side, CalculateTweenLines
 * projects two corners to the screen, has CalculateNearestIntersection choose between two
 * candidate edges, turns the hit back into a world point and labels it through GetEdgePointType.
 * Screen coordinates run from (0, 0) at the bottom left to the screen size at the top right.
 */
#include "framework/tween/Qir_AnimateTool.h"

#include <cmath>
#include <limits>

#include "framework/tween/Qir_UICalculator.h"
#include "framework/uieffects/UICamera.h"

namespace framework {
namespace {

struct Edge {
    engine::Vector2 a;
    engine::Vector2 b;
};

// A missing point counts as infinitely far away, so a lone hit beats it without a special case.
// Squared distances order the points as real ones do and need no root.
float SqrDistanceOrInfinity(const std::optional<engine::Vector2>& point, engine::Vector2 to) {
    return point ? (*point - to).SqrLength() : std::numeric_limits<float>::infinity();
}

}  // namespace

std::optional<engine::Vector2> Qir_AnimateTool::CalculateNearestIntersection(
    engine::Vector2 src_point1, engine::Vector2 src_point2, engine::Vector2 check_line1_point1,
    engine::Vector2 check_line1_point2, engine::Vector2 check_line2_point1,
    engine::Vector2 check_line2_point2, engine::Vector2 check_dist_point) {
    const auto first = Qir_UICalculator::CalculateIntersection(src_point1, src_point2, check_line1_point1,
                                                               check_line1_point2);
    const auto second = Qir_UICalculator::CalculateIntersection(src_point1, src_point2, check_line2_point1,
                                                                check_line2_point2);
    if (!first && !second) return std::nullopt;
    // With only the first hit, a finite value is below infinity and the first is returned. With
    // only the second, the comparison is false and the second is returned.
    return SqrDistanceOrInfinity(first, check_dist_point) < SqrDistanceOrInfinity(second, check_dist_point)
               ? first
               : second;
}

LineInfo::EdgeType Qir_AnimateTool::GetEdgePointType(engine::Vector2 screenEdgePoint,
                                                     engine::Vector2 screenSize) {
    // Rounding absorbs the float error of the intersection: x = 1919.9998 on a screen 1920 wide
    // becomes 1920 and counts as Right. The screen size itself is compared unrounded, so it is
    // expected in whole pixels.
    const float x = std::nearbyint(screenEdgePoint.x);
    const float y = std::nearbyint(screenEdgePoint.y);
    if (x == 0.0f) return LineInfo::EdgeType::Left;
    if (x == screenSize.x) return LineInfo::EdgeType::Right;
    if (y == 0.0f) return LineInfo::EdgeType::Bottom;
    if (y == screenSize.y) return LineInfo::EdgeType::Top;
    return LineInfo::EdgeType::None;
}

std::optional<std::array<LineInfo, 4>> Qir_AnimateTool::CalculateTweenLines(
    const UICamera* uiCurrentCamera, engine::Vector3 bottom_left_world, engine::Vector3 top_left_world,
    engine::Vector3 top_right_world, engine::Vector3 bottom_right_world, float lineWidth) {
    if (!uiCurrentCamera) return std::nullopt;
    const engine::Vector2 size = uiCurrentCamera->screenSize();
    const Edge top{{0.0f, size.y}, {size.x, size.y}};
    const Edge left{{0.0f, size.y}, {0.0f, 0.0f}};
    const Edge right{{size.x, size.y}, {size.x, 0.0f}};
    const Edge bottom{{0.0f, 0.0f}, {size.x, 0.0f}};
    const engine::Vector3 bl = bottom_left_world, tl = top_left_world, tr = top_right_world,
                          br = bottom_right_world;
    // Each side, from the corner it leaves to the corner it runs through, and the two
    // edges it can point at.
    struct Side {
        engine::Vector3 start;
        engine::Vector3 through;
        Edge first;
        Edge second;
    };
    // The sides follow one another round the widget, so each corner starts one line. Two edges per
    // side allow for a tilted widget. On an 800 by 600 screen, BL (100, 100) and TL (100, 200)
    // lead straight up to (100, 600), which is Top; if the side leans left far enough, it reaches
    // the left edge first.
    const std::array<Side, 4> sides{
        {{bl, tl, top, left}, {tl, tr, top, right}, {tr, br, right, bottom}, {br, bl, bottom, left}}};
    std::array<LineInfo, 4> lines;
    for (size_t i = 0; i < sides.size(); ++i) {
        const Side& side = sides[i];
        const engine::Vector2 through = uiCurrentCamera->WorldToScreenPoint(side.through);
        // The corner the line runs through is also the point distances are measured from, so the
        // edge reached first beyond the widget wins.
        const auto edge =
            CalculateNearestIntersection(through, uiCurrentCamera->WorldToScreenPoint(side.start),
                                         side.first.a, side.first.b, side.second.a, side.second.b, through);
        LineInfo& line = lines[i];
        // Without a hit the remaining fields are still filled in, from the stand-by point (0, 0),
        // whose label comes out as Left. Only isValid tells such a line from a real one, so test
        // it before using the others.
        line.isValid = edge.has_value();
        line.point1_widget_world = side.start;
        const engine::Vector2 edgePoint = edge.value_or(engine::Vector2::Zero());
        line.point2_edge_world = uiCurrentCamera->ScreenToWorldPoint(edgePoint);
        line.width = lineWidth;
        line.edgeType = GetEdgePointType(edgePoint, size);
    }
    return lines;
}

}  // namespace framework
