#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// A child as a layout group sees it during one layout.
struct LayoutChild {
    RectTransform* rect = nullptr;
    Vector2 preferredSize;
    // Its own content size fitter sizes it on that axis (by its preferred size).
    bool fitted[2] = {false, false};
};

}  // namespace engine
