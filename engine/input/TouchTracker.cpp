/*
 * Turns pointer events into a list of touches with a phase for each frame. BeginFrame runs first:
 * it drops the touches that ended last frame and resets the rest, then Apply moves, begins or ends
 * them. Beginning or ending marks a finger as settled, and Apply refuses its further events until
 * BeginFrame clears the marks.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {
namespace {

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::BeginFrame() {
    std::erase_if(m_touches, HasEnded);
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    m_settled.clear();
}

bool TouchTracker::Apply(const PointerEvent& event) {
    // Even a plain move waits, so a touch that began this frame stays Began with a zero delta.
    if (std::find(m_settled.begin(), m_settled.end(), event.fingerId) != m_settled.end())
        return false;
    Touch* touch = FindLive(event.fingerId);
    if (event.action == PointerAction::Down) {
        if (!touch) {
            m_touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            m_settled.push_back(event.fingerId);
        }
        return true;
    }
    if (!touch)
        return true;
    // A cancel brings no useful position (InjectPointerCancel sends an empty one), so the touch
    // keeps its last.
    if (event.action != PointerAction::Cancel)
        MoveTo(*touch, event.position);
    if (event.action == PointerAction::Up || event.action == PointerAction::Cancel) {
        // Set after MoveTo, which may have made the phase Moved; the final delta is kept.
        touch->phase = event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        m_settled.push_back(event.fingerId);
    }
    return true;
}

void TouchTracker::MoveTo(Touch& touch, Vector2 position) {
    if (position == touch.position)
        return;
    // Several moves in a frame add up: x going 10, 13, 18 gives a delta of 8.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
}

const Touch* TouchTracker::Find(int fingerId) const {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == m_touches.end() ? nullptr : &*found;
}

Touch* TouchTracker::FindLive(int fingerId) {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId && !HasEnded(touch);
    });
    return found == m_touches.end() ? nullptr : &*found;
}

}  // namespace engine
