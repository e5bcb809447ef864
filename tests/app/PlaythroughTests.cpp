#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "app/GameApp.h"
#include "app/demos/GhostPlayScript.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/GameDataJson.h"
#include "game/data/PropConfig.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/ghost_screens/GhostPropItemUI.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghosts/MainGhostController.h"
#include "framework/windows/UIManager.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GhostGameResult.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/PetCharactor.h"
#include "game/world/DoorPropObj.h"
#include "game/economy/BuildController.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace {

using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::PlayScript;

// Longest waits, in seconds, given to RunUntil; a wait ends sooner when its condition comes true.
constexpr double kCountdownSeconds = 40.0;
constexpr double kFirstBlowSeconds = 120.0;

// The ghost-mode results the match settles, and whether it was won.
class GhostGameResults {
public:
    GhostGameResults() {
        m_results = GameResponse::OnCalculateAward_Ghost.Subscribe(
            [this](const hushvale::GhostGameResult& result) { m_all.push_back(result); });
        m_over = GameResponse::OnGameOver.Subscribe([this](bool success) { m_won = success; });
    }
    size_t Count() const { return m_all.size(); }
    const hushvale::GhostGameResult& Last() const { return m_all.back(); }
    bool Won() const { return m_won; }

private:
    std::vector<hushvale::GhostGameResult> m_all;
    bool m_won = false;
    engine::Connection m_results;
    engine::Connection m_over;
};

using Playthrough = BootedGame;

TEST_F(Playthrough, AClassicMatchFromTheMenuToTheFinishWithTheProgressSaved) {
    // Choose a look locked behind an advertisement, then a quick match through the lobby.
    ASSERT_TRUE(script.UnlockALook());
    const int chosenLook = Save().CharactorChoiceID;
    EXPECT_NE(chosenLook, 1);
    ASSERT_TRUE(script.OpenLobby());
    ASSERT_TRUE(script.StartQuickMatch());
    ASSERT_TRUE(GameMain::Instance()->IsRunningGame());
    EXPECT_EQ(Me().CharactorConfigID(), chosenLook);

    bool ghostOut = false;
    // The watch starts before the walk to the room, so a ghost that came out on the way would be
    // noticed by the check after it.
    const engine::Connection watchGhost =
        GameResponse::OnGhostMoveOut.Subscribe([&ghostOut] { ghostOut = true; });

    // Walk to a free room and lie down.
    hushvale::RoomController* room = script.TakeARoom();
    ASSERT_NE(room, nullptr) << "the survivor reached no free bed";
    EXPECT_FALSE(ghostOut) << "the room is taken before the ghost comes out";

    // Build a broom, then raise the door a level.
    hushvale::UpLevelPlaceObj* place = PlayScript::EmptyPlace(*room);
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(script.BuyAt(*place, PlayScript::kBroom, PlayScript::kBroom, 1));
    ASSERT_NE(place->TargetProp(), nullptr);
    EXPECT_EQ(place->TargetProp()->PropName(), PlayScript::kBroom);
    // Only the broom has been built so far, so the count is 1.
    EXPECT_EQ(GameMain::Instance()->TotalBuild(), 1);
    ASSERT_NE(room->DoorUpLevlPlace(), nullptr);
    ASSERT_TRUE(script.BuyAt(*room->DoorUpLevlPlace(), "Upgrade", PlayScript::kDoor, 2));
    EXPECT_EQ(room->DoorObj()->Level(), 2);

    // The ghost comes out after the countdown; repair the door once it is struck.
    ASSERT_TRUE(driver.RunUntil([&ghostOut] { return ghostOut; }, kCountdownSeconds));
    if (const auto* door = dynamic_cast<hushvale::DoorPropObj*>(room->DoorObj()))
        driver.RunUntil([door] { return door->BloodPercent() < 1.0f; }, kFirstBlowSeconds);
    script.Repair();

    // To the end of the match, declining the door's revival, then collect the coins.
    const int coinsBefore = Save().SpecialCoin;
    ASSERT_TRUE(script.PlayToTheFinish());
    ASSERT_TRUE(script.CollectAndLeave());

    EXPECT_FALSE(GameMain::Instance()->IsRunningGame());
    EXPECT_GT(Save().SpecialCoin, coinsBefore);
    EXPECT_EQ(Save().FinishGameCount, 1);
    EXPECT_EQ(Save().GetLifeStoryRecord(hushvale::StoryType::游玩局数总数), "1");
    EXPECT_GT(Save().TotalExperience, 0);
    // What was written to the store, not only what the run holds.
    hushvale::GameSaveController& saver = *hushvale::GameSaveController::Instance();
    // The saved text is parsed again from the store, so a change that was made in memory but never
    // written would show up as a difference below.
    const auto stored =
        hushvale::GameDataJson::Read(saver.Store().GetString(hushvale::GameSaveController::kSaveKey));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->SpecialCoin, Save().SpecialCoin);
    EXPECT_EQ(stored.data->FinishGameCount, 1);
    EXPECT_EQ(stored.data->CharactorChoiceID, chosenLook);
    EXPECT_EQ(stored.data->TotalExperience, Save().TotalExperience);
    std::printf("played to the end: %d special coins, level %d, %d experience\n", Save().SpecialCoin,
                Save().Level, Save().TotalExperience);
}

TEST_F(Playthrough, GhostModeFromAFreshSaveToAWholeGhostMatchWithItsResultSaved) {
    hushvale::GhostPlayScript ghostly(driver);
    for (int match = 1; match <= hushvale::GhostPlayScript::kMatchesToOpen; ++match) {
        ASSERT_TRUE(ghostly.FinishAClassicMatch()) << "classic match " << match;
        EXPECT_EQ(Save().isGhostModeUnLock, match >= hushvale::GhostPlayScript::kMatchesToOpen) << match;
    }
    ASSERT_TRUE(ghostly.ChooseTheGhostSide());
    ASSERT_TRUE(ghostly.UnlockGhostMode());
    EXPECT_EQ(Save().UnlockGhost2WatchAdCount, 3);

    GhostGameResults results;
    ASSERT_TRUE(ghostly.StartGhostMatch());
    hushvale::MainGhostController& ghost = *hushvale::GhostPlayScript::Ghost();
    ASSERT_TRUE(ghost.gameObject().activeInHierarchy());

    // A grave's card goes on the equipment bar and onto the ghost.
    ASSERT_TRUE(ghostly.TakeAGrave());
    ASSERT_TRUE(ghost.EquipmentSlots().front().has_value());
    const hushvale::GhostBufferObj taken = *ghost.EquipmentSlots().front();
    EXPECT_GT(ghost.GetEquipment(taken.mType), 0.0f);
    const auto* bar = framework::UIManager::Instance()->GetWindow<hushvale::Panel_GhostProp>();
    ASSERT_FALSE(bar->Slots().empty());
    EXPECT_FALSE(bar->Slots().front()->IsEmpty());
    EXPECT_EQ(bar->Slots().front()->CurGhostBuffObj(), taken);

    ASSERT_TRUE(ghostly.UseASkill());
    const int coinsBefore = Save().SpecialCoin;
    const int storyMatches = Save().FinishGameCount;
    ASSERT_TRUE(ghostly.HuntToTheFinish());
    ASSERT_EQ(results.Count(), 1) << "one result a match";
    EXPECT_FALSE(PlayScript::Shown("Panel_GhostProp")) << "the ghost's windows go with the match";
    EXPECT_FALSE(PlayScript::Shown("Panel_GhostSkill"));
    ASSERT_TRUE(script.CollectAndLeave());

    EXPECT_FALSE(GameMain::Instance()->IsRunningGame());
    EXPECT_EQ(Save().SpecialCoin, coinsBefore + results.Last().earnSpecial);
    EXPECT_EQ(Save().FinishGameCount, storyMatches + 1);
    hushvale::GameSaveController& saver = *hushvale::GameSaveController::Instance();
    const auto stored =
        hushvale::GameDataJson::Read(saver.Store().GetString(hushvale::GameSaveController::kSaveKey));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->SpecialCoin, Save().SpecialCoin);
    EXPECT_EQ(stored.data->UnlockGhost2WatchAdCount, 3);
    std::printf("ghost match: %s, %d kills, %d special coins\n", results.Won() ? "won" : "lost",
                results.Last().killNumber, results.Last().earnSpecial);

    // Unlocked for good: the next endless start on the ghost side goes straight to the lobby.
    ASSERT_TRUE(ghostly.OpenGhostLobby());
    EXPECT_FALSE(PlayScript::Shown("Panel_WatchAd2UnLockGhost"));
}

}  // namespace

namespace {

std::string TextAt(hushvale::PlayDriver& driver, const char* path) {
    engine::GameObject* found = driver.FindUi(path);
    const auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<missing " + std::string(path) + ">";
}

float Distance(const engine::Transform& a, const engine::Transform& b) {
    const engine::Vector3 d = a.position() - b.position();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

// Between matches as a player goes: a stage won for its special coins, a special prop bought in
// the workshop and built from the build menu's Secret Tech tab, a pet that follows the student,
// the life story's counters, and the next stage opened by the win.
TEST_F(Playthrough, AStageWonPaysForAWorkshopPropThatTheNextStageBuildsWithThePetAlong) {
    constexpr const char* kTrap = "诱捕";  // Secret Tech: a door at level 3 and 30 power
    constexpr float kFollowed = 1.2f;      // world units: the pet drifts within half a unit of its point

    // Stage 1 from the stage list, survived to its end.
    ASSERT_TRUE(script.OpenStage(1));
    ASSERT_TRUE(script.StartQuickMatch());
    hushvale::RoomController* room = script.TakeARoom();
    ASSERT_NE(room, nullptr);
    hushvale::UpLevelPlaceObj* broomPlace = PlayScript::EmptyPlace(*room);
    ASSERT_NE(broomPlace, nullptr);
    ASSERT_TRUE(script.BuyAt(*broomPlace, PlayScript::kBroom, PlayScript::kBroom, 1));
    ASSERT_TRUE(script.PlayToTheFinish());
    ASSERT_TRUE(driver.FindUi("Panel_Finish/Body/WinRoot")->activeInHierarchy()) << "stage 1 is won";
    const std::string earned = TextAt(driver, "Panel_Finish/Body/ManRecords/EarnCoin/Number");
    EXPECT_EQ(std::to_string(Save().SpecialCoin), earned) << "the coins shown are the player's at once";
    EXPECT_GT(Save().SpecialCoin, 0);
    ASSERT_TRUE(script.CollectAndLeave());
    EXPECT_EQ(Save().stage, 2);

    // The life story counts the match.
    ASSERT_TRUE(script.OpenWindow("Panel_Main/Safe/LifeStoryBtn", "Panel_LifeStory"));
    std::vector<std::string> counters;
    for (engine::Transform* row : driver.FindUi("Panel_LifeStory/Panel/Rows")->transform().children()) {
        if (row->gameObject().activeSelf())
            counters.push_back(row->Find("Title")->gameObject().GetComponent<engine::Text>()->text() + " " +
                               row->Find("Number")->gameObject().GetComponent<engine::Text>()->text());
    }
    EXPECT_NE(std::find(counters.begin(), counters.end(), "Matches played 1"), counters.end());
    EXPECT_NE(std::find(counters.begin(), counters.end(), "Matches won 1"), counters.end());
    ASSERT_TRUE(driver.ClickUi("Panel_LifeStory/Panel/CloseButton") && script.Closed("Panel_LifeStory"));

    // The trap bought with exactly its price: the balance is topped up or trimmed to it.
    const int price = hushvale::ConfigController::Instance()->GetSinglePropConfig(kTrap, 1)->priceSpecial;
    Save().SpecialCoin = price;
    ASSERT_TRUE(script.OpenWindow("Panel_Main/Safe/ShopBtn", "Panel_Shop"));
    driver.Seconds(0.5);
    ASSERT_TRUE(driver.ClickUi(std::string("Panel_Shop/Panel/WorkshopPage/Viewport/Content/") + kTrap + "/BuyButton"));
    EXPECT_EQ(Save().SpecialCoin, 0);
    EXPECT_EQ(Save().GetTochonologyNumber(kTrap), 1);
    EXPECT_EQ(TextAt(driver, "Panel_Shop/Panel/CoinBar/Amount"), "0");
    EXPECT_EQ(TextAt(driver, "Panel_Main/Safe/CoinBar/Amount"), "0");

    // The first pet, equipped on the pet page.
    ASSERT_TRUE(driver.ClickUi("Panel_Shop/Panel/Tabs/Pets"));
    engine::GameObject* pets = driver.FindUi("Panel_Shop/Panel/PetsPage/Viewport/Content");
    engine::GameObject* equip = pets ? hushvale::PlayDriver::FindActive(*pets, "EquipButton") : nullptr;
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(driver.Click(*equip));
    EXPECT_EQ(Save().PetChoiceId, 1);
    ASSERT_TRUE(driver.ClickUi("Panel_Shop/Panel/CloseButton") && script.Closed("Panel_Shop"));

    // Stage 2, open now, with the pet at the student's heels.
    ASSERT_TRUE(script.OpenStage(2));
    ASSERT_TRUE(script.StartQuickMatch());
    hushvale::PetCharactor* pet = GameMain::Instance()->Pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Petid(), 1);
    const engine::Vector3 petAtStart = pet->transform().position();
    room = script.TakeARoom();
    ASSERT_NE(room, nullptr);
    driver.Seconds(3.0);
    EXPECT_LT(Distance(pet->transform(), Me().transform()), kFollowed) << "the pet keeps up";
    const engine::Vector3 moved = pet->transform().position() - petAtStart;
    EXPECT_GT(std::sqrt(moved.x * moved.x + moved.y * moved.y), 2.0f) << "the pet walked along";

    // What the trap needs: a bed at level 2, a game console for power, the door at level 3.
    ASSERT_TRUE(script.BuyAt(*PlayScript::PlaceOf(*room, "1默认小床"), "Upgrade", "1默认小床", 2));
    hushvale::UpLevelPlaceObj* consolePlace = PlayScript::EmptyPlace(*room);
    ASSERT_NE(consolePlace, nullptr);
    ASSERT_TRUE(script.BuyFromTab(*consolePlace, "Income", "1发霉游戏机"));
    ASSERT_TRUE(script.BuyAt(*room->DoorUpLevlPlace(), "Upgrade", PlayScript::kDoor, 2));
    ASSERT_TRUE(script.BuyAt(*room->DoorUpLevlPlace(), "Upgrade", PlayScript::kDoor, 3));
    hushvale::UpLevelPlaceObj* trapPlace = PlayScript::EmptyPlace(*room);
    ASSERT_NE(trapPlace, nullptr);
    // The trap's coins take the bed a while; the stage lasts longer.
    hushvale::BuildController& builder = *room->RoomBuildController();
    ASSERT_TRUE(driver.RunUntil([&builder, kTrap] { return builder.CheckCondition(kTrap, 1); }, 120.0));
    ASSERT_TRUE(script.BuyFromTab(*trapPlace, "SecretTech", kTrap));
    ASSERT_NE(trapPlace->TargetProp(), nullptr);
    EXPECT_EQ(trapPlace->TargetProp()->PropName(), kTrap);
    EXPECT_EQ(Save().GetTochonologyNumber(kTrap), 0) << "the stock is used up";
}
