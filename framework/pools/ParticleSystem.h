#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The timing and state of a particle emitter, enough for effects to play, pause and stop
// it and to see when it has died out. It draws nothing yet. A system emits for `duration`
// seconds of game time (for ever when looping); its last particles live `startLifetime`
// seconds more, then it stops by itself. A system on an inactive object is stopped.
class ParticleSystem final : public engine::Component {
public:
    static constexpr float kDefaultDuration = 1.0f;       // seconds
    static constexpr float kDefaultStartLifetime = 1.0f;  // seconds

    // "With children" means every system in this object's subtree, inactive ones included.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting and clears every particle.
    void Stop(bool withChildren = true);
    // Playing or paused: it still has particles.
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    // Seconds played since the last start, pauses left out.
    float elapsedTime() const { return m_time; }

    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds) { m_startLifetime = seconds; }
    engine::Color startColor() const { return m_startColor; }
    void SetStartColor(engine::Color color) { m_startColor = color; }

    // Serialized as "duration", "loop", "startLifetime" and "startColor".
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Action>
    void ForSystems(bool withChildren, Action action);
    void PlayOwn();
    void StopOwn();

    float m_duration = kDefaultDuration;
    bool m_loop = false;
    float m_startLifetime = kDefaultStartLifetime;
    engine::Color m_startColor = engine::Color::White();
    State m_state = State::Stopped;
    float m_time = 0.0f;
};

}  // namespace framework
