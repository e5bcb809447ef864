/*
 * Drives ghost mode from the booted menu to the screen a stop names, then returns so that it can
 * be captured. Reach is one line of steps that the stops share, and each stop leaves it at its own
 * point: the lobby first, then the finish, then the strike, with the skills stop running to the
 * end. A step that fails ends the run through TourSteps::Stuck, which gets the stop and the place
 * where it halted.
 */
#include "app/demos/GhostScreenTour.h"

#include <array>

#include "app/demos/GhostPlayScript.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/TourSteps.h"
#include "game/ghosts/MainGhostController.h"

namespace hushvale {
namespace {

constexpr std::string_view kLobby = "ghost-lobby";
constexpr std::string_view kMatch = "ghost-match";
constexpr std::string_view kSkills = "ghost-skills";
constexpr std::string_view kFinish = "ghost-finish";
constexpr std::array kStops{kLobby, kMatch, kSkills, kFinish};
// Also the limit for the advertisement window to appear after the grave offer is pressed.
constexpr double kStrikeSeconds = 3.0;
constexpr double kAdvertisementSeconds = PlayScript::kAdvertisementSeconds;

}  // namespace

bool GhostScreenTour::IsStop(std::string_view name) {
    return TourSteps::Lists(kStops, name);
}

bool GhostScreenTour::Reach(engine::Engine& engine, std::string_view stop) {
    PlayDriver driver(engine);
    GhostPlayScript script(driver);
    if (!script.Classic().WaitForBoot()) return TourSteps::Stuck(stop, "the boot");
    if (!script.GrantGhostMode() || !script.ChooseTheGhostSide())
        return TourSteps::Stuck(stop, "the ghost side");
    if (!script.OpenGhostLobby()) return TourSteps::Stuck(stop, "the lobby");
    if (stop == kLobby) return TourSteps::WatchTheLobbyFill(driver);
    if (!script.StartGhostMatch()) return TourSteps::Stuck(stop, "the match's start");
    // Leaves before the grave and the berserk, which the hunt does not need.
    if (stop == kFinish) return script.HuntToTheFinish() || TourSteps::Stuck(stop, "the match's end");
    if (!script.TakeAGrave()) return TourSteps::Stuck(stop, "a grave");
    if (!script.UseASkill()) return TourSteps::Stuck(stop, "the berserk");
    if (stop == kMatch) {
        driver.Seconds(kStrikeSeconds);
        return true;
    }
    // Another grave by its video, and the walk to it: its cards open over the cooling skill.
    if (!driver.ClickUi("Panel_GhostProp/Offers/MoreEquipment") ||
        !driver.RunUntil([] { return PlayScript::Shown("Panel_SimulatedAd"); }, kStrikeSeconds) ||
        !driver.RunUntil([] { return !PlayScript::Shown("Panel_SimulatedAd"); }, kAdvertisementSeconds))
        return TourSteps::Stuck(stop, "the extra grave's video");
    // ReachAGrave stops with the cards open, where TakeAGrave would pick one and lose the picture.
    return script.ReachAGrave() || TourSteps::Stuck(stop, "the second grave");
}

}  // namespace hushvale
