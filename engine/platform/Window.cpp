/*
 * Owns the SDL window, its renderer and its input source, and carries events and state between SDL
 * and the engine. PumpEvents passes each event to Impl::Handle, which feeds input first, then
 * fullscreen, layout and repaint, and last the lifecycle. Any change of size goes through
 * RefreshLayout, so that the screen size and pointer mapping agree with the canvas. Connect
 * supplies input and lifecycle, and Attach supplies the control; until then those pointers are
 * null and their steps are skipped. Clear, Present and several other calls do nothing while the
 * window is not open.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/WindowControl.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// X11's message box does not wrap: a long line runs off the screen.
constexpr size_t kMessageBoxColumns = 60;

// A size asked for (a saved one: the screen may have changed since) scaled down, keeping its
// shape, to what the display the window is on can show.
WindowControl::Size FittedToDisplay(SDL_Window* window, WindowControl::Size size) {
    // A size of zero or less goes back unchanged, which also keeps the divisions below from
    // dividing by zero.
    SDL_Rect usable{};
    if (size.width <= 0 || size.height <= 0 ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return size;
    // One factor for both sides keeps the shape, and the 1.0 prevents enlarging. For 2560x1600 on
    // a usable 1280x1000 the factors are 0.5 and 0.625, so 0.5 wins and gives 1280x800.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / size.width,
                                   static_cast<double>(usable.h) / size.height});
    return {std::max(1, static_cast<int>(size.width * scale)), std::max(1, static_cast<int>(size.height * scale))};
}

// In UTF-8 the continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Breaks each line before it passes kMessageBoxColumns characters: at the last space,
// or anywhere between two characters in a text without spaces (Chinese, Japanese, Thai).
std::string WrappedForMessageBox(const std::string& text) {
    std::string wrapped;
    size_t columns = 0;
    size_t lastSpace = std::string::npos;  // in `wrapped`
    for (size_t at = 0; at < text.size(); ++at) {
        const char byte = text[at];
        if (byte == '\n') {
            columns = 0;
            lastSpace = std::string::npos;
        } else if (StartsCodePoint(byte) && columns == kMessageBoxColumns) {
            // The space turns into the line break, and the characters after it already stand on
            // the new line. With the space at index 57 of 60 single-byte characters, two follow
            // it, so counting resumes at 2.
            if (lastSpace != std::string::npos) {
                wrapped[lastSpace] = '\n';
                columns = 0;
                for (size_t i = lastSpace + 1; i < wrapped.size(); ++i) columns += StartsCodePoint(wrapped[i]) ? 1 : 0;
            } else {
                wrapped += '\n';
                columns = 0;
            }
            lastSpace = std::string::npos;
        }
        // Noted before the byte is appended, so the size is the index the space will get. The
        // index stays valid because `wrapped` only grows at its end or has a byte replaced in
        // place.
        if (byte == ' ') lastSpace = wrapped.size();
        if (byte != '\n' && StartsCodePoint(byte)) ++columns;
        wrapped += byte;
    }
    return wrapped;
}

// Without these SDL may pick a console or off-screen driver nobody can see.
bool HasDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

// Events with no meaning for the application as a whole give nothing. The second switch is reached
// for SDL_WINDOWEVENT alone, the type for which `event.window` holds data.
std::optional<AppEvent> LifecycleEventOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return AppEvent::Quit;
        case SDL_APP_DIDENTERBACKGROUND:
            return AppEvent::Minimised;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppEvent::Restored;
        case SDL_WINDOWEVENT:
            break;
        default:
            return std::nullopt;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return AppEvent::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            return AppEvent::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
            return AppEvent::Restored;
        default:
            return std::nullopt;
    }
}

bool IsFullscreenKey(const SDL_Event& event) {
    // Repeats are ignored, or holding the key down would flip the mode back and forth.
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat;
}

bool IsResize(const SDL_Event& event) {
    // SIZE_CHANGED also follows size changes made by the program, not just those made by the user.
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

// Attach hands out callbacks that refer to this object, so the control must not call them once the
// Window is gone.
struct Window::Impl {
    // Runs against the order of creation: the input source and renderer go while the window still
    // exists, and the video subsystem is shut down last.
    ~Impl() {
        input.reset();
        renderer.reset();
        if (window)
            SDL_DestroyWindow(window);
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Each failing step returns at once, and what was already started stays in the members for the
    // destructor to release.
    bool Open(const WindowDef& windowDef) {
        def = windowDef;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Warning(std::string("no display: ") + SDL_GetError());
            return false;
        }
        // Set only after success, so that the destructor's quit matches an init that took place.
        videoStarted = true;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        if (def.resizable)
            flags |= SDL_WINDOW_RESIZABLE;
        if (def.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  def.width, def.height, flags);
        if (!window) {
            Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        renderer = SdlRenderer::ForWindow(window, {.canvasWidth = def.canvasWidth,
                                                   .canvasHeight = def.canvasHeight,
                                                   .barColor = def.barColor,
                                                   .vsync = def.vsync});
        if (!renderer)
            return false;
        RefreshLayout();
        return true;
    }

    // Screen and pointer mapping follow the canvas inside the drawable.
    void RefreshLayout() {
        renderer->RefreshOutputSize();
        const RectInt canvas = renderer->canvasRect();
        Screen::SetSize(canvas.width, canvas.height);
        // Before Connect there is no pointer to map; Connect calls this again once there is.
        if (!input)
            return;
        int width = 0;
        int height = 0;
        // The window's size is in screen units and the drawable's in pixels. They can differ on a
        // high-density display, so the mapping needs both.
        SDL_GetWindowSize(window, &width, &height);
        input->SetMapping({{static_cast<float>(width), static_cast<float>(height)},
                           renderer->drawableSize(),
                           {static_cast<float>(canvas.x), static_cast<float>(canvas.y)},
                           {static_cast<float>(canvas.width), static_cast<float>(canvas.height)}});
    }

    void SetFullscreen(bool fullscreen) {
        // A request for the current mode ends here, so listeners hear about real changes only.
        if (fullscreen == IsFullscreen())
            return;
        if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("cannot change the fullscreen mode: ") + SDL_GetError());
            return;
        }
        RefreshLayout();
        if (def.onFullscreenChanged)
            def.onFullscreenChanged(fullscreen);
        if (control)
            control->ReportFullscreen(fullscreen);
    }
    WindowControl::Size WindowedSize() const {
        WindowControl::Size size;
        SDL_GetWindowSize(window, &size.width, &size.height);
        return size;
    }
    void SetWindowedSize(WindowControl::Size size) {
        // The size is meant for the windowed state, so fullscreen is left before fitting and
        // resizing.
        if (IsFullscreen())
            SDL_SetWindowFullscreen(window, 0);
        const WindowControl::Size fitted = FittedToDisplay(window, size);
        SDL_SetWindowSize(window, fitted.width, fitted.height);
        RefreshLayout();
        if (!control)
            return;
        control->ReportFullscreen(false);
        // Reads the size back from SDL, so the control learns the size in effect, which may differ
        // from the one requested.
        control->ReportWindowedSize(WindowedSize());
    }
    void OnResized() {
        RefreshLayout();
        // A fullscreen size is held back, so it does not replace the windowed size the control was
        // last told.
        if (control && !IsFullscreen())
            control->ReportWindowedSize(WindowedSize());
    }
    bool IsFullscreen() const {
        // The desktop flag includes the plain fullscreen bit, so this is true for either kind of
        // fullscreen.
        return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }

    // False once the player asked to quit.
    bool Handle(const SDL_Event& event) {
        if (input)
            input->Handle(event);
        if (IsFullscreenKey(event))
            SetFullscreen(!IsFullscreen());
        if (IsResize(event))
            OnResized();
        if (onExposed && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            onExposed();
        const std::optional<AppEvent> happened = LifecycleEventOf(event);
        if (!happened)
            return true;
        // Quit is announced once, however many quit requests arrive.
        if (*happened == AppEvent::Quit && quitAnnounced)
            return false;
        // Set before Notify, so a listener that pumps events again cannot announce a second quit.
        quitAnnounced = quitAnnounced || *happened == AppEvent::Quit;
        if (lifecycle)
            lifecycle->Notify(*happened);
        return *happened != AppEvent::Quit;
    }

    WindowDef def;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlInputSource> input;
    // Neither this nor `control` is owned; both must outlive their use here.
    AppLifecycle* lifecycle = nullptr;
    WindowControl* control = nullptr;
    bool videoStarted = false;
    bool quitAnnounced = false;
    std::function<void()> onExposed;
};

Window::Window() : m_impl(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::Open(const WindowDef& def) {
    if (IsOpen()) {
        Log::Warning("the window is already open");
        return false;
    }
    if (!HasDisplay()) {
        Log::Warning("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    return m_impl->Open(def);
}

bool Window::IsOpen() const {
    // A window whose renderer could not be made does not count as open.
    return m_impl->window && m_impl->renderer;
}

void Window::ShowError(const std::string& title, const std::string& message) const {
    // The window may still be null, in which case the box has no parent, so errors can be shown
    // before Open succeeds.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrappedForMessageBox(message).c_str(),
                             m_impl->window);
}

// Works before or after Open: if the window is not open yet, Open sets the mapping through its own
// RefreshLayout.
void Window::Connect(Input& input, AppLifecycle& lifecycle) {
    m_impl->input = std::make_unique<SdlInputSource>(input);
    m_impl->lifecycle = &lifecycle;
    if (IsOpen())
        m_impl->RefreshLayout();
}

bool Window::PumpEvents() {
    SDL_Event event;
    // Handle stands before `&& running` in the loop, so events queued behind a quit are still
    // handled, and one false answer holds to the end.
    bool running = true;
    while (SDL_PollEvent(&event)) running = m_impl->Handle(event) && running;
    return running;
}

void Window::Clear(Color color) {
    if (IsOpen())
        m_impl->renderer->BeginFrame(color);
}

void Window::Present() {
    if (IsOpen())
        m_impl->renderer->EndFrame();
}

SdlRenderer& Window::renderer() const {
    // Requires a window that opened successfully; before that there is no renderer to refer to.
    return *m_impl->renderer;
}

void Window::SetOnExposed(std::function<void()> onExposed) {
    m_impl->onExposed = std::move(onExposed);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    // 0 stands for an unknown rate, which FramePacer replaces with its fallback.
    if (!IsOpen() || SDL_GetWindowDisplayMode(m_impl->window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Window::SetVsync(bool on) {
    return IsOpen() && m_impl->renderer->SetVsync(on);
}

void Window::Attach(WindowControl& control) {
    if (!IsOpen())
        return;
    Impl& impl = *m_impl;
    impl.control = &control;
    // The control receives the current mode and size together with the callbacks, so it starts out
    // matching the window.
    control.Attach({.setFullscreen = [&impl](bool fullscreen) { impl.SetFullscreen(fullscreen); },
                    .setSize = [&impl](WindowControl::Size size) { impl.SetWindowedSize(size); }},
                   impl.IsFullscreen(), impl.WindowedSize());
}

bool Window::isFullscreen() const {
    return m_impl->IsFullscreen();
}

void Window::SetFullscreen(bool fullscreen) {
    if (IsOpen())
        m_impl->SetFullscreen(fullscreen);
}

}  // namespace engine
