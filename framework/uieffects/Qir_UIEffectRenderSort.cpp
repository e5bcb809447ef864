/*
 * Forwards draw-order reads and writes to the sprite renderer on the same object, which is looked
 * up once and then kept.
 */
#include "framework/uieffects/Qir_UIEffectRenderSort.h"

#include "engine/render/SpriteRenderer.h"

namespace framework {

void Qir_UIEffectRenderSort::Init() const {
    if (m_IsInit) return;
    // Set whatever the lookup finds, so a renderer added later is not picked up.
    m_IsInit = true;
    m_PSRenderer = GetComponent<engine::SpriteRenderer>();
}

int Qir_UIEffectRenderSort::sortingOrder() const {
    Init();
    const engine::SpriteRenderer* renderer = m_PSRenderer.Get();
    return renderer ? renderer->sortingOrder() : 0;
}

void Qir_UIEffectRenderSort::SetSortingOrder(int order) {
    Init();
    if (engine::SpriteRenderer* renderer = m_PSRenderer.Get()) renderer->SetSortingOrder(order);
}

}  // namespace framework
