/*
 * Translates between the layout values callers set and the position kept in the Transform. The
 * anchored position is not stored: it is localPosition minus m_anchorReference, and the offsets
 * derive from it, the size delta and the pivot. No setter here touches m_rect or m_localToScreen,
 * so corners, canvasRect and ScreenToLocal keep answering from the previous layout after a change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiNode.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>())
        return *existing;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - m_anchorReference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local = transform().localPosition();
    // Only x and y are derived from the anchors; z is carried over so that moving an element keeps
    // its depth.
    transform().SetLocalPosition(
        {m_anchorReference.x + position.x, m_anchorReference.y + position.y, local.z});
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 position = anchoredPosition();
    return {position.x - m_sizeDelta.x * m_pivot.x, position.y - m_sizeDelta.y * m_pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 position = anchoredPosition();
    return {position.x + m_sizeDelta.x * (1.0f - m_pivot.x), position.y + m_sizeDelta.y * (1.0f - m_pivot.y)};
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    // The new size must be stored first because the pivot position depends on it. Offsets 10 and
    // 110 with pivot 0.5 give size 100 and position 10 + 50 = 60.
    SetAnchoredPosition({min.x + m_sizeDelta.x * m_pivot.x, min.y + m_sizeDelta.y * m_pivot.y});
}

void RectTransform::StretchToParent() {
    SetAnchors(Vector2::Zero(), Vector2::One());
    SetOffsets(Vector2::Zero(), Vector2::Zero());
}

void RectTransform::SetSizeWithCurrentAnchors(LayoutAxis axis, float size) {
    if (axis == LayoutAxis::Horizontal) {
        // The anchors already span part of the parent, so only the rest is stored: parent 800,
        // anchors 0.25 to 0.75 and size 500 give 500 - 400 = 100.
        m_sizeDelta.x = size - m_parentSize.x * (m_anchorMax.x - m_anchorMin.x);
    } else {
        m_sizeDelta.y = size - m_parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    }
}

UiRect RectTransform::canvasRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    // A rotated element's corners are in no fixed order on screen, so the bounds are gathered from
    // all four.
    Vector2 lo = corners[0].xy(), hi = corners[0].xy();
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // The root canvas maps canvas units to pixels by its scale alone (its pivot sits
    // at the screen centre), so dividing by the scale gives canvas units.
    return UiRect::FromMinMax(lo / m_canvasScale, hi / m_canvasScale);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Vector2 lo = m_rect.min(), hi = m_rect.max();
    corners[0] = m_localToScreen.MultiplyPoint({lo.x, lo.y});
    corners[1] = m_localToScreen.MultiplyPoint({lo.x, hi.y});
    corners[2] = m_localToScreen.MultiplyPoint({hi.x, hi.y});
    corners[3] = m_localToScreen.MultiplyPoint({hi.x, lo.y});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return m_localToScreen.Inverse().MultiplyPoint({screenPoint.x, screenPoint.y}).xy();
}

void RectTransform::DescribeTo(UiNode& node) {
    node.rect = this;
}

}  // namespace engine
