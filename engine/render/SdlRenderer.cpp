/*
 * Draws quads through SDL's 2D renderer, to a window or to a surface in memory. Textures are known
 * outside by number and looked up in a table here. Quads gather in a batch that is flushed before
 * SDL state they depend on changes, before a texture goes away, and before pixels are read or
 * presented. The output shows a letterboxed canvas: the viewport is set to it, so callers work in
 * canvas pixels and never see the bars. BeginFrame resets target and clip, and EndFrame presents
 * only a frame that was begun.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/internal/SdlColor.h"
#include "engine/render/internal/SdlDrawBatch.h"

namespace engine {
namespace {

constexpr int kBitsPerPixel = PixelImage::kBytesPerPixel * 8;

SDL_Rect ToSdlRect(const RectInt& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// SDL keeps just the latest error, so this has to be called before another SDL call can replace
// it.
std::string SdlError(const char* what) {
    return std::string("renderer: ") + what + ": " + SDL_GetError();
}

}  // namespace

struct SdlRenderer::Impl {
    Impl(SDL_Renderer* sdlRenderer, SDL_Surface* ownSurface, const SdlRendererDef& rendererDef)
        : renderer(sdlRenderer), surface(ownSurface), def(rendererDef), batch(sdlRenderer) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        RefreshOutputSize();
    }
    // The order matters: destroying the renderer would free its textures and leave the table's
    // pointers stale, and a software renderer draws into the surface, so the surface goes last.
    ~Impl() {
        for (const auto& [id, texture] : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }

    // Null for an unknown id and for id 0, which is never registered. ApplyTarget relies on the
    // latter, as a null target means the output to SDL.
    SDL_Texture* Find(TextureId id) const {
        const auto found = textures.find(id.value);
        return found == textures.end() ? nullptr : found->second;
    }
    // Ids count upwards and are not handed out again after a destroy (short of the 32-bit counter
    // wrapping), so an old id finds nothing rather than a newer texture.
    TextureId Register(SDL_Texture* texture) {
        const TextureId id{nextTexture++};
        textures.emplace(id.value, texture);
        return id;
    }
    // Updates the two sizes but not SDL's viewport; the caller applies that. A 1920 x 1200 output
    // with a 1600 x 900 canvas gives a canvas rectangle of 1920 x 1080 at y = 60, with bars of 60
    // pixels above and below.
    void RefreshOutputSize() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        drawable = {static_cast<float>(width), static_cast<float>(height)};
        canvas = FitLetterbox(width, height, def.canvasWidth, def.canvasHeight);
    }
    // SDL resets the viewport and clip whenever the target changes; ours follow the target.
    void ApplyTarget() {
        // Waiting quads belong to the old target and must be drawn before it changes.
        batch.Flush();
        SDL_SetRenderTarget(renderer, Find(target));
        if (target.IsNull()) {
            const SDL_Rect viewport = ToSdlRect(canvas);
            SDL_RenderSetViewport(renderer, &viewport);
        } else {
            // A null viewport is the whole texture: render targets have no bars.
            SDL_RenderSetViewport(renderer, nullptr);
        }
        ApplyClip();
    }
    void ApplyClip() {
        // Waiting quads were added under the previous clip.
        batch.Flush();
        if (!clip) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        const SDL_Rect rect = ToSdlRect(*clip);
        SDL_RenderSetClipRect(renderer, &rect);
    }
    // Works on the whole output and leaves SDL's viewport and clip changed, so BeginFrame calls
    // ApplyTarget afterwards.
    void Clear(Color clearColor) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        // One pass when the canvas fills the output: a software rasteriser pays for each.
        const bool hasBars = canvas.width < drawable.x || canvas.height < drawable.y;
        // With bars, the whole output first takes the bar colour and the canvas is then filled
        // over it; without them this clear is already the final one.
        SetDrawColor(renderer, hasBars ? def.barColor : clearColor);
        SDL_RenderClear(renderer);
        if (hasBars)
            FillCanvas(clearColor);
    }
    void FillCanvas(Color clearColor) {
        // Replace, not blend, so a translucent clear colour reaches the pixels as given.
        const SDL_Rect viewport = ToSdlRect(canvas);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SetDrawColor(renderer, clearColor);
        // A null rectangle fills the viewport, which is the canvas here.
        SDL_RenderFillRect(renderer, nullptr);
        // Put back at once, because the constructor sets blending once and other code counts on
        // it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    SDL_Renderer* renderer;
    SDL_Surface* surface;  // the off-screen output; null for a window
    SdlRendererDef def;
    SdlDrawBatch batch;
    std::unordered_map<uint32_t, SDL_Texture*> textures;
    // Starts at 1, since 0 means no texture.
    uint32_t nextTexture = 1;
    // The full output in pixels, bars included; `canvas` is the part of it that is drawn to.
    Vector2 drawable;
    RectInt canvas;
    // Null for the output. This and `clip` are the wanted state, which ApplyTarget and ApplyClip
    // pass on to SDL.
    TextureId target;
    std::optional<RectInt> clip;
    bool inFrame = false;
    bool warnedAboutUnknownTexture = false;
};

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, const SdlRendererDef& def) {
    // SDL turns its own command batching off when a driver is forced through the environment.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated);
    if (!renderer) {
        Log::Info(SdlError("no accelerated renderer, drawing in software"));
        // A second try without acceleration, so a machine lacking a usable driver still gets a
        // picture; null is returned only when both fail.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Warning(SdlError("cannot create a renderer"));
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::make_unique<Impl>(renderer, nullptr, def)));
}

// False when SDL or the driver refuses the change.
bool SdlRenderer::SetVsync(bool on) {
    return SDL_RenderSetVSync(m_impl->renderer, on ? 1 : 0) == 0;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, const SdlRendererDef& def) {
    if (width <= 0 || height <= 0) {
        Log::Warning("renderer: an off-screen output needs a positive size");
        return nullptr;
    }
    // Ownership passes to Impl only once the renderer exists, which is why the failure branch
    // below frees the surface itself.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Warning(SdlError("cannot create an off-screen renderer"));
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::make_unique<Impl>(renderer, surface, def)));
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

TextureId SdlRenderer::CreateTexture(const PixelImage& image) {
    // SDL_UpdateTexture reads height times pitch bytes without knowing the vector's length, so a
    // mismatched size would read past its end. A 2 x 3 image has a pitch of 8 and needs 24 bytes.
    if (!image.IsValid()) {
        Log::Warning(
            "renderer: texture refused: the image is empty or its pixel data does not match its size");
        return {};
    }
    SDL_Texture* texture = SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        Log::Warning(SdlError("cannot create a texture"));
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * PixelImage::kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return m_impl->Register(texture);
}

TextureId SdlRenderer::CreateRenderTarget(int width, int height) {
    if (!SDL_RenderTargetSupported(m_impl->renderer) || width <= 0 || height <= 0) {
        Log::Warning("renderer: render target refused: not supported here, or its size is not positive");
        return {};
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::Warning(SdlError("cannot create a render target"));
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Clearing the new texture means switching SDL's target, so waiting quads go out first.
    m_impl->batch.Flush();
    SDL_SetRenderTarget(m_impl->renderer, texture);
    SetDrawColor(m_impl->renderer, Color::Clear());
    // A new target's contents are undefined until cleared; it starts fully transparent.
    SDL_RenderClear(m_impl->renderer);
    const TextureId id = m_impl->Register(texture);
    // Brings back the target, viewport and clip the caller had set, so a target can be created in
    // mid-frame.
    m_impl->ApplyTarget();
    return id;
}

void SdlRenderer::DestroyTexture(TextureId id) {
    SDL_Texture* texture = m_impl->Find(id);
    if (!texture)
        return;
    // Waiting quads may still use this texture, so they are drawn while it exists.
    m_impl->batch.Flush();
    // Drawing falls back to the output when the current target is the one destroyed.
    if (m_impl->target == id) {
        m_impl->target = {};
        m_impl->ApplyTarget();
    }
    SDL_DestroyTexture(texture);
    m_impl->textures.erase(id.value);
}

// An unknown or null id gives 0 x 0.
Vector2 SdlRenderer::TextureSize(TextureId id) const {
    int width = 0;
    int height = 0;
    if (SDL_Texture* texture = m_impl->Find(id))
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::BeginFrame(Color clearColor) {
    // Quads added outside a frame are flushed under the old state, before target and clip are
    // reset.
    m_impl->batch.Flush();
    m_impl->target = {};
    m_impl->clip.reset();
    // The output may have been resized since the last frame; Clear and ApplyTarget both use the
    // new canvas.
    m_impl->RefreshOutputSize();
    m_impl->Clear(clearColor);
    m_impl->ApplyTarget();
    m_impl->inFrame = true;
}

void SdlRenderer::SetTarget(TextureId target) {
    if (!target.IsNull() && !m_impl->Find(target)) {
        Log::Warning("renderer: SetTarget with a texture that does not exist; drawing to the output");
        target = {};
    }
    m_impl->target = target;
    m_impl->ApplyTarget();
}

// The clip stays in force across SetTarget, which applies it again, until it is replaced or
// BeginFrame removes it.
void SdlRenderer::SetClip(std::optional<RectInt> clip) {
    m_impl->clip = clip;
    m_impl->ApplyClip();
}

void SdlRenderer::Draw(const QuadDraw& quad) {
    const std::optional<RectInt>& clip = m_impl->clip;
    // Nothing can show through an empty clip, so the quad is dropped before it reaches the batch.
    if (clip && (clip->width <= 0 || clip->height <= 0))
        return;
    SDL_Texture* texture = nullptr;
    if (!quad.texture.IsNull()) {
        texture = m_impl->Find(quad.texture);
        if (!texture) {
            if (!m_impl->warnedAboutUnknownTexture)
                Log::Warning("renderer: a quad names a texture that does not exist");
            // Set once and never reset, so a bad id repeated every frame does not flood the log.
            m_impl->warnedAboutUnknownTexture = true;
            return;
        }
    }
    // A null texture here means a solid quad; an unknown id has already returned above.
    m_impl->batch.Add(texture, quad);
}

void SdlRenderer::EndFrame() {
    if (!m_impl->inFrame)
        return;
    // The output must be the current target when SDL presents.
    if (!m_impl->target.IsNull()) {
        m_impl->target = {};
        m_impl->ApplyTarget();
    }
    m_impl->batch.Flush();
    SDL_RenderPresent(m_impl->renderer);
    m_impl->inFrame = false;
}

// The canvas, not the whole output: this is the space quads are placed in, with its origin at the
// canvas's top left.
Vector2 SdlRenderer::OutputSize() const {
    return {static_cast<float>(m_impl->canvas.width), static_cast<float>(m_impl->canvas.height)};
}

// Reads the canvas without the bars. The pixels go into a local image first, so `out` is left
// alone on failure. If a texture is the target, it is set aside for the read and put back
// afterwards.
bool SdlRenderer::ReadPixels(PixelImage& out) {
    const bool onTarget = !m_impl->target.IsNull();
    const TextureId target = m_impl->target;
    if (onTarget) {
        m_impl->target = {};
        m_impl->ApplyTarget();
    }
    // Quads still waiting belong in the picture, as when a capture reads just before EndFrame.
    m_impl->batch.Flush();
    PixelImage image;
    image.width = m_impl->canvas.width;
    image.height = m_impl->canvas.height;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * PixelImage::kBytesPerPixel);
    // A null rect reads the viewport, which is the canvas.
    const bool read = image.IsValid() &&
                      SDL_RenderReadPixels(m_impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           image.rgba.data(), image.width * PixelImage::kBytesPerPixel) == 0;
    if (onTarget) {
        m_impl->target = target;
        m_impl->ApplyTarget();
    }
    if (!read) {
        Log::Warning(SdlError("cannot read the output back"));
        return false;
    }
    out = std::move(image);
    return true;
}

void SdlRenderer::RefreshOutputSize() {
    m_impl->RefreshOutputSize();
    // While a texture is the target its viewport must not become the canvas; the new one is
    // applied when drawing returns to the output.
    if (m_impl->target.IsNull())
        m_impl->ApplyTarget();
}

RectInt SdlRenderer::canvasRect() const {
    return m_impl->canvas;
}

Vector2 SdlRenderer::drawableSize() const {
    return m_impl->drawable;
}

bool SdlRenderer::IsInFrame() const {
    return m_impl->inFrame;
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_impl->renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace engine
