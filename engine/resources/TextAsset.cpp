/*
 * Describes the "text" asset kind, whose Decode turns a source into a TextAsset by moving the
 * bytes out, so the source's buffer is spent afterwards.
 */
#include "engine/resources/TextAsset.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<Asset> Decode(AssetSource& source) {
    return std::make_unique<TextAsset>(source.path, std::move(source.bytes));
}

}  // namespace

TextAsset::TextAsset(std::string_view path, std::string contents)
    : Asset(path), m_contents(std::move(contents)) {}

const AssetKind& TextAsset::Kind() {
    static const AssetKind kind{"text", {".txt", ".json", ".bytes"}, &Decode};
    return kind;
}

}  // namespace engine
