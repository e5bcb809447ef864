#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"

namespace engine {

// What a pointer handler is told. Positions are screen pixels with y up, the UI's
// world space (see RectTransform::ScreenToLocal).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;               // since this pointer's previous event
    Vector2 pressPosition;       // where the current press began
    Handle<GameObject> hit;      // what is under the pointer now, UI or world
    Handle<GameObject> pressed;  // the object whose handler took the press
    Handle<GameObject> dragged;  // the object whose handler takes drags
    bool dragging = false;
    bool overUi = false;  // the hit is a UI graphic, not a world object
};

}  // namespace engine
