/*
 * Builds the whole card grid screen on a real engine and checks it from both ends: the quads that
 * reach a recording renderer, and the button that answers a tap. Both tests draw once first. One
 * then inspects the recorded quads and text requests; the other works out a position from a
 * button's world corners and sends pointer events there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiFakes.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/scenarios/CardGridScreen.h"
#include "engine/ui/scenarios/FixedMetricsRasterizer.h"

namespace ui_test {
namespace {

using namespace engine;

// The screen the benchmarks measure, checked whole: what it draws and what it answers.
class CardGridScreenTest : public ::testing::Test {
protected:
    static constexpr Vector2 kWindow{540, 960};

    CardGridScreenTest() : ui(UiSystem::Of(engine)), screen(engine.scene(), renderer) {
        ui.SetTextRasterizer(&rasterizer);
    }

    // The order matters: members are initialised as declared, and ui and screen are made from the
    // engine and renderer above them.
    Engine engine;
    RecordingRenderer renderer{kWindow};
    FixedMetricsRasterizer rasterizer;
    UiSystem& ui;
    CardGridScreen screen;
};

TEST_F(CardGridScreenTest, DrawsEveryCardInsideTheWindow) {
    ui.Draw(renderer);
    // The floor checked below is 50 * 21 = 1050 quads.
    const std::vector<QuadDraw> draws = renderer.Draws();
    // Two nine-slice panels, an icon and a bar per card, and the label's runs.
    EXPECT_GE(draws.size(), 50u * (9 + 1 + 1 + 9 + 1));
    for (const QuadDraw& draw : draws) {
        for (const Vector2& corner : draw.corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, kWindow.x);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.y, kWindow.y);
        }
    }
    std::set<std::string> items;
    for (const auto& request : rasterizer.requests()) items.insert(request.text);
    EXPECT_TRUE(items.count("Item 0"));
    EXPECT_TRUE(items.count("Item 49"));
}

TEST_F(CardGridScreenTest, EachBuyButtonAnswersItsOwnTap) {
    ui.Draw(renderer);
    int tapped = -1;
    const auto& buttons = screen.buyButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Every button gets a listener, so a tap that reaches the wrong one stores that index
        // instead of 37.
        buttons[i]->onClick().Subscribe(*buttons[i], [&tapped, i] { tapped = static_cast<int>(i); });
    }
    Vector3 corners[4];
    buttons[37]->gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the middle.
    const Vector2 centre = (corners[0].xy() + corners[2].xy()) * 0.5f;
    EventSystem& events = EventSystem::Of(engine);
    events.ProcessPointer({1, PointerPhase::Down, centre});
    events.ProcessPointer({1, PointerPhase::Up, centre});
    EXPECT_EQ(tapped, 37);
}

}  // namespace
}  // namespace ui_test
