/*
 * Checks that the component fields of a JSON template reach live UI components, and that cloning a
 * live object carries them over. Instantiate writes the JSON under the fixture's resource root,
 * starts the UI so the component types are known, loads the template and builds it in the scene;
 * On then picks components out of the tree by path. ExpectLayoutFields mirrors the values written
 * in kLayout, so a value changed in one has to be changed in the other. The same checks run on the
 * original and on its clone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "framework/templates/EngineComponentTypes.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vector2;

// One object tree that covers the notations a field can take. Colours come as hex strings or
// number arrays, enums as their names. References come as an object with path and component, or as
// a plain path, and both start at the object holding the component: "../Label" climbs from Icon to
// Layout and down to Label, while "Viewport/Content" goes down from List. Label stands after Icon,
// so a reference may point forward to an object listed later.
constexpr std::string_view kLayout = R"({"formatVersion": 1, "root": {
  "name": "Layout",
  "transform": {"position": [5, -6, 0]},
  "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0.25], "anchorMax": [1, 0.75], "pivot": [0, 1],
                                         "sizeDelta": [-20, 40]}},
    {"type": "Canvas", "fields": {"sortingOrder": 7, "overrideSorting": true}},
    {"type": "CanvasScaler", "fields": {"scaleMode": "ConstantPixelSize", "referenceResolution": [720, 1280],
                                        "matchWidthOrHeight": 1, "scaleFactor": 2}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false,
                                       "ignoreParentGroups": true}}
  ],
  "children": [
    {"name": "Icon", "components": [
      {"type": "Image", "fields": {"color": "#F2D16B", "raycastTarget": false, "type": "Filled",
                                   "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.25,
                                   "fillClockwise": false, "fillCenter": false, "preserveAspect": true}},
      {"type": "Button", "fields": {"interactable": false, "normalColor": "#5CE1E6", "pressedColor": "#E5566D",
                                    "fadeDuration": 0.3, "targetGraphic": {"path": "../Label", "component": "Text"}}}
    ]},
    {"name": "Label", "components": [
      {"type": "Text", "fields": {"text": "Ready", "fontSize": 48, "minFontSize": 20, "bold": true, "italic": true,
                                  "alignment": "LowerRight", "lineSpacing": 1.5, "overflow": "Truncate",
                                  "richText": false, "color": [1, 0, 0, 1]}}
    ]},
    {"name": "Shade", "components": [{"type": "RawImage", "fields": {"color": [0, 0, 0, 0.7]}}]},
    {"name": "List", "components": [
      {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "horizontal": false,
                                        "movementType": "Clamped", "inertia": false, "elasticity": 0.2,
                                        "decelerationRate": 0.5}},
      {"type": "RectMask2D"}
    ], "children": [{"name": "Viewport", "children": [{"name": "Content", "components": [
      {"type": "RectTransform"},
      {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "paddingTop": 8, "paddingLeft": 4,
                                                 "childAlignment": "UpperCenter", "controlChildWidth": true}},
      {"type": "LayoutElement", "fields": {"preferredHeight": 300, "ignoreLayout": true}}
    ]}]}]},
    {"name": "Grid", "components": [
      {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 180], "spacing": [10, 12],
                                             "constraint": "FixedColumnCount", "constraintCount": 5}},
      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}
    ]}
  ]
}})";

class UiComponentTypesTest : public WindowFixture {
protected:
    // The file has to be written before the load, and the UI started before the template is built,
    // or its component types would not be registered. Each call uses the same resource path, so a
    // second call in one test would overwrite the first one's file.
    engine::GameObject& Instantiate(std::string_view json) {
        WriteResource("UI/Test/Layout", json);
        ui();  // registers the UI components
        const auto source = engine::Resources::For(engine()).Load<engine::Template>("UI/Test/Layout");
        EXPECT_NE(source, nullptr);
        return *engine::Instantiator::Instantiate(*source, engine().scene());
    }
    // An empty path means the root itself; otherwise the path runs down from the root, as in
    // "List/Viewport/Content". The object and the component must both exist, because the results
    // are dereferenced straight away.
    template <class C>
    static C& On(engine::GameObject& root, std::string_view path = "") {
        engine::Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
        return *at->gameObject().GetComponent<C>();
    }
    // Checks the fields kLayout sets, on a copy of it or the original.
    static void ExpectLayoutFields(engine::GameObject& root) {
        const auto& rect = On<engine::RectTransform>(root);
        EXPECT_EQ(rect.anchorMin(), Vector2(0, 0.25f));
        EXPECT_EQ(rect.anchorMax(), Vector2(1, 0.75f));
        EXPECT_EQ(rect.pivot(), Vector2(0, 1));
        EXPECT_EQ(rect.sizeDelta(), Vector2(-20, 40));
        // No anchoredPosition field is set in the template. The value is the x and y of the
        // transform's position, [5, -6, 0].
        EXPECT_EQ(rect.anchoredPosition(), Vector2(5, -6)) << "the position, before any layout";
        EXPECT_EQ(On<engine::Canvas>(root).sortingOrder(), 7);
        EXPECT_TRUE(On<engine::Canvas>(root).overrideSorting());
        const auto& scaler = On<engine::CanvasScaler>(root);
        EXPECT_EQ(scaler.scaleMode(), engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        EXPECT_EQ(scaler.referenceResolution(), Vector2(720, 1280));
        EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
        EXPECT_EQ(scaler.scaleFactor(), 2.0f);
        const auto& group = On<engine::CanvasGroup>(root);
        EXPECT_EQ(group.alpha(), 0.5f);
        EXPECT_FALSE(group.interactable());
        EXPECT_FALSE(group.blocksRaycasts());
        EXPECT_TRUE(group.ignoreParentGroups());

        const auto& image = On<engine::Image>(root, "Icon");
        // "#F2D16B" is read as three bytes, each divided by 255: F2 is 242 and gives about 0.949,
        // D1 is 209 and gives about 0.820, 6B is 107 and gives about 0.420.
        EXPECT_EQ(image.color(), Color(0xF2 / 255.0f, 0xD1 / 255.0f, 0x6B / 255.0f));
        EXPECT_FALSE(image.raycastTarget());
        EXPECT_EQ(image.type(), engine::Image::Type::Filled);
        EXPECT_EQ(image.fillMethod(), engine::Image::FillMethod::Radial360);
        EXPECT_EQ(image.fillOrigin(), engine::Image::FillOrigin::Top);
        EXPECT_EQ(image.fillAmount(), 0.25f);
        EXPECT_FALSE(image.fillClockwise());
        EXPECT_FALSE(image.fillCenter());
        EXPECT_TRUE(image.preserveAspect());
        const auto& button = On<engine::Button>(root, "Icon");
        EXPECT_FALSE(button.interactable());
        EXPECT_EQ(button.colors().normal, Color(0x5C / 255.0f, 0xE1 / 255.0f, 0xE6 / 255.0f));
        EXPECT_EQ(button.colors().pressed, Color(0xE5 / 255.0f, 0x56 / 255.0f, 0x6D / 255.0f));
        EXPECT_EQ(button.colors().highlighted, engine::ColorBlock{}.highlighted)
            << "left out keeps the default";
        // The comparison is exact. 0.3 has no exact binary form, so it passes because the number
        // in the JSON is rounded to the same float as the literal here.
        EXPECT_EQ(button.colors().fadeDuration, 0.3f);
        // Compares addresses, not contents: the button has to refer to the Label inside the tree
        // being checked. On a clone, a reference left pointing at the original's Label fails here.
        EXPECT_EQ(button.targetGraphic(), &On<engine::Text>(root, "Label"));

        const auto& text = On<engine::Text>(root, "Label");
        EXPECT_EQ(text.text(), "Ready");
        EXPECT_EQ(text.fontSize(), 48);
        EXPECT_EQ(text.minFontSize(), 20);
        EXPECT_TRUE(text.bold());
        EXPECT_TRUE(text.italic());
        EXPECT_EQ(text.alignment(), engine::TextAnchor::LowerRight);
        EXPECT_EQ(text.lineSpacing(), 1.5f);
        EXPECT_EQ(text.overflow(), engine::Text::Overflow::Truncate);
        EXPECT_FALSE(text.richText());
        EXPECT_EQ(text.color(), Color(1, 0, 0, 1));
        EXPECT_EQ(On<engine::RawImage>(root, "Shade").color(), Color(0, 0, 0, 0.7f));

        const auto& scroll = On<engine::ScrollRect>(root, "List");
        // Also an identity check, this time for a reference written as a plain path with no
        // component name.
        EXPECT_EQ(scroll.content(), &On<engine::RectTransform>(root, "List/Viewport/Content"));
        EXPECT_FALSE(scroll.horizontal());
        // The template mentions horizontal alone, so this is the default, untouched by its
        // neighbour being switched off.
        EXPECT_TRUE(scroll.vertical());
        EXPECT_EQ(scroll.movementType(), engine::ScrollRect::MovementType::Clamped);
        EXPECT_FALSE(scroll.inertia());
        EXPECT_EQ(scroll.elasticity(), 0.2f);
        EXPECT_EQ(scroll.decelerationRate(), 0.5f);
        const auto& column = On<engine::VerticalLayoutGroup>(root, "List/Viewport/Content");
        EXPECT_EQ(column.spacing(), 12.0f);
        EXPECT_EQ(column.padding().top, 8.0f);
        EXPECT_EQ(column.padding().left, 4.0f);
        // The padding is given side by side: top and left are set, and bottom, which is left out,
        // stays at zero.
        EXPECT_EQ(column.padding().bottom, 0.0f);
        EXPECT_EQ(column.childAlignment(), engine::TextAnchor::UpperCenter);
        EXPECT_TRUE(column.controlChildWidth());
        EXPECT_FALSE(column.controlChildHeight());
        const auto& element = On<engine::LayoutElement>(root, "List/Viewport/Content");
        EXPECT_TRUE(element.ignoreLayout());
        EXPECT_EQ(element.preferredSize(engine::LayoutAxis::Vertical), 300.0f);
        // Only a height is given. The width then has no preferred size at all, which is not the
        // same as a preferred size of zero.
        EXPECT_FALSE(element.preferredSize(engine::LayoutAxis::Horizontal).has_value());
        const auto& grid = On<engine::GridLayoutGroup>(root, "Grid");
        EXPECT_EQ(grid.cellSize(), Vector2(200, 180));
        // Spacing is a pair here, while the vertical group above takes a single number under the
        // same field name.
        EXPECT_EQ(grid.spacing(), Vector2(10, 12));
        EXPECT_EQ(grid.constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(grid.constraintCount(), 5);
    }
};

TEST_F(UiComponentTypesTest, ATemplateSetsEveryRegisteredField) {
    ExpectLayoutFields(Instantiate(kLayout));
    // Covers the parts no getter is read for as well, such as RectMask2D and the
    // ContentSizeFitter: a complaint logged about either of them fails the test here.
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Warning), 0u);
}

// The original stays alive beside its copy, so its Label and Content are still valid targets. The
// address checks in ExpectLayoutFields are what tell a reference moved to the copy's own parts
// from one merely carried over.
TEST_F(UiComponentTypesTest, ACopyOfALiveObjectCarriesTheFieldsAndPointsAtItsOwnParts) {
    engine::GameObject& original = Instantiate(kLayout);
    engine::GameObject* copy = engine::Instantiator::Clone(original);
    ASSERT_NE(copy, nullptr);
    ExpectLayoutFields(*copy);
}

TEST_F(UiComponentTypesTest, AnImagesSpriteComesThroughTheTemplatesSpriteResolverAndIsCopiedWithIt) {
    // The UI is started before the resolver is swapped, so its first start does not fall between
    // setting the resolver and using it.
    ui();
    const auto picture = std::make_shared<engine::Sprite>();
    engine::SpriteRef asked;
    // Stands in for the atlases: it records which reference was asked for and hands back a known
    // sprite, so no atlas has to be loaded.
    framework::EngineComponentTypes::SetSpriteResolver([&](const engine::SpriteRef& ref) {
        asked = ref;
        return picture;
    });
    engine::GameObject& root = Instantiate(R"({"formatVersion": 1, "root": {"name": "Icon", "components": [
      {"type": "Image", "fields": {"sprite": {"atlas": "MainUI", "sprite": "btn_close"}}}]}})");
    // The lambda holds this test's locals by reference, and the resolver is set through a static
    // call, not on an object of this test. It therefore has to be replaced before the test
    // returns.
    framework::AtlasSpriteResolver::Install();

    EXPECT_EQ(asked, (engine::SpriteRef{"MainUI", "btn_close"}));
    // Shared pointers compare by address, so this must be the very sprite the resolver returned.
    EXPECT_EQ(On<engine::Image>(root).sprite(), picture);
    // Cloned after the resolver was replaced, so the lambda can no longer supply the picture. The
    // copy has to get it from the live image.
    engine::GameObject* copy = engine::Instantiator::Clone(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(On<engine::Image>(*copy).sprite(), picture);
}

}  // namespace
}  // namespace window_test
