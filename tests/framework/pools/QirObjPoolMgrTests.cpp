/*
 * Checks the manager that keeps one pool for each template name, used directly or through the
 * static helper. Taking out by path loads the template, finds or makes the pool under the
 * template's name and pops a clone; the idle ones wait under "pool_" plus that name, below
 * "[ObjPools]". Putting back goes by name alone: the object's own, or one the caller gives, less
 * the clone suffix. Renaming a clone therefore cuts its way back unless the caller supplies the
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include "PoolFixture.h"
#include "framework/pools/QirObjPoolMgr.h"
#include "framework/pools/QirPoolHelper.h"

namespace framework::test {
namespace {

constexpr const char* kLampPath = "Props/Lamp";
constexpr const char* kLamp = R"({"formatVersion": 1, "root": {"name": "Lamp"}})";

class QirObjPoolMgrTest : public PoolFixture {
protected:
    QirObjPoolMgrTest() { WriteTemplate(kLampPath, kLamp); }
    QirObjPoolMgr& mgr() { return *QirObjPoolMgr::Instance(); }
};

// The clone is moved into a level and destroyed with it when the scene unloads, while the holder
// object survives. The pool therefore still exists but counts 0, since it drops clones destroyed
// elsewhere.
TEST_F(QirObjPoolMgrTest, PoolsWaitUnderObjPoolsForTheWholeRun) {
    engine::GameObject* lamp = mgr().TakeOut(kLampPath);
    ASSERT_NE(lamp, nullptr);
    engine::GameObject* holders = scene().Find("[ObjPools]");
    ASSERT_NE(holders, nullptr);
    EXPECT_EQ(lamp->transform().parent(), holders->transform().Find("pool_Lamp"));

    engine::GameObject& level = scene().CreateGameObject("level");
    lamp->transform().SetParent(&level.transform());
    scene().Unload();
    Step();
    EXPECT_EQ(scene().Find("[ObjPools]"), holders);
    ASSERT_NE(mgr().GetPool("Lamp"), nullptr);
    EXPECT_EQ(mgr().GetPool("Lamp")->Count(), 0) << "the clone went with the level";
}

TEST_F(QirObjPoolMgrTest, TheTemplateIsLoadedOnce) {
    engine::GameObject* first = mgr().TakeOut(kLampPath);
    // The first clone is still out, so the second has to be made new, and with the file gone that
    // works only from the template already loaded.
    RemoveTemplate(kLampPath);
    engine::GameObject* second = mgr().TakeOut(kLampPath);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(mgr().GetPool("Lamp")->Count(), 2);
}

// One suffix is cut, not more: "Lamp(Clone)(Clone)" becomes "Lamp(Clone)", and no pool has that
// name. A given name wins over the object's own, so "Chair" is refused even for an object called
// "Lamp(Clone)".
TEST_F(QirObjPoolMgrTest, PutBackFindsThePoolByTheNameLessTheCloneSuffix) {
    struct Case {
        const char* objectName;
        const char* givenName;
        bool accepted;
    };
    const Case cases[] = {
        {"Lamp(Clone)", "", true},         {"Renamed", "Lamp", true},       {"Renamed", "Lamp(Clone)", true},
        {"Lamp(Clone)(Clone)", "", false}, {"Lamp(Clone)", "Chair", false},
    };
    for (const Case& c : cases) {
        engine::GameObject* lamp = mgr().TakeOut(kLampPath);
        // Set on each round, because a clone accepted in an earlier round can come out again under
        // the name it had then.
        lamp->SetName(c.objectName);
        EXPECT_EQ(mgr().PutBack(lamp, c.givenName), c.accepted)
            << c.objectName << " as '" << c.givenName << "'";
        // An accepted clone is parked inactive; a refused one is left active.
        EXPECT_EQ(lamp->activeSelf(), !c.accepted);
    }
    EXPECT_FALSE(mgr().PutBack(nullptr));
}

TEST_F(QirObjPoolMgrTest, TheHelperPreLoadsPopsAndPushesThroughTheManager) {
    QirPoolHelper::PreLoad(kLampPath, 3);
    // The count of 5 has no effect, since pre-loading fills a pool only when it makes it.
    QirPoolHelper::PreLoad(kLampPath, 5);
    ObjectPool* pool = mgr().GetPool("Lamp");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->IdleCount(), 3) << "a second pre-load finds the pool";

    engine::GameObject* lamp = QirPoolHelper::Pop(kLampPath);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(pool->IdleCount(), 2);
    EXPECT_TRUE(QirPoolHelper::Push(lamp));
    EXPECT_EQ(pool->IdleCount(), 3);
}

// No path is involved here: a scene object serves as the template, and its name "Chair" becomes
// the pool's name. The copy is called "Chair(Clone)", which leads back to that pool.
TEST_F(QirObjPoolMgrTest, ALiveTemplateIsPooledByItsName) {
    engine::GameObject& chair = scene().CreateGameObject("Chair");
    engine::GameObject* copy = QirPoolHelper::Pop(chair);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Chair(Clone)");
    EXPECT_TRUE(QirPoolHelper::Push(copy));
    EXPECT_EQ(mgr().GetPool("Chair")->IdleCount(), 1);
}

// A missing path and an empty template are treated alike. Taking out returns null without a log
// entry, while creating or pre-filling a pool logs once for each call, which makes the two entries
// counted below.
TEST_F(QirObjPoolMgrTest, ANullTemplateGivesNothingAndCreatingItsPoolIsLogged) {
    EXPECT_EQ(mgr().TakeOut("Props/Missing"), nullptr);
    EXPECT_EQ(mgr().TakeOut(PoolTemplate()), nullptr);
    EXPECT_EQ(m_log.Entries().size(), 0u) << "taking out of nothing is quiet";

    EXPECT_EQ(mgr().CreateNewPool(PoolTemplate(), true, 2), nullptr);
    mgr().PreInitPool("Props/Missing", 2);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Log), 2u);
    EXPECT_TRUE(
        m_log.Contains(engine::LogSeverity::Log, "ObjPoolManager : CreateNewPool() : prefab is null!"));
}

// The clone in use and the two idle ones are destroyed and the pool can no longer be found by
// name. Its holder stays in the scene, empty, once a frame has run.
TEST_F(QirObjPoolMgrTest, ClearDestroysTheClonesAndForgetsThePoolsButKeepsTheirHolders) {
    engine::GameObject* lamp = mgr().TakeOut(kLampPath);
    mgr().PreInitPool(kLampPath, 2);
    mgr().Clear();
    EXPECT_TRUE(lamp->IsDestroyed());
    EXPECT_EQ(mgr().GetPool("Lamp"), nullptr);
    Step();
    engine::GameObject* holders = scene().Find("[ObjPools]");
    ASSERT_NE(holders, nullptr);
    ASSERT_NE(holders->transform().Find("pool_Lamp"), nullptr);
    EXPECT_EQ(holders->transform().Find("pool_Lamp")->childCount(), 0u);
}

TEST_F(QirObjPoolMgrTest, APoolWhoseHolderWasDestroyedIsForgottenAndMadeAfresh) {
    mgr().PreInitPool(kLampPath, 2);
    // This takes the pool's own holder and the two idle clones with it. The manager must notice
    // and drop the pool, or a later take-out would work with a destroyed parent.
    scene().Destroy(*scene().Find("[ObjPools]"));
    Step();
    EXPECT_EQ(mgr().GetPool("Lamp"), nullptr);
    engine::GameObject* lamp = mgr().TakeOut(kLampPath);
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(scene().Find("[ObjPools]/pool_Lamp"), nullptr);
}

// Parked under its holder while being freed, it left the holder a dangling child.
TEST_F(QirObjPoolMgrTest, AnObjectPutBackWhileItsParentIsDestroyedStaysOutOfThePool) {
    WriteTemplate("Props/Sticky", R"({"formatVersion": 1, "root": {"name": "Sticky",
        "components": [{"type": "PutBackOnDisable"}]}})");
    engine::GameObject* sticky = mgr().TakeOut("Props/Sticky");
    ASSERT_NE(sticky, nullptr);
    engine::GameObject& level = scene().CreateGameObject("level");
    sticky->transform().SetParent(&level.transform());
    // Destroying the level also disables its child, and the child's PutBackOnDisable then asks the
    // manager to take it back in the middle of the destruction.
    scene().Destroy(level);
    Step();
    ObjectPool* pool = mgr().GetPool("Sticky");
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->idleParent()->transform().childCount(), 0u);
}

}  // namespace
}  // namespace framework::test
