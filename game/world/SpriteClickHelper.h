#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class GameObject;
}

namespace hushvale {

// Relays the pointer events that reach an in-world sprite (through the world ray cast of
// the event system) to whoever listens; several listeners may hang on one event. The
// object needs a collider on a tap layer to be hit.
class SpriteClickHelper final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerClickHandler,
                                public engine::IPointerEnterHandler,
                                public engine::IPointerExitHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    using PointerEvent = engine::Event<engine::PointerEventData&>;

    // The helper of the object, added when it has none; null for no object.
    static SpriteClickHelper* Get(engine::GameObject* object);

    PointerEvent onPointerDown;
    PointerEvent onPointerUp;
    PointerEvent onPointerClick;
    PointerEvent onPointerEnter;
    PointerEvent onPointerExit;
    PointerEvent onBeginDrag;
    PointerEvent onDrag;
    PointerEvent onEndDrag;

    void OnPointerDown(engine::PointerEventData& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(engine::PointerEventData& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(engine::PointerEventData& event) override { onPointerClick.Raise(event); }
    void OnPointerEnter(engine::PointerEventData& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(engine::PointerEventData& event) override { onPointerExit.Raise(event); }
    void OnBeginDrag(engine::PointerEventData& event) override { onBeginDrag.Raise(event); }
    void OnDrag(engine::PointerEventData& event) override { onDrag.Raise(event); }
    void OnEndDrag(engine::PointerEventData& event) override { onEndDrag.Raise(event); }
};

}  // namespace hushvale
