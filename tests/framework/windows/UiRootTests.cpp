/*
 * Checks how the UI manager settles on its root: an object named "UI Root", else the parent of a
 * root canvas, else one built from the template. It also checks what becomes of cameras and
 * windows already placed there. The manager looks at the scene when it is first asked for, so a
 * test sets up its objects before its first ui() or Instance() call. The broken cases keep the
 * manager's pointer and check that its calls are refused, with a reason in the log.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "framework/uieffects/UICamera.h"

namespace window_test {
namespace {

using engine::LogSeverity;
using framework::UIManager;

class UiRootTest : public WindowFixture {
protected:
    // The canvas is made first and so is the root's child 0, which is where the tests look for it
    // and hang their windows.
    engine::GameObject& MakeRootWithCanvas(std::string name) {
        engine::GameObject& root = engine().scene().CreateGameObject(std::move(name));
        engine::GameObject& canvas = engine().scene().CreateGameObject("Canvas", &root.transform());
        canvas.AddComponent<engine::Canvas>();
        return root;
    }
};

TEST_F(UiRootTest, WithoutARootInTheSceneItIsMadeFromItsTemplate) {
    engine::Transform* root = ui().Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "UI Root");
    EXPECT_EQ(root->parent(), nullptr);
    ASSERT_NE(ui().rootCanvas(), nullptr);
    EXPECT_EQ(ui().rootCanvas()->transform().parent(), root);
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(UiRootTest, AnObjectNamedUIRootIsTaken) {
    engine::GameObject& mine = MakeRootWithCanvas("UI Root");
    // The template would also produce an object named "UI Root", so the address, not the name,
    // proves that the scene's own object was taken.
    EXPECT_EQ(ui().Root(), &mine.transform());
}

TEST_F(UiRootTest, ElseTheParentOfARootCanvasIsTaken) {
    engine::GameObject& mine = MakeRootWithCanvas("Interface");
    EXPECT_EQ(ui().Root(), &mine.transform());
    EXPECT_EQ(ui().rootCanvas(), mine.transform().GetChild(0)->gameObject().GetComponent<engine::Canvas>());
}

TEST_F(UiRootTest, TheUICameraIsTheRootsChildOfThatNameElseTheFirstChildWithOne) {
    engine::GameObject& root = MakeRootWithCanvas("UI Root");
    // Comes before the named camera in child order, so a search that simply took the first one
    // would fail this test.
    auto* first =
        engine().scene().CreateGameObject("Backdrop", &root.transform()).AddComponent<framework::UICamera>();
    auto* named =
        engine().scene().CreateGameObject("UICamera", &root.transform()).AddComponent<framework::UICamera>();
    EXPECT_EQ(ui().uiCamera(), named);
    (void)first;
}

TEST_F(UiRootTest, WithoutANamedUICameraTheFirstChildWithOneServes) {
    engine::GameObject& root = MakeRootWithCanvas("UI Root");
    auto* camera =
        engine().scene().CreateGameObject("Eye", &root.transform()).AddComponent<framework::UICamera>();
    EXPECT_EQ(ui().uiCamera(), camera);
}

TEST_F(UiRootTest, TheRootAndItsWindowsSurviveASceneLoad) {
    PopupA* popup = ui().PreLoadWindow<PopupA>();
    engine::Handle<framework::Qir_AWindow> handle(popup);
    engine().scene().Unload();
    // Gives delayed destruction a frame to happen before the handle is asked whether the window
    // still lives.
    Frames(1);
    EXPECT_TRUE(handle);
    EXPECT_EQ(ui().ShowWindow<PopupA>(), popup);
}

TEST_F(UiRootTest, WindowsAlreadyUnderTheRootAreAdoptedAsCreatedNotShown) {
    engine::GameObject& root = MakeRootWithCanvas("UI Root");
    engine::GameObject& existing = engine().scene().CreateGameObject("Ready", root.transform().GetChild(0));
    existing.AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    auto* popup = existing.AddComponent<PopupA>();
    engine::GameObject& asleep = engine().scene().CreateGameObject("Asleep", root.transform().GetChild(0));
    // Switched off before the component is added, so the window has not been active by the time
    // the manager finds it.
    asleep.SetActive(false);
    auto* normal = asleep.AddComponent<NormalA>();

    // The first ui() call comes here, with both windows already in the scene, so they are found
    // there and not made from their templates.
    EXPECT_EQ(ui().GetWindow<PopupA>(), popup);
    EXPECT_EQ(ui().GetWindow<NormalA>(), normal);
    EXPECT_FALSE(ui().IsWindowShown<PopupA>());
    // The popup was placed directly under the canvas; adoption has moved it to the root of its
    // layer.
    EXPECT_EQ(popup->transform().parent()->gameObject().name(), "PopupRoot");
    EXPECT_EQ(popup->MinPanelDepth(), 300) << "an active adopted window is ordered";
    EXPECT_TRUE(popup->HasColliderBg()) << "and masked";
    EXPECT_EQ(normal->MinPanelDepth(), 1) << "an inactive one waits for its show";
    EXPECT_EQ(ui().ShowWindow<NormalA>(), normal);
}

TEST_F(UiRootTest, CanvasSizesComeFromTheRootCanvasAndItsScaler) {
    // 540 / 1080 and 960 / 1920 are both 0.5, so width and height agree on the scale. Dividing the
    // screen by it gives 1080 x 1920 again, and the active size equals the design size.
    engine::UiSystem::Of(engine()).SetScreenSize({540.0f, 960.0f});
    EXPECT_EQ(ui().GetCanvasDesignResolution(), engine::Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(ui().GetCanvasActiveSize(), engine::Vector2(1080.0f, 1920.0f));
}

class BrokenUiRootTest : public WindowFixture {};

TEST_F(BrokenUiRootTest, NoRootTemplateRefusesEveryCallWithTheReason) {
    // Replaces the good template from the fixture's constructor, and must do so before the manager
    // first starts.
    WriteResource("UI/Prefabs/Common/UI Root", "not json");
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "UIManager : Can not find UIRoot!"));
    // Drops the startup error, so the later check shows that the refused calls or frames report
    // the reason again.
    m_log.Clear();

    EXPECT_EQ(manager->ShowWindow<PopupA>(), nullptr);
    EXPECT_EQ(manager->PreLoadWindow<PopupA>(), nullptr);
    manager->HideWindow<PopupA>(false);
    manager->HideAllWindow(true);
    EXPECT_EQ(manager->GetCurrentTopWindow(), nullptr);
    Frames(2);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "UIManager : Can not find UIRoot!"));
    EXPECT_EQ(manager->Root(), nullptr);
    // With no canvas to measure, the size falls back to the screen's.
    EXPECT_EQ(manager->GetCanvasActiveSize(), engine::UiSystem::Of(engine()).screenSize());
}

TEST_F(BrokenUiRootTest, ARootWithoutACanvasIsRefused) {
    engine().scene().CreateGameObject("UI Root");
    UIManager* manager = UIManager::Instance();
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "UIManager : Can not find Canvas Root!"));
    EXPECT_EQ(manager->ShowWindow<PopupA>(), nullptr);
}

}  // namespace
}  // namespace window_test
