/*
 * Checks how references written in a template turn into handles once it is instantiated, and when
 * lifecycle hooks run relative to that. Paths are resolved from the object that holds the
 * component, inside the copy being built, and the target must suit the handle's type. The hook
 * tests rely on HookRecorder's static log, which the fixture empties first so that lines from an
 * earlier test can't upset the exact comparisons.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "TestComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiator.h"

namespace engine::test {
namespace {

// A dialog whose root panel and inner panel point into the tree in every form.
constexpr const char* kDialog = R"({
  "formatVersion": 1,
  "root": {
    "name": "Dialog",
    "components": [{"type": "Panel", "fields": {
      "okButton": "Buttons/OkButton",
      "body": {"path": "Body", "component": "Body"},
      "anyOnBody": "Body",
      "buttons": ["Buttons/OkButton", "Buttons/CancelButton", null],
      "bodies": [{"path": "Body"}, "Buttons/../Body"]
    }}],
    "children": [
      {"name": "Body", "components": [{"type": "Body"}]},
      {"name": "Buttons", "children": [
        {"name": "OkButton"},
        {"name": "CancelButton", "components": [{"type": "Panel", "fields": {
          "okButton": "../OkButton", "body": "../../Body", "anyOnBody": "."}}]}
      ]}
    ]
  }
})";

class TemplateReferenceTest : public ResourceFixture {
protected:
    void SetUp() override { HookRecorder::HookLog().clear(); }
};

TEST_F(TemplateReferenceTest, ResolvesObjectAndComponentReferencesInsideTheCopy) {
    GameObject* dialog = Spawn(kDialog);
    ASSERT_NE(dialog, nullptr);
    GameObject& ok = dialog->transform().Find("Buttons/OkButton")->gameObject();
    GameObject& cancel = dialog->transform().Find("Buttons/CancelButton")->gameObject();
    Body* body = dialog->transform().Find("Body")->gameObject().GetComponent<Body>();

    auto* panel = dialog->GetComponent<Panel>();
    EXPECT_EQ(panel->m_okButton.Get(), &ok);
    EXPECT_EQ(panel->m_body.Get(), body);
    // The path names an object but the handle wants a Component, so the one sitting on that object
    // is taken; Body carries just one.
    EXPECT_EQ(panel->m_anyOnBody.Get(), body);
    ASSERT_EQ(panel->m_buttons.size(), 3u);
    EXPECT_EQ(panel->m_buttons[0].Get(), &ok);
    EXPECT_EQ(panel->m_buttons[1].Get(), &cancel);
    EXPECT_TRUE(panel->m_buttons[2].IsNull());
    ASSERT_EQ(panel->m_bodies.size(), 2u);
    EXPECT_EQ(panel->m_bodies[0].Get(), body);
    // "Buttons/../Body" goes into Buttons and back out, ending at the same Body as the plain path.
    EXPECT_EQ(panel->m_bodies[1].Get(), body);

    auto* inner = cancel.GetComponent<Panel>();
    // CancelButton is two levels below the root: "../OkButton" climbs to Buttons and finds the
    // sibling, "../../Body" climbs to the dialog. "." is the object itself, so as a Component it
    // gives this very Panel.
    EXPECT_EQ(inner->m_okButton.Get(), &ok);
    EXPECT_EQ(inner->m_body.Get(), body);
    EXPECT_EQ(inner->m_anyOnBody.Get(), inner);
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(TemplateReferenceTest, TwoInstancesPointIntoTheirOwnTrees) {
    auto source = LoadTemplate("UI/dialog", kDialog);
    GameObject* first = Instantiator::Instantiate(*source, scene());
    GameObject* second = Instantiator::Instantiate(*source, scene());
    EXPECT_EQ(second->GetComponent<Panel>()->m_okButton.Get(),
              &second->transform().Find("Buttons/OkButton")->gameObject());
    EXPECT_NE(second->GetComponent<Panel>()->m_okButton, first->GetComponent<Panel>()->m_okButton);
}

TEST_F(TemplateReferenceTest, HooksRunInHierarchyOrderWithEveryReferenceAlreadySet) {
    GameObject* dialog = Spawn(kDialog);
    // An object's Awake and OnEnable run together, parent before child. Buttons and OkButton carry
    // no component, so they leave no lines.
    EXPECT_EQ(HookRecorder::HookLog(),
              (std::vector<std::string>{"Awake Dialog(Clone)", "OnEnable Dialog(Clone)", "Awake Body",
                                        "OnEnable Body", "Awake CancelButton", "OnEnable CancelButton"}));
    // The root's Awake runs first, yet its references point deeper into the tree, so those objects
    // must exist and be linked before hooks start.
    EXPECT_TRUE(dialog->GetComponent<Panel>()->m_sawReferencesInAwake);
    EXPECT_TRUE(dialog->transform()
                    .Find("Buttons/CancelButton")
                    ->gameObject()
                    .GetComponent<Panel>()
                    ->m_sawReferencesInAwake);
}

TEST_F(TemplateReferenceTest, AnInactiveRootWakesOnlyWhenActivated) {
    GameObject* body = Spawn(R"({"formatVersion": 1, "root": {"name": "Body", "active": false,
        "components": [{"type": "Body"}]}})");
    EXPECT_FALSE(body->activeSelf());
    // Awake is put off along with OnEnable until the object becomes active.
    EXPECT_TRUE(HookRecorder::HookLog().empty());
    body->SetActive(true);
    EXPECT_EQ(HookRecorder::HookLog(),
              (std::vector<std::string>{"Awake Body(Clone)", "OnEnable Body(Clone)"}));
}

// Lid exists, so okButton, which wants just an object, resolves, but body needs a Body component
// and Lid has none. Two instances come from one template, and the single log entry shows that the
// fault isn't reported per instance.
TEST_F(TemplateReferenceTest, AReferenceNoComponentFitsReadsNullAndIsReportedOnce) {
    auto source = LoadTemplate("UI/dialog", R"({"formatVersion": 1, "root": {"name": "Dialog",
        "components": [{"type": "Panel", "fields": {"body": "Lid", "okButton": "Lid"}}],
        "children": [{"name": "Lid"}]}})");
    GameObject* first = Instantiator::Instantiate(*source, scene());
    Instantiator::Instantiate(*source, scene());
    EXPECT_TRUE(first->GetComponent<Panel>()->m_body.IsNull());
    EXPECT_EQ(first->GetComponent<Panel>()->m_okButton.Get(), &first->transform().Find("Lid")->gameObject());
    const auto errors = m_log.Entries();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, "UI/dialog: root/components[0] (Panel).body: 'Lid' has no component that fits");
}

}  // namespace
}  // namespace engine::test
