/*
 * Holds the parts common to graphics: alpha clamping, access to the RectTransform, and
 * registration in the node while enabled.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {

void Graphic::SetAlpha(float alpha) {
    m_color.a = std::clamp(alpha, 0.0f, 1.0f);
}

RectTransform& Graphic::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

void Graphic::DescribeTo(UiNode& node) {
    if (enabled())
        node.graphic = this;
}

}  // namespace engine
