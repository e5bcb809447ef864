#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MatchFlowTest.h"
#include "engine/core/Connection.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace framework {
class Qir_AWindow;
class UIManager;
}  // namespace framework

namespace popup_test {

// A booted run (every boot window preloaded, the joystick, the match camera) with ways to
// start a match, press a popup's buttons by their place in its template and count what the
// popups raise.
class PopupTest : public matchflow_test::MatchFlowTest {
protected:
    PopupTest();
    ~PopupTest() override;

    framework::UIManager& ui();
    // From the lobby to a running match; with `inBed` the player's survivor takes a room.
    void BeginMatch(bool inBed);
    // Presses the button at `path` under the window, as a finger would.
    void Press(const framework::Qir_AWindow& window, std::string_view path);
    engine::GameObject* Find(const framework::Qir_AWindow& window, std::string_view path);
    void RealSeconds(double seconds);

    float TimeScale();
    bool JoystickShown();
    bool MapDragOpen();
    // As the room does when the player's survivor takes it.
    void SetMapDrag(bool open);
    size_t SoundsStarted(std::string_view clip);
    bool IsShown(std::string_view windowName);

    // What the popups raised, in order: "pause on", "pause off", "exit fast", "over lost"...
    std::vector<std::string> m_heard;

private:
    std::vector<engine::Connection> m_listening;
};

}  // namespace popup_test
