/*
 * Scales window points or normalized touches to drawable pixels, then shifts and flips them into
 * the canvas.
 */
#include "engine/input/PointerMapping.h"

namespace engine {

Vector2 PointerMapping::FromWindowPoint(Vector2 point) const {
    // Without a window size there is nothing to divide by, so the point passes as drawable pixels.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f)
        return FromDrawable(point);
    return FromDrawable({point.x * drawableSize.x / windowSize.x, point.y * drawableSize.y / windowSize.y});
}

Vector2 PointerMapping::FromNormalized(Vector2 normalized) const {
    return FromDrawable({normalized.x * drawableSize.x, normalized.y * drawableSize.y});
}

Vector2 PointerMapping::FromDrawable(Vector2 pixel) const {
    // Measured up from the canvas's bottom edge: with origin y 100 and height 800, pixel y 300
    // becomes 600.
    return {pixel.x - canvasOrigin.x, canvasOrigin.y + canvasSize.y - pixel.y};
}

}  // namespace engine
