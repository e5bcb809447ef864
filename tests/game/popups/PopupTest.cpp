/*
 * Builds the run that the popup tests share and gives them short ways to act on it and read it.
 * The constructor adds the match camera and the joystick to the scene and records pause, exit and
 * game over events as words in m_heard. BeginMatch then takes a test into a match, Press and
 * RealSeconds move it along, and the remaining helpers read state without changing it, apart from
 * SetMapDrag.
 */
#include "PopupTest.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameDriver.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "framework/windows/Qir_AWindow.h"
#include "framework/windows/UIManager.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/JoyController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"

namespace popup_test {
namespace {

const std::vector<int> kOneGhost{0};

}  // namespace

PopupTest::PopupTest() {
    using hushvale::GameResponse;
    // The match camera and the joystick, as the shipped run has them; the joystick rests hidden.
    for (const std::string_view path :
         {hushvale::CameraController::kTemplatePath, hushvale::JoyController::kTemplatePath}) {
        // EXPECT is used because GoogleTest's ASSERT macros cannot be used in a constructor. A
        // missing template is reported and skipped, and the rest is still set up.
        const auto found = engine::Resources::For(m_engine).Load<engine::Template>(path);
        EXPECT_NE(found, nullptr) << path;
        if (found) engine::Instantiator::Instantiate(*found, m_engine.scene());
    }
    if (auto* joystick = hushvale::JoyController::InstanceNotAutoCreate())
        joystick->gameObject().SetActive(false);
    // The lambdas write to m_heard through this, so the connections are kept in the fixture and
    // must not outlive it.
    m_listening.push_back(GameResponse::OnUserInPauseUI.Subscribe(
        [this](bool paused) { m_heard.push_back(paused ? "pause on" : "pause off"); }));
    m_listening.push_back(GameResponse::OnGameExitFast.Subscribe([this] { m_heard.push_back("exit fast"); }));
    m_listening.push_back(GameResponse::OnGameOver.Subscribe(
        [this](bool success) { m_heard.push_back(success ? "over won" : "over lost"); }));
}

PopupTest::~PopupTest() {
    // Lets the connections go while m_heard still exists. The events are static members of
    // GameResponse and so do not end with the fixture.
    m_listening.clear();
}

framework::UIManager& PopupTest::ui() {
    return *framework::UIManager::Instance();
}

// A failed ASSERT in here returns from this method only; the calling test carries on with its next
// line. The room is taken after the launch because both the room and the survivor come from the
// running match.
void PopupTest::BeginMatch(bool inBed) {
    FillRoster(kOneGhost);
    hushvale::BootWindows::Hide("Panel_Main");  // as the lobby leaves it
    // A fatal failure inside LaunchMatch ends only LaunchMatch, so the macro is needed to stop
    // here before a room is looked for.
    ASSERT_NO_FATAL_FAILURE(LaunchMatch());
    if (!inBed) return;
    hushvale::RoomController* room = Main().GetEmptyRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Main().MineManCharactor()->AttachRoom(*room));
}

// The path starts below the window's own object, as in "Panel/ExitButton". The result is null when
// nothing lies there, and Press turns that into a test failure naming the path.
engine::GameObject* PopupTest::Find(const framework::Qir_AWindow& window, std::string_view path) {
    engine::Transform* found = window.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Raises the click event directly instead of sending a touch. A pass therefore says nothing about
// whether the button is visible, enabled or covered by something else.
void PopupTest::Press(const framework::Qir_AWindow& window, std::string_view path) {
    engine::GameObject* object = Find(window, path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick().Raise();
}

// The time is rounded to the nearest whole number of frames, so anything under half a frame runs
// none at all. Checks close to a deadline need a margin of some frames.
void PopupTest::RealSeconds(double seconds) {
    // Frames of real time: game time follows the time scale, and stands still at 0.
    engine::HeadlessDriver(m_engine, kFrameSeconds).RunFrames(std::lround(seconds / kFrameSeconds));
}

float PopupTest::TimeScale() {
    return m_engine.time().timeScale();
}

// A missing joystick counts as hidden, so an expectation of false also passes when there is none;
// the constructor reports a missing template separately.
bool PopupTest::JoystickShown() {
    const hushvale::JoyController* joystick = hushvale::JoyController::InstanceNotAutoCreate();
    return joystick && joystick->gameObject().activeSelf();
}

// As with the joystick, no camera reads as dragging closed.
bool PopupTest::MapDragOpen() {
    const auto* camera = m_engine.scene().FindObjectOfType<hushvale::CameraController>();
    return camera && camera->openMapMove;
}

void PopupTest::SetMapDrag(bool open) {
    if (auto* camera = m_engine.scene().FindObjectOfType<hushvale::CameraController>())
        camera->SetMapMove(open);
}

// Counts the starts of this clip since recording began, not those since the last call. Without a
// recorder the answer is 0, so a test that expects a sound fails instead of crashing.
size_t PopupTest::SoundsStarted(std::string_view clip) {
    const engine::NullAudioBackend* recorder = engine::AudioDevice::Of(m_engine).recorder();
    return recorder ? recorder->CountOf(engine::NullAudioBackend::Record::Kind::Start, clip) : 0;
}

// Compares the whole class name, so a misspelt name reads as not shown. An EXPECT_FALSE on this
// would then pass for the wrong reason.
bool PopupTest::IsShown(std::string_view windowName) {
    for (const framework::Qir_AWindow* window : ui().GetAllShownWindows()) {
        if (window->className() == windowName) return true;
    }
    return false;
}

}  // namespace popup_test
