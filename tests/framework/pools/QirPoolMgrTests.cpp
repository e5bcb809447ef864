/*
 * Checks the manager whose pooled objects carry their own way back. A path gives a pool id, the
 * template's pool object supplies the pool's counts, and each item taken out gets a context with
 * that id and a putback function. PutBack relies on that context, not on the object's name. The
 * function is there only while the item is out: it is cleared on return, and also when the manager
 * goes away first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "PoolFixture.h"
#include "PoolTestComponents.h"
#include "framework/pools/QirPoolMgr.h"

namespace framework::test {
namespace {

constexpr const char* kCounterPath = "Pools/Counter";
// Two items made ahead, growth by one, and at most three in the pool.
constexpr const char* kCounter = R"({"formatVersion": 1, "root": {"name": "Counter", "components": [
    {"type": "CountingPoolObj", "fields": {"preInit": 2, "increase": 1, "max": 3}}]}})";

class QirPoolMgrTest : public PoolFixture {
protected:
    QirPoolMgrTest() { WriteTemplate(kCounterPath, kCounter); }
    QirPoolMgr& mgr() { return *QirPoolMgr::Instance(); }
    // A null item stays null through the cast, so a failed take-out shows up in the assertion that
    // follows.
    static CountingPoolObj* Counter(QirPoolObj* item) { return dynamic_cast<CountingPoolObj*>(item); }
};

TEST_F(QirPoolMgrTest, APoolTakesItsCountsFromTheTemplatesPoolObject) {
    mgr().PreInitPool(kCounterPath);
    QirPoolMgr::Pool* pool = mgr().GetPool(QirPoolMgr::GeneratePoolId(kCounterPath));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->IdleCount(), 2);
    EXPECT_EQ(pool->increaseCount(), 1);
    EXPECT_EQ(pool->maxCount(), 3);
    EXPECT_EQ(pool->idleParent()->transform().parent(), &mgr().transform());
    EXPECT_EQ(pool->idleParent()->name(), "pool_Counter");
}

TEST_F(QirPoolMgrTest, ATakenOutItemKnowsItsPoolAndItsWayBack) {
    CountingPoolObj* item = Counter(mgr().TakeOut(kCounterPath));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->poolContext().has_value());
    EXPECT_EQ(item->poolContext()->poolId, QirPoolMgr::GeneratePoolId(kCounterPath));
    ASSERT_TRUE(item->poolContext()->putback);

    // Copied out of the context because returning the item clears the stored function, which would
    // otherwise be emptied while it is running.
    const auto putback = item->poolContext()->putback;
    EXPECT_TRUE(putback(*item));
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_FALSE(item->poolContext()->putback) << "cleared once back";
    // Refused before the item is touched: the unspawn count below is still 1.
    EXPECT_FALSE(mgr().PutBack(item)) << "put back twice";
    EXPECT_EQ(item->unspawns, 1);

    EXPECT_EQ(Counter(mgr().TakeOut(kCounterPath)), item);
    EXPECT_TRUE(item->poolContext()->putback) << "given again on the next take-out";
}

// Three refusals with different causes: no item at all, an item that was never given a context,
// and one whose pool was dropped by Clear. No frame runs after Clear, so the last item can still
// be passed in.
TEST_F(QirPoolMgrTest, PutBackRefusesWhatNoPoolOfItsOwnGaveOut) {
    CountingPoolObj* loose = scene().CreateGameObject("loose").AddComponent<CountingPoolObj>();
    CountingPoolObj* cleared = Counter(mgr().TakeOut(kCounterPath));
    mgr().Clear();
    EXPECT_FALSE(mgr().PutBack(nullptr));
    EXPECT_FALSE(mgr().PutBack(loose)) << "never taken out";
    EXPECT_FALSE(mgr().PutBack(cleared)) << "its pool is gone";
}

// A full pool used to get a context attached to its null answer.
TEST_F(QirPoolMgrTest, TakeOutOfAFullPoolAnswersNone) {
    // The maximum is 3, so the fourth answer is null. Once the first item is back it is the only
    // idle one, and the next take-out must return it.
    std::vector<QirPoolObj*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(mgr().TakeOut(kCounterPath));
    EXPECT_NE(taken[2], nullptr);
    EXPECT_EQ(taken[3], nullptr);
    ASSERT_TRUE(mgr().PutBack(taken[0]));
    EXPECT_EQ(mgr().TakeOut(kCounterPath), taken[0]);
}

// There are two ways to fail: no template at the path, or a template without a pool object. Each
// is logged with its path so a bad set-up can be traced, and the second leaves no pool behind.
TEST_F(QirPoolMgrTest, ATemplateThatCannotBePooledIsLoggedWithItsPathAndGivesNothing) {
    WriteTemplate("Props/Lamp", R"({"formatVersion": 1, "root": {"name": "Lamp"}})");
    EXPECT_EQ(mgr().TakeOut("Pools/Missing"), nullptr);
    EXPECT_EQ(mgr().TakeOut("Props/Lamp"), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Log,
                               "PoolManager : CreateNewPool() : prefab is null! prefabPath = Pools/Missing"));
    EXPECT_TRUE(m_log.Contains(
        engine::LogSeverity::Log,
        "PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = Props/Lamp"));
    EXPECT_EQ(mgr().GetPool(QirPoolMgr::GeneratePoolId("Props/Lamp")), nullptr);
}

TEST_F(QirPoolMgrTest, AnEmptyPathIsABrokenSetUpAndThrows) {
    // EXPECT_THROW checks only the type, so the message needs a catch block. FAIL ends the test if
    // nothing was thrown.
    try {
        mgr().TakeOut("");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PoolManager : GeneratePoolId() : prefabPath == null!");
    }
    EXPECT_THROW(mgr().PreInitPool(""), std::invalid_argument);
}

// With both the file and the cached template gone, the item can only come from what the pool
// itself holds.
TEST_F(QirPoolMgrTest, TheTemplateIsNotLoadedAgainOnceItsPoolExists) {
    mgr().PreInitPool(kCounterPath);
    RemoveTemplate(kCounterPath);
    resources().Unload<engine::Template>(kCounterPath);
    EXPECT_NE(mgr().TakeOut(kCounterPath), nullptr);
}

// The item in use is destroyed along with its pool, and the id no longer finds one. The holder
// under the manager is still there after a frame.
TEST_F(QirPoolMgrTest, ClearDestroysEveryItemAndKeepsTheHolders) {
    CountingPoolObj* item = Counter(mgr().TakeOut(kCounterPath));
    engine::GameObject& object = item->gameObject();
    mgr().Clear();
    EXPECT_TRUE(object.IsDestroyed());
    EXPECT_EQ(mgr().GetPool(QirPoolMgr::GeneratePoolId(kCounterPath)), nullptr);
    Step();
    EXPECT_NE(mgr().transform().Find("pool_Counter"), nullptr);
}

TEST_F(QirPoolMgrTest, AnItemThatOutlivesTheManagerLosesItsWayBack) {
    CountingPoolObj* item = Counter(mgr().TakeOut(kCounterPath));
    // Moved to the root so that it is not destroyed along with the manager's object.
    item->transform().SetParent(nullptr);
    scene().Destroy(mgr().gameObject());
    Step();
    ASSERT_FALSE(item->IsDestroyed());
    ASSERT_TRUE(item->poolContext().has_value());
    // The function leads into the manager, so calling it now would reach a destroyed object. The
    // context itself stays.
    EXPECT_FALSE(item->poolContext()->putback);
    // Instance answers null here instead of making another manager.
    EXPECT_EQ(QirPoolMgr::Instance(), nullptr);
}

}  // namespace
}  // namespace framework::test
