/*
 * Callers on other threads reach one shared loop through the static entry points, which append to
 * a locked queue. Awake publishes the loop and hooks Drain into a frame phase, and Drain then
 * empties the queue in FIFO order. When no loop can be had, the static calls drop their action
 * silently.
 */
#include "framework/core/QirLoop.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace framework {

QirLoop* QirLoop::instance() {
    if (QirLoop* loop = s_instance.load(std::memory_order_acquire)) return loop;
    std::lock_guard lock(s_instanceLock);
    // Another thread may have published a loop while this one waited for the lock.
    if (QirLoop* loop = s_instance.load(std::memory_order_relaxed)) return loop;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || engine->scene().IsTearingDown()) return nullptr;
    if (QirLoop* found = engine->scene().FindObjectOfType<QirLoop>()) return found;
    // Awake fills s_instance without taking s_instanceLock, which is held here and is not
    // recursive.
    engine->scene().CreateGameObject("[MainLoop]").AddComponent<QirLoop>();
    return s_instance.load(std::memory_order_acquire);
}

void QirLoop::DispatchMainQueue(std::function<void()> action) {
    if (QirLoop* loop = instance()) loop->Enqueue(std::move(action));
}

void QirLoop::RunOnMainThread(std::function<void()> action) {
    QirLoop* loop = instance();
    if (!loop || !action) return;
    if (std::this_thread::get_id() == loop->m_mainThread) {
        action();
    } else {
        loop->Enqueue(std::move(action));
    }
}

void QirLoop::Awake() {
    m_mainThread = std::this_thread::get_id();
    scene().KeepAcrossLoads(gameObject());
    m_drainHook = engine().AddPhaseHook(engine::FramePhase::MainThreadQueue, [this] { Drain(); });
    QirLoop* expected = nullptr;
    // Publishing last, with release, lets a thread that loads the pointer with acquire see
    // m_mainThread set. An already registered loop stays.
    s_instance.compare_exchange_strong(expected, this, std::memory_order_release);
}

void QirLoop::OnDestroy() {
    m_drainHook.Disconnect();
    // A loop that was never the registered one leaves the pointer alone.
    QirLoop* expected = this;
    s_instance.compare_exchange_strong(expected, nullptr, std::memory_order_release);
}

void QirLoop::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(m_queueLock);
    m_funcQueue.push_back(std::move(action));
}

size_t QirLoop::PendingCount() {
    std::lock_guard lock(m_queueLock);
    return m_funcQueue.size();
}

void QirLoop::Drain() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(m_queueLock);
            if (m_funcQueue.empty()) return;
            // The action leaves the queue before it runs, so a throwing one is not retried: with
            // A, B, C queued and B throwing, only C remains.
            action = std::move(m_funcQueue.front());
            m_funcQueue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            // The rest of the queue waits for the next frame.
            engine::Log::Error(std::string("QirLoop action failed: ") + e.what());
            return;
        } catch (...) {
            engine::Log::Error("QirLoop action failed");
            return;
        }
    }
}

}  // namespace framework
