/*
 * Runs the engine's frame loop and sets up and tears down what that loop drives. Step takes one
 * frame through the phase hooks, the scene and the routines, with RunFixedSteps nested inside it.
 * Constructor, destructor and Step all move g_current, which is how static facades find the engine
 * being run.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// The scene is built last, once g_current points here, so code run by its constructor can already
// reach this engine through Current().
Engine::Engine(const EngineDef& def) : m_def(def), m_random(def.seed), m_previous(g_current) {
    m_time.SetFixedDeltaTime(def.fixedStep);
    m_routines.SetFailureReporter([](std::string_view message) { Log::Error(message); });
    g_current = this;
    m_scene = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Destroy hooks may still reach the scene through the engine: empty it first.
    m_scene->TearDown();
    m_scene.reset();
    m_services.clear();
    // Handlers of OnShutdown run after this, so Current() gives them the engine that was current
    // before this one, or null.
    g_current = m_previous;
    OnShutdown().Raise();
}

Engine* Engine::Current() { return g_current; }

Event<>& Engine::OnShutdown() {
    static Event<> event;
    return event;
}

RoutineClock Engine::clock() const {
    return {m_time.timeAsDouble(), m_time.unscaledTimeAsDouble(), m_time.frameCount()};
}

RoutineId Engine::StartRoutine(RoutineOwner owner, Routine routine) {
    return m_routines.Start(owner, std::move(routine), clock());
}

Connection Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return m_phases[static_cast<size_t>(phase)].Subscribe(std::move(hook));
}

void Engine::RunPhase(FramePhase phase) { m_phases[static_cast<size_t>(phase)].Raise(); }

void Engine::RunFixedSteps() {
    // Leftover time carries over between frames. With a step of 0.02 and a deltaTime of 0.05, two
    // steps run and about 0.01 waits for the next frame.
    m_fixedAccumulator += m_time.deltaTime();
    const double step = m_time.fixedDeltaTime();
    int steps = 0;
    while (m_fixedAccumulator >= step && steps < m_def.maxFixedStepsPerFrame) {
        m_fixedAccumulator -= step;
        ++steps;
        m_time.BeginFixedStep();
        RunPhase(FramePhase::PhysicsStep);
        RunPhase(FramePhase::AfterPhysicsStep);
        m_scene->RunFixedUpdate();
        m_routines.ResumeFixedStep(clock());
        m_time.EndFixedStep();
    }
    // After a long stall, drop the backlog rather than spiral.
    if (steps == m_def.maxFixedStepsPerFrame && m_fixedAccumulator >= step) m_fixedAccumulator = 0.0;
}

void Engine::Step(double realDeltaSeconds) {
    Engine* outer = g_current;
    g_current = this;
    m_time.BeginFrame(realDeltaSeconds);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::MainThreadQueue);
    m_scene->RunPendingStarts();
    RunFixedSteps();
    // A second pass, so starts that became pending during the fixed steps run before this frame's
    // Update.
    m_scene->RunPendingStarts();
    m_scene->RunUpdate();
    m_routines.ResumeFrame(clock());
    RunPhase(FramePhase::Tweens);
    m_scene->RunLateUpdate();
    m_routines.ResumeEndOfFrame(clock());
    m_scene->FlushDestroyed();
    RunPhase(FramePhase::Render);
    g_current = outer;
}

}  // namespace engine
