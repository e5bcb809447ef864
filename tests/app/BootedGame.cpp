#include "BootedGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/GameLoad.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"

BootedGame::BootedGame() {
    hushvale::LocalizationMgr::Reset();
    hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
    m_link = hushvale::GameApp::LinkUi(m_engine, nullptr);
    m_engine.scene().CreateGameObject("GameLoad").AddComponent<hushvale::GameLoad>();
    EXPECT_TRUE(script.WaitForBoot());
}

BootedGame::~BootedGame() {
    hushvale::GameResponse::ClearAll();
    hushvale::LocalizationMgr::Reset();
}

hushvale::GameData& BootedGame::Save() {
    return hushvale::GameSaveController::Instance()->GData();
}

hushvale::BaseCharactor& BootedGame::Me() {
    return *hushvale::GameMain::Instance()->MineManCharactor();
}
