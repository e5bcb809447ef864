/*
 * Chooses a decoder by file extension and reports which asset type came out. Most extensions go
 * straight to the first kind that KindsFor lists; a ".json" has to be parsed first, because only
 * its content tells a template from plain JSON. Both ways end in one asset or null, with the type
 * handed back through decodedAs.
 */
#include "engine/resources/AnyAssetDecoder.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/resources/AudioClip.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateReader.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kJson = ".json";

std::unique_ptr<Asset> DecodeJson(AssetSource& source, const AssetKind*& decodedAs) {
    std::unique_ptr<nlohmann::json> document = JsonText::ParseLogged(source.path, source.bytes);
    if (!document) return nullptr;
    if (!TemplateReader::LooksLikeTemplate(*document)) {
        decodedAs = &JsonAsset::Kind();
        // The asset may take the bytes as well as the parsed document, so source.bytes must not be
        // relied on after this.
        return std::make_unique<JsonAsset>(source.path, std::move(source.bytes), std::move(document));
    }
    // Set before reading, so the type is known even when ReadLogged gives null. A document that
    // fails to parse leaves decodedAs untouched.
    decodedAs = &Template::Kind();
    return TemplateReader::ReadLogged(source.path, *document, source.registry);
}

}  // namespace

std::span<const std::string_view> AnyAssetDecoder::Extensions() {
    static const std::array<std::string_view, 5> kExtensions{kJson, ".txt", ".bytes", ".png", ".wav"};
    return kExtensions;
}

std::span<const AssetKind* const> AnyAssetDecoder::KindsFor(std::string_view extension) {
    static const std::array<const AssetKind*, 2> kJsonKinds{&Template::Kind(), &JsonAsset::Kind()};
    static const std::array<const AssetKind*, 1> kText{&TextAsset::Kind()};
    static const std::array<const AssetKind*, 1> kTexture{&Texture::Kind()};
    static const std::array<const AssetKind*, 1> kClip{&AudioClip::Kind()};
    if (extension == kJson) return kJsonKinds;
    if (extension == ".png") return kTexture;
    if (extension == ".wav") return kClip;
    // Also the answer for an extension not listed, so the span is never empty and Decode can call
    // front().
    return kText;
}

std::unique_ptr<Asset> AnyAssetDecoder::Decode(AssetSource& source, const AssetKind*& decodedAs) {
    if (source.extension == kJson) return DecodeJson(source, decodedAs);
    decodedAs = KindsFor(source.extension).front();
    return decodedAs->decode(source);
}

}  // namespace engine
