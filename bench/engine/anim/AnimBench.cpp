/*
 * Times the animation code in two ways: whole engine steps over a crowd of animated objects, and
 * the reading of a clip library from JSON. The two step benchmarks share one small character
 * library and a resolver that answers every sprite lookup with the same picture, so no atlas has
 * to be loaded. Objects and their clips are set up before the timed loop, which then only steps
 * the engine by a sixtieth of a second.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSprites.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Engine;

constexpr double kFrame = 1.0 / 60.0;
// About what a crowded match animates: characters, pets and pooled effects.
constexpr int kCharacterCount = 200;
constexpr int kLibraryClipCount = 40;

// A character with the clips every look has; "attack" is one-shot with a hit event.
constexpr const char* kCharacter =
    R"({"formatVersion": 1, "atlas": "道具", "skins": ["Survivor1", "Survivor2"],
  "clips": [
    {"name": "idle", "fps": 6, "loop": true, "frames": [{"prefix": "Survivor1_idle_", "count": 4}]},
    {"name": "run", "fps": 12, "loop": true, "frames": [{"prefix": "Survivor1_run_", "count": 6}]},
    {"name": "attack", "fps": 12, "frames": [{"prefix": "Survivor1_attack_", "count": 5}],
     "events": [{"frame": 3, "name": "hit"}]}]})";

std::shared_ptr<const engine::AnimationLibrary> Character() {
    return engine::AnimationLibrary::FromJson("Anim/Survivor1", kCharacter);
}

// Every frame has a picture, as with loaded atlases.
void GivePictures(Engine& engine) {
    // The resolver captures the shared pointer by value, so the one empty sprite outlives this
    // function.
    auto sprite = std::make_shared<engine::Sprite>();
    engine::AnimationSprites::For(engine).SetResolver([sprite](const engine::SpriteRef&) { return sprite; });
}

void BM_EngineStep_FrameAnimators(benchmark::State& state) {
    Engine engine;
    GivePictures(engine);
    auto library = Character();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine.scene().CreateGameObject("ghost");
        object.AddComponent<engine::SpriteRenderer>();
        auto* animator = object.AddComponent<engine::FrameAnimator>();
        animator->SetLibrary(library);
        // Alternating clips mixes frame rates: with 200 objects, 100 run at 12 frames a second and
        // 100 idle at 6.
        animator->Play(i % 2 == 0 ? "run" : "idle");
    }
    for (auto _ : state) engine.Step(kFrame);
    // Counts one item per animator per step, so the reported rate is per animator and stays
    // comparable if the count changes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep_FrameAnimators)->Arg(kCharacterCount)->Unit(benchmark::kMicrosecond);

// Attacks queued back to back, so completions, ends and starts happen all the time.
void BM_EngineStep_SkeletonAnimations(benchmark::State& state) {
    Engine engine;
    GivePictures(engine);
    auto library = Character();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine.scene().CreateGameObject("survivor");
        object.AddComponent<engine::SpriteRenderer>();
        auto* skeleton = object.AddComponent<engine::SkeletonAnimation>();
        skeleton->SetLibrary(library);
        skeleton->skeleton().SetSkin(i % 2 == 0 ? "Survivor1" : "Survivor2");
        engine::AnimationState& animation = skeleton->animationState();
        animation.SetAnimation(0, "run", true);
        // The looping "run" on track 0 may complete too, so the name check lets only attacks queue
        // a successor. The new attack goes on the track of the one that completed, which keeps
        // track 1 supplied for as long as the benchmark runs.
        animation.onComplete().Subscribe(*skeleton, [&animation](engine::TrackEntry& entry) {
            if (entry.animationName() == "attack")
                animation.AddAnimation(entry.trackIndex(), "attack", false, 0.0f);
        });
        animation.SetAnimation(1, "attack", false);
        // Two attacks are queued at the start, so one is already waiting when the first completes
        // and the handler adds the next behind it.
        animation.AddAnimation(1, "attack", false, 0.0f);
    }
    for (auto _ : state) engine.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep_SkeletonAnimations)->Arg(kCharacterCount)->Unit(benchmark::kMicrosecond);

void BM_ReadLibrary(benchmark::State& state) {
    std::string json = R"({"formatVersion": 1, "atlas": "道具", "clips": [)";
    for (int i = 0; i < kLibraryClipCount; ++i) {
        // The comma goes before every clip but the first, since JSON allows none after the last.
        if (i > 0) json += ", ";
        const std::string name = "clip" + std::to_string(i);
        json += R"({"name": ")" + name + R"(", "fps": 12, "frames": [{"prefix": "Look_)" + name +
                R"(_", "count": 8}], "events": [{"frame": 4, "name": "hit"}]})";
    }
    json += "]}";
    // The text is built once above, so only parsing and building the library are timed.
    for (auto _ : state) benchmark::DoNotOptimize(engine::AnimationLibrary::FromJson("Anim/Big", json));
}
BENCHMARK(BM_ReadLibrary)->Unit(benchmark::kMicrosecond);

}  // namespace
