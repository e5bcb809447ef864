#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/DrawOrderTree.h"
#include "engine/render/DrawableIndex.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class SpriteRenderer;
class TextRasterizer;
class TextRenderer;
class Transform;
struct CameraProjection;

struct RenderSystemDef {
    // The frame's colour when the scene has no camera.
    Color clearColor = Color::Black();
    // False for a run nobody watches (the simulator): textures are still made, but the Render
    // phase draws nothing, which would cost it more than the game itself.
    bool drawsFrames = true;
};

// Draws the scene once per frame in the Render phase: the world through the main camera
// (the first active one in hierarchy order), then the overlay passes in their order, then
// presents. World order: sorting groups as nested units, then sortingOrder, then hierarchy
// order. Only active objects that hold or lead to a renderer are walked (DrawableIndex), and
// a sprite that cannot reach the view is dropped before it is placed and sorted.
// The renderer must outlive the engine's frames; the system never touches it on teardown.
class RenderSystem final : public EngineService {
public:
    using OverlayPass = std::function<void(Renderer&)>;

    RenderSystem(Engine& engine, Renderer& renderer, const RenderSystemDef& def = {});
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    Renderer& renderer() const { return m_renderer; }
    // Not owned; it must outlive the frames drawn with it. None: world texts draw nothing.
    void SetTextRasterizer(TextRasterizer* rasterizer) { m_textRasterizer = rasterizer; }
    TextRasterizer* textRasterizer() const { return m_textRasterizer; }
    // Runs after the world, lower orders first, equal orders in the order added; each pass
    // starts on the output with no clip. Ends when the connection does.
    Connection AddOverlayPass(int order, OverlayPass pass);
    // What the Render phase runs; public for tools that draw without stepping the engine.
    void RenderFrame();
    // While held, the Render phase draws and presents nothing, so the output keeps what it
    // showed until there is something worth showing (the start-up holds until its menu is up).
    void HoldFrames(bool hold) { m_held = hold; }

private:
    struct Overlay {
        int order;
        std::shared_ptr<OverlayPass> pass;
        std::shared_ptr<std::function<void()>> disconnect;  // its Connection watches this
    };
    using OverlayList = std::vector<Overlay>;
    // A text found while collecting; its quad is made once the camera's scale is known.
    struct PendingText {
        const TextRenderer* text;
        Matrix4x4 localToWorld;
        uint32_t quad;
    };

    void CollectWorld(const CameraProjection& projection);
    void AddSprite(const SpriteRenderer& sprite, const CameraProjection& projection);
    void AddText(const TextRenderer& text);
    void RasterizeTexts(const CameraProjection& projection);
    void DrawWorld(const CameraProjection& projection);
    void RunOverlays();

    Engine& m_engine;
    Renderer& m_renderer;
    RenderSystemDef m_def;
    DrawableIndex m_drawables;
    DrawOrderTree m_order;
    std::vector<QuadDraw> m_quads;  // world corners until drawn; reused between frames
    std::vector<uint32_t> m_drawOrder;
    std::vector<PendingText> m_texts;  // this frame's; reused between frames
    TextRasterizer* m_textRasterizer = nullptr;
    const Camera* m_camera = nullptr;  // this frame's
    std::shared_ptr<OverlayList> m_overlays = std::make_shared<OverlayList>();
    Connection m_renderHook;
    bool m_held = false;
};

}  // namespace engine
