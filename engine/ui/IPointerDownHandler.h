#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when a press begins on it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

}  // namespace engine
