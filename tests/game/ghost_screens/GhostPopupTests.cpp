/*
 * Drives the ghost popups from the menu, without playing a ghost match: the two video gates, the
 * unlock tip and the level-up confirmation. A test opens its window, lets a second pass, clicks a
 * child button or presses back, and reads the outcome from the save, the shown windows or the time
 * scale. Both gates run through the same test bodies, with a GateCase supplying what differs
 * between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/LocalizationMgr.h"
#include "game/ghost_screens/Panel_GhostUnLockTip.h"
#include "game/ghost_screens/Panel_GhostUpgradePop.h"
#include "game/ghost_screens/Panel_WatchAd2UnLockGhost.h"
#include "game/ghost_screens/Panel_WatchAd2UnLockOnline.h"
#include "game/hud/RewardedVideo.h"
#include "game/match/GameResponse.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Match.h"
#include "game/popups/Panel_Tip.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"

namespace menus_test {
namespace {

using hushvale::GameData;
using hushvale::Panel_GhostUnLockTip;
using hushvale::Panel_GhostUpgradePop;
using hushvale::Panel_Main;
using hushvale::Panel_Match;

// The path is relative to the window. A missing node fails the test with its path and gives null.
engine::Button* ButtonAt(framework::Qir_AWindow& window, const std::string& path) {
    engine::Transform* found = window.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

// Unlike ButtonAt, a missing node or text component reports nothing here and reads as an empty
// string.
std::string TextAt(framework::Qir_AWindow& window, const std::string& path) {
    engine::Transform* found = window.transform().Find(path);
    const engine::Text* text = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// --- the video gates before ghost mode and the online-style match -------------------------

struct GateCase {
    const char* name;
    // Compared with className() of the shown windows, so it has to match the class name exactly.
    const char* window;
    // A pointer to member: Watched() applies it to the current save, so one test body reads and
    // sets a different counter for each gate.
    int32_t GameData::*counter;
    // What the match's start looks like from the menu once the gate let the player through.
    std::function<bool(Panel_Main&)> started;
};

class VideoGateTest : public MenuTest, public ::testing::WithParamInterface<GateCase> {
protected:
    // Finds the gate among the shown windows by name, since its type differs from case to case.
    framework::Qir_AWindow& Gate() {
        for (framework::Qir_AWindow* window : ui().GetAllShownWindows())
            if (window->className() == GetParam().window) return *window;
        ADD_FAILURE() << GetParam().window << " is not shown";
        // A reference has to be returned even after the failure is recorded, so the main menu
        // stands in.
        return *ui().GetWindow<Panel_Main>();
    }
    int32_t& Watched() { return save().*GetParam().counter; }
    void OpenGate(int watched) {
        // The save is set before any window is shown, so the gate opens with this count.
        Watched() = watched;
        save().isGhostModeUnLock = true;
        Show<Panel_Main>();
        if (std::string(GetParam().window) == "Panel_WatchAd2UnLockGhost")
            ui().ShowWindow<hushvale::Panel_WatchAd2UnLockGhost>();
        else
            ui().ShowWindow<hushvale::Panel_WatchAd2UnLockOnline>();
        Seconds(1.0);
    }
    bool Started() { return GetParam().started(*ui().GetWindow<Panel_Main>()); }
};

// Opens the gate once for each count short of the goal and checks that one video adds exactly one
// and lets the player through, whether or not the goal is reached.
TEST_P(VideoGateTest, AWatchedVideoCountsOnceAndStartsTheMatch) {
    for (int watched = 0; watched < hushvale::WatchAdUnlockPopup::kVideosToUnlock; ++watched) {
        OpenGate(watched);
        // Gives "0/3", "1/3" and "2/3". The total is written out here while the loop follows
        // kVideosToUnlock, so a new total has to be changed in both places.
        const std::string challenge = std::to_string(watched) + "/3";
        EXPECT_NE(TextAt(Gate(), "Panel/Challenge").find(challenge), std::string::npos)
            << TextAt(Gate(), "Panel/Challenge");
        // The panel and its button each carry the progress text, and the two must not drift apart.
        EXPECT_EQ(TextAt(Gate(), "Panel/Challenge"), TextAt(Gate(), "Panel/WatchAdButton/Challenge"));
        Click(ButtonAt(Gate(), "Panel/WatchAdButton"));
        WatchAdToTheEnd();
        Seconds(1.0);
        EXPECT_EQ(Watched(), watched + 1);
        EXPECT_FALSE(ShownNamed(GetParam().window));
        EXPECT_TRUE(Started());
        // Puts the started match's windows away so that the next round begins from the menu again.
        ui().HideAllWindow();
        Seconds(1.0);
        // A search for a room has to be cancelled as well, or Started() would already be true in
        // the next round. The ghost gate starts no search, hence the condition.
        if (ui().GetWindow<Panel_Main>()->IsSearchingRoom())
            ui().GetWindow<Panel_Main>()->OnCancleStartOnlineBtn();
    }
}

// Two failures in a row on the same open gate: first a video closed early, then none available.
TEST_P(VideoGateTest, AVideoClosedEarlyOrMissingLeavesTheGateAndTheCount) {
    // Two is one short of the goal, so a video counted by mistake would complete it.
    OpenGate(2);
    Click(ButtonAt(Gate(), "Panel/WatchAdButton"));
    CloseAdEarly();
    Seconds(1.0);
    EXPECT_TRUE(ShownNamed(GetParam().window));
    hushvale::AdMgr::SetAdsAvailable(false);
    Click(ButtonAt(Gate(), "Panel/WatchAdButton"));
    Seconds(1.0);
    EXPECT_FALSE(Shown<hushvale::Panel_SimulatedAd>());
    EXPECT_TRUE(ShownNamed(GetParam().window));
    EXPECT_EQ(Watched(), 2);
    EXPECT_FALSE(Started());
}

TEST_P(VideoGateTest, TheCloseButtonAndEscapeLeaveWithoutAMatch) {
    for (bool escape : {false, true}) {
        // Sets the count back to 1 and shows the gate again, so the second way out starts from the
        // same state as the first.
        OpenGate(1);
        if (escape)
            PressBack();
        else
            Click(ButtonAt(Gate(), "Panel/CloseButton"));
        Seconds(1.0);
        EXPECT_FALSE(ShownNamed(GetParam().window)) << (escape ? "Escape" : "the close button");
        EXPECT_TRUE(Shown<Panel_Main>());
        EXPECT_EQ(Watched(), 1);
        EXPECT_FALSE(Started());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, VideoGateTest,
    ::testing::Values(GateCase{"GhostMode", "Panel_WatchAd2UnLockGhost", &GameData::UnlockGhost2WatchAdCount,
                               [](Panel_Main&) {
                                   // The ghost gate leads to the match window, so the menu passed
                                   // in is not needed; the online gate is recognised by the menu's
                                   // search instead.
                                   return framework::UIManager::Instance()->IsWindowShown<Panel_Match>();
                               }},
                      GateCase{"Online", "Panel_WatchAd2UnLockOnline", &GameData::UnlockOnline2WatchAdCount,
                               [](Panel_Main& menu) { return menu.IsSearchingRoom(); }}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// --- the unlock tip --------------------------------------------------------------------

class UnlockTipTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

// Not a node name: the test compares against it to choose the back key, while the other values are
// buttons under "Panel/".
constexpr const char* kEscape = "Escape";

TEST_P(UnlockTipTest, EitherButtonOrEscapeClosesTheTip) {
    Panel_GhostUnLockTip& tip = Show<Panel_GhostUnLockTip>();
    Seconds(1.0);
    if (std::string(GetParam()) == kEscape)
        PressBack();
    else
        Click(ButtonAt(tip, std::string("Panel/") + GetParam()));
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_GhostUnLockTip>());
}

INSTANTIATE_TEST_SUITE_P(Ways, UnlockTipTest, ::testing::Values("OkButton", "CloseButton", kEscape),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// --- the level-up confirmation -------------------------------------------------------------

class UpgradePopTest : public MenuTest {
protected:
    // SetData hands over the offer, and no separate ShowWindow call is made; the first test below
    // checks that the popup is up after it.
    Panel_GhostUpgradePop& Open(std::function<void()> onUse) {
        Panel_GhostUpgradePop& popup = *ui().GetWindow<Panel_GhostUpgradePop>();
        popup.SetData(std::move(onUse));
        Seconds(1.0);
        return popup;
    }
    float TimeScale() { return m_engine.time().timeScale(); }
};

TEST_F(UpgradePopTest, TheMatchWaitsWhileItIsOpenAndUseRunsTheOfferOnce) {
    // A counter rather than a flag, so that an offer run twice would show as 2.
    int used = 0;
    Panel_GhostUpgradePop& popup = Open([&used] { ++used; });
    EXPECT_TRUE(Shown<Panel_GhostUpgradePop>());
    EXPECT_EQ(TimeScale(), 0.0f);
    Click(ButtonAt(popup, "Panel/UseButton"));
    Seconds(1.0);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(Shown<Panel_GhostUpgradePop>());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(UpgradePopTest, CancelAndEscapeCloseWithoutTheOffer) {
    for (bool escape : {false, true}) {
        // A fresh counter for each way out, so a call in the first round cannot affect the second.
        int used = 0;
        Panel_GhostUpgradePop& popup = Open([&used] { ++used; });
        if (escape)
            PressBack();
        else
            Click(ButtonAt(popup, "Panel/CancelButton"));
        Seconds(1.0);
        EXPECT_EQ(used, 0);
        EXPECT_FALSE(Shown<Panel_GhostUpgradePop>()) << (escape ? "Escape" : "cancel");
        // Leaving without the offer has to let the match go on just as using it does.
        EXPECT_EQ(TimeScale(), 1.0f);
    }
}

// The offer itself asks for a video that is not available: the popup must still close and restart
// the clock, and the reward must not be given.
TEST_F(UpgradePopTest, WithoutAVideoUseClosesResumesAndSaysSo) {
    hushvale::AdMgr::SetAdsAvailable(false);
    bool granted = false;
    Panel_GhostUpgradePop& popup = Open([&granted] {
        hushvale::RewardedVideo::Watch(hushvale::AdVideoSceneName::猎梦者升级,
                                       [&granted] { granted = true; });
    });
    Click(ButtonAt(popup, "Panel/UseButton"));
    auto* tip = ui().GetWindow<hushvale::Panel_Tip>();
    // Read straight after the click, before the second's wait, while the tip is still running.
    ASSERT_TRUE(tip && tip->IsTipRunning());
    // Compared with the localised string for the key, so the check does not depend on the chosen
    // language.
    EXPECT_EQ(tip->TipText()->text(), hushvale::LocalizationMgr::GetString("Video not Ready"));
    Seconds(1.0);
    EXPECT_FALSE(Shown<Panel_GhostUpgradePop>());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(granted);
}

}  // namespace
}  // namespace menus_test
