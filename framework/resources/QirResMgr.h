#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/Asset.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "framework/core/SceneSingleton.h"
#include "framework/resources/AssetLoadInfo.h"
#include "framework/resources/QirABMgr.h"
#include "framework/resources/QirAssetPackage.h"

namespace framework {

// Loads assets by resource path and caches them by the path as the caller gave it.
// A synchronous load tries a loaded asset package first, then the built-in resources
// with the path's trailing extension removed. Asynchronous loads read built-in
// resources only, with the path unchanged, and share one load per path. A missing
// asset answers null (or calls back with null); callers log. T is an engine asset
// type, or engine::Asset for any.
class QirResMgr final : public SceneSingleton<QirResMgr> {
public:
    using MultiLoadInfo = std::map<std::string, std::function<void(const std::shared_ptr<engine::Asset>&)>>;

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        if (path.empty()) return nullptr;
        if (auto cached = CachedAsset(path)) return std::dynamic_pointer_cast<T>(cached);
        std::shared_ptr<T> asset = GetFromAssetBundle<T>(path);
        if (!asset) asset = resources().Load<T>(engine::ResourcePath::WithoutExtension(path));
        if (asset) m_AssetsDic.insert_or_assign(std::string(path), asset);
        return asset;
    }

    template <class T>
    void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onFinish,
                   std::function<void(float)> onProgress = {}) {
        engine::Resources* builtIn = &resources();
        AssetLoadInfo::Starter start =
            [builtIn](std::string_view requested) -> std::shared_ptr<engine::AssetRequest> {
            return builtIn->LoadAsync<T>(requested);
        };
        AssetLoadInfo::FinishCallback finish =
            [onFinish = std::move(onFinish)](const std::shared_ptr<engine::Asset>& asset) {
                if (onFinish) onFinish(std::dynamic_pointer_cast<T>(asset));
            };
        LoadAsyncUntyped(path, std::move(start), std::move(finish), std::move(onProgress));
    }

    // Each path's callback receives its asset; onAllFinish runs once all have come.
    // An empty map does nothing.
    void LoadMultiAsync(const MultiLoadInfo& loadInfo, std::function<void()> onAllFinish,
                        std::function<void(float)> onTotalProgress = {});

    // Aborts the loads in flight (their callbacks never run) and empties the cache.
    void Clear();

    template <class T>
    std::shared_ptr<T> GetFromAssetBundle(std::string_view pathInResources) {
        const QirAssetPackage* package = LoadedPackageFor(pathInResources);
        return package ? package->LoadAsset<T>(resources(), engine::ResourcePath::FileName(pathInResources))
                       : nullptr;
    }

    size_t cachedCount() const { return m_AssetsDic.size(); }
    size_t loadingCount() const { return m_LoadingAssetDic.size(); }

private:
    engine::Resources& resources() const { return engine::Resources::For(engine()); }
    // A live cached asset; a destroyed one is dropped.
    std::shared_ptr<engine::Asset> CachedAsset(std::string_view path);
    const QirAssetPackage* LoadedPackageFor(std::string_view pathInResources) const;
    void LoadAsyncUntyped(std::string_view path, AssetLoadInfo::Starter start,
                          AssetLoadInfo::FinishCallback onFinish, std::function<void(float)> onProgress);

    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> m_AssetsDic;
    std::unordered_map<std::string, std::shared_ptr<AssetLoadInfo>> m_LoadingAssetDic;
};

}  // namespace framework
