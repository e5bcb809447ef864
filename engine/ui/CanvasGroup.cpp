/*
 * Keeps alpha within range and enters the group on its node while enabled.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/UiNode.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::DescribeTo(UiNode& node) {
    if (enabled())
        node.group = this;
}

}  // namespace engine
