/*
 * Finds where two lines meet from the slope of each and one point on it, treating vertical lines,
 * which have no slope, before anything is divided by a difference in x.
 */
#include "framework/tween/Qir_UICalculator.h"

namespace framework {

std::optional<engine::Vector2> Qir_UICalculator::CalculateIntersection(engine::Vector2 lineFirstStart,
                                                                       engine::Vector2 lineFirstEnd,
                                                                       engine::Vector2 lineSecondStart,
                                                                       engine::Vector2 lineSecondEnd) {
    const engine::Vector2 p1 = lineFirstStart;
    const engine::Vector2 p2 = lineSecondStart;
    // Two equal points also count as a vertical line, which keeps the divisions below from
    // dividing by zero.
    const bool firstVertical = lineFirstEnd.x == p1.x;
    const bool secondVertical = lineSecondEnd.x == p2.x;
    if (firstVertical && secondVertical) return std::nullopt;
    if (firstVertical) {
        const float k2 = (lineSecondEnd.y - p2.y) / (lineSecondEnd.x - p2.x);
        return engine::Vector2{p1.x, p2.y - (p2.x - p1.x) * k2};
    }
    const float k1 = (lineFirstEnd.y - p1.y) / (lineFirstEnd.x - p1.x);
    if (secondVertical) return engine::Vector2{p2.x, p1.y - (p1.x - p2.x) * k1};
    const float k2 = (lineSecondEnd.y - p2.y) / (lineSecondEnd.x - p2.x);
    // Covers lines that lie on each other too, as they have no single meeting point.
    if (k1 == k2) return std::nullopt;
    // For (0, 0)-(2, 2) and (0, 4)-(2, 2) the slopes are 1 and -1, so x = 4 / 2 = 2 and y = 2.
    const float x = (p2.y + (p1.x * k1 - p2.x * k2 - p1.y)) / (k1 - k2);
    return engine::Vector2{x, p1.y + k1 * (x - p1.x)};
}

}  // namespace framework
