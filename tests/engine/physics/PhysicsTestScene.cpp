/*
 * Builds the small scenes the physics tests share and records the trigger calls they cause.
 * SpawnArea and SpawnSolid put a circle and a probe on a new object; the probe writes each trigger
 * call to the fixture's log under the names of both objects. Tests then step the world and count
 * or compare the entries. MoveTo changes the transform alone, and the physics world picks that up
 * later.
 */
#include "PhysicsTestScene.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// TriggerEvent.
void PrintTo(const TriggerEvent& event, std::ostream* out) {
    // Indexed by the value of TriggerKind, so the names must keep the order of the enumerators.
    constexpr const char* kKindNames[] = {"Enter", "Stay", "Exit"};
    *out << kKindNames[static_cast<int>(event.kind)] << ' ' << event.receiver << "<-" << event.other;
}

int TriggerLog::Count(TriggerKind kind, const std::string& receiver, const std::string& other) const {
    // All three fields must match, so Room<-Ghost and Ghost<-Room are counted apart.
    return static_cast<int>(
        std::count(m_events.begin(), m_events.end(), TriggerEvent{kind, receiver, other}));
}

int TriggerLog::Count(TriggerKind kind) const {
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(),
                                          [kind](const TriggerEvent& e) { return e.kind == kind; }));
}

void TriggerProbe::OnTriggerEnter2D(Collider2D& other) {
    // Logged before the callback runs, so the entry precedes whatever the callback sets off.
    Record(TriggerKind::Enter, other);
    if (onEnter)
        onEnter(other);
}

void TriggerProbe::OnTriggerStay2D(Collider2D& other) {
    Record(TriggerKind::Stay, other);
}

void TriggerProbe::OnTriggerExit2D(Collider2D& other) {
    Record(TriggerKind::Exit, other);
    if (onExit)
        onExit(other);
}

void TriggerProbe::Record(TriggerKind kind, const Collider2D& other) {
    // The event holds the names as strings, so it stays readable after both objects are gone.
    m_log.Add({kind, gameObject().name(), other.gameObject().name()});
}

GameObject& PhysicsTest::Spawn(const std::string& name, Vector2 position) {
    GameObject& object = m_engine.scene().CreateGameObject(name);
    MoveTo(object, position);
    return object;
}

CircleCollider2D& PhysicsTest::AddCircle(GameObject& object, float radius, bool trigger) {
    auto* circle = object.AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return *circle;
}

BoxCollider2D& PhysicsTest::AddBox(GameObject& object, Vector2 size, bool trigger) {
    auto* box = object.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return *box;
}

TriggerProbe& PhysicsTest::AddProbe(GameObject& object) {
    // Each call adds another probe, and every probe on an object logs its own entry.
    return *object.AddComponent<TriggerProbe>(m_log);
}

GameObject& PhysicsTest::SpawnArea(const std::string& name, Vector2 position) {
    GameObject& object = Spawn(name, position);
    AddCircle(object, kUnitRadius, true);
    AddProbe(object);
    return object;
}

GameObject& PhysicsTest::SpawnSolid(const std::string& name, Vector2 position) {
    GameObject& object = Spawn(name, position);
    AddCircle(object, kUnitRadius, false);
    AddProbe(object);
    return object;
}

void PhysicsTest::MoveTo(GameObject& object, Vector2 position) {
    object.transform().SetPosition(Vector3(position));
}

void PhysicsTest::StepPhysics(int steps) {
    // One frame of exactly the fixed step runs exactly one physics step.
    for (int i = 0; i < steps; ++i) m_engine.Step(Time::kDefaultFixedStep);
}

}  // namespace engine::test
