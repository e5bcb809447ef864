/*
 * Checks the pool that clones a template, lends clones with Pop and takes them back with Push or
 * PushAll. The fixture loads one lamp template and makes two scene objects: the holder, under
 * which idle clones wait, and a user object that stands for wherever a borrowed clone is moved.
 * Pools made in one test share the template and the holder. The tests follow a clone through idle,
 * in use and destroyed, mainly by the pool's counts, the clone's active flag and its parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PoolFixture.h"
#include "PoolTestComponents.h"
#include "framework/pools/ObjectPool.h"

namespace framework::test {
namespace {

constexpr const char* kLampPath = "Props/Lamp";
// The scale lets the Alloc test see that a clone keeps the template's transform, and the
// HookCounter records how often a clone was switched on and off.
constexpr const char* kLamp = R"({"formatVersion": 1, "root": {"name": "Lamp",
    "transform": {"scale": [2, 2, 1]}, "components": [{"type": "HookCounter"}]}})";

class ObjectPoolTest : public PoolFixture {
protected:
    ObjectPoolTest()
        : m_holder(scene().CreateGameObject("holder")),
          m_user(scene().CreateGameObject("user")),
          m_lamp(LoadTemplate(kLampPath, kLamp)) {}

    // By default the pool grows one clone at a time, and a maximum of 0 means no limit. Two pools
    // from this helper park their clones under the same holder.
    std::unique_ptr<ObjectPool> MakePool(int increaseCount = 1, int maxCount = 0) {
        PoolDef def;
        def.source = m_lamp;
        def.increaseCount = increaseCount;
        def.idleParent = &m_holder;
        def.maxCount = maxCount;
        return std::make_unique<ObjectPool>(def);
    }

    engine::GameObject& m_holder;
    engine::GameObject& m_user;
    std::shared_ptr<engine::Template> m_lamp;
};

TEST_F(ObjectPoolTest, TakeOutActivatesAnIdleCloneAndPutBackParksItInactiveUnderTheHolder) {
    auto pool = MakePool();
    engine::GameObject* lamp = pool->Pop();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->name(), "Lamp(Clone)");
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(lamp->transform().parent(), &m_holder.transform());
    EXPECT_EQ(pool->UsingCount(), 1);

    // Moved away first, so that the parent check after Push proves the pool brought the clone back
    // under the holder.
    lamp->transform().SetParent(&m_user.transform());
    ASSERT_TRUE(pool->Push(lamp));
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(lamp->transform().parent(), &m_holder.transform());
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_EQ(pool->UsingCount(), 0);

    EXPECT_EQ(pool->Pop(), lamp) << "an idle clone is handed out again";
    EXPECT_EQ(pool->Count(), 1);
    const HookCounter* hooks = lamp->GetComponent<HookCounter>();
    EXPECT_EQ(hooks->awakes, 1);
    // The clone is enabled when made and disabled as it is parked (1 and 1), enabled by the first
    // Pop and disabled by Push (2 and 2), then enabled by the second Pop (3 and 2).
    EXPECT_EQ(hooks->enables, 3) << "made, taken out, taken out again";
    EXPECT_EQ(hooks->disables, 2) << "parked when made, put back";
}

struct GrowthCase {
    const char* what;
    int increaseCount;
    int maxCount;
    int pops;
    int handedOut;
    int owned;
};

// With increase 2 and maximum 3, the first Pop makes two clones, the second takes the idle one,
// the third may add only one more, and the fourth gets null. Without a maximum, three pops make
// two and two, so four are owned and one stays idle.
TEST_F(ObjectPoolTest, APoolGrowsByItsIncreaseCountUpToItsMaximum) {
    const GrowthCase cases[] = {
        {"maximum 3, increase 2: three clones, then none", 2, 3, 4, 3, 3},
        {"no maximum: grows two at a time", 2, 0, 3, 3, 4},
        {"growth is cut to the room left", 5, 2, 3, 2, 2},
        {"no increase: never grows", 0, 0, 2, 0, 0},
        {"negative counts are 0", -3, -1, 1, 0, 0},
    };
    for (const GrowthCase& c : cases) {
        auto pool = MakePool(c.increaseCount, c.maxCount);
        int handedOut = 0;
        engine::GameObject* last = nullptr;
        for (int i = 0; i < c.pops; ++i) {
            last = pool->Pop();
            handedOut += last != nullptr;
        }
        EXPECT_EQ(handedOut, c.handedOut) << c.what;
        EXPECT_EQ(pool->Count(), c.owned) << c.what;
        // The pops that fail come after those that succeed, so a shortfall means the last answer
        // was null.
        if (c.handedOut < c.pops) {
            EXPECT_EQ(last, nullptr) << c.what;
        }
        // The holder is spared because the next case builds its pool over the same one.
        pool->Clear(false);
    }
}

TEST_F(ObjectPoolTest, AllocPreCreatesInactiveClonesWithinTheMaximum) {
    auto pool = MakePool(1, 3);
    pool->Alloc(5);
    EXPECT_EQ(pool->IdleCount(), 3);
    // The pool is already at its maximum of 3, so this request adds nothing.
    pool->Alloc(2);
    EXPECT_EQ(pool->Count(), 3);
    ASSERT_EQ(m_holder.transform().childCount(), 3u);
    for (engine::Transform* clone : m_holder.transform().children()) {
        EXPECT_FALSE(clone->gameObject().activeSelf());
        EXPECT_EQ(clone->localScale(), engine::Vector3(2, 2, 1)) << "placed as the template says";
    }
}

TEST_F(ObjectPoolTest, OnlyAnObjectInUseIsTakenBack) {
    auto pool = MakePool();
    auto other = MakePool();
    engine::GameObject* lamp = pool->Pop();
    lamp->transform().SetParent(&m_user.transform());
    engine::GameObject* foreign = other->Pop();
    foreign->transform().SetParent(&m_user.transform());
    pool->Alloc(1);
    ASSERT_EQ(m_holder.transform().childCount(), 1u);
    // Both borrowed clones were moved to the user object, so the holder's single child can only be
    // the clone Alloc just made.
    engine::GameObject* idle = &m_holder.transform().GetChild(0)->gameObject();

    EXPECT_FALSE(pool->Push(nullptr));
    EXPECT_FALSE(pool->Push(foreign)) << "another pool's clone";
    EXPECT_FALSE(pool->Push(&m_user)) << "an object no pool made";
    EXPECT_FALSE(pool->Push(idle)) << "an idle clone";
    EXPECT_TRUE(pool->Push(lamp));
    EXPECT_FALSE(pool->Push(lamp)) << "put back twice";
    EXPECT_EQ(pool->IdleCount(), 2);
    EXPECT_EQ(pool->UsingCount(), 0);
    EXPECT_TRUE(foreign->activeSelf()) << "a refused object is left alone";
}

// Both places of a pool with maximum 2 are taken before the clones are destroyed, one through its
// parent and one directly. Unless the pool dropped them, the later Pop would find it full and
// answer null.
TEST_F(ObjectPoolTest, AnObjectDestroyedBehindThePoolsBackIsDroppedAndNeverHandedOutAgain) {
    auto pool = MakePool(1, 2);
    engine::GameObject* inUse = pool->Pop();
    engine::GameObject* idle = pool->Pop();
    ASSERT_TRUE(pool->Push(idle));
    inUse->transform().SetParent(&m_user.transform());
    scene().Destroy(m_user);
    scene().Destroy(*idle);

    // Read before a frame has run: a clone stops counting as soon as it is marked destroyed.
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(pool->Push(inUse));
    Step();
    engine::GameObject* fresh = pool->Pop();
    ASSERT_NE(fresh, nullptr) << "the destroyed clones no longer count against the maximum";
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(pool->Count(), 1);
}

// Clones 0, 1 and 2 are taken in that order, so the callback sees 2, 1, 0. It runs while the clone
// is still active, which lets a caller act on it before it is parked. The Pop at the end gives
// lamp 2, the first one taken back.
TEST_F(ObjectPoolTest, PushAllTakesBackEveryObjectInUseLastFirst) {
    auto pool = MakePool();
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool->Pop());
        taken.back()->SetName("lamp " + std::to_string(i));
        taken.back()->transform().SetParent(&m_user.transform());
    }
    std::vector<std::string> order;
    pool->PushAll([&](engine::GameObject& obj) {
        order.push_back(obj.name());
        EXPECT_TRUE(obj.activeSelf()) << "called before it is parked";
    });

    EXPECT_EQ(order, (std::vector<std::string>{"lamp 2", "lamp 1", "lamp 0"}));
    EXPECT_EQ(pool->IdleCount(), 3);
    EXPECT_EQ(m_user.transform().childCount(), 0u);
    for (engine::GameObject* lamp : taken) EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(pool->Pop(), taken[2]);
}

// PushAll goes last first, so doomed is met before kept. The callback destroys it, and the pool
// must look at the clone again after the callback, or it would park a destroyed object and hand it
// out later.
TEST_F(ObjectPoolTest, PushAllSkipsAnObjectItsCallbackDestroys) {
    auto pool = MakePool();
    engine::GameObject* kept = pool->Pop();
    engine::GameObject* doomed = pool->Pop();
    pool->PushAll([&](engine::GameObject& obj) {
        if (&obj == doomed) scene().Destroy(obj);
    });
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_EQ(pool->Pop(), kept);
}

// Clear reaches clones in use as well as idle ones, even those moved out of the holder. The pool
// stays usable afterwards: it makes new clones after either form of Clear, and without a holder
// they have no parent.
TEST_F(ObjectPoolTest, ClearDestroysEveryCloneAndTheHolderOnlyWhenAsked) {
    auto pool = MakePool();
    engine::GameObject* inUse = pool->Pop();
    inUse->transform().SetParent(&m_user.transform());
    pool->Alloc(2);

    pool->Clear(false);
    EXPECT_TRUE(inUse->IsDestroyed());
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(m_holder.IsDestroyed());

    pool->Alloc(1);
    pool->Clear(true);
    EXPECT_TRUE(m_holder.IsDestroyed());
    Step();
    engine::GameObject* again = pool->Pop();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform().parent(), nullptr) << "with the holder gone, clones wait at the root";
}

}  // namespace
}  // namespace framework::test
