#pragma once

#include "engine/core/Vector3.h"

namespace framework {

// A line from a widget's corner to the screen edge, for drawing guide lines.
struct LineInfo {
    enum class EdgeType : int { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

    // Shorter direction vectors than this have no direction.
    static constexpr float kMinDirectionLength = 1e-5f;

    bool isValid = false;
    engine::Vector3 point1_widget_world;  // the corner the line starts at
    engine::Vector3 point2_edge_world;    // where it meets the screen edge
    float width = 0.0f;
    EdgeType edgeType = EdgeType::None;

    // The edge point pushed on along the line, so that a line `width` wide reaches the
    // edge with its whole end rather than its middle only.
    engine::Vector3 CalculateBetterEdgePoint_world() const;
};

}  // namespace framework
