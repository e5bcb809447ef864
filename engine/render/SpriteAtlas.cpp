/*
 * Builds a sprite atlas from a JSON index. Load reads the pages, checks each sprite against them,
 * and only then creates textures and fills the name table. Any failed check, like any error from
 * the JSON library, is an exception that ends in Load's single handler, which destroys the
 * textures made so far and returns null. The caller therefore gets a whole atlas or none.
 * Afterwards the table does not change, and Find hands out shared pointers to constant sprites.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/JsonInt.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown while reading; Load turns it into one error line.
struct AtlasFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps the page number beside the sprite until Load can swap it for a texture, since textures are
// made after all entries have been checked.
struct SpriteEntry {
    Sprite sprite;
    size_t page = 0;
};

void Require(bool condition, const std::string& fault) {
    if (!condition)
        throw AtlasFault(fault);
}

// Written so no sum can overflow: both sizes are positive before they are subtracted.
bool InsidePage(const RectInt& rect, const PixelImage& page) {
    // On a page 100 wide, a sprite 30 wide may start at x 70 but not at 71. The size tests come
    // first, so the subtractions cannot go below zero.
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.width <= page.width &&
           rect.height <= page.height && rect.x <= page.width - rect.width && rect.y <= page.height - rect.height;
}

// A whole number that fits an int: a fraction or a huge value would not convert safely.
int IntField(const json& entry, const char* field) {
    // A missing field makes at() throw, which Load reports like any other fault.
    const json& value = entry.at(field);
    Require(FitsInt(value), std::string(field) + " must be a whole number");
    return value.get<int>();
}

float FloatField(const json& entry, const char* field) {
    const json& value = entry.at(field);
    Require(FitsFloat(value), std::string(field) + " must be a number a float holds");
    return value.get<float>();
}

// Name, page and rect are required. Pivot and slice may be absent, leaving the defaults of Sprite
// (centre, no border), but one that is present must have all its fields. Texture and pageSize stay
// unset until Load fills them in.
SpriteEntry ReadSprite(const json& entry, float pixelsPerUnit) {
    SpriteEntry read;
    Sprite& sprite = read.sprite;
    sprite.name = entry.at("name").get<std::string>();
    const int page = IntField(entry, "page");
    // Must come before the cast, which would turn -1 into a huge page number. The upper bound is
    // checked in ReadSprites, where the page count is known.
    Require(page >= 0, "page must not be negative");
    read.page = static_cast<size_t>(page);
    sprite.rect = {IntField(entry, "x"), IntField(entry, "y"), IntField(entry, "w"), IntField(entry, "h")};
    if (const auto pivot = entry.find("pivot"); pivot != entry.end()) {
        sprite.pivot = {FloatField(*pivot, "x"), FloatField(*pivot, "y")};
    }
    if (const auto slice = entry.find("slice"); slice != entry.end()) {
        const char* sides[] = {"left", "bottom", "right", "top"};  // the order of Sprite::border
        for (size_t side = 0; side < std::size(sides); ++side)
            sprite.border[side] = FloatField(*slice, sides[side]);
    }
    sprite.pixelsPerUnit = pixelsPerUnit;
    return read;
}

// Keeps the order of the index, because sprites refer to pages by position, counted from 0.
std::vector<PixelImage> LoadPages(const json& index, const AtlasPageLoader& loadPage, const Renderer& renderer) {
    std::vector<PixelImage> pages;
    for (const json& file : index.at("pages")) {
        const std::string fileName = file.get<std::string>();
        std::optional<PixelImage> page = loadPage ? loadPage(fileName) : std::nullopt;
        // A page that carries a size but no pixels will do when the renderer needs none; the size
        // is still required for the bounds checks and uv.
        const bool usable = page && (page->IsValid() || (page->IsSizeOnly() && !renderer.needsPixels()));
        Require(usable, "page " + fileName + " cannot be loaded");
        pages.push_back(std::move(*page));
    }
    return pages;
}

std::vector<SpriteEntry> ReadSprites(const json& index, const std::vector<PixelImage>& pages) {
    const float pixelsPerUnit = FloatField(index, "pixelsPerUnit");
    // One scale serves the whole atlas. Sprite::worldSize divides by it, so zero is refused here.
    Require(pixelsPerUnit > 0, "pixelsPerUnit must be positive");
    std::vector<SpriteEntry> sprites;
    for (const json& entry : index.at("sprites")) {
        SpriteEntry read = ReadSprite(entry, pixelsPerUnit);
        const std::string& name = read.sprite.name;
        // Has to precede the next check, which indexes pages with this number.
        Require(read.page < pages.size(), "sprite " + name + " names a page that does not exist");
        Require(InsidePage(read.sprite.rect, pages[read.page]), "sprite " + name + " lies outside its page");
        sprites.push_back(std::move(read));
    }
    return sprites;
}

// Appends as it goes, so that the caller can destroy what was made when one fails.
void CreatePageTextures(const std::vector<PixelImage>& pages, Renderer& renderer,
                        std::vector<TextureId>& created) {
    for (const PixelImage& page : pages) {
        created.push_back(renderer.CreateTexture(page));
        Require(!created.back().IsNull(), "the renderer refused a page texture");
    }
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const SpriteAtlasDef& def, Renderer& renderer) {
    // Declared outside the try block so that the handler can still reach the textures already
    // created.
    std::vector<TextureId> textures;
    try {
        const json index = json::parse(def.indexJson);
        // Checked before the rest is read, so an index of another version is reported as such and
        // not as some missing field. FitsInt guards the conversion after it.
        Require(FitsInt(index.at("version")) && index.at("version").get<int>() == kIndexVersion,
                "index version " + index.at("version").dump() + " is not " + std::to_string(kIndexVersion));
        const std::vector<PixelImage> pages = LoadPages(index, def.loadPage, renderer);
        std::vector<SpriteEntry> entries = ReadSprites(index, pages);
        CreatePageTextures(pages, renderer, textures);
        SpriteTable sprites;
        for (SpriteEntry& entry : entries) {
            const PixelImage& page = pages[entry.page];
            entry.sprite.texture = textures[entry.page];
            entry.sprite.pageSize = {static_cast<float>(page.width), static_cast<float>(page.height)};
            // A copy, because the sprite is moved away in the next statement while its name is
            // still needed for the key and the message.
            const std::string name = entry.sprite.name;
            const bool added =
                sprites.emplace(name, std::make_shared<const Sprite>(std::move(entry.sprite))).second;
            // emplace leaves the first entry in place and reports false for a repeated name, which
            // refuses the whole atlas.
            Require(added, "sprite " + name + " is listed twice");
        }
        // The constructor is private, so make_unique could not call it.
        return std::unique_ptr<SpriteAtlas>(
            new SpriteAtlas(renderer, def.name, std::move(textures), std::move(sprites)));
    } catch (const std::exception& fault) {
        for (TextureId texture : textures) renderer.DestroyTexture(texture);
        Log::Error("atlas " + def.name + " not loaded: " + fault.what());
        return nullptr;
    }
}

SpriteAtlas::SpriteAtlas(Renderer& renderer, std::string name, std::vector<TextureId> pages,
                         SpriteTable sprites)
    : m_renderer(renderer),
      m_name(std::move(name)),
      m_pages(std::move(pages)),
      m_sprites(std::move(sprites)) {}

// A SpritePtr held elsewhere outlives this and keeps its rect and sizes, but its texture id then
// names a destroyed texture.
SpriteAtlas::~SpriteAtlas() {
    for (TextureId page : m_pages) m_renderer.DestroyTexture(page);
}

// The table's hash and comparison accept a string_view, so the lookup builds no temporary string.
// Names are compared byte by byte, so letter case counts.
SpritePtr SpriteAtlas::Find(std::string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

}  // namespace engine
