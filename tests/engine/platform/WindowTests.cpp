/*
 * Drives a window through SDL's event queue and checks what comes out: canvas and screen size,
 * touches, keys, fullscreen changes and lifecycle notices. Most tests push events and then call
 * PumpEvents, which passes them on to the connected Input and AppLifecycle and to an attached
 * WindowControl; its result turns false on quit. Touches and keys are read after
 * Input::BeginFrame. The screen size outlives a window, so the fixture puts the default back after
 * each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/InteractiveDriver.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowControl.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "support/ScopedEnv.h"

namespace engine {
namespace {

using test::ScopedEnv;

// SDL_PushEvent wants a non-const pointer and copies the event into its queue, so a local copy is
// enough.
void Push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

void PushWindowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    Push(event);
}

// Queues press and release together, so a single pump sees both.
void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    Push(event);
    event.type = SDL_KEYUP;
    Push(event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

TEST(WindowTest, RefusesCleanlyWithoutADisplay) {
    const ScopedEnv display("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    // Cleared as well, since it could name a driver that needs no display, such as the dummy one
    // used below.
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    CapturingLogSink log;
    Window window;
    EXPECT_FALSE(window.Open({}));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "no display"));
    window.Clear(Color::Black());  // harmless while closed
    window.Present();
    window.SetFullscreen(true);
    // A request made while closed must not be taken for a real fullscreen state.
    EXPECT_FALSE(window.isFullscreen());
}

// SDL's dummy video driver opens windows nobody sees, with a software renderer.
class DummyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        CapturingLogSink quiet;
        WindowDef def;
        def.title = "test";
        def.width = m_width;
        def.onFullscreenChanged = [this](bool fullscreen) { m_fullscreenChanges.push_back(fullscreen); };
        if (!m_window.Open(def))
            GTEST_SKIP() << "SDL's dummy video driver is not available";
        m_window.Connect(m_input, m_lifecycle);
    }
    // Screen's size is static and follows the canvas, so a letterboxed size would otherwise leak
    // into later tests.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Declared before m_window, so the driver is chosen before a window opens and the setting
    // outlives the window.
    ScopedEnv m_driver{"SDL_VIDEODRIVER", "dummy"};
    // SetUp reads this after all constructors have run, which lets a derived fixture change it in
    // its own.
    int m_width = Screen::kDefaultWidth;
    Window m_window;
    Input m_input;
    AppLifecycle m_lifecycle;
    std::vector<bool> m_fullscreenChanges;
};

TEST_F(DummyWindowTest, TheScreenIsTheWholePortraitCanvas) {
    EXPECT_EQ(m_window.renderer().canvasRect(), (RectInt{0, 0, 540, 960}));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

class WideDummyWindowTest : public DummyWindowTest {
protected:
    WideDummyWindowTest() { m_width = 1000; }
};

TEST_F(WideDummyWindowTest, AWideWindowLetterboxesTheCanvasAndMapsPointersOntoIt) {
    // The canvas keeps its 540 by 960, and the spare width is split evenly: (1000 - 540) / 2 = 230
    // on each side.
    EXPECT_EQ(m_window.renderer().canvasRect(), (RectInt{230, 0, 540, 960}));
    EXPECT_EQ(Screen::width(), 540);
    SDL_Event press{};
    // The event is a union whose members all begin with the type, so setting it through button
    // sets it for the whole event.
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The mouse counts from the window's top left, the canvas from its own bottom left: x 270 less
    // the bar of 230 gives 40, and y 930 in a height of 960 gives 30.
    press.button.x = 230 + 40;
    press.button.y = 960 - 30;
    Push(press);
    EXPECT_TRUE(m_window.PumpEvents());
    m_input.BeginFrame();
    ASSERT_TRUE(m_input.FindTouch(Input::kMouseFinger));
    EXPECT_EQ(m_input.FindTouch(Input::kMouseFinger)->position, (Vector2{40, 30}));
}

TEST_F(DummyWindowTest, F11TogglesFullscreenAndTellsTheCaller) {
    PushKey(SDLK_F11);
    EXPECT_TRUE(m_window.PumpEvents());
    EXPECT_TRUE(m_window.isFullscreen());
    PushKey(SDLK_F11);
    m_window.PumpEvents();
    EXPECT_FALSE(m_window.isFullscreen());
    m_window.SetFullscreen(false);  // no change, no call
    EXPECT_EQ(m_fullscreenChanges, (std::vector<bool>{true, false}));
    // Both presses were released before this frame begins, yet the key must still count as pressed
    // in it.
    m_input.BeginFrame();
    EXPECT_TRUE(m_input.GetKeyDown(Key::F11));  // the game sees the key too
}

TEST_F(DummyWindowTest, TheGamesControlResizesTheWindowAndHearsF11AndTheNewSize) {
    WindowControl control;
    int changes = 0;
    const Connection heard = control.OnChanged().Subscribe([&changes] { ++changes; });
    m_window.Attach(control);
    EXPECT_EQ(control.windowedSize(), (WindowControl::Size{540, 960}));
    control.SetWindowedSize({1000, 480});  // a wide window: the canvas keeps its ratio, letterboxed
    EXPECT_EQ(control.windowedSize(), (WindowControl::Size{1000, 480}));
    // A height of 480 at 540:960 gives a width of 270, and (1000 - 270) / 2 = 365 is left on each
    // side.
    EXPECT_EQ(m_window.renderer().canvasRect(), (RectInt{365, 0, 270, 480}));
    EXPECT_EQ(Screen::width(), 270);
    PushKey(SDLK_F11);
    m_window.PumpEvents();
    EXPECT_TRUE(control.fullscreen()) << "F11 is reported to the game";
    control.SetFullscreen(false);
    EXPECT_FALSE(m_window.isFullscreen());
    // The resize, the F11 press and the return to a window count one each.
    EXPECT_EQ(changes, 3);
}

// A saved size from a larger screen: the window comes back as large as this display shows, in
// the same shape, not running off it.
TEST_F(DummyWindowTest, ARequestedSizeLargerThanTheDisplayIsScaledDownToFitIt) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    WindowControl control;
    m_window.Attach(control);
    // Twice the width and three times the height: the height is the tighter limit, so both are
    // scaled by a third. That gives the full usable height and two thirds of the usable width;
    // whole pixels shift the ratio a little, hence the tolerance below.
    control.SetWindowedSize({usable.w * 2, usable.h * 3});
    const WindowControl::Size size = control.windowedSize();
    EXPECT_LE(size.width, usable.w);
    EXPECT_EQ(size.height, usable.h);
    EXPECT_NEAR(static_cast<double>(size.width) / size.height, 2.0 * usable.w / (3.0 * usable.h), 0.01);
    control.SetWindowedSize({usable.w / 2, usable.h / 2});
    EXPECT_EQ(control.windowedSize(), (WindowControl::Size{usable.w / 2, usable.h / 2})) << "a size that fits is kept";
}

TEST_F(DummyWindowTest, LifecycleEventsReachTheGameAndQuitEndsThePump) {
    std::vector<std::string> seen;
    std::vector<Connection> hooks;
    const std::pair<AppEvent, const char*> names[] = {{AppEvent::FocusLost, "focus lost"},
                                                      {AppEvent::FocusGained, "focus gained"},
                                                      {AppEvent::Minimised, "minimised"},
                                                      {AppEvent::Restored, "restored"},
                                                      {AppEvent::Quit, "quit"}};
    for (const auto& [event, name] : names) {
        // The init-capture copies the pointer to the literal, so the hook does not depend on the
        // loop's binding.
        hooks.push_back(m_lifecycle.On(event).Subscribe([&seen, name = name] { seen.push_back(name); }));
    }
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(m_window.PumpEvents());
    PushQuit();
    // Two quits in one pump and a third in the next must still add a single "quit" to the list,
    // while PumpEvents goes on answering false.
    PushQuit();
    EXPECT_FALSE(m_window.PumpEvents());
    PushQuit();
    EXPECT_FALSE(m_window.PumpEvents());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"focus lost", "minimised", "restored", "focus gained", "quit"}));
}

TEST_F(DummyWindowTest, TheDriverRunsFramesThatDrawAndPresentThemselvesUntilQuit) {
    Engine engine;
    // The render system draws into the fixture's window, which outlives this local engine.
    engine.AddService<RenderSystem>(engine, m_window.renderer());
    InteractiveDriver driver(engine, m_window);
    int frames = 0;
    // Called once a frame. The quit pushed in the third call is met by the next pump, before a
    // fourth frame can run.
    driver.Run([&] {
        EXPECT_FALSE(m_window.renderer().IsInFrame());  // the render system presented
        if (++frames == 3)
            PushQuit();
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine.time().frameCount(), 3u);
}

TEST(AppLifecycleTest, EachEventRaisesOnlyItsOwnHooks) {
    Engine engine;
    AppLifecycle& lifecycle = AppLifecycle::Of(engine);
    // Repeated calls for one engine must give the same object, or hooks and notices could miss
    // each other.
    EXPECT_EQ(&AppLifecycle::Of(engine), &lifecycle);
    int quits = 0;
    int focusLosses = 0;
    Connection onQuit = lifecycle.On(AppEvent::Quit).Subscribe([&] { ++quits; });
    Connection onFocus = lifecycle.On(AppEvent::FocusLost).Subscribe([&] { ++focusLosses; });
    // Nothing is subscribed to this event, so neither counter may move.
    lifecycle.Notify(AppEvent::Minimised);
    lifecycle.Notify(AppEvent::Quit);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(focusLosses, 0);
}

}  // namespace
}  // namespace engine
