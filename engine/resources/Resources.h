#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetKind.h"
#include "engine/resources/LoadRequest.h"
#include "engine/resources/ResourceRoot.h"

namespace engine {

class ComponentRegistry;
class Engine;

struct ResourcesDef {
    ResourceRootDef root;
    // The components templates may name; null: ComponentRegistry::Shared().
    const ComponentRegistry* registry = nullptr;
};

// Loads assets by resource path ("Props/1铁门1") from the resource root, trying the
// extensions of the asset type in order, and caches them by type and path: loading
// the same asset again answers the same object until it is unloaded. T is an asset
// type (TextAsset, JsonAsset, Texture, AudioClip, Template), or Asset for "whatever
// the file is" (a ".json" with a "root" member is taken for a template).
//
// A missing file answers null quietly; a refused path or a file that does not decode
// answers null with a log line. Main thread only.
class Resources final : public EngineService {
public:
    explicit Resources(Engine& engine, const ResourcesDef& def = {});
    ~Resources() override;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The engine's resources, added with the defaults when there are none yet.
    static Resources& For(Engine& engine);

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(KindOf<T>(), path));
    }
    // Decoded and handed over, not cached: for what is used once and kept elsewhere, like
    // the pictures a renderer uploads.
    template <class T>
    std::unique_ptr<T> LoadUncached(std::string_view path) {
        return std::unique_ptr<T>(static_cast<T*>(Decode(T::Kind(), path).release()));
    }

    // Finishes early in a later frame. Requests finish in the order they were made.
    template <class T>
    std::shared_ptr<LoadRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<LoadRequest<T>>(path);
        Enqueue(request, KindOf<T>());
        return request;
    }
    // Every asset of the type directly in the folder, sorted by name ("" is the root).
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (auto& asset : LoadAllAssets(KindOf<T>(), folder))
            assets.push_back(std::static_pointer_cast<T>(asset));
        return assets;
    }
    // An asset from a file under another root (an asset package's folder), by its name
    // with extension ("1铁门1.json"); not cached.
    template <class T>
    std::shared_ptr<T> LoadFile(const ResourceRoot& root, std::string_view fileName) {
        return std::static_pointer_cast<T>(LoadFileAsset(KindOf<T>(), root, fileName));
    }
    // Drops the cached asset and marks it destroyed; for Asset, every type at that path.
    template <class T>
    bool Unload(std::string_view path) {
        return UnloadAsset(KindOf<T>(), path);
    }
    void UnloadAll();

    size_t cachedCount() const { return m_cache.size(); }
    size_t pendingCount() const { return m_pending.size(); }
    const ResourceRoot& root() const { return m_root; }
    const ComponentRegistry& registry() const { return m_registry; }

private:
    struct CacheKey {
        const AssetKind* kind;
        std::string path;
    };
    struct CacheKeyView {
        const AssetKind* kind;
        std::string_view path;
    };
    // Looks a cached asset up by a string_view without building a key string.
    struct CacheKeyHash {
        using is_transparent = void;
        size_t operator()(const CacheKeyView& key) const;
        size_t operator()(const CacheKey& key) const { return (*this)(CacheKeyView{key.kind, key.path}); }
    };
    struct CacheKeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.kind == b.kind && std::string_view(a.path) == std::string_view(b.path);
        }
    };
    struct Pending {
        std::shared_ptr<AssetRequest> request;
        const AssetKind* kind;
        uint64_t frame;  // the frame it was asked in
    };

    // Null stands for Asset: any type, decided by the file.
    template <class T>
    static const AssetKind* KindOf() {
        if constexpr (std::is_same_v<T, Asset>) {
            return nullptr;
        } else {
            return &T::Kind();
        }
    }

    std::shared_ptr<Asset> LoadAsset(const AssetKind* kind, std::string_view path);
    std::shared_ptr<Asset> LoadTyped(const AssetKind& kind, std::string_view path);
    std::shared_ptr<Asset> LoadAny(std::string_view path);
    std::unique_ptr<Asset> Decode(const AssetKind& kind, std::string_view path);
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(const AssetKind* kind, std::string_view folder);
    std::shared_ptr<Asset> LoadFileAsset(const AssetKind* kind, const ResourceRoot& root,
                                         std::string_view fileName);
    std::shared_ptr<Asset> Cached(const AssetKind& kind, std::string_view path) const;
    std::shared_ptr<Asset> Remember(const AssetKind& kind, std::string_view path,
                                    std::unique_ptr<Asset> asset);
    bool UnloadAsset(const AssetKind* kind, std::string_view path);
    void Enqueue(std::shared_ptr<AssetRequest> request, const AssetKind* kind);
    void FinishPending();

    Engine& m_engine;
    ResourceRoot m_root;
    const ComponentRegistry& m_registry;
    std::unordered_map<CacheKey, std::shared_ptr<Asset>, CacheKeyHash, CacheKeyEqual> m_cache;
    std::deque<Pending> m_pending;
    Connection m_frameHook;
};

}  // namespace engine
