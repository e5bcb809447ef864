#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"

namespace framework {

// The asset "AssetBundleManifest.json" of the manifest package: every package and
// the full list of packages it depends on (its dependencies' dependencies included).
// A name that is not a plain folder name makes the whole manifest unreadable:
//   {"formatVersion": 1, "packages": [{"name": "props", "dependencies": ["common"]}, {"name": "common"}]}
class QirAssetManifest final : public engine::Asset {
public:
    static constexpr int kFormatVersion = 1;
    struct Package {
        std::string name;
        std::vector<std::string> dependencies;
    };

    QirAssetManifest(std::string_view path, std::vector<Package> packages);

    // In file order, repeats included.
    std::vector<std::string> GetAllAssetBundles() const;
    // Of the first entry with that name; empty for an unknown name.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

    // A package is a folder of its own: one plain part of a resource path, never "..".
    static bool IsPackageName(std::string_view name);
    static const engine::AssetKind& Kind();

private:
    std::vector<Package> m_packages;
};

}  // namespace framework
