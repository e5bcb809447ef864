/*
 * Checks how lengths, positions and scales designed for one screen size are adapted to screens of
 * another shape. The pure functions get the screen size as an argument, while the components read
 * the global engine::Screen, which the fixture sets before a test and restores afterwards.
 * Components are configured while their object is inactive and do their work once it is activated.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "framework/util/QirUIAdaptDesign.h"
#include "framework/util/Qir_ScreenAdaptTool.h"
#include "framework/util/ScreenAdaptScaler.h"

namespace {

using engine::Vector2;
using framework::Qir_ScreenAdaptTool;

TEST(ScreenAdaptation, LengthsStretchOnlyOnScreensNarrowerOrWiderThanTheDesign) {
    // What counts is the ratio, not the size. At 1080 x 2400 the height has grown by 2400 / 1920 =
    // 1.25 against the width, so 100 becomes 125; at 540 x 960 both shrink alike and nothing
    // stretches.
    const struct {
        Vector2 screen;
        float fromHeight;
        float fromWidth;
    } cases[] = {
        {{1080, 1920}, 100.0f, 100.0f},    // the design itself
        {{1080, 2400}, 125.0f, 100.0f},    // taller
        {{1440, 1920}, 100.0f, 133.333f},  // wider
        {{540, 960}, 100.0f, 100.0f},      // the design's ratio, smaller
        {{0, 1920}, 100.0f, 100.0f},       // no area: unchanged
        {{1080, 0}, 100.0f, 100.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Qir_ScreenAdaptTool::LengthFromHeight(100.0f, c.screen), c.fromHeight, 1e-3f)
            << c.screen.x;
        EXPECT_NEAR(Qir_ScreenAdaptTool::LengthFromWidth(100.0f, c.screen), c.fromWidth, 1e-3f) << c.screen.x;
    }
    // Whole number arguments give rounded whole numbers: 133.33 becomes 133.
    EXPECT_EQ(Qir_ScreenAdaptTool::LengthFromHeight(100, {1080, 2400}), 125);
    EXPECT_EQ(Qir_ScreenAdaptTool::LengthFromWidth(100, {1440, 1920}), 133);
    // 1080 x 2160 stretches 100 to 112.5 exactly: halves go to the even neighbour.
    EXPECT_EQ(Qir_ScreenAdaptTool::LengthFromHeight(100, {1080, 2160}), 112);
}

class ScreenAdaptComponents : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetSize(1080, 2400); }
    // The screen size is shared by the whole process, so leaving it changed would affect tests
    // that run later.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    // Inactive, so the fields can be set before the component wakes, as a template does.
    engine::GameObject& Held() {
        engine::GameObject& object = m_engine.scene().CreateGameObject("adapted");
        object.SetActive(false);
        // Three different coordinates, so a change on the wrong axis cannot go unnoticed.
        object.transform().SetLocalPosition({200.0f, 100.0f, 7.0f});
        return object;
    }

    engine::Engine m_engine;
};

TEST_F(ScreenAdaptComponents, ADesignPositionMovesOnlyOnTheAxesAskedFor) {
    engine::GameObject& both = Held();
    auto* design = both.AddComponent<framework::QirUIAdaptDesign>();
    design->SetAdaptY(true);
    both.SetActive(true);
    // The position is right straight after activation, without a step. Only y was asked for: 100 *
    // 1.25 = 125, while x and z stay.
    EXPECT_EQ(both.transform().localPosition(), engine::Vector3(200.0f, 125.0f, 7.0f));
    EXPECT_EQ(design->designPosition(), Vector2(200.0f, 100.0f));

    engine::GameObject& disabled = Held();
    auto* off = disabled.AddComponent<framework::QirUIAdaptDesign>();
    off->SetAdaptY(true);
    off->SetEnabled(false);
    disabled.SetActive(true);
    EXPECT_EQ(disabled.transform().localPosition().y, 100.0f) << "a disabled one only remembers";
}

TEST_F(ScreenAdaptComponents, AScalerShrinksOnNarrowerScreensOnce) {
    engine::GameObject& object = Held();
    object.AddComponent<framework::ScreenAdaptScaler>()->SetDesignSize(1080, 1920);
    object.SetActive(true);
    // Unlike the position component above, the scaler is checked after a frame has run.
    m_engine.Step(1.0 / 60.0);
    // The screen's ratio over the design's: 0.45 / 0.5625 = 0.8.
    const float expected = (1080.0f / 2400.0f) / (1080.0f / 1920.0f);
    EXPECT_NEAR(object.transform().localScale().x, expected, 1e-5f);
    EXPECT_NEAR(object.transform().localScale().z, expected, 1e-5f);

    engine::Screen::SetSize(2400, 1080);
    engine::GameObject& wide = Held();
    wide.AddComponent<framework::ScreenAdaptScaler>()->SetDesignSize(1080, 1920);
    wide.SetActive(true);
    m_engine.Step(1.0 / 60.0);
    // This screen is wider than the design, and the scaler never enlarges, so the scale stays one.
    EXPECT_EQ(wide.transform().localScale(), engine::Vector3::One());

    engine::GameObject& broken = Held();
    // A scale other than one, so that a reset to one would be noticed as well. A design of zero
    // size has no ratio to scale by.
    broken.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    broken.AddComponent<framework::ScreenAdaptScaler>()->SetDesignSize(0, 0);
    broken.SetActive(true);
    m_engine.Step(1.0 / 60.0);
    EXPECT_EQ(broken.transform().localScale().x, 2.0f) << "a design without area changes nothing";
}

}  // namespace
