#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An orthographic view onto a screen. Screen points are in pixels with the origin at the
// bottom-left corner and y up, like the world; output points (for quads) have the
// origin at the top-left corner and y down.
struct CameraProjection {
    Vector2 center;              // world units, at the middle of the screen
    float pixelsPerUnit = 0.0f;  // 0 for an empty screen
    Vector2 screenSize;          // pixels

    Vector2 WorldToScreen(Vector2 world) const {
        return (world - center) * pixelsPerUnit + screenSize / 2.0f;
    }
    Vector2 WorldToOutput(Vector2 world) const {
        const Vector2 screen = WorldToScreen(world);
        return {screen.x, screenSize.y - screen.y};
    }
    // An empty screen answers the centre.
    Vector2 ScreenToWorld(Vector2 screen) const {
        if (pixelsPerUnit <= 0.0f)
            return center;
        return center + (screen - screenSize / 2.0f) / pixelsPerUnit;
    }
};

}  // namespace engine
