#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/resources/AssetKind.h"

namespace engine {

class Asset;

// Loading "any asset": the file's extension decides its type. A ".json" is a template
// when it is an object with a "root" member, and a JSON text otherwise.
class AnyAssetDecoder final {
public:
    AnyAssetDecoder() = delete;

    // Every asset type's extensions, in the order they are tried.
    static std::span<const std::string_view> Extensions();
    // The types a file with this extension may be cached as.
    static std::span<const AssetKind* const> KindsFor(std::string_view extension);
    // Null (after a log line) when the bytes do not decode; `decodedAs` names the type.
    static std::unique_ptr<Asset> Decode(AssetSource& source, const AssetKind*& decodedAs);
};

}  // namespace engine
