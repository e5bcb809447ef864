/*
 * Checks the link between engine and UI from outside: input is injected, a frame is stepped so the
 * UI can act on it, and the result is read from the button's state, the click count, the recorded
 * draws or the UI system. The fixture's constructor links the UI, builds the button and runs one
 * frame, so each test starts from a UI that has already been stepped.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/data/LocalizationMgr.h"

namespace {

using engine::Vector2;
using hushvale::GameApp;

// Doubles as a tag: the drawing test recognises the button's quad by this color.
constexpr engine::Color kButtonColor{0.2f, 0.4f, 0.6f};

// A run as the app makes it, headless: the null renderer, the render system and the
// UI linked to it; one button in the middle of the 540 x 960 screen.
class UiLink : public ::testing::Test {
protected:
    // The button's 300 units cover 150 pixels, so it spans x 195 to 345 around the centre; the
    // corner point at x 20 is well outside it.
    static constexpr Vector2 kCentre{270.0f, 480.0f};
    static constexpr Vector2 kCorner{20.0f, 20.0f};

    UiLink() {
        hushvale::LocalizationMgr::Reset();
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        m_link = GameApp::LinkUi(m_engine, nullptr);
        engine::GameObject& root = m_engine.scene().CreateGameObject("Canvas");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        engine::GameObject& object = m_engine.scene().CreateGameObject("Button", &root.transform());
        engine::RectTransform::Ensure(object).SetSizeDelta({300, 200});
        object.AddComponent<engine::RawImage>()->SetColor(kButtonColor);
        button = object.AddComponent<engine::Button>();
        button->onClick().Subscribe([this] { ++clicks; }).Release();
        Step();
    }
    ~UiLink() override { hushvale::LocalizationMgr::Reset(); }

    void Step() { m_engine.Step(1.0 / 60.0); }
    engine::Input& input() { return engine::Input::Of(m_engine); }

    // The link is declared after the engine and so is destroyed before it, and the renderer
    // outlives both. The button pointer owns nothing, as the component belongs to its object in
    // the scene.
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    GameApp::UiLink m_link;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiLink, AnInjectedTouchReachesTheButton) {
    input().InjectPointerDown(1, kCentre);
    Step();
    EXPECT_EQ(button->state(), engine::Button::State::Pressed);
    input().InjectPointerUp(1, kCentre);
    Step();
    EXPECT_EQ(clicks, 1);

    // A second finger presses and slides off before a single frame has run, then lets go in the
    // corner. The count stays at the 1 left by the first tap.
    input().InjectPointerDown(2, kCentre);
    input().InjectPointerMove(2, kCorner);
    Step();
    Step();
    input().InjectPointerUp(2, kCorner);
    Step();
    EXPECT_EQ(clicks, 1) << "released elsewhere";
}

TEST_F(UiLink, TheMouseClicksAsPointerZeroAndHoversWithoutAButton) {
    input().InjectMouseMove(kCentre);
    Step();
    EXPECT_EQ(button->state(), engine::Button::State::Highlighted);
    // The mouse button goes through the same pointer calls as a finger, under its own id. Moving
    // away afterwards must also end the highlight.
    input().InjectPointerDown(engine::Input::kMouseFinger, kCentre);
    Step();
    input().InjectPointerUp(engine::Input::kMouseFinger, kCentre);
    Step();
    EXPECT_EQ(clicks, 1);
    input().InjectMouseMove(kCorner);
    Step();
    EXPECT_EQ(button->state(), engine::Button::State::Normal);
}

TEST_F(UiLink, InputKnowsWhetherAPointerIsOverTheUi) {
    input().InjectPointerDown(1, kCentre);
    input().InjectPointerDown(2, kCorner);
    Step();
    EXPECT_TRUE(input().IsPointerOverUi(1));
    EXPECT_FALSE(input().IsPointerOverUi(2));
    // Assigning an empty link drops the old one. Finger 1 is still down on the button and no frame
    // runs in between, so the changed answer comes from the link alone.
    m_link = {};
    EXPECT_FALSE(input().IsPointerOverUi(1)) << "the answer goes with the link";
}

TEST_F(UiLink, TheUiDrawsOverTheWorldEachFrame) {
    Step();
    const auto& draws = m_renderer.draws();
    ASSERT_FALSE(draws.empty());
    // The last draw lies on top, so the button's quad must close the list. Its corner 0 is on the
    // left edge, at 270 - 75 = 195.
    EXPECT_EQ(draws.back().quad.color, kButtonColor);
    EXPECT_NEAR(draws.back().quad.corners[0].x, 270.0f - 75.0f, 1e-3f) << "300 canvas units are 150 pixels";
}

TEST_F(UiLink, TheUiTakesTheFaceOfTheCurrentLanguage) {
    engine::UiSystem& ui = engine::UiSystem::Of(m_engine);
    EXPECT_EQ(ui.fontFace(), engine::FontFace::Latin);
    // No frame is stepped after a language change, so the face has to follow at once.
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_japanese);
    EXPECT_EQ(ui.fontFace(), engine::FontFace::Cjk);
    hushvale::LocalizationMgr::SetLanguage(hushvale::LanguageName::c_thai);
    EXPECT_EQ(ui.fontFace(), engine::FontFace::Thai);
}

}  // namespace
