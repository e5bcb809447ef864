/*
 * Boots the game over a null renderer for a test, clearing the language before and after.
 */
#include "support/BootedSession.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameLoad.h"
#include "game/match/GameResponse.h"

namespace hushvale::test {

BootedSession::BootedSession(GameSaveController::StoreFactory store) {
    LocalizationMgr::Reset();
    // Set before GameLoad is added, so the boot runs over this store.
    GameSaveController::SetStoreFactory(std::move(store));
    m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
    m_link = GameApp::LinkUi(m_engine, nullptr);
    m_boot = m_engine.scene().CreateGameObject("GameLoad").AddComponent<GameLoad>();
}

BootedSession::~BootedSession() {
    // Runs before the members are destroyed, so the engine still exists here.
    GameResponse::ClearAll();
    LocalizationMgr::Reset();
}

engine::PreferenceStore BootedSession::InMemoryStore() {
    return engine::PreferenceStore::InMemory();
}

}  // namespace hushvale::test
