/*
 * Turns a sprite into quads and reports its natural size to layout. Populate chooses the rectangle
 * to draw in and hands the work to image_geometry by type, while DescribeTo registers the image as
 * both graphic and size provider. Without a sprite the preferred size is 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    m_fill.amount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!m_sprite)
        return;
    const Vector2 size = image_geometry::NativeSize(*m_sprite);
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(LayoutAxis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, size.y);
}

void Image::Populate(UiMesh& mesh, const UiRect& rect, const UiContext&) {
    if (!m_sprite)
        return;
    const Sprite& sprite = *m_sprite;
    // Sliced images ignore preserveAspect and take the whole rectangle.
    const bool keepsAspect = m_preserveAspect && m_type != Type::Sliced;
    const UiRect drawn = keepsAspect ? image_geometry::FitAspect(rect, sprite.size()) : rect;
    switch (m_type) {
        case Type::Simple:
            image_geometry::AppendSimple(mesh, sprite, drawn, color());
            break;
        case Type::Sliced:
            image_geometry::AppendSliced(mesh, sprite, drawn, color(), m_fillCenter);
            break;
        case Type::Filled:
            image_geometry::AppendFilled(mesh, sprite, drawn, color(), m_fill);
            break;
    }
}

float Image::PreferredSize(LayoutAxis axis, const UiContext&) {
    if (!m_sprite)
        return 0.0f;
    const Vector2 size = image_geometry::NativeSize(*m_sprite);
    return axis == LayoutAxis::Horizontal ? size.x : size.y;
}

void Image::DescribeTo(UiNode& node) {
    // The base call sets node.graphic; without it the node would know the image only as a size
    // provider.
    Graphic::DescribeTo(node);
    if (enabled())
        node.sizeProvider = this;
}

}  // namespace engine
