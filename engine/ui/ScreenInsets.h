#pragma once

namespace engine {

// Distances in screen pixels from the window's edges, e.g. to a notch or a rounded corner.
struct ScreenInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

}  // namespace engine
