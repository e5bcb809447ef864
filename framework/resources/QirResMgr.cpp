/*
 * Serves asset requests from two maps keyed by the requested path: finished assets and loads in
 * flight. An asynchronous request is answered from the cache, joined to a running load of the same
 * path, or started as a new routine whose completion moves the path from the second map to the
 * first. The synchronous Load in the header fills the same cache.
 */
#include "framework/resources/QirResMgr.h"

#include <vector>

#include "framework/resources/MultiAssetLoader.h"

namespace framework {
namespace {

constexpr float kDone = 1.0f;

}  // namespace

std::shared_ptr<engine::Asset> QirResMgr::CachedAsset(std::string_view path) {
    auto cached = m_AssetsDic.find(std::string(path));
    if (cached == m_AssetsDic.end()) return nullptr;
    if (!cached->second->IsDestroyed()) return cached->second;
    m_AssetsDic.erase(cached);
    return nullptr;
}

// Null when there is no package manager, the path maps to no package, or that package is not
// loaded; Load then turns to the built-in resources.
const QirAssetPackage* QirResMgr::LoadedPackageFor(std::string_view pathInResources) const {
    QirABMgr* packages = QirABMgr::Instance();
    std::string bundleName;
    if (!packages || !packages->TryGetAssetBundleName(pathInResources, bundleName)) return nullptr;
    return packages->GetAssetBundle(bundleName);
}

void QirResMgr::LoadAsyncUntyped(std::string_view path, AssetLoadInfo::Starter start,
                                 AssetLoadInfo::FinishCallback onFinish,
                                 std::function<void(float)> onProgress) {
    if (path.empty()) {
        onFinish(nullptr);
        return;
    }
    // A cached asset is delivered before this call returns, so callers must be ready for their
    // callback to run at once.
    if (auto cached = CachedAsset(path)) {
        if (onProgress) onProgress(kDone);
        onFinish(cached);
        return;
    }
    const std::string key(path);
    // A later request only adds its callbacks; its own starter goes unused, since the running load
    // serves both.
    if (auto loading = m_LoadingAssetDic.find(key); loading != m_LoadingAssetDic.end()) {
        loading->second->AddOnFinish(std::move(onFinish));
        loading->second->AddOnProgress(std::move(onProgress));
        return;
    }
    auto info = std::make_shared<AssetLoadInfo>(key, std::move(start));
    // The first requester fills the cache and clears the in-flight entry before the others run.
    info->AddOnFinish(
        [this, key, onFinish = std::move(onFinish)](const std::shared_ptr<engine::Asset>& asset) {
            // A failed load is not cached, so the next request tries again. Erasing the entry
            // before onFinish lets that callback ask for the same path without joining a load that
            // is already over.
            if (asset) m_AssetsDic.insert_or_assign(key, asset);
            m_LoadingAssetDic.erase(key);
            onFinish(asset);
        });
    info->AddOnProgress(std::move(onProgress));
    // The entry must be in the map before the routine starts; a load finishing at once would
    // otherwise find nothing to erase, and the path would stay in flight.
    m_LoadingAssetDic.emplace(key, info);
    StartRoutine(AssetLoadInfo::Run(info));
}

void QirResMgr::LoadMultiAsync(const MultiLoadInfo& loadInfo, std::function<void()> onAllFinish,
                               std::function<void(float)> onTotalProgress) {
    if (loadInfo.empty()) return;
    std::vector<std::string> paths;
    for (const auto& [path, callback] : loadInfo) paths.push_back(path);
    auto loader = std::make_shared<MultiAssetLoader>(*this, std::move(paths));
    // The callbacks are captured by copy because the assets can arrive after the caller's map is
    // gone.
    loader->Start(
        [loadInfo](const std::string& path, const std::shared_ptr<engine::Asset>& asset) {
            auto callback = loadInfo.find(path);
            if (callback != loadInfo.end() && callback->second) callback->second(asset);
        },
        std::move(onAllFinish), std::move(onTotalProgress));
}

void QirResMgr::Clear() {
    // Aborting comes first, as merely dropping the entries would not stop routines already
    // started, and their completion would refill the cache.
    for (auto& [path, info] : m_LoadingAssetDic) info->Abort();
    m_LoadingAssetDic.clear();
    m_AssetsDic.clear();
}

}  // namespace framework
