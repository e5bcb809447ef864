#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace framework {

// What the UI camera hands its post-process listeners each frame: the texture it drew
// the UI under the effect layers into, and the renderer that owns it.
struct PostprocessFrame {
    engine::Renderer& renderer;
    engine::TextureId texture;
    engine::Vector2 size;  // pixels, the output's
    // Equal for equal pictures in the texture: what was made from a picture with this
    // fingerprint still stands.
    uint64_t fingerprint = 0;
};

}  // namespace framework
