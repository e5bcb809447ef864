/*
 * Checks pools that belong to one window instead of the whole game. A handle makes a "[UIPoolSet]"
 * object under the window and keeps there one pool for each template, identified by the template
 * object itself. Items get a context with the pool id and a putback function, which the handle
 * clears when they return or when it is destroyed. The last three tests cover the component that
 * owns such a handle and fills a pool for its target on waking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "PoolFixture.h"
#include "PoolTestComponents.h"
#include "engine/resources/Instantiator.h"
#include "framework/pools/Qir_UIPoolHandle.h"
#include "framework/pools/Qir_UIPoolHandleImp.h"

namespace framework::test {
namespace {

// The target is a path from the component's own object down to the inactive row, and the row's
// pool object asks for two items ahead.
constexpr const char* kList = R"({"formatVersion": 1, "root": {"name": "List",
    "components": [{"type": "Qir_UIPoolHandleImp", "fields": {"target": "Rows/Row"}}],
    "children": [{"name": "Rows", "children": [{"name": "Row", "active": false,
        "components": [{"type": "CountingPoolObj", "fields": {"preInit": 2}}]}]}]}})";

class UIPoolHandleTest : public PoolFixture {
protected:
    UIPoolHandleTest()
        : m_window(scene().CreateGameObject("Panel_Stage")),
          m_row(scene().CreateGameObject("Row", &m_window.transform())) {
        // Set on the live row, which serves as the template, so a pool filled from it starts with
        // one item.
        m_row.AddComponent<CountingPoolObj>()->m_preInit = 1;
    }
    static CountingPoolObj* Counter(QirPoolObj* item) { return dynamic_cast<CountingPoolObj*>(item); }

    engine::GameObject& m_window;
    engine::GameObject& m_row;
};

// Two take-outs from the same row end in one pool of two. From the item upwards the parents are
// "pool_Row", "[UIPoolSet]" and the window.
TEST_F(UIPoolHandleTest, ItemsOfOneTemplateShareAPoolUnderTheWindowsPoolSet) {
    Qir_UIPoolHandle handle(m_window.transform());
    ASSERT_NE(handle.poolsHolder(), nullptr);
    EXPECT_EQ(handle.poolsHolder()->name(), "[UIPoolSet]");
    EXPECT_EQ(handle.poolsHolder()->transform().parent(), &m_window.transform());

    CountingPoolObj* first = Counter(handle.TakeOut(m_row));
    CountingPoolObj* second = Counter(handle.TakeOut(m_row));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const PoolId poolId = Qir_UIPoolHandle::GeneratePoolId(m_row);
    EXPECT_EQ(first->poolContext()->poolId, poolId);
    ASSERT_NE(handle.GetPool(poolId), nullptr);
    EXPECT_EQ(handle.GetPool(poolId)->Count(), 2);
    EXPECT_EQ(first->transform().parent()->gameObject().name(), "pool_Row");
    EXPECT_EQ(first->transform().parent()->parent(), &handle.poolsHolder()->transform());

    EXPECT_TRUE(first->poolContext()->putback(*first));
    EXPECT_EQ(handle.GetPool(poolId)->IdleCount(), 1);
}

// Both take-outs by path get the same pool id, so the path leads to one shared template. The id
// differs from that of the live row, which is a separate template with a pool of its own.
TEST_F(UIPoolHandleTest, ATemplatePathIsPooledByTheTemplateItLoads) {
    WriteTemplate("UI/Prefabs/Row",
                  R"({"formatVersion": 1, "root": {"components": [{"type": "CountingPoolObj"}]}})");
    Qir_UIPoolHandle handle(m_window.transform());
    QirPoolObj* first = handle.TakeOut("UI/Prefabs/Row");
    QirPoolObj* second = handle.TakeOut("UI/Prefabs/Row");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->poolContext()->poolId, second->poolContext()->poolId);
    EXPECT_NE(first->poolContext()->poolId, Qir_UIPoolHandle::GeneratePoolId(m_row));
}

// Three items are out at once, and the call must treat each like a single return: one OnUnspawn,
// switched off, and putback cleared.
TEST_F(UIPoolHandleTest, PutBackAllReturnsEveryItemAndClearsItsWayBack) {
    Qir_UIPoolHandle handle(m_window.transform());
    CountingPoolObj* items[] = {Counter(handle.TakeOut(m_row)), Counter(handle.TakeOut(m_row)),
                                Counter(handle.TakeOut(m_row))};
    handle.PutBackAll();
    for (CountingPoolObj* item : items) {
        EXPECT_EQ(item->unspawns, 1);
        EXPECT_FALSE(item->gameObject().activeSelf());
        EXPECT_FALSE(item->poolContext()->putback);
    }
    EXPECT_EQ(handle.GetPool(Qir_UIPoolHandle::GeneratePoolId(m_row))->IdleCount(), 3);
}

// A null template throws while its pool id is worked out, before a pool is looked for, and a path
// that loads nothing ends the same way. CreateNewPool is handed its id, so it skips that step and
// logs the null template instead.
TEST_F(UIPoolHandleTest, ANullTemplateThrowsAndOnesThatCannotBePooledAreLogged) {
    Qir_UIPoolHandle handle(m_window.transform());
    try {
        handle.TakeOut(PoolTemplate());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UIPoolSet : GeneratePoolId() : obj == null!");
    }
    EXPECT_THROW(handle.TakeOut("UI/Prefabs/Missing"), std::invalid_argument);

    EXPECT_EQ(handle.CreateNewPool(1, PoolTemplate(), true), nullptr);
    engine::GameObject& label = scene().CreateGameObject("Label");
    // The label is a real object but has no pool object on it, so this is logged with its name and
    // answers null without throwing.
    EXPECT_EQ(handle.TakeOut(label), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Log, "UIPoolSet : CreateNewPool() : prefab is null!"));
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Log,
                               "UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = Label"));
}

TEST_F(UIPoolHandleTest, AnItemThatOutlivesItsHandleLosesItsWayBack) {
    auto handle = std::make_unique<Qir_UIPoolHandle>(m_window.transform());
    CountingPoolObj* item = Counter(handle->TakeOut(m_row));
    handle.reset();
    ASSERT_TRUE(item->poolContext().has_value());
    // The function leads into the handle, so it has to be gone once the handle is, even though the
    // item was never put back.
    EXPECT_FALSE(item->poolContext()->putback);
}

// Instantiating wakes the component, and by then its target path must have been resolved to the
// row. The pool is filled during that wake, with the row's count of 2, before anything is taken
// out.
TEST_F(UIPoolHandleTest, TheHandleComponentFillsAPoolForItsTargetWhenItWakes) {
    auto list = LoadTemplate("UI/Prefabs/List", kList);
    engine::GameObject* made = engine::Instantiator::Instantiate(*list, scene());
    auto* imp = made->GetComponent<Qir_UIPoolHandleImp>();
    ASSERT_NE(imp, nullptr);
    ASSERT_NE(imp->target(), nullptr);
    const PoolId poolId = Qir_UIPoolHandle::GeneratePoolId(imp->target());
    ASSERT_NE(imp->poolSet().GetPool(poolId), nullptr);
    EXPECT_EQ(imp->poolSet().GetPool(poolId)->IdleCount(), 2);
    EXPECT_EQ(imp->poolSet().poolsHolder()->transform().parent(), &made->transform());
}

TEST_F(UIPoolHandleTest, ReadingThePoolSetBeforeTheComponentWakesFillsNothing) {
    engine::GameObject& list = scene().CreateGameObject("List");
    // Switched off before the component is added, so that the component does not wake until the
    // object is switched on again.
    list.SetActive(false);
    auto* imp = list.AddComponent<Qir_UIPoolHandleImp>();
    imp->SetTarget(&m_row);
    const PoolId poolId = Qir_UIPoolHandle::GeneratePoolId(m_row);
    // The pool set can be used before waking but holds no pool yet. Reading it early must not stop
    // the later wake from filling it with the one item the row asks for.
    EXPECT_EQ(imp->poolSet().GetPool(poolId), nullptr);
    list.SetActive(true);
    ASSERT_NE(imp->poolSet().GetPool(poolId), nullptr);
    EXPECT_EQ(imp->poolSet().GetPool(poolId)->IdleCount(), 1);
}

// The object is active, so the component wakes as soon as it is added, with no target to work
// from. The message of the resulting exception appears in the log as an error, and AddComponent
// returns normally.
TEST_F(UIPoolHandleTest, AHandleComponentWithoutATargetReportsItsBrokenSetUp) {
    scene().CreateGameObject("List").AddComponent<Qir_UIPoolHandleImp>();
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "UIPoolSet : GeneratePoolId() : obj == null!"));
}

}  // namespace
}  // namespace framework::test
