#pragma once

#include "app/GameApp.h"
#include "app/demos/PlayDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "game/data/GameSaveController.h"

namespace hushvale {
class GameLoad;
}

namespace hushvale::test {

// The game as its window starts it, headless: the boot is under way over the given store, to
// be waited for as each test needs, and the driver feeds the engine's input as a window does.
// The match's notifications and the language are cleared when it ends.
struct BootedSession {
    explicit BootedSession(GameSaveController::StoreFactory store = InMemoryStore);
    ~BootedSession();
    BootedSession(const BootedSession&) = delete;
    BootedSession& operator=(const BootedSession&) = delete;

    static engine::PreferenceStore InMemoryStore();

    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
    GameApp::UiLink m_link;
    GameLoad* m_boot = nullptr;
    PlayDriver driver{m_engine};
};

}  // namespace hushvale::test
