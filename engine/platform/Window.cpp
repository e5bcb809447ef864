#include "engine/platform/Window.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;

    ~Impl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window() : m_impl(std::make_unique<Impl>()) {}
Window::~Window() = default;

namespace {

// Without these SDL may pick a console or off-screen driver nobody can see.
bool HasDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

bool Window::Open(const WindowDef& def) {
    if (!HasDisplay()) {
        Log::Warning("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no display: ") + SDL_GetError());
        return false;
    }
    m_impl->videoStarted = true;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                      def.height, flags);
    if (!m_impl->window) {
        Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    m_impl->renderer = SDL_CreateRenderer(m_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_impl->renderer) m_impl->renderer = SDL_CreateRenderer(m_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_impl->renderer) {
        Log::Warning(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
    Screen::SetSize(w, h);
    return true;
}

bool Window::IsOpen() const { return m_impl->window && m_impl->renderer; }

bool Window::PumpEvents() {
    SDL_Event event;
    bool running = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(m_impl->renderer, &w, &h);
            Screen::SetSize(w, h);
        }
    }
    return running;
}

void Window::Clear(Color color) {
    const Color c = color.Clamped();
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    SDL_SetRenderDrawColor(m_impl->renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(m_impl->renderer);
}

void Window::Present() { SDL_RenderPresent(m_impl->renderer); }

void* Window::NativeRenderer() const { return m_impl->renderer; }

}  // namespace engine
