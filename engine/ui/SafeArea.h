#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/ScreenInsets.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fits its rectangle to the part of the screen that is safe to draw on (see
// UiSystem::SetSafeAreaInsets; on a desktop it is the whole window). It drives its
// own anchors, so put it on a child of a screen-filling rectangle.
class SafeArea final : public UiBehaviour {
public:
    // Anchors, 0..1 of the screen, of the safe part of a screen that size.
    static void AnchorsFor(Vector2 screenSize, const ScreenInsets& insets, Vector2& anchorMin,
                           Vector2& anchorMax);

    void DescribeTo(UiNode& node) override;
};

}  // namespace engine
