/*
 * Plays a scripted route through the classic game and halts at a named stop, leaving that screen
 * up. The stops lie on one route: boot, lobby, match, room, then either the build menu or a
 * purchase and the rest of the match. The first step that fails ends the tour with a message
 * naming it.
 */
#include "app/demos/ScreenTour.h"

#include <array>
#include <cstdio>
#include <string>

#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameSaveController.h"
#include "game/match/GameMain.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kLobby = "lobby";
constexpr std::string_view kBuild = "build";
constexpr std::string_view kFinish = "finish";
constexpr std::array kStops{kLobby, kBuild, kFinish};
constexpr double kLobbyFillSeconds = 6.0;

// Returns false in each case, so that a failing step can report and return in one expression.
bool Stuck(std::string_view stop, const char* step) {
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "hushvale: the %.*s tour got stuck at: %s\n", static_cast<int>(stop.size()),
                 stop.data(), step);
    return false;
}

}  // namespace

bool ScreenTour::IsStop(std::string_view name) {
    for (std::string_view stop : kStops) {
        if (stop == name) return true;
    }
    return false;
}

void ScreenTour::Prepare() {
    GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
}

// A name that is neither "lobby" nor "build" is played through to the finish, so unknown names
// should be turned away with IsStop first.
bool ScreenTour::Reach(engine::Engine& engine, std::string_view stop) {
    PlayDriver driver(engine);
    PlayScript script(driver);
    if (!script.WaitForBoot()) return Stuck(stop, "the boot");
    if (!script.OpenLobby()) return Stuck(stop, "the lobby");
    if (stop == kLobby) {
        driver.Seconds(kLobbyFillSeconds);
        return true;
    }
    if (!script.StartQuickMatch()) return Stuck(stop, "the match's start");
    RoomController* room = script.TakeARoom();
    UpLevelPlaceObj* place = room ? PlayScript::EmptyPlace(*room) : nullptr;
    if (!place) return Stuck(stop, "a free room");
    if (stop == kBuild)
        return script.OpenPlace(*place, PlayScript::kBroom, 1) || Stuck(stop, "the build menu");
    // BuyAt opens the place itself, so this route does not call OpenPlace first.
    if (!script.BuyAt(*place, PlayScript::kBroom, PlayScript::kBroom, 1)) return Stuck(stop, "a broom");
    return script.PlayToTheFinish() || Stuck(stop, "the match's end");
}

}  // namespace hushvale
