#pragma once

#include <optional>

#include "engine/core/Vector2.h"

namespace framework {

// Plane geometry for the UI tools.
class Qir_UICalculator final {
public:
    Qir_UICalculator() = delete;

    // Where two infinite lines, each through two points, meet; nothing for parallel
    // lines (two vertical ones included).
    static std::optional<engine::Vector2> CalculateIntersection(engine::Vector2 lineFirstStart,
                                                                engine::Vector2 lineFirstEnd,
                                                                engine::Vector2 lineSecondStart,
                                                                engine::Vector2 lineSecondEnd);
};

}  // namespace framework
