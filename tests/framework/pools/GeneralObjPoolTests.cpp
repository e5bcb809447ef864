/*
 * Checks a pool that copies a component's object under a given parent and keeps recycled copies on
 * a stack. The fixture makes the parent and a live template button in the scene, and each test
 * then builds its own pool over that pair. Copies are parented to the content object, so its child
 * count shows how many the pool has made.
 */
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "PoolTestComponents.h"
#include "framework/pools/GeneralObjPool.h"

namespace framework::test {
namespace {

class GeneralObjPoolTest : public PoolFixture {
protected:
    GeneralObjPoolTest()
        : m_content(scene().CreateGameObject("Content")),
          m_button(*scene().CreateGameObject("StageButton").AddComponent<HookCounter>()) {}

    engine::GameObject& m_content;
    HookCounter& m_button;
};

TEST_F(GeneralObjPoolTest, WithNoneMadeAheadTheFirstCopyComesWithTheFirstRequest) {
    GeneralObjPool<HookCounter> pool(m_content, m_button, 0);
    EXPECT_EQ(m_content.transform().childCount(), 0u);
    HookCounter* button = pool.GetObj();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button, &m_button);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(button->transform().parent(), &m_content.transform());
}

TEST_F(GeneralObjPoolTest, CopiesMadeAheadWaitInactiveUnderTheParentAndAreReused) {
    GeneralObjPool<HookCounter> pool(m_content, m_button, 3);
    ASSERT_EQ(m_content.transform().childCount(), 3u);
    for (engine::Transform* copy : m_content.transform().children())
        EXPECT_FALSE(copy->gameObject().activeSelf());

    HookCounter* button = pool.GetObj();
    EXPECT_TRUE(pool.RecycleObj(button));
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(pool.GetObj(), button) << "the last recycled comes first";
    // Still three, because the second request took the recycled copy from the stack instead of
    // making a fourth.
    EXPECT_EQ(m_content.transform().childCount(), 3u);
}

TEST_F(GeneralObjPoolTest, RecycleIgnoresNullForeignAndAlreadyStackedObjects) {
    GeneralObjPool<HookCounter> pool(m_content, m_button, 1);
    HookCounter* button = pool.GetObj();
    ASSERT_TRUE(pool.RecycleObj(button));
    EXPECT_FALSE(pool.RecycleObj(button));
    EXPECT_FALSE(pool.RecycleObj(nullptr));
    EXPECT_FALSE(pool.RecycleObj(&m_button)) << "the template itself";
    EXPECT_TRUE(m_button.gameObject().activeSelf());
    EXPECT_EQ(pool.stackedCount(), 1u);
}

// Recycling kept and then doomed leaves doomed on top of the stack, so the next request meets the
// destroyed copy first and must pass over it to reach kept. That empties the stack, and the last
// request has to make a new copy.
TEST_F(GeneralObjPoolTest, ACopyDestroyedWhileStackedIsSkipped) {
    GeneralObjPool<HookCounter> pool(m_content, m_button, 2);
    HookCounter* kept = pool.GetObj();
    HookCounter* doomed = pool.GetObj();
    pool.RecycleObj(kept);
    pool.RecycleObj(doomed);
    scene().Destroy(doomed->gameObject());
    Step();
    EXPECT_EQ(pool.GetObj(), kept);
    HookCounter* fresh = pool.GetObj();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
}

}  // namespace
}  // namespace framework::test
