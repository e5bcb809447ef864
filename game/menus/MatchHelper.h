#pragma once

namespace hushvale {

// Lets another screen prepare the lobby, or drop what it prepared, while the lobby is hidden.
class MatchHelper final {
public:
    MatchHelper() = delete;

    // Nothing happens before the window manager made the lobby (it is preloaded at boot).
    static void PreMatch();
    static void ClearPreMatch();
};

}  // namespace hushvale
