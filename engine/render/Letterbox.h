#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The largest rectangle of the canvas's aspect ratio that fits the output, centred; the
// rest of the output is the bars. A canvas without a size fills the whole output.
RectInt FitLetterbox(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight);

}  // namespace engine
