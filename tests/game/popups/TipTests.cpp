/*
 * Tests the short message banner that TipController shows inside Panel_Tip. The window itself
 * stays shown and only the banner object goes on and off, so the helpers look at that object and
 * its text. Timing follows game time: the banner stays for the given seconds plus a short pulse.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "game/popups/Panel_Pause.h"
#include "game/popups/Panel_Tip.h"
#include "game/popups/TipController.h"

namespace {

using hushvale::Panel_Tip;
using hushvale::TipController;

class TipTest : public popup_test::PopupTest {
protected:
    Panel_Tip& Tip() { return *ui().GetWindow<Panel_Tip>(); }
    bool BannerShown() { return Tip().TipObj()->activeSelf(); }
    std::string BannerText() { return Tip().TipText()->text(); }
};

TEST_F(TipTest, ANewTipRestartsTheBannerWithItsTextAndDuration) {
    TipController::ShowTip("Not enough Brumble Coins.", 1);
    RealSeconds(0.5);
    TipController::ShowTip("Video not Ready", 1);
    EXPECT_EQ(BannerText(), "Video not Ready");
    // 1.1 s after the second tip is 1.6 s after the first, whose own end fell due before 1.3 s.
    // The banner still being up shows that the first countdown was dropped, not merely extended.
    RealSeconds(1.1);
    EXPECT_TRUE(BannerShown()) << "the first tip's end never runs";
    RealSeconds(0.2);
    EXPECT_FALSE(BannerShown());
    // The pulse changes the scale, so it must be back at 1 or the next tip would start from a
    // wrong size.
    EXPECT_EQ(Tip().TipObj()->transform().localScale().x, 1.0f);
    EXPECT_TRUE(Tip().IsShown()) << "only the banner goes";
}

TEST_F(TipTest, ATipOfNoSecondsPulsesAndGoes) {
    TipController::ShowTip("Video not Ready", 0);
    // With 0 seconds only the pulse is left: the banner is up at 0.1 s and gone by 0.3 s.
    RealSeconds(0.1);
    EXPECT_TRUE(BannerShown());
    RealSeconds(0.2);
    EXPECT_FALSE(BannerShown());
}

TEST_F(TipTest, APausedGameHoldsTheBannerUntilTimeRunsAgain) {
    TipController::ShowTip("Video not Ready", 1);
    m_engine.time().SetTimeScale(0.0f);
    RealSeconds(5.0);
    EXPECT_TRUE(BannerShown());
    m_engine.time().SetTimeScale(1.0f);
    // None of the 5 s spent at time scale 0 may count, so the full second and the pulse still have
    // to run after time starts again.
    RealSeconds(1.3);
    EXPECT_FALSE(BannerShown());
}

TEST_F(TipTest, TheBannerTakesNoTouchesAndNeverTheBackKey) {
    // The pause opens first and the tip after it. The later window must not become the top one, or
    // the back key would go to the tip instead of the pause.
    ui().ShowWindow<hushvale::Panel_Pause>();
    TipController::ShowTip("Video not Ready", 3);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(ui().GetCurrentTopWindow()->className(), "Panel_Pause");
    for (const engine::Graphic* graphic : Tip().gameObject().GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget()) << graphic->gameObject().name();
}

}  // namespace
