#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace framework {

// Presses on its object as a callback that takes the object and true on down, false on up.
class Qir_UIPressListener final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    using StateCallback = engine::Event<engine::GameObject&, bool, engine::PointerEventData&>;

    // The listener on the object, added when missing; null for none.
    static Qir_UIPressListener* Get(engine::GameObject* object);

    StateCallback& onPress() { return m_onPress; }
    void OnPointerDown(engine::PointerEventData& event) override {
        m_onPress.Raise(gameObject(), true, event);
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        m_onPress.Raise(gameObject(), false, event);
    }

private:
    StateCallback m_onPress;
};

}  // namespace framework
