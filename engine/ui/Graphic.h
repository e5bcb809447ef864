#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiQuad.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Something a canvas draws and the pointer can hit: one per object. Subclasses
// append their quads; the renderer maps them to the screen, multiplies the tint and
// the canvas groups' alpha in, and clips them to the masks above.
class Graphic : public UiBehaviour {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    // Hit by pointers; an invisible (alpha 0) graphic still catches them.
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // A second colour multiplied in, owned by transitions such as a button's tint,
    // so they never overwrite the colour that code and tweens set.
    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    RectTransform& rectTransform();

    // Appends the quads for a rectangle `rect` in local space, colours included.
    virtual void Populate(UiMesh& mesh, const UiRect& rect, const UiContext& context) = 0;
    // Quads drawn texel for pixel (rasterized text) land on whole pixels, or blur.
    virtual bool snapsToPixels() const { return false; }

    void DescribeTo(UiNode& node) override;

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

}  // namespace engine
