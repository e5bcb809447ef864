/*
 * Checks animation components that are built from template files instead of by code. A test writes
 * JSON into a temporary resource root, Resources loads the template, the Instantiator builds it
 * into the scene, and the components fetch their libraries by path from the same root. The tests
 * then step frames and read the animator, the skeleton and the sprite names on show. Libraries
 * have to be on disk before the template is instantiated, or the components report them as
 * unusable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AnimFixture.h"
#include "engine/anim/AnimComponentTypes.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/TempDirectory.h"

namespace engine::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Both clips last half a second, 4 frames at 8 per second. The attack leaves out "loop" and so
// plays once.
constexpr const char* kGhostLibrary = R"({"formatVersion": 1, "atlas": "道具", "clips": [
    {"name": "Ghost1", "fps": 8, "loop": true, "frames": [{"prefix": "Ghost1_idle_", "count": 4}]},
    {"name": "Ghost1attack", "fps": 8, "frames": [{"prefix": "Ghost1_attack_", "count": 4}]}]})";

// The frames are named for Survivor1 only, yet a second skin is listed: with "Survivor2" chosen,
// the skeleton shows Survivor2_run_1 where the clip says Survivor1_run_1. Five frames at 10 per
// second last half a second.
constexpr const char* kSurvivorLibrary =
    R"({"formatVersion": 1, "atlas": "道具", "skins": ["Survivor1", "Survivor2"],
    "clips": [{"name": "run", "fps": 10, "loop": true, "frames": [{"prefix": "Survivor1_run_", "count": 5}]}]})";

// Both components as a template names them, the skeleton on a child.
constexpr const char* kCharacterTemplate = R"({"formatVersion": 1, "root": {
    "name": "Ghost1",
    "components": [
        {"type": "SpriteRenderer"},
        {"type": "FrameAnimator", "fields": {"library": "Anim/Ghost1", "state": "Ghost1", "speed": 2}}],
    "children": [{
        "name": "Pet",
        "components": [
            {"type": "SpriteRenderer"},
            {"type": "SkeletonAnimation", "fields": {"library": "Anim/Survivor", "animation": "run", "loop": true,
                                                     "timeScale": 0.5, "skin": "Survivor2"}}]}]}})";

// A resource root of its own, and a registry with the animation components.
class AnimTemplateTest : public AnimFixture {
protected:
    // The registry has to know each component type a template names, SpriteRenderer included, and
    // the resources are given a pointer to it. The service belongs to the engine; m_resources only
    // refers to it.
    AnimTemplateTest() {
        AnimComponentTypes::Register(m_registry);
        m_registry.Register<SpriteRenderer>("SpriteRenderer");
        ResourcesDef def;
        def.root.folder = m_root.Path().string();
        def.registry = &m_registry;
        m_resources = &m_engine.AddService<Resources>(m_engine, def);
    }

    // Takes the path as Resources knows it, without folder or extension: "Anim/Ghost1" becomes
    // Anim/Ghost1.json under the root, with the folder made on demand.
    void Write(const std::string& path, std::string_view text) {
        const std::filesystem::path file = m_root.File(path + ".json");
        std::filesystem::create_directories(file.parent_path());
        WriteBytes(file, text);
    }
    // Gives null when the template does not load, so callers assert on the result before using it.
    GameObject* Instantiate(const std::string& path, std::string_view json) {
        Write(path, json);
        auto source = m_resources->Load<Template>(path);
        return source ? Instantiator::Instantiate(*source, m_engine.scene()) : nullptr;
    }

    TempDirectory m_root;
    ComponentRegistry m_registry;
    Resources* m_resources = nullptr;
};

TEST_F(AnimTemplateTest, TemplateFieldsChooseTheLibraryAndWhatPlaysFirst) {
    Write("Anim/Ghost1", kGhostLibrary);
    Write("Anim/Survivor", kSurvivorLibrary);
    GameObject* ghost = Instantiate("CharactorPrefab/Ghost1", kCharacterTemplate);
    ASSERT_NE(ghost, nullptr);
    auto* animator = ghost->GetComponent<FrameAnimator>();
    auto* skeleton = ghost->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(skeleton, nullptr);

    EXPECT_TRUE(animator->IsName("Ghost1"));
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    const TrackEntry* run = skeleton->animationState().GetCurrent(0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->animationName(), "run");
    EXPECT_TRUE(run->loop());
    EXPECT_FLOAT_EQ(skeleton->animationState().timeScale(), 0.5f);
    EXPECT_EQ(skeleton->skeleton().skin(), "Survivor2");

    // At speed 2 the quarter second is half a second of clip, one whole pass of Ghost1, so it is
    // back on frame 0 with a normalized time of 1. At time scale 0.5 the skeleton has run 0.125 s,
    // which at 10 per second is 1.25 frames: frame 1, in the chosen skin.
    Frames(15, kFrame);  // a quarter of a second
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
    EXPECT_EQ(Shown(*ghost), "Ghost1_idle_0");
    EXPECT_EQ(Shown(skeleton->gameObject()), "Survivor2_run_1");
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

// A look is made under a hidden character and told what to play before it ever wakes.
TEST_F(AnimTemplateTest, ClipsAskedForBeforeTheWakeComeFromTheTemplatesLibrary) {
    Write("Anim/Ghost1", kGhostLibrary);
    Write("Anim/Survivor", kSurvivorLibrary);
    std::string hidden = kCharacterTemplate;
    // The 17 characters replaced are the root's name entry with its comma. An inactive root keeps
    // the components from waking until SetActive below.
    hidden.replace(hidden.find("\"name\": \"Ghost1\","), 17, "\"name\": \"Ghost1\", \"active\": false,");
    GameObject* ghost = Instantiate("CharactorPrefab/Ghost1", hidden);
    ASSERT_NE(ghost, nullptr);
    auto* animator = ghost->GetComponent<FrameAnimator>();
    // The argument lets the search include inactive objects; the whole character is hidden at this
    // point.
    auto* skeleton = ghost->GetComponentInChildren<SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);

    animator->Play("Ghost1attack");
    // Not looping is the opposite of the template's "loop": true, which makes it visible if the
    // wake were to put the template's animation back.
    skeleton->animationState().SetAnimation(0, "run", false);
    ghost->SetActive(true);
    EXPECT_TRUE(animator->IsName("Ghost1attack"));
    const TrackEntry* run = skeleton->animationState().GetCurrent(0);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->loop()) << "the wake left the game's choice alone";
    // One frame at speed 2 is 1/30 s of clip, about 0.27 frames, so the attack is still on its
    // first picture.
    Frames(1, kFrame);
    EXPECT_EQ(Shown(*ghost), "Ghost1_attack_0");
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(AnimTemplateTest, LibrariesAreLoadedOnceThroughTheResources) {
    Write("Anim/Ghost1", kGhostLibrary);
    auto first = m_resources->Load<AnimationLibrary>("Anim/Ghost1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Ghost1");
    // Compares pointers, not contents: while the first library is held, a second load must hand
    // out that same object.
    EXPECT_EQ(m_resources->Load<AnimationLibrary>("Anim/Ghost1"), first);
}

TEST_F(AnimTemplateTest, AMalformedLibraryFileIsReportedWithItsPathAndTheAnimatorStillRuns) {
    Write("Anim/Ghost1", "{\"formatVersion\": 1,\n  \"clips\": [,]}");
    GameObject* ghost = Instantiate("CharactorPrefab/Ghost1", kCharacterTemplate);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "Anim/Ghost1: malformed JSON at line 2, column"));
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Error,
                       "FrameAnimator on 'Ghost1(Clone)': no usable animation library at 'Anim/Ghost1'"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error,
                               "SkeletonAnimation on 'Pet': no usable animation library at 'Anim/Survivor'"));
    auto* animator = ghost->GetComponent<FrameAnimator>();
    Frames(1, kFrame);
    // The state is current by name and finished at once, so game code that waits for its end is
    // not held up by a broken file.
    EXPECT_TRUE(animator->IsName("Ghost1"));
    EXPECT_TRUE(animator->IsFinished()) << "its states stand in as empty ones";
}

}  // namespace
}  // namespace engine::test
