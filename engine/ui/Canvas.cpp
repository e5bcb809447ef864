/*
 * Registers the canvas with the engine's UiSystem while it is enabled and enters it on its UI
 * node.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas doesn't find itself; a disabled ancestor canvas isn't
    // skipped.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    }
    return true;
}

void Canvas::DescribeTo(UiNode& node) {
    node.canvas = this;
}

void Canvas::OnEnable() {
    UiSystem::Of(engine()).Register(*this);
}

void Canvas::OnDisable() {
    UiSystem::Of(engine()).Unregister(*this);
}

}  // namespace engine
