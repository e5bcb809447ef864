/*
 * Checks the two offers paid for with a video: reviving a broken door and shielding it. Both run
 * the same way: the popup opens and stops game time, the player accepts or cancels, and the reward
 * comes only if the video runs to its end. Waits on a popup or a video use RealSeconds, because
 * game time stands still meanwhile. The static switch in AdMgr stands for the case in which no
 * video is to be had.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "framework/windows/UIManager.h"
#include "game/hud/Panel_AngelShieldPop.h"
#include "game/hud/Panel_Game.h"
#include "game/hud/Panel_RebirthPop.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/services/AdMgr.h"
#include "game/world/DoorPropObj.h"

namespace hud_test {
namespace {

using hushvale::GameResponse;

class OfferTest : public HudTest {
protected:
    template <class W>
    W& Popup() const {
        // The result isn't checked for null, so W must be loaded already; OpenHud preloads both
        // offers.
        return *framework::UIManager::Instance()->GetWindow<W>();
    }
    hushvale::Panel_RebirthPop& Rebirth() const { return Popup<hushvale::Panel_RebirthPop>(); }
    hushvale::Panel_AngelShieldPop& ShieldOffer() const { return Popup<hushvale::Panel_AngelShieldPop>(); }
    float TimeScale() { return m_engine.time().timeScale(); }
    // A door that falls is taken down with its room's prop: dead, or already gone.
    static bool HasFallen(const engine::Handle<hushvale::DoorPropObj>& door) { return !door || door->IsDeath(); }
    // Popups take taps once they have opened.
    void BreakDoor() {
        // One more than the blood left, so a single blow is enough whatever the door's level.
        Door().OnAttack(Door().Blood() + 1.0f);
        RealSeconds(kOpenSeconds);
    }
    void OfferShield() {
        Hud().OnClickShildBtn();
        RealSeconds(kOpenSeconds);
    }
    static constexpr double kOpenSeconds = 1.0;
    void Revive() {
        BreakDoor();
        ASSERT_TRUE(Rebirth().IsShown());
        Rebirth().ResurrectDoor();
        WatchAdToTheEnd();
    }
};

TEST_F(OfferTest, AVideoWatchedToTheEndRevivesTheDoorOneLevelUpWithFullBlood) {
    OpenHud();
    BreakDoor();
    ASSERT_TRUE(Rebirth().IsShown());
    // While the offer waits, the match stands still and the door isn't dead yet; the answer
    // decides.
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(Door().IsDeath());
    Rebirth().ResurrectDoor();
    WatchAdToTheEnd();
    EXPECT_FALSE(Rebirth().IsShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Door().Level(), 2);
    EXPECT_EQ(Door().Blood(), Door().TotalBlood());
    EXPECT_EQ(Rebirth().RebirthCount(), 1);
}

TEST_F(OfferTest, AVideoClosedEarlyKeepsTheOfferOpenAndClosingItLetsTheDoorDieOnce) {
    OpenHud();
    BreakDoor();
    Rebirth().ResurrectDoor();
    CloseAdEarly();
    EXPECT_TRUE(Rebirth().IsShown());
    EXPECT_FALSE(Door().IsDeath());
    EXPECT_EQ(TimeScale(), 0.0f);

    // Taken while the door still stands: once it falls the object may be gone, and a handle can be
    // tested for that where a reference can't.
    const engine::Handle<hushvale::DoorPropObj> door = &Door();
    Rebirth().Cancel();
    RealSeconds(kOpenSeconds);
    EXPECT_TRUE(HasFallen(door));
    EXPECT_EQ(Plays("鬼摧毁"), 1u);
    EXPECT_EQ(TimeScale(), 1.0f);
    // A video broken off doesn't use up a revival.
    EXPECT_EQ(Rebirth().RebirthCount(), 0);
}

TEST_F(OfferTest, WithoutAVideoTheOfferStaysUntilThePlayerGivesUp) {
    OpenHud();
    hushvale::AdMgr::SetAdsAvailable(false);
    BreakDoor();
    Rebirth().ResurrectDoor();
    RealSeconds(10.0);
    EXPECT_TRUE(Rebirth().IsShown());
    EXPECT_FALSE(Door().IsDeath());
}

TEST_F(OfferTest, AfterTwoRevivalsTheThirdBreakKillsTheDoorWithoutAsking) {
    OpenHud();
    Revive();
    Revive();
    // Each revival adds a level, from 1 to 2 to 3, and uses up one of the two allowed.
    EXPECT_EQ(Door().Level(), 3);
    const engine::Handle<hushvale::DoorPropObj> door = &Door();
    BreakDoor();
    EXPECT_FALSE(Rebirth().IsShown());
    EXPECT_TRUE(HasFallen(door));
}

TEST_F(OfferTest, TheShieldCoversTheDoorTwentySecondsOnlyForAVideoWatchedToTheEnd) {
    OpenHud();
    GameResponse::OnMainCharactorAttachRoom.Raise();
    engine::Button& shield = *Hud().ShieldButton();

    shield.onClick().Raise();
    RealSeconds(kOpenSeconds);
    ASSERT_TRUE(ShieldOffer().IsShown());
    ShieldOffer().OnClickUse();
    CloseAdEarly();
    Frames(2);
    EXPECT_FALSE(Door().IsProtected());
    // The button must stay usable, since no shield was granted.
    EXPECT_TRUE(shield.interactable());

    OfferShield();
    ShieldOffer().OnClickUse();
    WatchAdToTheEnd();

    EXPECT_TRUE(Door().IsProtected());
    EXPECT_FALSE(shield.interactable());
    Step(18.0);  // the video ended about a second before its watcher stopped looking
    EXPECT_TRUE(Door().IsProtected());
    // Counting the second already gone, the 18 before made about 19, and this step takes it to
    // about 20.5, past the limit of twenty.
    Step(1.5);
    EXPECT_FALSE(Door().IsProtected());
    EXPECT_TRUE(shield.interactable());
}

TEST_F(OfferTest, TheShieldOfferGrantsNothingWithoutAVideoOrWhenCancelled) {
    OpenHud();
    OfferShield();
    // Cancelling must start no video and must let game time run again.
    ShieldOffer().OnClickCancel();
    RealSeconds(1.0);
    EXPECT_FALSE(ShieldOffer().IsShown());
    EXPECT_EQ(ShownAd(), nullptr);
    EXPECT_EQ(TimeScale(), 1.0f);

    hushvale::AdMgr::SetAdsAvailable(false);
    OfferShield();
    // Accepting when there is no video to show must not count as having watched one.
    ShieldOffer().OnClickUse();
    RealSeconds(10.0);
    EXPECT_FALSE(Door().IsProtected());
}

}  // namespace
}  // namespace hud_test
