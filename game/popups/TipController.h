#pragma once

#include <string_view>

namespace hushvale {

// Shows short messages in the tip banner, on top of the other windows of its layer.
class TipController final {
public:
    TipController() = delete;

    // A new tip replaces a running one. Before boot has made the tip window, the window is
    // made here rather than losing the message.
    static void ShowTip(std::string_view content, int second);
};

}  // namespace hushvale
