/*
 * Covers two kinds of singleton. The scene singleton is a component that is found or created on
 * demand, initialised once and tied to one engine run. The plain singleton is shared by threads
 * and must not be visible before its OnInit has finished. Both test classes count their OnInit
 * calls in a static member, which outlives the instances and so shows repeated initialisation.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/core/QirSingleton.h"
#include "framework/core/SceneSingleton.h"

namespace {

using engine::Engine;

class CountingManager final : public framework::SceneSingleton<CountingManager> {
public:
    static inline int initCount = 0;

protected:
    void OnInit() override { ++initCount; }
};

class SceneSingletonTest : public ::testing::Test {
protected:
    // The counter is static and would otherwise carry over from the test before.
    void SetUp() override { CountingManager::initCount = 0; }
    Engine m_engine;
};

TEST_F(SceneSingletonTest, FindsAComponentAlreadyInTheSceneAndInitialisesItOnce) {
    auto* placed = m_engine.scene().CreateGameObject("placed").AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), placed);
    EXPECT_EQ(CountingManager::Instance(), placed);
    EXPECT_EQ(CountingManager::initCount, 1);
}

TEST_F(SceneSingletonTest, CreatesABracketedObjectThatSurvivesASceneLoad) {
    CountingManager* created = CountingManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject().name(), "[CountingManager]");
    // The second Instance() call must return the old object; a new one would also raise initCount
    // to 2.
    m_engine.scene().Unload();
    m_engine.Step(0.02);
    EXPECT_EQ(CountingManager::Instance(), created);
    EXPECT_EQ(CountingManager::initCount, 1);
}

TEST_F(SceneSingletonTest, AfterDestructionAnswersNullAndCreatesNothing) {
    CountingManager* created = CountingManager::Instance();
    m_engine.scene().Destroy(created->gameObject());
    // The step lets the destruction complete before the objects are counted.
    m_engine.Step(0.02);
    const size_t objects = m_engine.scene().ObjectCount();
    // Once destroyed, the instance is not recreated within the same run, so late callers have to
    // cope with null.
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    EXPECT_EQ(CountingManager::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(m_engine.scene().ObjectCount(), objects);
}

TEST_F(SceneSingletonTest, ASecondComponentIsLeftAloneAndUninitialised) {
    CountingManager* first = CountingManager::Instance();
    // The duplicate is neither destroyed nor initialised; the first instance keeps its role.
    auto* second = m_engine.scene().CreateGameObject("second").AddComponent<CountingManager>();
    EXPECT_NE(second, first);
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_EQ(CountingManager::initCount, 1);
    EXPECT_FALSE(second->IsDestroyed());
}

TEST(SceneSingletonRunsTest, ANewRunStartsWithoutTheOldInstance) {
    // This test manages its own engines and does not use the fixture, so it resets the counter
    // itself.
    CountingManager::initCount = 0;
    {
        Engine first;
        CountingManager::Instance();
    }
    // Asked between the two engines with the variant that creates nothing, so it shows that ending
    // the first run cleared the instance.
    EXPECT_EQ(CountingManager::InstanceNotAutoCreate(), nullptr);
    Engine second;  // a later run in the same process
    EXPECT_NE(CountingManager::Instance(), nullptr);
    // One initialisation for each run.
    EXPECT_EQ(CountingManager::initCount, 2);
}

class SlowInit final : public framework::QirSingleton<SlowInit> {
public:
    static inline std::atomic<int> initCount{0};
    int value = 0;

protected:
    void OnInit() override {
        ++initCount;
        // The pause widens the window in which other threads ask for the instance. The value is
        // set only afterwards, so a thread that got the instance too early would read 0 instead of
        // 7.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Asking for itself during OnInit must not deadlock.
        Instance()->value = 7;
    }
};

TEST(QirSingletonTest, ManyThreadsGetOneFullyInitialisedInstance) {
    constexpr int kThreads = 8;
    // Both vectors have their full size before the threads start and each thread writes only its
    // own slot, so no lock is needed. They are read after the joins.
    std::vector<SlowInit*> seen(kThreads);
    std::vector<int> values(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            seen[i] = SlowInit::Instance();
            values[i] = seen[i]->value;
        });
    }
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(values[i], 7) << "an instance was visible before its OnInit finished";
    }
    EXPECT_EQ(SlowInit::initCount, 1);
}

}  // namespace
