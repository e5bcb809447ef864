#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPreferredSizeProvider.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

// Draws a sprite in its rectangle: stretched (Simple), nine-sliced by the sprite's
// border (Sliced) or partly filled (Filled) by fillAmount. Without a sprite it draws
// nothing but still catches pointers when it is a raycast target.
class Image final : public Graphic, public IPreferredSizeProvider {
public:
    enum class Type { Simple, Sliced, Filled };
    using FillMethod = image_geometry::FillMethod;
    using FillOrigin = image_geometry::FillOrigin;

    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    FillMethod fillMethod() const { return m_fill.method; }
    void SetFillMethod(FillMethod method) { m_fill.method = method; }
    FillOrigin fillOrigin() const { return m_fill.origin; }
    void SetFillOrigin(FillOrigin origin) { m_fill.origin = origin; }
    bool fillClockwise() const { return m_fill.clockwise; }
    void SetFillClockwise(bool clockwise) { m_fill.clockwise = clockwise; }
    float fillAmount() const { return m_fill.amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Simple and filled images keep the sprite's proportions inside the rectangle.
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    void Populate(UiMesh& mesh, const UiRect& rect, const UiContext& context) override;
    float PreferredSize(LayoutAxis axis, const UiContext& context) override;
    void DescribeTo(UiNode& node) override;

private:
    SpritePtr m_sprite;
    Type m_type = Type::Simple;
    image_geometry::FillSettings m_fill;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
};

}  // namespace engine
