/*
 * Tests the queue that hands work from other threads to the main thread. DispatchMainQueue may be
 * called from any thread, and the actions run when the engine is stepped. The tests pin down the
 * order of actions, what happens to actions queued during a drain, and how a throwing action
 * affects the ones behind it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/core/QirLoop.h"

namespace {

using framework::QirLoop;

TEST(QirLoopTest, CreatesAHiddenLoopObjectKeptAcrossLoads) {
    engine::Engine engine;
    QirLoop* loop = QirLoop::instance();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->gameObject().name(), "[MainLoop]");
    engine.scene().Unload();
    engine.Step(0.02);
    EXPECT_EQ(QirLoop::instance(), loop);
}

TEST(QirLoopTest, ActionsFromManyThreadsRunOnTheMainThreadInQueueOrder) {
    engine::Engine engine;
    QirLoop* loop = QirLoop::instance();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    // Only queued actions write to these lists, and they run on the main thread, which also reads
    // them, so no lock is needed.
    std::vector<std::vector<int>> ranByThread(kThreads);
    const std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // t and i are captured by value because the action may run after the producer's
                // loop has moved on or its thread has ended.
                QirLoop::DispatchMainQueue([&, t, i] {
                    allOnMain &= std::this_thread::get_id() == mainThread;
                    ranByThread[t].push_back(i);
                });
            }
        });
    }
    // Drain while the producers run, then until they are done.
    for (int frame = 0; frame < 1000 && loop->PendingCount() + kThreads > 0; ++frame) {
        engine.Step(0.02);
        // True once all 2000 actions, 500 from each of four threads, have run.
        bool finished = true;
        for (int t = 0; t < kThreads; ++t) finished &= ranByThread[t].size() == kPerThread;
        if (finished) break;
        std::this_thread::yield();
    }
    for (auto& p : producers) p.join();
    // After the joins nothing more can be queued, so this step drains whatever is left.
    engine.Step(0.02);
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ranByThread[t].size(), static_cast<size_t>(kPerThread));
        // Order is checked within one producer only; how the threads interleave is not fixed.
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(ranByThread[t][i], i);
    }
}

TEST(QirLoopTest, ActionsQueuedDuringTheDrainRunInTheSameDrain) {
    engine::Engine engine;
    std::vector<int> order;
    QirLoop::DispatchMainQueue([&] {
        order.push_back(1);
        // This lands behind the action that pushes 2, which is already queued when the drain
        // starts, hence 1, 2, 3 within one step.
        QirLoop::DispatchMainQueue([&] { order.push_back(3); });
    });
    QirLoop::DispatchMainQueue([&] { order.push_back(2); });
    QirLoop::DispatchMainQueue(nullptr);
    engine.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(QirLoopTest, AFailingActionLeavesTheRestForTheNextFrame) {
    engine::Engine engine;
    engine::CapturingLogSink log;
    std::vector<int> order;
    // The exception ends this frame's drain and is logged. The action must have left the queue by
    // then, or it would throw again in the next step and block the one behind it.
    QirLoop::DispatchMainQueue([] { throw std::runtime_error("bad action"); });
    QirLoop::DispatchMainQueue([&] { order.push_back(1); });
    engine.Step(0.02);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "bad action"));
    engine.Step(0.02);
    EXPECT_EQ(order, (std::vector<int>{1}));
}

}  // namespace
