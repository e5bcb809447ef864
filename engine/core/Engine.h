#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/core/FindByType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Scene;

// Phases that engine modules hook into; the scene's own hooks run between them.
enum class FramePhase { Input, MainThreadQueue, PhysicsStep, AfterPhysicsStep, Tweens, Render };

struct EngineDef {
    double fixedStep = Time::kDefaultFixedStep;
    // Fixed steps run at most this often per frame; the rest of a backlog is dropped.
    int maxFixedStepsPerFrame = 5;
    uint64_t seed = Random::kDefaultSeed;
};

// One run of the game: the scene, the clock, the random source, the routines and
// the modules. Step() runs one frame in this order: input, main-thread queue,
// fixed steps (physics, trigger dispatch, FixedUpdate, fixed-step waits), Start,
// Update, routine resumes, tweens, LateUpdate, end-of-frame waits, deferred
// destruction, render.
class Engine final {
public:
    explicit Engine(const EngineDef& def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine being run, for the few static facades that need one.
    static Engine* Current();
    // Raised when an engine is torn down, after its scene is gone.
    static Event<>& OnShutdown();

    Scene& scene() { return *m_scene; }
    Time& time() { return m_time; }
    Random& random() { return m_random; }
    RoutineScheduler& routines() { return m_routines; }
    RoutineClock clock() const;
    RoutineId StartRoutine(RoutineOwner owner, Routine routine);

    void Step(double realDeltaSeconds);
    Connection AddPhaseHook(FramePhase phase, std::function<void()> hook);

    template <class T>
    T* GetService() const {
        const auto found = FindByType(m_services, std::type_index(typeid(T)));
        return found == m_services.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    template <class T, class... Args>
    T& AddService(Args&&... args) {
        if (T* existing = GetService<T>()) return *existing;
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        m_services.emplace_back(std::type_index(typeid(T)), std::move(service));
        return ref;
    }

private:
    void RunPhase(FramePhase phase);
    void RunFixedSteps();

    static constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::Render) + 1;

    EngineDef m_def;
    Time m_time;
    Random m_random;
    RoutineScheduler m_routines;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> m_services;
    Event<> m_phases[kPhaseCount];
    double m_fixedAccumulator = 0.0;
    Engine* m_previous = nullptr;
    std::unique_ptr<Scene> m_scene;  // last: torn down first
};

}  // namespace engine
