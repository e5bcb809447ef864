/*
 * Turns pointer input into handler calls on game objects. ProcessPointer raycasts, updates the
 * state kept for that pointer id, then sends hover, press, drag or release events according to the
 * phase. One PointerEventData is built per input and passed by reference through those steps, so
 * the handlers share it and see fields that earlier steps changed. PointerState carries the
 * hovered, pressed and dragged objects from one input to the next: Press records who owns the
 * press, Drag and Release act on it, and Release resets it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IWorldRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Returns the first active and enabled component that implements Handler, or null. The cast goes
// sideways from component to interface, so the component base needs to know no handler type.
template <class Handler>
Handler* HandlerOn(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isActiveAndEnabled())
            return handler;
    }
    return nullptr;
}

// The nearest object, from `start` up through its parents, with a handler of that kind.
template <class Handler>
GameObject* HandlerOwner(GameObject* start) {
    // An inactive start finds no owner, not even among its parents, so an object switched off in
    // the middle of a press gets no pointer-up.
    if (!start || !start->activeInHierarchy())
        return nullptr;
    for (Transform* t = &start->transform(); t; t = t->parent()) {
        // A disabled handler counts as absent, and the search goes on to the parent.
        if (HandlerOn<Handler>(t->gameObject()))
            return &t->gameObject();
    }
    return nullptr;
}

// Sends an event to every handler of that kind on one object.
template <class Handler, class Call>
void SendToAll(GameObject& object, Call call) {
    // Collected before the first call, because a handler may add or remove components and disturb
    // the list being walked.
    std::vector<Handler*> handlers;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isActiveAndEnabled())
            handlers.push_back(handler);
    }
    for (Handler* handler : handlers) call(*handler);
}

// Sends an event to the nearest object from `start` that handles it, to every handler
// component there (a listener beside a button hears the click too); answers that object.
template <class Handler, class Call>
GameObject* Bubble(GameObject* start, Call call) {
    GameObject* owner = HandlerOwner<Handler>(start);
    if (owner)
        SendToAll<Handler>(*owner, call);
    return owner;
}

// Lists the object first and the root last, the order UpdateHover relies on; null gives an empty
// chain.
std::vector<GameObject*> Ancestry(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        chain.push_back(&t->gameObject());
    return chain;
}

}  // namespace

// The UiSystem is fetched first because the event system keeps a reference to it.
EventSystem& EventSystem::Of(Engine& engine) {
    return engine.AddService<EventSystem>(UiSystem::Of(engine));
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // Uses find, so asking about an unknown id answers false without creating a state for it.
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.overUi;
}

EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    PointerState& state = m_pointers[pointerId];
    state.id = pointerId;
    return state;
}

void EventSystem::Forget(int pointerId) {
    m_pointers.erase(pointerId);
}

EventSystem::Hit EventSystem::Raycast(Vector2 screenPosition) {
    // Layout comes first, since RaycastUi reads the tree's nodes, bounds and clips as they stand.
    m_ui.Layout();
    const Hit ui = RaycastUi(screenPosition);
    if (ui.object || !m_worldRaycaster)
        return ui;
    return {m_worldRaycaster->Raycast(screenPosition), false};
}

// Walks the draw order backwards, so the first node to pass every test is the one drawn on top.
// The flag and bounds checks come before the conversion to local space, which sees only the few
// nodes left.
EventSystem::Hit EventSystem::RaycastUi(Vector2 point) const {
    const UiTree& tree = m_ui.tree();
    const std::vector<int>& order = tree.drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const UiNode& node = tree.nodes()[*it];
        const Graphic* graphic = node.graphic;
        if (!graphic || !graphic->raycastTarget() || !node.blocksRaycasts || !graphic->isActiveAndEnabled())
            continue;
        if (!node.screenBounds.Contains(point))
            continue;
        // A point outside the clip misses even when it lies within the bounds. kNone has to be
        // ruled out before indexing clips().
        if (node.clip != UiNode::kNone && !tree.clips()[node.clip].Contains(point))
            continue;
        // The bounds are screen-aligned; a turned element needs the exact test.
        if (!node.rect->rect().Contains(node.rect->ScreenToLocal(point)))
            continue;
        return {&graphic->gameObject(), true};
    }
    return {};
}

PointerEventData EventSystem::EventFor(const PointerState& state, Vector2 position, const Hit& hit) const {
    PointerEventData event;
    event.pointerId = state.id;
    event.position = position;
    // A pointer's first event has no previous position, so its delta is zero rather than a jump
    // from the origin.
    event.delta = state.seen ? position - state.lastPosition : Vector2::Zero();
    event.pressPosition = state.pressPosition;
    event.hit = hit.object;
    event.pressed = state.pressed;
    event.dragged = state.dragged;
    event.dragging = state.dragging;
    event.overUi = hit.ui;
    return event;
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    const Vector2 position = input.position;
    const Hit hit = Raycast(position);
    PointerState& state = StateOf(input.id);
    state.overUi = hit.ui;
    // Built before lastPosition is overwritten, or delta would come out as zero. Its pressed,
    // dragged and dragging fields still hold what earlier inputs left.
    PointerEventData event = EventFor(state, position, hit);
    state.lastPosition = position;
    state.seen = true;
    switch (input.phase) {
        case PointerPhase::Down:
            // A second Down without an Up between them first ends the old press, without a click.
            if (state.down)
                Release(state, hit.object, event, false);
            // Hover is updated before the press, so a finger's first touch sends enter before
            // down.
            UpdateHover(state, hit.object, event);
            Press(state, hit.object, event);
            break;
        case PointerPhase::Move:
            UpdateHover(state, hit.object, event);
            if (state.down)
                Drag(state, event);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            UpdateHover(state, hit.object, event);
            if (state.down)
                Release(state, hit.object, event, input.phase == PointerPhase::Up);
            break;
    }
    const bool lifted = input.phase == PointerPhase::Up || input.phase == PointerPhase::Cancel;
    // The mouse keeps its state after a release, since it still hovers something and its next
    // delta needs lastPosition. Another pointer gets its exits and is dropped, so a reused id
    // starts afresh.
    if (lifted && input.id != kMousePointerId) {
        // A finger that lifted hovers nothing.
        UpdateHover(StateOf(input.id), nullptr, event);
        Forget(input.id);
    }
}

// Sends exits from the old object upwards, then enters from the new one upwards. Moving from an
// icon to a label beside it in the same button exits the icon and enters the label, and the button
// hears neither.
void EventSystem::UpdateHover(PointerState& state, GameObject* now, PointerEventData& event) {
    GameObject* before = state.hovered.Get();
    if (before == now)
        return;
    const std::vector<GameObject*> left = Ancestry(before);
    const std::vector<GameObject*> entered = Ancestry(now);
    auto shared = [](const std::vector<GameObject*>& chain, GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Stored before the handlers run, so a nested input for this pointer compares against the new
    // object.
    state.hovered = now;
    for (GameObject* object : left) {
        // Whatever lies above a shared ancestor is shared too, so the walk can stop here.
        if (shared(entered, object))
            break;
        SendToAll<IPointerExitHandler>(*object, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    }
    for (GameObject* object : entered) {
        if (shared(left, object))
            break;
        SendToAll<IPointerEnterHandler>(*object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

// Decides who owns the press and who would be dragged, which may be two objects. The owner is the
// nearest down handler, unless there is none or a click handler lies below it.
void EventSystem::Press(PointerState& state, GameObject* target, PointerEventData& event) {
    state.down = true;
    state.dragging = false;
    state.eligibleForClick = true;
    state.pressPosition = event.position;
    event.pressPosition = event.position;
    GameObject* pressed =
        Bubble<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    // Something that only clicks still owns the press, also inside a parent that handles
    // the down itself (a row in a scroll list).
    GameObject* clicker = HandlerOwner<IPointerClickHandler>(target);
    // With a click-only row inside a list that handles the down, pressed is the list and clicker
    // is the row. The list has had its down event, but the row becomes the owner; otherwise
    // Release would compare the list with the row and send no click.
    const bool clickerIsNearer = clicker && pressed && clicker != pressed &&
                                 clicker->transform().IsChildOf(pressed->transform());
    if (!pressed || clickerIsNearer)
        pressed = clicker;
    state.pressed = pressed;
    // Looked up from the hit object, not from the press owner, so a button in a scroll list can
    // leave dragging to the list.
    state.dragged = HandlerOwner<IDragHandler>(target);
}

void EventSystem::Drag(PointerState& state, PointerEventData& event) {
    GameObject* dragged = state.dragged.Get();
    // With nothing to drag, the press stays eligible for a click however far the pointer wanders.
    if (!dragged)
        return;
    event.dragged = dragged;
    // The distance is a straight line from the press point, not the path travelled. With the
    // default threshold of 10, a press at (100, 100) starts dragging at (106, 108), since sqrt(36
    // + 64) = 10.
    if (!state.dragging && Vector2::Distance(event.position, state.pressPosition) >= m_dragThreshold) {
        state.dragging = true;
        state.eligibleForClick = false;
        event.dragging = true;
        Bubble<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
        GameObject* pressed = state.pressed.Get();
        // When another object is dragged, the press owner gets its pointer-up now, and clearing
        // pressed keeps Release from sending a second one.
        if (pressed && pressed != dragged) {
            Bubble<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
            state.pressed = nullptr;
            event.pressed = nullptr;
        }
    }
    // The move that starts a drag also sends its first OnDrag, after OnBeginDrag.
    if (state.dragging)
        Bubble<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(event); });
}

// Sends pointer-up, then a click if one is due, then end-drag. allowClick is false for a cancel
// and for a press cut short by another Down.
void EventSystem::Release(PointerState& state, GameObject* target, PointerEventData& event, bool allowClick) {
    GameObject* pressed = state.pressed.Get();
    if (pressed)
        Bubble<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // The target is resolved to its nearest click handler before comparing, so pressing a button's
    // label and releasing on its icon still clicks.
    const bool clicks = allowClick && state.eligibleForClick && pressed &&
                        pressed == HandlerOwner<IPointerClickHandler>(target);
    if (clicks)
        Bubble<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    GameObject* dragged = state.dragged.Get();
    if (state.dragging && dragged)
        Bubble<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    // Only the press fields are reset; hovered, lastPosition and seen outlast the press.
    state.down = false;
    state.dragging = false;
    state.eligibleForClick = false;
    state.pressed = nullptr;
    state.dragged = nullptr;
}

}  // namespace engine
