#include "app/demos/GhostScreenTour.h"

#include <array>
#include <cstdio>

#include "app/demos/GhostPlayScript.h"
#include "app/demos/PlayDriver.h"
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

bool Stuck(std::string_view stop, const char* step) {
    std::fprintf(stderr, "hushvale: the %.*s tour got stuck at: %s\n", static_cast<int>(stop.size()),
                 stop.data(), step);
    return false;
}

}  // namespace

bool GhostScreenTour::IsStop(std::string_view name) {
    for (std::string_view stop : kStops) {
        if (stop == name) return true;
    }
    return false;
}

bool GhostScreenTour::Reach(engine::Engine& engine, std::string_view stop) {
    PlayDriver driver(engine);
    GhostPlayScript script(driver);
    if (!script.Classic().WaitForBoot()) return Stuck(stop, "the boot");
    if (!script.GrantGhostMode() || !script.ChooseTheGhostSide()) return Stuck(stop, "the ghost side");
    if (!script.OpenGhostLobby()) return Stuck(stop, "the lobby");
    if (stop == kLobby) {
        driver.Seconds(kLobbyFillSeconds);
        return true;
    }
    if (!script.StartGhostMatch()) return Stuck(stop, "the match's start");
    if (stop == kFinish) return script.HuntToTheFinish() || Stuck(stop, "the match's end");
    if (!script.TakeAGrave()) return Stuck(stop, "a grave");
    if (!script.UseASkill()) return Stuck(stop, "the berserk");
    if (stop == kMatch) {
        driver.Seconds(kStrikeSeconds);
        return true;
    }
    // Another grave by its video, and the walk to it: its cards open over the cooling skill.
    if (!driver.ClickUi("Panel_GhostProp/Offers/MoreEquipment") ||
        !driver.RunUntil([] { return PlayScript::Shown("Panel_SimulatedAd"); }, kStrikeSeconds) ||
        !driver.RunUntil([] { return !PlayScript::Shown("Panel_SimulatedAd"); }, kAdvertisementSeconds))
        return Stuck(stop, "the extra grave's video");
    return script.ReachAGrave() || Stuck(stop, "the second grave");
}

}  // namespace hushvale
