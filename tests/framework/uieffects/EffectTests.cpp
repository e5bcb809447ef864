/*
 * Checks when a UI effect starts, holds and stops, and what it sets up on its objects. The fixture
 * builds an inactive effect root with one fake part under it; tests set the part's length, call
 * Play and step the engine. The fake counts its own time down, and the effect ends either with its
 * parts or at a fixed lifetime, switching its root off.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/uieffects/Qir_AUIEffect.h"
#include "framework/uieffects/Qir_IEffectPart.h"
#include "framework/uieffects/Qir_UIEffectRenderSort.h"

namespace {

using framework::Qir_AUIEffect;

// A particle emitter stand-in: alive for a set time after it plays, or for ever.
class FakePart final : public engine::Component, public framework::Qir_IEffectPart {
public:
    void PlayPart() override {
        playing = true;
        left = seconds;
        ++plays;
    }
    void PausePart() override { playing = false; }
    void StopPart() override {
        playing = false;
        left = 0.0f;
        ++stops;
    }
    // Does not look at the playing flag: a paused part with time left still counts as alive.
    bool IsPartAlive() const override { return looping || left > 0.0f; }

    float seconds = 0.0f;
    bool looping = false;
    bool playing = false;
    float left = 0.0f;
    int plays = 0;
    int stops = 0;

protected:
    void Update() override {
        // Time runs down only while playing and may go below zero; IsPartAlive looks at nothing
        // but the sign.
        if (playing) left -= time().deltaTime();
    }
};

class EffectTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    EffectTest() {
        // Names layer 5 first, because an effect puts its objects on the layer that carries this
        // name.
        engine::PhysicsWorld::Of(m_engine).layers().SetLayerName(kUiLayer, Qir_AUIEffect::kUiLayerName);
        root = &m_engine.scene().CreateGameObject("effect");
        root->SetActive(false);
        part = m_engine.scene().CreateGameObject("sparks", &root->transform()).AddComponent<FakePart>();
        effect = root->AddComponent<Qir_AUIEffect>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine.Step(kFrame);
    }

    static constexpr int kUiLayer = 5;
    engine::Engine m_engine;
    engine::GameObject* root = nullptr;
    FakePart* part = nullptr;
    Qir_AUIEffect* effect = nullptr;
};

TEST_F(EffectTest, AFixedLifetimeStopsTheEffectEvenWithLiveParts) {
    part->looping = true;
    effect->SetLifeTimeMax(2.0f);
    effect->Play();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(part->plays, 1);
    // The 2 s lifetime is 20 frames of 0.1 s: after 19 it still plays, and the 20th stops it.
    Step(19);
    EXPECT_TRUE(effect->IsPlaying());
    Step();
    EXPECT_FALSE(effect->IsPlaying()) << "stopped in the frame its timer reached 2 s";
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(part->stops, 1);
}

TEST_F(EffectTest, WithoutALifetimeItStopsWhenThePartsAreDoneAndALoopNeverIs) {
    part->seconds = 0.5f;
    effect->Play();
    // 0.5 s of life is five frames, so the part is alive after three and spent after seven.
    Step(3);
    EXPECT_TRUE(effect->IsPlaying());
    Step(4);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(root->activeSelf());

    part->looping = true;
    effect->Play();
    Step(100);
    EXPECT_TRUE(effect->IsPlaying());
    // The check goes off before the loop ends: the part's time ran far below zero in those 100
    // frames, so it is dead as soon as looping is cleared.
    effect->SetCheckDisable(false);
    part->looping = false;
    Step(10);
    EXPECT_TRUE(effect->IsPlaying()) << "with the check off it plays until stopped";
}

TEST_F(EffectTest, PausingHoldsItAndDisablingStopsIt) {
    part->seconds = 0.3f;
    effect->SetLifeTimeMax(1.0f);
    effect->Play();
    effect->Pause();
    EXPECT_FALSE(part->playing);
    // Two seconds pass, longer than both the part's 0.3 s and the 1 s lifetime, so neither may end
    // a paused effect.
    Step(20);
    EXPECT_TRUE(root->activeSelf()) << "a paused effect waits where it is";
    effect->Play();
    root->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(part->stops, 1);
}

TEST_F(EffectTest, CreationPutsTheSubtreeOnTheUiLayerAndItsRenderersInOrder) {
    engine::GameObject& other = m_engine.scene().CreateGameObject("other");
    other.SetActive(false);
    auto* renderer =
        m_engine.scene().CreateGameObject("glow", &other.transform()).AddComponent<engine::SpriteRenderer>();
    auto* sorted = other.AddComponent<Qir_AUIEffect>();
    // The settings go in while the object is inactive; activating it applies them to the renderer
    // on the child, with no call to Play.
    sorted->SetUseRenderInfo(true);
    sorted->SetRenderInfo({.sortingOrder = 42});
    other.SetActive(true);
    EXPECT_EQ(renderer->sortingOrder(), 42);
    EXPECT_EQ(renderer->gameObject().layer(), kUiLayer);
}

TEST(EffectRenderSort, TheOrderIsTheSpriteRenderersOrNothing) {
    engine::Engine engine;
    engine::CapturingLogSink quiet;
    engine::GameObject& bare = engine.scene().CreateGameObject("bare");
    auto* none = bare.AddComponent<framework::Qir_UIEffectRenderSort>();
    // Without a SpriteRenderer the order has nowhere to go, so it is dropped and reads back as 0.
    none->SetSortingOrder(9);
    EXPECT_EQ(none->sortingOrder(), 0);
    engine::GameObject& drawn = engine.scene().CreateGameObject("drawn");
    auto* renderer = drawn.AddComponent<engine::SpriteRenderer>();
    auto* sort = drawn.AddComponent<framework::Qir_UIEffectRenderSort>();
    sort->SetSortingOrder(12);
    EXPECT_EQ(renderer->sortingOrder(), 12);
    EXPECT_EQ(sort->sortingOrder(), 12);
}

}  // namespace
