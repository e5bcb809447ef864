#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Collider2D;
class Engine;
class Scene;
class Time;
class Transform;

// Behaviour attached to a GameObject. The scene calls the hooks in this order:
// Awake (when the object is first active), OnEnable, Start (before the first
// update), then FixedUpdate / Update / LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const { return m_gameObject->transform(); }
    Scene& scene() const { return m_gameObject->scene(); }
    Engine& engine() const;
    Time& time() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy() && !IsDestroyed(); }

    template <class T>
    T* GetComponent() const { return m_gameObject->GetComponent<T>(); }

    // Routines run on this component and end with it or when its object is
    // deactivated. Starting one on an inactive object is refused (answers 0).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks a class does not override mark themselves unused on their first
    // call, and the scene calls them no more: an override must never call these.
    virtual void Update() { MarkUnused(FrameHook::Update); }
    virtual void FixedUpdate() { MarkUnused(FrameHook::FixedUpdate); }
    virtual void LateUpdate() { MarkUnused(FrameHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Trigger contacts, dispatched by the physics module after its step. The stay, sent
    // every step, marks itself unused like the per-frame hooks and is sent no more.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) { StopTakingTriggerStays(); }
    virtual void OnTriggerExit2D(Collider2D&) {}
    bool ignoresTriggerStays() const { return m_ignoresTriggerStays; }

private:
    friend class GameObject;
    friend class Scene;

    enum class FrameHook : unsigned char { FixedUpdate, Update, LateUpdate };
    static constexpr size_t kFrameHookCount = 3;

    static unsigned char BitOf(FrameHook hook) { return static_cast<unsigned char>(1u << static_cast<unsigned>(hook)); }
    void MarkUnused(FrameHook hook) { m_unusedHooks |= BitOf(hook); }
    bool IsUnused(FrameHook hook) const { return (m_unusedHooks & BitOf(hook)) != 0; }
    // Once it ignores them or is destroyed, its object counts one taker of stays fewer.
    void StopTakingTriggerStays() {
        if (m_ignoresTriggerStays) return;
        m_ignoresTriggerStays = true;
        --m_gameObject->m_triggerStayTakers;
    }

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool m_beingDestroyed = false;  // OnDestroy is running
    unsigned char m_unusedHooks = 0;  // a bit per FrameHook
    bool m_ignoresTriggerStays = false;
    uint64_t m_creationIndex = 0;     // in its scene, from 0
};

}  // namespace engine
