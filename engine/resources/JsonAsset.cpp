/*
 * Turns the bytes of a ".json" source into a text asset that also owns the parsed document, or
 * into null when parsing fails.
 */
#include "engine/resources/JsonAsset.h"

#include <nlohmann/json.hpp>

#include "engine/resources/JsonText.h"

namespace engine {
namespace {

std::unique_ptr<Asset> Decode(AssetSource& source) {
    auto document = JsonText::ParseLogged(source.path, source.bytes);
    if (!document) return nullptr;
    // Parsing has to come before this line, which moves the bytes away.
    return std::make_unique<JsonAsset>(source.path, std::move(source.bytes), std::move(document));
}

}  // namespace

JsonAsset::JsonAsset(std::string_view path, std::string text, std::unique_ptr<nlohmann::json> document)
    : TextAsset(path, std::move(text)), m_document(std::move(document)) {}

// Defined here because unique_ptr needs the complete JSON type to delete it.
JsonAsset::~JsonAsset() = default;

const AssetKind& JsonAsset::Kind() {
    static const AssetKind kind{"JSON text", {".json"}, &Decode};
    return kind;
}

}  // namespace engine
