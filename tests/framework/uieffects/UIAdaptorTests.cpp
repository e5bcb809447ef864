/*
 * Checks that the adaptor sets a canvas scaler to match the width (0) or the height (1) by
 * comparing the screen's aspect ratio with the reference's. Each test sets the screen size, builds
 * an inactive canvas root with scaler and adaptor, then activates it, which brings the first
 * adaptation.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "framework/uieffects/UIAdaptor.h"

namespace {

using engine::Vector2;

TEST(UIAdaptor, TheScalerFollowsTheWidthOnNarrowerScreensAndTheHeightOnWiderOnes) {
    // Ratios are width over height; the tall phone is 0.45 against 0.5625, so it is narrower.
    const struct {
        Vector2 screen;
        Vector2 reference;
        float match;
    } cases[] = {
        {{2400, 1080}, {1920, 1080}, 1.0f},  // 2.22 against 1.78: wider
        {{1440, 1080}, {1920, 1080}, 0.0f},  // 1.33: narrower
        {{1080, 2400}, {1080, 1920}, 0.0f},  // a tall phone under the portrait canvas
        {{1080, 1920}, {1080, 1920}, 1.0f},  // the same ratio counts as wide enough
    };
    for (const auto& c : cases) {
        engine::Engine engine;
        engine::UiSystem::Of(engine).SetScreenSize(c.screen);
        engine::GameObject& root = engine.scene().CreateGameObject("root");
        root.SetActive(false);
        root.AddComponent<engine::Canvas>();
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution(c.reference);
        // Starts halfway, so that a scaler left untouched fails in each case.
        scaler->SetMatchWidthOrHeight(0.5f);
        root.AddComponent<framework::UIAdaptor>();
        root.SetActive(true);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.screen.x << " x " << c.screen.y;
    }
}

TEST(UIAdaptor, AResizedScreenAdaptsAgain) {
    engine::Engine engine;
    engine::UiSystem& ui = engine::UiSystem::Of(engine);
    ui.SetScreenSize({2400, 1080});
    engine::GameObject& root = engine.scene().CreateGameObject("root");
    root.SetActive(false);
    root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    root.AddComponent<framework::UIAdaptor>();
    root.SetActive(true);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    ui.SetScreenSize({1440, 1080});
    // The root is not activated again: one frame is enough for the adaptor to follow the new size,
    // 1.33 being narrower than 1.78.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

}  // namespace
