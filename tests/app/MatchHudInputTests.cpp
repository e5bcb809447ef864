/*
 * Plays a booted match through simulated taps, clicks and keys, and checks how the HUD's menus and
 * door buttons answer. The fixture brings each test to a room of its own with an empty building
 * place, and the tests then open the build menu from that place. Whether a repair was accepted is
 * read from its button, which cannot be pressed again during the cooldown.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "BootedGame.h"
#include "app/demos/PlayScript.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationMgr.h"
#include "game/hud/Panel_Game.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/UpLevelPlaceObj.h"

namespace {

using hushvale::PlayScript;

constexpr float kBlow = 50.0f;
constexpr int kEnoughForABroom = 100;
constexpr std::string_view kBuildSound = "建造";

// A match played through the engine's input from the boot to a room of the player's own.
class HudInput : public BootedGame {
protected:
    // Fatal checks cannot be used in a constructor, so failures are recorded here and each test
    // stops itself on a null place. That one check covers the room too, since place stays null
    // without a room.
    HudInput() {
        EXPECT_TRUE(script.StartQuickMatch());
        room = script.TakeARoom();
        EXPECT_NE(room, nullptr);
        place = room ? PlayScript::EmptyPlace(*room) : nullptr;
        EXPECT_NE(place, nullptr);
        hud = framework::UIManager::Instance()->GetWindow<hushvale::Panel_Game>();
        EXPECT_NE(hud, nullptr);
    }

    void OpenBuildMenu() {
        driver.TapWorld(place->transform().position());
        // A failure here leaves this helper and not the test, whose later checks still run.
        ASSERT_TRUE(hud->IsBuildMenuShown());
    }
    void PressEscape() { driver.PressKey(engine::Key::Escape); }

    hushvale::RoomController* room = nullptr;
    hushvale::UpLevelPlaceObj* place = nullptr;
    hushvale::Panel_Game* hud = nullptr;
};

TEST_F(HudInput, TheBuildMenuClosesOnATapOutsideItOrEscapeAndEscapeThenPauses) {
    ASSERT_NE(place, nullptr);
    OpenBuildMenu();
    driver.TapWorld(room->GetRoomInfo().doorFront);  // the corridor
    EXPECT_FALSE(hud->IsBuildMenuShown());
    EXPECT_EQ(place->TargetProp(), nullptr) << "a tap outside builds nothing";

    OpenBuildMenu();
    PressEscape();
    EXPECT_FALSE(hud->IsBuildMenuShown());
    EXPECT_FALSE(PlayScript::Shown("Panel_Pause")) << "the first Escape only closes the menu";
    PressEscape();
    EXPECT_TRUE(PlayScript::Shown("Panel_Pause"));
}

TEST_F(HudInput, RepairStaysWithinReachOverTheMenuAndRefusesAWholeDoor) {
    ASSERT_NE(place, nullptr);
    OpenBuildMenu();
    engine::Button& repair = *hud->RepairButton();
    ASSERT_TRUE(driver.Click(repair.gameObject()));
    EXPECT_TRUE(hud->IsTipShown());
    EXPECT_EQ(hud->TipText(), hushvale::LocalizationMgr::GetString(hushvale::Panel_Game::kDoorWholeTip));
    EXPECT_TRUE(repair.interactable()) << "a refused repair spends no cooldown";

    // The blow leaves the door damaged, so the same press that was refused above is now accepted
    // and starts the cooldown.
    room->DoorObj()->OnAttack(kBlow);
    ASSERT_TRUE(driver.Click(repair.gameObject()));
    EXPECT_FALSE(repair.interactable()) << "the repair was pressed, not the menu under it";
}

// The Income tab's panel stands taller than the Basic one the menu opens on.
TEST_F(HudInput, TheDoorButtonsRiseOverATallerTabOfTheOpenMenu) {
    ASSERT_NE(place, nullptr);
    OpenBuildMenu();
    // The tab is changed before the repair is pressed, so the button has to be reachable over the
    // panel now showing.
    ASSERT_TRUE(driver.ClickUi("Panel_Game/BuildMenu/Tabs/Income"));
    room->DoorObj()->OnAttack(kBlow);
    engine::Button& repair = *hud->RepairButton();
    ASSERT_TRUE(driver.Click(repair.gameObject()));
    EXPECT_FALSE(repair.interactable()) << "the repair was pressed, not the menu over it";
}

// Taking a prop down is heard and seen, as building one is.
TEST_F(HudInput, RemovingAPropIsHeardAsBuildingItIs) {
    ASSERT_NE(place, nullptr);
    // Set before the menu opens, so that the broom can be paid for.
    Me().SetCoin(kEnoughForABroom);
    OpenBuildMenu();
    ASSERT_TRUE(driver.ClickUi("Panel_Game/BuildMenu/BuildPanel_Basic/Viewport/Content/1扫把/BuyButton"));
    ASSERT_NE(place->TargetProp(), nullptr);
    // The same tap that opened the build menu on an empty place opens the upgrade menu now that a
    // prop stands there.
    driver.TapWorld(place->transform().position());
    ASSERT_TRUE(hud->IsUpgradeMenuShown());
    const engine::NullAudioBackend& heard = *engine::AudioDevice::Of(m_engine).recorder();
    // Buying the broom may already have played this sound, so the count is taken just before the
    // removal and must grow by exactly one.
    const size_t before = heard.CountOf(engine::NullAudioBackend::Record::Kind::Start, kBuildSound);
    ASSERT_TRUE(driver.ClickUi("Panel_Game/UpgradeMenu/Entries/Destroy/DestroyButton"));
    EXPECT_EQ(place->TargetProp(), nullptr);
    EXPECT_EQ(heard.CountOf(engine::NullAudioBackend::Record::Kind::Start, kBuildSound), before + 1);
}

}  // namespace
