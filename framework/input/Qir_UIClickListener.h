#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace framework {

// Clicks on its object as a callback that takes the object. Unlike the full listener
// it takes no drags, so a scroll list above it still scrolls.
class Qir_UIClickListener final : public engine::Component, public engine::IPointerClickHandler {
public:
    using PointerCallback = engine::Event<engine::GameObject&, engine::PointerEventData&>;

    // The listener on the object, added when missing; null for none.
    static Qir_UIClickListener* Get(engine::GameObject* object);

    PointerCallback& onClick() { return m_onClick; }
    void OnPointerClick(engine::PointerEventData& event) override { m_onClick.Raise(gameObject(), event); }

private:
    PointerCallback m_onClick;
};

}  // namespace framework
