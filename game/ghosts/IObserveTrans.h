#pragma once

#include "engine/core/Vector3.h"

namespace hushvale {

// Told where the player's ghost stands after each of its steps.
class IObserveTrans {
public:
    virtual ~IObserveTrans() = default;
    virtual void OnPositionChange(engine::Vector3 newpos) = 0;
};

}  // namespace hushvale
