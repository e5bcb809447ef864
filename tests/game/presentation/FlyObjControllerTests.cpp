/*
 * Checks the coin icons that fly up from a point: their set-up, their labels, the course of one
 * flight, and the starting and stopping of the emission. The fixture builds the controller from
 * its shipped template and initialises it, so a test starts with it stopped and hidden. Tests then
 * call Fly and StopFly and move time on with Step, reading the icons' state between steps.
 * Stopping ends the emission but not a flight already begun.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTest.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/atlases/AtlasMgr.h"
#include "game/presentation/FlyObjController.h"
#include "game/presentation/FlyObjUI.h"

namespace presentation_test {
namespace {

using hushvale::FlyObjController;
using hushvale::FlyObjUI;

constexpr std::string_view kTemplate = "UI/Prefabs/道具/FlyController";
constexpr engine::Vector3 kOrigin{2.5f, 3.5f, 0.0f};
constexpr int kUiOrder = 9;
constexpr float kTolerance = 0.02f;

class FlyObjControllerTest : public PresentationTest {
protected:
    // The sprite is looked up before Init, which passes it on to the icons. fly refers to a
    // component of the instantiated copy, so it is valid only as long as that object lives.
    FlyObjControllerTest() : fly(*FromResources(kTemplate).GetComponent<FlyObjController>()) {
        coin = framework::AtlasMgr::Instance()->GetSprite("金币小", framework::AtlasType::UI);
        fly.Init(coin, kOrigin, kUiOrder);
    }

    int IconsInFlight() const {
        return static_cast<int>(std::ranges::count_if(
            fly.Icons(), [](const engine::Handle<FlyObjUI>& icon) { return !icon.Get()->IsFree(); }));
    }

    engine::SpritePtr coin;
    FlyObjController& fly;
};

TEST_F(FlyObjControllerTest, ItIsMadeHiddenAndInitShowsTheSpriteUnseenAtTheOrigin) {
    EXPECT_FALSE(fly.gameObject().activeSelf());
    EXPECT_TRUE(fly.IsStop());
    // A null sprite would equal an unset one and an empty list would skip the loop, so both are
    // ruled out first.
    ASSERT_NE(coin, nullptr);
    ASSERT_FALSE(fly.Icons().empty());
    for (const engine::Handle<FlyObjUI>& handle : fly.Icons()) {
        FlyObjUI& icon = *handle.Get();
        EXPECT_EQ(icon.SpRender()->sprite(), coin);
        EXPECT_EQ(icon.SpRender()->sortingOrder(), kUiOrder);
        EXPECT_EQ(icon.Text()->sortingOrder(), kUiOrder);
        EXPECT_TRUE(icon.IsFree());
        EXPECT_EQ(icon.transform().position(), kOrigin);
    }
}

TEST_F(FlyObjControllerTest, EveryLabelReadsPlusTheIncome) {
    fly.UpdateText(5);
    for (const engine::Handle<FlyObjUI>& icon : fly.Icons()) EXPECT_EQ(icon.Get()->Text()->text(), "+5");
    fly.UpdateText(12);
    for (const engine::Handle<FlyObjUI>& icon : fly.Icons()) EXPECT_EQ(icon.Get()->Text()->text(), "+12");
}

TEST_F(FlyObjControllerTest, AnIconGrowsForASecondAndShrinksForAnotherWhileItRisesAUnit) {
    fly.Fly();
    EXPECT_TRUE(fly.gameObject().activeSelf());
    EXPECT_FALSE(fly.IsStop());
    Step(1.0);
    const FlyObjUI& first = *fly.Icons().front().Get();
    EXPECT_NEAR(first.transform().localScale().x, 1.0f, kTolerance);
    EXPECT_GT(first.transform().position().y, kOrigin.y);
    EXPECT_LT(first.transform().position().y, kOrigin.y + 1.0f);
    // Stopped so that no later emission takes the icon again as it lands.
    fly.StopFly();
    // 1.0 s and 1.1 s make 2.1 s, just past the two-second flight, so the icon is free again and
    // stands one unit up, at y = 4.5.
    Step(1.1);
    EXPECT_TRUE(first.IsFree());
    EXPECT_NEAR(first.transform().position().y, kOrigin.y + 1.0f, kTolerance);
}

TEST_F(FlyObjControllerTest, FlyingTwiceStartsOneEmission) {
    fly.Fly();
    fly.Fly();
    // One a second: the icons of 0 s and 1 s are up, the third waits.
    Step(1.5);
    EXPECT_EQ(IconsInFlight(), 2);
}

TEST_F(FlyObjControllerTest, StoppingHidesItAndFlyingAgainRestartsTheEmission) {
    fly.Fly();
    Step(0.5);
    fly.StopFly();
    EXPECT_TRUE(fly.IsStop());
    EXPECT_FALSE(fly.gameObject().activeSelf());
    // The icon in the air lands meanwhile.
    Step(3.0);
    EXPECT_EQ(IconsInFlight(), 0);

    fly.Fly();
    Step(kFrameSeconds);
    EXPECT_EQ(IconsInFlight(), 1);
    // A reused icon starts again from the origin, not from where it landed.
    const engine::Transform& reused = fly.Icons().front().Get()->transform();
    EXPECT_GE(reused.position().y, kOrigin.y);
    // One frame is 0.05 s, so y is still near 3.5; an icon left where it landed would be at 4.5.
    EXPECT_LT(reused.position().y, kOrigin.y + 0.1f);
}

}  // namespace
}  // namespace presentation_test
