/*
 * Turns resource paths into asset objects: a file is found under a root, read into memory and
 * handed to the decoder of its kind. Typed and untyped loads share one cache keyed by kind and
 * path, and both store through Remember. Asynchronous requests wait in m_pending and go through
 * the same LoadAsset on a later frame. Uncached loads and files from another root stop after
 * decoding and leave the cache alone.
 */
#include "engine/resources/Resources.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/resources/AnyAssetDecoder.h"
#include "engine/resources/AssetPrefetch.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

// The file was already found, so a failed read is logged here, unlike a missing file, which the
// callers pass over quietly.
std::optional<std::string> ReadFound(const ResourceRoot::FoundFile& found, std::string_view path) {
    if (std::optional<std::string> bytes = ReadFileBytes(found.file)) return bytes;
    Log::Error("Resources: cannot read '" + std::string(path) + std::string(found.extension) + "'");
    return std::nullopt;
}

}  // namespace

// The overload for owned keys forwards here, so a stored key and a view of the same path hash
// alike; the lookup without a string depends on that.
size_t Resources::CacheKeyHash::operator()(const CacheKeyView& key) const {
    return std::hash<std::string_view>{}(key.path) ^ std::hash<const void*>{}(key.kind);
}

// The registry is held by reference, so one given in def must outlive this object. The hook
// captures this; m_frameHook is declared last and so is destroyed before the queue and cache that
// FinishPending uses.
Resources::Resources(Engine& engine, const ResourcesDef& def)
    : m_engine(engine),
      m_root(def.root),
      m_registry(def.registry ? *def.registry : ComponentRegistry::Shared()),
      m_frameHook(engine.AddPhaseHook(FramePhase::MainThreadQueue, [this] { FinishPending(); })) {}

Resources::~Resources() {
    // Nobody waits past the end of the run on a load that will never come.
    for (Pending& pending : m_pending) pending.request->Finish(nullptr);
}

Resources& Resources::For(Engine& engine) {
    return engine.AddService<Resources>(engine);
}

std::shared_ptr<Asset> Resources::LoadAsset(const AssetKind* kind, std::string_view path) {
    return kind ? LoadTyped(*kind, path) : LoadAny(path);
}

std::shared_ptr<Asset> Resources::Cached(const AssetKind& kind, std::string_view path) const {
    auto hit = m_cache.find(CacheKeyView{&kind, path});
    return hit == m_cache.end() ? nullptr : hit->second;
}

// Null is not stored, so a load that failed is tried again the next time it is asked for.
std::shared_ptr<Asset> Resources::Remember(const AssetKind& kind, std::string_view path,
                                           std::unique_ptr<Asset> asset) {
    if (!asset) return nullptr;
    std::shared_ptr<Asset> shared = std::move(asset);
    m_cache.insert_or_assign(CacheKey{&kind, std::string(path)}, shared);
    return shared;
}

std::shared_ptr<Asset> Resources::LoadTyped(const AssetKind& kind, std::string_view path) {
    if (auto cached = Cached(kind, path)) return cached;
    return Remember(kind, path, Decode(kind, path));
}

std::unique_ptr<Asset> Resources::Decode(const AssetKind& kind, std::string_view path) {
    const auto found = m_root.Find(path, kind.extensions);
    if (!found) return nullptr;
    // A filled optional ends the load even when the pointer in it is null; only an empty one leads
    // to reading the file here.
    if (std::optional<std::unique_ptr<Asset>> prefetched = AssetPrefetch::Take(kind, found->file, m_registry))
        return std::move(*prefetched);
    std::optional<std::string> bytes = ReadFound(*found, path);
    if (!bytes) return nullptr;
    AssetSource source{path, found->extension, std::move(*bytes), m_registry, found->file};
    return kind.decode(source);
}

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    const auto found = m_root.Find(path, AnyAssetDecoder::Extensions());
    if (!found) return nullptr;
    // The extension may fit several kinds, and the first one already cached for this path is the
    // answer, without reading the file.
    for (const AssetKind* kind : AnyAssetDecoder::KindsFor(found->extension)) {
        if (auto cached = Cached(*kind, path)) return cached;
    }
    std::optional<std::string> bytes = ReadFound(*found, path);
    if (!bytes) return nullptr;
    AssetSource source{path, found->extension, std::move(*bytes), m_registry, found->file};
    const AssetKind* decodedAs = nullptr;
    std::unique_ptr<Asset> asset = AnyAssetDecoder::Decode(source, decodedAs);
    // The entry goes under the kind that did the decoding, so a later typed load of that kind
    // finds the same object.
    return asset ? Remember(*decodedAs, path, std::move(asset)) : nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(const AssetKind* kind, std::string_view folder) {
    const std::span<const std::string_view> extensions =
        kind ? std::span<const std::string_view>(kind->extensions) : AnyAssetDecoder::Extensions();
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& name : m_root.List(folder, extensions)) {
        // Names come without extension, so each goes through the normal lookup and the cache; one
        // that fails to load is left out of the list.
        if (auto asset = LoadAsset(kind, ResourcePath::Join(folder, name))) assets.push_back(std::move(asset));
    }
    return assets;
}

std::shared_ptr<Asset> Resources::LoadFileAsset(const AssetKind* kind, const ResourceRoot& root,
                                                std::string_view fileName) {
    const std::string_view extension = ResourcePath::Extension(fileName);
    const std::string_view stem = ResourcePath::WithoutExtension(fileName);
    const std::span<const std::string_view> allowed =
        kind ? std::span<const std::string_view>(kind->extensions) : AnyAssetDecoder::Extensions();
    if (extension.empty() || std::find(allowed.begin(), allowed.end(), extension) == allowed.end())
        return nullptr;
    // With the named extension as the only candidate, "1铁门1.json" cannot be answered by a file
    // with the same stem and another extension.
    const std::string_view candidates[] = {extension};
    const auto found = root.Find(stem, candidates);
    if (!found) return nullptr;
    std::optional<std::string> bytes = ReadFound(*found, stem);
    if (!bytes) return nullptr;
    AssetSource source{fileName, extension, std::move(*bytes), m_registry, found->file};
    const AssetKind* decodedAs = nullptr;
    return kind ? kind->decode(source) : AnyAssetDecoder::Decode(source, decodedAs);
}

bool Resources::UnloadAsset(const AssetKind* kind, std::string_view path) {
    bool unloaded = false;
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // A null kind matches every kind, so one path may drop several entries, such as a text and
        // a template made from the same file.
        if ((kind && it->first.kind != kind) || it->first.path != path) {
            ++it;
            continue;
        }
        // Holders of the shared pointer keep the object alive after the erase, so the mark is what
        // tells them it was unloaded.
        it->second->MarkDestroyed();
        it = m_cache.erase(it);
        unloaded = true;
    }
    return unloaded;
}

void Resources::UnloadAll() {
    for (auto& [key, asset] : m_cache) asset->MarkDestroyed();
    m_cache.clear();
}

void Resources::Enqueue(std::shared_ptr<AssetRequest> request, const AssetKind* kind) {
    m_pending.push_back({std::move(request), kind, m_engine.time().frameCount()});
}

void Resources::FinishPending() {
    const uint64_t frame = m_engine.time().frameCount();
    // A request made in frame 7 is finished in frame 8 at the earliest. Frames never decrease
    // along the queue, so the first one that is too new ends the loop.
    while (!m_pending.empty() && m_pending.front().frame < frame) {
        // Taken off the queue before loading, so a request added while this one finishes cannot
        // disturb it.
        Pending pending = std::move(m_pending.front());
        m_pending.pop_front();
        pending.request->Finish(LoadAsset(pending.kind, pending.request->path()));
    }
}

}  // namespace engine
