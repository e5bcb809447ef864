#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions
// of the parent, 0..1 from the bottom left), a pivot (0..1 of its own rectangle), an
// anchored position (the pivot's offset from the anchor reference point) and a size
// delta (its size minus the distance between its anchors), all in canvas units with
// y up. The canvas lays it out; the computed values below are those of the last layout.
//
// The object's Transform carries the position: localPosition is the pivot relative to
// the parent's pivot, so tweening localPosition moves the element and anchoredPosition
// reads the moved value. UI world space (Transform::position, GetWorldCorners) is
// screen pixels with y up when the root canvas has no transformed parent.
class RectTransform final : public UiBehaviour {
public:
    // The object's RectTransform, added when missing.
    static RectTransform& Ensure(GameObject& object);

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { m_anchorMin = anchor; }
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { m_anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { m_pivot = pivot; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { m_sizeDelta = size; }
    // Edges relative to the anchors: bottom-left offset and top-right offset.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);
    // Anchors over the whole parent, no offsets.
    void StretchToParent();
    // Makes the rect `size` long on that axis in the parent size of the last layout.
    void SetSizeWithCurrentAnchors(LayoutAxis axis, float size);

    // Relative to the pivot, in the element's own units.
    const UiRect& rect() const { return m_rect; }
    // In the root canvas's units, origin at its bottom-left corner.
    UiRect canvasRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in UI world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    // From this element's local space (as rect()) to screen pixels with y up.
    const Matrix4x4& localToScreen() const { return m_localToScreen; }
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    // Screen pixels per canvas unit of the root canvas.
    float canvasScale() const { return m_canvasScale; }
    // False when a canvas group above (or on) it turns interaction off.
    bool interactableInHierarchy() const { return m_interactableInHierarchy; }

    void DescribeTo(UiNode& node) override;

private:
    friend class LayoutSolver;
    friend class UiTree;

    static constexpr Vector2 kCentre{0.5f, 0.5f};
    static constexpr Vector2 kDefaultSize{100.0f, 100.0f};

    Vector2 m_anchorMin = kCentre;
    Vector2 m_anchorMax = kCentre;
    Vector2 m_pivot = kCentre;
    Vector2 m_sizeDelta = kDefaultSize;
    // Where the anchors put the pivot in the parent at the last layout; localPosition
    // minus this is the anchored position.
    Vector2 m_anchorReference;
    Vector2 m_parentSize;
    UiRect m_rect{-kDefaultSize.x * 0.5f, -kDefaultSize.y * 0.5f, kDefaultSize.x, kDefaultSize.y};
    Matrix4x4 m_localToScreen = Matrix4x4::Identity();
    float m_canvasScale = 1.0f;
    bool m_interactableInHierarchy = true;
};

}  // namespace engine
