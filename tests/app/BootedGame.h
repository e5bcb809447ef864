#pragma once

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "app/demos/PlayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"

namespace hushvale {
class BaseCharactor;
class GameData;
}  // namespace hushvale

// The game from its boot as a person plays it, through the same input a window feeds, over a
// save in memory.
class BootedGame : public ::testing::Test {
protected:
    BootedGame();
    ~BootedGame() override;

    hushvale::GameData& Save();
    hushvale::BaseCharactor& Me();

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    hushvale::GameApp::UiLink m_link;
    hushvale::PlayDriver driver{m_engine};
    hushvale::PlayScript script{driver};
};
