#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace hushvale {

// The screens of the classic game reached by playing there from the menu, for screenshots:
// "lobby" (filling), "build" (a match with the build menu open over the player's room) and
// "finish" (the finish screen after a whole match), "corridor" (a match's start, the free
// rooms marked), "door" (the player's door struck and its repair cooling down), and the
// windows of the main menu:
// "stages", "workshop", "pets" (the shop's second tab), "lifestory"; and "rating" (the rating
// prompt over the finish screen of a player's second match). The save is kept in memory.
class ScreenTour final {
public:
    ScreenTour() = delete;

    static bool IsStop(std::string_view name);
    // Before the game boots.
    static void Prepare();
    // Plays from the booted menu to the stop; false, with a line on stderr, when it got stuck.
    static bool Reach(engine::Engine& engine, std::string_view stop);
};

}  // namespace hushvale
