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

namespace framework {

// Turns the UI's pointer events on its object into callbacks that take the object:
// press (true on down, false on up), hover (true on enter, false on exit), click and
// the three drag events. Being a drag handler, it takes drags from a scroll list above.
class Qir_UIEventListener final : public engine::Component,
                                  public engine::IPointerClickHandler,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler {
public:
    using PointerCallback = engine::Event<engine::GameObject&, engine::PointerEventData&>;
    using StateCallback = engine::Event<engine::GameObject&, bool, engine::PointerEventData&>;

    // The listener on the object, added when missing; null for none.
    static Qir_UIEventListener* Get(engine::GameObject* object);

    PointerCallback& onClick() { return m_onClick; }
    StateCallback& onPress() { return m_onPress; }
    StateCallback& onHover() { return m_onHover; }
    PointerCallback& onBeginDrag() { return m_onBeginDrag; }
    PointerCallback& onDrag() { return m_onDrag; }
    PointerCallback& onEndDrag() { return m_onEndDrag; }

    void OnPointerClick(engine::PointerEventData& event) override { m_onClick.Raise(gameObject(), event); }
    void OnPointerDown(engine::PointerEventData& event) override {
        m_onPress.Raise(gameObject(), true, event);
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        m_onPress.Raise(gameObject(), false, event);
    }
    void OnPointerEnter(engine::PointerEventData& event) override {
        m_onHover.Raise(gameObject(), true, event);
    }
    void OnPointerExit(engine::PointerEventData& event) override {
        m_onHover.Raise(gameObject(), false, event);
    }
    void OnBeginDrag(engine::PointerEventData& event) override { m_onBeginDrag.Raise(gameObject(), event); }
    void OnDrag(engine::PointerEventData& event) override { m_onDrag.Raise(gameObject(), event); }
    void OnEndDrag(engine::PointerEventData& event) override { m_onEndDrag.Raise(gameObject(), event); }

private:
    PointerCallback m_onClick;
    StateCallback m_onPress;
    StateCallback m_onHover;
    PointerCallback m_onBeginDrag;
    PointerCallback m_onDrag;
    PointerCallback m_onEndDrag;
};

}  // namespace framework
