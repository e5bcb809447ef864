/*
 * Turns the finished index into JSON text, with the format version first and the sprites in the
 * order given. Nothing is written to disk here; the caller stores the text.
 */
#include "tools/atlas_packer/AtlasIndexWriter.h"

#include <nlohmann/json.hpp>

namespace atlas {

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order a reader expects to see them

constexpr int kIndent = 2;

Json SpriteToJson(const IndexedSprite& sprite) {
    Json entry = {
        {"name", sprite.name},
        {"page", sprite.page},
        {"x", sprite.x},
        {"y", sprite.y},
        {"w", sprite.width},
        {"h", sprite.height},
        {"pivot", {{"x", sprite.metadata.pivot.x}, {"y", sprite.metadata.pivot.y}}},
    };
    // The key is left out when a sprite has no slice, so a reader must treat it as optional.
    if (const auto& slice = sprite.metadata.slice) {
        entry["slice"] = {
            {"left", slice->left}, {"bottom", slice->bottom}, {"right", slice->right}, {"top", slice->top}};
    }
    return entry;
}

}  // namespace

std::string AtlasIndexWriter::ToJson(const AtlasIndex& index) {
    // Starting from an explicit array makes an empty index give [] and not null.
    Json sprites = Json::array();
    for (const IndexedSprite& sprite : index.sprites) {
        sprites.push_back(SpriteToJson(sprite));
    }
    const Json document = {
        {"version", kAtlasIndexVersion},
        {"pixelsPerUnit", index.pixelsPerUnit},
        {"pages", index.pageFiles},
        {"sprites", sprites},
    };
    return document.dump(kIndent) + "\n";
}

}  // namespace atlas
