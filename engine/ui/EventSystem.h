#pragma once

#include <map>

#include "engine/core/EngineService.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class Engine;
class GameObject;
class IWorldRaycaster;
class UiSystem;

// Delivers pointers to the UI and, through IWorldRaycaster, to world objects; one
// for the whole run. Each pointer id is tracked on its own, so several fingers can
// press several buttons at once.
//
// A pointer hits the topmost UI graphic under it that is a raycast target, counting
// canvas draw order, skipping graphics under a canvas group that does not block
// raycasts and graphics clipped away by a mask; when it hits no UI graphic it asks
// the world raycaster. Events bubble: each goes to the nearest object, from the hit
// one up through its parents, with an enabled component implementing the event's
// handler interface, so a button's label passes its presses to the button. Enter
// and exit are the exception: they go to every object that the pointer comes over
// or leaves, up to the nearest ancestor common to the old and new objects.
//
// A click goes to the object that took the press, only when the pointer is released
// over that same object and no drag began. A drag begins once the pointer has moved
// dragThreshold pixels from where it pressed; the object that took the press then
// gets its pointer-up at once if it is not the one being dragged.
class EventSystem final : public EngineService {
public:
    static constexpr int kMousePointerId = 0;
    static constexpr float kDefaultDragThresholdPixels = 10.0f;

    explicit EventSystem(UiSystem& ui) : m_ui(ui) {}

    // The run's event system, created on first use.
    static EventSystem& Of(Engine& engine);

    void ProcessPointer(const PointerInput& input);
    // Whether the pointer's last event hit the UI. The mouse keeps its answer between
    // events; a finger that lifted is over nothing.
    bool IsPointerOverUI(int pointerId) const;

    struct Hit {
        GameObject* object = nullptr;
        bool ui = false;
    };
    // What a pointer at that point (screen pixels, y up) would hit now.
    Hit Raycast(Vector2 screenPosition);

    // Not owned; none: only the UI receives pointers.
    void SetWorldRaycaster(IWorldRaycaster* raycaster) { m_worldRaycaster = raycaster; }
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

private:
    struct PointerState {
        int id = 0;
        Handle<GameObject> hovered;
        Handle<GameObject> pressed;
        Handle<GameObject> dragged;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool seen = false;  // lastPosition is valid
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool overUi = false;
    };

    PointerState& StateOf(int pointerId);
    void Forget(int pointerId);
    Hit RaycastUi(Vector2 screenPosition) const;
    PointerEventData EventFor(const PointerState& state, Vector2 position, const Hit& hit) const;
    void UpdateHover(PointerState& state, GameObject* now, PointerEventData& event);
    void Press(PointerState& state, GameObject* target, PointerEventData& event);
    void Drag(PointerState& state, PointerEventData& event);
    void Release(PointerState& state, GameObject* target, PointerEventData& event, bool allowClick);

    UiSystem& m_ui;
    IWorldRaycaster* m_worldRaycaster = nullptr;
    float m_dragThreshold = kDefaultDragThresholdPixels;
    // A map, so a handler that feeds another pointer never moves the state in use.
    std::map<int, PointerState> m_pointers;
};

}  // namespace engine
