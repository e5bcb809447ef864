#pragma once

#include <functional>

namespace hushvale {

// How a popup that interrupts a running match holds it, lets it go on, or leaves it for the
// main menu. Every show of such a popup ends in exactly one of CancleExitGame, ExitGameAfter
// or a lost match.
class ExitGameHelper final {
public:
    ExitGameHelper() = delete;

    // With `pause`, game time stops; the joystick always hides, and dragging stops while the
    // player's survivor holds a room.
    static void ExitGameBefore(bool pause);
    // Game time runs again; the joystick comes back while the survivor walks alive without a
    // room, dragging once it holds one: the survivor's present state, not the one before.
    static void CancleExitGame();
    // Abandons the match (OnGameExitFast), hides the match HUD and shows the main menu.
    static void ExitGameAfter();
    // `action`, run later only if the match of now has not ended meanwhile: a popup whose
    // action lands after its close animation never leaves or loses a match twice.
    static std::function<void()> WhileSameMatch(std::function<void()> action);
};

}  // namespace hushvale
