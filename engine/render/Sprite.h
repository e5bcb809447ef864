#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A picture cut from an atlas page (or a whole texture). Sizes in pixels; the
// border is the nine-slice margin (left, bottom, right, top); the pivot is in 0..1
// of the rect from the bottom-left corner.
struct Sprite {
    std::string name;
    TextureId texture;
    RectInt rect;              // in the page, origin top left
    Vector2 pageSize;          // for uv
    Vector2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;

    Vector2 size() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
    // Size in world units.
    Vector2 worldSize() const { return size() / pixelsPerUnit; }
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
