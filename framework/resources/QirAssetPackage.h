#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceRoot.h"
#include "engine/resources/Resources.h"

namespace framework {

// One asset package: a folder "AssetBundles/<name>/" in the streaming assets with a
// "package.json" that lists the files it holds and the packages it needs:
//   {"formatVersion": 1, "assets": ["1铁门1.json", "door.png"], "dependencies": ["common"]}
// Asset names are paths relative to the folder; they never leave it.
class QirAssetPackage final {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr std::string_view kListFile = "package.json";

    // Null when the URL ("file://<folder>") names no readable package.
    static std::unique_ptr<QirAssetPackage> LoadFromUrl(std::string_view url);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& assetNames() const { return m_assetNames; }
    const std::vector<std::string>& dependencies() const { return m_dependencies; }

    // By file name with extension ("1铁门1.json"), or by name alone ("1铁门1"), which
    // takes the first listed file of that name that decodes as T.
    template <class T>
    std::shared_ptr<T> LoadAsset(engine::Resources& resources, std::string_view name) const {
        for (const std::string& file : FilesNamed(name)) {
            if (auto asset = resources.LoadFile<T>(m_root, file)) return asset;
        }
        return nullptr;
    }

private:
    QirAssetPackage(std::string name, engine::ResourceRoot root, std::vector<std::string> assetNames,
                    std::vector<std::string> dependencies);
    std::vector<std::string> FilesNamed(std::string_view name) const;

    std::string m_name;
    engine::ResourceRoot m_root;
    std::vector<std::string> m_assetNames;
    std::vector<std::string> m_dependencies;
};

}  // namespace framework
