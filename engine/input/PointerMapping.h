#pragma once

#include "engine/core/Screen.h"
#include "engine/core/Vector2.h"

namespace engine {

// Turns where the system saw a pointer into screen pixels of the canvas (origin at its
// bottom-left corner, y up). The window's points and its drawable pixels differ on a
// high-density display; the canvas is the letterboxed part of the drawable.
struct PointerMapping {
    Vector2 windowSize{static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    Vector2 drawableSize = windowSize;
    // The canvas in drawable pixels, its origin being its top-left corner.
    Vector2 canvasOrigin;
    Vector2 canvasSize = windowSize;

    // A mouse position in window points, y down.
    Vector2 FromWindowPoint(Vector2 point) const;
    // A touch position in 0..1 of the window, y down.
    Vector2 FromNormalized(Vector2 normalized) const;

private:
    Vector2 FromDrawable(Vector2 pixel) const;
};

}  // namespace engine
