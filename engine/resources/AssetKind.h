#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
class ComponentRegistry;

// What a decoder gets: the file's bytes and where they came from.
struct AssetSource {
    std::string_view path;       // the resource path (or package file name), for names and log lines
    std::string_view extension;  // of the file that was read, dot included
    std::string bytes;           // a decoder may take them
    const ComponentRegistry& registry;
    std::filesystem::path file = {};  // where the bytes came from, for assets streamed later
};

// One type of asset: the file extensions it is stored with, tried in order, and
// how its bytes become the asset. A decoder answers null, after one log line naming
// the path, when the bytes are not what they should be.
struct AssetKind {
    std::string_view name;
    std::vector<std::string_view> extensions;
    std::unique_ptr<Asset> (*decode)(AssetSource& source);
};

}  // namespace engine
