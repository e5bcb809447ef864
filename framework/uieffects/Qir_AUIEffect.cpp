/*
 * Runs a UI effect through its parts: Init collects them once, Play, Pause and Halt pass each
 * command on to them, and Update ends the effect through CheckDisable. m_IsPlaying links these,
 * since it gates both the per-frame check and the clean-up on disabling.
 */
#include "framework/uieffects/Qir_AUIEffect.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/uieffects/Qir_IEffectPart.h"
#include "framework/util/Qir_UIHelper.h"

namespace framework {

void Qir_AUIEffect::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Qir_UIHelper::SetLayer(&transform(), kUiLayerName);
    // Collected just this once, so parts added to the object later are not played or stopped.
    for (engine::Component* component : gameObject().GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<Qir_IEffectPart*>(component)) m_parts.emplace_back(component);
    }
    if (!m_useRenderInfo) return;
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->SetSortingOrder(m_renderInfo.sortingOrder);
    }
}

template <class Call>
void Qir_AUIEffect::ForEachPart(Call call) const {
    for (const engine::Handle<engine::Component>& part : m_parts) {
        // A handle that gives null is skipped, since the cast of a null pointer is null.
        if (auto* effectPart = dynamic_cast<Qir_IEffectPart*>(part.Get())) call(*effectPart);
    }
}

void Qir_AUIEffect::Play() {
    Init();
    gameObject().SetActive(true);
    // Playing after a pause starts the lifetime from zero again.
    m_LifeTimer = 0.0f;
    m_IsPlaying = true;
    ForEachPart([](Qir_IEffectPart& part) { part.PlayPart(); });
}

void Qir_AUIEffect::Pause() {
    m_IsPlaying = false;
    ForEachPart([](Qir_IEffectPart& part) { part.PausePart(); });
}

void Qir_AUIEffect::Halt() {
    m_IsPlaying = false;
    m_LifeTimer = 0.0f;
    ForEachPart([](Qir_IEffectPart& part) { part.StopPart(); });
}

void Qir_AUIEffect::Stop() {
    // Halting first clears m_IsPlaying, so the OnDisable caused by hiding the object does not stop
    // the parts a second time.
    Halt();
    gameObject().SetActive(false);
}

bool Qir_AUIEffect::AnyPartAlive() const {
    // With no parts this stays false, so such an effect without a lifetime stops at its first
    // check.
    bool alive = false;
    ForEachPart([&alive](const Qir_IEffectPart& part) { alive = alive || part.IsPartAlive(); });
    return alive;
}

void Qir_AUIEffect::CheckDisable(float deltaTime) {
    if (m_LifeTimeMax > 0.0f) {
        m_LifeTimer += deltaTime;
        if (m_LifeTimer >= m_LifeTimeMax) Stop();
    } else if (!AnyPartAlive()) {
        Stop();
    }
}

void Qir_AUIEffect::Update() {
    // A paused effect waits where it is.
    if (m_checkDisable && m_IsPlaying) CheckDisable(time().deltaTime());
}

void Qir_AUIEffect::OnDisable() {
    if (m_IsPlaying) Halt();
}

}  // namespace framework
