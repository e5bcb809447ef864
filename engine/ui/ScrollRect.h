#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle inside its parent, the viewport (usually masked by a
// RectMask2D), by dragging. Content may not leave the viewport's edges: elastic
// movement lets a drag pull it past them with growing resistance and springs it
// back; clamped movement stops it at them. After a drag it keeps its velocity,
// slowed by the deceleration rate (the fraction of speed left after one second).
// Runs on real time, so lists scroll while the game is paused. Touching the list
// stops it.
class ScrollRect final : public UiBehaviour,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static constexpr float kDefaultElasticitySeconds = 0.1f;
    static constexpr float kDefaultDecelerationRate = 0.135f;

    RectTransform* content() const { return m_content.Get(); }
    // Its parent is the viewport.
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    bool horizontal() const { return m_scrolls[AxisIndex(LayoutAxis::Horizontal)]; }
    void SetHorizontal(bool scrolls) { m_scrolls[AxisIndex(LayoutAxis::Horizontal)] = scrolls; }
    bool vertical() const { return m_scrolls[AxisIndex(LayoutAxis::Vertical)]; }
    void SetVertical(bool scrolls) { m_scrolls[AxisIndex(LayoutAxis::Vertical)] = scrolls; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    // Seconds the spring takes, roughly, to bring elastic content back.
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    // Canvas units per second.
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }

    // 0..1 on each axis: 0 shows the left or bottom end of the content, 1 the right
    // or top end.
    Vector2 normalizedPosition() const;
    // Lays the UI out first, so it works right after the content was filled.
    void SetNormalizedPosition(Vector2 position);
    // Moves the content the least that shows `element` (inside the content) whole in the
    // viewport, on the axes that scroll: where a keyboard focus went.
    void ScrollToShow(const RectTransform& element);
    // Raised with the normalized position when the content moved.
    Event<Vector2>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        UiRect view;
        UiRect content;
    };

    bool Scrolls(LayoutAxis axis) const { return m_scrolls[AxisIndex(axis)]; }
    bool ComputeBounds(Bounds& bounds) const;
    // How far the content, moved by `delta`, must go back to sit inside the view.
    Vector2 Offset(const Bounds& bounds, Vector2 delta) const;
    float Settle(LayoutAxis axis, float position, float offset, float deltaTime);
    void MoveContent(Vector2 anchoredPosition);
    void ReportMovement();

    Handle<RectTransform> m_content;
    bool m_scrolls[2] = {true, true};
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = kDefaultElasticitySeconds;
    bool m_inertia = true;
    float m_decelerationRate = kDefaultDecelerationRate;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;  // in the viewport
    Vector2 m_contentStart;  // anchored position when the drag began
    Vector2 m_lastPosition;  // anchored position at the last report, once a frame
    Event<Vector2> m_onValueChanged;
};

}  // namespace engine
