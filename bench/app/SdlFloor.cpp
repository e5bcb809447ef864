// The floor under the game's window figures: SDL alone, with the game's window and renderer,
// and nothing of the game. It prints how long after the process started its first frame was
// presented; given atlas pages, it also draws them as textures for some frames, so its peak
// resident memory (/usr/bin/time -v) is what the same pictures cost without the game.
//
//   sdl_floor [--frames N] [PAGE.png ...]
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

constexpr int kWindowWidth = 540;  // the game's window, in points
constexpr int kWindowHeight = 960;
constexpr int kDefaultFrames = 60;
constexpr double kMillisecondsPerSecond = 1000.0;

struct Options {
    int frames = kDefaultFrames;
    std::vector<const char*> pages;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else {
            options.pages.push_back(argv[i]);
        }
    }
    return options;
}

std::vector<SDL_Texture*> LoadPages(SDL_Renderer* renderer, const std::vector<const char*>& files) {
    std::vector<SDL_Texture*> pages;
    for (const char* file : files) {
        SDL_Surface* surface = IMG_Load(file);
        if (!surface) {
            std::fprintf(stderr, "sdl_floor: cannot read %s: %s\n", file, IMG_GetError());
            continue;
        }
        pages.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        SDL_FreeSurface(surface);
    }
    return pages;
}

void DrawPages(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& pages, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderClear(renderer);
        for (SDL_Texture* page : pages) SDL_RenderCopy(renderer, page, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("SDL floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0x12, 0x14, 0x2A, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - g_processStart;
    std::printf("sdl_floor: the first frame was presented %.0f ms after the process started\n",
                elapsed.count() * kMillisecondsPerSecond);
    const std::vector<SDL_Texture*> pages = LoadPages(renderer, options.pages);
    DrawPages(renderer, pages, pages.empty() ? 0 : options.frames);
    for (SDL_Texture* page : pages) SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
