/*
 * Builds objects from template JSON and checks that the result matches the text: field values,
 * defaults, names, transforms and the object tree. Spawn takes the JSON straight to an object,
 * while the test of separate instances loads once and instantiates twice. The last test works on a
 * ComponentRegistry of its own and checks that the first registration of a name, class or field
 * wins.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "TestComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiator.h"

namespace engine::test {
namespace {

using TemplateFieldTest = ResourceFixture;

// Where EveryField gives a member a default, the value here differs from it, such as count -12
// against -1, so a skipped field would show. The Chinese names check that such text passes through
// unchanged.
constexpr const char* kEveryField = R"({
  "formatVersion": 1,
  "root": {
    "name": "Everything",
    "components": [{
      "type": "EveryField",
      "fields": {
        "count": -12,
        "speed": 2.5,
        "on": true,
        "label": "铁门",
        "size": [1.5, 2],
        "offset": [1, 2, 3],
        "tint": "#FF000080",
        "mode": "Filled",
        "sprite": {"atlas": "道具", "sprite": "1铁门1"},
        "clip": "Sounds/hit",
        "spawn": "Props/1铁门1",
        "numbers": [3, 1, 2],
        "words": ["a", "b"],
        "modes": ["Sliced", "Simple"],
        "colors": [[0, 1, 0, 0.5], "#0000FF", [1, 1, 1]],
        "sprites": [{"atlas": "MainUI", "sprite": "btn_red"}, null]
      }
    }]
  }
})";

TEST_F(TemplateFieldTest, SetsEveryKindOfField) {
    GameObject* object = Spawn(kEveryField);
    ASSERT_NE(object, nullptr);
    auto* fields = object->GetComponent<EveryField>();
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->m_count, -12);
    EXPECT_FLOAT_EQ(fields->m_speed, 2.5f);
    EXPECT_TRUE(fields->m_on);
    EXPECT_EQ(fields->m_label, "铁门");
    EXPECT_EQ(fields->m_size, Vector2(1.5f, 2.0f));
    EXPECT_EQ(fields->m_offset, Vector3(1, 2, 3));
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255.
    EXPECT_EQ(fields->m_tint, Color(1, 0, 0, 128.0f / 255.0f));
    // Filled has the value 7 but is third in the name table, so storing the table position instead
    // of the enum value would fail here.
    EXPECT_EQ(fields->m_mode, DrawMode::Filled);
    EXPECT_EQ(fields->m_sprite, (SpriteRef{"道具", "1铁门1"}));
    EXPECT_EQ(fields->m_clip.path, "Sounds/hit");
    EXPECT_EQ(fields->m_spawn.path, "Props/1铁门1");
    EXPECT_EQ(fields->m_numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(fields->m_words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fields->m_modes, (std::vector<DrawMode>{DrawMode::Sliced, DrawMode::Simple}));
    // Number lists and hex text may be mixed within one list; without a fourth number or digit
    // pair, alpha is 1.
    EXPECT_EQ(fields->m_colors,
              (std::vector<Color>{Color(0, 1, 0, 0.5f), Color(0, 0, 1, 1), Color(1, 1, 1, 1)}));
    // A null entry keeps its place as an empty reference.
    EXPECT_EQ(fields->m_sprites, (std::vector<SpriteRef>{{"MainUI", "btn_red"}, {}}));
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(TemplateFieldTest, FieldsLeftOutKeepTheirDefaults) {
    // There is no "fields" key at all, so the values expected below are the member initialisers of
    // EveryField.
    GameObject* object = Spawn(R"({"formatVersion": 1, "root": {"components": [{"type": "EveryField"}]}})");
    auto* fields = object->GetComponent<EveryField>();
    EXPECT_EQ(fields->m_count, -1);
    EXPECT_EQ(fields->m_label, "default");
    EXPECT_EQ(fields->m_tint, Color::Black());
    // The root is named after the file when the template gives no name.
    EXPECT_EQ(object->name(), "spawned(Clone)");
}

TEST_F(TemplateFieldTest, BuildsTheObjectTreeAsWritten) {
    GameObject* root = Spawn(R"({
      "formatVersion": 1,
      "root": {
        "name": "Door", "layer": 3,
        "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
        "children": [
          {"name": "Hinge", "active": false},
          {"name": "Frame", "components": [{"type": "Body", "enabled": false, "fields": {"weight": 4}}],
           "children": [{"name": "Glass"}]}
        ]
      }
    })");
    ASSERT_NE(root, nullptr);
    // "(Clone)" is added to the root's name; Hinge below keeps its name as written.
    EXPECT_EQ(root->name(), "Door(Clone)");
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(root->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(root->transform().localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(root->transform().localScale(), Vector3(2, 2, 1));
    ASSERT_EQ(root->transform().childCount(), 2u);
    GameObject& hinge = root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hinge.name(), "Hinge");
    EXPECT_FALSE(hinge.activeSelf());
    Transform* glass = root->transform().Find("Frame/Glass");
    ASSERT_NE(glass, nullptr);
    // Hinge being inactive must not affect Glass, whose own ancestors are all active.
    EXPECT_TRUE(glass->gameObject().activeInHierarchy());
    auto* body = root->transform().Find("Frame")->gameObject().GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(body->m_weight, 4);
}

TEST_F(TemplateFieldTest, EachInstanceIsItsOwnTree) {
    auto source = LoadTemplate("Props/door", R"({"formatVersion": 1, "root": {"name": "Door",
        "children": [{"name": "Frame", "components": [{"type": "Body", "fields": {"weight": 4}}]}]}})");
    GameObject* first = Instantiator::Instantiate(*source, scene());
    GameObject* second = Instantiator::Instantiate(*source, scene(), {&first->transform()});
    EXPECT_NE(first, second);
    EXPECT_EQ(second->transform().parent(), &first->transform());
    // Changed after the second copy exists: if both shared one Body, the next line would read 9
    // and not 4.
    first->transform().Find("Frame")->gameObject().GetComponent<Body>()->m_weight = 9;
    EXPECT_EQ(second->transform().Find("Frame")->gameObject().GetComponent<Body>()->m_weight, 4);
}

// Names and classes both have to be unique: Panel can't take the name Body, and Body can't be
// registered again as Body2. Refused registrations leave the size at 1.
TEST(ComponentRegistryTest, RefusesASecondRegistrationOfANameOrAClassAndDuplicateFields) {
    CapturingLogSink log;
    ComponentRegistry registry;
    EXPECT_TRUE(registry.Register<Body>("Body").Field("weight", &Body::m_weight).accepted());
    EXPECT_FALSE(registry.Register<Panel>("Body").accepted());
    EXPECT_TRUE(log.Contains(LogSeverity::Error,
                             "ComponentRegistry: a component named 'Body' is already registered"));
    EXPECT_FALSE(registry.Register<Body>("Body2").accepted());
    EXPECT_TRUE(
        log.Contains(LogSeverity::Error, "ComponentRegistry: 'Body2' is already registered as 'Body'"));
    EXPECT_EQ(registry.size(), 1u);

    // The second count is bound to a float member. It is refused, and the kind being Int below
    // shows that the first binding was kept.
    registry.Register<EveryField>("EveryField")
        .Field("count", &EveryField::m_count)
        .Field("count", &EveryField::m_speed);
    EXPECT_TRUE(
        log.Contains(LogSeverity::Error, "ComponentRegistry: 'EveryField' already has a field 'count'"));
    EXPECT_EQ(registry.Find("EveryField")->fields().size(), 1u);
    EXPECT_EQ(registry.Find("EveryField")->FindField("count")->kind(), FieldKind::Int);
}

}  // namespace
}  // namespace engine::test
