/*
 * An enabled mask registers itself on its node, while a disabled one leaves node.mask untouched.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UiNode.h"

namespace engine {

void RectMask2D::DescribeTo(UiNode& node) {
    if (enabled())
        node.mask = this;
}

}  // namespace engine
