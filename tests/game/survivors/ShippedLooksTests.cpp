/*
 * Walks through the configured survivor looks and pets and checks that each one loads its
 * animations and displays a picture of its own. The ids come from ConfigController, so a newly
 * configured look or pet is covered without a change here. Each entry is spawned, run for one
 * frame and examined down to the name of its sprite; at the end the log is searched for complaints
 * about animations.
 */
#include <gtest/gtest.h>

#include <string>

#include "SurvivorTest.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CharactorConfig.h"
#include "game/data/ConfigController.h"
#include "game/data/MetaConfigs.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/PetCharactor.h"

namespace survivor_test {
namespace {

class ShippedLooksTest : public SurvivorTest {
protected:
    // Looks for pieces of text in the whole log, as errors and as warnings. It is called after the
    // loop so that one call covers every look spawned before it; rewording these messages in the
    // engine would leave it with nothing to find.
    void ExpectNoAnimationMistakes() const {
        for (const char* mistake :
             {"no clip", "no usable animation library", "no skin", "no look template"}) {
            EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, mistake)) << mistake;
            EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Warning, mistake)) << mistake;
        }
    }
};

TEST_F(ShippedLooksTest, EverySurvivorLookWearsItsOwnSkinAndShowsPictures) {
    const auto& looks = hushvale::ConfigController::Instance()->GetAllCharactors();
    ASSERT_FALSE(looks.empty());
    for (const hushvale::CharactorConfig& look : looks) {
        SCOPED_TRACE(look.animator);
        // Only the look changes from round to round; the character id keeps its default of 1. The
        // survivors stay in the scene and stand on the same spot.
        hushvale::AICharactor& survivor = SpawnComputer({0.0f, 0.0f}, look.ID);
        survivor.PlayRun();
        // The frame lets the animation put a picture of the run on the renderer, whose name is
        // examined below.
        Frames(1);
        auto* skeleton = survivor.gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_NE(skeleton->library(), nullptr);
        EXPECT_NE(skeleton->library()->Find("idle"), nullptr);
        EXPECT_NE(skeleton->library()->Find("run"), nullptr);
        EXPECT_EQ(skeleton->skeleton().skin(), "Survivor" + std::to_string(look.ID));
        const auto* picture = skeleton->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->sprite());
        // rfind with position 0 matches only at the start, so this asks for a prefix. With "_run_"
        // included, "Survivor1_run_" cannot be mistaken for a picture of Survivor12, and a picture
        // left from idling fails too.
        EXPECT_EQ(picture->sprite()->name.rfind("Survivor" + std::to_string(look.ID) + "_run_", 0), 0u)
            << picture->sprite()->name;
    }
    ExpectNoAnimationMistakes();
}

TEST_F(ShippedLooksTest, EveryPetShowsItsOwnIdle) {
    engine::GameObject& owner = scene().CreateGameObject("Owner");
    const auto& pets = hushvale::ConfigController::Instance()->GetAllPetConfig();
    ASSERT_FALSE(pets.empty());
    for (const hushvale::SinglePetConfig& config : pets) {
        SCOPED_TRACE(config.animator);
        hushvale::PetCharactor* pet = hushvale::PetCharactor::Create(config.petId, owner.transform());
        ASSERT_NE(pet, nullptr);
        Frames(1);
        const auto* animator = pet->gameObject().GetComponentInChildren<engine::FrameAnimator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->library(), nullptr);
        // Looks up the state being played, so a pet whose state name has no clip in its library
        // fails here.
        EXPECT_NE(animator->library()->Find(animator->currentStateName()), nullptr)
            << animator->currentStateName();
        const auto* picture = animator->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite());
        EXPECT_EQ(picture->sprite()->name.rfind("Pet" + std::to_string(config.petId) + "_idle_", 0), 0u);
    }
    ExpectNoAnimationMistakes();
}

}  // namespace
}  // namespace survivor_test
