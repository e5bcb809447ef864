/*
 * Copies a live object tree with Instantiator::Clone and compares the copy with its original.
 * SetUp builds that tree so that one clone meets references into the tree, references out of it, a
 * null and a component the registry does not know. The tests then check fields, references, hook
 * order and object counts. The hook log is static and outlives a single test, so it is emptied
 * before anything is expected of it.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "TestComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiator.h"

namespace engine::test {
namespace {

// Lives in this file's unnamed namespace, so the shared RegisterTestComponents cannot know it and
// it stays out of the registry.
class Unregistered final : public Component {};

// A live tree built by hand: Dialog (Panel) with Body (Body, Unregistered) and
// Buttons/OkButton, plus an object outside it that the panel also points at.
class CloneTest : public ResourceFixture {
protected:
    void SetUp() override {
        HookRecorder::HookLog().clear();
        m_outside = &scene().CreateGameObject("Outside");
        m_outsideBody = m_outside->AddComponent<Body>();
        m_dialog = &scene().CreateGameObject("Dialog");
        m_dialog->SetLayer(5);
        m_dialog->transform().SetLocalPosition({3, 4, 0});
        GameObject& body = scene().CreateGameObject("Body", &m_dialog->transform());
        m_body = body.AddComponent<Body>();
        m_body->m_weight = 7;
        m_unregistered = body.AddComponent<Unregistered>();
        GameObject& buttons = scene().CreateGameObject("Buttons", &m_dialog->transform());
        // Makes the copy's own active flag checkable, and leaves OkButton under an inactive
        // parent.
        buttons.SetActive(false);
        m_ok = &scene().CreateGameObject("OkButton", &buttons.transform());
        m_panel = m_dialog->AddComponent<Panel>();
        m_panel->m_okButton = m_ok;
        m_panel->m_body = m_body;
        m_panel->m_anyOnBody = m_unregistered;
        // One slot for each case of remapping: inside the tree, outside it, and null.
        m_panel->m_buttons = {m_ok, m_outside, nullptr};
        m_panel->m_bodies = {m_body, m_outsideBody};
        // Differs from the enabled state that the hook test needs, so a copy that ignored the flag
        // would be noticed.
        m_panel->SetEnabled(false);
        // Drops whatever hooks ran while the tree was being built.
        HookRecorder::HookLog().clear();
    }

    // Without a parent the copy lands at the root of the scene. The registry decides which
    // components can be copied.
    InstantiateDef Def(Transform* parent = nullptr) { return {parent, &m_registry}; }

    // These are plain pointers into the scene, which owns the objects; the fixture frees none of
    // them.
    GameObject* m_outside = nullptr;
    Body* m_outsideBody = nullptr;
    GameObject* m_dialog = nullptr;
    Body* m_body = nullptr;
    Unregistered* m_unregistered = nullptr;
    GameObject* m_ok = nullptr;
    Panel* m_panel = nullptr;
};

TEST_F(CloneTest, CopiesTheTreeWithItsFieldsAndRemapsReferencesInsideIt) {
    GameObject* copy = Instantiator::Clone(*m_dialog, Def());
    ASSERT_NE(copy, nullptr);
    // Only the root gets the suffix; the children keep their names, so the paths below still find
    // them.
    EXPECT_EQ(copy->name(), "Dialog(Clone)");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(3, 4, 0));
    GameObject& okCopy = copy->transform().Find("Buttons/OkButton")->gameObject();
    EXPECT_FALSE(copy->transform().Find("Buttons")->gameObject().activeSelf());
    Body* bodyCopy = copy->transform().Find("Body")->gameObject().GetComponent<Body>();
    ASSERT_NE(bodyCopy, nullptr);
    EXPECT_NE(bodyCopy, m_body);
    EXPECT_EQ(bodyCopy->m_weight, 7);

    auto* panel = copy->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->enabled());
    EXPECT_EQ(panel->m_okButton.Get(), &okCopy);
    EXPECT_EQ(panel->m_body.Get(), bodyCopy);
    // List entries keep their positions: the inner one now points at the copy, the outer one at
    // the same object as before, and the null stays null.
    EXPECT_EQ(panel->m_buttons[0].Get(), &okCopy);
    EXPECT_EQ(panel->m_buttons[1].Get(), m_outside);
    EXPECT_TRUE(panel->m_buttons[2].IsNull());
    EXPECT_EQ(panel->m_bodies[0].Get(), bodyCopy);
    EXPECT_EQ(panel->m_bodies[1].Get(), m_outsideBody);

    // The original is untouched.
    EXPECT_EQ(m_panel->m_okButton.Get(), m_ok);
    EXPECT_EQ(m_panel->m_body.Get(), m_body);
}

TEST_F(CloneTest, LeavesOutUnregisteredComponentsAndEmptiesReferencesToThem) {
    GameObject* copy = Instantiator::Clone(*m_dialog, Def());
    EXPECT_EQ(copy->transform().Find("Body")->gameObject().GetComponent<Unregistered>(), nullptr);
    // The component it pointed at has no counterpart in the copy. Keeping the old pointer would
    // tie the copy to the original's Body object.
    EXPECT_TRUE(copy->GetComponent<Panel>()->m_anyOnBody.IsNull());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning,
                               "Clone of 'Body': engine::test::(anonymous namespace)::Unregistered "
                               "is not registered and was left out"));
}

TEST_F(CloneTest, HooksOfTheCopyRunOnceItIsCompleteInHierarchyOrder) {
    m_panel->SetEnabled(true);
    // Enabling the original's panel can log a hook of its own, which must not mix with those of
    // the copy.
    HookRecorder::HookLog().clear();
    GameObject* copy = Instantiator::Clone(*m_dialog, Def());
    // A component gets Awake and then OnEnable before the next one starts, and the parent comes
    // before its child.
    EXPECT_EQ(HookRecorder::HookLog(),
              (std::vector<std::string>{"Awake Dialog(Clone)", "OnEnable Dialog(Clone)", "Awake Body",
                                        "OnEnable Body"}));
    // The panel noted this during Awake, so references must be filled in before the first hook
    // runs.
    EXPECT_TRUE(copy->GetComponent<Panel>()->m_sawReferencesInAwake);
}

TEST_F(CloneTest, ACopyPlacedInsideItsOriginalCopiesTheOriginalOnly) {
    const size_t before = scene().ObjectCount();
    GameObject* copy = Instantiator::Clone(*m_dialog, Def(&m_dialog->transform()));
    EXPECT_EQ(copy->transform().parent(), &m_dialog->transform());
    // Dialog, Body, Buttons and OkButton make four. Had the walk also entered the new copy, which
    // hangs under the original, there would be more.
    EXPECT_EQ(scene().ObjectCount(), before + 4);
    EXPECT_EQ(copy->transform().childCount(), 2u);
}

TEST_F(CloneTest, ADestroyedOriginalGivesNothing) {
    scene().Destroy(*m_dialog);
    // No frame passes after Destroy. The object's memory must still be there for Clone to see that
    // it is destroyed and answer null.
    EXPECT_EQ(Instantiator::Clone(*m_dialog, Def()), nullptr);
}

}  // namespace
}  // namespace engine::test
