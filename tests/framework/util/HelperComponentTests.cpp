/*
 * Exercises small UI and scene components one at a time by building the few objects each needs and
 * reading back the public state they change. Some components act at once inside their setter,
 * while others work during the frame, so those tests call Step before they look. Scene, canvas,
 * element creation and stepping come from the shared UiTest base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/util/DunplicateText.h"
#include "framework/util/QirGraphic.h"
#include "framework/util/QirProgressBar.h"
#include "framework/util/QirSpState.h"
#include "framework/util/QirTextSpaceFixed.h"
#include "framework/util/Rotate.h"
#include "framework/util/TransformStateCtr.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Canvas;
using engine::EventSystem;
using engine::RectTransform;
using ui_test::UiTest;

class HelperComponents : public UiTest {
protected:
    engine::GameObject& Object(const std::string& name) { return scene().CreateGameObject(name); }

    // The sprite carries just a name and no picture; the tests compare sprites by pointer, so
    // nothing more is needed.
    engine::SpritePtr MakeSprite(const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }
};

TEST_F(HelperComponents, AProgressBarSlidesItsForegroundBetweenTheMarkers) {
    engine::GameObject& start = Object("start");
    engine::GameObject& end = Object("end");
    engine::GameObject& foreground = Object("fg");
    start.transform().SetPosition({-100, 10, 0});
    end.transform().SetPosition({100, 30, 0});
    auto* bar = Object("bar").AddComponent<framework::QirProgressBar>();
    // Setting a value before the parts exist must neither crash nor move anything. The next value
    // differs from this one, because an unchanged value is ignored and the foreground would then
    // stay put.
    bar->SetValue(0.5f);
    EXPECT_EQ(foreground.transform().position(), engine::Vector3::Zero()) << "without parts nothing moves";
    bar->SetParts(&foreground, &start, &end);
    bar->SetValue(0.25f);
    // A quarter of the way from (-100, 10) to (100, 30): x is -100 + 0.25 * 200 = -50 and y is 10
    // + 0.25 * 20 = 15.
    EXPECT_EQ(foreground.transform().position(), engine::Vector3(-50, 15, 0));
    // Values above 1 are clamped, so the foreground stops at the end marker instead of running
    // past it.
    bar->SetValue(7.0f);
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(foreground.transform().position(), engine::Vector3(100, 30, 0));
    // Moved away by hand, so that a repeated placement at the end marker would show up.
    foreground.transform().SetPosition({});
    bar->SetValue(1.0f);
    EXPECT_EQ(foreground.transform().position(), engine::Vector3::Zero())
        << "an unchanged value does nothing";
}

TEST_F(HelperComponents, ATwoStatePictureSwapsSpriteAndScaleAndComesBack) {
    RectTransform& rect = Element("tab", {100, 40});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    const engine::SpritePtr normal = MakeSprite("tab_off");
    const engine::SpritePtr selected = MakeSprite("tab_on");
    image->SetSprite(normal);
    auto* state = rect.gameObject().AddComponent<framework::QirSpState>();
    // Only the selected look is handed over. The other look is what the object already has, the
    // sprite set above and a scale of one, so the image must have its normal sprite before the
    // first selection.
    state->SetSelectedLook(selected, {1.2f, 1.2f, 1.0f});
    state->SetIsSelect(true);
    EXPECT_EQ(image->sprite(), selected);
    EXPECT_EQ(rect.transform().localScale(), engine::Vector3(1.2f, 1.2f, 1.0f));
    state->SetIsSelect(false);
    EXPECT_EQ(image->sprite(), normal);
    EXPECT_EQ(rect.transform().localScale(), engine::Vector3::One());
}

TEST_F(HelperComponents, SpacesBecomeNoBreakSpacesBeforeTheFrameIsDrawn) {
    RectTransform& rect = Element("label", {60, 40});
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    rect.gameObject().AddComponent<framework::QirTextSpaceFixed>();
    text->SetText("Level 10 up");
    // The replacement is not made by SetText but during the frame, hence a step before each
    // reading.
    Step();
    EXPECT_EQ(text->text(), "Level\u00A010\u00A0up");
    // Thai letters take three bytes each in UTF-8. Only the single space byte may be exchanged,
    // for the two bytes of U+00A0, without cutting a letter apart.
    text->SetText("ไทย ok");
    Step();
    EXPECT_EQ(text->text(), "ไทย\u00A0ok") << "multi-byte text around the spaces is kept whole";
}

TEST_F(HelperComponents, ALabelAndItsShadowCopiesShowOneText) {
    RectTransform& label = Element("label", {100, 40});
    RectTransform& shadow = Element("shadow", label, {100, 40});
    // Hidden before the text is set, because a child search that passes over inactive objects
    // would miss this copy.
    shadow.gameObject().SetActive(false);
    auto* main = label.gameObject().AddComponent<engine::Text>();
    auto* copy = shadow.gameObject().AddComponent<engine::Text>();
    label.gameObject().AddComponent<framework::DunplicateText>()->SetText("42");
    EXPECT_EQ(main->text(), "42");
    EXPECT_EQ(copy->text(), "42") << "inactive copies too";
}

TEST_F(HelperComponents, AStateSwitchShowsOneLookAndLocksItsButtonWhileSelected) {
    engine::GameObject& on = Object("on");
    engine::GameObject& off = Object("off");
    auto* button = Element("button", {10, 10}).gameObject().AddComponent<engine::Button>();
    auto* ctr = Object("ctr").AddComponent<framework::TransformStateCtr>();
    ctr->SetTargets(&on, &off, button);
    ctr->SetState(true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    // The button is disabled while its state is the selected one, and comes back when the state is
    // left.
    EXPECT_FALSE(button->enabled());
    ctr->SetState(false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_TRUE(button->enabled());
}

TEST_F(HelperComponents, ARotatorTurnsAboutYAtItsRateOfGameTime) {
    engine::GameObject& spinner = Object("spinner");
    spinner.transform().SetLocalEulerAngles({10, 0, 0});
    spinner.AddComponent<framework::Rotate>();
    for (int i = 0; i < 60; ++i) Step();
    // Sixty steps should add up to about 100 degrees. The tolerance absorbs small differences in
    // the summed frame times, whereas x is compared exactly because the rotation must leave it
    // untouched.
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 100.0f, 2.0f);
    EXPECT_EQ(spinner.transform().localEulerAngles().x, 10.0f);
    // A time scale of zero stops game time while frames go on, so ten more steps must not change
    // the angle at all.
    engine.time().SetTimeScale(0.0f);
    const float paused = spinner.transform().localEulerAngles().y;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(spinner.transform().localEulerAngles().y, paused);
}

TEST_F(HelperComponents, AnInvisibleAreaCatchesPointersAndDrawsNothing) {
    RectTransform& area = Element("area", {200, 200});
    area.gameObject().AddComponent<framework::QirGraphic>();
    // The point is the centre of the screen, inside the 200 by 200 area. Being hit there shows
    // that the graphic takes part in raycasts although it draws nothing.
    EXPECT_EQ(EventSystem::Of(engine).Raycast({540, 960}).object, &area.gameObject());
    engine::NullRenderer renderer({.outputSize = kScreen});
    renderer.BeginFrame(engine::Color::Clear());
    ui.Draw(renderer);
    // The canvas holds nothing but the area, so a single recorded draw would have to come from it.
    EXPECT_TRUE(renderer.draws().empty());
}

}  // namespace
