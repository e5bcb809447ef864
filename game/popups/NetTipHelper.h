#pragma once

#include <functional>

namespace hushvale {

// Opens the network error notice.
class NetTipHelper final {
public:
    NetTipHelper() = delete;

    // `result` runs when the player closes the notice; it replaces the callback of a notice
    // already shown, which is not shown again.
    static void ShowError(std::function<void()> result);
};

}  // namespace hushvale
