#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/economy/BedPropObj.h"
#include "game/economy/BuildController.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace {

using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::PlayDriver;

constexpr double kBootSeconds = 5.0;
constexpr double kLobbySeconds = 20.0;
constexpr double kWalkSeconds = 40.0;
constexpr double kSavingSeconds = 60.0;
constexpr double kLongestMatchSeconds = 1500.0;
constexpr double kAdvertisementSeconds = 10.0;
// Where the joystick is held: the open map in the middle of the 540 x 960 screen.
constexpr engine::Vector2 kStickAt{270.0f, 480.0f};
constexpr const char* kBroom = "1扫把";
constexpr const char* kDoor = "1铁门1";

// The game from its boot as a person plays it, through the same input a window feeds.
class Playthrough : public ::testing::Test {
protected:
    Playthrough() {
        hushvale::LocalizationMgr::Reset();
        hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        m_link = hushvale::GameApp::LinkUi(m_engine, nullptr);
        auto* boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
        EXPECT_TRUE(driver.RunUntil([boot] { return boot->IsFinished(); }, kBootSeconds));
    }
    ~Playthrough() override {
        GameResponse::ClearAll();
        hushvale::LocalizationMgr::Reset();
    }

    bool Shown(std::string_view windowName) const {
        for (framework::Qir_AWindow* window : framework::UIManager::Instance()->GetAllShownWindows()) {
            if (window->className() == windowName) return true;
        }
        return false;
    }
    // The simulated advertisement, watched to its end and closed.
    void WatchAdvertisement() {
        ASSERT_TRUE(driver.RunUntil([this] { return Shown("Panel_SimulatedAd"); }, 1.0));
        // Watched to its end, it closes itself.
        ASSERT_TRUE(driver.RunUntil([this] { return !Shown("Panel_SimulatedAd"); }, kAdvertisementSeconds));
    }
    hushvale::GameData& Save() { return hushvale::GameSaveController::Instance()->GData(); }
    hushvale::BaseCharactor& Me() { return *GameMain::Instance()->MineManCharactor(); }

    // The nearest room nobody holds, from where the survivor stands.
    hushvale::RoomController* NearestFreeRoom() {
        hushvale::RoomController* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (hushvale::RoomController* room : GameMain::Instance()->GetAllRoomController()) {
            if (room->isHasAttahCharactor() || room->IsDeath) continue;
            const engine::Vector3 offset = room->GetRoomInfo().bedFront - Me().transform().position();
            const float distance = offset.x * offset.x + offset.y * offset.y;
            if (distance < best) best = distance, nearest = room;
        }
        return nearest;
    }
    // Walks to a free bed and taps its go-to-bed button; another room when this one is taken.
    hushvale::RoomController* TakeARoom() {
        for (int attempt = 0; attempt < 3 && !Me().IsAttachRoom(); ++attempt) {
            hushvale::RoomController* room = NearestFreeRoom();
            if (!room) return nullptr;
            driver.WalkTo(Me().transform(), room->GetRoomInfo().bedFront, kStickAt, kWalkSeconds);
            auto* bed = dynamic_cast<hushvale::BedPropObj*>(room->BedProp());
            engine::GameObject* button = bed ? bed->Go2BedButton() : nullptr;
            if (button && button->activeInHierarchy()) driver.TapWorld(button->transform().position());
        }
        return Me().AttachRoomCtr();
    }
    hushvale::UpLevelPlaceObj* EmptyPlace(hushvale::RoomController& room) {
        for (const auto& handle : room.UpLevelObjs()) {
            hushvale::UpLevelPlaceObj* place = handle.Get();
            if (place && place->gameObject().activeInHierarchy() && !place->TargetProp()) return place;
        }
        return nullptr;
    }
    // Taps a place and presses a button of the menu it opens, once the room can afford it.
    bool BuyAt(hushvale::UpLevelPlaceObj& place, std::string_view entry, std::string_view propName,
               int level) {
        hushvale::BuildController& build = *place.transform()
                                                .parent()
                                                ->gameObject()
                                                .GetComponent<hushvale::RoomController>()
                                                ->RoomBuildController();
        if (!driver.RunUntil([&] { return build.CheckCondition(propName, level); }, kSavingSeconds))
            return false;
        driver.TapWorld(place.transform().position());
        engine::GameObject* hud = driver.FindUi("Panel_Game");
        engine::GameObject* item = hud ? PlayDriver::FindActive(*hud, entry) : nullptr;
        engine::GameObject* button = item ? PlayDriver::FindActive(*item, "BuyButton") : nullptr;
        return button && driver.Click(*button);
    }

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_link;
    PlayDriver driver{m_engine};
};

TEST_F(Playthrough, AClassicMatchFromTheMenuToTheFinishWithTheProgressSaved) {
    // Choose a look: the second card is locked behind an advertisement.
    engine::GameObject* cards = driver.FindUi("Panel_Main/Safe/ManCards/List");
    ASSERT_NE(cards, nullptr);
    engine::GameObject* locked = nullptr;
    for (engine::Transform* card : cards->transform().children()) {
        if (!locked && PlayDriver::FindActive(card->gameObject(), "AdMark")) locked = &card->gameObject();
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(driver.Click(*locked));
    WatchAdvertisement();
    const int chosenLook = Save().CharactorChoiceID;
    EXPECT_NE(chosenLook, 1);

    // A quick match: the lobby fills, the player is ready, the match starts.
    ASSERT_TRUE(driver.ClickUi("Panel_Main/Safe/EndlessBtn"));
    ASSERT_TRUE(Shown("Panel_Match"));
    ASSERT_TRUE(driver.ClickUi("Panel_Match/MatchRoot/ReadyBtn"));
    ASSERT_TRUE(driver.RunUntil([this] { return Shown("Panel_Game"); }, kLobbySeconds));
    ASSERT_TRUE(GameMain::Instance()->IsRunningGame());
    EXPECT_EQ(Me().CharactorConfigID(), chosenLook);

    bool ghostOut = false;
    const engine::Connection watchGhost =
        GameResponse::OnGhostMoveOut.Subscribe([&ghostOut] { ghostOut = true; });

    // Walk to a free room and lie down.
    hushvale::RoomController* room = TakeARoom();
    ASSERT_NE(room, nullptr) << "the survivor reached no free bed";
    EXPECT_FALSE(ghostOut) << "the room is taken before the ghost comes out";

    // Build a broom, then raise the door a level.
    hushvale::UpLevelPlaceObj* place = EmptyPlace(*room);
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(BuyAt(*place, kBroom, kBroom, 1));
    ASSERT_NE(place->TargetProp(), nullptr);
    EXPECT_EQ(place->TargetProp()->PropName(), kBroom);
    EXPECT_EQ(GameMain::Instance()->TotalBuild(), 1);
    ASSERT_NE(room->DoorUpLevlPlace(), nullptr);
    ASSERT_TRUE(BuyAt(*room->DoorUpLevlPlace(), "Upgrade", kDoor, 2));
    EXPECT_EQ(room->DoorObj()->Level(), 2);

    // The ghost comes out after the countdown; repair the door once it is struck.
    ASSERT_TRUE(driver.RunUntil([&ghostOut] { return ghostOut; }, 40.0));
    const auto* door = dynamic_cast<hushvale::DoorPropObj*>(room->DoorObj());
    if (door) driver.RunUntil([door] { return door->BloodPercent() < 1.0f; }, 120.0);
    driver.ClickUi("Panel_Game/RepairButton");

    // To the end of the match, then collect the coins.
    const int coinsBefore = Save().SpecialCoin;
    // A broken door is offered a revival over a video; this player declines it.
    const auto endOrOffer = [this] { return Shown("Panel_Finish") || Shown("Panel_RebirthPop"); };
    while (driver.RunUntil(endOrOffer, kLongestMatchSeconds) && !Shown("Panel_Finish")) {
        ASSERT_TRUE(driver.ClickUi("Panel_RebirthPop/Panel/DoorPage/CancelButton"));
        driver.RunUntil([this] { return !Shown("Panel_RebirthPop"); }, 2.0);
    }
    ASSERT_TRUE(Shown("Panel_Finish"));
    engine::GameObject* finish = driver.FindUi("Panel_Finish");
    engine::GameObject* collect = PlayDriver::FindActive(*finish, "Collect1Btn");
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(driver.Click(*collect));
    driver.RunUntil([this] { return Shown("Panel_SimulatedAd"); }, 1.0);
    if (Shown("Panel_SimulatedAd")) driver.ClickUi("Panel_SimulatedAd/Card/CloseBtn");
    ASSERT_TRUE(driver.RunUntil([this] { return Shown("Panel_Main"); }, 2.0));

    EXPECT_FALSE(GameMain::Instance()->IsRunningGame());
    EXPECT_GT(Save().SpecialCoin, coinsBefore);
    EXPECT_EQ(Save().FinishGameCount, 1);
    EXPECT_EQ(Save().GetLifeStoryRecord(hushvale::StoryType::游玩局数总数), "1");
    EXPECT_GT(Save().TotalExperience, 0);
    // What was written to the store, not only what the run holds.
    hushvale::GameSaveController& saver = *hushvale::GameSaveController::Instance();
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

}  // namespace
