#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiQuad.h"
#include "engine/ui/UiRect.h"

namespace engine::image_geometry {

// Canvas units per sprite pixel come from this: a sprite of 100 pixels per unit is
// shown one canvas unit per pixel.
inline constexpr float kReferencePixelsPerUnit = 100.0f;

// Maps points of a local rectangle linearly onto a region of a texture.
struct UvMap {
    UiRect rect;
    float uLeft = 0.0f;
    float uRight = 1.0f;
    float vBottom = 1.0f;  // v grows downwards in a texture
    float vTop = 0.0f;

    Vector2 operator()(Vector2 point) const;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts: horizontal fills use Left or Right, vertical ones Bottom or
// Top, radial ones start from the middle of any edge.
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial only
    float amount = 1.0f;    // 0..1
};

// The sprite's region of its page, mapped onto `rect`.
UvMap SpriteUv(const Sprite& sprite, const UiRect& rect);
// The sprite's size in canvas units.
Vector2 NativeSize(const Sprite& sprite);
// The largest rectangle of the sprite's aspect inside `rect`, keeping the point of
// `rect` that the pivot (the local origin) marks in place.
UiRect FitAspect(const UiRect& rect, Vector2 spriteSize);

// One quad over `rect`, its uv taken from `uv`; an empty rect adds nothing.
void AppendRect(UiMesh& mesh, TextureId texture, const UiRect& rect, const UvMap& uv, Color color);
void AppendSimple(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color);
// Nine slices from the sprite's border; borders shrink evenly when the rectangle is
// smaller than the two borders together.
void AppendSliced(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color, bool fillCenter);
void AppendFilled(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color,
                  const FillSettings& fill);

}  // namespace engine::image_geometry
