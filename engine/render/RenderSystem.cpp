/*
 * Turns the scene into one frame of quads. Each frame walks the drawable index, gathers
 * world-space quads and their sort keys, fills in the text quads, then flattens the order,
 * converts the corners to output pixels and draws. Sprites and texts share m_quads, and the order
 * tree refers to them by index, so that vector may only grow while collecting. Overlay passes run
 * last, over a copy of their list, and the frame is ended even when there is no camera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

constexpr int kCornerCount = 4;

// Compares the axis-aligned bounds of the placed corners with the output. Touching an edge does
// not count: a quad whose right side is at x = 0 is left out. A rotated quad may pass although
// only its bounds overlap.
bool OverlapsOutput(const QuadDraw& quad, Vector2 outputSize) {
    float minX = quad.corners[0].x, maxX = minX;
    float minY = quad.corners[0].y, maxY = minY;
    for (const Vector2& corner : quad.corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return maxX > 0.0f && minX < outputSize.x && maxY > 0.0f && minY < outputSize.y;
}

// A missing or disabled group opens no level, so what lies under it sorts with its surroundings.
// Both ends of a group must ask this same question, or begins and ends would not pair.
bool Groups(const SortingGroup* group) {
    return group && group->isActiveAndEnabled();
}

// A test on the quad's bounding circle, cheaper than placing its corners: false only for a
// sprite that surely lies outside the output, so what is drawn is unchanged.
bool MayReachOutput(const SpriteQuad& local, const Matrix4x4& localToWorld, const CameraProjection& projection) {
    constexpr float kMarginPixels = 1.0f;  // rounding
    Vector2 center = Vector2::Zero();
    for (const Vector2& corner : local.corners) center = center + corner;
    center = center / static_cast<float>(kCornerCount);
    float radius = 0.0f;
    for (const Vector2& corner : local.corners) radius = std::max(radius, (corner - center).Length());
    // The largest stretch of the plane's part of the matrix is at most its Frobenius norm.
    const float stretch = std::sqrt(localToWorld.At(0, 0) * localToWorld.At(0, 0) +
                                    localToWorld.At(0, 1) * localToWorld.At(0, 1) +
                                    localToWorld.At(1, 0) * localToWorld.At(1, 0) +
                                    localToWorld.At(1, 1) * localToWorld.At(1, 1));
    const Vector2 output = projection.WorldToOutput(localToWorld.MultiplyPoint(Vector3(center)).xy());
    // For a 1 x 1 sprite at scale 1 and 100 pixels per unit, radius is about 0.707 and stretch
    // about 1.414, so reach is 101 pixels where the true circle needs about 71. The estimate errs
    // only towards keeping the sprite.
    const float reach = radius * stretch * projection.pixelsPerUnit + kMarginPixels;
    return output.x + reach > 0.0f && output.x - reach < projection.screenSize.x && output.y + reach > 0.0f &&
           output.y - reach < projection.screenSize.y;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, Renderer& renderer, const RenderSystemDef& def)
    : m_engine(engine), m_renderer(renderer), m_def(def) {
    // Without the hook RenderFrame can still be called directly. The hold is checked inside the
    // hook, so it too stops only the Render phase and not a direct call.
    if (def.drawsFrames) {
        m_renderHook = engine.AddPhaseHook(FramePhase::Render, [this] {
            if (!m_held) RenderFrame();
        });
    }
}

RenderSystem::~RenderSystem() = default;

Connection RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    OverlayList& overlays = *m_overlays;
    // Shared, so that a copied list points at the same function and sees it emptied on disconnect.
    const auto shared = std::make_shared<OverlayPass>(std::move(pass));
    // Weak for two reasons: a connection may outlive the system, and the list holds this closure,
    // so a strong pointer would make a cycle that is never freed.
    std::weak_ptr<OverlayList> list = m_overlays;
    auto disconnect = std::make_shared<std::function<void()>>([list, raw = shared.get()] {
        auto alive = list.lock();
        if (!alive)
            return;
        *raw = nullptr;  // a frame's copy of the list may still hold it; it is skipped there
        std::erase_if(*alive, [raw](const Overlay& overlay) { return overlay.pass.get() == raw; });
    });
    // The first entry with a greater order: adding 5 to 0, 5, 10 lands between 5 and 10, which
    // keeps equal orders in the order added.
    const auto after =
        std::upper_bound(overlays.begin(), overlays.end(), order,
                         [](int value, const Overlay& overlay) { return value < overlay.order; });
    overlays.insert(after, {order, shared, disconnect});
    return Connection(disconnect);
}

void RenderSystem::RenderFrame() {
    // Refreshed first, because both the main camera and the entries walked in CollectWorld come
    // from the index.
    m_drawables.Refresh(m_engine.scene());
    m_camera = m_drawables.MainCamera();
    m_renderer.BeginFrame(m_camera ? m_camera->backgroundColor() : m_def.clearColor);
    if (m_camera) {
        const CameraProjection projection = m_camera->Projection(m_renderer.OutputSize());
        CollectWorld(projection);
        RasterizeTexts(projection);
        DrawWorld(projection);
    }
    RunOverlays();
    m_renderer.EndFrame();
}

// Walks the flat list of entries in place of a recursion. The containers are cleared rather than
// replaced, which lets the vectors keep their capacity from frame to frame.
void RenderSystem::CollectWorld(const CameraProjection& projection) {
    m_order.Clear();
    m_quads.clear();
    m_texts.clear();
    using Kind = DrawableIndex::Kind;
    const std::vector<DrawableIndex::Entry>& entries = m_drawables.entries();
    for (size_t i = 0; i < entries.size();) {
        const DrawableIndex::Entry& entry = entries[i];
        switch (entry.kind) {
        case Kind::Object:
            if (!entry.object->activeInHierarchy()) {
                // Everything below an inactive object is inactive too, so the walk jumps ahead to
                // `end`. No group has been begun for it, so none is left open.
                i = entry.end;
                continue;
            }
            if (Groups(entry.group))
                m_order.BeginGroup(entry.group->sortingOrder());
            break;
        case Kind::GroupEnd:
            if (Groups(entry.group))
                m_order.EndGroup();
            break;
        case Kind::Sprite:
            AddSprite(static_cast<const SpriteRenderer&>(*entry.component), projection);
            break;
        case Kind::Text:
            AddText(static_cast<const TextRenderer&>(*entry.component));
            break;
        case Kind::Camera:
            break;
        }
        ++i;
    }
}

void RenderSystem::AddSprite(const SpriteRenderer& renderer, const CameraProjection& projection) {
    // This has to stay ahead of the use of sprite() below, which is dereferenced without a null
    // check.
    if (!renderer.isActiveAndEnabled() || !renderer.IsVisible())
        return;
    const SpriteQuad local = renderer.LocalQuad();
    const Matrix4x4& localToWorld = renderer.transform().localToWorldMatrix();
    if (!MayReachOutput(local, localToWorld, projection))
        return;
    QuadDraw quad;
    quad.texture = renderer.sprite()->texture;
    quad.color = renderer.color();
    for (int corner = 0; corner < kCornerCount; ++corner) {
        quad.corners[corner] = localToWorld.MultiplyPoint(Vector3(local.corners[corner])).xy();
        quad.uv[corner] = local.uv[corner];
    }
    // The size before push_back is the index the new quad gets, so the two lines must stay
    // together.
    m_order.AddItem(renderer.sortingOrder(), static_cast<uint32_t>(m_quads.size()));
    m_quads.push_back(quad);
}

void RenderSystem::AddText(const TextRenderer& text) {
    if (!m_textRasterizer || !text.isActiveAndEnabled() || !text.IsVisible())
        return;
    const auto quad = static_cast<uint32_t>(m_quads.size());
    m_order.AddItem(text.sortingOrder(), quad);
    // An empty quad holds the text's place, so it sorts among the sprites in walk order;
    // RasterizeTexts fills it in before anything is drawn.
    m_quads.emplace_back();
    m_texts.push_back({&text, text.transform().localToWorldMatrix(), quad});
}

// At the camera's scale, not the object's, so a text that grows or shrinks (a tween) keeps
// one cached run; the object's scale then stretches the quad like a sprite's.
void RenderSystem::RasterizeTexts(const CameraProjection& projection) {
    for (const PendingText& pending : m_texts) {
        const TextRenderer& text = *pending.text;
        // The reference stays valid because m_quads does not grow during this loop.
        QuadDraw& quad = m_quads[pending.quad];
        // At least 1, since a tiny font or a far zoom would round to 0 and the division below
        // needs a positive size.
        const int pixelSize =
            std::max(1, static_cast<int>(std::lround(text.fontSize() * projection.pixelsPerUnit)));
        const TextRun run =
            m_textRasterizer->Rasterize(text.text(), {.pixelSize = pixelSize, .bold = text.bold()});
        if (run.texture.IsNull()) {
            quad.color = Color::Clear();  // nothing to draw: DrawWorld skips it
            continue;
        }
        // Undoes the rounding to whole pixels: size 0.5 at 45 pixels per unit is 22.5, rasterized
        // at 23, and 0.5 / 23 per pixel makes a run 23 pixels high exactly 0.5 units again.
        const float unitsPerPixel = text.fontSize() / static_cast<float>(pixelSize);
        const Vector2 size{run.width * unitsPerPixel, run.height * unitsPerPixel};
        const Vector2 low = text.LocalOrigin(size);
        // Local y points up, so the top corners are at low.y + size.y; the order is that of
        // QuadDraw, whose default uv then covers the whole run.
        const Vector2 local[kCornerCount] = {
            {low.x, low.y + size.y}, {low.x + size.x, low.y + size.y}, {low.x + size.x, low.y}, low};
        quad.texture = run.texture;
        quad.color = text.color();
        for (int corner = 0; corner < kCornerCount; ++corner)
            quad.corners[corner] = pending.localToWorld.MultiplyPoint(Vector3(local[corner])).xy();
    }
}

void RenderSystem::DrawWorld(const CameraProjection& projection) {
    m_order.Flatten(m_drawOrder);
    for (uint32_t item : m_drawOrder) {
        // Converted in place: after this loop the corners of a drawn quad are output pixels, so
        // the quads cannot be drawn a second time without collecting again.
        QuadDraw& quad = m_quads[item];
        if (quad.color.a <= 0.0f)
            continue;
        for (Vector2& corner : quad.corners) corner = projection.WorldToOutput(corner);
        if (OverlapsOutput(quad, projection.screenSize))
            m_renderer.Draw(quad);
    }
}

void RenderSystem::RunOverlays() {
    // A copy: a pass may add or remove passes.
    const OverlayList overlays = *m_overlays;
    for (const Overlay& overlay : overlays) {
        // Emptied by a disconnect during this frame, perhaps from an earlier pass.
        if (!*overlay.pass)
            continue;
        // Reset before each pass, since the one before may have left its own target or clip set.
        m_renderer.SetTarget({});
        m_renderer.SetClip(std::nullopt);
        (*overlay.pass)(m_renderer);
    }
}

}  // namespace engine
