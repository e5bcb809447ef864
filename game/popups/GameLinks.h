#pragma once

#include <string_view>

namespace hushvale {

// Opens what the game links to outside itself (its home page, the feedback e-mail, the texts it
// ships) with the system's opener. Where the system has none (no xdg-open, a headless run) the
// tip banner shows the address instead, so a press never does nothing.
class GameLinks final {
public:
    // Long enough to read or copy an address.
    static constexpr int kAddressTipSeconds = 5;

    GameLinks() = delete;

    // `shown` is what the tip gives when the system cannot open `url`.
    static void OpenAddress(std::string_view url, std::string_view shown);
    // A text under the resource root ("Legal/PrivacyPolicy"), as the installed file.
    static void OpenShippedText(std::string_view resourcePath);
};

}  // namespace hushvale
