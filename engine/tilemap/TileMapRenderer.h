#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;
class TileMapLayer;

// Draws the TileMapLayer of its object: one SpriteRenderer per tile, at the cell's centre,
// all at one sorting order. The pieces live under a child object and are rebuilt after
// the layer changes (at the next LateUpdate, before the frame is drawn).
class TileMapRenderer final : public Component {
public:
    // The picture of a tile by its name; null leaves the cell undrawn.
    using SpriteSource = std::function<SpritePtr(std::string_view tileName)>;

    void SetSpriteSource(SpriteSource source);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    // The tiles drawn by the last rebuild.
    size_t drawnTileCount() const { return m_drawnTileCount; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Rebuild(const TileMapLayer& layer);
    void WarnOnce(std::string_view tileName);

    SpriteSource m_spriteSource;
    int m_sortingOrder = 0;
    Handle<GameObject> m_pieces;
    uint64_t m_builtRevision = 0;
    bool m_dirty = true;
    size_t m_drawnTileCount = 0;
    std::set<std::string, std::less<>> m_missingSprites;
};

}  // namespace engine
