#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "framework/windows/UIManager.h"
#include "support/TempDirectory.h"

namespace window_test {

// A run over a throw-away resource root holding the UI root's template and one
// template per test window, stepped by hand. The UI is 540 x 960 pixels over the
// 1080 x 1920 canvas, so one canvas unit is half a pixel.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    WindowFixture();
    ~WindowFixture() override;

    framework::UIManager& ui() { return *framework::UIManager::Instance(); }
    engine::Engine& engine() { return *m_engine; }
    void Frames(int count);
    void WriteResource(std::string_view resourcePath, std::string_view json) const;
    // The object a pointer at that screen point would hit, or null.
    engine::GameObject* HitAt(engine::Vector2 screenPoint);
    // A press and release there.
    void ClickAt(engine::Vector2 screenPoint);
    // Clicks the centre of an object's rectangle.
    void Click(engine::GameObject& object);

    engine::CapturingLogSink m_log;

private:
    engine::test::TempDirectory m_dir;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace window_test
