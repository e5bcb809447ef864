/*
 * Turns the tiles of the object's TileMapLayer into sprite objects. The setters only mark the
 * renderer dirty; LateUpdate looks at that mark and at the layer's revision and calls Rebuild,
 * which discards the whole previous set and creates a new one. Several edits between two updates
 * therefore cost one rebuild.
 */
#include "engine/tilemap/TileMapRenderer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMapLayer.h"

namespace engine {
namespace {

constexpr float kCellCentre = 0.5f;  // units from a cell's corner to its centre

}  // namespace

void TileMapRenderer::SetSpriteSource(SpriteSource source) {
    m_spriteSource = std::move(source);
    m_dirty = true;
}

void TileMapRenderer::SetSortingOrder(int order) {
    m_sortingOrder = order;
    m_dirty = true;
}

void TileMapRenderer::LateUpdate() {
    const TileMapLayer* layer = GetComponent<TileMapLayer>();
    // m_dirty starts true, so a layer still at revision 0 gets its first build although the
    // revisions are equal.
    if (!layer || (!m_dirty && layer->revision() == m_builtRevision)) return;
    Rebuild(*layer);
}

void TileMapRenderer::OnDestroy() {
    if (GameObject* pieces = m_pieces.Get()) scene().Destroy(*pieces);
}

void TileMapRenderer::Rebuild(const TileMapLayer& layer) {
    if (GameObject* old = m_pieces.Get()) scene().Destroy(*old);
    GameObject& pieces = scene().CreateGameObject("Tiles", &transform());
    m_pieces = &pieces;
    m_drawnTileCount = 0;
    for (const TileCell cell : layer.map().OccupiedCells()) {
        const std::string_view name = layer.map().GetTileName(cell);
        // Without a source no cell is drawn, yet the rebuild counts as done until SetSpriteSource
        // marks it dirty again.
        SpritePtr sprite = m_spriteSource ? m_spriteSource(name) : nullptr;
        if (!sprite) {
            WarnOnce(name);
            continue;
        }
        GameObject& piece = scene().CreateGameObject(std::string(name), &pieces.transform());
        piece.transform().SetLocalPosition({cell.x + kCellCentre, cell.y + kCellCentre, 0.0f});
        auto* renderer = piece.AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(m_sortingOrder);
        ++m_drawnTileCount;
    }
    m_builtRevision = layer.revision();
    m_dirty = false;
}

void TileMapRenderer::WarnOnce(std::string_view tileName) {
    // Names are remembered across rebuilds, so a missing sprite is logged once per renderer, not
    // once per cell.
    if (!m_spriteSource || m_missingSprites.contains(tileName)) return;
    m_missingSprites.emplace(tileName);
    Log::Warning(gameObject().name() + ": no sprite for the tile '" + std::string(tileName) +
                 "'; its cells stay undrawn");
}

}  // namespace engine
