/*
 * Tests the table of named layers and its collision matrix, first on its own and then through a
 * physics world. The plain tests build a table and query it directly. The fixture assigns the same
 * table to the world before each test, spawns overlapping trigger circles on chosen layers and
 * reads the enter and exit calls their probes logged. A change to the matrix or to an object's
 * layer shows in that log only after a step, so StepPhysics comes before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

using test::TriggerKind;

constexpr int kGhost = 8;
constexpr int kRoom = 9;
constexpr int kBullet = 10;
constexpr int kRestSteps = 60;  // past the half second after which Box2D lets bodies at rest sleep

PhysicsLayers GameLayers() {
    PhysicsLayers layers;
    layers.SetLayerName(kGhost, "Ghost");
    layers.SetLayerName(kRoom, "Room");
    layers.SetLayerName(kBullet, "Bullet");
    // The one pair ruled out here. All others, Bullet with Bullet included, keep the setting of a
    // new table and touch.
    layers.SetCollision(kBullet, kRoom, false);
    return layers;
}

TEST(PhysicsLayersTest, ANewTableNamesTheDefaultLayerAndLetsEveryPairTouch) {
    const PhysicsLayers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), PhysicsLayers::kDefaultLayer);
    EXPECT_EQ(layers.CollisionMask(kGhost), LayerMask::All());
    EXPECT_EQ(layers.LayerToName(kGhost), "");
}

TEST(PhysicsLayersTest, NamesGiveLayersAndMasks) {
    const PhysicsLayers layers = GameLayers();
    EXPECT_EQ(layers.NameToLayer("Room"), kRoom);
    EXPECT_EQ(layers.LayerToName(kBullet), "Bullet");
    EXPECT_EQ(layers.NameToLayer("Attic"), PhysicsLayers::kUnknownLayer);
    EXPECT_EQ(layers.NameToLayer(""), PhysicsLayers::kUnknownLayer);  // unnamed layers are not found by ""
    // A name without a layer adds nothing to the mask and does not spoil the rest.
    EXPECT_EQ(layers.GetMask({"Ghost", "Attic", "Bullet"}), LayerMask::Of(kGhost) | LayerMask::Of(kBullet));
}

TEST(PhysicsLayersTest, TheMatrixIsSymmetric) {
    PhysicsLayers layers = GameLayers();
    EXPECT_FALSE(layers.Collides(kRoom, kBullet));
    EXPECT_FALSE(layers.Collides(kBullet, kRoom));
    EXPECT_TRUE(layers.Collides(kBullet, kGhost));
    // Written with the layers swapped against GameLayers and read back swapped again, so one write
    // has to cover both orders of the pair.
    layers.SetCollision(kRoom, kBullet, true);
    EXPECT_TRUE(layers.Collides(kBullet, kRoom));
}

TEST(PhysicsLayersTest, OutOfRangeLayersAreRefusedAndTouchNothing) {
    CapturingLogSink log;
    PhysicsLayers layers;
    const uint64_t revision = layers.revision();
    // kLayerCount is one past the last layer and -1 one below the first. Each refused call logs
    // one warning, two in all, and leaves the revision alone.
    layers.SetCollision(LayerMask::kLayerCount, 0, false);
    layers.SetLayerName(-1, "Below");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 2u);
    EXPECT_EQ(layers.revision(), revision);
    EXPECT_FALSE(layers.Collides(-1, 0));
    EXPECT_FALSE(LayerMask::All().Contains(LayerMask::kLayerCount));
    EXPECT_EQ(layers.NameToLayer("Below"), PhysicsLayers::kUnknownLayer);
}

class LayerFilterTest : public test::PhysicsTest {
protected:
    void SetUp() override { m_world.layers() = GameLayers(); }

    GameObject& SpawnAreaOn(const std::string& name, Vector2 position, int layer) {
        GameObject& area = SpawnArea(name, position);
        area.SetLayer(layer);
        return area;
    }
};

TEST_F(LayerFilterTest, OnlyLayersThatTouchInTheMatrixMakeContacts) {
    struct Case {
        int first;
        int second;
        bool touches;
    };
    // Room and Bullet come in both orders, so the outcome cannot hang on which collider joined
    // first. Bullet with Bullet tests a layer against itself.
    const std::vector<Case> cases{{kGhost, kRoom, true},
                                  {kBullet, kRoom, false},
                                  {kRoom, kBullet, false},
                                  {kBullet, kGhost, true},
                                  {kBullet, kBullet, true}};
    constexpr float kCaseSpacing = 10.0f;  // units; keeps the cases apart
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vector2 spot{kCaseSpacing * static_cast<float>(i), 0.0f};
        SpawnAreaOn("First" + std::to_string(i), spot, cases[i].first);
        // Two circles of radius 1 overlap at 1.5 units, since 1.5 is less than 2. The next case
        // starts 8.5 units further on, out of reach.
        SpawnAreaOn("Second" + std::to_string(i), spot + Vector2{1.5f, 0.0f}, cases[i].second);
    }
    StepPhysics();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const std::string first = "First" + std::to_string(i);
        const std::string second = "Second" + std::to_string(i);
        EXPECT_EQ(m_log.Count(TriggerKind::Enter, first, second), cases[i].touches ? 1 : 0);
        EXPECT_EQ(m_log.Count(TriggerKind::Enter, second, first), cases[i].touches ? 1 : 0);
    }
}

TEST_F(LayerFilterTest, ChangingTheMatrixEndsAndRestoresContactsAtTheNextStep) {
    SpawnAreaOn("Room", {0.0f, 0.0f}, kRoom);
    SpawnAreaOn("Ghost", {1.5f, 0.0f}, kGhost);
    // The areas come to rest first, so the matrix change has to reach a contact that Box2D has
    // stopped looking at.
    StepPhysics(kRestSteps);

    m_world.layers().SetCollision(kRoom, kGhost, false);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Ghost"), 1);

    StepPhysics(kRestSteps);
    m_world.layers().SetCollision(kRoom, kGhost, true);
    StepPhysics();
    // The log is never cleared here: the first touch is one enter and the restored one the second.
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Ghost"), 2);
}

TEST_F(LayerFilterTest, MovingAnObjectToAnotherLayerEndsAndRestoresContactsAtTheNextStep) {
    SpawnAreaOn("Room", {0.0f, 0.0f}, kRoom);
    GameObject& visitor = SpawnAreaOn("Visitor", {1.5f, 0.0f}, kGhost);
    StepPhysics(kRestSteps);

    // Room and Bullet may not touch under GameLayers, so the new layer alone ends the contact;
    // neither object moves.
    visitor.SetLayer(kBullet);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Exit, "Room", "Visitor"), 1);

    StepPhysics(kRestSteps);
    visitor.SetLayer(kGhost);
    StepPhysics();
    EXPECT_EQ(m_log.Count(TriggerKind::Enter, "Room", "Visitor"), 2);
}

}  // namespace
}  // namespace engine
