#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace hushvale {

// The ghost-mode screens reached by playing there from the menu, for screenshots:
// "ghost-lobby" (the lobby filling on the ghost side), "ghost-match" (the ghost with a piece of
// equipment striking a door), "ghost-skills" (the berserk cooling down while a grave's cards are
// open) and "ghost-finish" (the finish screen after a whole ghost match). Ghost mode is granted
// in the save rather than opened by three matches.
class GhostScreenTour final {
public:
    GhostScreenTour() = delete;

    static bool IsStop(std::string_view name);
    // From the booted menu; false, with a line on stderr, when it got stuck.
    static bool Reach(engine::Engine& engine, std::string_view stop);
};

}  // namespace hushvale
