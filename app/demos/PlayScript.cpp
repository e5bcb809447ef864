/*
 * Plays the classic game step by step by pressing what a player would press and waiting for the
 * window or state that should follow. The steps build on each other: boot, lobby, match, a room,
 * then purchases in that room, the finish screen and the way back to the menu. Little is kept
 * between calls, since each step looks up the windows, the match and the player's character again.
 * A step therefore needs the game to be at the point where the step before it ends, and answers
 * false or null when it is not.
 */
#include "app/demos/PlayScript.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/UIManager.h"
#include "game/economy/BedPropObj.h"
#include "game/economy/BuildController.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

// Where the joystick is held: the open map in the middle of the 540 x 960 screen.
constexpr engine::Vector2 kStickAt{270.0f, 480.0f};
// Each attempt picks the nearest free room afresh, as another character may have taken the last
// one during the walk.
constexpr int kRoomAttempts = 3;
constexpr double kWindowSeconds = 2.0;
// The rating prompt comes this long after the finish screen, if it comes.
constexpr double kRatingPromptSeconds = 1.0;

}  // namespace

bool PlayScript::Shown(std::string_view windowName) {
    const framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return false;
    for (framework::Qir_AWindow* window : ui->GetAllShownWindows()) {
        if (window->className() == windowName) return true;
    }
    return false;
}

// The first shown window of that class decides; while it is locked the answer is false, even
// though Shown already says true.
bool PlayScript::Settled(std::string_view windowName) {
    const framework::UIManager* ui = framework::UIManager::Instance();
    if (!ui) return false;
    for (framework::Qir_AWindow* window : ui->GetAllShownWindows()) {
        if (window->className() == windowName) return !window->IsLock();
    }
    return false;
}

// Asks for the window's object instead of the shown list, so a window that is still active counts
// as open. A missing window counts as closed.
bool PlayScript::Closed(std::string_view windowName) {
    return m_driver.RunUntil(
        [this, windowName] {
            const engine::GameObject* window = m_driver.FindUi(windowName);
            return !window || !window->activeInHierarchy();
        },
        kWindowSeconds);
}

bool PlayScript::WaitForBoot() {
    return m_driver.RunUntil([] { return Shown("Panel_Main"); }, kBootSeconds);
}

bool PlayScript::UnlockALook() {
    engine::GameObject* cards = m_driver.FindUi("Panel_Main/Safe/ManCards/List");
    if (!cards) return false;
    engine::GameObject* locked = nullptr;
    for (engine::Transform* card : cards->transform().children()) {
        // A card is locked when an active AdMark lies somewhere below it. The check on locked
        // keeps the first such card while the loop runs on.
        if (!locked && PlayDriver::FindActive(card->gameObject(), "AdMark")) locked = &card->gameObject();
    }
    if (!locked || !m_driver.Click(*locked)) return false;
    if (!m_driver.RunUntil([] { return Shown("Panel_SimulatedAd"); }, kWindowSeconds)) return false;
    // Watched to its end, the advertisement closes itself.
    return m_driver.RunUntil([] { return !Shown("Panel_SimulatedAd"); }, kAdvertisementSeconds);
}

bool PlayScript::OpenLobby() {
    // There is no wait for the lobby here: it has to be shown by the end of the few frames that
    // the click itself steps.
    return m_driver.ClickUi("Panel_Main/Safe/EndlessBtn") && Shown("Panel_Match");
}

bool PlayScript::OpenWindow(std::string_view button, std::string_view window) {
    return m_driver.ClickUi(button) && m_driver.RunUntil([window] { return Shown(window); }, kWindowSeconds);
}

bool PlayScript::StartQuickMatch() {
    // Works from the menu and also from a lobby that is already open, such as the one OpenStage
    // leads to.
    if (!Shown("Panel_Match") && !OpenLobby()) return false;
    if (!m_driver.ClickUi("Panel_Match/MatchRoot/ReadyBtn")) return false;
    return m_driver.RunUntil([] { return Shown("Panel_Game"); }, kLobbySeconds);
}

BaseCharactor* PlayScript::Me() {
    const GameMain* match = GameMain::Instance();
    return match ? match->MineManCharactor() : nullptr;
}

// Needs a running match and a player character, which it does not check; TakeARoom makes sure of
// the character before calling it.
RoomController* PlayScript::NearestFreeRoom() const {
    const BaseCharactor* me = Me();
    RoomController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (RoomController* room : GameMain::Instance()->GetAllRoomController()) {
        if (room->isHasAttahCharactor() || room->IsDeath) continue;
        const engine::Vector3 offset = room->GetRoomInfo().bedFront - me->transform().position();
        // Squared distances are enough for a comparison: offsets (3, 4) and (5, 1) give 25 and 26,
        // so the first room wins. The distance is a straight line, not the length of the walk.
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < best) best = distance, nearest = room;
    }
    return nearest;
}

// A character that already has a room skips the loop and gets that room back. The result is read
// from the character at the end, not from the room last walked to, so it tells where the player
// really is.
RoomController* PlayScript::TakeARoom() {
    BaseCharactor* me = Me();
    if (!me) return nullptr;
    for (int attempt = 0; attempt < kRoomAttempts && !me->IsAttachRoom(); ++attempt) {
        RoomController* room = NearestFreeRoom();
        if (!room) return nullptr;
        // The walk's own answer is not used; whether the bed's button is showing decides if there
        // is something to tap.
        m_driver.WalkTo(me->transform(), room->GetRoomInfo().bedFront, kStickAt, kWalkSeconds);
        const auto* bed = dynamic_cast<const BedPropObj*>(room->BedProp());
        engine::GameObject* button = bed ? bed->Go2BedButton() : nullptr;
        if (button && button->activeInHierarchy()) m_driver.TapWorld(button->transform().position());
    }
    return me->AttachRoomCtr();
}

// Places that are gone, hidden or already hold a prop are passed over; null means that the room
// has none left.
UpLevelPlaceObj* PlayScript::EmptyPlace(const RoomController& room) {
    for (const auto& handle : room.UpLevelObjs()) {
        UpLevelPlaceObj* place = handle.Get();
        if (place && place->gameObject().activeInHierarchy() && !place->TargetProp()) return place;
    }
    return nullptr;
}

// The cost is checked against the player's own room, so the place must belong to that room. True
// means that the place was tapped; whether a menu opened shows when BuyEntry looks for its entry.
bool PlayScript::OpenPlace(UpLevelPlaceObj& place, std::string_view propName, int level) {
    const BaseCharactor* me = Me();
    RoomController* room = me ? me->AttachRoomCtr() : nullptr;
    BuildController* build = room ? room->RoomBuildController() : nullptr;
    if (!build) return false;
    // The game keeps running during this wait, so income can build up until the condition holds or
    // the limit passes.
    if (!m_driver.RunUntil([&] { return build->CheckCondition(propName, level); }, kSavingSeconds))
        return false;
    m_driver.TapWorld(place.transform().position());
    return true;
}

bool PlayScript::BuyAt(UpLevelPlaceObj& place, std::string_view entry, std::string_view propName, int level) {
    return OpenPlace(place, propName, level) && BuyEntry(entry);
}

bool PlayScript::BuyEntry(std::string_view entry) {
    engine::GameObject* hud = m_driver.FindUi("Panel_Game");
    engine::GameObject* item = hud ? PlayDriver::FindActive(*hud, entry) : nullptr;
    // The button is looked for inside the entry, because a search of the whole window by that name
    // could find another entry's.
    engine::GameObject* button = item ? PlayDriver::FindActive(*item, "BuyButton") : nullptr;
    return button && m_driver.Click(*button);
}

// The prop's name serves as the menu entry's name too, and the level is fixed at 1. The tab must
// be pressed before BuyEntry, which finds active entries only.
bool PlayScript::BuyFromTab(UpLevelPlaceObj& place, std::string_view tab, std::string_view propName) {
    if (!OpenPlace(place, propName, 1)) return false;
    if (!m_driver.ClickUi(std::string("Panel_Game/BuildMenu/Tabs/") + std::string(tab))) return false;
    return BuyEntry(propName);
}

UpLevelPlaceObj* PlayScript::PlaceOf(const RoomController& room, std::string_view propName) {
    for (const auto& handle : room.UpLevelObjs()) {
        UpLevelPlaceObj* place = handle.Get();
        const RoomPropsObj* held = place ? place->TargetProp() : nullptr;
        if (held && held->PropName() == propName) return place;
    }
    return nullptr;
}

bool PlayScript::OpenStage(int stage) {
    if (!OpenWindow("Panel_Main/Safe/StageBtn", "Panel_Stage")) return false;
    engine::GameObject* list = m_driver.FindUi("Panel_Stage/Panel/List/Viewport/Content");
    // Stages count from 1 and children from 0, so stage 1 is children()[0]. With five children, 0
    // and 6 are both refused before the index is used.
    if (!list || stage < 1 || static_cast<size_t>(stage) > list->transform().children().size()) return false;
    engine::GameObject& button = list->transform().children()[stage - 1]->gameObject();
    engine::GameObject* open = PlayDriver::FindActive(button, "Open");
    return open && m_driver.Click(*open) && m_driver.RunUntil([] { return Shown("Panel_Match"); }, kWindowSeconds);
}

bool PlayScript::Repair() {
    return m_driver.ClickUi("Panel_Game/RepairButton");
}

// Each pass waits for the finish screen or a revival offer, and an offer is cancelled before the
// next pass. The time limit applies to each wait, not to the whole match, so several revivals can
// make the total longer. When a wait runs out, the loop ends and the last check answers false.
bool PlayScript::PlayToTheFinish() {
    const auto endOrOffer = [] { return Shown("Panel_Finish") || Shown("Panel_RebirthPop"); };
    while (m_driver.RunUntil(endOrOffer, kLongestMatchSeconds) && !Shown("Panel_Finish")) {
        if (!m_driver.ClickUi("Panel_RebirthPop/Panel/DoorPage/CancelButton")) return false;
        // Lets the popup go before the next pass, which would otherwise see the same offer again
        // at once.
        m_driver.RunUntil([] { return !Shown("Panel_RebirthPop"); }, kWindowSeconds);
    }
    return Shown("Panel_Finish");
}

bool PlayScript::CollectAndLeave() {
    // Must come first: a prompt lying over the finish screen would take the tap meant for the
    // reward button.
    if (!DeclineTheRating()) return false;
    engine::GameObject* finish = m_driver.FindUi("Panel_Finish");
    engine::GameObject* collect = finish ? PlayDriver::FindActive(*finish, "Collect1Btn") : nullptr;
    if (!collect || !m_driver.Click(*collect)) return false;
    // The advertisement may not come, so its absence within a second is no failure. Here it is
    // closed by its button instead of being watched; the menu's return decides the result.
    if (m_driver.RunUntil([] { return Shown("Panel_SimulatedAd"); }, 1.0))
        m_driver.ClickUi("Panel_SimulatedAd/Card/CloseBtn");
    return m_driver.RunUntil([] { return Shown("Panel_Main"); }, kWindowSeconds);
}

bool PlayScript::DeclineTheRating() {
    // No prompt within the limit counts as success. Settled is used rather than Shown so that the
    // close button already takes the press.
    if (!m_driver.RunUntil([] { return Settled("Panel_Comment"); }, kRatingPromptSeconds)) return true;
    return m_driver.ClickUi("Panel_Comment/Panel/CloseButton") && Closed("Panel_Comment");
}

}  // namespace hushvale
