#pragma once

#include <string_view>

#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"

namespace engine {
class GameObject;
}

namespace hushvale {

class MainGhostController;
class RoomController;

// The steps of a person who opens ghost mode and plays it, over a PlayDriver and the classic
// game's steps: three finished classic matches open it, its videos unlock it, and the ghost is
// steered with the arrow keys, its skills and cards tapped on screen. Each step answers whether
// it got where it was going.
class GhostPlayScript final {
public:
    static constexpr int kMatchesToOpen = 3;

    explicit GhostPlayScript(PlayDriver& driver) : m_driver(driver), m_classic(driver) {}

    PlayScript& Classic() { return m_classic; }
    static MainGhostController* Ghost();

    // Skips the way there for the screenshots and the tests that start in ghost mode: the save
    // has opened ghost mode and watched its videos, and the menu is shown again to say so.
    bool GrantGhostMode();
    // A classic match from the menu to the menu; the ghost-mode tip, when it comes, is closed.
    bool FinishAClassicMatch();
    bool ChooseTheGhostSide();
    // The endless start on the ghost side: through the video gate while it stands.
    bool OpenGhostLobby();
    // Watches the gate's videos until ghost mode no longer asks; ends in the lobby.
    bool UnlockGhostMode();
    bool StartGhostMatch();
    // At the nearest living room's door, once the ghost strikes it, taps the berserk button.
    bool UseASkill();
    // To the first grave once there is one, until its cards are shown.
    bool ReachAGrave();
    // ReachAGrave, then the first of its cards.
    bool TakeAGrave();
    // Breaks into room after room until the finish screen, declining the ghost's revival.
    bool HuntToTheFinish();

private:
    bool PassTheGate();
    RoomController* NearestLivingRoom() const;
    const engine::GameObject* NearestRecovery() const;
    bool Hunt(RoomController& room);
    bool WalkTo(engine::Vector3 target, double maxSeconds);
    bool Answer();

    PlayDriver& m_driver;
    PlayScript m_classic;
};

}  // namespace hushvale
