/*
 * Checks the full-screen mask that the manager puts behind some windows to catch touches. Most
 * checks ask what a touch at one corner point hits: that point lies outside the panels, so the
 * answer is a window's mask or nothing. Other checks look at the mask object itself, its colour,
 * its place among the siblings and how often it was made.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/WindowBgMask.h"

namespace window_test {
namespace {

using framework::Qir_AWindow;

// Outside every test window's 400 x 400 panel.
constexpr engine::Vector2 kCorner{10.0f, 10.0f};

class MaskTest : public WindowFixture {
protected:
    // Looks for the mask directly under the window and answers null if there is none. A mask
    // deeper down, such as the one PresetMask has under "Deco", is not found, and the test of that
    // window relies on this.
    static engine::GameObject* MaskOf(Qir_AWindow& window) {
        engine::Transform* mask = window.transform().Find(framework::WindowBgMask::kObjectName);
        return mask ? &mask->gameObject() : nullptr;
    }
};

TEST_F(MaskTest, ANormalMaskIsAnInvisibleFullScreenImageBeneathTheWindow) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    engine::GameObject* mask = MaskOf(*popup);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->transform().GetSiblingIndex(), 0) << "drawn beneath its siblings";
    auto* image = mask->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 0));
    auto* rect = mask->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2::Zero());
    EXPECT_EQ(rect->anchorMax(), engine::Vector2::One());
    EXPECT_EQ(popup->bgMask(), image);
    EXPECT_TRUE(popup->HasColliderBg());
    EXPECT_EQ(HitAt(kCorner), mask) << "an invisible mask still catches touches";
}

TEST_F(MaskTest, ABlackMaskTakesTheWindowsAlphaAndStillCatchesTouchesWhenNearlyInvisible) {
    TopBlack* top = ui().ShowWindow<TopBlack>();
    engine::GameObject* mask = MaskOf(*top);
    ASSERT_NE(mask, nullptr);
    // The alpha is the 0.01 that TopBlack sets in its properties, which shows that the window's
    // own value reaches the image.
    EXPECT_EQ(mask->GetComponent<engine::RawImage>()->color(),
              engine::Color(0, 0, 0, TopBlack::kAlmostInvisible));
    EXPECT_EQ(HitAt(kCorner), mask);
}

TEST_F(MaskTest, ClicksOnTheMaskReachTheWindow) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    ClickAt(kCorner);
    EXPECT_EQ(popup->maskClicks, 1);
}

TEST_F(MaskTest, TheTouchBlockingMaskIsTheTopMaskedWindows) {
    PopupA* lower = ui().ShowWindow<PopupA>();
    PopupB* upper = ui().ShowWindow<PopupB>();
    // Both masks cover the corner, so the hit tells which of the two popups lies on top.
    EXPECT_EQ(HitAt(kCorner), MaskOf(*upper));

    ui().HideWindow<PopupB>(false);
    EXPECT_EQ(HitAt(kCorner), MaskOf(*lower));

    ui().ShowWindow<PopupB>();
    // PopupB stays shown while PopupA is hidden and shown again, so the order is decided by the
    // latest show and not by which window was created first.
    ui().HideWindow<PopupA>(false);
    ui().ShowWindow<PopupA>();
    EXPECT_EQ(HitAt(kCorner), MaskOf(*lower)) << "shown again, the lower popup is on top";

    ui().HideAllWindow();
    EXPECT_EQ(HitAt(kCorner), nullptr);
}

TEST_F(MaskTest, AnUnmaskedWindowLetsTouchesThroughAroundItsPanel) {
    ui().ShowWindow<NormalA>();
    EXPECT_EQ(HitAt(kCorner), nullptr);
}

TEST_F(MaskTest, TheMaskIsMadeOnceAcrossShows) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    ui().HideWindow<PopupA>(false);
    ui().ShowWindow<PopupA>();
    int masks = 0;
    // Adds 1 for each direct child with the mask's name, so a mask added again by the second show
    // would give 2.
    for (engine::Transform* child : popup->transform().children())
        masks += child->gameObject().name() == framework::WindowBgMask::kObjectName;
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(JournalCount("PopupA.OnAddBgMask"), 1u);
}

TEST_F(MaskTest, ATemplatesOwnMaskIsReusedWithoutOnAddBgMask) {
    PresetMask* window = ui().ShowWindow<PresetMask>();
    // The template nests its mask one level down, so the search for an existing mask has to go
    // deeper than the window's direct children.
    engine::Transform* preset = window->transform().Find("Deco/_WindowBg");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(MaskOf(*window), nullptr) << "no second mask";
    EXPECT_EQ(JournalCount("PresetMask.OnAddBgMask"), 0u);
}

TEST_F(MaskTest, RemovingTheMaskLetsTouchesThrough) {
    PopupA* popup = ui().ShowWindow<PopupA>();
    popup->RemoveColliderBg();
    // Gives the removal a frame to take effect before the hit test.
    Frames(1);
    EXPECT_FALSE(popup->HasColliderBg());
    EXPECT_EQ(HitAt(kCorner), nullptr);
}

}  // namespace
}  // namespace window_test
