#pragma once

namespace hushvale {

// Shows or hides the waiting spinner, which swallows every touch while it is up.
class NetLoadingHelper final {
public:
    NetLoadingHelper() = delete;

    static void Show(bool active);
};

}  // namespace hushvale
