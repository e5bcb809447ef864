#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace framework {

// The main-thread queue: any thread may queue an action; the main thread runs the
// queue once a frame, early in the frame. Each action is taken from the queue under
// the lock and run outside it, so an action may queue more (they run in the same
// drain) and a slow action never blocks other threads.
class QirLoop final : public engine::Component {
public:
    // Finds or creates the loop; the first call must come from the main thread.
    static QirLoop* instance();
    static void DispatchMainQueue(std::function<void()> action);
    // On the main thread the action runs at once; from any other it is queued.
    static void RunOnMainThread(std::function<void()> action);
    void Enqueue(std::function<void()> action);
    size_t PendingCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Drain();

    static inline std::atomic<QirLoop*> s_instance{nullptr};
    static inline std::mutex s_instanceLock;
    std::thread::id m_mainThread;
    std::mutex m_queueLock;
    std::deque<std::function<void()>> m_funcQueue;
    engine::Connection m_drainHook;
};

}  // namespace framework
