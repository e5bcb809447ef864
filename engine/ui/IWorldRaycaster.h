#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Finds what the pointer touches in the world when no UI graphic is in the way;
// the render or physics side implements it (sprites under the camera).
class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    // The topmost object at that point (screen pixels, y up), or none.
    virtual GameObject* Raycast(Vector2 screenPosition) = 0;
};

}  // namespace engine
