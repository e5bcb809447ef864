#pragma once

#include "engine/core/Color.h"

namespace framework {

// A colour as hue, saturation and value, each kept within 0..1, with a free extra
// channel that callers blend along.
struct QirHSVCol {
    float H = 0.0f;
    float S = 0.0f;
    float V = 0.0f;
    float colorAddition = 0.0f;

    QirHSVCol() = default;
    QirHSVCol(float h, float s, float v, float addition = 0.0f);
    explicit QirHSVCol(engine::Color rgb);

    // Opaque.
    engine::Color ToColor() const;
    // `t` clamped to 0..1.
    static QirHSVCol Lerp(const QirHSVCol& from, const QirHSVCol& to, float t);
};

}  // namespace framework
