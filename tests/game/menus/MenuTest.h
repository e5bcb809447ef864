#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "framework/windows/UIManager.h"

namespace engine {
class Button;
}

namespace hushvale {
class GameData;
class GameMain;
}  // namespace hushvale

namespace menus_test {

// The shipped windows preloaded as at boot, over the shipped configuration and an empty save
// in memory, in steps of a tenth of a second. The match controller is there for the side and
// the kind of match and for the roster, but does not hear the screens' notifications: a
// lobby that starts its match does not load the level.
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
    // A press as the player makes it, through the button's click.
    static void Click(engine::Button* button);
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
    // Watches the advertisement that is showing to its end, or closes it at once.
    void WatchAdToTheEnd();
    void CloseAdEarly();

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;

private:
    MenuTest(uint64_t seed, engine::Renderer& renderer);
};

}  // namespace menus_test
