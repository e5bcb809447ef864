#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// The fingers on the screen and their phases, one frame at a time. A finger that began
// or ended this frame takes no further change until the next, so a tap that comes and
// goes between two frames still shows Began, then Ended.
class TouchTracker final {
public:
    void BeginFrame();
    // False when the change must wait for the next frame. Events for a finger that is not
    // down (or a second down) are dropped.
    bool Apply(const PointerEvent& event);

    const std::vector<Touch>& touches() const { return m_touches; }
    const Touch* Find(int fingerId) const;

private:
    Touch* FindLive(int fingerId);
    void MoveTo(Touch& touch, Vector2 position);

    std::vector<Touch> m_touches;  // in the order they began
    std::vector<int> m_settled;    // fingers that began or ended this frame
};

}  // namespace engine
