/*
 * Compares the two aspect ratios to decide which side the canvas fills, then scales the other side
 * and centres it.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

RectInt FitLetterbox(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight) {
    const int width = std::max(outputWidth, 0);
    const int height = std::max(outputHeight, 0);
    if (canvasWidth <= 0 || canvasHeight <= 0 || width == 0 || height == 0)
        return {0, 0, width, height};
    // Cross-multiplied so that an exact fit has no bars at all.
    const bool outputIsWider = int64_t{width} * canvasHeight > int64_t{height} * canvasWidth;
    // A 1920x1080 output with a 1024x768 canvas is wider: the fitted width is 1080 * 1024 / 768 =
    // 1440, leaving bars of 240 on each side.
    if (outputIsWider) {
        const int fitted =
            std::min(width, static_cast<int>(std::lround(1.0 * height * canvasWidth / canvasHeight)));
        return {(width - fitted) / 2, 0, fitted, height};
    }
    const int fitted =
        std::min(height, static_cast<int>(std::lround(1.0 * width * canvasHeight / canvasWidth)));
    return {0, (height - fitted) / 2, width, fitted};
}

}  // namespace engine
