/*
 * Checks the pool that clones a template and hands out one component of each clone. Pop wakes an
 * item and Push puts it to sleep under the idle parent, and CountingPoolObj records when its hooks
 * were called and whether its object was active. The tests follow an item through use and return,
 * then turn to templates without the component, items destroyed while in use and live objects used
 * as templates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PoolFixture.h"
#include "PoolTestComponents.h"
#include "framework/pools/poolcore/QirObjPool.h"

namespace framework::test {
namespace {

using CorePool = poolcore::QirObjPool<CountingPoolObj>;

// The scale differs from the usual 1, so a put-back that reset items to defaults instead of the
// template's values would show.
constexpr const char* kCounter = R"({"formatVersion": 1, "root": {"name": "Counter",
    "transform": {"scale": [2, 2, 1]}, "components": [{"type": "CountingPoolObj"}]}})";
// Has a component, but not the CountingPoolObj that the pool needs to find on a clone.
constexpr const char* kLamp = R"({"formatVersion": 1, "root": {"name": "Lamp",
    "components": [{"type": "HookCounter"}]}})";

class CorePoolTest : public PoolFixture {
protected:
    // The holder is the parent of idle items; the user stands for the place where an item is put
    // while in use.
    CorePoolTest() : m_holder(scene().CreateGameObject("holder")), m_user(scene().CreateGameObject("user")) {}

    // The pool gets a pointer to the holder, so the holder must exist as long as items are put
    // back.
    std::unique_ptr<CorePool> MakePool(PoolTemplate source) {
        PoolDef def;
        def.source = std::move(source);
        def.idleParent = &m_holder;
        return std::make_unique<CorePool>(def);
    }

    engine::GameObject& m_holder;
    engine::GameObject& m_user;
};

TEST_F(CorePoolTest, AnItemHearsOfTakeOutBeforeItIsActiveAndOfPutBackWhileItStillIs) {
    auto pool = MakePool(LoadTemplate("Pools/Counter", kCounter));
    CountingPoolObj* item = pool->Pop();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->spawns, 1);
    EXPECT_FALSE(item->activeWhenSpawned);
    EXPECT_TRUE(item->gameObject().activeSelf());

    ASSERT_TRUE(pool->Push(item));
    EXPECT_EQ(item->unspawns, 1);
    EXPECT_TRUE(item->activeWhenUnspawned);
    EXPECT_FALSE(item->gameObject().activeSelf());
    // The item is already idle, so this put-back is refused and the counters must stay as they
    // were.
    EXPECT_FALSE(pool->Push(item));
    EXPECT_EQ(item->unspawns, 1) << "a refused put-back calls no hook";
    EXPECT_EQ(item->spawns, 1);
}

TEST_F(CorePoolTest, AnItemComesBackPlacedAsTheTemplateWhateverWasDoneToItInUse) {
    auto pool = MakePool(LoadTemplate("Pools/Counter", kCounter));
    CountingPoolObj* item = pool->Pop();
    engine::Transform& placed = item->transform();
    placed.SetParent(&m_user.transform());
    // Scaling the parent tells local from world placement: 0.5 under a parent of 3 is 1.5 in the
    // world, and the item must return to the template's 2, 2, 1, not to either of these.
    m_user.transform().SetLocalScale({3, 3, 3});
    placed.SetLocalPosition({4, 5, 6});
    placed.SetLocalEulerAngles({0, 0, 45});
    placed.SetLocalScale({0.5f, 0.5f, 0.5f});

    ASSERT_TRUE(pool->Push(item));
    EXPECT_EQ(placed.parent(), &m_holder.transform());
    EXPECT_EQ(placed.localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(placed.localEulerAngles(), engine::Vector3::Zero());
    EXPECT_EQ(placed.localScale(), engine::Vector3(2, 2, 1));
}

TEST_F(CorePoolTest, PushAllTellsEveryItemInUse) {
    auto pool = MakePool(LoadTemplate("Pools/Counter", kCounter));
    CountingPoolObj* first = pool->Pop();
    CountingPoolObj* second = pool->Pop();
    int before = 0;
    // The callback sees each item before its own put-back hook runs, so unspawns is still 0 here
    // and becomes 1 afterwards.
    pool->PushAll([&](CountingPoolObj& item) {
        EXPECT_EQ(item.unspawns, 0);
        ++before;
    });
    EXPECT_EQ(before, 2);
    EXPECT_EQ(first->unspawns, 1);
    EXPECT_EQ(second->unspawns, 1);
    EXPECT_EQ(pool->IdleCount(), 2);
}

TEST_F(CorePoolTest, ATemplateWithoutThePoolObjectGivesNothingAndLeavesNoClone) {
    auto pool = MakePool(LoadTemplate("Props/Lamp", kLamp));
    EXPECT_EQ(pool->Pop(), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "the clone 'Lamp(Clone)' has no pool object"));
    // The children are counted after a frame, which leaves time for the rejected clone to be
    // destroyed.
    Step();
    EXPECT_EQ(m_holder.transform().childCount(), 0u);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(CorePoolTest, AnItemWhosePoolComponentIsDestroyedIsDropped) {
    auto pool = MakePool(LoadTemplate("Pools/Counter", kCounter));
    CountingPoolObj* item = pool->Pop();
    // Fetched while the component still exists, because the object is checked after the component
    // is gone.
    engine::GameObject& object = item->gameObject();
    scene().Destroy(*item);
    // The count drops without a frame in between, so the pool notices the destruction at once and
    // then refuses the item.
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(pool->Push(item));
    Step();
    EXPECT_FALSE(object.IsDestroyed()) << "the pool leaves an object in use to its user";
    EXPECT_NE(pool->Pop(), nullptr);
}

TEST_F(CorePoolTest, ALiveObjectIsCopiedAsItIs) {
    engine::GameObject& row = scene().CreateGameObject("Row", &m_user.transform());
    row.AddComponent<CountingPoolObj>();
    // Set before the pool is made, since the row as it stands serves as the template: its clones
    // carry this scale, and put-back restores it.
    row.transform().SetLocalScale({1, 3, 1});
    auto pool = MakePool(row);
    CountingPoolObj* item = pool->Pop();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject().name(), "Row(Clone)");
    ASSERT_TRUE(pool->Push(item));
    EXPECT_EQ(item->transform().localScale(), engine::Vector3(1, 3, 1));
}

}  // namespace
}  // namespace framework::test
