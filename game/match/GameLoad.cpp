#include "game/match/GameLoad.h"

#include "engine/anim/AnimationSprites.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "framework/util/TransformUtility.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/ghosts/GhostPropController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/ResourceSources.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/menus/Panel_Main.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/GameEffController.h"
#include "game/presentation/JoyController.h"
#include "game/world/WorldClickRaycaster.h"
#include "game/world/WorldComponentTypes.h"

namespace hushvale {

void GameLoad::Start() {
    StartRoutine(Boot());
}

engine::Routine GameLoad::Boot() {
    WorldComponentTypes::RegisterShared();
    GameMain& match = *GameMain::Instance();
    co_yield framework::AtlasMgr::Instance()->Load();
    engine::AnimationSprites::For(engine()).SetResolver(&framework::AtlasSpriteResolver::Resolve);
    // Our templates resolve their sprites as they are cloned, so the characters wait for the atlases.
    match.InitCharactor();

    ConfigController& config = *ConfigController::Instance();
    config.SetTextSource(ResourceSources::Texts(engine()));
    co_yield config.Load();
    co_yield engine::Wait::NextFrame();

    StartServices();
    co_yield engine::Wait::NextFrame();
    PreloadWindows();
    co_yield engine::Wait::NextFrame();
    StartAudioAndCameras();
    co_yield engine::Wait::NextFrame();
    OpenMainMenu();
}

void GameLoad::StartServices() {
    GameSaveController::Instance();
    GhostPropController::Instance();
    LocalizationMgr::InitData(ResourceSources::Bytes(engine()));
    LocalizationMgr::CheckSystemLanguage();
    GameEffController::Instance();
}

void GameLoad::PreloadWindows() {
    BootWindows::EnsureRegistered();
    if (framework::UIManager* ui = framework::UIManager::Instance()) BootWindows::PreLoad(*ui);
}

void GameLoad::StartAudioAndCameras() {
    framework::QirMusicMgr::Instance();
    WorldClickRaycaster::Install(engine());  // taps reach the rooms, their places and buttons
    if (engine::GameObject* camera = Clone(CameraController::kTemplatePath)) {
        GameMain::Instance()->SetCameraController(camera->GetComponent<CameraController>());
        if (auto* view = camera->GetComponentInChildren<engine::Camera>())
            framework::TransformUtility::SetScenceCamera(view);
    }
    // The joystick shows only while the player steers in the open; it is made active so that
    // its singleton knows it, then hidden.
    engine::GameObject* joystick = Clone(JoyController::kTemplatePath);
    if (auto* stick = joystick ? joystick->GetComponentInChildren<JoyController>() : nullptr)
        stick->gameObject().SetActive(false);
}

engine::GameObject* GameLoad::Clone(std::string_view templatePath) {
    const auto found = engine::Resources::For(engine()).Load<engine::Template>(templatePath);
    if (!found) {
        engine::Log::Error("GameLoad: no template '" + std::string(templatePath) + "'");
        return nullptr;
    }
    return engine::Instantiator::Instantiate(*found, scene(), {});
}

void GameLoad::OpenMainMenu() {
    if (framework::UIManager* ui = framework::UIManager::Instance()) ui->ShowWindow<Panel_Main>();
    m_finished = true;
    OnBootFinished.Raise();
}

}  // namespace hushvale
