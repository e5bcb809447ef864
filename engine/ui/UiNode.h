#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class Graphic;
class IPreferredSizeProvider;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class RectTransform;
class SafeArea;

// One UI object as the layout and the renderer see it during one pass; rebuilt from
// the scene on every layout, so the pointers never outlive the frame.
struct UiNode {
    static constexpr int kNone = -1;

    // Filled by the components (UiBehaviour::DescribeTo).
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Graphic* graphic = nullptr;
    IPreferredSizeProvider* sizeProvider = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    SafeArea* safeArea = nullptr;

    // The tree, as indexes into the pass's node list (pre-order).
    int parent = kNone;
    int firstChild = kNone;
    int nextSibling = kNone;

    // Computed by the pass.
    Vector2 preferredSize;
    float alpha = 1.0f;  // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    int clip = kNone;     // index of the clip rect (screen pixels, y up), or none
    UiRect screenBounds;  // in screen pixels, y up
};

}  // namespace engine
