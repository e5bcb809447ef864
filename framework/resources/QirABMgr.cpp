/*
 * Finds which package holds a resource and loads packages together with those they depend on.
 * Initialisation reads only the path-to-package list; packages arrive when LoadAllAssetBundles
 * runs, which needs the manifest first, then the dependency table built from it, then the packages
 * themselves. Results are passed through callbacks, though LoadBundlesFromDisk calls its own
 * before it returns. A package that fails to load is simply absent from the table, so a finished
 * load is no proof of success and GetAssetBundle has to be asked.
 */
#include "framework/resources/QirABMgr.h"

#include <algorithm>
#include <memory>

#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "framework/core/Debuger.h"
#include "framework/resources/QirAssetManifest.h"
#include "framework/resources/QirAssetPackage.h"
#include "framework/resources/QirAssetTools.h"
#include "framework/resources/QirResDefine.h"

namespace framework {
namespace {

constexpr std::string_view kManifestAssetName = "AssetBundleManifest";

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void QirABMgr::OnInit() {
    InitAssetConfig();
}

engine::Resources& QirABMgr::resources() const {
    return engine::Resources::For(engine());
}

void QirABMgr::InitAssetConfig() {
    m_AssetConfigList = QirAssetTools::LoadAssetBundleConfig(resources());
    // The list keeps the file's order for look-ups without an extension, and the dictionary serves
    // exact ones.
    for (const AssetConfig& config : m_AssetConfigList) {
        // The first line for a path wins, as it does for look-ups without an extension.
        if (!m_AssetConfigDic.try_emplace(config.pathInResources, config).second) {
            Debuger::LogWarning(std::string(QirResDefine::Path_ConfigFile_InResources) + ": '" +
                                config.pathInResources + "' is listed twice; the first line holds");
        }
    }
}

// On false, bundleName is left untouched.
bool QirABMgr::TryGetAssetBundleName(std::string_view pathInResources, std::string& bundleName) const {
    if (pathInResources.empty()) return false;
    if (engine::ResourcePath::Extension(pathInResources).empty()) {
        // Without an extension the list is scanned in order: "ui/main" matches "ui/main.prefab",
        // and if "ui/main.png" is listed too, the earlier line decides.
        for (const AssetConfig& config : m_AssetConfigList) {
            if (engine::ResourcePath::WithoutExtension(config.pathInResources) == pathInResources) {
                bundleName = config.bundleName;
                return true;
            }
        }
        return false;
    }
    // With an extension the whole path must match, so "ui/main.png" does not find
    // "ui/main.prefab".
    auto found = m_AssetConfigDic.find(pathInResources);
    if (found == m_AssetConfigDic.end()) return false;
    bundleName = found->second.bundleName;
    return true;
}

std::string QirABMgr::GetPath(std::string_view bundleName) const {
    std::string path = QirResDefine::AssetBundleDataPath(resources().root());
    // Adds the separator only when it is missing, so "data" and "data/" both give "data/ui" for
    // the package "ui".
    if (!path.ends_with('/')) path += '/';
    return path + std::string(bundleName);
}

const QirAssetPackage* QirABMgr::GetAssetBundle(std::string_view name) const {
    auto found = m_AssetBundlesDic.find(name);
    return found == m_AssetBundlesDic.end() ? nullptr : found->second.get();
}

// An unknown name gives an empty list, the same answer as a package without dependencies. Until
// InitDependencies has run with a manifest, that is the answer for every name.
std::vector<std::string> QirABMgr::GetDependencies(std::string_view name) const {
    auto found = m_DependenciesDic.find(name);
    return found == m_DependenciesDic.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> QirABMgr::GetAllDependenciesDeep(std::string_view name) const {
    std::vector<std::string> list;
    // The package itself goes in first, so it heads the result and is not added again when a
    // dependency points back to it.
    if (!name.empty()) list.emplace_back(name);
    CollectDependencies(name, list);
    return list;
}

// Appends all new direct dependencies, then descends into each. If A needs B and C, and B needs C
// and D, the list grows from A to A, B, C and then, through B, to A, B, C, D. Names already listed
// are not followed again, which also ends cycles. The order is not one in which dependencies come
// before their users.
void QirABMgr::CollectDependencies(std::string_view name, std::vector<std::string>& list) const {
    std::vector<std::string> added;
    for (const std::string& dependency : GetDependencies(name)) {
        if (!Contains(list, dependency) && !Contains(added, dependency)) added.push_back(dependency);
    }
    list.insert(list.end(), added.begin(), added.end());
    for (const std::string& dependency : added) CollectDependencies(dependency, list);
}

void QirABMgr::LoadBundlesFromDisk(std::vector<std::string> paths,
                                   std::function<void(const PackageMap&)> onFinishLoad) {
    // Without a callback nobody could receive the packages, so nothing is read.
    if (!onFinishLoad) return;
    PackageMap loaded;
    for (const std::string& path : paths) {
        // Skips empty paths and those already loaded in this call.
        if (path.empty() || loaded.contains(path)) continue;
        std::shared_ptr<QirAssetPackage> package =
            QirAssetPackage::LoadFromUrl(QirResDefine::MakeStreamingAssetsPathForWWW(path));
        if (package) loaded.emplace(path, std::move(package));
    }
    // Called exactly once, even if nothing was loaded; failed paths are missing from the map.
    onFinishLoad(loaded);
}

void QirABMgr::LoadManifest(std::function<void(const QirAssetManifest*)> onFinish) {
    // Only a manifest that was found is kept. After a failure the callback gets null and the next
    // call reads the package again.
    if (m_ManifestBundle) {
        if (onFinish) onFinish(m_ManifestBundle.get());
        return;
    }
    const std::string path = GetPath(QirResDefine::ManifestBundleName);
    LoadBundlesFromDisk({path}, [this, path, onFinish](const PackageMap& loaded) {
        auto package = loaded.find(path);
        if (package != loaded.end()) {
            m_ManifestBundle = package->second->LoadAsset<QirAssetManifest>(resources(), kManifestAssetName);
        }
        if (onFinish) onFinish(m_ManifestBundle.get());
    });
}

void QirABMgr::InitDependencies(std::function<void()> onFinish) {
    LoadManifest([this, onFinish](const QirAssetManifest* manifest) {
        if (manifest) {
            m_AllBundleNames = manifest->GetAllAssetBundles();
            for (const std::string& name : m_AllBundleNames) {
                m_DependenciesDic.try_emplace(name, manifest->GetAllDependencies(name));
            }
        }
        // Runs without a manifest too, so the caller has to check for one itself.
        if (onFinish) onFinish();
    });
}

void QirABMgr::LoadAssetBundles(std::vector<std::string> names, bool includeDepends,
                                std::function<void()> onFinish) {
    if (names.empty()) {
        if (onFinish) onFinish();
        return;
    }
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        const std::vector<std::string> withDependencies =
            includeDepends ? GetAllDependenciesDeep(name) : std::vector<std::string>{name};
        for (const std::string& each : withDependencies) {
            // Packages often share dependencies, and this keeps each name once across all
            // requested packages.
            if (!Contains(wanted, each)) wanted.push_back(each);
        }
    }
    // Packages already in the table are not read a second time. If none remain, the callback still
    // runs.
    std::erase_if(wanted, [this](const std::string& name) { return GetAssetBundle(name) != nullptr; });
    // A rejected name is dropped with a warning before a path is built from it, and the others
    // still load.
    std::erase_if(wanted, [](const std::string& name) {
        if (QirAssetManifest::IsPackageName(name)) return false;
        Debuger::LogWarning("QirABMgr: '" + engine::ResourcePath::Printable(name) +
                            "' is not a package name");
        return true;
    });
    // paths[i] belongs to wanted[i]. The result is keyed by path but the table by name, and the
    // callback relies on this pairing, so neither list may be filtered or reordered alone.
    std::vector<std::string> paths;
    for (const std::string& name : wanted) paths.push_back(GetPath(name));
    LoadBundlesFromDisk(paths, [this, wanted, paths, onFinish](const PackageMap& loaded) {
        for (size_t i = 0; i < paths.size(); ++i) {
            if (auto package = loaded.find(paths[i]); package != loaded.end()) {
                m_AssetBundlesDic.try_emplace(wanted[i], package->second);
            }
        }
        if (onFinish) onFinish();
    });
}

engine::Routine QirABMgr::LoadAllAssetBundles() {
    Debuger::Log("初始化 AssetBundle 的依赖");
    // Shared: the completion may outlive this routine if it is stopped.
    auto done = std::make_shared<bool>(false);
    InitDependencies([this, done] {
        // InitDependencies reports back even when it failed, so the manifest is checked here. The
        // flag must be set on this branch as well, or the routine would wait forever.
        if (!m_ManifestBundle) {
            Debuger::LogError("AssetBundleManifest 获取失败");
            *done = true;
            return;
        }
        Debuger::Log("开始加载 AssetBundle, count = " + std::to_string(m_AllBundleNames.size()));
        // The dependency table is filled by now, so asking for dependencies also brings in
        // packages that the manifest's own list might not name.
        LoadAssetBundles(m_AllBundleNames, true, [done] { *done = true; });
    });
    // Named first: g++ 12 destroys a lambda made inside a co_yield expression twice.
    engine::Wait untilDone = engine::Wait::Until([done] { return *done; });
    co_yield std::move(untilDone);
    // Counts the packages really held, so a number below the one logged at the start shows that
    // some did not load.
    Debuger::Log("AssetBundle 加载完毕, count = " + std::to_string(m_AssetBundlesDic.size()));
}

}  // namespace framework
