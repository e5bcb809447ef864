#pragma once

#include <string_view>

#include "app/demos/PlayDriver.h"

namespace hushvale {

class BaseCharactor;
class RoomController;
class UpLevelPlaceObj;

// The steps of a person playing the classic game, over a PlayDriver: the play-through test
// checks what they lead to and the screenshot tour stops between them. Each step answers
// whether it got where it was going.
class PlayScript final {
public:
    static constexpr double kBootSeconds = 5.0;
    static constexpr double kLobbySeconds = 20.0;
    static constexpr double kWalkSeconds = 40.0;
    static constexpr double kSavingSeconds = 60.0;
    static constexpr double kLongestMatchSeconds = 1500.0;
    static constexpr double kAdvertisementSeconds = 10.0;
    static constexpr std::string_view kBroom = "1扫把";
    static constexpr std::string_view kDoor = "1铁门1";

    explicit PlayScript(PlayDriver& driver) : m_driver(driver) {}

    static bool Shown(std::string_view windowName);
    // Shown and done opening, so its buttons take a press.
    static bool Settled(std::string_view windowName);
    // Waits until the window has finished closing: while it animates away it still takes the taps.
    bool Closed(std::string_view windowName);
    bool WaitForBoot();
    // Taps the first look card that is locked behind an advertisement and watches it.
    bool UnlockALook();
    bool OpenLobby();
    // Presses a button ("Panel_Main/Safe/ShopBtn") and waits for the window it opens.
    bool OpenWindow(std::string_view button, std::string_view window);
    bool StartQuickMatch();
    // Walks to the nearest free bed and lies down; another room when that one is taken.
    RoomController* TakeARoom();
    static UpLevelPlaceObj* EmptyPlace(const RoomController& room);
    // Waits until the room can afford the prop at that level, then taps the place.
    bool OpenPlace(UpLevelPlaceObj& place, std::string_view propName, int level);
    // OpenPlace, then the buy button of the menu entry.
    bool BuyAt(UpLevelPlaceObj& place, std::string_view entry, std::string_view propName, int level);
    // The same from one of the build menu's tabs ("Income", "SecretTech").
    bool BuyFromTab(UpLevelPlaceObj& place, std::string_view tab, std::string_view propName);
    // The place in the player's room that holds the prop ("1默认小床"); null when none does.
    static UpLevelPlaceObj* PlaceOf(const RoomController& room, std::string_view propName);
    // From the main menu's stage list, the stage's open button, to the lobby.
    bool OpenStage(int stage);
    bool Repair();
    // Plays on, declining every door revival, until the finish screen.
    bool PlayToTheFinish();
    // The plain reward, and the interstitial that may follow, back to the menu; a rating prompt
    // over the finish screen is closed first.
    bool CollectAndLeave();
    // Closes the rating prompt if it comes over the finish screen; false when it would not close.
    bool DeclineTheRating();

private:
    // The buy button of the open menu's entry.
    bool BuyEntry(std::string_view entry);
    static BaseCharactor* Me();
    RoomController* NearestFreeRoom() const;

    PlayDriver& m_driver;
};

}  // namespace hushvale
