/*
 * Builds the feedback mail link and hands it, or the home page, to GameLinks, passing along the
 * readable text a tip can show.
 */
#include "game/popups/OrvelHelper.h"

#include "engine/platform/UrlEscape.h"
#include "game/BuildSettings.h"
#include "game/popups/GameLinks.h"

namespace hushvale {
namespace {

constexpr std::string_view kGameName = "Hushvale ";

}  // namespace

const std::string_view OrvelHelper::emailaddres = BuildSettings::kSupportEmail;

std::string OrvelHelper::MyEscapeURL(std::string_view text) {
    return engine::UrlEscaped(text);
}

std::string OrvelHelper::EmailUrl() {
    // kGameName ends in a space, so version 1.2 gives "Hushvale 1.2", which is escaped to
    // "Hushvale%201.2" in the subject.
    const std::string name = std::string(kGameName) + std::string(BuildSettings::kVersion);
    return "mailto:" + std::string(emailaddres) + "?subject=" + MyEscapeURL(name) + "&body=" + MyEscapeURL(name + ":");
}

void OrvelHelper::OpenEmail() {
    GameLinks::OpenAddress(EmailUrl(), emailaddres);
}

void OrvelHelper::TurnToRate() {
    GameLinks::OpenAddress(BuildSettings::kHomePage, BuildSettings::kHomePage);
}

}  // namespace hushvale
