/*
 * Records an enabled fitter in its node and leaves the node alone otherwise.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/UiNode.h"

namespace engine {

void ContentSizeFitter::DescribeTo(UiNode& node) {
    if (enabled())
        node.fitter = this;
}

}  // namespace engine
