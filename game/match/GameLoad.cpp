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
#include "game/match/BootPrefetch.h"
#include "game/match/BootWindows.h"
#include "game/popups/PlayerSettings.h"
#include "game/match/GameMain.h"
#include "game/menus/MenuServices.h"
#include "game/menus/Panel_Main.h"
#include "game/popups/SaveProblemNotice.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/GameEffController.h"
#include "game/presentation/JoyController.h"
#include "game/services/ADMediation_SDK.h"
#include "game/services/EventMgr.h"
#include "game/services/SDK_ThirdPart.h"
#include "game/services/UniqueEventMgr.h"
#include "game/world/WorldClickRaycaster.h"
#include "game/world/WorldComponentTypes.h"
#include "game/data/TextSlots.h"

namespace hushvale {
namespace {

constexpr std::string_view kBrokenFileKey =
    "The game's file \"{0}\" is missing or broken, so the game cannot start. Reinstalling the game should fix it.";
constexpr std::string_view kAlreadyRunningKey =
    "The game is already running. Close the other copy first, so that its progress is not overwritten.";

}  // namespace

void GameLoad::Start() {
    StartRoutine(Boot());
}

engine::Routine GameLoad::Boot() {
    WorldComponentTypes::RegisterShared();
    GameMain& match = *GameMain::Instance();
    co_yield framework::AtlasMgr::Instance()->Load();
    if (const std::optional<Broken> broken = BrokenContent()) {
        Fail(kBrokenFileKey, *broken);
        co_return;
    }
    engine::AnimationSprites::For(engine()).SetResolver(&framework::AtlasSpriteResolver::Resolve);
    // Our templates resolve their sprites as they are cloned, so the characters wait for the atlases.
    match.InitCharactor();

    ConfigController& config = *ConfigController::Instance();
    config.SetTextSource(ResourceSources::Texts(engine()));
    config.LoadNow();
    if (const std::optional<Broken> broken = BrokenContent()) {
        Fail(kBrokenFileKey, *broken);
        co_return;
    }
    co_yield engine::Wait::NextFrame();

    StartServices();
    // The other copy's progress must not be overwritten by this one's.
    if (GameSaveController::Instance()->IsAnotherCopyRunning()) {
        Fail(kAlreadyRunningKey);
        co_return;
    }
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
    SDK_ThirdPart::InstallServices();
    UniqueEventMgr::Instance();
    LocalizationMgr::InitData(ResourceSources::Bytes(engine()));
    PlayerSettings::Instance()->Apply();  // the language, the volumes and the window the player chose
    GameEffController::Instance();
}

void GameLoad::PreloadWindows() {
    // Registration comes before PreLoad and also runs when there is no UI manager, in which case
    // the preloading is skipped.
    BootWindows::EnsureRegistered();
    if (framework::UIManager* ui = framework::UIManager::Instance()) BootWindows::PreLoad(*ui);
}

void GameLoad::StartAudioAndCameras() {
    framework::QirMusicMgr::Instance();
    WorldClickRaycaster::Install(engine());  // taps reach the rooms, their places and buttons
    if (engine::GameObject* camera = Clone(CameraController::kTemplatePath)) {
        // If the clone has no CameraController on its root, GameMain receives null and searches
        // the scene for one when a match begins.
        GameMain::Instance()->SetCameraController(camera->GetComponent<CameraController>());
        if (auto* view = camera->GetComponentInChildren<engine::Camera>())
            framework::TransformUtility::SetScenceCamera(view);
    }
    // The joystick shows only while the player steers in the open; it is made active so that
    // its singleton knows it, then hidden.
    engine::GameObject* joystick = Clone(JoyController::kTemplatePath);
    // The component is looked up in the children, and the object that carries it is hidden, which
    // need not be the clone's root.
    if (auto* stick = joystick ? joystick->GetComponentInChildren<JoyController>() : nullptr)
        stick->gameObject().SetActive(false);
}

// Three daily-activity events: at the menu, then 30 and 60 seconds later.
engine::Routine GameLoad::SendDailyActivity() {
    for (int sent = 0; sent < kDailyActivityEvents; ++sent) {
        if (sent > 0) co_yield engine::Wait::Seconds(kDailyActivitySpacingSeconds);
        EventMgr::SendDauEvent();
    }
}

// Returns null after logging when the template is missing. Callers test for that, so boot goes on
// without the camera or the joystick.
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
    ADMediation_SDK::Instance()->InitSDKManager({});
    StartRoutine(SendDailyActivity());
    m_finished = true;
    BootPrefetch::Drop();  // everything ahead was taken by now; a leftover is not needed
    // Every save that fails from now on says so on screen; a store that cannot be
    // written says so now.
    GameSaveController::OnSaveFailed.Subscribe(*this, [](engine::StoreFault fault) { SaveProblemNotice::Show(fault); });
    SaveProblemNotice::Show(GameSaveController::Instance()->SaveFault());
    OnBootFinished.Raise();
}

std::optional<GameLoad::Broken> GameLoad::BrokenContent() const {
    const std::string_view atlas = framework::AtlasMgr::Instance()->MissingAtlas();
    if (!atlas.empty()) return Broken{std::string(atlas), "not loaded"};
    const ConfigController* config = ConfigController::InstanceNotAutoCreate();
    if (config && !config->FatalAsset().empty()) return Broken{config->FatalAsset(), config->FatalFault()};
    return std::nullopt;
}

void GameLoad::Fail(std::string_view key, const Broken& broken) {
    // The boot may stop before the language table is read: the message needs it.
    LocalizationMgr::InitData(ResourceSources::Bytes(engine()));
    LocalizationMgr::CheckSystemLanguage();
    m_failure = MenuServices::Localized(key, broken.file);
    // A message box may have no font for the player's script: the English text follows.
    if (LocalizationMgr::CurrentLanguage() != LanguageName::c_english) {
        const std::string english = TextSlots::Fill(std::string(key), broken.file);
        if (english != m_failure) m_failure += "\n\n" + english;
    }
    if (!broken.fault.empty()) m_failure += "\n(" + broken.file + ": " + broken.fault + ")";
    engine::Log::Error("GameLoad: the game cannot start: " + m_failure);
    BootPrefetch::Drop();
    OnBootFailed.Raise(m_failure);
}

}  // namespace hushvale
