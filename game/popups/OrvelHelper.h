#pragma once

#include <string>
#include <string_view>

namespace hushvale {

// The rating prompt's two ways out of the game: the game's page (where a player who gave every
// star rates it) and a new feedback e-mail to the support address. Both are settings of the
// build; where the system opens neither, the tip shows the address.
class OrvelHelper final {
public:
    static const std::string_view emailaddres;

    OrvelHelper() = delete;

    static void OpenEmail();
    static void TurnToRate();
    // Percent-encoding of the UTF-8 bytes, a space as "%20" (never "+", which mail programs
    // would show).
    static std::string MyEscapeURL(std::string_view text);
    // "mailto:<support>?subject=<escaped name>&body=<escaped name:>", the name being the game's
    // and its version, which stand here for the installer's name of a phone.
    static std::string EmailUrl();
};

}  // namespace hushvale
