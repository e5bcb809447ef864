#pragma once

#include "engine/render/TextRasterizer.h"

namespace engine {

// What graphics and layout need from the UI system while building a canvas.
struct UiContext {
    TextRasterizer* rasterizer = nullptr;  // none: texts measure and draw nothing
    FontFace face = FontFace::Latin;
    float pixelScale = 1.0f;  // screen pixels per canvas unit
};

}  // namespace engine
