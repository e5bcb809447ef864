/*
 * Boots the game's menus with the save kept in memory and plays them in fixed steps of time. The
 * constructor builds things in the order they need each other: engine services, atlases,
 * configuration, save, match controller and last the windows. The helpers then inject input and
 * step the engine, and the destructor resets the static state that outlives a fixture.
 */
#include "MenuTest.h"

#include "app/demos/PlayDriver.h"
#include "engine/anim/AnimationSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/ResourceSources.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/NameController.h"
#include "game/services/ADMediation_SDK.h"
#include "game/services/AdMgr.h"
#include "game/services/Panel_SimulatedAd.h"
#include "game/world/WorldComponentTypes.h"

namespace menus_test {
namespace {

constexpr int kAtlasLoadFrames = 10;

}  // namespace

// m_renderer is not constructed yet when it is passed on, so it may only be bound to the reference
// here. It is declared ahead of m_engine and is ready once the delegated constructor's body runs.
MenuTest::MenuTest(uint64_t seed) : MenuTest(seed, m_renderer) {}

MenuTest::MenuTest(engine::Renderer& renderer) : MenuTest(engine::Random::kDefaultSeed, renderer) {}

MenuTest::MenuTest(uint64_t seed, engine::Renderer& renderer) : m_engine(engine::EngineDef{.seed = seed}) {
    // Set before the save controller is first asked for below, so that the controller opens its
    // store in memory.
    hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
    hushvale::WorldComponentTypes::RegisterShared();
    hushvale::BootWindows::EnsureRegistered();
    m_engine.AddService<engine::RenderSystem>(m_engine, renderer);
    m_uiLink = hushvale::GameApp::LinkUi(m_engine, nullptr);
    framework::AtlasMgr& atlases = *framework::AtlasMgr::Instance();
    atlases.StartRoutine(atlases.Load());
    for (int frame = 0; frame < kAtlasLoadFrames && !atlases.isDone(); ++frame) m_engine.Step(kFrameSeconds);
    engine::AnimationSprites::For(m_engine).SetResolver(&framework::AtlasSpriteResolver::Resolve);
    hushvale::ConfigController& config = *hushvale::ConfigController::Instance();
    config.SetTextSource(hushvale::ResourceSources::Texts(m_engine));
    config.LoadNow();
    hushvale::LocalizationMgr::InitData(hushvale::ResourceSources::Bytes(m_engine));
    hushvale::GameSaveController::Instance();
    hushvale::GameMain::Instance();
    // Comes after the match controller is created and before the windows are preloaded, so that
    // handlers the windows add from there on are kept.
    hushvale::GameResponse::ClearAll();  // the match controller's own handlers
    uint64_t nameSeed = seed;
    // The lambda counts on in its own copy, so a seed of 5 hands out 6, 7, 8 and so on, the same
    // in every run.
    hushvale::NameController::SetSeedSource([nameSeed]() mutable { return ++nameSeed; });
    hushvale::AdMgr::SetAdsAvailable(true);
    hushvale::BootWindows::PreLoad(ui());
    hushvale::ADMediation_SDK::Instance()->InitSDKManager({});  // as the boot does
}

MenuTest::~MenuTest() {
    // This body runs before the members are destroyed, so the handlers go while the engine and its
    // objects still exist.
    hushvale::GameResponse::ClearAll();
    hushvale::LocalizationMgr::Reset();
    hushvale::AdMgr::SetAdsAvailable(true);
}

hushvale::GameData& MenuTest::save() {
    return hushvale::GameSaveController::Instance()->GData();
}

hushvale::GameMain& MenuTest::match() {
    return *hushvale::GameMain::Instance();
}

void MenuTest::Frames(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_engine.Step(kFrameSeconds);
}

void MenuTest::Seconds(double seconds) {
    // Rounds to the nearest step: 0.3 / 0.1 comes out just under 3 in floating point, and the cast
    // alone would give 2 steps.
    Frames(static_cast<int>(seconds / kFrameSeconds + 0.5));
}

void MenuTest::Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name() << " is hidden";
    Frames(1);  // a layout of what the last step showed
    hushvale::PlayDriver(m_engine).Click(button->gameObject());
}

void MenuTest::PressKey(engine::Key key) {
    engine::Input& input = engine::Input::Of(m_engine);
    input.InjectKeyDown(key);
    // Without a step here the press and the release would both reach the engine in the same frame.
    Frames(1);
    input.InjectKeyUp(key);
    Frames(1);
}

bool MenuTest::ShownNamed(const char* windowName) {
    for (framework::Qir_AWindow* window : ui().GetAllShownWindows()) {
        if (window->className() == windowName) return true;
    }
    return false;
}

engine::GameObject& MenuTest::PartOf(const framework::Qir_AWindow& window, const std::string& path) {
    engine::Transform* found = window.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
}

void MenuTest::WatchAdToTheEnd() {
    ASSERT_TRUE(Shown<hushvale::Panel_SimulatedAd>());
    // The extra half second lets the advertisement close by itself after its countdown; nothing is
    // pressed here.
    Seconds(hushvale::Panel_SimulatedAd::kCountdownSeconds + 0.5);
    EXPECT_FALSE(Shown<hushvale::Panel_SimulatedAd>());
}

void MenuTest::CloseAdEarly() {
    auto* ad = ui().GetWindow<hushvale::Panel_SimulatedAd>();
    ASSERT_TRUE(ad && ad->IsShown());
    Seconds(1.0);
    engine::Transform* close = ad->transform().Find("Card/CloseBtn");
    ASSERT_NE(close, nullptr);
    Click(close->gameObject().GetComponent<engine::Button>());
    Seconds(1.0);
    EXPECT_FALSE(Shown<hushvale::Panel_SimulatedAd>());
}

}  // namespace menus_test
