/*
 * Checks how transforms in a parent chain turn local values into world values and back, and what
 * reparenting does to them. Each test builds a small hierarchy in the scene of a fresh engine,
 * changes local values or parents, and compares world positions with ones worked out by hand.
 * Sibling order, refused parents and the active state inherited from a parent are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using engine::Vector3;

// Rotations go through floating-point trigonometry, so components are compared within 1e-4 instead
// of exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    engine::Engine m_engine;
    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        return m_engine.scene().CreateGameObject(name, parent).transform();
    }
};

TEST_F(TransformTest, WorldPositionComposesParentTranslationRotationAndScale) {
    engine::Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    engine::Transform& child = Make("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: {1, 0, 0} doubles to {2, 0, 0}, turns
    // 90 degrees about z to {0, 2, 0}, and moves to {10, 2, 0}.
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPositionOrTheLocalOne) {
    engine::Transform& a = Make("a");
    a.SetLocalPosition({5, 5, 0});
    engine::Transform& b = Make("b");
    b.SetLocalPosition({1, 2, 0});
    b.SetParent(&a, true);
    ExpectNear(b.position(), {1, 2, 0});
    // Keeping the world place rewrites the local one: {1, 2} - {5, 5} = {-4, -3}.
    ExpectNear(b.localPosition(), {-4, -3, 0});
    engine::Transform& c = Make("c");
    c.SetLocalPosition({1, 2, 0});
    c.SetParent(&a, false);
    ExpectNear(c.localPosition(), {1, 2, 0});
    // Keeping the local place moves the child in the world: {5, 5} + {1, 2} = {6, 7}.
    ExpectNear(c.position(), {6, 7, 0});
}

// Each change comes after the world values were read once, so a cached matrix that missed
// the change would show the old place.
TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChainAfterBeingRead) {
    engine::Transform& top = Make("top");
    engine::Transform& middle = Make("middle", &top);
    engine::Transform& leaf = Make("leaf", &middle);
    engine::Transform& elsewhere = Make("elsewhere");
    middle.SetLocalPosition({1, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    elsewhere.SetLocalPosition({0, 100, 0});
    struct Change {
        const char* what;
        std::function<void()> apply;
        Vector3 leafPosition;
    };
    // The rows build on one another, so their order matters. The leaf starts at {2, 0, 0}. Moving
    // top by 10 gives 12; turning middle, which sits at {11, 0, 0}, swings the leaf's offset up to
    // {11, 1, 0}; doubling top puts middle at {12, 0, 0} and the offset at 2. Under elsewhere the
    // scale is gone, leaving {0, 100} + {1, 0} + {0, 1}.
    const Change changes[] = {
        {"top moved", [&] { top.SetLocalPosition({10, 0, 0}); }, {12, 0, 0}},
        {"middle turned", [&] { middle.SetLocalEulerAngles({0, 0, 90}); }, {11, 1, 0}},
        {"top scaled", [&] { top.SetLocalScale({2, 2, 1}); }, {12, 2, 0}},
        {"middle under another parent", [&] { middle.SetParent(&elsewhere, false); }, {1, 101, 0}},
        {"middle a root again", [&] { middle.SetParent(nullptr, false); }, {1, 1, 0}},
        {"leaf placed in the world", [&] { leaf.SetPosition({5, 5, 0}); }, {5, 5, 0}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        (void)leaf.position();
        change.apply();
        ExpectNear(leaf.position(), change.leafPosition);
        // The inverse has to follow the change too: the leaf's own position maps back to its
        // origin.
        ExpectNear(leaf.InverseTransformPoint(leaf.position()), Vector3::Zero());
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    engine::Transform& parent = Make("parent");
    engine::Transform& first = Make("first", &parent);
    engine::Transform& second = Make("second", &parent);
    engine::Transform& third = Make("third", &parent);
    third.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &third);
    EXPECT_EQ(parent.GetChild(1), &first);
    // The order is now third, first, second, so moving one child shifted the index of the others.
    EXPECT_EQ(second.GetSiblingIndex(), 2);
    EXPECT_EQ(parent.Find("second"), &second);
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    engine::Transform& root = Make("root");
    engine::Transform& child = Make("child", &root);
    // Accepting this would close a loop in which root and child are each other's ancestor, and a
    // walk up the parents would not end.
    EXPECT_FALSE(root.SetParent(&child));
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    engine::Transform& hidden = Make("hidden");
    hidden.gameObject().SetActive(false);
    engine::Transform& moved = Make("moved");
    moved.SetParent(&hidden);
    EXPECT_FALSE(moved.gameObject().activeInHierarchy());
    moved.SetParent(nullptr);
    // The object's own active flag was not touched, so leaving the hidden parent is enough to make
    // it active again.
    EXPECT_TRUE(moved.gameObject().activeInHierarchy());
    EXPECT_EQ(m_engine.scene().Find("moved"), &moved.gameObject());
}

TEST_F(TransformTest, SetUpTurnsTheLocalYAxis) {
    engine::Transform& t = Make("t");
    t.SetUp({1, 0, 0});
    ExpectNear(t.up(), {1, 0, 0});
    // Local y now points along world x, so the world x direction reads as {0, 1, 0} in local
    // space.
    ExpectNear(t.InverseTransformVector({1, 0, 0}), {0, 1, 0});
}

}  // namespace
