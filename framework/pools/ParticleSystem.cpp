/*
 * Keeps a particle emitter's play state and clock. Play, Pause and Stop go through ForSystems,
 * which applies one step to this system alone or to each system in the subtree. Update moves the
 * clock only while playing, and stopping, by call, by timeout or by disabling, sets it back to
 * zero.
 */
#include "framework/pools/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

namespace framework {

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.PlayOwn(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (system.isPlaying()) system.m_state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.StopOwn(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return !isStopped();
    const auto systems = gameObject().GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* s) { return !s->isStopped(); });
}

void ParticleSystem::PlayOwn() {
    if (!isActiveAndEnabled()) return;
    // A paused or already playing system keeps its time; only a start from stopped begins at zero.
    if (isStopped()) m_time = 0.0f;
    m_state = State::Playing;
}

void ParticleSystem::StopOwn() {
    m_state = State::Stopped;
    m_time = 0.0f;
}

void ParticleSystem::Update() {
    if (!isPlaying()) return;
    m_time += time().deltaTime();
    // With the default 1 s duration and 1 s lifetime, a system that does not loop stops at the
    // first update where its time reaches 2 s.
    if (!m_loop && m_time >= m_duration + m_startLifetime) StopOwn();
}

void ParticleSystem::OnDisable() {
    StopOwn();
}

void ParticleSystem::Register(engine::ComponentRegistry& registry) {
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::m_duration)
        .Field("loop", &ParticleSystem::m_loop)
        .Field("startLifetime", &ParticleSystem::m_startLifetime)
        .Field("startColor", &ParticleSystem::m_startColor);
}

}  // namespace framework
