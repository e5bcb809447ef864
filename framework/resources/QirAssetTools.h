#pragma once

#include <string_view>
#include <vector>

#include "framework/resources/AssetConfig.h"

namespace engine {
class Resources;
}

namespace framework {

// Reads the path-to-package map ("Config/build_info_temp"): one "path|package" a line.
class QirAssetTools final {
public:
    QirAssetTools() = delete;

    // Empty when the map is absent.
    static std::vector<AssetConfig> LoadAssetBundleConfig(engine::Resources& resources);
    // Lines are trimmed and empty ones skipped; a line is split on "|", empty parts
    // dropped, and its first two parts (trimmed) are the path and the package. A line
    // without a package is skipped with a warning.
    static std::vector<AssetConfig> ParseConfig(std::string_view text);
};

}  // namespace framework
