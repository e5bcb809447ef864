/*
 * Computes a canvas scale from the screen size, either constant or matched to a reference
 * resolution, and enters itself on its node while enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (m_mode == ScaleMode::ConstantPixelSize)
        return std::max(m_constantScale, kMinimumScale);
    if (m_reference.x <= 0.0f || m_reference.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    // Blending logarithms lets opposite ratios cancel: width doubled and height halved at match
    // 0.5 give 1, not 1.25.
    const float widthLog = std::log2(screenSize.x / m_reference.x);
    const float heightLog = std::log2(screenSize.y / m_reference.y);
    return std::max(std::exp2(widthLog + (heightLog - widthLog) * m_match), kMinimumScale);
}

void CanvasScaler::DescribeTo(UiNode& node) {
    if (enabled())
        node.scaler = this;
}

}  // namespace engine
