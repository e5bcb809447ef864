#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/core/SceneSingleton.h"
#include "framework/resources/AssetConfig.h"

namespace engine {
class Resources;
}

namespace framework {

class QirAssetManifest;
class QirAssetPackage;

// Asset packages: the path-to-package map, the package manifest with its dependency
// lists, and the packages loaded from the streaming assets in dependency order.
// The manifest is the asset "AssetBundleManifest" of the package named
// "AssetBundles" (QirAssetManifest); each package is a folder (QirAssetPackage).
// The game starts none of this; every load then resolves from built-in resources.
class QirABMgr final : public SceneSingleton<QirABMgr> {
public:
    using PackageMap = std::map<std::string, std::shared_ptr<QirAssetPackage>>;

    // Run by the caller on a component that lives no longer than this manager
    // (this one's StartRoutine is the safe choice).
    engine::Routine LoadAllAssetBundles();
    const std::vector<std::string>& GetAllBundleNames() const { return m_AllBundleNames; }
    // Null unless loaded.
    const QirAssetPackage* GetAssetBundle(std::string_view name) const;
    void LoadAssetBundles(std::vector<std::string> names, bool includeDepends,
                          std::function<void()> onFinish);
    void InitDependencies(std::function<void()> onFinish);
    void LoadManifest(std::function<void(const QirAssetManifest*)> onFinish);
    // The name first, then its dependencies level by level, each once.
    std::vector<std::string> GetAllDependenciesDeep(std::string_view name) const;
    std::vector<std::string> GetDependencies(std::string_view name) const;
    // Loads each package once, skipping empty paths and failures quietly, then calls
    // onFinishLoad with what was loaded, by path (empty when nothing was asked). A
    // package is a folder read on the spot, so this finishes within the call.
    void LoadBundlesFromDisk(std::vector<std::string> paths,
                             std::function<void(const PackageMap&)> onFinishLoad);
    std::string GetPath(std::string_view bundleName) const;
    bool TryGetAssetBundleName(std::string_view pathInResources, std::string& bundleName) const;

protected:
    void OnInit() override;

private:
    void InitAssetConfig();
    void CollectDependencies(std::string_view name, std::vector<std::string>& list) const;
    engine::Resources& resources() const;

    std::shared_ptr<QirAssetManifest> m_ManifestBundle;
    std::vector<std::string> m_AllBundleNames;
    std::map<std::string, std::vector<std::string>, std::less<>> m_DependenciesDic;
    std::map<std::string, std::shared_ptr<QirAssetPackage>, std::less<>> m_AssetBundlesDic;
    std::vector<AssetConfig> m_AssetConfigList;
    std::map<std::string, AssetConfig, std::less<>> m_AssetConfigDic;
};

}  // namespace framework
