/*
 * Registers an enabled element on its node, where LayoutSolver reads its overrides.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiNode.h"

namespace engine {

void LayoutElement::DescribeTo(UiNode& node) {
    if (enabled())
        node.layoutElement = this;
}

}  // namespace engine
