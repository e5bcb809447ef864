/*
 * Checks that a player can get out of the windows shown over the main menu and that nothing is
 * left blocking the menu. One table, kCases, says how each window is opened and left, or why it is
 * not tried. Walked filters it, and the result feeds two suites: one leaves each window by its
 * button and by Escape, the other raises a tip over it and checks that the banner hides none of
 * its landmarks. A last test compares the table with the boot list, so a new boot window without a
 * row fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/Qir_WindowCloseControl.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/match/BootWindows.h"
#include "game/match/GameResponse.h"
#include "game/menus/Panel_Main.h"
#include "game/popups/Panel_Comment.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/Panel_Tip.h"
#include "game/popups/TipController.h"
#include "game/services/AdMgr.h"

namespace menus_test {
namespace {

using hushvale::BootWindows;
using hushvale::Panel_Main;

// How the player leaves a window shown over the main menu.
struct LeaveCase {
    // Serves as the name BootWindows::Show takes, as the class name to search for and as the
    // test's name, so it must match the class exactly.
    const char* window;
    // Null: the window's close control. Otherwise the button its screen leaves by, for a window
    // that has no close control.
    const char* leaveButton = nullptr;
    // When false, Escape must leave the window open, and the test checks that too.
    bool backKeyLeaves = true;
    // Set when the window is not shown over the menu at all.
    const char* notWalkedBecause = nullptr;
    // Shows it as the game does; null: BootWindows::Show by its name.
    void (*open)() = nullptr;
};

// The order matters: the window is shown before the event it answers. The win makes WinRoot the
// active half, which holds the button named in this window's row.
void OpenFinishAfterAWin() {
    hushvale::AdMgr::SetAdsAvailable(false);  // no interstitial after the plain reward
    BootWindows::Show("Panel_Finish");
    hushvale::GameResponse::OnGameOver.Raise(true);
}

// The game opens it only with an offer, which shows one of its two pages.
void OpenDoorRevival() {
    // SetData also brings the window up, so no separate show call is needed. Both callbacks are
    // empty because leaving the window is all that is tested.
    framework::UIManager::Instance()->GetWindow<hushvale::Panel_RebirthPop>()->SetData(
        hushvale::CommonEnum::GameMode::Human, [] {}, [] {});
}

// Each instantiation is an ordinary function, so it fits the plain function pointer in
// LeaveCase::open.
template <class W>
void OpenMadeOnFirstUse() {
    framework::UIManager::Instance()->ShowWindow<W>();
}

void OpenAdvertisement() {
    // The outcome of the video is ignored: only the window it opens matters here.
    hushvale::AdMgr::ShowRewardVideo([](bool) {});
}

void PrintTo(const LeaveCase& leave, std::ostream* out) {
    *out << leave.window;
}

// Designated initialisers must follow the order of the fields, so open comes last. A row with
// notWalkedBecause stays in the table for the boot list check but gets no test.
const LeaveCase kCases[] = {
    {.window = "Panel_Main", .notWalkedBecause = "the menu every other window is shown over"},
    {.window = "Panel_Game", .notWalkedBecause = "the match's screen; its pause button opens Panel_Pause"},
    {.window = "Panel_Match"},
    {.window = "Panel_Finish", .leaveButton = "Body/WinRoot/Collect1Btn", .backKeyLeaves = false,
     .open = OpenFinishAfterAWin},
    {.window = "Panel_Shop"},
    {.window = "Panel_Tip", .notWalkedBecause = "takes no touches, is never the top window and hides by itself"},
    {.window = "Panel_NetError"},
    {.window = "Panel_Pause"},
    {.window = "Panel_OnlineExitGame"},
    {.window = "Panel_OnlineKilledGame"},
    {.window = "Panel_LifeStory"},
    {.window = "Panel_WatchAd2UnLockOnline"},
    {.window = "Panel_GhostSkill", .notWalkedBecause = "part of the ghost's match screen, shown and hidden with it"},
    {.window = "Panel_GhostProp", .notWalkedBecause = "part of the ghost's match screen, shown and hidden with it"},
    {.window = "Panel_WatchAd2UnLockGhost"},
    {.window = "Panel_GhostUnLockTip"},
    {.window = "Panel_Stage"},
    {.window = "Panel_RebirthPop", .open = OpenDoorRevival},
    {.window = "Panel_AngelShieldPop"},
    {.window = "Panel_GhostUpgradePop"},
    {.window = "Panel_NetLoading", .notWalkedBecause = "the wait spinner; whoever waits hides it"},
    // Made on first use rather than at boot.
    {.window = "Panel_Setting", .open = OpenMadeOnFirstUse<hushvale::Panel_Setting>},
    {.window = "Panel_Comment", .open = OpenMadeOnFirstUse<hushvale::Panel_Comment>},
    {.window = "Panel_CommentTip", .open = OpenMadeOnFirstUse<hushvale::Panel_CommentTip>},
    {.window = "Panel_SimulatedAd", .open = OpenAdvertisement},
};

class LeaveEveryWindowTest : public MenuTest, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // Long enough for every enter and exit animation.
    static constexpr double kAnimationSeconds = 1.0;

    // Searches all shown windows and not just the top one, and returns null when the name is not
    // among them.
    framework::Qir_AWindow* Window(const std::string& name) {
        for (framework::Qir_AWindow* window : ui().GetAllShownWindows()) {
            if (window->className() == name) return window;
        }
        return nullptr;
    }
    // Called again within one test, since a window is opened afresh for each way of leaving. The
    // animation has ended by the time it returns, so the buttons can be pressed.
    framework::Qir_AWindow& Open() {
        const LeaveCase& leave = GetParam();
        leave.open ? leave.open() : BootWindows::Show(leave.window);
        Seconds(kAnimationSeconds);
        framework::Qir_AWindow* window = Window(leave.window);
        EXPECT_NE(window, nullptr) << leave.window << " did not show";
        return *window;
    }
    engine::Button* WayOut(framework::Qir_AWindow& window) {
        // A button named in the row goes before the close control. A path that leads nowhere gives
        // null, which Leave reports.
        if (const char* path = GetParam().leaveButton) {
            engine::Transform* found = window.transform().Find(path);
            return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
        }
        framework::Qir_WindowCloseControl* control = window.CloseControl();
        return control ? control->button() : nullptr;
    }
    // ASSERT macros need a function returning void, and they return from this function only: the
    // test goes on, and its next check finds the window still open.
    void Leave(framework::Qir_AWindow& window) {
        engine::Button* button = WayOut(window);
        ASSERT_NE(button, nullptr) << GetParam().window << " has no way out";
        Click(button);
        Seconds(kAnimationSeconds);
    }
    // The menu answers a press again: its settings button opens the settings, and Escape
    // closes them.
    void ExpectTheMenuTakesTouches() {
        ASSERT_TRUE(Shown<Panel_Main>());
        engine::Transform* settings = ui().GetWindow<Panel_Main>()->transform().Find("Safe/SettingBtn");
        ASSERT_NE(settings, nullptr);
        Click(settings->gameObject().GetComponent<engine::Button>());
        Seconds(kAnimationSeconds);
        EXPECT_TRUE(Shown<hushvale::Panel_Setting>()) << "a mask left behind swallows the menu's touches";
        PressBack();
        Seconds(kAnimationSeconds);
        EXPECT_FALSE(Shown<hushvale::Panel_Setting>());
    }
};

TEST_P(LeaveEveryWindowTest, ShownOverTheMenuItIsLeftByItsWayOutAndByEscape) {
    const LeaveCase& leave = GetParam();
    Show<Panel_Main>();

    // First round: out by the window's own button. The second round opens it again and uses
    // Escape, with the menu checked after both.
    Leave(Open());
    EXPECT_FALSE(ShownNamed(leave.window)) << "its way out left it open";
    ExpectTheMenuTakesTouches();

    framework::Qir_AWindow& again = Open();
    PressBack();
    Seconds(kAnimationSeconds);
    // One line covers both kinds: normally the window must be gone, but Panel_Finish, with
    // backKeyLeaves false, must still be there.
    EXPECT_EQ(ShownNamed(leave.window), !leave.backKeyLeaves);
    // A window that rightly ignored Escape is closed by its button, or the menu below could not be
    // pressed in the check that follows.
    if (ShownNamed(leave.window)) Leave(again);
    ExpectTheMenuTakesTouches();
}

std::vector<LeaveCase> Walked() {
    std::vector<LeaveCase> walked;
    // Of the 25 rows, 6 give a reason to be skipped, which leaves 19 windows to walk.
    std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(walked),
                 [](const LeaveCase& leave) { return !leave.notWalkedBecause; });
    return walked;
}

// Becomes part of the test name, which must be unique within a suite, so a window may have only
// one row among those walked.
std::string WindowName(const ::testing::TestParamInfo<LeaveCase>& info) {
    return info.param.window;
}

INSTANTIATE_TEST_SUITE_P(Windows, LeaveEveryWindowTest, ::testing::ValuesIn(Walked()), WindowName);

// A tip raised over a window (a missing coin, a link's address) leaves in sight what the
// player reads the window by and leaves it by.
class TipOverEveryWindowTest : public LeaveEveryWindowTest {
protected:
    static constexpr std::array<std::string_view, 3> kKeptInSight{"Title", "CloseButton", "Tabs"};

    // The window's own parts lie on its body, right under the root: a list row's "Title" is
    // the row's, not the window's.
    static constexpr int kBodyDepth = 2;

    static void CollectKeptInSight(engine::GameObject& object, int depth,
                                   std::vector<engine::RectTransform*>& found) {
        // The root counts as 0, its body as 1 and the body's parts as 2. A list row's title lies
        // deeper and is passed over, and an inactive object ends the search in its whole branch.
        if (!object.activeInHierarchy() || depth > kBodyDepth) return;
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (rect && std::find(kKeptInSight.begin(), kKeptInSight.end(), object.name()) != kKeptInSight.end())
            found.push_back(rect);
        // Goes on into the children even when the object itself was not collected.
        for (engine::Transform* child : object.transform().children())
            CollectKeptInSight(child->gameObject(), depth + 1, found);
    }
};

TEST_P(TipOverEveryWindowTest, TheBannerCoversNoTitleCloseButtonOrTabs) {
    Show<Panel_Main>();
    framework::Qir_AWindow& window = Open();
    // Raised after the window has settled, so the parts are measured where they come to rest.
    hushvale::TipController::ShowTip("Not enough Brumble Coins.", 3);
    Seconds(kAnimationSeconds);
    engine::GameObject* banner = ui().GetWindow<hushvale::Panel_Tip>()->TipObj();
    // Without a visible banner the overlap checks would prove nothing, so the test stops here.
    ASSERT_TRUE(banner->activeInHierarchy());
    const engine::UiRect tip = banner->GetComponent<engine::RectTransform>()->canvasRect();
    std::vector<engine::RectTransform*> kept;
    CollectKeptInSight(window.gameObject(), 0, kept);
    // A window with none of the three parts in sight passes without a comparison.
    for (const engine::RectTransform* part : kept)
        EXPECT_FALSE(tip.Overlaps(part->canvasRect())) << part->gameObject().name();
}

INSTANTIATE_TEST_SUITE_P(Windows, TipOverEveryWindowTest, ::testing::ValuesIn(Walked()), WindowName);

// Checked in one direction only: rows outside the boot list, such as Panel_Setting, are allowed.
// No fixture is used, as only names are compared.
TEST(LeaveEveryWindowTable, HasARowForEveryBootWindow) {
    for (const std::string& name : BootWindows::Names()) {
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases),
                                [&name](const LeaveCase& leave) { return name == leave.window; }))
            << name << " is in the boot list but not in this table";
    }
}

}  // namespace
}  // namespace menus_test
