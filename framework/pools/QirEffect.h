#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "framework/pools/ParticleSystem.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// A self-stopping effect over the particle systems of its subtree. While playing it stops
// itself after a fixed lifetime, when `m_LifeTimeMax` is positive, or else as soon as no
// system is alive; it also stops when disabled. A billboard turns with the main camera.
class QirEffect : public engine::Component {
public:
    static constexpr float kNoLifetime = -1.0f;

    // Collects the systems of the subtree, inactive ones included; once.
    void Init();
    // Activates the object and plays every system from the start.
    void Play();
    void Pause();
    // Clears every system and deactivates the object, then OnStop.
    void Stop();
    void SetLifeTimeMax(float seconds) { m_LifeTimeMax = seconds; }
    // The start colour of every system.
    void SetColor(engine::Color color);
    bool IsPlaying() const { return m_IsPlaying; }

    void SetBillboard(bool billboard) { m_IsBillboard = billboard; }

    // Serialized as "checkDisable", "m_IsBillboard" and "m_LifeTimeMax".
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override { Init(); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void CheckDisable(float deltaTime);

    // For subclasses registering themselves with the effect's fields.
    template <class C>
    static engine::ComponentTypeBuilder<C>& AddEffectFields(engine::ComponentTypeBuilder<C>& type) {
        return type.Field("checkDisable", &QirEffect::m_checkDisable)
            .Field("m_IsBillboard", &QirEffect::m_IsBillboard)
            .Field("m_LifeTimeMax", &QirEffect::m_LifeTimeMax);
    }

private:
    bool AnySystemAlive() const;

    bool m_checkDisable = true;
    bool m_IsBillboard = false;
    float m_LifeTimeMax = kNoLifetime;  // seconds
    float m_LifeTimer = 0.0f;           // seconds
    std::vector<engine::Handle<ParticleSystem>> m_ParticleSystems;
    bool m_IsInit = false;
    bool m_IsPlaying = false;
};

}  // namespace framework
