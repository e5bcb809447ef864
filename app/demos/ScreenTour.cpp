/*
 * Brings the game to a named screen by playing from the menu, so that a picture can be taken
 * there. Ghost stops are handed to GhostScreenTour, and menu stops come from a table of buttons
 * and windows. The rest share one path through lobby, match, room and purchase to the finish, each
 * returning as soon as its screen is up. Prepare swaps the save's store for one in memory.
 */
#include "app/demos/ScreenTour.h"

#include <array>
#include <string>

#include "app/demos/GhostScreenTour.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"
#include "app/demos/TourSteps.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kLobby = "lobby";
constexpr std::string_view kBuild = "build";
constexpr std::string_view kFinish = "finish";
constexpr std::string_view kStages = "stages";
constexpr std::string_view kWorkshop = "workshop";
constexpr std::string_view kPets = "pets";
constexpr std::string_view kLifeStory = "lifestory";
constexpr std::string_view kRating = "rating";
// The match's start with the free rooms marked, and a struck door under repair.
constexpr std::string_view kCorridor = "corridor";
constexpr std::string_view kDoor = "door";
constexpr std::array kStops{kLobby, kBuild, kFinish, kStages, kWorkshop, kPets, kLifeStory, kRating, kCorridor, kDoor};
constexpr double kStruckDoorSeconds = 300.0;
// The repair is pressed once the door's BloodPercent falls below this, so the door has something
// to mend.
constexpr float kStruckDoor = 0.9f;
constexpr double kSettleSeconds = 1.0;

// The windows the main menu opens, with the button that opens each.
struct MenuStop {
    std::string_view stop;
    std::string_view button;
    std::string_view window;
};
// Workshop and pets open the same window; Reach then presses the pets tab for the second. A new
// window of the main menu needs a row here and its name in kStops, or IsStop will not know it.
constexpr std::array kMenuStops{
    MenuStop{kStages, "Panel_Main/Safe/StageBtn", "Panel_Stage"},
    MenuStop{kWorkshop, "Panel_Main/Safe/ShopBtn", "Panel_Shop"},
    MenuStop{kPets, "Panel_Main/Safe/ShopBtn", "Panel_Shop"},
    MenuStop{kLifeStory, "Panel_Main/Safe/LifeStoryBtn", "Panel_LifeStory"},
};

}  // namespace

bool ScreenTour::IsStop(std::string_view name) {
    return GhostScreenTour::IsStop(name) || TourSteps::Lists(kStops, name);
}

void ScreenTour::Prepare() {
    GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
}

// Call it with a name that IsStop accepts: an unknown one matches no early return and would play a
// whole match before answering true.
bool ScreenTour::Reach(engine::Engine& engine, std::string_view stop) {
    if (GhostScreenTour::IsStop(stop)) return GhostScreenTour::Reach(engine, stop);
    PlayDriver driver(engine);
    PlayScript script(driver);
    if (!script.WaitForBoot()) return TourSteps::Stuck(stop, "the boot");
    for (const MenuStop& menuStop : kMenuStops) {
        if (menuStop.stop != stop) continue;
        if (!script.OpenWindow(menuStop.button, menuStop.window)) return TourSteps::Stuck(stop, "its window");
        if (stop == kPets && !driver.ClickUi("Panel_Shop/Panel/Tabs/Pets"))
            return TourSteps::Stuck(stop, "the pets tab");
        // Gives the window time to finish opening before the picture.
        driver.Seconds(kSettleSeconds);
        return true;
    }
    // The rating prompt comes after a player's second finished match.
    if (stop == kRating) GameSaveController::Instance()->GData().FinishGameCount = 1;
    // From here the order of the checks follows the order of play, so a stop must be tested before
    // the first step that would lead past its screen.
    if (!script.OpenLobby()) return TourSteps::Stuck(stop, "the lobby");
    if (stop == kLobby) return TourSteps::WatchTheLobbyFill(driver);
    if (!script.StartQuickMatch()) return TourSteps::Stuck(stop, "the match's start");
    if (stop == kCorridor) {
        driver.Seconds(kSettleSeconds);
        return true;
    }
    // A failed search for a room and a room without an empty place both end as a null place, so
    // one check covers them.
    RoomController* room = script.TakeARoom();
    UpLevelPlaceObj* place = room ? PlayScript::EmptyPlace(*room) : nullptr;
    if (!place) return TourSteps::Stuck(stop, "a free room");
    // The menu is left open with nothing bought, while the finish and rating stops go on to buy
    // the broom.
    if (stop == kBuild)
        return script.OpenPlace(*place, PlayScript::kBroom, 1) || TourSteps::Stuck(stop, "the build menu");
    if (stop == kDoor) {
        const RoomPropsObj* door = room->DoorObj();
        // The match runs on here until something strikes the door, for at most 300 seconds.
        if (!driver.RunUntil([door] { return door->BloodPercent() < kStruckDoor; }, kStruckDoorSeconds))
            return TourSteps::Stuck(stop, "a blow on the door");
        if (!script.Repair()) return TourSteps::Stuck(stop, "the repair");
        return true;
    }
    // Just the finish and rating stops come this far; the purchase is made before the match is
    // left to run.
    if (!script.BuyAt(*place, PlayScript::kBroom, PlayScript::kBroom, 1))
        return TourSteps::Stuck(stop, "a broom");
    if (!script.PlayToTheFinish()) return TourSteps::Stuck(stop, "the match's end");
    if (stop != kRating) return true;
    // The prompt may come a little after the finish screen, so it is waited for, and the pause
    // that follows lets it finish opening.
    if (!driver.RunUntil([] { return PlayScript::Shown("Panel_Comment"); }, kSettleSeconds))
        return TourSteps::Stuck(stop, "the rating prompt");
    driver.Seconds(kSettleSeconds);
    return true;
}

}  // namespace hushvale
