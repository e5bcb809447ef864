/*
 * Checks a pet from its creation to the loss of its owner. Each test makes a bare object as owner,
 * asks PetCharactor::Create for a pet by id and then moves or destroys that owner while frames
 * run. As the pet's wandering goal is drawn at random, the tests compare with a distance limit or
 * with the offset the pet itself reports, not with fixed places.
 */
#include <gtest/gtest.h>

#include "SurvivorTest.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"
#include "game/survivors/PetCharactor.h"

namespace survivor_test {
namespace {

using engine::Vector3;
using hushvale::PetCharactor;

constexpr float kExact = 1e-4f;

class PetTest : public SurvivorTest {
protected:
    // A plain object with a transform is enough as an owner; no survivor has to be spawned.
    engine::GameObject& Follow(engine::Vector2 at) {
        engine::GameObject& owner = scene().CreateGameObject("Owner");
        MoveTo(owner, at);
        return owner;
    }
};

// Compares x and y only, so a difference in depth goes unnoticed here.
void ExpectAt(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kExact);
    EXPECT_NEAR(actual.y, expected.y, kExact);
}

TEST_F(PetTest, APetWithoutConfigurationIsNotMade) {
    engine::GameObject& owner = Follow({1.0f, 1.0f});
    EXPECT_EQ(PetCharactor::Create(99, owner.transform()), nullptr);
    EXPECT_EQ(PetCharactor::Create(-1, owner.transform()), nullptr);
    // Searching the scene as well shows that no half made pet was left behind, which the null
    // results alone would not tell.
    EXPECT_EQ(scene().FindObjectOfType<PetCharactor>(true), nullptr);
}

TEST_F(PetTest, APetStartsBesideItsOwnerSmallOverTheCharactersAndPlaysItsLook) {
    engine::GameObject& owner = Follow({2.0f, 3.0f});
    PetCharactor* pet = PetCharactor::Create(2, owner.transform());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Petid(), 2);
    ExpectAt(pet->transform().position(), {2.0f, 3.0f});
    EXPECT_FLOAT_EQ(pet->transform().localScale().x, PetCharactor::kScale);
    ASSERT_NE(pet->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(pet->GetComponent<engine::SortingGroup>()->sortingOrder(), PetCharactor::kPetOrder);
    auto* animator = pet->gameObject().GetComponentInChildren<engine::FrameAnimator>();
    ASSERT_NE(animator, nullptr);
    // The state name ends in the pet's id, so a pet playing another one's look would fail.
    EXPECT_EQ(animator->currentStateName(), "Pet2");
}

TEST_F(PetTest, ThePetDriftsAfterItsOwnerWithinItsWanderingCircle) {
    engine::GameObject& owner = Follow({0.0f, 0.0f});
    PetCharactor* pet = PetCharactor::Create(1, owner.transform());
    ASSERT_NE(pet, nullptr);
    // The owner jumps about 6.3 units away, and twelve seconds are given to catch up. Only the
    // distance is bounded, because the goal inside the circle is random.
    MoveTo(owner, {6.0f, -2.0f});
    Seconds(12.0);
    EXPECT_LE(Vector3::Distance(pet->transform().position(), owner.transform().position()),
              PetCharactor::kWanderRadius + 0.01f);
}

TEST_F(PetTest, ALongFrameLandsThePetOnItsPoint) {
    engine::GameObject& owner = Follow({0.0f, 0.0f});
    PetCharactor* pet = PetCharactor::Create(3, owner.transform());
    ASSERT_NE(pet, nullptr);
    MoveTo(owner, {4.0f, 1.0f});
    // A single frame of 1.5 s makes the step longer than the way left, so the pet has to stop on
    // its goal instead of shooting past it. The offset is read after the frame, when it is the
    // goal the pet has just landed on.
    RunFrames(1, 1.5);
    ExpectAt(pet->transform().position(), owner.transform().position() + pet->TargetOffset());
}

TEST_F(PetTest, WhenItsOwnerIsGoneThePetStaysWhereItIs) {
    engine::GameObject& owner = Follow({0.0f, 0.0f});
    PetCharactor* pet = PetCharactor::Create(4, owner.transform());
    ASSERT_NE(pet, nullptr);
    MoveTo(owner, {3.0f, 3.0f});
    Seconds(0.5);
    scene().Destroy(owner);
    Frames(1);
    // Copied after a frame has passed since the destruction, so that the four seconds that follow
    // measure only what the pet does without an owner.
    const Vector3 left = pet->transform().position();
    Seconds(4.0);
    ExpectAt(pet->transform().position(), left);
}

TEST_F(PetTest, WanderingPointsFillTheCircleFlat) {
    engine::GameObject& owner = Follow({0.0f, 0.0f});
    PetCharactor* pet = PetCharactor::Create(1, owner.transform());
    ASSERT_NE(pet, nullptr);
    float farthest = 0.0f;
    // With 200 independent draws a missing rim is no accident: even if just one point in twenty
    // lay beyond 0.8 of the radius, the chance of drawing none would be below one in 20,000.
    for (int i = 0; i < 200; ++i) {
        const Vector3 offset = pet->GetOffsetPoint();
        EXPECT_EQ(offset.z, 0.0f);
        farthest = std::max(farthest, offset.Length());
    }
    EXPECT_LE(farthest, PetCharactor::kWanderRadius);
    EXPECT_GT(farthest, PetCharactor::kWanderRadius * 0.8f) << "the points reach out to the edge";
}

}  // namespace
}  // namespace survivor_test
