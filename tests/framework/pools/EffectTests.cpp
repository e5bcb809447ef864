/*
 * Checks particle systems, the effects that play them and the pooled effects that return
 * themselves. An effect plays the systems on its children and stops when its lifetime runs out or,
 * without one, when the particles have died out. A pooled effect then goes back to its pool, and
 * if it was deactivated from outside it does so a frame later. Time advances through Step in
 * frames of 1/8 s, so the expected moments are counted in whole frames.
 */
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "engine/render/Camera.h"
#include "framework/pools/ParticleSystem.h"
#include "framework/pools/QirEffect.h"
#include "framework/pools/QirPoolEffect.h"
#include "framework/pools/QirPoolMgr.h"

namespace framework::test {
namespace {

// One second of particles: half a second of emission, half a second of lifetime.
constexpr float kBurstSeconds = 0.5f;
// 0.5 s of emission and 0.5 s of lifetime make 1 s, which is 8 frames of 1/8 s.
constexpr int kFramesToDieOut = 8;

constexpr const char* kSparkPath = "Effects/Spark";
// The particles sit on a child and last as long as those of MakeEffect. The two counts on the root
// component are what the pool takes over as its own settings, checked in the first pool test.
constexpr const char* kSpark = R"({"formatVersion": 1, "root": {"name": "Spark",
    "components": [{"type": "QirPoolEffect", "fields": {"preInitCount": 1, "maxCount": 2}}],
    "children": [{"name": "Burst",
        "components": [{"type": "ParticleSystem", "fields": {"duration": 0.5, "startLifetime": 0.5}}]}]}})";

// Counts the play and stop hooks, so a test can tell a single stop from a repeated one.
class RecordingEffect final : public QirEffect {
public:
    int plays = 0;
    int stops = 0;

protected:
    void OnPlay() override { ++plays; }
    void OnStop() override { ++stops; }
};

class EffectTest : public PoolFixture {
protected:
    // The systems come first, so the effect finds them when it wakes.
    RecordingEffect& MakeEffect(bool loop, float lifeTimeMax = QirEffect::kNoLifetime) {
        engine::GameObject& root = scene().CreateGameObject("Effect");
        for (const char* name : {"Burst", "Smoke"}) {
            // Each effect gets two systems, so playing, stopping and colouring have to reach more
            // than the first one found.
            auto* system = scene().CreateGameObject(name, &root.transform()).AddComponent<ParticleSystem>();
            system->SetDuration(kBurstSeconds);
            system->SetStartLifetime(kBurstSeconds);
            system->SetLoop(loop);
        }
        auto& effect = *root.AddComponent<RecordingEffect>();
        effect.SetLifeTimeMax(lifeTimeMax);
        return effect;
    }
    // Relies on a child called Burst that carries a system, as MakeEffect builds it; the result of
    // Find is not checked.
    static ParticleSystem& Burst(QirEffect& effect) {
        return *effect.transform().Find("Burst")->gameObject().GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectTest, AParticleSystemPlaysItsDurationAndLifetimeThenStopsByItself) {
    auto* system = scene().CreateGameObject("Burst").AddComponent<ParticleSystem>();
    system->SetDuration(kBurstSeconds);
    system->SetStartLifetime(kBurstSeconds);
    system->Play();
    // Seven frames are 0.875 s: emission ended at 0.5 s, but the last particles still live, so the
    // system counts as alive. The eighth frame reaches 1 s.
    Step(kFramesToDieOut - 1);
    EXPECT_TRUE(system->IsAlive());
    Step();
    EXPECT_TRUE(system->isStopped());

    system->SetLoop(true);
    system->Play();
    // Three times the span after which the same system stopped by itself when it was not looping.
    Step(3 * kFramesToDieOut);
    EXPECT_TRUE(system->isPlaying()) << "a looping system never dies out";
}

TEST_F(EffectTest, APausedSystemKeepsItsTimeAndAnInactiveOneIsStopped) {
    auto* system = scene().CreateGameObject("Burst").AddComponent<ParticleSystem>();
    system->Play();
    Step(2);
    system->Pause();
    const float paused = system->elapsedTime();
    Step(kFramesToDieOut);
    EXPECT_TRUE(system->IsAlive());
    // Compared exactly, as a paused system must add no time at all.
    EXPECT_EQ(system->elapsedTime(), paused);

    system->gameObject().SetActive(false);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->isStopped()) << "an inactive system does not play";
}

TEST_F(EffectTest, AnEffectWithALifetimeStopsInTheFrameItsTimerReachesIt) {
    // Looping particles never run out, so the 2 s lifetime is the one thing that can end this
    // effect.
    RecordingEffect& effect = MakeEffect(true, 2.0f);
    effect.Play();
    EXPECT_EQ(effect.plays, 1);
    // 15 frames make 1.875 s, just short of the lifetime.
    Step(15);
    EXPECT_TRUE(effect.IsPlaying());
    Step();
    EXPECT_FALSE(effect.IsPlaying()) << "16 frames of 1/8 s make 2 s, looping particles or not";
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_TRUE(Burst(effect).isStopped());
    EXPECT_EQ(effect.stops, 1);
}

TEST_F(EffectTest, WithoutALifetimeAnEffectStopsWhenItsParticlesDieOut) {
    RecordingEffect& oneShot = MakeEffect(false);
    RecordingEffect& looping = MakeEffect(true);
    oneShot.Play();
    looping.Play();
    Step(kFramesToDieOut - 1);
    EXPECT_TRUE(oneShot.IsPlaying());
    // The eighth frame ends the particles; the ninth gives the effect time to notice, whether it
    // updates before or after its systems.
    Step(2);
    EXPECT_FALSE(oneShot.IsPlaying());
    EXPECT_EQ(oneShot.stops, 1);
    Step(3 * kFramesToDieOut);
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(EffectTest, APausedEffectNeitherAgesNorStops) {
    // The lifetime is 8 frames and the particles last as long. Two frames are used before the
    // pause, and the 24 that follow would pass both limits if time still counted.
    RecordingEffect& effect = MakeEffect(false, 1.0f);
    effect.Play();
    Step(2);
    effect.Pause();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Burst(effect).isPaused());
    Step(3 * kFramesToDieOut);
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_EQ(effect.stops, 0);
}

TEST_F(EffectTest, DisablingAPlayingEffectStopsIt) {
    RecordingEffect& effect = MakeEffect(true);
    effect.Play();
    Step();
    // The stop is checked without another frame, so it has to happen inside the deactivation.
    effect.gameObject().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.stops, 1);
    EXPECT_FALSE(Burst(effect).IsAlive());
}

TEST_F(EffectTest, SetColorColoursEverySystem) {
    RecordingEffect& effect = MakeEffect(false);
    const engine::Color ember(1.0f, 0.5f, 0.0f);
    effect.SetColor(ember);
    for (const char* name : {"Burst", "Smoke"})
        EXPECT_EQ(effect.transform().Find(name)->gameObject().GetComponent<ParticleSystem>()->startColor(),
                  ember);
}

TEST_F(EffectTest, ABillboardTakesTheMainCamerasRotation) {
    engine::GameObject& camera = scene().CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    // The effect itself is never turned, so the 30 degrees read at the end come from the camera.
    camera.transform().SetEulerAngles({0, 0, 30});
    RecordingEffect& effect = MakeEffect(true);
    effect.SetBillboard(true);
    Step();
    EXPECT_FLOAT_EQ(effect.transform().eulerAngles().z, 30.0f);
}

class PoolEffectTest : public PoolFixture {
protected:
    // The template has to be in place before a test first asks the manager for this path.
    PoolEffectTest() : m_level(scene().CreateGameObject("level")) { WriteTemplate(kSparkPath, kSpark); }

    QirPoolEffect& TakeOutAndPlay() {
        auto* effect = dynamic_cast<QirPoolEffect*>(mgr().TakeOut(kSparkPath));
        EXPECT_NE(effect, nullptr);
        // Moved out of the pool's parent, so that a later change of parent shows whether the
        // effect went back.
        effect->transform().SetParent(&m_level.transform());
        effect->Play();
        return *effect;
    }
    QirPoolMgr& mgr() { return *QirPoolMgr::Instance(); }
    // The tests call this after their first take-out, when the pool for the path exists.
    QirPoolMgr::Pool& pool() { return *mgr().GetPool(QirPoolMgr::GeneratePoolId(kSparkPath)); }

    engine::GameObject& m_level;
};

TEST_F(PoolEffectTest, AnEffectGoesBackToItsPoolWhenItsParticlesStop) {
    QirPoolEffect& effect = TakeOutAndPlay();
    EXPECT_EQ(pool().increaseCount(), 1) << "the template's pool counts";
    EXPECT_EQ(pool().maxCount(), 2);
    // Eight frames let the particles die out; the two extra ones leave room for the effect to
    // notice and for the return to the pool.
    Step(kFramesToDieOut + 2);

    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(effect.transform().parent(), &pool().idleParent()->transform());
    EXPECT_EQ(pool().IdleCount(), 1);
    EXPECT_EQ(pool().UsingCount(), 0);
    EXPECT_FALSE(effect.poolContext()->putback);
    // One effect is idle, so the next take-out must reuse it instead of making another clone.
    EXPECT_EQ(&TakeOutAndPlay(), &effect);
}

TEST_F(PoolEffectTest, AnEffectDeactivatedWhilePlayingGoesBackAtTheNextFrame) {
    QirPoolEffect& effect = TakeOutAndPlay();
    Step();
    effect.gameObject().SetActive(false);
    EXPECT_EQ(effect.transform().parent(), &m_level.transform()) << "not moved inside its own deactivation";
    Step();
    EXPECT_EQ(effect.transform().parent(), &pool().idleParent()->transform());
    EXPECT_EQ(pool().IdleCount(), 1);
}

TEST_F(PoolEffectTest, AnEffectPlayedAgainBeforeTheNextFrameStaysOut) {
    QirPoolEffect& effect = TakeOutAndPlay();
    effect.gameObject().SetActive(false);
    // Playing again has to cancel the return that the deactivation set up; the next frame would
    // otherwise carry it out and pull a running effect from the level.
    effect.Play();
    Step();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.transform().parent(), &m_level.transform());
    EXPECT_EQ(pool().UsingCount(), 1);
}

TEST_F(PoolEffectTest, AnEffectDestroyedWhilePlayingIsDroppedFromItsPool) {
    QirPoolEffect& direct = TakeOutAndPlay();
    // With this second effect the pool is at its maximum of 2. One is destroyed directly and the
    // other through its parent, and both must leave the count.
    TakeOutAndPlay();
    Step();
    scene().Destroy(direct.gameObject());
    scene().Destroy(m_level);
    Step(2);
    EXPECT_EQ(pool().Count(), 0);
    EXPECT_EQ(pool().idleParent()->transform().childCount(), 0u);
    // Taken from the manager directly, since TakeOutAndPlay would attach the effect to the level
    // that was just destroyed.
    EXPECT_NE(mgr().TakeOut(kSparkPath), nullptr) << "the maximum has room again";
}

}  // namespace
}  // namespace framework::test
