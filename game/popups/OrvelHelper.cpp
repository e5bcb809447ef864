#include "game/popups/OrvelHelper.h"

#include <cctype>

#include "game/BuildSettings.h"
#include "game/popups/GameLinks.h"

namespace hushvale {
namespace {

constexpr std::string_view kGameName = "Hushvale ";

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

const std::string_view OrvelHelper::emailaddres = BuildSettings::kSupportEmail;

std::string OrvelHelper::MyEscapeURL(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}

std::string OrvelHelper::EmailUrl() {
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
