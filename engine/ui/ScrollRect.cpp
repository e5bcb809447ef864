#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr LayoutAxis kAxes[] = {LayoutAxis::Horizontal, LayoutAxis::Vertical};
// A drag that would take the content o past an edge shows o·v / (v + k·|o|) of it
// for a view v long: nearly all of a small pull, never more than v / k.
constexpr float kElasticResistance = 2.0f;
// Below this speed (canvas units per second) a gliding list stops.
constexpr float kStopSpeed = 1.0f;
// Closer than this (canvas units) to its edge, springing content snaps home.
constexpr float kSettleDistance = 0.5f;
// How fast the measured drag velocity follows the pointer (per second).
constexpr float kVelocitySmoothingPerSecond = 10.0f;
constexpr float kMinimumElasticity = 1e-3f;

float Damped(float overshoot, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    // With a view 100 long, an overshoot of 50 shows as 50 * 100 / (100 + 100) = 25.
    return overshoot * viewSize / (viewSize + std::abs(overshoot) * kElasticResistance);
}

// The exact step of a critically damped spring towards `target`, tuned to arrive in
// about `smoothTime` seconds; `velocity` carries over between frames.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a zero or negative smoothTime from dividing by zero or making the
    // spring diverge.
    const float omega = 2.0f / std::max(smoothTime, kMinimumElasticity);
    const float change = current - target;
    const float push = (velocity + omega * change) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    velocity = (velocity - omega * push) * decay;
    // From 10 towards 0 at rest, with smoothTime 0.1 and a step of 0.05, omega is 20, push is 10
    // and decay about 0.37, which leaves about 7.4.
    return target + (change + push) * decay;
}

Vector2 Scaled(Vector2 v, Vector3 scale) {
    return {v.x * scale.x, v.y * scale.y};
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    // Starting from the new content's own position keeps the switch from being reported as
    // movement or measured as drag speed.
    if (content)
        m_lastPosition = content->anchoredPosition();
}

RectTransform* ScrollRect::viewport() const {
    const RectTransform* content = m_content.Get();
    if (!content || !content->transform().parent())
        return nullptr;
    return content->transform().parent()->gameObject().GetComponent<RectTransform>();
}

// Puts both rectangles in the viewport's local space, where the origin is its pivot. Returns false
// without content or viewport, so after success callers may use m_content directly.
bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    const RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return false;
    bounds.view = view->rect();
    const Transform& transform = content->transform();
    const Vector2 position = transform.localPosition().xy();
    const Vector2 a = position + Scaled(content->rect().min(), transform.localScale());
    const Vector2 b = position + Scaled(content->rect().max(), transform.localScale());
    // A negative scale swaps the corners, so they are sorted again on each axis.
    bounds.content = UiRect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                        {std::max(a.x, b.x), std::max(a.y, b.y)});
    return true;
}

Vector2 ScrollRect::Offset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    for (LayoutAxis axis : kAxes) {
        if (!Scrolls(axis))
            continue;
        float contentMin = AlongAxis(bounds.content.min(), axis) + AlongAxis(delta, axis);
        float contentMax = AlongAxis(bounds.content.max(), axis) + AlongAxis(delta, axis);
        const float viewMin = AlongAxis(bounds.view.min(), axis);
        const float viewMax = AlongAxis(bounds.view.max(), axis);
        // Content smaller than the view counts as big as the view around its pivot,
        // so a short list hanging from the top stays at the top.
        const float missing = (viewMax - viewMin) - (contentMax - contentMin);
        // A list 100 long in a view of 400 with its pivot at 1 is extended by 300 at the lower end
        // only, so its top edge is what gets aligned. Afterwards the content is at least as long
        // as the view, and at most one of the edge tests below applies.
        if (missing > 0.0f) {
            const float pivot = AlongAxis(m_content->pivot(), axis);
            contentMin -= missing * pivot;
            contentMax += missing * (1.0f - pivot);
        }
        float back = 0.0f;
        if (contentMin > viewMin) {
            back = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            back = viewMax - contentMax;
        }
        offset = WithAxis(offset, axis, back);
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds bounds;
    if (!ComputeBounds(bounds))
        return Vector2::Zero();
    Vector2 normalized;
    for (LayoutAxis axis : kAxes) {
        const float contentMin = AlongAxis(bounds.content.min(), axis);
        const float viewMin = AlongAxis(bounds.view.min(), axis);
        const float room = AlongAxis(bounds.content.size(), axis) - AlongAxis(bounds.view.size(), axis);
        // Content 1000 long in a view of 400 has 600 of room; starting 150 before the view's edge
        // gives 0.25. Without room the division is avoided and the result is just one end or the
        // other.
        const float value =
            room > 0.0f ? (viewMin - contentMin) / room : (viewMin > contentMin ? 1.0f : 0.0f);
        normalized = WithAxis(normalized, axis, value);
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    UiSystem::Of(engine()).Layout();
    Bounds bounds;
    if (!ComputeBounds(bounds))
        return;
    Vector2 anchored = m_content->anchoredPosition();
    for (LayoutAxis axis : kAxes) {
        const float room = AlongAxis(bounds.content.size(), axis) - AlongAxis(bounds.view.size(), axis);
        const float wantedMin = AlongAxis(bounds.view.min(), axis) - AlongAxis(position, axis) * room;
        // Bounds and anchored position differ by an offset that a move does not change, so the
        // same shift applies to both.
        const float shift = wantedMin - AlongAxis(bounds.content.min(), axis);
        anchored = WithAxis(anchored, axis, AlongAxis(anchored, axis) + shift);
    }
    // Any remaining glide would carry the content away from the requested position in the next
    // frame.
    StopMovement();
    MoveContent(anchored);
    ReportMovement();
}

void ScrollRect::ScrollToShow(const RectTransform& element) {
    const RectTransform* view = viewport();
    if (!m_content || !view)
        return;
    const UiRect shown = view->canvasRect();
    const UiRect wanted = element.canvasRect();
    // In canvas units, which are the content's own while nothing between them is scaled.
    Vector2 anchored = m_content->anchoredPosition();
    for (LayoutAxis axis : kAxes) {
        if (!Scrolls(axis))
            continue;
        const float below = AlongAxis(shown.min(), axis) - AlongAxis(wanted.min(), axis);
        const float above = AlongAxis(wanted.max(), axis) - AlongAxis(shown.max(), axis);
        const float shift = below > 0.0f ? below : (above > 0.0f ? -above : 0.0f);
        anchored = WithAxis(anchored, axis, AlongAxis(anchored, axis) + shift);
    }
    StopMovement();
    MoveContent(anchored);
    ReportMovement();
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const RectTransform* view = viewport();
    if (!view)
        return;
    m_dragging = true;
    m_pointerStart = view->ScreenToLocal(event.position);
    // A viewport exists only if there is content, so m_content needs no check of its own.
    m_contentStart = m_content->anchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    Bounds bounds;
    if (!m_dragging || !ComputeBounds(bounds))
        return;
    const Vector2 current = m_content->anchoredPosition();
    // Measured from the start of the drag, not from the previous event, so the damping of one
    // event does not build up in the next.
    const Vector2 pulled = m_contentStart + (viewport()->ScreenToLocal(event.position) - m_pointerStart);
    Vector2 wanted = current;
    for (LayoutAxis axis : kAxes) {
        if (Scrolls(axis))
            wanted = WithAxis(wanted, axis, AlongAxis(pulled, axis));
    }
    // The bounds describe the content where it is now, so the move is passed as a difference from
    // the current position.
    const Vector2 back = Offset(bounds, wanted - current);
    for (LayoutAxis axis : kAxes) {
        const float offset = AlongAxis(back, axis);
        if (offset == 0.0f)
            continue;
        float position = AlongAxis(wanted, axis) + offset;
        // The edge is at wanted + offset. Pulled 50 past it in a view of 100, offset is -50 and
        // its damped value -25, so subtracting puts the content 25 past the edge.
        if (m_movementType == MovementType::Elastic)
            position -= Damped(offset, AlongAxis(bounds.view.size(), axis));
        wanted = WithAxis(wanted, axis, position);
    }
    MoveContent(wanted);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::LateUpdate() {
    const float deltaTime = time().unscaledDeltaTime();
    Bounds bounds;
    // A zero time step is skipped because the velocity below divides by it.
    if (deltaTime <= 0.0f || !ComputeBounds(bounds))
        return;
    const Vector2 current = m_content->anchoredPosition();
    if (m_dragging) {
        if (m_inertia) {
            const Vector2 measured = (current - m_lastPosition) / deltaTime;
            // A frame of 0.02 seconds moves the velocity a fifth of the way to the measured one;
            // the cap stops long frames from overshooting it.
            m_velocity =
                Vector2::Lerp(m_velocity, measured, std::min(deltaTime * kVelocitySmoothingPerSecond, 1.0f));
        }
    } else {
        const Vector2 offset = Offset(bounds, Vector2::Zero());
        Vector2 position = current;
        for (LayoutAxis axis : kAxes) {
            const float settled = Settle(axis, AlongAxis(current, axis), AlongAxis(offset, axis), deltaTime);
            position = WithAxis(position, axis, settled);
        }
        // Settle does not look at the edges for clamped movement, so the glide is cut off here and
        // the speed is cleared on the axis that hit an edge.
        if (m_movementType == MovementType::Clamped) {
            const Vector2 back = Offset(bounds, position - current);
            position += back;
            if (back.x != 0.0f)
                m_velocity.x = 0.0f;
            if (back.y != 0.0f)
                m_velocity.y = 0.0f;
        }
        if (!(position == current))
            MoveContent(position);
    }
    ReportMovement();
}

float ScrollRect::Settle(LayoutAxis axis, float position, float offset, float deltaTime) {
    float speed = AlongAxis(m_velocity, axis);
    float settled = position;
    if (!Scrolls(axis)) {
        speed = 0.0f;
    } else if (m_movementType == MovementType::Elastic && offset != 0.0f) {
        // Springing back takes precedence over gliding and works with inertia off. The speed left
        // from the drag feeds into the spring.
        const float target = position + offset;
        settled = SpringTowards(position, target, speed, m_elasticity, deltaTime);
        // The spring only approaches its target ever more slowly, so the last stretch is skipped
        // to bring it to rest.
        if (std::abs(target - settled) < kSettleDistance) {
            settled = target;
            speed = 0.0f;
        }
    } else if (m_inertia) {
        // The power makes the slowdown independent of the frame rate: at rate 0.135, half a second
        // leaves about 0.37 of the speed, and two such steps leave 0.135.
        speed *= std::pow(m_decelerationRate, deltaTime);
        if (std::abs(speed) < kStopSpeed)
            speed = 0.0f;
        settled = position + speed * deltaTime;
    } else {
        speed = 0.0f;
    }
    m_velocity = WithAxis(m_velocity, axis, speed);
    return settled;
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
    m_content->SetAnchoredPosition(anchoredPosition);
}

void ScrollRect::ReportMovement() {
    const RectTransform* content = m_content.Get();
    if (!content || content->anchoredPosition() == m_lastPosition)
        return;
    // Stored before raising the event, so a handler that moves the content again is compared with
    // the position just reported.
    m_lastPosition = content->anchoredPosition();
    m_onValueChanged.Raise(normalizedPosition());
}

}  // namespace engine
