#include "app/demos/GhostScreenTour.h"

#include <algorithm>
#include <array>

#include "app/demos/GhostPlayScript.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/ScreenTour.h"
#include "game/ghosts/MainGhostController.h"

namespace hushvale {
namespace {

constexpr std::string_view kLobby = "ghost-lobby";
constexpr std::string_view kMatch = "ghost-match";
constexpr std::string_view kSkills = "ghost-skills";
constexpr std::string_view kFinish = "ghost-finish";
constexpr std::array kStops{kLobby, kMatch, kSkills, kFinish};
constexpr double kLobbyFillSeconds = 6.0;
constexpr double kStrikeSeconds = 3.0;
constexpr double kAdvertisementSeconds = PlayScript::kAdvertisementSeconds;

}  // namespace

bool GhostScreenTour::IsStop(std::string_view name) {
    return std::find(kStops.begin(), kStops.end(), name) != kStops.end();
}

bool GhostScreenTour::Reach(engine::Engine& engine, std::string_view stop) {
    PlayDriver driver(engine);
    GhostPlayScript script(driver);
    if (!script.Classic().WaitForBoot()) return ScreenTour::Stuck(stop, "the boot");
    if (!script.GrantGhostMode() || !script.ChooseTheGhostSide())
        return ScreenTour::Stuck(stop, "the ghost side");
    if (!script.OpenGhostLobby()) return ScreenTour::Stuck(stop, "the lobby");
    if (stop == kLobby) {
        driver.Seconds(kLobbyFillSeconds);
        return true;
    }
    if (!script.StartGhostMatch()) return ScreenTour::Stuck(stop, "the match's start");
    if (stop == kFinish) return script.HuntToTheFinish() || ScreenTour::Stuck(stop, "the match's end");
    if (!script.TakeAGrave()) return ScreenTour::Stuck(stop, "a grave");
    if (!script.UseASkill()) return ScreenTour::Stuck(stop, "the berserk");
    if (stop == kMatch) {
        driver.Seconds(kStrikeSeconds);
        return true;
    }
    // Another grave by its video, and the walk to it: its cards open over the cooling skill.
    if (!driver.ClickUi("Panel_GhostProp/Offers/MoreEquipment") ||
        !driver.RunUntil([] { return PlayScript::Shown("Panel_SimulatedAd"); }, kStrikeSeconds) ||
        !driver.RunUntil([] { return !PlayScript::Shown("Panel_SimulatedAd"); }, kAdvertisementSeconds))
        return ScreenTour::Stuck(stop, "the extra grave's video");
    return script.ReachAGrave() || ScreenTour::Stuck(stop, "the second grave");
}

}  // namespace hushvale
