/*
 * Builds the textured quads for images drawn whole, nine-sliced or partly filled. Positions are in
 * canvas units with y up, while texture v grows downwards; UvMap joins the two by mapping a point
 * of a rectangle to its place on the sprite's page. Filled shapes keep the map of the full
 * rectangle and cut only the corners, so a partial fill reveals part of the sprite instead of
 * squeezing it. Quads are appended to the caller's mesh with one winding, clockwise.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::image_geometry {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurnDegrees = 360.0f;
constexpr float kQuarterTurnDegrees = 90.0f;
constexpr float kEighthTurnDegrees = 45.0f;
constexpr int kQuadrants = 4;
// Guards the division by a sprite's pixels per unit.
constexpr float kMinimumPixelsPerUnit = 1e-3f;

// A sprite with twice the reference pixels per unit comes out half as large in canvas units.
float UnitsPerPixel(const Sprite& sprite) {
    return kReferencePixelsPerUnit / std::max(sprite.pixelsPerUnit, kMinimumPixelsPerUnit);
}

UiQuad MakeQuad(TextureId texture, const Vector2 (&corners)[4], const UvMap& uv, Color color) {
    UiQuad quad;
    quad.texture = texture;
    quad.color = color;
    // The uv is evaluated at the corners themselves, so a quad covering part of uv.rect shows just
    // that part of the sprite.
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = corners[i];
        quad.uv[i] = uv(corners[i]);
    }
    return quad;
}

// Borders in canvas units, shrunk so that opposite borders never overlap.
void ScaledBorders(const Sprite& sprite, const UiRect& rect, float& left, float& bottom, float& right,
                   float& top) {
    const float unitsPerPixel = UnitsPerPixel(sprite);
    left = sprite.border[0] * unitsPerPixel;
    bottom = sprite.border[1] * unitsPerPixel;
    right = sprite.border[2] * unitsPerPixel;
    top = sprite.border[3] * unitsPerPixel;
    // Borders of 30 and 50 in a width of 40 shrink by 40 / 80 = 0.5 to 15 and 25, which keeps
    // their ratio and leaves no middle. The second test keeps the divisor above zero.
    if (left + right > rect.width && left + right > 0.0f) {
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
}

// Keeps the side named by the origin fixed. At amount 0.25 from the right, a rectangle with x 0
// and width 200 becomes x 150, width 50. An origin that does not suit the method counts as left or
// bottom.
UiRect LinearFillRect(const UiRect& rect, const FillSettings& fill) {
    UiRect visible = rect;
    if (fill.method == FillMethod::Horizontal) {
        visible.width = rect.width * fill.amount;
        if (fill.origin == FillOrigin::Right)
            visible.x = rect.x + rect.width - visible.width;
    } else {
        visible.height = rect.height * fill.amount;
        if (fill.origin == FillOrigin::Top)
            visible.y = rect.y + rect.height - visible.height;
    }
    return visible;
}

// Angles run anticlockwise from the right, with y up.
float RadialStartDegrees(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        case FillOrigin::Bottom:
            return 270.0f;
    }
    return 270.0f;
}

// The point of the rectangle's edge in that direction, the angle taken in the
// rectangle's own proportions (so its corners sit at 45 degrees).
Vector2 EdgePoint(const UiRect& rect, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component pushes the point out to the edge. At 45 degrees both
    // components become 1, giving the top right corner; at 0 degrees the result is the middle of
    // the right edge. The larger component of a unit direction is at least about 0.7, so this
    // never divides by zero.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    const Vector2 centre = rect.center();
    return {centre.x + direction.x / reach * rect.width * 0.5f,
            centre.y + direction.y / reach * rect.height * 0.5f};
}

// One quadrant of the sweep from an edge middle, `sweep` degrees long (up to 90),
// turning by `turn` (+1 anticlockwise, -1 clockwise).
void AppendRadialQuadrant(UiMesh& mesh, TextureId texture, const UvMap& uv, Color color, float startDegrees,
                          float sweep, float turn) {
    const UiRect& rect = uv.rect;
    const Vector2 centre = rect.center();
    const Vector2 edgeMiddle = EdgePoint(rect, startDegrees);
    const Vector2 end = EdgePoint(rect, startDegrees + turn * sweep);
    // Past 45 degrees the shape must go round the rectangle's corner. A sweep of 60 from the
    // right, anticlockwise, runs from the right middle through the top right corner to a point on
    // the top edge. Up to 45 degrees the corner repeats the end point, and the quad collapses to a
    // triangle.
    const Vector2 corner =
        sweep > kEighthTurnDegrees ? EdgePoint(rect, startDegrees + turn * kEighthTurnDegrees) : end;
    // Rectangles run clockwise, so anticlockwise sweeps are written backwards to
    // keep one winding.
    if (turn < 0.0f) {
        const Vector2 corners[4] = {centre, edgeMiddle, corner, end};
        mesh.push_back(MakeQuad(texture, corners, uv, color));
    } else {
        const Vector2 corners[4] = {centre, end, corner, edgeMiddle};
        mesh.push_back(MakeQuad(texture, corners, uv, color));
    }
}

void AppendRadial(UiMesh& mesh, TextureId texture, const UvMap& uv, Color color, const FillSettings& fill) {
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    float remaining = fill.amount * kFullTurnDegrees;
    float start = RadialStartDegrees(fill.origin);
    for (int quadrant = 0; quadrant < kQuadrants && remaining > 0.0f; ++quadrant) {
        const float sweep = std::min(remaining, kQuarterTurnDegrees);
        AppendRadialQuadrant(mesh, texture, uv, color, start, sweep, turn);
        remaining -= sweep;
        start += turn * kQuarterTurnDegrees;
    }
}

}  // namespace

void AppendRect(UiMesh& mesh, TextureId texture, const UiRect& rect, const UvMap& uv, Color color) {
    if (rect.IsEmpty())
        return;
    const Vector2 lo = rect.min(), hi = rect.max();
    // Top left, top right, bottom right, bottom left: the clockwise order that the radial quads
    // match.
    const Vector2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    mesh.push_back(MakeQuad(texture, corners, uv, color));
}

Vector2 UvMap::operator()(Vector2 point) const {
    // A rectangle with no width or height maps to its left or bottom edge instead of dividing by
    // zero.
    const float tx = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uLeft + (uRight - uLeft) * tx, vBottom + (vTop - vBottom) * ty};
}

UvMap SpriteUv(const Sprite& sprite, const UiRect& rect) {
    UvMap map;
    map.rect = rect;
    // Without a page size there is nothing to divide by, so the map keeps its default uv values.
    if (sprite.pageSize.x <= 0.0f || sprite.pageSize.y <= 0.0f)
        return map;
    map.uLeft = static_cast<float>(sprite.rect.x) / sprite.pageSize.x;
    map.uRight = static_cast<float>(sprite.rect.x + sprite.rect.width) / sprite.pageSize.x;
    // Page rows count down from the top, so the top edge has the smaller v.
    map.vTop = static_cast<float>(sprite.rect.y) / sprite.pageSize.y;
    map.vBottom = static_cast<float>(sprite.rect.y + sprite.rect.height) / sprite.pageSize.y;
    return map;
}

Vector2 NativeSize(const Sprite& sprite) {
    return sprite.size() * UnitsPerPixel(sprite);
}

// Shrinks the side that is too long. A square sprite in a 300 by 100 rectangle gives 100 by 100;
// if x was -150, the pivot fraction is 0.5 and the new x is -50. The early return also protects
// the divisions below.
UiRect FitAspect(const UiRect& rect, Vector2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.IsEmpty())
        return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Vector2 size = rect.size();
    if (size.x / size.y > spriteAspect) {
        size.x = size.y * spriteAspect;
    } else {
        size.y = size.x / spriteAspect;
    }
    // The pivot is the local origin; keep its place as a fraction of the rect.
    const float pivotX = -rect.x / rect.width;
    const float pivotY = -rect.y / rect.height;
    return {-pivotX * size.x, -pivotY * size.y, size.x, size.y};
}

void AppendSimple(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color) {
    AppendRect(mesh, sprite.texture, rect, SpriteUv(sprite, rect), color);
}

void AppendSliced(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color, bool fillCenter) {
    if (!sprite.HasBorder()) {
        AppendSimple(mesh, sprite, rect, color);
        return;
    }
    float left, bottom, right, top;
    ScaledBorders(sprite, rect, left, bottom, right, top);
    const UvMap whole = SpriteUv(sprite, rect);
    // Without a page size the borders are taken as fractions of the sprite itself.
    const float pageWidth =
        sprite.pageSize.x > 0.0f ? sprite.pageSize.x : static_cast<float>(sprite.rect.width);
    const float pageHeight =
        sprite.pageSize.y > 0.0f ? sprite.pageSize.y : static_cast<float>(sprite.rect.height);
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // These use the sprite's full borders even when ScaledBorders shrank the drawn ones, so corner
    // art is squeezed rather than cropped.
    const float us[4] = {whole.uLeft, whole.uLeft + sprite.border[0] / pageWidth,
                         whole.uRight - sprite.border[2] / pageWidth, whole.uRight};
    // Going up the rectangle v falls, so the bottom border is subtracted and the top one added.
    const float vs[4] = {whole.vBottom, whole.vBottom - sprite.border[1] / pageHeight,
                         whole.vTop + sprite.border[3] / pageHeight, whole.vTop};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            UvMap slice;
            // A slice with an empty rectangle, such as one for a missing border, is dropped by
            // AppendRect.
            slice.rect = UiRect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            slice.uLeft = us[column];
            slice.uRight = us[column + 1];
            slice.vBottom = vs[row];
            slice.vTop = vs[row + 1];
            AppendRect(mesh, sprite.texture, slice.rect, slice, color);
        }
    }
}

void AppendFilled(UiMesh& mesh, const Sprite& sprite, const UiRect& rect, Color color,
                  const FillSettings& fill) {
    if (fill.amount <= 0.0f || rect.IsEmpty())
        return;
    // Mapped over the full rectangle, not the filled part, so the sprite stays in place as the
    // amount changes.
    const UvMap uv = SpriteUv(sprite, rect);
    if (fill.method == FillMethod::Radial360) {
        AppendRadial(mesh, sprite.texture, uv, color, fill);
    } else {
        AppendRect(mesh, sprite.texture, LinearFillRect(rect, fill), uv, color);
    }
}

}  // namespace engine::image_geometry
