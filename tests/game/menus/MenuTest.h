#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Key.h"
#include "engine/render/NullRenderer.h"
#include "framework/windows/UIManager.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace hushvale {
class GameData;
class GameMain;
}  // namespace hushvale

namespace menus_test {

// The shipped windows preloaded as at boot, over the shipped configuration and an empty save
// in memory, in steps of a tenth of a second. The match controller is there for the side and
// the kind of match and for the roster, but does not hear the screens' notifications: a
// lobby that starts its match does not load the level. Presses and keys go through the
// engine's input and the UI's event system, as the window's do.
class MenuTest : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.1;

    explicit MenuTest(uint64_t seed = engine::Random::kDefaultSeed);
    // Drawing for real on this renderer, which outlives the test.
    explicit MenuTest(engine::Renderer& renderer);
    ~MenuTest() override;

    framework::UIManager& ui() { return *framework::UIManager::Instance(); }
    hushvale::GameData& save();
    hushvale::GameMain& match();
    void Seconds(double seconds);
    void Frames(int frames);
    // A finger down and up on the button's centre, through the engine's input: a mask or a
    // window over the button takes the press instead.
    void Click(engine::Button* button);
    // A key pressed and released, through the engine's input.
    void PressKey(engine::Key key);
    void PressBack() { PressKey(engine::Key::Escape); }
    template <class W>
    W& Show() {
        W* window = ui().ShowWindow<W>();
        EXPECT_NE(window, nullptr);
        Frames(1);
        return *window;
    }
    template <class W>
    bool Shown() {
        return ui().IsWindowShown<W>();
    }
    bool ShownNamed(const char* windowName);
    // The object at the path inside the window; a missing one fails the test.
    static engine::GameObject& PartOf(const framework::Qir_AWindow& window, const std::string& path);
    // Watches the advertisement that is showing to its end, or closes it at once.
    void WatchAdToTheEnd();
    void CloseAdEarly();

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_uiLink;

private:
    MenuTest(uint64_t seed, engine::Renderer& renderer);
};

}  // namespace menus_test
