/*
 * Drives the particle systems of a subtree as one effect and switches its object off when they are
 * done. Init must have collected the systems before Play, Pause, Stop or SetColor can reach them;
 * handles to destroyed ones are skipped. While playing, Update calls CheckDisable, which ends the
 * effect through Stop.
 */
#include "framework/pools/QirEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"

namespace framework {

void QirEffect::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        m_ParticleSystems.emplace_back(system);
}

void QirEffect::Play() {
    // Activation comes first because a particle system on an inactive object ignores Play.
    gameObject().SetActive(true);
    m_LifeTimer = 0.0f;
    m_IsPlaying = true;
    for (const auto& system : m_ParticleSystems) {
        if (system) system->Play();
    }
    OnPlay();
}

void QirEffect::Pause() {
    m_IsPlaying = false;
    for (const auto& system : m_ParticleSystems) {
        if (system) system->Pause();
    }
}

void QirEffect::Stop() {
    // Cleared before the object is deactivated, since OnDisable would otherwise see a playing
    // effect and call Stop again.
    m_IsPlaying = false;
    for (const auto& system : m_ParticleSystems) {
        if (system) system->Stop();
    }
    gameObject().SetActive(false);
    m_LifeTimer = 0.0f;
    OnStop();
}

void QirEffect::SetColor(engine::Color color) {
    for (const auto& system : m_ParticleSystems) {
        if (system) system->SetStartColor(color);
    }
}

void QirEffect::Update() {
    // A paused effect keeps its time.
    if (m_checkDisable && m_IsPlaying) CheckDisable(time().deltaTime());
}

void QirEffect::CheckDisable(float deltaTime) {
    if (m_LifeTimeMax > 0.0f) {
        m_LifeTimer += deltaTime;
        // With a lifetime of 2 s and frames of 0.5 s, the fourth check stops the effect, even if
        // particles are still alive.
        if (m_LifeTimer >= m_LifeTimeMax) Stop();
        return;
    }
    // An effect without any systems and without a lifetime therefore stops at its first check.
    if (!AnySystemAlive()) Stop();
}

void QirEffect::LateUpdate() {
    if (!m_IsBillboard) return;
    if (const engine::Camera* camera = engine::Camera::Main(scene()))
        transform().SetEulerAngles(camera->transform().eulerAngles());
}

void QirEffect::OnDisable() {
    if (m_IsPlaying) Stop();
}

bool QirEffect::AnySystemAlive() const {
    return std::any_of(
        m_ParticleSystems.begin(), m_ParticleSystems.end(),
        [](const engine::Handle<ParticleSystem>& system) { return system && system->IsAlive(); });
}

void QirEffect::Register(engine::ComponentRegistry& registry) {
    auto type = registry.Register<QirEffect>("QirEffect");
    AddEffectFields(type);
}

}  // namespace framework
