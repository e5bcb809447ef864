/*
 * Loads the shipped atlases, texts and boot windows into an engine with a recording renderer and
 * checks the state they are left in. SetUp follows the order of the real boot: window types are
 * registered, the atlases load over several frames, then come the texts and last the windows that
 * use both. The parameterized test compares each window's layer and background mask with a table.
 * The others cover repeated preloading, missing sprites and which window is on top once shown.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/windows/UIManager.h"
#include "framework/windows/WindowBgMask.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/ResourceSources.h"
#include "game/match/BootWindows.h"
#include "game/menus/Panel_Main.h"
#include "game/menus/Panel_Shop.h"

namespace {

using framework::Qir_AWindow;
using framework::UIManager;
using framework::UIWindowBgMaskMode;

constexpr double kFrame = 1.0 / 60.0;
// The most frames the atlas load may take. The limit makes a load that never finishes fail the
// assertion in SetUp instead of hanging the run.
constexpr int kAtlasLoadFrames = 10;

// The shipped resources and atlases, with every boot window preloaded.
class BootWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        hushvale::BootWindows::EnsureRegistered();
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        framework::AtlasMgr& atlases = *framework::AtlasMgr::Instance();
        // The load is a routine that only moves on when the engine steps, which is why the loop
        // below drives it by hand.
        atlases.StartRoutine(atlases.Load());
        for (int frame = 0; frame < kAtlasLoadFrames && !atlases.isDone(); ++frame) m_engine.Step(kFrame);
        ASSERT_TRUE(atlases.isDone());
        // As boot does: the texts before the windows that show them.
        hushvale::LocalizationMgr::InitData(hushvale::ResourceSources::Bytes(m_engine));
        // Comes last because the windows take sprites from the atlases and show the localized
        // texts, so both have to be ready.
        hushvale::BootWindows::PreLoad(ui());
    }

    UIManager& ui() { return *UIManager::Instance(); }
    std::vector<Qir_AWindow*> Windows() {
        // `true` includes inactive objects. Preloaded windows are hidden, so without it the list
        // would miss them.
        return ui().Root()->gameObject().GetComponentsInChildren<Qir_AWindow>(true);
    }
    // Gives the first window of that class, or null when none was preloaded, so callers check
    // before using it.
    Qir_AWindow* Named(std::string_view name) {
        for (Qir_AWindow* window : Windows()) {
            if (window->className() == name) return window;
        }
        return nullptr;
    }

    // The log sink comes first so that it hears the engine start up and shut down. The renderer
    // stands before the engine because the render system keeps using it until the engine is
    // destroyed.
    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
};

// One row of the table below. `alpha` is compared only when a mask object exists, so for the mode
// None its value plays no part.
struct Placement {
    const char* window;
    const char* layerRoot;
    UIWindowBgMaskMode mask;
    float alpha;
};
// GoogleTest finds this by argument lookup and prints the window's name in place of the raw bytes
// of the struct.
void PrintTo(const Placement& value, std::ostream* out) {
    *out << value.window;
}

class PlacementTest : public BootWindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, EachBootWindowSitsInItsLayerWithItsMask) {
    const Placement& expected = GetParam();
    Qir_AWindow* window = Named(expected.window);
    ASSERT_NE(window, nullptr);
    // Preloading has to leave the window built but neither active nor counted as shown.
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->transform().parent()->gameObject().name(), expected.layerRoot);
    EXPECT_EQ(window->WindowProperty().bgMaskMode, expected.mask);
    engine::Transform* mask = window->transform().Find(framework::WindowBgMask::kObjectName);
    // Works in both directions: a window with a mask mode must have the mask child, and one with
    // None must not have it.
    ASSERT_EQ(mask != nullptr, expected.mask != UIWindowBgMaskMode::None);
    if (mask) {
        EXPECT_FLOAT_EQ(mask->gameObject().GetComponent<engine::RawImage>()->color().a, expected.alpha);
    }
}

// A mask can be there and still be invisible: the Normal rows all expect a mask object with alpha
// 0.
constexpr float kClear = 0.0f;
// For example, Panel_Shop must sit under PopupRoot with a Black mask of alpha 0.8, while
// Panel_OnlineKilledGame has a Black mask that is almost clear at 0.01. The last argument names
// each case after its window, so the names have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BootList, PlacementTest,
    ::testing::Values(Placement{"Panel_Main", "NormalRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_Game", "NormalRoot", UIWindowBgMaskMode::None, kClear},
                      Placement{"Panel_Match", "NormalRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_Finish", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_Shop", "PopupRoot", UIWindowBgMaskMode::Black, 0.8f},
                      Placement{"Panel_Tip", "Top2Root", UIWindowBgMaskMode::None, kClear},
                      Placement{"Panel_NetError", "Top2Root", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_Pause", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_OnlineExitGame", "Top2Root", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_OnlineKilledGame", "TopRoot", UIWindowBgMaskMode::Black, 0.01f},
                      Placement{"Panel_LifeStory", "Normal2Root", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_WatchAd2UnLockOnline", "PopupRoot", UIWindowBgMaskMode::Normal,
                                kClear},
                      Placement{"Panel_GhostSkill", "NormalRoot", UIWindowBgMaskMode::None, kClear},
                      Placement{"Panel_GhostProp", "NormalRoot", UIWindowBgMaskMode::None, kClear},
                      Placement{"Panel_WatchAd2UnLockGhost", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_GhostUnLockTip", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_Stage", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_RebirthPop", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_AngelShieldPop", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_GhostUpgradePop", "PopupRoot", UIWindowBgMaskMode::Normal, kClear},
                      Placement{"Panel_NetLoading", "Top3Root", UIWindowBgMaskMode::Normal, kClear}),
    [](const auto& info) { return std::string(info.param.window); });

TEST_F(BootWindowTest, TheBootListIsPreloadedOnceWithoutAComplaint) {
    EXPECT_EQ(Windows().size(), hushvale::BootWindows::kCount);
    // SetUp has already preloaded once. The second call must find the windows there and add no
    // duplicates, and the log must stay free of warnings and errors over both.
    hushvale::BootWindows::PreLoad(ui());
    EXPECT_EQ(Windows().size(), hushvale::BootWindows::kCount);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Warning), 0u);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
    EXPECT_TRUE(ui().GetAllShownWindows().empty());
}

TEST_F(BootWindowTest, EveryImageOfEveryTemplateHasItsSprite) {
    for (Qir_AWindow* window : Windows()) {
        // Inactive children are searched too, so an image on a part that starts hidden is also
        // checked.
        for (engine::Image* image : window->gameObject().GetComponentsInChildren<engine::Image>(true))
            EXPECT_NE(image->sprite(), nullptr) << window->className() << "/" << image->gameObject().name();
    }
}

TEST_F(BootWindowTest, TheMainMenuShowsOnTopAfterTheBootPreload) {
    auto* main = ui().ShowWindow<hushvale::Panel_Main>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_EQ(ui().GetCurrentTopWindow(), main);
    auto* shop = ui().ShowWindow<hushvale::Panel_Shop>();
    // Showing the shop over the menu makes it the new top window, and even its lowest panel must
    // have a depth of 300 or more.
    EXPECT_EQ(ui().GetCurrentTopWindow(), shop);
    EXPECT_GE(shop->MinPanelDepth(), 300);
}

}  // namespace
