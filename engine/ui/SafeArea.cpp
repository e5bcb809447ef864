/*
 * Converts pixel insets to anchor fractions; a screen without area gets the full 0..1 range.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/ui/UiNode.h"

namespace engine {

void SafeArea::AnchorsFor(Vector2 screenSize, const ScreenInsets& insets, Vector2& anchorMin,
                          Vector2& anchorMax) {
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return;
    anchorMin = {std::clamp(insets.left / screenSize.x, 0.0f, 1.0f),
                 std::clamp(insets.bottom / screenSize.y, 0.0f, 1.0f)};
    // The lower limit is anchorMin, so insets that together exceed the screen give an empty area
    // rather than crossed anchors.
    anchorMax = {std::clamp(1.0f - insets.right / screenSize.x, anchorMin.x, 1.0f),
                 std::clamp(1.0f - insets.top / screenSize.y, anchorMin.y, 1.0f)};
}

void SafeArea::DescribeTo(UiNode& node) {
    if (enabled())
        node.safeArea = this;
}

}  // namespace engine
