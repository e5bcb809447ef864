#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

enum class TriggerKind { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerKind kind;
    std::string receiver;  // name of the object whose component got the call
    std::string other;     // name of the other collider's object

    bool operator==(const TriggerEvent&) const = default;
};

// Readable failures: "Enter Room<-Ghost".
void PrintTo(const TriggerEvent& event, std::ostream* out);

// Every trigger call of the probes that write to it, in the order they came.
class TriggerLog final {
public:
    void Add(TriggerEvent event) { m_events.push_back(std::move(event)); }
    const std::vector<TriggerEvent>& events() const { return m_events; }
    int Count(TriggerKind kind, const std::string& receiver, const std::string& other) const;
    int Count(TriggerKind kind) const;
    void Clear() { m_events.clear(); }

private:
    std::vector<TriggerEvent> m_events;
};

// Writes its object's trigger calls to a log; `onEnter` and `onExit` let a test act inside one.
class TriggerProbe final : public Component {
public:
    explicit TriggerProbe(TriggerLog& log) : m_log(log) {}

    std::function<void(Collider2D&)> onEnter;
    std::function<void(Collider2D&)> onExit;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    void Record(TriggerKind kind, const Collider2D& other);

    TriggerLog& m_log;
};

// An engine with its physics world, and quick ways to place areas and step.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kUnitRadius = 1.0f;  // units

    GameObject& Spawn(const std::string& name, Vector2 position);
    CircleCollider2D& AddCircle(GameObject& object, float radius, bool trigger);
    BoxCollider2D& AddBox(GameObject& object, Vector2 size, bool trigger);
    TriggerProbe& AddProbe(GameObject& object);
    // A trigger circle of radius kUnitRadius with a probe.
    GameObject& SpawnArea(const std::string& name, Vector2 position);
    // A solid circle of radius kUnitRadius with a probe.
    GameObject& SpawnSolid(const std::string& name, Vector2 position);
    static void MoveTo(GameObject& object, Vector2 position);
    void StepPhysics(int steps = 1);

    TriggerLog m_log;  // before the engine: tearing the scene down still sends exits
    Engine m_engine;
    PhysicsWorld& m_world = PhysicsWorld::Of(m_engine);
};

}  // namespace engine::test
