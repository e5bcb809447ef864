#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/core/TypeName.h"

namespace framework {

// A component reached as T::Instance(): the registered one, else the first active
// one in the scene, else a new one on an object named "[T]". Once destroyed,
// Instance() answers null for the rest of the run (callers late in shutdown must
// cope). A run ends with its engine; the next engine starts afresh.
// Subclasses initialise in OnInit, not Awake.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (s_isDestroyed) return nullptr;
        if (s_instance) return s_instance;
        engine::Engine* engine = engine::Engine::Current();
        if (!engine || engine->scene().IsTearingDown()) return nullptr;
        WatchForShutdown();
        if (T* found = engine->scene().FindObjectOfType<T>()) {
            s_instance = found;
            found->Init();
            return found;
        }
        engine::GameObject& host = engine->scene().CreateGameObject("[" + TypeName<T>() + "]");
        host.AddComponent<T>();  // Awake registers and initialises it
        return s_instance;
    }
    static T* InstanceNotAutoCreate() { return s_instance; }

    void Init() {
        if (m_isSingletonInit) return;
        m_isSingletonInit = true;
        if (ShouldAutoKeepAcrossScenes()) scene().KeepAcrossLoads(gameObject());
        OnInit();
    }

protected:
    void Awake() override {
        if (s_instance) return;  // a second one is left alone
        WatchForShutdown();
        s_instance = static_cast<T*>(this);
        Init();
    }
    void OnDestroy() override {
        if (s_instance != this) return;
        s_isDestroyed = true;
        m_isSingletonInit = false;
        s_instance = nullptr;
    }
    virtual void OnInit() {}
    virtual bool ShouldAutoKeepAcrossScenes() const { return true; }

private:
    static void WatchForShutdown() {
        if (s_watching) return;
        s_watching = true;
        engine::Engine::OnShutdown().Subscribe([] {
            s_instance = nullptr;
            s_isDestroyed = false;
        }).Release();
    }

    static inline T* s_instance = nullptr;
    static inline bool s_isDestroyed = false;
    static inline bool s_watching = false;
    bool m_isSingletonInit = false;
};

}  // namespace framework
