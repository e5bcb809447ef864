#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace framework {

// One layer of windows: its root object under the root canvas, made when first
// needed, and its base draw order.
struct WindowRootInfo {
    engine::Handle<engine::RectTransform> root;
    int startDepth = 0;
};

}  // namespace framework
