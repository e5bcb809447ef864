#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Loads one page picture by the file name the index gives (relative to the index).
using AtlasPageLoader = std::function<std::optional<PixelImage>(const std::string& fileName)>;

struct SpriteAtlasDef {
    std::string name;       // for messages: "MainUI"
    std::string indexJson;  // the atlas packer's index (docs/art.md)
    AtlasPageLoader loadPage;
};

// Sprites cut from atlas pages, found by their exact (UTF-8) name. The atlas owns the
// page textures and destroys them with itself, so it must go before its renderer.
class SpriteAtlas final {
public:
    static constexpr int kIndexVersion = 1;

    // Null, with an error that names the atlas and the fault, for a malformed index, an
    // unknown version, a page that cannot be loaded or a sprite outside its page. An atlas
    // is generated as a whole, so a fault anywhere refuses all of it.
    static std::unique_ptr<SpriteAtlas> Load(const SpriteAtlasDef& def, Renderer& renderer);

    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Null when the atlas has no sprite of exactly that name.
    SpritePtr Find(std::string_view name) const;
    const std::string& name() const { return m_name; }
    size_t spriteCount() const { return m_sprites.size(); }
    size_t pageCount() const { return m_pages.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using SpriteTable = std::unordered_map<std::string, SpritePtr, NameHash, std::equal_to<>>;

    SpriteAtlas(Renderer& renderer, std::string name, std::vector<TextureId> pages, SpriteTable sprites);

    Renderer& m_renderer;
    std::string m_name;
    std::vector<TextureId> m_pages;
    SpriteTable m_sprites;
};

}  // namespace engine
