#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A quad in an element's local space (canvas units, y up), corners in QuadDraw's
// order: top-left, top-right, bottom-right, bottom-left, which runs clockwise on
// screen. Any convex quad in that winding works; a triangle repeats one corner. uv
// as in QuadDraw.
struct UiQuad {
    TextureId texture;
    Vector2 corners[4];
    Vector2 uv[4];
    Color color = Color::White();
};

using UiMesh = std::vector<UiQuad>;

}  // namespace engine
